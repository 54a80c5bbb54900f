// TaxIdTypeModel.h - one record of a folio reference list: a tax identification type; its code is the generic "value".
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct TaxIdTypeModel {
    std::optional<std::string> description;
    std::optional<std::string> value;

    /// Always a record.
    static TaxIdTypeModel fromDict(Dict const& dictValues);

    bool operator==(TaxIdTypeModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct TaxIdTypeViewModel {
    TaxIdTypeModel taxIdTypeModel;

    bool operator==(TaxIdTypeViewModel const&) const = default;
};

}

// AddressTypeModel.h - one record of a folio reference list: an address type; its code is the generic "value".
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct AddressTypeModel {
    std::optional<std::string> addressDescription;
    std::optional<std::string> value;

    /// Always a record.
    static AddressTypeModel fromDict(Dict const& dictValues);

    bool operator==(AddressTypeModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct AddressTypeViewModel {
    AddressTypeModel addressTypeModel;

    bool operator==(AddressTypeViewModel const&) const = default;
};

}

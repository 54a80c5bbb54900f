// TaxStatusModel.h - one record of a folio reference list: a tax status the folio can be opened under.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct TaxStatusModel {
    std::optional<std::string> taxStatusCode;
    std::optional<std::string> taxStatusDescription;

    /// Always a record.
    static TaxStatusModel fromDict(Dict const& dictValues);

    bool operator==(TaxStatusModel const&) const = default;
};

/// One picker row, with the record's texts ("" for an empty field).
struct TaxStatusViewModel {
    std::string taxStatusCode;
    std::string taxStatusDescription;

    static TaxStatusViewModel from(TaxStatusModel const& model)
    {
        return { model.taxStatusCode.value_or(""), model.taxStatusDescription.value_or("") };
    }

    bool operator==(TaxStatusViewModel const&) const = default;
};

}

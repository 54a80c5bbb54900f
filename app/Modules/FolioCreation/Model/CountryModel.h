// CountryModel.h - one record of a folio reference list: a country.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct CountryModel {
    std::optional<std::string> countryCode;
    std::optional<std::string> countryName;

    /// Always a record.
    static CountryModel fromDict(Dict const& dictValues);

    bool operator==(CountryModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct CountryViewModel {
    CountryModel countryModel;

    bool operator==(CountryViewModel const&) const = default;
};

}

// OccupationModel.h - one record of a folio reference list: an occupation.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct OccupationModel {
    std::optional<std::string> occupationCode;
    std::optional<std::string> occupationDescription;

    /// Always a record.
    static OccupationModel fromDict(Dict const& dictValues);

    bool operator==(OccupationModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct OccupationViewModel {
    OccupationModel occupationModel;

    bool operator==(OccupationViewModel const&) const = default;
};

}

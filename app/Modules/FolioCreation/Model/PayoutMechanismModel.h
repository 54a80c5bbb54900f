// PayoutMechanismModel.h - one record of a folio reference list: a payout mechanism.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each field counts only when its key holds the stated type.
struct PayoutMechanismModel {
    std::optional<std::string> payoutCode;
    std::optional<std::string> payoutDescription;
    std::optional<bool> micrMandatory;

    /// Always a record.
    static PayoutMechanismModel fromDict(Dict const& dictValues);

    bool operator==(PayoutMechanismModel const&) const = default;
};

/// One picker row; the page reads the record's fields through it.
struct PayoutMechanismViewModel {
    PayoutMechanismModel payoutMechanismModel;

    bool operator==(PayoutMechanismViewModel const&) const = default;
};

}

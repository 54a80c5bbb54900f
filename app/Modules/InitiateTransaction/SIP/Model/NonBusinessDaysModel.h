// NonBusinessDaysModel.h - a scheme's non-business dates and the server's current date.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <vector>

namespace plenwick {

/// Dates are "dd-MMM-yyyy" texts read as the local midnight of their day; an empty or
/// unreadable entry is skipped, a "nonBuisnessDates" that is no list of texts gives none.
struct NonBusinessDaysModel {
    std::vector<dispatch::Time> nonBuisessDates;
    std::optional<dispatch::Time> currentDate;

    /// Always a model.
    static NonBusinessDaysModel fromDict(Dict const& dictValues);

    bool operator==(NonBusinessDaysModel const&) const = default;
};

}

// ThroughDistributor.h - whether a transaction goes through a distributor.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class ThroughDistributor {
    isNotThroughDistributor,
    // A third answer beside yes and no: it is stored as "Z", so a test for "Y" alone counts it
    // with "N".
    isSelfDeclare,
    isThroughDistributor,
};

template<>
struct RawValues<ThroughDistributor> {
    // Matching is exact: "Y" gives isThroughDistributor, "y" gives nothing.
    static constexpr std::pair<ThroughDistributor, std::string_view> table[] = {
        { ThroughDistributor::isNotThroughDistributor, "N" },
        { ThroughDistributor::isSelfDeclare, "Z" },
        { ThroughDistributor::isThroughDistributor, "Y" },
    };
};

}

// EndingType.h - whether a scheme is closed-ended ("CLOSED") or open.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

/// The case names differ from the server's words: `payout` is "CLOSED", `reinvest` "OPEN".
enum class EndingType {
    payout,
    reinvest,
    none,
};

template<>
struct RawValues<EndingType> {
    static constexpr std::pair<EndingType, std::string_view> table[] = {
        { EndingType::payout, "CLOSED" },
        { EndingType::reinvest, "OPEN" },
        { EndingType::none, "" },
    };
};

}

// STPType.h - the transfer option of an STP or SWP.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class STPType {
    fixedAmount,
    capitalAppreciation,
    flexSTP,
};

template<>
struct RawValues<STPType> {
    static constexpr std::pair<STPType, std::string_view> table[] = {
        { STPType::fixedAmount, "F" },
        { STPType::capitalAppreciation, "V" },
        { STPType::flexSTP, "T" },
    };
};

}

// STPType.h - the transfer option of an STP or SWP.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <optional>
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

/// The name a review shows for a transfer type.
constexpr std::string_view transferTypeName(STPType type)
{
    switch (type) {
    case STPType::fixedAmount:
        return "Fixed Amount";
    case STPType::capitalAppreciation:
        return "Capital Appreciation";
    case STPType::flexSTP:
        return "Flex STP";
    }
    return "";
}

/// The name of an STP or SWP type code: an absent or unknown code reads as a fixed amount.
constexpr std::string_view transferTypeName(std::optional<std::string_view> code)
{
    auto type = code ? fromRawValue<STPType>(*code) : std::nullopt;
    return transferTypeName(type.value_or(STPType::fixedAmount));
}

}

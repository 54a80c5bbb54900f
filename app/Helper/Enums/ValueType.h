// ValueType.h - how a redemption or rollover states its size.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class ValueType {
    amount,
    allUnits,
    units,
};

template<>
struct RawValues<ValueType> {
    static constexpr std::pair<ValueType, std::string_view> table[] = {
        { ValueType::amount, "Amount" },
        { ValueType::allUnits, "AllUnits" },
        { ValueType::units, "NoOfUnits" },
    };
};

}

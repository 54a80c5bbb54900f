// InvestmentOption.h - whether a scheme is a dividend or a growth option.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

enum class InvestmentOption {
    dividend,
    growth,
    none,
};

template<>
struct RawValues<InvestmentOption> {
    static constexpr std::pair<InvestmentOption, std::string_view> table[] = {
        { InvestmentOption::dividend, "DIVIDEND" },
        { InvestmentOption::growth, "GROWTH" },
        { InvestmentOption::none, "" },
    };
};

}

// InvestorType.h - whether the signed-in investor is new or already holds folios.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

/// `new_` is the case the server calls "NEW" (`new` is a keyword here).
enum class InvestorType {
    new_,
    existing,
    none,
};

template<>
struct RawValues<InvestorType> {
    static constexpr std::pair<InvestorType, std::string_view> table[] = {
        { InvestorType::new_, "NEW" },
        { InvestorType::existing, "EXISTING" },
        { InvestorType::none, "" },
    };
};

}

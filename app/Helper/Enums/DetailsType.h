// DetailsType.h - which list the folio details screen shows.
#pragma once

#include "app/Helper/Enums/RawValue.h"

#include <string_view>
#include <utility>

namespace plenwick {

// A new case needs a row in the table below, since rawValue() finds a case only there.
enum class DetailsType {
    bankList,
    nomineeList,
    rudList,
    otm,
    jointHolder,
    none,
};

template<>
struct RawValues<DetailsType> {
    // Texts are compared exactly, so "banklist" gives nothing; the text "none" does give a value,
    // the case none.
    static constexpr std::pair<DetailsType, std::string_view> table[] = {
        { DetailsType::bankList, "bankList" },
        { DetailsType::nomineeList, "nomineeList" },
        { DetailsType::rudList, "rudList" },
        { DetailsType::otm, "otm" },
        { DetailsType::jointHolder, "jointHolder" },
        { DetailsType::none, "none" },
    };
};

}

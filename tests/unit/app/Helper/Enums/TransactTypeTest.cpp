#include "app/Helper/Enums/TransactType.h"

#include <gtest/gtest.h>

namespace {

using namespace plenwick;

TEST(TransactType, everyTypeHasItsNameRequestValueAndServerCode)
{
    struct Case {
        TransactType transactType;
        char const* description;
        char const* value;
        char const* type;
    };
    Case const cases[] = {
        { TransactType::sip, "Systematic Investment Plan", "sip", "SIP" },
        { TransactType::purchase, "Purchase", "purchase", "PURCHASE" },
        { TransactType::swp, "Systematic Withdrawal Advantage Plan", "swp", "SWP" },
        { TransactType::stp, "Systematic Transfer Plan", "stp", "STP" },
        { TransactType::dtp, "Dividend Transfer Plan", "dtp", "DTP" },
        { TransactType::switchTrans, "Switch", "switch", "SWITCH" },
        { TransactType::sipTopUp, "SIP Top Up", "", "" },
        { TransactType::flexIndex, "Flex Index", "flex-index-enabled", "FLEXINDEX" },
        { TransactType::redeem, "Redemption", "redemption", "REDEMPTION" },
        { TransactType::instantRedeem, "Instant Access Facility", "instantRedemption", "INSTANTACCESSFACILITY" },
        { TransactType::flexSTP, "Flex STP", "flexStp", "FLEXSTP" },
        { TransactType::rollover, "Roll Over", "rollover", "" },
        { TransactType::changeDivident, "Change Dividend Option", "changeDivident", "Change Dividend Option" },
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        auto const& c = cases[index];
        SCOPED_TRACE(c.description);
        EXPECT_EQ(static_cast<size_t>(c.transactType), index) << "declaration order";
        EXPECT_EQ(description(c.transactType), c.description);
        EXPECT_EQ(value(c.transactType), c.value);
        EXPECT_EQ(type(c.transactType), c.type);
    }
}

}

// A folio's KYC update keeps an income or a net worth: one without both is refused in words and
// changes nothing; either one alone is saved and served back.
#include "tests/unit/server/RouteTest.h"

namespace {

constexpr char const* kycFolio = "1029384756";

class KycUpdateRoutesTest : public RouteTest {
protected:
    Dict update(std::string const& slab, std::string const& netWorth, std::string const& netWorthDate)
    {
        return post("/profile/supplementaryKYC/update", { { "folioNumber", kycFolio }, { "annualIncomeSlab", slab },
                                                            { "netWorth", netWorth }, { "netWorthDate", netWorthDate },
                                                            { "occupation", "2" }, { "politicalStatus", "NONE" } });
    }

    Dict saved() { return dict::object(post("/profile/get/fatca/complete/details", { { "folioNo", kycFolio } }), "data"); }
};

TEST_F(KycUpdateRoutesTest, anUpdateWithoutIncomeOrNetWorthIsRefusedAndTheSavedIncomeStays)
{
    auto before = saved();
    ASSERT_EQ(dict::string(before, "annualIncomeSlab"), "3");
    auto expected = dict::string(dict::object(server.fixture("profileServicing.json"), "messages"), "kycIncomeMissing");
    ASSERT_TRUE(expected && !expected->empty()) << "the refusal is worded in the fixture";

    for (auto const* netWorthDate : { "", "31-Mar-2025" }) {
        SCOPED_TRACE(std::string("net-worth date \"") + netWorthDate + "\"");
        auto reply = update("", "", netWorthDate);
        EXPECT_EQ(reply["status"], false);
        EXPECT_EQ(dict::string(reply, "message"), expected);
        EXPECT_EQ(saved(), before);
    }
}

TEST_F(KycUpdateRoutesTest, anIncomeOrANetWorthAloneIsSavedAndServedBack)
{
    struct Case {
        char const* why;
        char const* slab;
        char const* netWorth;
        char const* netWorthDate;
    };
    Case const cases[] = {
        { "a net worth instead of the income", "", "0", "01-Apr-2025" },
        { "an income slab instead of the net worth", "5", "", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(update(c.slab, c.netWorth, c.netWorthDate)["status"], true);
        auto now = saved();
        EXPECT_EQ(dict::string(now, "annualIncomeSlab"), c.slab);
        EXPECT_EQ(dict::string(now, "netWorth"), c.netWorth);
        EXPECT_EQ(dict::string(now, "netWorthDate"), c.netWorthDate);
    }
}

}

// A folio's KYC update is complete or refused: an occupation, a political exposure, and an income
// or a net worth with its date. A refusal is worded for what is missing and changes nothing;
// either an income or a net worth alone is saved and served back.
#include "tests/unit/server/RouteTest.h"

#include <chrono>

namespace {

constexpr char const* kycFolio = "1029384756";

struct KycUpdate {
    std::string slab = "3";
    std::string netWorth;
    std::string netWorthDate;
    std::string occupation = "2";
    std::string politicalStatus = "NONE";
};

class KycUpdateRoutesTest : public RouteTest {
protected:
    // The server's day pinned: nothing these tests judge may change with the date they run on.
    KycUpdateRoutesTest()
        : RouteTest({ .https = false, .today = std::chrono::sys_days(std::chrono::year(2026) / std::chrono::April / 10) })
    {
    }

    Dict update(KycUpdate const& form)
    {
        return post("/profile/supplementaryKYC/update", { { "folioNumber", kycFolio }, { "annualIncomeSlab", form.slab },
                                                            { "netWorth", form.netWorth }, { "netWorthDate", form.netWorthDate },
                                                            { "occupation", form.occupation }, { "politicalStatus", form.politicalStatus } });
    }

    Dict saved() { return dict::object(post("/profile/get/fatca/complete/details", { { "folioNo", kycFolio } }), "data"); }

    std::optional<std::string> message(char const* key)
    {
        return dict::string(dict::object(server.fixture("profileServicing.json"), "messages"), key);
    }
};

TEST_F(KycUpdateRoutesTest, anIncompleteUpdateIsRefusedInWordsForWhatIsMissingAndTheSavedValuesStay)
{
    auto before = saved();
    ASSERT_EQ(dict::string(before, "annualIncomeSlab"), "3");

    struct Case {
        char const* why;
        KycUpdate form;
        char const* refusal;
    };
    Case const cases[] = {
        { "neither an income nor a net worth", { .slab = "" }, "kycIncomeMissing" },
        { "only a net-worth date", { .slab = "", .netWorthDate = "31-Mar-2025" }, "kycIncomeMissing" },
        { "a net worth without its date", { .slab = "", .netWorth = "500000" }, "kycNetWorthDateMissing" },
        { "a slab kept beside a net worth without its date", { .netWorth = "500000" }, "kycNetWorthDateMissing" },
        { "a slab beside a net-worth date without its net worth", { .netWorthDate = "31-Mar-2025" }, "kycNetWorthMissing" },
        { "no occupation", { .occupation = "" }, "kycOccupationMissing" },
        { "no political exposure", { .politicalStatus = "" }, "kycPoliticalStatusMissing" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto expected = message(c.refusal);
        ASSERT_TRUE(expected && !expected->empty()) << "the refusal is worded in the fixture";
        auto reply = update(c.form);
        EXPECT_EQ(reply["status"], false);
        EXPECT_EQ(dict::string(reply, "message"), expected);
        EXPECT_EQ(saved(), before);
    }
}

TEST_F(KycUpdateRoutesTest, anIncomeOrANetWorthAloneIsSavedAndServedBack)
{
    struct Case {
        char const* why;
        KycUpdate form;
    };
    Case const cases[] = {
        { "a net worth instead of the income", { .slab = "", .netWorth = "0", .netWorthDate = "01-Apr-2025" } },
        { "an income slab instead of the net worth", { .slab = "5" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(update(c.form)["status"], true);
        auto now = saved();
        // An empty slab is no slab: a net worth is served back without one.
        if (c.form.slab.empty())
            EXPECT_EQ(dict::member(now, "annualIncomeSlab"), nullptr) << now.dump();
        else
            EXPECT_EQ(dict::string(now, "annualIncomeSlab"), c.form.slab);
        EXPECT_EQ(dict::string(now, "netWorth"), c.form.netWorth);
        EXPECT_EQ(dict::string(now, "netWorthDate"), c.form.netWorthDate);
    }
}

// A slab the app does not list is no slab: beside a net worth it is not kept, and the net worth
// and its date are served back; alone it is no income, and the update is refused.
TEST_F(KycUpdateRoutesTest, aSlabTheAppDoesNotListIsNone)
{
    for (std::string const& slab : { std::string(" "), std::string("0"), std::string("Z9"), std::string(10 * 1024, '7') }) {
        SCOPED_TRACE("\"" + slab.substr(0, 8) + "\"");
        ASSERT_EQ(update({})["status"], true) << "a listed slab to begin with";
        auto reply = update({ .slab = slab });
        EXPECT_EQ(reply["status"], false);
        EXPECT_EQ(dict::string(reply, "message"), message("kycIncomeMissing"));
        EXPECT_EQ(dict::string(saved(), "annualIncomeSlab"), "3") << "a refused update changes nothing";

        EXPECT_EQ(update({ .slab = slab, .netWorth = "500000", .netWorthDate = "01-Apr-2025" })["status"], true);
        auto now = saved();
        EXPECT_EQ(dict::member(now, "annualIncomeSlab"), nullptr) << now.dump().substr(0, 200);
        EXPECT_EQ(dict::string(now, "netWorth"), "500000");
        EXPECT_EQ(dict::string(now, "netWorthDate"), "01-Apr-2025");
    }
}

}

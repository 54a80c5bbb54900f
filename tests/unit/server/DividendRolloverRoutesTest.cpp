// The stand-in server's dividend-option and rollover routes over real sockets.
#include "tests/unit/server/RouteTest.h"

namespace {

// Changes state through one route and reads it back through another: a dividend option through the
// folio's scheme list, a rollover through the folio's history. Each test mixes accepted requests
// with refused ones, and the order matters, since later checks rely on what the earlier requests
// left behind. The option lookup is shared by the reads before and after the change.
class DividendRolloverRoutesTest : public RouteTest {
protected:
    static std::string optionOf(Dict const& reply, std::string const& code)
    {
        for (auto const& scheme : dict::array(dict::object(reply, "data"), "reinvestSchemeDTOs")) {
            if (dict::string(scheme, "schemeCode") == code)
                return dict::string(scheme, "reinvest").value_or("");
        }
        // A scheme missing from the reply gives an empty text, which matches neither "Y" nor "N",
        // so the comparison in the test fails.
        return "";
    }
};

TEST_F(DividendRolloverRoutesTest, anOptionChangedIsTheFoliosNewOption)
{
    auto folios = get("/folio/reinvest/folio/list?=");
    // The whole array is compared, so the order of the folios counts too.
    EXPECT_EQ(dict::object(folios, "data")["folioMap"], (Dict::array({ "1029384756", "5647382910" })));

    auto schemes = get("/1029384756/scheme/reinvest");
    EXPECT_EQ(schemes["status"], true);
    EXPECT_EQ(optionOf(schemes, "LQ01D"), "Y");
    EXPECT_EQ(dict::string(dict::array(dict::object(schemes, "data"), "reinvestSchemeDTOs").at(0), "schemeName"),
        "ZORV Mid Cap Fund - Dividend");
    // The encoded slash keeps "12/34" within one path segment. The reply still carries a false
    // status, unlike the next path, which gets a null one.
    EXPECT_EQ(get("/12%2F34/scheme/reinvest")["status"], false) << "an unknown folio";
    EXPECT_TRUE(get("/1029384756/other").is_null()) << "only that shape is served under the data root";

    // LQ01D already stands at "Y", so asking for "Y" again is refused; "N" is a real change and is
    // accepted.
    auto same = post("/transaction/reinvest", { { "folioNo", "1029384756" }, { "reInvestOpt", "Y" }, { "schemeCode", "LQ01D" } });
    EXPECT_EQ(same["status"], false);
    auto changed = post("/transaction/reinvest", { { "folioNo", "1029384756" }, { "reInvestOpt", "N" }, { "schemeCode", "LQ01D" } });
    EXPECT_EQ(changed["status"], true);
    EXPECT_EQ(optionOf(get("/1029384756/scheme/reinvest"), "LQ01D"), "N");
    EXPECT_EQ(optionOf(get("/5647382910/scheme/reinvest"), "DB06D"), "Y") << "other folios keep theirs";
    // Two separate refusals: an option that is neither "Y" nor "N", then a valid option for a
    // growth scheme.
    EXPECT_EQ(post("/transaction/reinvest", { { "folioNo", "1029384756" }, { "reInvestOpt", "X" }, { "schemeCode", "EQ02D" } })["status"], false);
    EXPECT_EQ(post("/transaction/reinvest", { { "folioNo", "1029384756" }, { "reInvestOpt", "N" }, { "schemeCode", "EQ01G" } })["status"], false);
}

TEST_F(DividendRolloverRoutesTest, aRolloverWithinTheFreeHoldingsLeadsTheRegisteredOnes)
{
    auto schemes = dict::array(dict::object(get("/rollover/applicable"), "data"), "schemes");
    ASSERT_EQ(schemes.size(), 2u);
    EXPECT_EQ(dict::array(schemes[0], "folioDetails").size(), 2u);

    Dict request { { "amount", 100000.01 }, { "folioNumber", "1029384756" }, { "rolloverMode", "Amount" }, { "schemeCode", "FM41G" },
        { "schemeName", "x" }, { "units", 0 } };
    EXPECT_EQ(post("/rollover/create", request)["status"], false) << "above the free amount";
    request["amount"] = 2500;
    auto created = post("/rollover/create", request);
    EXPECT_EQ(created["status"], true);
    auto id = dict::string(dict::object(created, "data"), "transactionId").value_or("");
    EXPECT_FALSE(id.empty());
    // The amount stays at the 2500 just accepted, so the refusal must come from the units.
    request["rolloverMode"] = "AllUnits";
    request["units"] = 8301.3;
    EXPECT_EQ(post("/rollover/create", request)["status"], false) << "above the free units";
    request["folioNumber"] = "7788990011";
    // Lowered to 1 so that the unit count refused above cannot be the reason here; the folio is.
    request["units"] = 1;
    EXPECT_EQ(post("/rollover/create", request)["status"], false) << "a folio not holding the scheme";

    auto history = dict::object(post("/rollover/get/all", { { "folioNo", "1029384756" } }), "data");
    auto registered = dict::array(history, "registered");
    // Asserted before the first entry is read. The new rollover must stand at the front, with its
    // amount of 2500 given back as the text "2500".
    ASSERT_EQ(registered.size(), 3u);
    EXPECT_EQ(dict::string(registered[0], "cams_ref_no"), id);
    EXPECT_EQ(dict::string(registered[0], "amountOrUnits"), "2500");
    EXPECT_EQ(dict::array(history, "cancelled").size(), 1u);
    // The refused request for this folio has left no registration behind.
    EXPECT_EQ(dict::array(dict::object(post("/rollover/get/all", { { "folioNo", "7788990011" } }), "data"), "registered").size(), 0u);
}

}

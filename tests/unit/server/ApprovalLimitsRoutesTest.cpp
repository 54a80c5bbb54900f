// The stand-in server's approvals held to what their own limits routes answer, over real sockets:
// each refusal in the route's words, with nothing recorded and nothing taken; what a holding's
// nothing-free state says speaks first.
#include "tests/unit/server/RouteTest.h"

#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <string>
#include <vector>

namespace {

// Each test builds a valid request, alters one or two fields per case with with(), and passes the
// table to expectEach(). The expected words come from the server's own fixtures and constants, so
// rewording a message there needs no change here.
class ApprovalLimitsRoutesTest : public RouteTest {
protected:
    // The one folio all requests use. It stands before the request bodies below, which are built
    // from it.
    static constexpr char const* folio = "1029384756";

    struct Case {
        char const* why;
        Dict body;
        std::string refusal; // the message's start; none: approved
    };

    /// Posts each case in turn to `path`: a refusal with its words records nothing.
    void expectEach(char const* path, std::vector<Case> const& cases)
    {
        // All cases run against the same server, so an approval changes what later ones meet. That
        // is why the order of a table matters and approved cases mostly stand at its end.
        for (auto const& c : cases) {
            SCOPED_TRACE(c.why);
            // Counted anew for each case, because an earlier approval may have added a record.
            auto before = server.transactions().all(demoInvestor).size();
            auto answer = post(path, c.body);
            // An empty refusal means that the status must be true. A failed assertion leaves this
            // helper but not the test that called it, so the remaining cases of this table are
            // skipped while later tables still run.
            ASSERT_EQ(answer["status"], c.refusal.empty()) << answer.dump();
            if (c.refusal.empty())
                continue;
            // Compares just the beginning, since wordsOf() cuts a message before its figure and
            // the reply goes on with the actual number.
            EXPECT_TRUE(dict::string(answer, "message").value_or("").starts_with(c.refusal)) << answer.dump();
            EXPECT_EQ(server.transactions().all(demoInvestor).size(), before) << "nothing recorded";
        }
    }

    std::string message(char const* fixture, char const* key) { return server.message(fixture, key); }
    /// The fixture's message up to its figure.
    std::string wordsOf(char const* fixture, char const* key)
    {
        // Cuts at the first brace, where the template's figure begins. A message without a brace
        // comes back whole, because find() then gives npos and substr() takes everything.
        auto text = message(fixture, key);
        return text.substr(0, text.find('{'));
    }

    double freeUnits(std::string const& code)
    {
        auto figures = dict::object(post("/transaction/folio/scheme-value", { { "folioNo", folio }, { "schemeCode", code } }), "data");
        // −1 marks a reply without the figure, so that it cannot pass for a holding with 0 units
        // free.
        return dict::number(figures, "freeValueUnits").value_or(-1);
    }

    // EQ01G: equity, ₹1,000 and 1 unit at least, in multiples of ₹100; 937.412 units free.
    Dict const redemption { { "formType", "REDEMPTION" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "amount", 5000 },
        { "units", 0 }, { "payoutId", "P1" } };
    // The amount is checked against the scheme switched into, so it is EQ07G's minimum that counts
    // here.
    Dict const switching { { "formType", "SWITCH" }, { "folioNumber", folio }, { "switchOutSchemeCode", "DB01G" },
        { "switchInSchemeCode", "EQ07G" }, { "amount", 2000 }, { "units", 0 } };
    // Differs from the plain redemption by its flag and its scheme, and goes to a route with
    // limits of its own.
    Dict const instant { { "formType", "REDEMPTION" }, { "isInstantRedemption", true }, { "folioNumber", folio },
        { "schemeCode", "LQ01G" }, { "amount", 6000 }, { "units", 0 }, { "payoutId", "P1" } };
};

// By amount, on each route that takes units: no digit past the paisa, at least the scheme's
// minimum; numbers that are none are told so; the record names the units an amount took.
TEST_F(ApprovalLimitsRoutesTest, amountsTakenAreWholePaiseWithinTheSchemesLimits)
{
    auto const paise = std::string(server::paiseMessage);
    auto const oneValue = std::string(server::oneValueMessage);
    // 999 is under the ₹1,000 minimum; 1234 is above it but no multiple of 100. For the 0.5 units
    // the amount is set to 0, so that the units are what is judged. Values that are no positive
    // number get the "noValue" words, while 10^300 is refused with the paisa message. ₹1,200.50
    // shows that two decimals are accepted.
    expectEach("/transaction/redemption/approve", {
        { "₹0.0001", with(redemption, "amount", 0.0001), paise },
        { "a digit past the paisa", with(redemption, "amount", 5000.005), paise },
        { "below the minimum", with(redemption, "amount", 999), wordsOf("redemption.json", "belowMinimum") },
        { "off the multiple", with(redemption, "amount", 1234), wordsOf("redemption.json", "offMultiple") },
        { "below the least units", with(with(redemption, "amount", 0), "units", 0.5), wordsOf("redemption.json", "belowMinimumUnits") },
        { "a tax saver's minimum sent as text", with(with(redemption, "schemeCode", "TX02G"), "amount", 499), wordsOf("redemption.json", "belowMinimum") },
        { "−5", with(redemption, "amount", -5), message("redemption.json", "noValue") },
        { "\"NaN\"", with(redemption, "amount", "NaN"), message("redemption.json", "noValue") },
        { "null", with(redemption, "amount", nullptr), message("redemption.json", "noValue") },
        { "true", with(redemption, "amount", true), message("redemption.json", "noValue") },
        { "₹10^300", with(redemption, "amount", 1e300), paise },
        { "₹1,200.50", with(redemption, "amount", 1200.5), "" },
    });
    // The 39.8 units are refused for what they are worth, with the same words as an amount of
    // 999.99. A negative amount next to 50 units is not passed over in favour of the units: the
    // request is refused as not naming one value.
    expectEach("/transaction/switch/approve", {
        { "₹0.0001", with(switching, "amount", 0.0001), paise },
        { "a digit past the paisa", with(switching, "amount", 2000.001), paise },
        { "below the minimum of the target", with(switching, "amount", 999.99), wordsOf("switch.json", "belowMinimum") },
        { "units worth less", with(with(switching, "amount", 0), "units", 39.8), wordsOf("switch.json", "belowMinimum") },
        { "−5 beside units", with(with(switching, "amount", -5), "units", 50), oneValue },
        { "₹2,000.25", with(switching, "amount", 2000.25), "" },
    });
    // 4999.99 lies one paisa under the lower bound, so the bound itself is tested, not just a
    // value far below it. The approved ₹6,000 has to stay last, as the checks after this table
    // read the newest record.
    expectEach("/transaction/instant/redemption/approve", {
        { "₹0.0001", with(instant, "amount", 0.0001), paise },
        { "a digit past the paisa", with(instant, "amount", 6000.001), paise },
        { "below 5000", with(instant, "amount", 4999.99), message("instantRedemption.json", "minimum") },
        { "above the free value", with(instant, "amount", 25010.01), message("instantRedemption.json", "maximum") },
        { "\"NaN\"", with(instant, "amount", "NaN"), oneValue },
        { "₹6,000", instant, "" },
    });

    // The list starts with the newest approval, here the ₹6,000 instant redemption.
    auto latest = server.transactions().approved(demoInvestor).front();
    // 6000 / 1250.5 = 4.79808, which becomes 4.799. Rounding down to 4.798 would give units worth
    // ₹5,999.90, less than the amount asked for.
    EXPECT_EQ(dict::number(latest.body, "unitsTaken"), 4.799) << "₹6,000 at 1250.5, rounded up to the thousandth";
    // Asks for every status and type, so that no filter can hide the record just made.
    auto history = dict::array(dict::object(post("/transaction/list", { { "pageIndex", 0 }, { "pageLimit", 20 },
                                                                          { "transactionStatus", Dict::array({ "ALL" }) },
                                                                          { "transactionType", Dict::array({ "ALL" }) } }),
                                   "data"),
        "transactionList");
    // Asserted, not just expected, because the next lines read the first element.
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(dict::number(history[0], "units"), 4.799) << "the history names them";
    EXPECT_EQ(dict::number(history[0], "amount"), 6000);
}

// A plan's amount is a finite positive number within the limits of its frequency, and its source
// is a holding of the folio open for the plan.
TEST_F(ApprovalLimitsRoutesTest, plansAreHeldToTheLimitsOfTheirFrequencyAndTheirSource)
{
    // A valid monthly plan of fixed type, approved unchanged as the last case. In the cases below
    // "OW" makes it weekly, "T" a flex plan and "V" a capital-appreciation plan.
    Dict const stp { { "formType", "STP" }, { "folioNumber", folio }, { "sourceSchemeCode", "EQ01G" }, { "targetSchemeCode", "EQ02G" },
        { "amount", 5000 }, { "frequency", "OM" }, { "stpType", "F" } };
    auto stpSays = [this](char const* key) { return wordsOf("stp.json", key); };
    // Each case spoils one condition and leaves the others valid: 100001 is over the maximum once
    // the frequency is weekly, and 1200 fails on TX01G's multiple after the target is changed.
    // With type "V" the amount is not judged at all, so even 10^300 is approved.
    expectEach("/transaction/stp/approve", {
        { "10^300", with(stp, "amount", 1e300), stpSays("notAnAmount") },
        { "−5", with(stp, "amount", -5), stpSays("notAnAmount") },
        { "\"NaN\"", with(stp, "amount", "NaN"), stpSays("notAnAmount") },
        { "null", with(stp, "amount", nullptr), stpSays("notAnAmount") },
        { "true", with(stp, "amount", true), stpSays("notAnAmount") },
        { "a digit past the paisa", with(stp, "amount", 5000.001), stpSays("notAnAmount") },
        { "below the monthly minimum", with(stp, "amount", 999), stpSays("belowMinimum") },
        { "above the weekly maximum", with(with(stp, "frequency", "OW"), "amount", 100001), stpSays("aboveMaximum") },
        { "off a tax saver's multiple", with(with(stp, "targetSchemeCode", "TX01G"), "amount", 1200), stpSays("offMultiple") },
        { "a frequency the plan has not", with(stp, "frequency", "H"), stpSays("noFrequency") },
        { "a source the folio does not hold", with(stp, "sourceSchemeCode", "EQ05G"), stpSays("notHeld") },
        { "a source all locked", with(stp, "sourceSchemeCode", "TX01G"), server::lockedUnitsMessage },
        { "a flex STP out of a scheme not open for it", with(with(stp, "stpType", "T"), "sourceSchemeCode", "FM44D"), stpSays("notOpen") },
        { "a target not open for STP", with(stp, "targetSchemeCode", "FM41G"), stpSays("noTarget") },
        { "capital appreciation moves no fixed amount", with(with(stp, "stpType", "V"), "amount", 0.01), "" },
        { "nor any placeholder", with(with(stp, "stpType", "V"), "amount", 1e300), "" },
        { "₹5,000 a month", stp, "" },
    });

    // A valid monthly withdrawal of ₹1,100 and the last to be approved. It shares the STP's source
    // scheme, so both tables test the same holding.
    Dict const swp { { "formType", "SWP" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "amount", 1100 }, { "frequency", "OM" },
        { "swpType", "F" }, { "payoutId", "P1" } };
    auto swpSays = [this](char const* key) { return wordsOf("swp.json", key); };
    // The frequency sets the limits: 1150 is off the monthly multiple, and 11900 falls short of
    // the yearly minimum. The scheme matters too, as ₹501 is accepted from LQ01G. For type "V" the
    // amount of −5 is ignored and the plan approved.
    expectEach("/transaction/swp/approve", {
        { "10^300", with(swp, "amount", 1e300), swpSays("notAnAmount") },
        { "−5", with(swp, "amount", -5), swpSays("notAnAmount") },
        { "\"NaN\"", with(swp, "amount", "NaN"), swpSays("notAnAmount") },
        { "below the yearly minimum", with(with(swp, "frequency", "Y"), "amount", 11900), swpSays("belowMinimum") },
        { "off the monthly multiple", with(swp, "amount", 1150), swpSays("offMultiple") },
        { "a daily withdrawal", with(swp, "frequency", "BZ"), swpSays("noFrequency") },
        { "a scheme the folio does not hold", with(swp, "schemeCode", "EQ05G"), swpSays("notHeld") },
        { "a liquid scheme's own steps", with(with(swp, "schemeCode", "LQ01G"), "amount", 501), "" },
        { "capital appreciation's placeholder", with(with(swp, "swpType", "V"), "amount", -5), "" },
        { "₹1,100 a month", swp, "" },
    });
    // A capital-appreciation plan records no amount: its placeholder is listed nowhere.
    for (auto const* type : { "STP", "SWP" }) {
        // Lists the active plans of one type, those approved above among them, as the app would
        // see them.
        auto listed = dict::array(dict::object(post("/portfolio/systematic-corner",
                                                   { { "pageIndex", 0 }, { "type", type }, { "status", "ACTIVE" }, { "pageLimit", 20 } }),
                                      "data"),
            "schemeOverviewDTOs");
        for (auto const& plan : listed) {
            auto amount = dict::number(plan, "amount").value_or(0);
            // A missing amount counts as 0 and passes. The bounds catch the −5 and the 10^300 sent
            // with the capital-appreciation plans; the 0.01 would slip through here and is left to
            // the check on the records below.
            EXPECT_TRUE(amount >= 0 && amount < 1e13) << plan.dump();
        }
    }
    for (auto const& record : server.transactions().approved(demoInvestor)) {
        // The getter's result equals "V" just when the field is there with that value, so records
        // of other kinds, which have neither field, are passed over.
        if (dict::string(record.body, "stpType") == "V" || dict::string(record.body, "swpType") == "V") {
            EXPECT_FALSE(record.body.contains("amount")) << record.body.dump();
        }
    }

    // A source whose free units a redemption just took: the store's reason speaks first.
    ASSERT_EQ(post("/transaction/redemption/approve", with(with(redemption, "amount", 0), "units", 937.412))["status"], true);
    // The amount of 10^300 is invalid as well, yet the answer names the pending units: the state
    // of the holding is checked before the amount. The redemption above could still take all
    // 937.412 units, which shows that approving the plans had not reserved them.
    expectEach("/transaction/stp/approve", { { "a source all pending", with(stp, "amount", 1e300), server::pendingUnitsMessage } });
    // The request is the one approved earlier in this test; it is refused now because the
    // redemption has taken the free units.
    expectEach("/transaction/swp/approve", { { "a scheme all pending", swp, server::pendingUnitsMessage } });
}

// A purchase, a SIP and a running SIP's top-up are held to what their rules routes answer, in each
// route's words: the purchase to the minimum of a first or an additional purchase, the SIP's
// instalment to its frequency's minimum and multiple, the top-up to its amount or percentage and
// its cap.
TEST_F(ApprovalLimitsRoutesTest, purchasesAndSipsAreHeldToTheirRulesRoutes)
{
    // EQ07G is judged as a first purchase, with a minimum of ₹5,000. The cases that change the
    // scheme to EQ01G are judged as additional ones, with a minimum of ₹1,000.
    Dict const purchase { { "formType", "PURCHASE" }, { "folioNumber", folio }, { "schemeCode", "EQ07G" }, { "amount", 5000 },
        { "paymentInfo", Dict { { "paymentMode", "RTGS" }, { "utr", "U1" } } } };
    auto purchaseSays = [this](char const* key) { return wordsOf("purchase.json", key); };
    auto const rules = dict::object(post("/schemeValidation/purchase", { { "schemeCode", "EQ01G" }, { "folioNo", folio } }), "data");
    // The premise of the additional-purchase cases: if the folio did not hold EQ01G, ₹999 and
    // ₹1,000 would be measured against the wrong minimum.
    ASSERT_EQ(dict::boolean(rules, "addlPurchase"), true) << "the folio holds EQ01G";
    // Both minimums are tested from either side: 4999.99 is refused and 5000.50 approved for a
    // first purchase, 999 refused and 1000 approved for an additional one. The values that are no
    // usable amount, an extra digit past the paisa among them, share one message.
    expectEach("/transaction/purchase/approve", {
        { "₹1", with(purchase, "amount", 1), purchaseSays("belowMinimum") },
        { "−5", with(purchase, "amount", -5), purchaseSays("notAnAmount") },
        { "₹10^300", with(purchase, "amount", 1e300), purchaseSays("notAnAmount") },
        { "\"NaN\"", with(purchase, "amount", "NaN"), purchaseSays("notAnAmount") },
        { "null", with(purchase, "amount", nullptr), purchaseSays("notAnAmount") },
        { "a digit past the paisa", with(purchase, "amount", 5000.001), purchaseSays("notAnAmount") },
        { "below a first purchase's minimum", with(purchase, "amount", 4999.99), purchaseSays("belowMinimum") },
        { "below an additional purchase's minimum", with(with(purchase, "schemeCode", "EQ01G"), "amount", 999), purchaseSays("belowMinimum") },
        { "a scheme closed for purchase", with(purchase, "schemeCode", "FM41G"), message("purchase.json", "unknownScheme") },
        { "an additional ₹1,000", with(with(purchase, "schemeCode", "EQ01G"), "amount", 1000), "" },
        { "a first ₹5,000.50", with(purchase, "amount", 5000.5), "" },
    });

    // A monthly instalment of ₹1,000 without a top-up, valid as it stands. Its first date comes
    // before its end date by several years, so the frequency changes below leave room for
    // instalments.
    Dict const sip { { "formType", "SIP" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "installmentAmount", 1000 },
        { "frequency", "OM" }, { "sipDate", "16-Jun-2027" }, { "toDate", "16-Dec-2040" },
        { "bankDetailsForECS", Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } } } };
    auto sipSays = [this](char const* key) { return wordsOf("sip.json", key); };
    // The cap has to reach at least the first raised instalment: 1000 + 500 = 1500. So 5000 is
    // fine and 1499 is one rupee short.
    Dict const sipTopUp { { "frequency", "Y" }, { "amount", 500 }, { "capAmount", 5000 } };
    // Sets the flag and the details together, since a top-up is made of both. The details are
    // taken by value and moved in, which lets callers pass an altered copy.
    auto toppedUp = [&sip](Dict topUp) { return with(with(sip, "sipTopupEnabled", true), "topupDetails", std::move(topUp)); };
    // 50 is under the monthly ₹500, while 550 is over it but off the ₹100 multiple, so each rule
    // is hit alone. The daily SIP with a top-up is given an instalment of 100 to leave the top-up
    // as the cause of refusal. The daily ₹101 is approved, so the monthly multiple does not apply
    // to it.
    expectEach("/transaction/sip/approve", {
        { "₹0.01", with(sip, "installmentAmount", 0.01), sipSays("belowMinimum") },
        { "₹50 under the monthly ₹500", with(sip, "installmentAmount", 50), sipSays("belowMinimum") },
        { "₹550 off the monthly ₹100 multiple", with(sip, "installmentAmount", 550), sipSays("offMultiple") },
        { "₹500.001", with(sip, "installmentAmount", 500.001), sipSays("notAnAmount") },
        { "₹10^300", with(sip, "installmentAmount", 1e300), sipSays("notAnAmount") },
        { "\"NaN\"", with(sip, "installmentAmount", "NaN"), sipSays("notAnAmount") },
        { "below the quarterly ₹1,500", with(with(sip, "frequency", "Q"), "installmentAmount", 1400), sipSays("belowMinimum") },
        { "a weekly SIP", with(sip, "frequency", "OW"), sipSays("noFrequency") },
        { "no frequency", with(sip, "frequency", nullptr), sipSays("noFrequency") },
        { "a daily SIP's top-up", with(with(toppedUp(sipTopUp), "frequency", "BZ"), "installmentAmount", 100), sipSays("noTopUpDaily") },
        { "a top-up below its minimum", toppedUp(with(sipTopUp, "amount", 50)), sipSays("topUpBelowMinimum") },
        { "a cap below the raised instalment", toppedUp(with(sipTopUp, "capAmount", 1499)), sipSays("capBelowMinimum") },
        { "a daily ₹101", with(with(sip, "frequency", "BZ"), "installmentAmount", 101), "" },
        { "a monthly ₹1,000 topped up", toppedUp(sipTopUp), "" },
    });

    // SIP0001: a running monthly SIP of ₹5,000 from 01-Jan-2021, without end.
    Dict const topUp { { "transactionId", "SIP0001" }, { "folioNumber", folio }, { "schemeCode", "EQ01G" }, { "topupFrequency", "Y" },
        { "topupAmount", 500 }, { "topupCapAmount", 10000 }, { "bankDetailsForECS", Dict { { "paymentOption", "OTM" }, { "payoutId", "P7" } } } };
    // Removes the amount before setting the percentage: a request with both is refused, as one
    // case below checks.
    auto byPercentage = [&topUp](Dict percentage) {
        auto body = topUp;
        body.erase("topupAmount");
        body["topupPercentage"] = std::move(percentage);
        return body;
    };
    // Swaps the cap amount for a cap month, so that just one kind of cap is sent.
    auto byCapMonth = [&topUp](char const* month) {
        auto body = topUp;
        body.erase("topupCapAmount");
        body["topupCapMonthYear"] = month;
        return body;
    };
    // The SIP pays ₹5,000, so a raise of ₹500 or of 10 % both lead to 5500. Caps of 5499.99 and
    // 5499 fall short of it and 5500 is enough. 3 % is under the minimum percentage, while 7 % is
    // over it but no multiple of 5. The SIP began on 01-Jan-2021, so a yearly raise cannot happen
    // before January 2022 and a cap in December 2021 comes too early.
    expectEach("/transaction/existing/sip/topup/approve", {
        { "₹1", with(topUp, "topupAmount", 1), sipSays("topUpBelowMinimum") },
        { "−5", with(topUp, "topupAmount", -5), sipSays("topUpNotAnAmount") },
        { "₹10^300", with(topUp, "topupAmount", 1e300), sipSays("topUpNotAnAmount") },
        { "\"NaN\"", with(topUp, "topupAmount", "NaN"), sipSays("topUpNotAnAmount") },
        { "null", with(topUp, "topupAmount", nullptr), sipSays("topUpNotAnAmount") },
        { "₹150 off the ₹100 multiple", with(topUp, "topupAmount", 150), sipSays("topUpOffMultiple") },
        { "neither amount nor percentage", byPercentage(""), sipSays("noTopUpStep") },
        { "both amount and percentage", with(topUp, "topupPercentage", 10), sipSays("noTopUpStep") },
        { "3 %", byPercentage(3), sipSays("topUpBelowMinimumPercentage") },
        { "7 % off the 5 % multiple", byPercentage(7), sipSays("topUpOffPercentageMultiple") },
        { "10^300 %", byPercentage(1e300), sipSays("topUpNotAPercentage") },
        { "\"NaN\" %", byPercentage("NaN"), sipSays("topUpNotAPercentage") },
        { "a cap of 10^300", with(topUp, "topupCapAmount", 1e300), sipSays("capNotAnAmount") },
        { "a cap below ₹5,000 + ₹500", with(topUp, "topupCapAmount", 5499.99), sipSays("capBelowMinimum") },
        { "a cap below ₹5,000 raised 10 %", with(byPercentage(10), "topupCapAmount", 5499), sipSays("capBelowMinimum") },
        { "no cap", with(topUp, "topupCapAmount", ""), sipSays("noCap") },
        { "a cap month before a year's step", byCapMonth("01-Dec-2021"), sipSays("capMonthOutside") },
        { "a cap month that is no date", byCapMonth("Dec-2030"), sipSays("noCap") },
        { "₹5,000 raised 10 % to ₹5,500", with(byPercentage(10), "topupCapAmount", 5500), "" },
        { "₹500 a year to Jan-2030", byCapMonth("01-Jan-2030"), "" },
    });
}

// A rollover's and a flex index's causes each have their words, the store's reasons first.
TEST_F(ApprovalLimitsRoutesTest, rolloversAndFlexIndexPlansSayWhyTheyAreRefused)
{
    // The mode decides which field is judged: the units here, the amount in the cases with
    // "Amount", and the whole free holding with "AllUnits".
    Dict const rollover { { "folioNumber", folio }, { "rolloverMode", "NoOfUnits" }, { "schemeCode", "FM41G" }, { "schemeName", "x" },
        { "units", 100 }, { "amount", 0 } };
    auto const oneValue = std::string(server::oneValueMessage);
    // These two are compared as whole messages, without the cut that wordsOf() makes.
    auto const below = message("dividendRollover.json", "rolloverBelowMinimum");
    auto const beyond = message("dividendRollover.json", "rolloverBadValue");
    // The order is part of the test. 8000.001 units are a thousandth more than is free, then
    // "AllUnits" takes all 8000. After that even 10^-4 units, refused as too small in the first
    // case, is answered with the pending units: the holding's state comes before the size of the
    // request.
    expectEach("/rollover/create", {
        { "10^-4 units", with(rollover, "units", 1e-4), below },
        { "−5 units", with(rollover, "units", -5), oneValue },
        { "\"NaN\" units", with(rollover, "units", "NaN"), oneValue },
        { "₹0.5", with(with(rollover, "rolloverMode", "Amount"), "amount", 0.5), below },
        { "₹1.005", with(with(rollover, "rolloverMode", "Amount"), "amount", 1.005), server::paiseMessage },
        { "more than is free", with(rollover, "units", 8000.001), beyond },
        { "all free units", with(with(rollover, "rolloverMode", "AllUnits"), "units", 8000), "" },
        { "then 10^-4 units", with(rollover, "units", 1e-4), server::pendingUnitsMessage },
        { "then 100 units", rollover, server::pendingUnitsMessage },
    });

    // Used for all four steps of the plan, which at 25 % each add up to the full 100 %.
    Dict const tranche { { "sensexLevelForSwitch", 60000 }, { "switchPercentage", 25 } };
    // A valid registration of ₹5,000, approved unchanged at the end of the table; the cases before
    // it alter nothing but the amount.
    Dict const flexIndex { { "formType", "FLEXINDEX" }, { "folioNumber", folio }, { "sourceScheme", "EQ01G" }, { "targetScheme", "EQ02G" },
        { "dividendOption", "Y" }, { "amountForRegistration", 5000 }, { "investmentMode", "V" },
        { "switchExecutionDetails", Dict { { "firstSwitchExecutionEntry", tranche }, { "secondSwitchExecutionEntry", tranche },
                                        { "thirdSwitchExecutionEntry", tranche }, { "fourthSwitchExecutionEntry", tranche } } } };
    auto says = [this](char const* key) { return wordsOf("flexIndex.json", key); };
    // Each amount breaks one rule alone: 10000100 is a multiple of 100 but above the maximum of
    // 10000000, 900 is a multiple but below the minimum, and 5050 lies between the limits but off
    // the multiple.
    expectEach("/transaction/flex-index/registration", {
        { "₹10^300", with(flexIndex, "amountForRegistration", 1e300), says("notAnAmount") },
        { "above the scheme's largest amount", with(flexIndex, "amountForRegistration", 10000100), says("aboveMaximum") },
        { "\"NaN\"", with(flexIndex, "amountForRegistration", "NaN"), says("notAnAmount") },
        { "−5", with(flexIndex, "amountForRegistration", -5), says("notAnAmount") },
        { "a digit past the paisa", with(flexIndex, "amountForRegistration", 5000.001), says("notAnAmount") },
        { "below the minimum", with(flexIndex, "amountForRegistration", 900), says("belowMinimum") },
        { "off the multiple", with(flexIndex, "amountForRegistration", 5050), says("offMultiple") },
        { "₹5,000", flexIndex, "" },
    });
    auto limits = dict::object(post("/validation/flexIndex", { { "transactionType", "FLEXINDEX" }, { "schemeCode", "EQ01G" }, { "folioNo", folio } }),
        "data");
    // The limit is sent as text, so the comparison is with a string. It is the figure that refused
    // 10000100 above, which ties what the app is told to what the server enforces.
    EXPECT_EQ(dict::string(limits, "maxAmount"), "10000000") << "the limits route answers the maximum the registration holds to";

    // Takes every free unit of the source scheme. That it succeeds shows that the registration
    // approved above has not reserved any of them.
    ASSERT_EQ(post("/transaction/redemption/approve", with(with(redemption, "amount", 0), "units", 937.412))["status"], true);
    // The amount is invalid too, yet the pending units are what the answer names, as with the
    // systematic plans.
    expectEach("/transaction/flex-index/registration",
        { { "a source all pending", with(flexIndex, "amountForRegistration", 1e300), server::pendingUnitsMessage } });
    // An exact 0 confirms that the redemption emptied the holding; a reply without the figure
    // would have given −1 and failed.
    EXPECT_EQ(freeUnits("EQ01G"), 0);
}

}

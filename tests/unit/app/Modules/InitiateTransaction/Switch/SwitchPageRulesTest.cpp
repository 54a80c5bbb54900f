// The switch's amount rules against both schemes' limits and the free holding, and the target
// page's reading of a scheme's limits into its investment and dividend options.
#include "app/Helper/Extension/DoubleText.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

using namespace plenwick;

namespace {

// Tests the view models of the amount page and the target page against limits served by a fake
// API. A test builds a request with a source holding, prepares the view model with it, asks for
// limits, lets the manual clock deliver them and then validates text or taps options. That order
// matters, because prepare() supplies the folio and source that the ask names, and the amount
// rules are silent until target limits are there. The later target tests follow one view model
// through several asks to see when it must ask again and which dividend option it keeps.
SchemeValidationModel record(char const* json)
{
    return *SchemeValidationModel::fromDict(Dict::parse(json));
}

/// A switch out of scheme S1 in folio F1 with a free holding of `freeValue` and `freeUnits`.
SwitchModel switchFrom(double freeValue, double freeUnits)
{
    // An empty record gives a request without amounts or ids, so the tests begin with nothing but
    // the source set below.
    auto request = SwitchModel::fromDict(Dict::object()).value_or(SwitchModel {});
    SourceSchemeModel source;
    source.folioNumber = "F1";
    source.schemeCode = "S1";
    source.schemeValue.freeValueAmount = freeValue;
    source.schemeValue.freeValueUnits = freeUnits;
    request.sourceSchemeModel = source;
    return request;
}

/// Answers the limits the test gives and records what was asked.
class FakeSwitchAPI final : public MakeSwitchTransactionAPI {
public:
    rx::Observable<SchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType, std::string const& folio,
        std::string const& sourceSchemeCode) override
    {
        // Writes each ask as "scheme@folio", followed by " out of source" when a source is named.
        // A source's own limits thus read "S1@F1" and a target's "T1@F1 out of S1".
        asked.push_back(schemeCode + "@" + folio + (sourceSchemeCode.empty() ? "" : " out of " + sourceSchemeCode));
        // The reply is copied into the stream when the ask is made, so changing it later does not
        // alter an ask already out.
        return stream.value_or(rx::just(reply));
    }
    // A call here is a failure of the test, not a case to be answered.
    rx::Observable<SaveSwitchReply> saveSwitch(SwitchModel const&) override { return test::notExpected<SaveSwitchReply>("saveSwitch"); }
    rx::Observable<ApproveSwitchReply> approveSwitch(SwitchModel const&) override
    {
        return test::notExpected<ApproveSwitchReply>("approveSwitch");
    }

    // Left as it is, it is a default reply, so a test that wants limits sets it before asking.
    SchemeValidationReply reply;
    /// What an ask delivers in place of `reply`, when set.
    std::optional<rx::Observable<SchemeValidationReply>> stream;
    // Kept in the order of the asks, so a test can check their number as well as their content.
    std::vector<std::string> asked;
};

/// An amount page prepared with the target's limits and the holding, the source's limits arrived.
std::unique_ptr<SelectAmountViewModel> page(SchemeValidationModel target, SchemeValidationModel source, double freeValue, double freeUnits)
{
    // The clock lives for this function alone. The reply has been delivered by the time the page
    // is returned, and the callers need no clock of their own.
    test::ManualClockScope clock;
    auto vm = std::make_unique<SelectAmountViewModel>(std::nullopt);
    // The source scheme and folio that schemeValidations asks about come from this call, so it has
    // to be first.
    vm->prepare(switchFrom(freeValue, freeUnits), std::move(target));
    auto api = std::make_shared<FakeSwitchAPI>();
    api->reply = SchemeValidationReply { true, "OK", std::move(source) };
    rx::DisposeBag bag;
    // The subscriber does nothing, because the view model takes the source's limits in as the
    // reply passes through. Without a subscription nothing would be asked for.
    vm->schemeValidations(api, TransactType::switchTrans).subscribe([](SchemeValidationViewReply const&) { }).disposed(bag);
    clock.runUntilIdle();
    return vm;
}

TEST(SwitchAmountRulesTest, amountsAgainstBothSchemesAndTheFreeValue)
{
    // For this target the cap is the least of four terms: 1000000 units x 10 = 10000000 and 100000
    // from the target, 10000000 and 1000000 from the source. That leaves 100000, so 100000.01
    // fails although 150000 is free.
    auto const elss = record(R"({"schemeType":"ELSS","switchAmtMultiples":500,"switchInMinAmt":1000,"switchInMaxAmt":100000,
        "navValue":10,"switchInMaxUnit":1000000})");
    // Without a navValue and a maximum of units, the target's priced term is 0. The cap is then
    // set aside, so 100500, which is 201 x 500, passes against the free 150000.
    auto const uncapped = record(R"({"schemeType":"ELSS","switchAmtMultiples":500,"switchInMinAmt":1000,"switchInMaxAmt":100000})");
    auto const equity = record(R"({"schemeType":"EQUITY","switchAmtMultiples":500,"switchInMinAmt":1000})");
    auto const source = record(R"({"navValue":10,"switchOutMaxUnit":1000000,"switchOutMaxAmt":1000000})");
    struct Case {
        char const* text;
        SchemeValidationModel target;
        double freeValue;
        ValidationResult expected;
    };
    // 1200 leaves 200 over a multiple of 500 and fails, while 1500.75 passes, so the paise do not
    // count against the multiple. 999 is both too small and no multiple, and the minimum is what
    // gets reported. Text that is no number is told so even when the target has no limits, and an
    // empty text is neither right nor wrong.
    Case const cases[] = {
        { "1200", elss, 150000, ValidationResult::failed("Please provide amount in multiple of ₹ 500.0") },
        { "1500.75", elss, 150000, ValidationResult::success() },
        { "999", elss, 150000, ValidationResult::failed("Amount cannot be less than the minimum required amount in the target scheme") },
        { "1000", equity, 150000, ValidationResult::success() },
        { "1200", equity, 150000, ValidationResult::success() }, // the multiple binds ELSS targets only
        { "100000.01", elss, 150000, ValidationResult::failed("Amount cannot exceed value of clear units available to switch") },
        { "100500", uncapped, 150000, ValidationResult::success() }, // a cap term at 0 leaves the free value alone
        { "100000.01", elss, 100000, ValidationResult::failed("Amount cannot exceed value of clear units available to switch") },
        { "100000", elss, 100000, ValidationResult::success() },
        { "abc", elss, 150000, ValidationResult::failed("Only numbers are allowed") },
        { "abc", record("{}"), 150000, ValidationResult::failed("Only numbers are allowed") },
        { "", elss, 150000, ValidationResult::empty() },
    };
    for (auto const& c : cases) {
        // A new page for each case, so no earlier value or limit carries over.
        auto vm = page(c.target, source, c.freeValue, 100);
        vm->validateValue(c.text);
        EXPECT_EQ(vm->validValue.value(), c.expected) << c.text;
    }

    // The four terms are 500 x 10 = 5000, 4000, 1000 x 20 = 20000 and 30000. The least is 4000,
    // far below the free 150000, so 4000 passes and 4000.5 does not.
    auto capped = page(record(R"({"navValue":10,"switchInMaxUnit":500,"switchInMaxAmt":4000})"),
        record(R"({"navValue":20,"switchOutMaxUnit":1000,"switchOutMaxAmt":30000})"), 150000, 100);
    capped->validateValue("4000");
    EXPECT_TRUE(capped->validValue.value().isValid());
    capped->validateValue("4000.5");
    EXPECT_FALSE(capped->validValue.value().isValid()) << "the least of the four terms caps";
    // The model takes the typed amount even though it was refused, so a value in the model is no
    // sign that it is valid. validValue has to be asked for that.
    EXPECT_EQ(capped->selectAmountModel().amount, 4000.5);

    // 250 is below both the target's 5000 and the source's 3000, so it passes just because the
    // minimum for additional purchases, 200, takes the place of both.
    auto additional = page(record(R"({"addlswitchInPurchase":true,"switchInMinAddlPurchaseAmt":200,"switchInMinAmt":5000})"),
        record(R"({"switchOutMinAmt":3000})"), 150000, 100);
    additional->validateValue("250");
    EXPECT_TRUE(additional->validValue.value().isValid()) << "an additional purchase has its own minimum alone";
}

TEST(SwitchAmountRulesTest, onlyAnAmountThePageTakesIsSpeltAndExactlyAsTyped)
{
    // The free value is set to 1e30 so that the 23-digit amount is refused by no cap and reaches
    // the spelling.
    auto vm = page(record(R"({"switchInMinAmt":1000})"), record("{}"), 1e30, 100);
    struct Case {
        std::string text;
        char const* words;
    };
    // 999 is under the minimum of 1000, 1500.755 has three decimals and -1500 has a sign, so none
    // of them is spelt. A double cannot hold 23 nines exactly, so the last case comes out right
    // just when the words are made from the typed text.
    Case const cases[] = {
        { "1500.75", "One Thousand Five Hundred Point Seven Five Rupees Only" },
        { "999", "" },
        { "1500.755", "" },
        { "-1500", "" },
        { std::string(23, '9'),
            "Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred Ninety-Nine Quadrillion Nine Hundred Ninety-Nine "
            "Trillion Ninety-Nine Thousand Nine Hundred Ninety-Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred "
            "Ninety-Nine Rupees Only" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        vm->validateValue(c.text);
        EXPECT_EQ(vm->spelledOut.value(), c.words);
        // An empty expectation stands for an invalid amount, which ties the two outputs together:
        // words appear exactly when the value is valid.
        EXPECT_EQ(vm->validValue.value().isValid(), *c.words != '\0');
    }
}

TEST(SwitchAmountRulesTest, unitsNeverPassTheFreeHolding)
{
    // The source's limits are far above the holding: 1000 units, or 100000 / 10 = 10000 units by
    // amount. So it is the free 150.5 that refuses 150.6, and the source's minimum of 1 that
    // refuses 0.5.
    auto const source = record(R"({"navValue":10,"switchOutMaxUnit":1000,"switchOutMaxAmt":100000,"switchOutMinUnit":1})");
    struct Case {
        char const* text;
        ValidationResult expected;
    };
    Case const cases[] = {
        { "150.5", ValidationResult::success() },
        { "150.6", ValidationResult::failed("Units cannot exceed clear units available to switch") },
        { "0.5", ValidationResult::failed("Value of units cannot be less than the minimum required amount in the target scheme") },
        { "", ValidationResult::empty() },
    };
    for (auto const& c : cases) {
        auto vm = page(record("{}"), source, 1505, 150.5);
        // A page without a saved value starts by amount, so the mode is switched before the text
        // is judged. Otherwise 150.5 would be checked as rupees.
        vm->setAmountSelected(false);
        vm->validateValue(c.text);
        EXPECT_EQ(vm->validValue.value(), c.expected) << c.text;
    }
    // Units are judged as units: 661.44 at 20.1874 come to ₹13,352.7515, more than the free
    // value the server cut to ₹13,352.75, and still all of them are free.
    auto pricedAbove = page(record("{}"), record(R"({"navValue":20.1874})"), 13352.75, 661.44);
    pricedAbove->setAmountSelected(false);
    pricedAbove->validateValue("661.44");
    EXPECT_TRUE(pricedAbove->validValue.value().isValid());

    // Here neither scheme has a limit, so the one rule left to refuse the text is that it must be
    // a number.
    auto noLimits = page(record("{}"), {}, 1000, 10);
    noLimits->setAmountSelected(false);
    noLimits->validateValue("abc");
    EXPECT_EQ(noLimits->validValue.value(), ValidationResult::failed("Only numbers are allowed"));
}

/// A fixture the stand-in serves.
Dict standInFixture(std::string const& name)
{
    // PW_SOURCE_DIR is a string literal joined to the path when compiling, so the fixture is found
    // whatever directory the test runs in.
    std::ifstream file(PW_SOURCE_DIR "/server/fixtures/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return Dict::parse(text.str());
}

// All Units takes every free unit of each of the demo's switchable holdings, with the figures the
// stand-in serves (its free value cut to paise) and its switch limits, into an equity target.
TEST(SwitchAmountRulesTest, allUnitsOfEveryHoldingOfTheDemoReachTheReview)
{
    auto const holdings = standInFixture("holdings.json");
    auto const schemes = standInFixture("investor.json")["schemes"];
    auto const limitsByType = standInFixture("switch.json")["limitsByType"];
    // Takes a copy of the limits for the type and adds the scheme's price, which is kept per
    // scheme in the holdings fixture and not with the limits.
    auto limitsOf = [&](std::string const& type, double nav) {
        auto limits = limitsByType[type];
        limits["navValue"] = nav;
        return *SchemeValidationModel::fromDict(limits);
    };
    auto const target = limitsOf("EQUITY", holdings["navs"]["EQ07G"].get<double>());
    // Counts the holdings that make this test worth running: those whose units, priced in full,
    // come to more than the rounded free value.
    int pricedAbove = 0;
    for (auto const& [folio, held] : holdings["folios"].items()) {
        for (auto const& holding : held) {
            auto const code = holding["schemeCode"].get<std::string>();
            auto scheme = std::ranges::find_if(schemes, [&](Dict const& each) { return each["schemeCode"] == code; });
            // A holding whose scheme is not in the investor's list stops the test here, before the
            // iterator is read.
            ASSERT_NE(scheme, schemes.end()) << code;
            auto const& enabled = (*scheme)["enabled"];
            // Units are turned into whole thousandths before subtracting, so no binary remainder
            // is left. With 12.345 held and 2.345 locked this gives 12345 - 2345 = 10000, exactly
            // 10 units.
            auto const free = std::llround(holding["units"].get<double>() * 1000) - std::llround(holding.value("lockedUnits", 0.0) * 1000);
            // Holdings that cannot be switched, or are locked entirely, have no All Units to take
            // and are passed over.
            if (std::ranges::find(enabled, Dict("switch")) == enabled.end() || free <= 0)
                continue;
            SCOPED_TRACE(code + " in " + folio);
            double const nav = holdings["navs"][code].get<double>();
            double const freeUnits = static_cast<double>(free) / 1000;
            // Rounds to paise. 10 units at 12.3412 come to 123.412 and give 123.41, a free value a
            // little below the full price.
            double const freeValue = std::round(freeUnits * nav * 100) / 100;
            // The comparison adds 1 when it is true and 0 when it is not.
            pricedAbove += freeUnits * nav > freeValue;
            auto vm = page(target, limitsOf((*scheme)["schemeType"].get<std::string>(), nav), freeValue, freeUnits);
            vm->setAmountSelected(false);
            // The flag goes with the text: the page is told that all free units are taken and also
            // gets that number spelt out.
            vm->isAllFreeUnit = true;
            vm->validateValue(doubleText(freeUnits));
            EXPECT_EQ(vm->validValue.value(), ValidationResult::success());
        }
    }
    // If the fixtures changed so that no such holding was left, the loop would still pass without
    // testing the difficult case. This check makes that visible.
    EXPECT_GT(pricedAbove, 0) << "the holdings whose units priced come to more than their free value are among them";
}

TEST(SwitchAmountRulesTest, aSavedValueReopensInItsModeAndNoCheckRunsWithoutTargetLimits)
{
    // The flag says by amount, but the amount is 0 and there are units, so the page reopens by
    // units. The second model has an amount and no units, and its text comes back as "5000.0".
    SelectAmountViewModel units(SelectAmountModel { 0.0, 12.5, true, false });
    EXPECT_FALSE(units.isAmountSelected());
    EXPECT_EQ(units.valueString.value(), "12.5");
    SelectAmountViewModel amount(SelectAmountModel { 5000.0, std::nullopt, true, false });
    EXPECT_TRUE(amount.isAmountSelected());
    EXPECT_EQ(amount.valueString.value(), "5000.0");

    // No prepare() has run, so there are no target limits and the value stays empty instead of
    // being judged.
    SelectAmountViewModel fresh(std::nullopt);
    fresh.validateValue("100");
    EXPECT_EQ(fresh.validValue.value(), ValidationResult::empty());
}

TEST(SwitchAmountRulesTest, thePageTakesTheRequestsSourceAndTheTargetsLimitsAndGivesBackItsValue)
{
    test::ManualClockScope clock;
    auto api = std::make_shared<FakeSwitchAPI>();
    // A unit minimum of 1 is all the source asks for, so the check on 0.5 below can fail just
    // because these limits arrived.
    api->reply = SchemeValidationReply { true, "OK", record(R"({"navValue":10,"switchOutMinUnit":1})") };
    SelectAmountViewModel vm(SelectAmountModel { 0.0, 12.5, true, false });
    // Recording starts with the value held at the time, which is the first empty entry in the list
    // expected below.
    test::Recorder<ValidationResult> checked(vm.validValue.asObservable());
    // Too early: the target's limits are not there yet, so this adds nothing to the record.
    vm.validateValue("12.5");
    vm.prepare(switchFrom(1000, 100), record(R"({"schemeType":"EQUITY"})"));
    EXPECT_EQ(vm.folio(), "F1");
    EXPECT_EQ(vm.sourceSchemeCode(), "S1");
    rx::DisposeBag bag;
    vm.schemeValidations(api, TransactType::switchTrans).subscribe([](SchemeValidationViewReply const&) { }).disposed(bag);
    clock.runUntilIdle();
    EXPECT_EQ(api->asked, std::vector<std::string> { "S1@F1" }) << "the source's limits are asked for the prepared scheme and folio";
    // With 100 units free and a minimum of 1, 12.5 passes, 100.5 is over the holding and 0.5 is
    // under the minimum. Each call adds one result.
    vm.validateValue("12.5");
    vm.validateValue("100.5");
    vm.validateValue("0.5");
    EXPECT_EQ(checked.values(),
        (std::vector<ValidationResult> { ValidationResult::empty(), ValidationResult::success(),
            ValidationResult::failed("Units cannot exceed clear units available to switch"),
            ValidationResult::failed("Value of units cannot be less than the minimum required amount in the target scheme") }))
        << "nothing is checked before the target's limits; the source's limits, once arrived, count";

    // Puts a valid value back, since the model would otherwise still hold the refused 0.5.
    vm.validateValue("12.5");
    // A new request without a value, so whatever it holds after collect() came from the page.
    auto request = switchFrom(1000, 100);
    vm.collect(request);
    ASSERT_TRUE(request.selectAmountModel);
    EXPECT_EQ(request.selectAmountModel, vm.selectAmountModel());
    EXPECT_EQ(request.selectAmountModel->units, 12.5);
    EXPECT_FALSE(request.selectAmountModel->isAmount);
    EXPECT_EQ(request.sourceSchemeModel, switchFrom(1000, 100).sourceSchemeModel) << "the other parts stay as they are";

    request.sourceSchemeModel.reset();
    // The second prepare must clear the earlier folio and holding and not keep them for want of a
    // new one. With nothing free, even 12.5 units are too many.
    vm.prepare(request, record("{}"));
    EXPECT_FALSE(vm.folio());
    EXPECT_FALSE(vm.schemeValue()) << "a request without a source leaves the page without a holding";
    vm.validateValue("12.5");
    EXPECT_EQ(checked.values().back(), ValidationResult::failed("Units cannot exceed clear units available to switch"));
    // The number of results is compared rather than the last one, because a repeated check might
    // give the same result as before.
    auto const told = checked.values().size();
    vm.prepare(request, std::nullopt);
    vm.validateValue("1");
    EXPECT_EQ(checked.values().size(), told) << "a target without limits stops the checks again";
}

TEST(SwitchTargetRulesTest, thePageTakesTheSourceFolioAndGivesBackItsTargetAlone)
{
    test::ManualClockScope clock;
    auto api = std::make_shared<FakeSwitchAPI>();
    api->reply = SchemeValidationReply { true, "OK", record(R"({"investmentOption":"GROWTH"})") };
    TargetSchemeModel saved;
    saved.schemeCode = "T0";
    saved.schemeName = "Saved target";
    SwitchTargetSchemeViewModel vm(saved);
    // Gets three names: the saved one at once, "Tgt" when the scheme is chosen and "Tgt" again
    // when its limits are validated.
    test::Recorder<std::string> names(vm.schemeName.asObservable());
    vm.prepare(switchFrom(0, 0));
    EXPECT_EQ(vm.folio(), "F1");

    SchemeModel chosen;
    chosen.schemeCode = "T1";
    chosen.schemeName = "Tgt";
    vm.updateSchemeData(chosen);
    EXPECT_FALSE(vm.schemeValidationModel()) << "a new scheme drops the old one's limits";
    rx::DisposeBag bag;
    // Asking and validating are two steps. The view model passes the reply on, and the subscriber
    // hands its payload to validate(), as the page does.
    vm.schemeValidations(api, TransactType::switchTrans)
        .subscribe([&](SchemeValidationViewReply const& reply) { vm.validate(reply.payload); })
        .disposed(bag);
    clock.runUntilIdle();
    EXPECT_EQ(api->asked, std::vector<std::string> { "T1@F1 out of S1" }) << "a target is asked for in the source's folio, naming the source";
    EXPECT_EQ(vm.schemeValidationModel(), record(R"({"investmentOption":"GROWTH"})"));
    EXPECT_EQ(names.values(), (std::vector<std::string> { "Saved target", "Tgt", "Tgt" }));

    auto request = switchFrom(0, 0);
    // Marks a part of the request that is not the target's, to show that collect() leaves it
    // alone.
    request.transactionId = "TX1";
    vm.collect(request);
    ASSERT_TRUE(request.targetSchemeModel);
    EXPECT_EQ(request.targetSchemeModel->schemeCode, "T1");
    EXPECT_EQ(request.targetSchemeModel->investmentOption, "GROWTH");
    EXPECT_EQ(request.transactionId, "TX1") << "the other parts stay as they are";

    // Without a source the folio must be gone, not left over from the first prepare.
    request.sourceSchemeModel.reset();
    vm.prepare(request);
    EXPECT_FALSE(vm.folio()) << "each prepare takes the folio anew";
}

TEST(SwitchTargetRulesTest, theLimitsChooseTheInvestmentAndDividendOptions)
{
    test::ManualClockScope clock;
    SchemeModel chosen;
    chosen.schemeCode = "T1";
    chosen.schemeName = "Tgt";
    chosen.schemeType = "EQUITY";
    struct Case {
        char const* limits;
        char const* investmentOption;
        char const* dividendOption;
        bool shown;
        bool payoutEnabled;
        bool reinvestEnabled;
    };
    // Y is reinvest, N is payout and Z is used when there is no dividend choice. A flag that is
    // missing counts as allowed, so a plain DIVIDEND gives Y. With reinvest ruled out it becomes
    // N, and with both ruled out it is empty. "Growth" is not the known spelling GROWTH, so its
    // investment option stays empty.
    Case const cases[] = {
        { R"({"investmentOption":"DIVIDEND","dividendReinvestmentApplicable":false})", "DIVIDEND", "N", true, true, false },
        { R"({"investmentOption":"DIVIDEND"})", "DIVIDEND", "Y", true, true, true },
        { R"({"investmentOption":"DIVIDEND","dividendReinvestmentApplicable":false,"dividendPayoutApplicable":false})", "DIVIDEND", "", true,
            false, false },
        { R"({"investmentOption":"Growth"})", "", "Z", false, true, true },
        { R"({"investmentOption":"GROWTH"})", "GROWTH", "Z", false, true, true },
    };
    for (auto const& c : cases) {
        auto api = std::make_shared<FakeSwitchAPI>();
        api->reply = SchemeValidationReply { true, "OK", record(c.limits) };
        SwitchTargetSchemeViewModel vm(std::nullopt);
        // The tap streams never fire, so the options seen below come from the limits alone.
        vm.bind({ .schemeName = rx::Variable<std::string>(""), .reinvestTape = rx::Observable<rx::Unit>::never(),
            .payoutTaps = rx::Observable<rx::Unit>::never() });
        // bind() creates this stream, so it can be read just after that call. Recording begins
        // before the scheme is chosen, and the last value is the page's final state.
        test::Recorder<bool> valid(*vm.allFieldValid);
        rx::DisposeBag bag;
        vm.prepare(switchFrom(0, 0));
        vm.updateSchemeData(chosen);
        vm.schemeValidations(api, TransactType::switchTrans)
            .subscribe([&](SchemeValidationViewReply const& reply) { vm.validate(reply.payload); })
            .disposed(bag);
        clock.runUntilIdle();
        EXPECT_EQ(api->asked, std::vector<std::string> { "T1@F1 out of S1" });
        EXPECT_EQ(vm.targetSchemeModel().investmentOption, c.investmentOption) << c.limits;
        EXPECT_EQ(vm.targetSchemeModel().dividendOption, c.dividendOption) << c.limits;
        EXPECT_EQ(vm.dividendViewShowObservable.value(), c.shown) << c.limits;
        EXPECT_EQ(vm.dividendPayoutApplicable.value(), c.payoutEnabled) << c.limits;
        EXPECT_EQ(vm.dividendReinvestmentApplicable.value(), c.reinvestEnabled) << c.limits;
        ASSERT_FALSE(valid.values().empty());
        EXPECT_TRUE(valid.values().back()) << "a validated, named scheme completes the page: " << c.limits;
        auto request = switchFrom(0, 0);
        vm.collect(request);
        EXPECT_EQ(request.targetSchemeModel, vm.targetSchemeModel()) << c.limits;
    }
}

// The page shown again asks its target's limits again only where they never came or were asked
// for another source: a target checked against one source may be the next one's own scheme.
TEST(SwitchTargetRulesTest, aTargetIsAskedAgainWhenRefusedOrWhenTheSourceChanged)
{
    test::ManualClockScope clock;
    auto api = std::make_shared<FakeSwitchAPI>();
    SwitchTargetSchemeViewModel vm(std::nullopt);
    vm.prepare(switchFrom(0, 0));
    EXPECT_FALSE(vm.needsCheckAgain()) << "no target, nothing to ask";
    SchemeModel chosen;
    chosen.schemeCode = "T1";
    chosen.schemeName = "Tgt";
    vm.updateSchemeData(chosen);
    rx::DisposeBag bag;
    // Makes one ask, looks while it is out, then lets it finish. Changing api->reply between calls
    // lets one view model go through refusals and answers in turn.
    auto ask = [&](SchemeValidationReply reply) {
        api->reply = std::move(reply);
        vm.schemeValidations(api, TransactType::switchTrans)
            .subscribe([&](SchemeValidationViewReply const& answer) { vm.validate(answer.payload); })
            .disposed(bag);
        // The reply is still waiting on the clock. If this were true here, a page shown again in
        // the meantime would send a second ask for the same thing.
        EXPECT_FALSE(vm.needsCheckAgain()) << "not while an ask is out";
        clock.runUntilIdle();
    };

    // A refusal has no payload, so validate() gets none and the target counts as not checked.
    ask({ false, "The target scheme cannot be the scheme switched out of in the same folio.", std::nullopt });
    EXPECT_TRUE(vm.needsCheckAgain()) << "refused";
    ask({ true, "OK", record(R"({"investmentOption":"GROWTH"})") });
    EXPECT_FALSE(vm.needsCheckAgain()) << "checked for this source";
    // Preparing with an equal source must keep the limits, or each return to the page would cost a
    // request.
    vm.prepare(switchFrom(0, 0));
    EXPECT_FALSE(vm.needsCheckAgain()) << "the same source again";

    // The investor goes back and picks T1 as the source, which is also the target. The limits held
    // were asked for S1, so they no longer count.
    auto intoTarget = switchFrom(0, 0);
    intoTarget.sourceSchemeModel->schemeCode = "T1";
    vm.prepare(intoTarget);
    EXPECT_TRUE(vm.needsCheckAgain()) << "another source";
    ask({ false, "The target scheme cannot be the scheme switched out of in the same folio.", std::nullopt });
    EXPECT_EQ(api->asked.back(), "T1@F1 out of T1");
    // The earlier valid answer must not outlast the refusal.
    EXPECT_FALSE(vm.isValidationModelValid.value()) << "the target is its source now";

    // An ask that fails on its stream (a refresh that met an outage) or ends without a reply
    // leaves nothing out: the page asks again as it shows again.
    vm.prepare(switchFrom(0, 0));
    // Two endings that deliver no reply. Neither calls validate(), so the view model has to notice
    // by itself that the ask is over.
    for (auto const& [why, stream] : std::vector<std::pair<char const*, rx::Observable<SchemeValidationReply>>> {
             { "an error", rx::error<SchemeValidationReply>(std::make_exception_ptr(std::runtime_error("outage"))) },
             { "no reply", rx::empty<SchemeValidationReply>() } }) {
        api->stream = stream;
        // The error handler is there so that the error case ends in this subscription and goes no
        // further.
        vm.schemeValidations(api, TransactType::switchTrans).subscribe([](SchemeValidationViewReply const&) { }, [](std::exception_ptr) { })
            .disposed(bag);
        EXPECT_FALSE(vm.needsCheckAgain()) << why << ": not while it is out";
        clock.runUntilIdle();
        EXPECT_TRUE(vm.needsCheckAgain()) << why;
    }
    api->stream.reset();

    // An earlier ask ending late leaves the later one out.
    rx::PublishSubject<SchemeValidationReply> first;
    api->stream = first.asObservable();
    // The first ask hangs on the subject and the second on a stream that never ends. Completing
    // the first must not clear the mark of the second, so the view model has to tell its asks
    // apart and not just note that some ask ended.
    vm.schemeValidations(api, TransactType::switchTrans).subscribe([](SchemeValidationViewReply const&) { }).disposed(bag);
    api->stream = rx::never<SchemeValidationReply>();
    vm.schemeValidations(api, TransactType::switchTrans).subscribe([](SchemeValidationViewReply const&) { }).disposed(bag);
    first.onCompleted();
    clock.runUntilIdle();
    EXPECT_FALSE(vm.needsCheckAgain()) << "the later ask is still out";
}

// The page asks its target's limits again as it shows again: the dividend option the investor
// chose stays where the new limits allow it. A target just chosen takes the default, as do
// limits that no longer allow the option kept.
TEST(SwitchTargetRulesTest, aChosenDividendOptionOutlivesTheAskAgain)
{
    test::ManualClockScope clock;
    // A flag left out counts as allowed, so this first record permits both payout and reinvest.
    auto const both = record(R"({"investmentOption":"DIVIDEND"})");
    auto const reinvestOnly = record(R"({"investmentOption":"DIVIDEND","dividendPayoutApplicable":false})");
    auto const payoutOnly = record(R"({"investmentOption":"DIVIDEND","dividendReinvestmentApplicable":false})");
    rx::PublishSubject<rx::Unit> payoutTaps;
    rx::PublishSubject<rx::Unit> reinvestTaps;
    auto api = std::make_shared<FakeSwitchAPI>();
    SwitchTargetSchemeViewModel vm(std::nullopt);
    // Real subjects this time, so the test can tap either option at a chosen moment.
    vm.bind({ .schemeName = rx::Variable<std::string>(""), .reinvestTape = reinvestTaps.asObservable(), .payoutTaps = payoutTaps.asObservable() });
    rx::DisposeBag bag;
    // The delivered values are ignored. The two streams are just held subscribed for as long as
    // the bag lives.
    vm.payoutObserverable->subscribe([](bool) { }).disposed(bag);
    vm.reinvestObserverable->subscribe([](bool) { }).disposed(bag);
    // One full round: new limits are set, asked for, delivered and validated before it returns, so
    // the option can be read straight after.
    auto answer = [&](SchemeValidationModel limits) {
        api->reply = { true, "OK", std::move(limits) };
        vm.schemeValidations(api, TransactType::switchTrans)
            .subscribe([&](SchemeValidationViewReply const& reply) { vm.validate(reply.payload); })
            .disposed(bag);
        clock.runUntilIdle();
    };
    auto option = [&] { return vm.targetSchemeModel().dividendOption.value_or(""); };
    // The two marks must be opposite, so each call checks both.
    auto shows = [&](bool payout) {
        EXPECT_EQ(vm.isPayoutObservable.value(), payout);
        EXPECT_EQ(vm.isReinvestObservable.value(), !payout);
    };
    SchemeModel midCap;
    midCap.schemeCode = "MC01D";
    midCap.schemeName = "Mid Cap Fund - Dividend";

    vm.prepare(switchFrom(0, 0));
    vm.updateSchemeData(midCap);
    answer(both);
    EXPECT_EQ(option(), "Y") << "a target just chosen";
    // Moves the option from the default Y to N. From here on, a Y would show that the choice was
    // lost.
    payoutTaps.onNext(rx::Unit {});
    EXPECT_EQ(option(), "N");

    auto otherSource = switchFrom(0, 0);
    otherSource.sourceSchemeModel->schemeCode = "S2";
    // Another source makes the limits stale without touching the target, so the choice of N has to
    // survive the ask that follows.
    vm.prepare(otherSource);
    ASSERT_TRUE(vm.needsCheckAgain());
    answer(both);
    EXPECT_EQ(option(), "N") << "asked again for another source";
    shows(true);
    auto request = switchFrom(0, 0);
    vm.collect(request);
    EXPECT_EQ(request.targetSchemeModel->dividendOption, "N") << "what the approval sends";

    // N is no longer on offer, so the option falls to Y. When both are allowed again it stays Y:
    // the earlier N is not remembered.
    answer(reinvestOnly);
    EXPECT_EQ(option(), "Y") << "payout no longer allowed";
    shows(false);
    answer(both);
    EXPECT_EQ(option(), "Y") << "reinvest kept as the default left it";
    // Forces N, so that the Y expected after the next answer can come from the tap on reinvest and
    // not from what stood before.
    answer(payoutOnly);
    EXPECT_EQ(option(), "N");
    reinvestTaps.onNext(rx::Unit {});
    answer(both);
    EXPECT_EQ(option(), "Y") << "reinvest tapped, kept";

    // The first code is the scheme already shown. Picking it from the list again still counts as a
    // new choice and takes the default, just as another scheme does. The tap puts N in place
    // first, so the Y is a real change.
    for (auto const& code : { "MC01D", "LC01D" }) {
        payoutTaps.onNext(rx::Unit {});
        SchemeModel taken = midCap;
        taken.schemeCode = code;
        vm.updateSchemeData(taken);
        answer(both);
        EXPECT_EQ(option(), "Y") << code << " just taken from the list takes the default";
        shows(false);
    }

    TargetSchemeModel saved;
    saved.schemeCode = "MC01D";
    saved.dividendOption = "N";
    SwitchTargetSchemeViewModel reopened(saved);
    reopened.prepare(switchFrom(0, 0));
    // With chosenNow false the scheme's details are filled in without being treated as a new pick,
    // so the saved N is kept. The same call without it would go back to the default Y.
    reopened.updateSchemeData(midCap, /*chosenNow=*/false);
    api->reply = { true, "OK", both };
    reopened.schemeValidations(api, TransactType::switchTrans)
        .subscribe([&](SchemeValidationViewReply const& reply) { reopened.validate(reply.payload); })
        .disposed(bag);
    clock.runUntilIdle();
    EXPECT_EQ(reopened.targetSchemeModel().dividendOption, "N") << "a reopened switch keeps the option saved with it";
}

TEST(SwitchTargetRulesTest, onlyATargetOfTypeLiquidIsLiquid)
{
    // The type has to match in its exact case, so "Liquid" does not count.
    for (auto const& [type, liquid] : std::vector<std::pair<std::string, bool>> { { "LIQUID", true }, { "Liquid", false }, { "EQUITY", false } }) {
        SwitchTargetSchemeViewModel vm(std::nullopt);
        SchemeModel chosen;
        chosen.schemeCode = "T1";
        chosen.schemeType = type;
        // No limits are asked for here: the answer comes from the type of the chosen scheme alone.
        vm.updateSchemeData(chosen);
        EXPECT_EQ(vm.isLiquidScheme(), liquid) << type;
    }
}

}

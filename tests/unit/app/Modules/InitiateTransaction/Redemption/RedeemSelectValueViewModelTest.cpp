// The value page's rules: the amount and units checks against the limits and the holding the
// request brings, the pre-fill from a saved redemption and what goes back into the request, and
// limits that belong to the scheme chosen now.
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"

#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/NotExpected.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace plenwick;

namespace {

/// Answers each scheme's limits when the test says so.
class FakeRedeemAPI final : public MakeRedeemTransactionAPI {
public:
    // Notes the scheme asked for and hands out that scheme's own subject, created on first use, so
    // a test can answer one scheme while another is pending. take(1) ends the call after one
    // reply. A publish subject does not replay, so the reply must be sent after the call has been
    // subscribed to.
    rx::Observable<RedeemValidationReply> redeemValidation(std::string const& schemeCode, TransactType) override
    {
        asked.push_back(schemeCode);
        return pending[schemeCode].asObservable().take(1);
    }
    rx::Observable<SaveRedeemReply> saveRedeem(RedeemModel const&) override { return test::notExpected<SaveRedeemReply>("saveRedeem"); }
    rx::Observable<ApproveRedeemReply> approveRedeem(RedeemModel const&) override
    {
        return test::notExpected<ApproveRedeemReply>("approveRedeem");
    }

    // Scheme codes in the order they were asked for, repeats included.
    std::vector<std::string> asked;
    std::map<std::string, rx::PublishSubject<RedeemValidationReply>> pending;
};

// An omitted value stands for a limit that was not supplied, which differs from a limit of 0.
RedeemValidationModel limits(std::optional<double> minAmount, std::optional<double> multiple, std::optional<double> minUnits = std::nullopt)
{
    RedeemValidationModel model;
    model.minRedemptionAmt = minAmount;
    model.redeemAmtMultiples = multiple;
    model.minRedemptionUnit = minUnits;
    return model;
}

TEST(RedeemValueRulesTest, amountsAgainstLimitsAndTheFreeValue)
{
    struct Case {
        char const* text;
        RedeemValidationModel limits;
        ValidationResult expected;
    };
    auto const rules = limits(1000, 100);
    // The results fit a multiple rule on whole parts: 1000.50 passes a multiple of 100, and
    // 1000.75 passes 500.5 because 1000 is twice 500, while 1200 leaves 200. A multiple of 0.5 has
    // no whole part and restricts nothing. 999.99 is reported as below the minimum, not as a wrong
    // multiple. "1e3" and "nan" are refused although common number parsers accept them.
    Case const cases[] = {
        { "", rules, ValidationResult::empty() },
        { "1050", rules, ValidationResult::failed("Please provide amount in multiple of ₹ 100.0") },
        { "999.99", rules, ValidationResult::failed("Amount must be greater or equal to 1000.0") },
        { "50000.01", rules, ValidationResult::failed("Amount cannot exceed value of clear units available to redeem") },
        { "50000", rules, ValidationResult::success() },
        { "1000.50", rules, ValidationResult::success() },
        { "1000.75", limits(0, 500.5), ValidationResult::success() },
        { "1200", limits(0, 500.5), ValidationResult::failed("Please provide amount in multiple of ₹ 500.5") },
        { "1234", limits(std::nullopt, 0.5), ValidationResult::success() },
        { "1234", limits(std::nullopt, std::nullopt), ValidationResult::success() },
        { "abc", limits(500, std::nullopt), ValidationResult::failed("Only numbers are allowed") },
        { "abc", limits(std::nullopt, 100), ValidationResult::failed("Only numbers are allowed") },
        { "1e3", limits(std::nullopt, 1), ValidationResult::failed("Only numbers are allowed") },
        { "nan", limits(std::nullopt, 1), ValidationResult::failed("Only numbers are allowed") },
        { "-100", limits(std::nullopt, 100), ValidationResult::failed("Only numbers are allowed") },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        // The free value is 50000 for every row, so 50000 itself passes and 50000.01 is the first
        // amount beyond it.
        EXPECT_EQ(RedeemSelectValueViewModel::validateAmount(c.text, c.limits, 50000), c.expected);
    }
    // The amount lies far outside a 64-bit integer, so a remainder taken after converting to one
    // would not work. No power of ten divides by 3, and the free value of 1e30 keeps the holding
    // from being the reason for the refusal.
    EXPECT_EQ(RedeemSelectValueViewModel::validateAmount("100000000000000000000000", limits(0, 3), 1e30),
        ValidationResult::failed("Please provide amount in multiple of ₹ 3.0"))
        << "an amount beyond any integer is still checked";
}

// The arguments are the text, the minimum and the free units. Fractions such as 12.345 are fine as
// long as they lie between 1 and 20, and text that is no number gets the same answer whether or
// not there is a minimum.
TEST(RedeemValueRulesTest, unitsAgainstTheMinimumAndTheFreeUnits)
{
    EXPECT_EQ(RedeemSelectValueViewModel::validateUnits("0.5", 1, 20), ValidationResult::failed("Unit must be greater or equal to 1.0"));
    EXPECT_EQ(RedeemSelectValueViewModel::validateUnits("20.001", 1, 20),
        ValidationResult::failed("Units cannot exceed clear units available to redeem"));
    EXPECT_EQ(RedeemSelectValueViewModel::validateUnits("12.345", 1, 20), ValidationResult::success());
    EXPECT_EQ(RedeemSelectValueViewModel::validateUnits("abc", 0, 20), ValidationResult::failed("Only numbers are allowed"));
    EXPECT_EQ(RedeemSelectValueViewModel::validateUnits("abc", 1, 20), ValidationResult::failed("Only numbers are allowed"));
}

TEST(RedeemSelectValueViewModelTest, aSavedRedemptionPrefillsItsModeAndValueAndGivesThemBack)
{
    // The model's values are amount, units, by amount, all free units. This record says by amount
    // and all free units at once, and the second wins: the page opens on 12.5 units.
    RedeemSelectValueViewModel byUnits(RedeemAmountModel { 0.0, 12.5, true, true });
    EXPECT_EQ(byUnits.valueString.value(), "12.5");
    EXPECT_FALSE(byUnits.redeemSelectAmountModel.isAmount);
    // The page's own flag starts off, while the saved model keeps its all-free-units mark, which
    // collect writes back below together with the corrected mode.
    EXPECT_FALSE(byUnits.isAllFreeUnit) << "all free units reopen as units";
    auto request = RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {});
    byUnits.collect(request);
    EXPECT_EQ(request.selectAmountModel, (RedeemAmountModel { 0.0, 12.5, false, true }));

    RedeemSelectValueViewModel byAmount(RedeemAmountModel { 5000.0, 0.0, true, false });
    EXPECT_EQ(byAmount.valueString.value(), "5000.0");
    EXPECT_TRUE(byAmount.redeemSelectAmountModel.isAmount);

    // With nothing saved the page starts by amount, and both numbers are absent rather than zero.
    RedeemSelectValueViewModel fresh(std::nullopt);
    EXPECT_EQ(fresh.valueString.value(), "");
    EXPECT_EQ(fresh.redeemSelectAmountModel, (RedeemAmountModel { std::nullopt, std::nullopt, true, false }));
}

/// A redemption of `schemeCode` in folio F1 whose free holding is 50,000 (250.125 units).
RedeemModel redemptionOf(std::optional<std::string> schemeCode)
{
    auto request = RedeemModel::fromDict(Dict::object()).value_or(RedeemModel {});
    SourceSchemeModel source;
    source.folioNumber = "F1";
    source.schemeCode = std::move(schemeCode);
    source.schemeValue.freeValueAmount = 50000;
    source.schemeValue.freeValueUnits = 250.125;
    request.sourceSchemeModel = source;
    return request;
}

// Follows one view model as the holding and then the limits arrive, then switches from amount to
// units, and finally compares everything recorded on the way.
TEST(RedeemSelectValueViewModelTest, checksWaitForTheRequestsHoldingAndTheLimitsAndKeepTheNumber)
{
    test::ManualClockScope clock;
    auto viewModel = std::make_shared<RedeemSelectValueViewModel>(std::nullopt);
    // Attached before anything is typed, so the recorders also keep the intermediate results that
    // the count at the end relies on.
    test::Recorder<ValidationResult> checked(viewModel->validValue.asObservable());
    test::Recorder<std::string> words(viewModel->spelledOut.asObservable());
    rx::PublishSubject<std::string> typed;
    // The subject plays the text field: each onNext is one state of the typed text.
    viewModel->bind(typed.asObservable());
    typed.onNext("2000");
    EXPECT_EQ(checked.values().back(), ValidationResult::failed()) << "no holding, no limits: invalid and silent";
    // A value that fails the check is not stored, so the request cannot pick it up.
    EXPECT_FALSE(viewModel->redeemSelectAmountModel.amount);

    viewModel->prepare(redemptionOf("A"));
    EXPECT_EQ(viewModel->folioNumber(), "F1");
    EXPECT_EQ(viewModel->schemeCode(), "A");
    // The same text is sent again so that a check runs with the holding now in place.
    typed.onNext("2000");
    EXPECT_EQ(checked.values().back(), ValidationResult::failed()) << "the holding alone is not enough";

    viewModel->validationModel = limits(1000, 100, 1);
    // 2050 leaves 50 over a multiple of 100 and is refused; 2000 meets the minimum, the multiple
    // and the holding of 50,000.
    typed.onNext("2050");
    typed.onNext("2000");
    EXPECT_EQ(checked.values().back(), ValidationResult::success());
    EXPECT_EQ(viewModel->redeemSelectAmountModel.amount, 2000.0);
    EXPECT_EQ(words.values().back(), "Two Thousand Rupees Only");

    // Switches to units with all free units marked; the next text is then judged against the units
    // and stored there.
    viewModel->redeemSelectAmountModel.isAmount = false;
    viewModel->isAllFreeUnit = true;
    // Exactly the free units of redemptionOf, so the upper limit includes the holding itself.
    typed.onNext("250.125");
    EXPECT_TRUE(checked.values().back().isValid());
    EXPECT_EQ(viewModel->redeemSelectAmountModel.units, 250.125);
    EXPECT_TRUE(viewModel->redeemSelectAmountModel.isAllFreeUnits);
    // Only amounts are put into words, so the earlier spelling has to go when a units value is
    // taken.
    EXPECT_EQ(words.values().back(), "");
    EXPECT_EQ(viewModel->redeemSelectAmountModel.amount, 2000.0) << "the other number stays as it was";

    auto request = redemptionOf("A");
    viewModel->collect(request);
    EXPECT_EQ(request.selectAmountModel, viewModel->redeemSelectAmountModel);
    // Only 2050 may have produced this message. The checks made before the limits arrived fail
    // without any text and do not count.
    EXPECT_EQ(std::count(checked.values().begin(), checked.values().end(),
                  ValidationResult::failed("Please provide amount in multiple of ₹ 100.0")),
        1);
}

// Ties the words to validity: a text that is refused spells nothing, and one that is taken is
// spelt from its digits.
TEST(RedeemSelectValueViewModelTest, onlyAnAmountThePageTakesIsSpeltAndExactlyAsTyped)
{
    auto viewModel = std::make_shared<RedeemSelectValueViewModel>(std::nullopt);
    auto request = redemptionOf("A");
    // Raised far above the usual holding so that the 23-digit amount below is not refused for
    // exceeding it.
    request.sourceSchemeModel->schemeValue.freeValueAmount = 1e30;
    viewModel->prepare(request);
    viewModel->validationModel = limits(1000, 1);
    struct Case {
        std::string text;
        char const* words;
    };
    // 999.99 is under the minimum of 1000, and 1000.505 is refused for its third decimal place.
    // Twenty-three nines have more digits than a double can hold, so words built from the
    // converted number would not match the text.
    Case const cases[] = {
        { "1000.50", "One Thousand Point Five Rupees Only" },
        { "999.99", "" },
        { "1000.505", "" },
        { "abc", "" },
        { std::string(23, '9'),
            "Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred Ninety-Nine Quadrillion Nine Hundred Ninety-Nine "
            "Trillion Ninety-Nine Thousand Nine Hundred Ninety-Nine Crore Ninety-Nine Lakh Ninety-Nine Thousand Nine Hundred "
            "Ninety-Nine Rupees Only" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.text);
        viewModel->validateValue(c.text);
        EXPECT_EQ(viewModel->spelledOut.value(), c.words);
        // Empty words double as the expectation that the text is invalid, so each row states both
        // results.
        EXPECT_EQ(viewModel->validValue.value().isValid(), *c.words != '\0');
    }
    // 2000 would pass the limits used above, so the empty spelling here comes from their absence.
    viewModel->validationModel.reset();
    viewModel->validateValue("2000");
    EXPECT_EQ(viewModel->spelledOut.value(), "") << "nothing is taken before the limits arrive";
}

// Changes scheme while a request for the old limits is still open, then answers the two requests
// in order, and last lets a reply arrive after the view model is gone.
TEST(RedeemSelectValueViewModelTest, aNewSchemeDropsTheOldLimitsAndALateReplyOfTheOldOne)
{
    test::ManualClockScope clock;
    auto API = std::make_shared<FakeRedeemAPI>();
    auto viewModel = std::make_shared<RedeemSelectValueViewModel>(std::nullopt);

    viewModel->prepare(redemptionOf("A"));
    // Reading the change also clears it, so the page can act once for each new scheme.
    EXPECT_TRUE(viewModel->takeSchemeChange());
    EXPECT_FALSE(viewModel->takeSchemeChange()) << "told once per change";
    // The request for scheme A is left unanswered, and the recorder holds on to it until its late
    // reply below.
    test::Recorder<StatusReply> first(viewModel->redeemValidation(API, TransactType::redeem));
    viewModel->prepare(redemptionOf("A"));
    EXPECT_FALSE(viewModel->takeSchemeChange()) << "the same scheme again is no change";
    viewModel->prepare(redemptionOf(std::nullopt));
    EXPECT_EQ(viewModel->schemeCode(), "A") << "a source without a scheme changes nothing";

    auto liquid = limits(100, 1);
    liquid.schemeType = "LIQUID";
    viewModel->validationModel = liquid;
    EXPECT_TRUE(viewModel->isLiquidScheme());
    // Preparing with another scheme clears the limits at once, and with them the liquid type that
    // came from the same record.
    viewModel->prepare(redemptionOf("B"));
    EXPECT_TRUE(viewModel->takeSchemeChange());
    EXPECT_FALSE(viewModel->validationModel) << "scheme A's limits never judge scheme B";
    EXPECT_FALSE(viewModel->isLiquidScheme());
    // 5000 is well within the holding, so it is the missing limits that make it invalid.
    viewModel->validateValue("5000");
    EXPECT_FALSE(viewModel->validValue.value().isValid());

    test::Recorder<StatusReply> second(viewModel->redeemValidation(API, TransactType::redeem));
    // Scheme B is current by now, so A's limits must not be stored, although the first caller
    // still receives its reply, as the count of first's values shows.
    API->pending["A"].onNext({ true, "OK", limits(0, 1) });
    clock.runUntilIdle();
    EXPECT_FALSE(viewModel->validationModel) << "a late reply for scheme A is dropped";
    API->pending["B"].onNext({ true, "OK", limits(1000, 100) });
    clock.runUntilIdle();
    EXPECT_EQ(viewModel->validationModel, limits(1000, 100));
    // Compared before the third call below, which asks for B once more.
    EXPECT_EQ(API->asked, (std::vector<std::string> { "A", "B" }));
    EXPECT_EQ(first.values().size(), 1u);

    // A weak pointer does not keep the view model alive, so its expiry right after the reset
    // proves that the pending request holds no owning reference either.
    std::weak_ptr<RedeemSelectValueViewModel> gone = viewModel;
    test::Recorder<StatusReply> late(viewModel->redeemValidation(API, TransactType::redeem));
    viewModel.reset();
    EXPECT_TRUE(gone.expired());
    // The second call already ended with its one reply, so this value reaches only the late
    // recorder.
    API->pending["B"].onNext({ true, "OK", limits(0, 1) });
    clock.runUntilIdle();
    EXPECT_EQ(late.values().size(), 1u) << "the reply still arrives; nothing is stored in a view model that is gone";
}

}

// Every amount page spells out only an amount it takes: a refused amount shows no words, so no
// page reads back "Fifty Rupees Only" under "Minimum amount should be ₹ 100.0"; and no words or
// warning stay under an amount field its page has emptied.
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanRules.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexTargetViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpChecks.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace plenwick;

namespace {

// The rules STP and SWP share, over a plan whose minimum is ₹ 100.
class PlanOfAtLeastOneHundred : public SystematicPlanRules {
public:
    // The overrides with empty bodies keep nothing, so the words can come only from the amount
    // check itself.
    void chooseType(bool) override { }
    void updateFrequecnyType(std::string const&) override { }
    // The first number is the minimum that the typed amounts are measured against: 50 falls under
    // it and 100 just meets it.
    AmountLimits amountValidation() override { return { 100, 0, 1 }; }

protected:
    SystematicPlanLimits const* planLimits() const override { return nullptr; }
    void keepAmount(std::optional<double>) override { }
    void dayChanged() override { }
};

// Hides how a page gets its text and gives up its words. Some are called directly, one listens to
// a stream, and the top-up pair computes its words afresh from the model on each read.
struct AmountPage {
    char const* page;
    /// Types the text on the page (its minimum ₹ 100) and gives the words it shows under it.
    std::function<std::string(std::string const&)> typeAndRead;
};

TEST(AmountWords, everyAmountPageSpellsOnlyAnAmountItTakes)
{
    // Declared first, so that the view models are made under this clock and destroyed before it
    // goes.
    test::ManualClockScope clock;
    auto purchase = std::make_shared<PurchaseSchemeViewModel>(std::nullopt);
    purchase->schemeValidationModel = PurchaseSchemeValidationModel::fromDict(Dict::parse(R"({"minFirstPurchaseAmt":100})"));

    auto sip = std::make_shared<SipInstallmentViewModel>(std::nullopt);
    // The SIP page takes its text from a stream. A publish subject passes on just what is sent
    // after subscribing, so `bind` has to come before the first text is typed.
    auto sipAmount = std::make_shared<rx::PublishSubject<std::string>>();
    // One subject that never emits fills all four of the remaining inputs.
    rx::PublishSubject<rx::Unit> taps;
    sip->bind({ sipAmount->asObservable(), taps.asObservable(), taps.asObservable(), taps.asObservable(), taps.asObservable() });
    sip->schemeValidationModel = SipSchemeValidationModel::fromDict(Dict::parse(R"({"monMinAmt":100,"monAmtMultiples":1})"));
    // The results are ignored, since the test reads the words. The subscription spans every text
    // typed on this page and is disposed at the end of the test.
    auto sipResults = sip->validatedAmountObservable->subscribe([](ValidationResult const&) { });

    auto topUp = std::make_shared<SIPTopUpViewModel>();
    // The top-up is switched on before its checks are read, as both top-up rows rely on it.
    topUp->setEnableSipTopUp(true);
    auto topUpRules = SipSchemeValidationModel::fromDict(Dict::parse(R"({"topupMinAmt":100,"topupAmtMultples":1})"));

    auto plan = std::make_shared<PlanOfAtLeastOneHundred>();
    auto flexIndex = std::make_shared<FlexIndexTargetViewModel>(std::nullopt);
    flexIndex->schemeValidationModel = FlexIndexValidationModel::fromDict(Dict::parse(R"({"minAmount":"100","multiples":"1"})"));

    // Each entry holds its model by shared pointer and keeps it for all the texts, so what one
    // text leaves behind is still there when the next is typed.
    std::vector<AmountPage> const pages = {
        { "purchase", [purchase](std::string const& text) {
             purchase->validateAmount(text);
             return purchase->spelledOut.value();
         } },
        { "SIP instalment", [sip, sipAmount](std::string const& text) {
             sipAmount->onNext(text);
             return sip->spelledOut.value();
         } },
        { "SIP top-up amount", [topUp, topUpRules](std::string const& text) {
             topUp->setSipAmount(text);
             return sipTopUpChecks(*topUp, topUpRules, "1000").amountWords;
         } },
        { "SIP top-up cap", [topUp, topUpRules](std::string const& text) {
             // The cap reaches at least the instalment raised by one step: ₹ 100 with no step.
             topUp->setSipAmount("");
             // Both top-up rows share one model, and the row before ended on a step of 100. Left
             // in place, it would lift the lowest cap from 100 to 200, and the cap of 150 would be
             // refused.
             topUp->setSipCapAmount(text);
             return sipTopUpChecks(*topUp, topUpRules, "100").capAmountWords;
         } },
        { "STP and SWP instalment", [plan](std::string const& text) {
             plan->validateAmount(text);
             return plan->spelledOut.value();
         } },
        { "flex index target", [flexIndex](std::string const& text) {
             flexIndex->validateAmount(text);
             return flexIndex->spelledOut.value();
         } },
    };
    struct Typed {
        std::string text;
        char const* words;
    };
    // The order matters. An accepted 150 comes before the refused 50, so words left over from 150
    // would show up as a failure. The text with two points does not read as a number, and 100
    // checks that the minimum itself is accepted.
    std::vector<Typed> const typed = {
        { "150", "One Hundred Fifty Rupees Only" },
        { "50", "" },
        { "", "" },
        { "100.5.5", "" },
        { "100", "One Hundred Rupees Only" },
    };
    for (auto const& page : pages) {
        for (auto const& each : typed) {
            SCOPED_TRACE(std::string(page.page) + ": \"" + each.text + "\"");
            EXPECT_EQ(page.typeAndRead(each.text), each.words);
        }
    }
    sipResults.dispose();
}

TEST(AmountWords, theWordsAndTheWarningShowOnlyUnderAFieldThatHoldsAnAmount)
{
    test::ManualClockScope clock;
    auto field = std::make_shared<ui::TextField>();
    auto label = std::make_shared<ui::Label>();
    auto warning = std::make_shared<ui::Label>();
    // Stands in for a view model's words; the test sets it by hand.
    rx::Variable<std::string> words { "" };
    // Writes the warning straight to the label, as a page's check would, without going through the
    // words.
    auto refuse = [&](char const* message) { showValidationResult(*warning, ValidationResult::failed(message)); };
    auto shown = showAmountWords(words.asObservable(), *field, *label, *warning);
    struct Step {
        char const* why;
        std::function<void()> act;
        char const* words;
        char const* warning;
    };
    // Each step starts from what the one before left. "Then shown" sets just the field, for
    // example, and relies on the words for seven hundred that were set while the field was empty.
    // Moving or removing a step changes what the later ones test.
    std::vector<Step> const steps = {
        { "words with no amount", [&] { words.setValue("Five Hundred Rupees Only"); }, "", "" },
        { "the amount arrives", [&] { field->setText("500"); }, "Five Hundred Rupees Only", "" },
        { "another amount's words", [&] { field->setText("5000"); words.setValue("Five Thousand Rupees Only"); }, "Five Thousand Rupees Only", "" },
        { "the amount emptied by its page", [&] { field->setText(""); }, "", "" },
        { "a saved amount checked before it is shown", [&] { words.setValue("Seven Hundred Rupees Only"); }, "", "" },
        { "then shown", [&] { field->setText("700"); }, "Seven Hundred Rupees Only", "" },
        { "a refused amount has no words, and its warning",
            [&] { field->setText("7"); words.setValue(""); refuse("Minimum amount should be ₹ 100.0"); }, "", "Minimum amount should be ₹ 100.0" },
        { "the warning stays while the amount does", [&] { field->setText("70"); refuse("Minimum amount should be ₹ 100.0"); }, "",
            "Minimum amount should be ₹ 100.0" },
        { "the refused amount emptied by its page takes its warning", [&] { field->setText(""); }, "", "" },
        { "the next amount's check speaks again", [&] { field->setText("9"); refuse("Minimum amount should be ₹ 100.0"); }, "",
            "Minimum amount should be ₹ 100.0" },
    };
    for (auto const& step : steps) {
        SCOPED_TRACE(step.why);
        step.act();
        // A label with no text and one with an empty text count as the same here.
        EXPECT_EQ(label->text().value_or(""), step.words);
        EXPECT_EQ(warning->text().value_or(""), step.warning);
    }
    // The last step left "9" in the field, a warning and no words. With the subscription ended,
    // new words must not reach the label, and emptying the field must leave that warning where it
    // is.
    shown.dispose();
    field->setText("800");
    words.setValue("Eight Hundred Rupees Only");
    EXPECT_EQ(label->text().value_or(""), "") << "nothing after the subscription ends";
    field->setText("");
    EXPECT_EQ(warning->text().value_or(""), "Minimum amount should be ₹ 100.0");
}

}

// The top-up form: which frequencies it offers for the SIP's length, its interlocks, and the
// checks its host runs.
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpChecks.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/Button.h"
#include "tests/support/AppShellEnvironment.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Checks the top-up form and its view model against instalments built from two dates and a
// frequency code. The fixture's formFor puts a form on the app shell, hands it the instalments
// and, unless told otherwise, switches the top-up on; the tests then edit fields or view model
// values and read what the other side holds. The last test uses the form only for its view model,
// which it passes to sipTopUpChecks with scheme rules and the instalment amount as text.
SipTransferOptionModel monthly(std::string start, std::string end)
{
    return { .amount = 1000, .endDate = std::move(end), .startDate = std::move(start), .frequency = "OM" };
}

class SIPTopUpFormTest : public ::testing::Test {
protected:
    // The instalments go in before yearlyEnabled and before the switch, so the form already has
    // the SIP's dates when it is turned on. Switching on stores an empty SIPTopUpModel first, and
    // the later edits fill that model in.
    std::shared_ptr<SIPTopUpView> formFor(SipTransferOptionModel instalments, bool switchedOn = true)
    {
        auto form = getView<SIPTopUpView>();
        EXPECT_TRUE(form);
        form->viewModel->setTransferOptionModel(instalments);
        form->yearlyEnabled();
        if (switchedOn) {
            form->viewModel->setSipTopUpDetail(SIPTopUpModel {});
            form->viewModel->setEnableSipTopUp(true);
            form->enableAllFields(true);
        }
        return form;
    }

    test::AppShellEnvironment shell;
};

/// What the form's height leaves under its last row, the cap month, once laid out in it.
double roomUnderLastRow(SIPTopUpView& form)
{
    double height = form.heightAccordingToPercentageView(false);
    // The form gets exactly the height it asked for, and the layout pass must come before the last
    // row's frame is read, or the frame would still be that of an earlier layout.
    form.setFrame({ 0, 0, 375, height });
    form.setNeedsLayout();
    form.layoutIfNeeded();
    return height - form.endDateTextField->frame().maxY();
}

TEST_F(SIPTopUpFormTest, theOfferedFrequenciesFollowTheSipsLength)
{
    auto shortSip = formFor(monthly("05-Jan-2021", "05-Dec-2021"));
    EXPECT_FALSE(shortSip->halfYearlyButton->isHidden());
    EXPECT_TRUE(shortSip->halfYearlyButton->isSelected());
    EXPECT_TRUE(shortSip->yearlyButton->isHidden());
    EXPECT_TRUE(shortSip->percentageContainerView->isHidden());
    // The cap month's warning room stays under it, shown or not, so the rows under the form stay put.
    double const capMonthsRoom = CustomTextField::warningTop + CustomTextField::warningHeight + 8;
    EXPECT_EQ(roomUnderLastRow(*shortSip), capMonthsRoom) << "the form takes the room of its shown rows";

    // One month decides it: January to December 2021 is eleven months and too short for a yearly
    // step, while 05-Jan-2021 to 05-Jan-2022 is a full year and offers both, with yearly chosen.
    auto year = formFor(monthly("05-Jan-2021", "05-Jan-2022"));
    EXPECT_EQ(year->viewModel->frequencyType(), FrequencyType::yearly);
    EXPECT_FALSE(year->halfYearlyButton->isHidden());
    EXPECT_FALSE(year->yearlyButton->isHidden());
    EXPECT_TRUE(year->yearlyButton->isSelected());
    EXPECT_FALSE(year->percentageContainerView->isHidden());
    EXPECT_EQ(roomUnderLastRow(*year), capMonthsRoom) << "the percentage row's room too";
    EXPECT_EQ(year->heightAccordingToPercentageView(true), 0);

    auto quarterly = formFor({ .endDate = "05-Jan-2023", .startDate = "05-Jan-2021", .frequency = "Q" });
    EXPECT_TRUE(quarterly->halfYearlyButton->isHidden());
    EXPECT_FALSE(quarterly->yearlyButton->isHidden());
}

TEST_F(SIPTopUpFormTest, aPercentageClearsTheAmountAndTheCapMonthAndMakesTheTopUpYearly)
{
    auto form = formFor(monthly("05-Jan-2021", "05-Jan-2022"));
    auto& vm = *form->viewModel;
    form->sipAmountTextField->setText("500");
    // The test calls the field's editing handler itself after setting the text, as it does for the
    // percentage and the cap amount below.
    form->sipAmountEditingChanged();
    vm.setCapMonthYear("05-Jul-2021");
    EXPECT_EQ(form->endDateTextField->text(), "Jul-2021");
    form->sipPercentageTextField->setText("10");
    form->percentageEditingChanged();
    EXPECT_EQ(vm.sipAmount(), "");
    EXPECT_EQ(form->sipAmountTextField->text(), "");
    EXPECT_EQ(vm.capMonthYear(), "");
    EXPECT_TRUE(form->halfYearlyButton->isHidden());
    ASSERT_TRUE(vm.sipTopUpDetail());
    EXPECT_EQ(vm.sipTopUpDetail()->percentage, 10.0f);
    EXPECT_EQ(vm.sipTopUpDetail()->amount, std::nullopt);
    EXPECT_EQ(vm.sipTopUpDetail()->frequency, "Y");
    EXPECT_FALSE(vm.validateAllFields()) << "no cap yet";
    form->sipCapAmountTextField->setText("20000");
    form->sipCapAmountEditingChanged();
    EXPECT_TRUE(vm.validateAllFields());
    EXPECT_EQ(vm.sipTopUpDetail()->capAmount, 20000);
    EXPECT_EQ(vm.sipTopUpDetail()->capMonthYear, "") << "a cleared cap month is written empty";

    // Clearing also takes the percentage, and with the switch off validateAllFields passes
    // although the fields are empty.
    vm.clearAllFields();
    EXPECT_FALSE(vm.percentage());
    vm.setEnableSipTopUp(false);
    EXPECT_TRUE(vm.validateAllFields()) << "a top-up switched off asks nothing";
}

TEST_F(SIPTopUpFormTest, theCapMustReachTheInstalmentAfterOneStep)
{
    auto form = formFor(monthly("05-Jan-2021", "05-Jan-2022"));
    auto& vm = *form->viewModel;
    // The top-up amount must be at least 100 and a multiple of 100, the percentage at least 5 and
    // a multiple of 5.
    auto rules = SipSchemeValidationModel::fromDict(Dict::parse(R"({"topupMinAmt":100,"topupAmtMultples":100,
        "topupMinPercentage":5,"topupPercentageMultples":5})"));
    struct Case {
        char const* why;
        std::string amount;
        std::string percentage;
        std::string cap;
        ValidationResult capResult;
        bool valid;
    };
    // The smallest cap is the instalment plus one step: 10 % of 1000 is 100, giving 1100, and a
    // step of 500 gives 1500. In the last case the cap of 2000 clears 1550, but 550 is no multiple
    // of 100, so the whole is invalid while the cap alone succeeds.
    Case const cases[] = {
        { "10 % of 1000", "", "10", "1099", ValidationResult::failed("Minimum amount should be ₹ 1100.0"), false },
        { "10 % reached", "", "10", "1100", ValidationResult::success(), true },
        { "1000 and 500", "500", "", "1499", ValidationResult::failed("Minimum amount should be ₹ 1500.0"), false },
        { "a fractional cap", "500", "", "1500.5", ValidationResult::failed("Amount should be multiple of 1.0"), false },
        { "the amount's own multiple", "550", "", "2000", ValidationResult::success(), false },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // The cases share one view model, so each starts empty; otherwise a percentage left from
        // the case before would stand beside the new amount.
        vm.clearAllFields();
        if (!item.amount.empty())
            vm.setSipAmount(item.amount);
        if (!item.percentage.empty())
            vm.setPercentage(item.percentage);
        vm.setSipCapAmount(item.cap);
        auto results = sipTopUpChecks(vm, rules, "1000");
        EXPECT_EQ(results.capAmount, item.capResult);
        EXPECT_EQ(results.isValid, item.valid);
    }
    vm.clearAllFields();
    vm.setSipAmount("7");
    vm.setSipCapAmount("5000");
    // With no rules 7 is accepted, and the cap of 5000 lies above 1000 + 7 = 1007.
    EXPECT_TRUE(sipTopUpChecks(vm, std::nullopt, "1000").isValid) << "without rules any whole amount passes";
}

}

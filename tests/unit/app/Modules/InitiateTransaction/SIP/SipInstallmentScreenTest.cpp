// The SIP instalment page driven as a person would: its three fetches, the frequency and mode
// buttons, the range calendar, the mandate picker and the one validity Next follows.
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DateRangePickerViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Toolbar.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Storyboards/SheetBarChecks.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace plenwick;

namespace {

// Drives the whole SIP instalment page against scripted server replies. The fixture's showPage
// scripts the three fetches, builds the view models and puts the page on screen; its helpers then
// pick dates, banks and amounts through the test driver, with settle after a step so that fetches,
// layout and animation finish before anything is read. Outcomes are taken from the labels, from
// the models that make up the request and from the validity log, which holds the page's last
// report. The later suites repeat their tests for each phone size and also measure where views
// stand in the window.
Dict juneDates()
{
    return Dict::parse(R"({"currentDate":"02-Jun-2025","nonBuisnessDates":["01-Jun-2025","07-Jun-2025","08-Jun-2025",
        "14-Jun-2025","15-Jun-2025","21-Jun-2025","22-Jun-2025","28-Jun-2025","29-Jun-2025"]})");
}

// Tests choose a mandate by its row, so the order matters. Row 0 pays up to 100000 and is monthly,
// row 1 is the one AWP mandate, row 2 expired on 01-Jun-2025, the day before the scripted current
// date, and row 3 pays up to 25000 and expires at the end of 2029.
Dict mandatesByFrequency()
{
    return Dict::parse(R"({"bankList":[
        {"bankName":"Harbour Bank","bankCode":"HDF","accountNumber":"501","maxAmount":"100000","omUmrn":"U1",
         "omExpiryDate":"31-Dec-2040","payoutId":"P7","otmFrequency":"MNTH"},
        {"bankName":"Kaveri Bank","bankCode":"KVB","accountNumber":"777","maxAmount":"500000","omUmrn":"U2",
         "omExpiryDate":"31-Dec-2041","payoutId":"P9","otmFrequency":"AWP"},
        {"bankName":"Old Bank","bankCode":"OLD","accountNumber":"9","maxAmount":"100000","omUmrn":"U3",
         "omExpiryDate":"01-Jun-2025","payoutId":"P1","otmFrequency":"MNTH"},
        {"bankName":"Western Bank","bankCode":"WCB","accountNumber":"002","maxAmount":"25000","omUmrn":"U4",
         "omExpiryDate":"31-Dec-2029","payoutId":"P8","otmFrequency":"MNTH"}]})");
}

// The bank carries the name and account of the first mandate but another payout id, and neither a
// maximum nor an expiry date.
Dict harbourEMandateBank()
{
    return Dict::parse(R"({"bankList":[{"bankName":"Harbour Bank","bankCode":"HDF","accountNumber":"501","payoutId":"E1",
        "netBankingUrl":"https://nb.example/biller"}]})");
}

// The fixture adds one page's setup and gestures to the sign-in screen fixture, which supplies the
// driver, the scripted replies and the navigation stack. One test may show several pages in turn;
// the validity log then follows the page shown last.
class SipInstallmentScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    std::shared_ptr<SipInstallmentViewController> showPage(SipTransferOptionModel instalments = {}, Dict otm = mandatesByFrequency(),
        Dict eMandate = harbourEMandateBank())
    {
        // The replies must be scripted before the page is shown, because loading it starts the
        // fetches.
        script("/nonBusinessDate?schemeCode=S1", test::envelope(true, "OK", juneDates()));
        script("/folio/otm", test::envelope(true, "OK", otm));
        script("/bank/list/sip", test::envelope(true, "OK", eMandate));
        auto page = instantiate<SipInstallmentViewController>(AppStoryboard::sipStory);
        page->viewModel = std::make_shared<SipInstallmentViewModel>(instalments);
        page->viewModel->schemeCode = "S1";
        page->viewModel->folioNumber = "F1";
        // The scheme rules are assigned directly and have no top-up limits; tests that need those
        // replace the rules once the page is up.
        page->viewModel->schemeValidationModel
            = SipSchemeValidationModel::fromDict(Dict::parse(R"({"monMinAmt":500,"monAmtMultiples":100})"));
        page->paymentViewModel = std::make_shared<SipPaymentViewModel>(std::nullopt);
        page->paymentViewModel->transactionType = TransactType::sip;
        page->paymentViewModel->folioNumber = "F1";
        // Watching begins before the page loads, so the log also has whatever the page reports
        // while loading.
        validity.watch(page->validity());
        showRoot(page);
        settle();
        return page;
    }

    // Returns null when something other than the calendar in its navigation controller is
    // presented. The pointer belongs to the presented screen, so it must not be used after
    // closeCalendar; open the calendar again for a new one.
    ui::DateRangePickerViewController* openStartCalendar(SipInstallmentViewController& page)
    {
        EXPECT_TRUE(driver.tap(page.startMonthTextField));
        settle();
        auto* navigation = dynamic_cast<ui::NavigationController*>(stack->presentedViewController());
        return navigation ? dynamic_cast<ui::DateRangePickerViewController*>(navigation->topViewController()) : nullptr;
    }

    /// Taps the day in the open calendar; whether the calendar took it.
    bool tapDay(ui::DateRangePickerViewController& picker, std::string const& day)
    {
        auto date = *DateFormatter("dd-MMM-yyyy").dateFrom(day);
        // A day for which the calendar has no cell gives no index path, and that counts as not
        // taken.
        auto indexPath = picker.indexPathOf(date);
        if (!indexPath)
            return false;
        driver.selectItem(picker.collectionView(), *indexPath);
        settle();
        // A refused tap raises no error, so the picked date is compared with the day asked for.
        return picker.pickedDate() == date;
    }

    void closeCalendar(ui::DateRangePickerViewController& picker)
    {
        driver.tapBarButton(picker.navigationItem().rightBarButtonItem());
        settle();
    }

    // The assertion ends only this helper, not the calling test, which goes on and meets the
    // missing bank in its own checks.
    void chooseBank(SipInstallmentViewController& page, int row)
    {
        ASSERT_TRUE(test::choosePickerRow(driver, page.selectBankTextField, page.pickerView.get(), row));
        settle();
    }

    /// Amount 1000, a start date and the default end date: the instalments are complete.
    void completeInstalments(SipInstallmentViewController& page, char const* day = "16-Jun-2025")
    {
        replaceText(page.investmentAmountTextField, "1000");
        // The start date has to come before the default end date, which is worked out from it;
        // tapped without one, that button sets nothing.
        auto* picker = openStartCalendar(page);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(tapDay(*picker, day));
        closeCalendar(*picker);
        ASSERT_TRUE(driver.tap(page.defaultEndDateButton));
        settle();
    }

    // Holds what the page last said about being complete, the value that the Next button follows.
    test::ValidityLog validity;
};

TEST_F(SipInstallmentScreenTest, theLoadFetchesDatesAndBothListsAndDailyWaitsForAMandate)
{
    // An empty mandate list is a successful reply, so the buttons stay disabled because there is
    // nothing to choose and not because a fetch failed.
    auto page = showPage({}, Dict::parse(R"({"bankList":[]})"));
    EXPECT_FALSE(requestsTo("/nonBusinessDate?schemeCode=S1").empty());
    EXPECT_EQ(requestsTo("/nonBusinessDate?schemeCode=S1").front().method, "GET");
    EXPECT_FALSE(requestsTo("/folio/otm").empty());
    EXPECT_FALSE(requestsTo("/bank/list/sip").empty());
    for (auto* button : { page->dailyButton.get(), page->otmButton.get() }) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->alpha(), 0.5);
    }
    EXPECT_TRUE(page->monthlyButton->isSelected());
    EXPECT_FALSE(validity.lastReport());

    // A second page, now with the default four mandates, shows the same two buttons enabled at
    // full opacity.
    auto withMandates = showPage();
    for (auto* button : { withMandates->dailyButton.get(), withMandates->otmButton.get() }) {
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->alpha(), 1.0);
    }
}

TEST_F(SipInstallmentScreenTest, aDailySipPaysByMandateAndHasNoTopUp)
{
    auto page = showPage();
    // The top-up is opened before any date is chosen, so that the daily tap below has an open form
    // to close.
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    ASSERT_TRUE(page->sipTopUpView);
    EXPECT_GT(page->sipTopUPViewHeightConstatnt->constant(), 0);
    EXPECT_TRUE(page->sipTopUpView->percentageContainerView->isHidden()) << "no dates yet: half-yearly, no percentage row";
    ASSERT_TRUE(driver.tap(page->dailyButton));
    settle();
    // Daily forces the mandate mode: the OTM button is selected without a tap and the other mode
    // is shut off.
    EXPECT_TRUE(page->otmButton->isSelected());
    EXPECT_FALSE(page->eMandateButton->isEnabled());
    EXPECT_EQ(page->eMandateButton->alpha(), 0.5);
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.paymentMode, "OTM");
    EXPECT_EQ(page->sipTopUPViewHeightConstatnt->constant(), 0);
    EXPECT_TRUE(page->sipTopUpButtonConatinerView->isHidden());
    // Hiding the form is not enough; the request must lose its top-up part as well, or a daily SIP
    // would still carry one.
    EXPECT_FALSE(page->viewModel->transferOptionModel.sipTopUpModel) << "the top-up is off";

    // Going back to monthly releases the e-mandate and also selects it again, while the top-up
    // stays off until it is tapped.
    ASSERT_TRUE(driver.tap(page->monthlyButton));
    settle();
    EXPECT_TRUE(page->eMandateButton->isEnabled());
    EXPECT_TRUE(page->eMandateButton->isSelected());
    // The default end date lies in December 2040, well over a year on, so this time the form opens
    // with its yearly choice and the percentage row.
    completeInstalments(*page);
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    EXPECT_GT(page->sipTopUPViewHeightConstatnt->constant(), 0);
    EXPECT_FALSE(page->sipTopUpView->percentageContainerView->isHidden()) << "a long monthly SIP offers the percentage";
}

// Whichever rows show, the page runs on without gaps and ends under the lowest of them: the top-up
// form takes the room of its shown rows, a hidden top-up switch gives up its place, and the
// mandate's rows lengthen the page.
TEST_F(SipInstallmentScreenTest, thePageEndsUnderTheRowsItShows)
{
    auto page = showPage();
    auto* scroll = page->scrollView.get();
    // Turns the foot of a view into the scroll view's own coordinates, so that rows nested at
    // different depths can be compared with each other and with the content height.
    auto footIn = [scroll](ui::View& view) { return view.convert(ui::Point { 0, view.bounds().height() }, scroll).y; };
    // Takes the lowest row that shows in the given state and checks three things: the blocks above
    // follow one another with gaps of at most 12, an open form is followed closely by the mandate
    // section, and the content ends at or just under that lowest row.
    auto expectFits = [&](ui::View& lowest, char const* state) {
        SCOPED_TRACE(state);
        test::expectNoBlankBand({ page->defaultEndDateButton, page->sipTopUpButtonConatinerView, page->sipTopUpContainerView,
                                    page->paymentSectionView },
            page->defaultEndDateButton->frame().minY(), 12);
        if (page->sipTopUPViewHeightConstatnt->constant() > 0) {
            // The form's last row keeps its warning's room under it.
            double formFoot = footIn(*page->sipTopUpView->endDateTextField) + CustomTextField::warningTop + CustomTextField::warningHeight;
            EXPECT_LE(formFoot, page->paymentSectionView->frame().minY()) << "the form's last row stays clear of the mandate";
            EXPECT_LE(page->paymentSectionView->frame().minY() - formFoot, 16) << "and the mandate follows it";
        }
        // The content may run past the lowest row by 24.5 points at most; less than its foot would
        // leave the row out of reach of scrolling.
        double end = scroll->contentSize().height;
        EXPECT_GE(end, footIn(lowest)) << lowest.name << " scrolls into sight";
        EXPECT_LE(end - footIn(lowest), 24.5) << "no blank band under " << lowest.name;
    };
    expectFits(*page->maxAmountValidationLabel, "no mandate yet");
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    expectFits(*page->maxAmountValidationLabel, "the top-up, half-yearly");
    // Choosing dates changes which frequencies the form may offer, and the switch falls back to
    // off, so it is tapped again for the longer form.
    completeInstalments(*page);
    ASSERT_FALSE(page->sipTopUp->isSelected()) << "new dates switch the top-up off";
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    ASSERT_FALSE(page->sipTopUpView->percentageContainerView->isHidden());
    expectFits(*page->maxAmountValidationLabel, "the top-up with its percentage");
    // The instalment is 1000, so a cap of 100 lies under any permitted minimum and brings up the
    // warning. It is emptied again below, before the next state is measured.
    replaceText(page->sipTopUpView->sipCapAmountTextField, "100");
    ASSERT_FALSE(page->sipTopUpView->sipCapAmountTextField->warningLabel->text().value_or("").empty());
    double formFoot = footIn(*page->sipTopUpView->endDateTextField);
    EXPECT_LE(formFoot, page->paymentSectionView->frame().minY()) << "a warning in the form pushes the mandate down";
    EXPECT_LE(formFoot, scroll->contentSize().height);
    replaceText(page->sipTopUpView->sipCapAmountTextField, "");
    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    // Row 1 gives the rows of a mandate something to show; without a chosen mandate that block has
    // no place on the page.
    chooseBank(*page, 1);
    ASSERT_FALSE(page->otmView->isHidden());
    expectFits(*page->otmView, "the mandate's rows");
    ASSERT_TRUE(driver.tap(page->dailyButton));
    settle();
    ASSERT_TRUE(page->sipTopUpButtonConatinerView->isHidden());
    // Daily hides the mandate's rows although the mandate chosen above is AWP, so the page gets
    // shorter again and its lowest row is the maximum's label.
    ASSERT_TRUE(page->otmView->isHidden());
    expectFits(*page->maxAmountValidationLabel, "a daily SIP, no top-up");
}

TEST_F(SipInstallmentScreenTest, theStartCalendarFollowsTheModeAndItsNonBusinessDates)
{
    auto page = showPage();
    auto* picker = openStartCalendar(*page);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleText, "Select Start Date");
    // The scripted current date is 02-Jun-2025, and eleven days on is the 13th. The list of
    // non-business dates is not used in this mode.
    EXPECT_EQ(DateFormatter("dd-MMM-yyyy").stringFrom(*picker->minimumDate), "13-Jun-2025") << "e-mandate: eleven days on";
    EXPECT_TRUE(picker->disabledDates.empty());
    closeCalendar(*picker);

    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    // The earlier pointer went with the closed calendar, so the calendar is opened anew, now with
    // the mandate mode's limits.
    picker = openStartCalendar(*page);
    ASSERT_NE(picker, nullptr);
    // The earliest day, 07-Jun-2025, is itself on the non-business list. It bounds the calendar
    // and yet cannot be picked, and the 8th is listed too, which makes the 9th the first day that
    // takes a tap.
    EXPECT_EQ(DateFormatter("dd-MMM-yyyy").stringFrom(*picker->minimumDate), "07-Jun-2025");
    EXPECT_EQ(DateFormatter("dd-MMM-yyyy").stringFrom(*picker->maximumDate), "31-Aug-2025");
    EXPECT_FALSE(tapDay(*picker, "07-Jun-2025")) << "a non-business day refuses the tap";
    EXPECT_FALSE(tapDay(*picker, "06-Jun-2025")) << "before the earliest start";
    EXPECT_EQ(page->startMonthTextField->text(), "");
    EXPECT_TRUE(tapDay(*picker, "09-Jun-2025"));
    EXPECT_EQ(page->startMonthTextField->text(), "09-Jun-2025");
    // The request holds the day without a leading zero, 9 and not 09, while the full date also
    // goes to the payment model.
    EXPECT_EQ(page->viewModel->transferOptionModel.day, "9");
    EXPECT_EQ(page->paymentViewModel->sipStartDate, "09-Jun-2025");
    closeCalendar(*picker);
    EXPECT_EQ(stack->presentedViewController(), nullptr);
}

TEST_F(SipInstallmentScreenTest, aMandateBelowTheAmountOrExpiringEarlyIsShownAndRefused)
{
    auto page = showPage();
    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    completeInstalments(*page);
    // Row 0 covers both conditions: its maximum of 100000 is above 1000, and it expires on
    // 31-Dec-2040, after the default end date.
    chooseBank(*page, 0);
    EXPECT_FALSE(page->otmView->isHidden());
    EXPECT_EQ(page->accountNoLabel->text(), "501");
    EXPECT_EQ(page->instructionType->text(), "MNTH");
    // The mandate's last row lies within the page, above the wizard's bar.
    auto* scroll = page->scrollView.get();
    double rowsBottom = page->otmView->convert(ui::Point { 0, page->otmView->bounds().height() }, scroll).y;
    EXPECT_LE(rowsBottom, scroll->contentOffset().y + scroll->bounds().height());
    EXPECT_EQ(page->maxAmountValidationLabel->text(), "");
    EXPECT_TRUE(validity.lastReport());
    // 100100 satisfies the scheme, being above 500 and a multiple of 100, and fails only against
    // the mandate's 100000. Putting 1000 back shows that the refusal clears without the bank being
    // chosen again.
    replaceText(page->investmentAmountTextField, "100100");
    EXPECT_EQ(page->maxAmountValidationLabel->text(), "You can not proceed with this bank, Please choose other bank/payment option");
    EXPECT_FALSE(validity.lastReport());
    replaceText(page->investmentAmountTextField, "1000");
    EXPECT_TRUE(validity.lastReport());

    // This mandate expired on 01-Jun-2025, before the start date of 16 June.
    chooseBank(*page, 2);
    EXPECT_EQ(page->otmExpiryDateValidationLabel->text(), "Selected date is greater than OTM expiry date.");
    EXPECT_FALSE(validity.lastReport()) << "the mandate ends before the first instalment";
}

TEST_F(SipInstallmentScreenTest, aSwitchedOnTopUpHoldsNextUntilItIsComplete)
{
    auto page = showPage();
    // No mode is tapped, so the page is in its opening e-mandate mode and row 0 is the single
    // e-mandate bank. Instalments and bank together are complete, which leaves the top-up as the
    // one thing that can hold Next back.
    completeInstalments(*page);
    chooseBank(*page, 0);
    EXPECT_TRUE(validity.lastReport());
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    EXPECT_FALSE(validity.lastReport());
    ASSERT_TRUE(page->viewModel->transferOptionModel.sipTopUpModel) << "an empty top-up stands in the request";
    // Choosing a bank and changing the amount both make the page judge itself again. Each of those
    // judgements has to count the open, empty top-up as well, or Next would light up too early.
    chooseBank(*page, 0);
    EXPECT_FALSE(validity.lastReport()) << "a bank chosen again";
    replaceText(page->investmentAmountTextField, "2000");
    EXPECT_FALSE(validity.lastReport()) << "the amount changed";

    auto& form = *page->sipTopUpView;
    replaceText(form.sipAmountTextField, "500");
    EXPECT_FALSE(validity.lastReport()) << "no cap yet";
    // The instalment is 2000 by now, so one step of 500 puts the smallest cap at 2500 and 2400
    // falls short.
    replaceText(form.sipCapAmountTextField, "2400");
    EXPECT_EQ(form.sipCapAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 2500.0");
    EXPECT_FALSE(validity.lastReport());
    replaceText(form.sipCapAmountTextField, "20000");
    EXPECT_TRUE(validity.lastReport());
    EXPECT_EQ(page->viewModel->transferOptionModel.sipTopUpModel->capAmount, 20000);

    EXPECT_EQ(form.sipCapAmountSpellLabel->text(), "Twenty Thousand Rupees Only");

    // The second tap turns the switch off, and the bank and the instalments are still complete, so
    // the page is valid again at once.
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    EXPECT_TRUE(validity.lastReport()) << "switched off, nothing of the top-up counts";
    EXPECT_FALSE(page->viewModel->transferOptionModel.sipTopUpModel);
}

// A cap month chosen after a cap amount empties the amount, and its words go with it; the
// emptied field gives up the keyboard, which would hide the form with nothing left to type.
TEST_F(SipInstallmentScreenTest, aCapMonthTakesTheCapAmountsWordsAndKeyboardWithIt)
{
    auto page = showPage();
    completeInstalments(*page);
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    auto& form = *page->sipTopUpView;
    replaceText(form.sipCapAmountTextField, "20000");
    ASSERT_EQ(form.sipCapAmountSpellLabel->text(), "Twenty Thousand Rupees Only");
    // Typing left the keyboard on the cap amount, which the last check of this part relies on:
    // without that focus there would be nothing to give up.
    ASSERT_TRUE(form.sipCapAmountTextField->isFirstResponder());
    // The cap month is set through the view model, in place of a pick in the month calendar.
    form.viewModel->setCapMonthYear("05-Jul-2026");
    settle();
    ASSERT_EQ(form.sipCapAmountTextField->text(), "");
    EXPECT_EQ(form.sipCapAmountSpellLabel->text().value_or(""), "");
    EXPECT_FALSE(form.sipCapAmountTextField->isFirstResponder()) << "the emptied cap amount keeps the keyboard";

    // Emptied by the person's own keys, a field keeps it.
    replaceText(form.sipAmountTextField, "500");
    // The clearing goes through the driver, as typing does. An empty field alone must therefore
    // not be taken as the sign to drop the keyboard; what counts is that the form emptied it.
    driver.clear(form.sipAmountTextField);
    settle();
    EXPECT_TRUE(form.sipAmountTextField->isFirstResponder());
}

TEST_F(SipInstallmentScreenTest, aReopenedDailySipTakesOnlyAnAsAndWhenPresentedMandate)
{
    // The saved code alone must lead to the daily setup. No button is tapped here, and still the
    // mandate mode is selected and the e-mandate disabled.
    auto page = showPage({ .frequency = "BZ" });
    EXPECT_TRUE(page->dailyButton->isSelected());
    EXPECT_TRUE(page->otmButton->isSelected());
    EXPECT_FALSE(page->eMandateButton->isEnabled());
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.paymentMode, "OTM");
    // The refused bank leaves no trace: the field goes back to empty and its rows stay hidden, so
    // only the toast tells what happened.
    chooseBank(*page, 0);
    EXPECT_TRUE(isToastShown("This OTM Bank does not have OTM frequency As & when presented. To proceed with Daily SIP OTM "
                             "frequency As & when presented is mandatory."));
    EXPECT_EQ(page->selectBankTextField->text(), "");
    EXPECT_TRUE(page->otmView->isHidden());
    chooseBank(*page, 1);
    EXPECT_EQ(page->selectBankTextField->text(), "Kaveri Bank");
    EXPECT_EQ(page->paymentViewModel->paymentInfoModel.payoutId, "P9");
}

// The top-up's area clips what lies past its foot: it holds the form's warnings whole, the
// mandate and the page's end follow it, and it keeps its height as they come and clear.
using SipTopUpOnAPhoneTest = test::OnEachPhone<SipInstallmentScreenTest>;

TEST_P(SipTopUpOnAPhoneTest, theTopUpAreaHoldsItsWarningsWithoutMoving)
{
    auto page = showPage();
    // The new rules replace the ones showPage assigned and add a smallest top-up of 100, which
    // gives the amount field a minimum to fail against.
    page->viewModel->schemeValidationModel = SipSchemeValidationModel::fromDict(
        Dict::parse(R"({"monMinAmt":500,"monAmtMultiples":100,"topupMinAmt":100,"topupAmtMultples":1})"));
    completeInstalments(*page);
    ASSERT_TRUE(driver.tap(page->sipTopUp));
    settle();
    auto& form = *page->sipTopUpView;
    auto* area = page->sipTopUpContainerView.get();
    auto* scroll = page->scrollView.get();
    // Compares window frames: each row shown and each warning with text must end above the area's
    // foot, and the mandate and the content's end must follow. The fields' own warnings are
    // checked apart, because the loop over the rows measures the rows' frames alone.
    auto expectInSight = [&](char const* state) {
        SCOPED_TRACE(state);
        double areaFoot = test::frameInWindow(*area).maxY();
        for (auto const& row : form.subviews()) {
            if (!row->isHidden()) {
                EXPECT_LE(test::frameInWindow(*row).maxY(), areaFoot) << row->name << " runs under the area's foot";
            }
        }
        for (auto* field : { form.sipAmountTextField.get(), form.sipCapAmountTextField.get() }) {
            if (!field->warningLabel->text().value_or("").empty()) {
                EXPECT_LE(test::frameInWindow(*field->warningLabel).maxY(), areaFoot) << field->name;
            }
        }
        EXPECT_GE(page->paymentSectionView->frame().minY(), area->frame().maxY()) << "the mandate follows the area";
        EXPECT_GE(scroll->contentSize().height, page->paymentSectionView->frame().maxY()) << "the page ends under it";
    };
    // Measured before any text is typed; each later state is held to this one height, exactly and
    // without tolerance.
    double plain = area->frame().height();
    expectInSight("no warning");

    // Each amount's warning takes its words' room: the area keeps its height, so nothing under
    // the fields moves as a warning comes and goes.
    replaceText(form.sipAmountTextField, "1");
    ASSERT_EQ(form.sipAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 100.0");
    expectInSight("the top-up amount's warning");
    EXPECT_EQ(area->frame().height(), plain);

    replaceText(form.sipCapAmountTextField, "1");
    // A cap of 1 cannot cover the instalment of 1000, so both warnings now stand at once, the case
    // that needs the most room.
    ASSERT_FALSE(form.sipCapAmountTextField->warningLabel->text().value_or("").empty());
    expectInSight("and the cap amount's");
    EXPECT_EQ(area->frame().height(), plain);

    // Both fields are emptied in the same state, and the height must equal the first measurement
    // and not just the one before.
    replaceText(form.sipAmountTextField, "");
    replaceText(form.sipCapAmountTextField, "");
    expectInSight("both cleared");
    EXPECT_EQ(area->frame().height(), plain);
}

// A field that opens a chooser of the page's own brings up no keyboard: the cap month's
// calendar opens in its place, and the bank wheel stays shut while there is no bank to offer.
// The wheel that opens stands under its field.
TEST_P(SipTopUpOnAPhoneTest, aFieldEditsOnlyWhereItsKeyboardOpensUnderIt)
{
    // Each round shows a fresh page, once with an empty bank list and once with one bank; the
    // mandates are there both times but play no part in this mode.
    for (bool banks : { false, true }) {
        SCOPED_TRACE(banks ? "banks to offer" : "no bank");
        auto page = showPage({}, mandatesByFrequency(), banks ? harbourEMandateBank() : Dict::parse(R"({"bankList":[]})"));
        completeInstalments(*page);
        ASSERT_TRUE(driver.tap(page->sipTopUp));
        settle();
        auto* capMonth = page->sipTopUpView->endDateTextField.get();
        // The field refuses the focus and opens the month picker instead, so a false answer here
        // is the right one.
        EXPECT_FALSE(capMonth->becomeFirstResponder());
        settle();
        EXPECT_NE(dynamic_cast<CustomCalendarViewController*>(page->presentedViewController()), nullptr) << "the month picker opens";
        // The picker has to go before the bank field is tried, as it is still presented over the
        // page.
        page->dismiss(false);
        settle();

        auto* bank = page->selectBankTextField.get();
        // The answer must match whether there are banks: an empty wheel would offer nothing, so
        // the field refuses and a toast explains.
        ASSERT_EQ(bank->becomeFirstResponder(), banks);
        settle();
        if (!banks) {
            EXPECT_TRUE(isToastShown("No Bank List Found"));
            continue;
        }
        // The keyboard manager tells how much of the window is covered for this field; taken from
        // the window's height, that gives the line the field's foot must not pass.
        double keyboardTop = bank->window()->bounds().height() - services::KeyboardManager::shared().coveredHeight(*bank);
        EXPECT_LE(test::frameInWindow(*bank).maxY(), keyboardTop) << "the field stands above its wheel and its bar";
        bank->resignFirstResponder();
        settle();
    }
}

// Runs the suite's TEST_P bodies once for each entry of phoneSizes; a suite without such a line
// has no parameters and its bodies do not run. The alias used further down names the same fixture
// class, but googletest goes by the suite's name, so that suite needs its own line.
INSTANTIATE_TEST_SUITE_P(Phones, SipTopUpOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

namespace {

using SipInstallmentOnAPhoneTest = test::OnEachPhone<SipInstallmentScreenTest>;

}

// Another frequency empties the amount, and its words go with it: Next waits for an amount typed
// again, and the request keeps none of the earlier frequency's.
TEST_P(SipInstallmentOnAPhoneTest, anotherFrequencyTakesTheAmountsWordsWithIt)
{
    // The button is found through a function because each case builds its own page, and a button
    // pointer from another page would be of no use.
    struct Case {
        char const* why;
        std::function<ui::Button*(SipInstallmentViewController&)> frequency;
    };
    Case const cases[] = {
        { "quarterly", [](SipInstallmentViewController& page) { return page.quaterButton.get(); } },
        { "daily", [](SipInstallmentViewController& page) { return page.dailyButton.get(); } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto page = showPage();
        replaceText(page->investmentAmountTextField, "5000");
        ASSERT_EQ(page->amountSpellLabel->text(), "Five Thousand Rupees Only");
        ASSERT_TRUE(driver.tap(c.frequency(*page)));
        settle();
        EXPECT_EQ(page->investmentAmountTextField->text(), "");
        EXPECT_EQ(page->amountSpellLabel->text(), "");
        EXPECT_FALSE(validity.lastReport());
        EXPECT_NE(page->viewModel->transferOptionModel.amount, std::optional(5000.0));
        // The new amount must reach both the view model and the request, which shows that the
        // field is still wired after it was emptied by the tap.
        replaceText(page->investmentAmountTextField, "6000");
        EXPECT_EQ(page->viewModel->amount.value(), "6000");
        EXPECT_EQ(page->viewModel->transferOptionModel.amount, std::optional(6000.0));
    }
}

// The top-up on, and each field of the form edited in turn, the page first scrolled no farther than
// the field needs, then Done: in the OTM mode a mandate's rule that holds Review back (its maximum
// under the amount, its expiry before the dates), which the field does not set again, shows whole
// at rest, with the field wherever they fit together, else without it. In the e-mandate mode
// neither rule shows, whichever mode came first, and the page rests where the field put it.
TEST_P(SipInstallmentOnAPhoneTest, aMandatesRuleShowsWholeAtRestOnlyWhileItHoldsReview)
{
    auto maximum = [](SipInstallmentViewController& page) { return page.maxAmountValidationLabel.get(); };
    auto expiry = [](SipInstallmentViewController& page) { return page.otmExpiryDateValidationLabel.get(); };
    // The bank is a row in the list of whichever mode is in force at the end: row 0 is the Harbour
    // mandate on the first road and the e-mandate bank on the last two. A road without a rule
    // function expects both labels to be silent.
    struct Road {
        char const* why;
        bool otm;
        int bank;
        char const* amount;
        bool otmFirst;
        std::function<ui::Label*(SipInstallmentViewController&)> rule;
        char const* says;
    } const roads[] = {
        { "the mandate's maximum", true, 0, "100100", false, maximum,
            "You can not proceed with this bank, Please choose other bank/payment option" },
        { "the mandate's expiry", true, 2, "1000", false, expiry, "Selected date is greater than OTM expiry date." },
        { "an e-mandate bank", false, 0, "100100", false, nullptr, "" },
        { "an e-mandate bank after a mandate expiring early", false, 0, "1000", true, nullptr, "" },
    };
    for (auto const& road : roads) {
        SCOPED_TRACE(road.why);
        auto page = showPage();
        page->viewModel->schemeValidationModel = SipSchemeValidationModel::fromDict(
            Dict::parse(R"({"monMinAmt":500,"monAmtMultiples":100,"topupMinAmt":100,"topupAmtMultples":1})"));
        // The mode is tapped before the dates are chosen, because a change of mode empties the
        // dates and the bank.
        if (road.otm || road.otmFirst) {
            ASSERT_TRUE(driver.tap(page->otmButton));
            settle();
        }
        completeInstalments(*page);
        // A mandate that expired in June 2025 first brings up the expiry words, and then the mode
        // is changed. The words must go with the mandate, and the bank is chosen anew below
        // because the change emptied it.
        if (road.otmFirst) {
            chooseBank(*page, 2);
            ASSERT_FALSE(page->otmExpiryDateValidationLabel->isHidden());
            ASSERT_FALSE(page->otmExpiryDateValidationLabel->text().value_or("").empty());
            ASSERT_TRUE(driver.tap(page->eMandateButton));
            settle();
        }
        chooseBank(*page, road.bank);
        // 100100 breaks the first mandate's maximum of 100000 and no scheme rule. With an
        // e-mandate bank the same amount has no maximum to meet.
        replaceText(page->investmentAmountTextField, road.amount);
        ASSERT_TRUE(driver.dismissKeyboard());
        settle();
        ASSERT_TRUE(driver.tap(page->sipTopUp));
        settle();
        auto* rule = road.rule ? road.rule(*page) : nullptr;
        if (rule) {
            ASSERT_EQ(rule->text(), road.says);
            ASSERT_FALSE(rule->isHidden());
        } else {
            EXPECT_EQ(page->maxAmountValidationLabel->text(), "") << "no mandate's maximum for an e-mandate bank";
            EXPECT_TRUE(page->otmExpiryDateValidationLabel->isHidden()) << "nor its expiry";
            EXPECT_EQ(page->otmExpiryDateValidationLabel->text(), "");
        }
        auto* scroll = page->scrollView.get();
        double top = test::frameInWindow(*scroll).minY();
        double foot = test::frameInWindow(*scroll).maxY();
        auto& form = *page->sipTopUpView;
        for (auto* field : { page->investmentAmountTextField.get(), form.sipAmountTextField.get(), form.sipCapAmountTextField.get() }) {
            SCOPED_TRACE(field->name);
            scroll->setContentOffset({ 0, 0 });
            // Scrolls only as far as brings the field's foot ten points above the visible foot, so
            // that the page starts from the position least favourable to the rule further down.
            if (double under = test::frameInWindow(*field).maxY() + 10 - foot; under > 0)
                scroll->setContentOffset({ 0, under });
            settle();
            // Measures from the top of the field's caption to the foot of the rule, with 20 points
            // to spare, against the visible height. Only if that fits can the page be asked to
            // show both; without a rule the field alone must show.
            bool fits = !rule
                || test::frameInWindow(*rule).maxY() - (test::frameInWindow(*field).minY() - FormRows::captionRise) + 20 <= foot - top;
            ASSERT_TRUE(driver.tap(field));
            settle();
            driver.clear(field);
            // The instalment gets the road's own amount again, since another one could lift the
            // rule; the top-up fields get 500, which the mandate's rules do not depend on.
            ASSERT_TRUE(driver.type(field, field == page->investmentAmountTextField.get() ? road.amount : "500"));
            settle();
            // Taken while the keyboard is still up, so that the position after Done can be
            // compared with it.
            double editing = scroll->contentOffset().y;
            ASSERT_TRUE(driver.dismissKeyboard());
            settle();
            if (rule) {
                EXPECT_FALSE(validity.lastReport()) << "Review stays grey";
                EXPECT_LE(test::frameInWindow(*rule).maxY(), foot) << "the rule shows whole";
                EXPECT_GE(test::frameInWindow(*rule).minY(), top);
            } else {
                // Without a rule the page must not move farther down once the keyboard goes;
                // moving back up is allowed, and half a point is left for rounding.
                EXPECT_LE(scroll->contentOffset().y, editing + 0.5) << "the page rests where the field put it";
            }
            if (fits) {
                EXPECT_GE(test::frameInWindow(*field).minY() - FormRows::captionRise, top) << "with the field typed";
                EXPECT_LE(test::frameInWindow(*field).maxY(), foot);
            }
        }
    }
}

// OTM, a mandate expiring in 2029 and dates past it, then E-Mandate and OTM again: the mode change
// empties the bank and the dates, and the mandate's words judge what the page shows then (nothing
// of the mandate gone, before or after the dates are chosen again), its own words again once it is
// chosen again. Whenever the expiry holds Review, by a date, the default end date or the mandate,
// its words stand whole in sight at rest, from the page's top as from its foot.
TEST_P(SipInstallmentOnAPhoneTest, theMandatesWordsJudgeWhatThePageShowsThroughAModeChangeAndBack)
{
    auto page = showPage();
    auto* scroll = page->scrollView.get();
    auto* expiry = page->otmExpiryDateValidationLabel.get();
    auto* maximum = page->maxAmountValidationLabel.get();
    // The label counts as shown only when it is visible and has the full text, since either alone
    // can be left over from an earlier state.
    auto expiryShown = [expiry] { return !expiry->isHidden() && expiry->text() == "Selected date is greater than OTM expiry date."; };
    // Checks that Review is held and that the rule lies wholly between the top and the foot of the
    // scroll view, with half a point of tolerance at both ends.
    auto expectWhole = [this, scroll](ui::Label& rule, char const* why) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(validity.lastReport()) << "Review stays grey";
        EXPECT_GE(test::frameInWindow(rule).minY(), test::frameInWindow(*scroll).minY() - 0.5);
        EXPECT_LE(test::frameInWindow(rule).maxY(), test::frameInWindow(*scroll).maxY() + 0.5) << "whole above the bar";
    };
    // The page scrolled to its top, or no farther than the default end date needs to show.
    auto scrollUpToTheButton = [this, page, scroll] {
        scroll->setContentOffset({ 0, 0 });
        settle();
        if (double under = test::frameInWindow(*page->defaultEndDateButton).maxY() + 8 - test::frameInWindow(*scroll).maxY(); under > 0)
            scroll->setContentOffset({ 0, under });
        settle();
    };
    // Goes through the page as a person at its top would: the start date first, then down to the
    // default end date's button. That button toggles, so this may be called only while no end date
    // stands, or the tap would remove it.
    auto chooseDates = [&] {
        scroll->setContentOffset({ 0, 0 });
        settle();
        auto* picker = openStartCalendar(*page);
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(tapDay(*picker, "16-Jun-2025"));
        closeCalendar(*picker);
        scrollUpToTheButton();
        ASSERT_TRUE(driver.tap(page->defaultEndDateButton));
        settle();
        ASSERT_FALSE(page->endDateTextField->text().empty());
    };

    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    replaceText(page->investmentAmountTextField, "1000");
    ASSERT_TRUE(driver.dismissKeyboard());
    settle();
    // The Western mandate expires on 31-Dec-2029. The default end date for a start on 16 June is
    // in December 2040, so the dates chosen next run past it.
    chooseBank(*page, 3);
    chooseDates();
    ASSERT_TRUE(expiryShown()) << "the default end date is past the expiry";
    expectWhole(*expiry, "the default end date chosen from the page's top");

    ASSERT_TRUE(driver.tap(page->eMandateButton));
    settle();
    EXPECT_TRUE(expiry->isHidden());
    EXPECT_EQ(maximum->text(), "");
    // Kept to show that returning to OTM moves nothing, although the maximum's words come back
    // into their label.
    double beforeOTM = scroll->contentOffset().y;
    ASSERT_TRUE(driver.tap(page->otmButton));
    settle();
    EXPECT_EQ(page->selectBankTextField->text(), "");
    EXPECT_EQ(page->startMonthTextField->text(), "");
    EXPECT_EQ(page->endDateTextField->text(), "");
    EXPECT_FALSE(expiryShown()) << "no mandate and no dates on the page";
    EXPECT_EQ(expiry->text(), "");
    EXPECT_EQ(maximum->text(), "You can not proceed with this bank, Please choose other bank/payment option") << "as on a new page";
    EXPECT_EQ(scroll->contentOffset().y, beforeOTM) << "judging no mandate taken, they move nothing";

    // The same dates as before bring no expiry words now, because there is no mandate to compare
    // them with; they come back only when row 3 is chosen again.
    chooseDates();
    EXPECT_FALSE(expiryShown()) << "the dates judged against no mandate";
    chooseBank(*page, 3);
    ASSERT_TRUE(expiryShown()) << "the mandate chosen again";
    expectWhole(*expiry, "the mandate chosen again");

    // The default end date taken back clears the words; chosen again from the top, they come whole.
    scrollUpToTheButton();
    // An end date is standing, so this tap takes it away, and with it the reason for the words.
    ASSERT_TRUE(driver.tap(page->defaultEndDateButton));
    settle();
    EXPECT_FALSE(expiryShown()) << "no end date past the expiry";
    EXPECT_EQ(page->endDateTextField->text(), "");
    // An end month past the expiry picked from the page's top brings them whole too.
    scroll->setContentOffset({ 0, 0 });
    settle();
    ASSERT_TRUE(driver.tap(page->endDateTextField));
    settle();
    driver.advance(0.01);
    settle();
    auto* months = dynamic_cast<CustomCalendarViewController*>(page->presentedViewController());
    ASSERT_NE(months, nullptr);
    // The month calendar moves on by a year with each tap, and five taps lead from 2025 to 2030,
    // the first year after the mandate's expiry.
    for (int year = 2025; year < 2030; ++year) {
        ASSERT_TRUE(driver.tap(months->nextButton));
        settle();
    }
    // The first cell is January. The day comes from the start date, the 16th, which gives
    // 16-Jan-2030, just over two weeks past the expiry.
    ASSERT_TRUE(driver.selectItem(months->collectionView, ui::IndexPath(0, 0)));
    settle();
    ASSERT_EQ(page->endDateTextField->text(), "16-Jan-2030");
    ASSERT_TRUE(expiryShown());
    expectWhole(*expiry, "an end month picked past the expiry from the page's top");
    scrollUpToTheButton();
    // With a picked month standing, a tap puts the default end date in its place and does not
    // clear the field. The next tap removes that date, and the one after brings it back.
    ASSERT_TRUE(driver.tap(page->defaultEndDateButton));
    settle();
    ASSERT_TRUE(expiryShown()) << "the default end date replaces the month picked";
    ASSERT_TRUE(driver.tap(page->defaultEndDateButton));
    settle();
    EXPECT_FALSE(expiryShown());
    scrollUpToTheButton();
    ASSERT_TRUE(driver.tap(page->defaultEndDateButton));
    settle();
    ASSERT_TRUE(expiryShown());
    expectWhole(*expiry, "the default end date chosen again from the page's top");

    // A mandate that covers the dates takes the words away and lets Review go.
    chooseBank(*page, 0);
    // Harbour's mandate lasts until 31-Dec-2040, after the default end date, and its maximum is
    // far above 1000, so neither rule has anything to say.
    EXPECT_FALSE(expiryShown());
    EXPECT_EQ(maximum->text(), "");
    EXPECT_TRUE(validity.lastReport());
}

// Where every view of the page stands in the window, hidden ones left out.
void framesUnder(ui::View const& view, std::map<ui::View const*, ui::Rect>& frames)
{
    for (auto const& sub : view.subviews()) {
        // Skipping a hidden view leaves out everything beneath it too, since its subviews cannot
        // be seen either.
        if (sub->isHidden())
            continue;
        frames[sub.get()] = test::frameInWindow(*sub);
        framesUnder(*sub, frames);
    }
}

// A view counts as inside itself. The walk goes up through the superviews and ends with false once
// it passes the top.
bool inside(ui::View const* view, ui::View const* ancestor)
{
    for (; view; view = view->superview()) {
        if (view == ancestor)
            return true;
    }
    return false;
}

// Every view shown both before and now stands where it stood, but those `movesOnPurpose` names.
void expectEveryFrameStays(ui::View const& scroll, std::map<ui::View const*, ui::Rect> const& before,
    std::function<bool(ui::View const*)> const& movesOnPurpose = {})
{
    std::map<ui::View const*, ui::Rect> after;
    framesUnder(scroll, after);
    // Goes through the views shown now and looks each up among the earlier ones, so an earlier
    // pointer serves only as a key and is not followed; its view may be gone. Views that have
    // newly appeared have no earlier place and are passed over.
    for (auto const& [view, frame] : after) {
        auto stood = before.find(view);
        if (stood == before.end() || (movesOnPurpose && movesOnPurpose(view)))
            continue;
        // Only the upper left corner is compared, exactly, so a view may change its size without
        // failing.
        EXPECT_EQ(frame.minY(), stood->second.minY()) << view->name;
        EXPECT_EQ(frame.minX(), stood->second.minX()) << view->name;
    }
}

using PageButton = ui::Outlet<ui::Button> SipInstallmentViewController::*;

// The amount typed and Done, the page scrolled to its top: a tap on a payment mode or a
// frequency moves nothing, whatever words it leaves ("You can not proceed with this bank…" on an
// OTM page before a mandate is taken); the tapped button and the amount stay where they were.
// A daily SIP hides its top-up switch, and only what lies under it closes up.
TEST_P(SipInstallmentOnAPhoneTest, aModeOrFrequencyTapMovesNothing)
{
    // Pointers to members name the buttons before any page exists; each case applies them to the
    // page it has just built.
    PageButton otm = &SipInstallmentViewController::otmButton;
    PageButton eMandate = &SipInstallmentViewController::eMandateButton;
    PageButton daily = &SipInstallmentViewController::dailyButton;
    PageButton quarterly = &SipInstallmentViewController::quaterButton;
    // The words are those the maximum's label must hold after the last tap of the case. The
    // quarterly case expects none, as its mandate was taken before and no mode change empties it.
    struct Case {
        char const* why;
        bool mandateFirst;
        std::vector<PageButton> taps;
        char const* words;
    } const cases[] = {
        { "OTM", false, { otm }, "You can not proceed with this bank, Please choose other bank/payment option" },
        { "Daily", false, { daily }, "You can not proceed with this bank, Please choose other bank/payment option" },
        { "E-Mandate, then OTM, a mandate taken before", true, { eMandate, otm },
            "You can not proceed with this bank, Please choose other bank/payment option" },
        { "Monthly to Quarterly, a mandate taken before", true, { quarterly }, "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto page = showPage();
        if (c.mandateFirst) {
            ASSERT_TRUE(driver.tap(page->otmButton));
            settle();
            chooseBank(*page, 0);
        }
        replaceText(page->investmentAmountTextField, "1000");
        ASSERT_TRUE(driver.dismissKeyboard());
        settle();
        auto* scroll = page->scrollView.get();
        scroll->setContentOffset({ 0, 0 });
        settle();
        // Recorded once before the first tap, so in a case with two taps both are compared with
        // the start, and small shifts cannot add up unseen.
        std::map<ui::View const*, ui::Rect> before;
        framesUnder(*scroll, before);
        for (auto tap : c.taps) {
            auto* button = ((*page).*tap).get();
            SCOPED_TRACE(button->name);
            ASSERT_TRUE(driver.tap(button));
            settle();
            EXPECT_EQ(scroll->contentOffset().y, 0) << "the page stays at its top";
            // The exemption holds for the daily button alone, and only for the top-up's area and
            // the mandate section, which move up when the switch row above them goes.
            expectEveryFrameStays(*scroll, before, [&](ui::View const* view) {
                return button == page->dailyButton.get()
                    && (inside(view, page->sipTopUpContainerView) || inside(view, page->paymentSectionView));
            });
        }
        EXPECT_EQ(page->maxAmountValidationLabel->text().value_or(""), c.words);
    }
}

// OTM or Daily with no mandate taken, the page at its top: an amount typed and Done moves nothing.
// "You can not proceed with this bank…" stands there and Review stays grey, but with no mandate
// it judges nothing the investor did. With the Western mandate taken, an amount over its maximum
// brings those words whole above the bar as the keyboard goes.
TEST_P(SipInstallmentOnAPhoneTest, anAmountTypedMovesThePageOnlyForAMandateItPasses)
{
    // 30000 is over the Western mandate's 25000 and passes the scheme's own limits, so the words
    // on the label come from the mandate alone.
    struct Case {
        char const* why;
        PageButton mode;
        std::optional<int> mandate;
        char const* amount;
    } const cases[] = {
        { "OTM, no mandate", &SipInstallmentViewController::otmButton, std::nullopt, "1000" },
        { "Daily, no mandate", &SipInstallmentViewController::dailyButton, std::nullopt, "1000" },
        { "OTM, the Western mandate under the amount", &SipInstallmentViewController::otmButton, 3, "30000" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto page = showPage();
        ASSERT_TRUE(driver.tap(((*page).*c.mode).get()));
        settle();
        if (c.mandate)
            chooseBank(*page, *c.mandate);
        auto* scroll = page->scrollView.get();
        scroll->setContentOffset({ 0, 0 });
        settle();
        // The frames are taken after the mode, the mandate and the scroll to the top, so that what
        // is compared is the effect of typing and Done and nothing earlier.
        std::map<ui::View const*, ui::Rect> before;
        framesUnder(*scroll, before);
        replaceText(page->investmentAmountTextField, c.amount);
        ASSERT_TRUE(driver.dismissKeyboard());
        settle();
        auto* rule = page->maxAmountValidationLabel.get();
        EXPECT_EQ(rule->text(), "You can not proceed with this bank, Please choose other bank/payment option");
        EXPECT_FALSE(validity.lastReport()) << "Review stays grey";
        // With a mandate taken the page is expected to scroll to its words, so the case ends here
        // and the checks that nothing moved are left to the cases without one.
        if (c.mandate) {
            EXPECT_GE(test::frameInWindow(*rule).minY(), test::frameInWindow(*scroll).minY() - 0.5);
            EXPECT_LE(test::frameInWindow(*rule).maxY(), test::frameInWindow(*scroll).maxY() + 0.5) << "whole above the bar";
            continue;
        }
        EXPECT_EQ(scroll->contentOffset().y, 0) << "the page stays at its top";
        expectEveryFrameStays(*scroll, before);
    }
}

// Gives this second suite name its own run over the phone sizes, with the size's name in each
// test's name.
INSTANTIATE_TEST_SUITE_P(Phones, SipInstallmentOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);


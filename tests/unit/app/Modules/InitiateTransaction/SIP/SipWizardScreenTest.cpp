// The SIP wizard driven as a person would: its titles, what each page copies into the request,
// its saves and their ids, and the instalment page following a changed scheme.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomPickerView.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DateRangePickerViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Holds the steps shared by the wizard tests. The phone suite further down derives from this class
// too, so a change to a helper here reaches both.
class SipWizardScreenTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    // Without a request the wizard starts as a new SIP; with one it reopens that record. The folio
    // is set on the model after construction, so it replaces whatever folio id the given request
    // carried, and it is set before the wizard is shown.
    std::shared_ptr<MakeSipViewController> showWizard(std::optional<SipRequestModel> request = std::nullopt)
    {
        auto wizard = instantiate<MakeSipViewController>(AppStoryboard::sipStory);
        wizard->viewModel = std::make_shared<MakeSipViewModel>(std::move(request));
        wizard->viewModel->requestModel.folioId = "F1";
        wizard->isSavedTransaction = true; // no previous distributor to look up
        showRoot(wizard);
        settle();
        return wizard;
    }

    // The wizard's pages are reached by position: 1 is the scheme page and 2 the instalment page.
    // The cast is to a reference, so a page of another type throws std::bad_cast instead of giving
    // a null pointer that would fail later.
    template<class Page>
    Page& page(MakeSipViewController& wizard, size_t index)
    {
        return dynamic_cast<Page&>(*(*wizard.viewModel->orderedViewControllers)[index]);
    }

    // Takes a scheme through the real list, as the only row in it. The rules say growth, which is
    // why the copied dividend option is "Z" in the tests that use this. The scheme page must be
    // the one on show, or its button cannot be tapped.
    void chooseScheme(MakeSipViewController& wizard, std::string const& code)
    {
        script("/scheme/ALL/sipenabled/false/false",
            test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme(code, code + " Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(page<SipSchemeViewController>(wizard, 1).listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/sip", test::envelope(true, "OK", Dict { { "isGrowth", true } }));
        driver.selectRow(list->tableView, { 0, 0 });
        settle();
    }

    // Dates are scripted for both schemes because the helper is not told which one was chosen; the
    // tests then count the requests by scheme code. The replies have to be ready before Next,
    // since the instalment page asks as it opens.
    void toInstalments(MakeSipViewController& wizard)
    {
        script("/nonBusinessDate?schemeCode=S1", test::envelope(true, "OK", Dict::object()));
        script("/nonBusinessDate?schemeCode=S2", test::envelope(true, "OK", Dict::object()));
        // The payment part asks for its mandate lists; none is offered here.
        script("/folio/otm", test::envelope(false, "No mandates"));
        script("/bank/list/sip", test::envelope(false, "No banks"));
        ASSERT_TRUE(driver.tap(wizard.nextButton));
        settle();
    }
};

// Follows one wizard from its first page to two saves. The order matters: the scheme is checked in
// the request once before Next and once after, which shows that turning the page is what copies
// it.
TEST_F(SipWizardScreenTest, pagesTurnWithTheirTitlesAndOnlyTheShownPageIsCopied)
{
    auto wizard = showWizard();
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(wizard->previousButton->isHidden());
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Next  >");
    EXPECT_EQ(wizard->viewModel->requestModel.distributorModel->euinOpted, "N");
    // The button must be grey here for the next check to mean anything: it becomes enabled through
    // the chosen scheme and not because it already was.
    EXPECT_FALSE(wizard->nextButton->isEnabled()) << "no scheme yet";
    chooseScheme(*wizard, "S1");
    EXPECT_TRUE(wizard->nextButton->isEnabled());
    EXPECT_FALSE(wizard->viewModel->requestModel.schemeModel->schemeCode) << "not copied before Next or Save";

    toInstalments(*wizard);
    EXPECT_EQ(wizard->nextButton->title(ui::ControlState::Normal), "Review");
    EXPECT_EQ(wizard->viewModel->requestModel.schemeModel->schemeCode, "S1");
    EXPECT_EQ(wizard->viewModel->requestModel.schemeModel->dividendOption, "Z");
    auto& instalments = page<SipInstallmentViewController>(*wizard, 2);
    ASSERT_TRUE(instalments.viewModel);
    EXPECT_EQ(instalments.viewModel->schemeCode, "S1");
    // The rules fetched on the scheme page have to travel with the scheme code, since the
    // instalment page judges amounts by them.
    ASSERT_TRUE(instalments.viewModel->schemeValidationModel);
    EXPECT_TRUE(instalments.viewModel->schemeValidationModel->isGrowth.value_or(false));

    script("/transaction/sip/save", test::envelope(true, "Saved", Dict { { "transactionId", "T1" } }));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    auto body = Dict::parse(requestsTo("/transaction/sip/save").back().body);
    EXPECT_EQ(body["schemeCode"], "S1");
    // Nothing was chosen on the instalment page, so the frequency and the payment option in the
    // body are the page's starting values.
    EXPECT_EQ(body["frequency"], "OM");
    EXPECT_EQ(body["bankDetailsForECS"]["paymentOption"], "EC");
    // A first save has no id to send. The reply brings T1, and the second save must send it, so
    // that the same transaction is saved again and not a new one.
    EXPECT_FALSE(body.contains("id"));
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T1");
    EXPECT_TRUE(isToastShown("Saved"));

    // The second reply leaves the id out on purpose: the wizard must keep T1 rather than overwrite
    // it with nothing.
    script("/transaction/sip/save", test::envelope(true, "Saved", Dict::object()));
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    settle();
    EXPECT_EQ(Dict::parse(requestsTo("/transaction/sip/save").back().body)["id"], "T1");
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T1") << "a reply without an id keeps it";
}

// Both saves are in flight before either reply arrives, and the replies come back in the opposite
// order: the second after 1, the first after 5. A reply to a superseded save must change neither
// the id nor the screen.
TEST_F(SipWizardScreenTest, ofTwoQuickSavesOnlyTheSecondReplyCounts)
{
    auto wizard = showWizard();
    auto slow = test::envelope(true, "First", Dict { { "transactionId", "T1" } });
    slow.delay = 5;
    auto quick = test::envelope(true, "Second", Dict { { "transactionId", "T2" } });
    quick.delay = 1;
    script("/transaction/sip/save", slow);
    script("/transaction/sip/save", quick);
    ASSERT_TRUE(driver.tap(wizard->saveButton));
    // The overlay covers the bar while a save runs; a second tap can only come from the code.
    wizard->saveButton->sendActions(ui::ControlEvent::TouchUpInside);
    // Advancing by 10 passes both delays, so the late first reply has had its chance to replace T2
    // with T1 by the time the id is checked.
    driver.advance(10);
    settle();
    EXPECT_EQ(requestsTo("/transaction/sip/save").size(), 2u);
    EXPECT_EQ(wizard->viewModel->requestModel.transactionId, "T2");
    EXPECT_FALSE(isToastShown("First"));
}

// The instalment page is visited twice with different schemes. One request per scheme code shows
// that the second visit fetched the new scheme's dates and that the first visit's were not fetched
// twice.
TEST_F(SipWizardScreenTest, backFromTheInstalmentPageAChangedSchemesDatesAreFetched)
{
    auto wizard = showWizard();
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    chooseScheme(*wizard, "S1");
    toInstalments(*wizard);
    EXPECT_EQ(requestsTo("/nonBusinessDate?schemeCode=S1").size(), 1u);
    ASSERT_TRUE(driver.tap(wizard->previousButton));
    settle();
    chooseScheme(*wizard, "S2");
    toInstalments(*wizard);
    EXPECT_EQ(requestsTo("/nonBusinessDate?schemeCode=S2").size(), 1u);
    EXPECT_EQ(page<SipInstallmentViewController>(*wizard, 2).viewModel->schemeCode, "S2");

    // A tap on a disabled button reports false, and the top controller is then still the wizard.
    EXPECT_FALSE(driver.tap(wizard->nextButton)) << "Review is not offered while the page is incomplete";
    settle();
    EXPECT_EQ(stack->topViewController(), wizard.get());
    // Switches Next on directly, past the page's own judgement, so that the way to the review can
    // be tested without filling in an instalment. What matters afterwards is only that the review
    // got the second scheme.
    wizard->nextButtonEnable(true);
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    auto* review = dynamic_cast<SipReviewViewController*>(stack->topViewController());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->viewModel->sipRequestModel.schemeModel->schemeCode, "S2");
}

}

namespace {

// The folio's one-time mandates: the first two run past any SIP's end, the second covers 25,000;
// the third covers 100,000 but ends in 2030.
Dict folioMandates()
{
    // The order of the banks is relied on: the tests pick a mandate by its row, 0 to 2. A default
    // end date of 16-Dec-2040 lies before the 2045 expiries and after the 2030 one, so only the
    // third mandate draws the expiry words. The amounts are sent as text.
    return Dict::parse(R"({"bankList":[
        {"bankName":"Harbour Bank","bankCode":"HDF","accountNumber":"501","maxAmount":"100000","omUmrn":"U1",
         "omExpiryDate":"31-Dec-2045","payoutId":"P7","otmFrequency":"MNTH"},
        {"bankName":"Western Bank","bankCode":"WCB","accountNumber":"002","maxAmount":"25000","omUmrn":"U4",
         "omExpiryDate":"31-Dec-2045","payoutId":"P8","otmFrequency":"MNTH"},
        {"bankName":"Coastal Bank","bankCode":"CSB","accountNumber":"770","maxAmount":"100000","omUmrn":"U6",
         "omExpiryDate":"31-Dec-2030","payoutId":"P9","otmFrequency":"MNTH"}]})");
}

// Adds real limits, mandates and a calendar to the wizard helpers, and runs under each phone size,
// so that fields and buttons must be reachable by scrolling on all of them.
class SipWizardOnAPhoneTest : public test::OnEachPhone<SipWizardScreenTest> {
protected:
    /// The scheme `code` from a list of three, its SIP limits `limits`.
    void takeScheme(MakeSipViewController& wizard, std::string const& code, char const* limits)
    {
        script("/scheme/ALL/sipenabled/false/false", test::envelope(true, "OK",
            Dict { { "schemeList", Dict::array({ test::scheme("S1", "S1 Fund", "EQUITY"), test::scheme("S2", "S2 Fund", "EQUITY"),
                                        test::scheme("S3", "S3 Fund", "EQUITY") }) } }));
        ASSERT_TRUE(driver.tap(page<SipSchemeViewController>(wizard, 1).listButton));
        settle();
        auto* list = dynamic_cast<SchemeListViewController*>(stack->topViewController());
        ASSERT_NE(list, nullptr);
        script("/schemeValidation/sip", test::envelope(true, "OK", Dict::parse(limits)));
        // The last digit of the code gives the row: "S3" is '3' - '1' = 2. This holds only while
        // the codes are S1 to S3 in list order.
        driver.selectRow(list->tableView, { code.back() - '1', 0 });
        settle();
    }

    /// Next onto the instalment page of `code`, the folio's mandates and an e-mandate bank offered.
    SipInstallmentViewController& nextToInstalments(MakeSipViewController& wizard, std::string const& code)
    {
        // The server's date is fixed at 02-Jun-2025, so the calendar does not depend on the day
        // the tests run. The start date picked later, 16-Jun-2025, is not among the non-business
        // days given here.
        script("/nonBusinessDate?schemeCode=" + code, test::envelope(true, "OK",
            Dict::parse(R"({"currentDate":"02-Jun-2025","nonBuisnessDates":["07-Jun-2025","08-Jun-2025","14-Jun-2025","15-Jun-2025"]})")));
        script("/folio/otm", test::envelope(true, "OK", folioMandates()));
        script("/bank/list/sip", test::envelope(true, "OK", Dict::parse(R"({"bankList":[{"bankName":"Harbour Bank","bankCode":"HDF",
            "accountNumber":"501","payoutId":"E1"}]})")));
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and this function
        // has to return the page.
        EXPECT_TRUE(driver.tap(wizard.nextButton));
        settle();
        return page<SipInstallmentViewController>(wizard, 2);
    }

    /// OTM, the Western mandate, 16-Jun-2025 and the default end date.
    void payByWestern(SipInstallmentViewController& instalments)
    {
        // Row 1 is the mandate limited to 25,000. The two checks tie the row number to the bank's
        // name and pin the default end date, so a reordered mandate list fails here and not in
        // some later amount check.
        pay(instalments, 1);
        ASSERT_EQ(instalments.selectBankTextField->text(), "Western Bank");
        ASSERT_EQ(instalments.endDateTextField->text(), "16-Dec-2040");
    }

    /// OTM, the folio's mandate in `row`, 16-Jun-2025 and the default end date.
    void pay(SipInstallmentViewController& instalments, int row)
    {
        // The steps follow the form: the mode first, then the mandate, then the start date, and
        // the default end date last, as it is worked out from the start. Each one settles before
        // the next, so that pickers and presented screens are really there when tapped.
        ASSERT_TRUE(driver.tap(instalments.otmButton));
        settle();
        ASSERT_TRUE(test::choosePickerRow(driver, instalments.selectBankTextField, instalments.pickerView.get(), row));
        settle();
        ASSERT_TRUE(driver.tap(instalments.startMonthTextField));
        settle();
        // The calendar is presented inside a navigation controller, so it takes two casts to reach
        // it. A failed first cast gives null and not a crash, and the ASSERT below reports it.
        auto* navigation = dynamic_cast<ui::NavigationController*>(stack->presentedViewController());
        auto* calendar = navigation ? dynamic_cast<ui::DateRangePickerViewController*>(navigation->topViewController()) : nullptr;
        ASSERT_NE(calendar, nullptr);
        // The cell is found by its date, so the test does not depend on how the calendar lays out
        // its months. The bar button then confirms the choice.
        auto day = calendar->indexPathOf(*DateFormatter("dd-MMM-yyyy").dateFrom("16-Jun-2025"));
        ASSERT_TRUE(day);
        driver.selectItem(calendar->collectionView(), *day);
        settle();
        driver.tapBarButton(calendar->navigationItem().rightBarButtonItem());
        settle();
        ASSERT_TRUE(driver.tap(instalments.defaultEndDateButton));
        settle();
        // Only asks for some end date, because this helper serves every mandate; the exact date is
        // checked in payByWestern.
        ASSERT_NE(instalments.endDateTextField->text(), "");
    }
};

// Previous, a scheme taken (another or the same), Next: the instalment page shows the amount it
// had, and every rule judges that amount at once (the scheme's minimum and multiple, the mandate's
// maximum), whatever the request held from the last Next or Save; Review follows, through a
// mode change and back too, and a Save sends the amount shown. From "+", a resumed saved SIP and
// Initiate Again.
TEST_P(SipWizardOnAPhoneTest, theAmountShownAgainIsWhatEveryRuleJudges)
{
    // The three sets differ in one limit at a time: 1000 passes the first two (2 × 500) but is
    // below the third's minimum of 1500, while 1200 passes the first and is no multiple of 500.
    constexpr char const* hundreds = R"({"monMinAmt":500,"monAmtMultiples":100})";
    constexpr char const* fiveHundreds = R"({"monMinAmt":500,"monAmtMultiples":500})";
    constexpr char const* fromFifteenHundred = R"({"monMinAmt":1500,"monAmtMultiples":100})";
    constexpr char const* notCovered = "You can not proceed with this bank, Please choose other bank/payment option";
    // The id is what tells a resumed saved SIP from Initiate Again. It is left out altogether when
    // null, and the record is otherwise the same.
    auto opened = [](char const* id, double amount) {
        Dict record { { "schemeCode", "S1" }, { "installmentAmount", amount }, { "frequency", "OM" }, { "folioNumber", "F1" } };
        if (id)
            record["id"] = id;
        return SipRequestModel::fromDict(record);
    };
    // A null typed amount means the one the record brought is left alone. The words are those of
    // the scheme's limits, whereas covered says whether the Western mandate's 25,000 is enough:
    // 30000 passes the scheme as 60 × 500 but not the mandate. Review needs both to hold.
    struct Road {
        char const* why;
        std::optional<SipRequestModel> request;
        char const* typed;
        char const* back;
        char const* backLimits;
        char const* shown;
        char const* words;
        bool covered;
    } const roads[] = {
        { "from +, another scheme", std::nullopt, "1000", "S3", fiveHundreds, "1000", "", true },
        { "from +, the same scheme", std::nullopt, "1000", "S1", hundreds, "1000", "", true },
        { "from +, a scheme whose minimum is above it", std::nullopt, "1000", "S2", fromFifteenHundred, "1000",
            "Minimum amount should be ₹ 1500.0", true },
        { "from +, a scheme whose multiple it is not", std::nullopt, "1200", "S3", fiveHundreds, "1200", "Amount should be multiple of 500.0",
            true },
        { "a resumed saved SIP of 10,000 retyped over the mandate", opened("T9", 10000), "30000", "S3", fiveHundreds, "30000", "", false },
        { "Initiate Again with 5,000 kept", opened(nullptr, 5000), nullptr, "S1", hundreds, "5000.0", "", true },
        { "Initiate Again with 5,000 retyped over the mandate", opened(nullptr, 5000), "26000", "S1", hundreds, "26000", "", false },
    };
    for (auto const& road : roads) {
        SCOPED_TRACE(road.why);
        if (road.request) {
            // The reopened scheme is looked up and its limits asked as its page opens.
            script("/scheme/ALL/sipenabled/false/false",
                test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S1", "S1 Fund", "EQUITY") }) } }));
            script("/schemeValidation/sip", test::envelope(true, "OK", Dict::parse(hundreds)));
        }
        auto wizard = showWizard(road.request);
        ASSERT_TRUE(driver.tap(wizard->nextButton));
        settle();
        if (!road.request)
            takeScheme(*wizard, "S1", hundreds);
        auto* instalments = &nextToInstalments(*wizard, "S1");
        // Taken once and read again after Previous and Next, so it relies on the wizard keeping
        // the same instalment page and field for its whole life. A page rebuilt on return would
        // leave this pointer dangling.
        auto* amount = instalments->investmentAmountTextField.get();
        if (road.typed) {
            replaceText(amount, road.typed);
            ASSERT_TRUE(driver.dismissKeyboard());
            settle();
        }

        // From here the amount is not touched again. Everything checked below is therefore the new
        // scheme and the mandate judging text that was already in the field.
        ASSERT_TRUE(driver.tap(wizard->previousButton));
        settle();
        takeScheme(*wizard, road.back, road.backLimits);
        instalments = &nextToInstalments(*wizard, road.back);
        ASSERT_EQ(instalments->viewModel->schemeCode, road.back);
        EXPECT_EQ(amount->text(), road.shown);
        // Read before a mandate is chosen, so the words can only come from the scheme's limits
        // taken on the way back.
        EXPECT_EQ(amount->warningLabel->text().value_or(""), road.words) << "judged at once by the scheme's limits";
        bool passes = std::string(road.words).empty() && road.covered;
        // The second turn goes to the e-mandate and back to OTM before paying again. The verdict
        // has to be the same both times, which would fail if changing the mode dropped the amount
        // or its judgement.
        for (char const* turn : { "the mandate taken", "the mode changed and back" }) {
            SCOPED_TRACE(turn);
            if (std::string(turn) == "the mode changed and back") {
                ASSERT_TRUE(driver.tap(instalments->eMandateButton));
                settle();
            }
            payByWestern(*instalments);
            EXPECT_EQ(instalments->maxAmountValidationLabel->text().value_or(""), road.covered ? "" : notCovered);
            EXPECT_EQ(wizard->nextButton->isEnabled(), passes) << "Review follows";
        }
        // An amount that is refused or not covered has no Save to compare here, so the road ends.
        if (!passes)
            continue;
        script("/transaction/sip/save", test::envelope(true, "Saved", Dict { { "transactionId", "T1" } }));
        ASSERT_TRUE(driver.tap(wizard->saveButton));
        settle();
        // Compared as numbers, since the field's text may be "5000.0" where the body holds 5000.
        EXPECT_EQ(dict::number(Dict::parse(requestsTo("/transaction/sip/save").back().body), "installmentAmount"), std::stod(road.shown));
    }
}

// A Save sends the instalment the page shows and accepts, or none: a frequency tap that keeps the
// field's text judges it again, one that empties the field leaves none; a refused amount leaves
// the last accepted one, and with none accepted (a reopened SIP's refused amount too) the body
// has no instalment. A draft saved without one reopens with the field empty and saves none again.
TEST_P(SipWizardOnAPhoneTest, aSaveSendsTheInstalmentThePageShowsAndAccepts)
{
    constexpr char const* hundreds = R"({"monMinAmt":500,"monAmtMultiples":100})";
    auto reopened = [](double amount) {
        return SipRequestModel::fromDict(
            Dict { { "id", "T9" }, { "schemeCode", "S1" }, { "installmentAmount", amount }, { "frequency", "OM" }, { "folioNumber", "F1" } });
    };
    using Button = ui::Button* (*)(SipInstallmentViewController&);
    // Lambdas without captures convert to plain function pointers, so the table can name a button
    // before any page exists. A null pointer means that no frequency is tapped.
    Button monthly = [](SipInstallmentViewController& page) { return page.monthlyButton.get(); };
    Button quarterly = [](SipInstallmentViewController& page) { return page.quaterButton.get(); };
    // The typed amounts are entered in turn, each judged before the next. Shown and sent may
    // differ: after 1000 and then 150 the field keeps 150 with its words, while the save sends
    // 1000. A sent value of nullopt means that the body must have no instalment key.
    struct Road {
        char const* why;
        std::optional<SipRequestModel> request;
        std::vector<char const*> typed;
        Button tap;
        char const* shown;
        char const* words;
        std::optional<double> sent;
    } const roads[] = {
        { "1000, then Monthly again", std::nullopt, { "1000" }, monthly, "1000", "", 1000 },
        { "1000, then Quarterly", std::nullopt, { "1000" }, quarterly, "", "", std::nullopt },
        { "150 with nothing accepted before", std::nullopt, { "150" }, nullptr, "150", "Minimum amount should be ₹ 500.0", std::nullopt },
        { "150 after 1000", std::nullopt, { "1000", "150" }, nullptr, "150", "Minimum amount should be ₹ 500.0", 1000 },
        // A reopened SIP checks its amount without words (Review stays grey).
        { "a reopened SIP of 150", reopened(150), {}, nullptr, "150.0", "", std::nullopt },
        { "a reopened SIP of 1250", reopened(1250), {}, nullptr, "1250.0", "", std::nullopt },
        { "a reopened SIP of 1200", reopened(1200), {}, nullptr, "1200.0", "", 1200 },
    };
    // Keeps each wizard alive until the test ends. openInstalments hands out a bare pointer to a
    // page the wizard owns, and save works on the last wizard in this list.
    std::vector<std::shared_ptr<MakeSipViewController>> wizards;
    // Opens a new wizard and brings it to its instalment page. A reopened record looks its scheme
    // up as the page opens and so needs its replies first; a new one has no scheme yet and takes
    // S1 from the list. The limits are the same either way: at least 500, in steps of 100.
    auto openInstalments = [&](std::optional<SipRequestModel> request) -> SipInstallmentViewController* {
        if (request) {
            script("/scheme/ALL/sipenabled/false/false",
                test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S1", "S1 Fund", "EQUITY") }) } }));
            script("/schemeValidation/sip", test::envelope(true, "OK", Dict::parse(hundreds)));
        }
        auto wizard = showWizard(std::move(request));
        // EXPECT is used here because the lambda returns a pointer, which an ASSERT's bare return
        // would not allow.
        EXPECT_TRUE(driver.tap(wizard->nextButton));
        settle();
        if (!wizard->viewModel->requestModel.schemeModel || !wizard->viewModel->requestModel.schemeModel->schemeCode)
            takeScheme(*wizard, "S1", hundreds);
        auto* instalments = &nextToInstalments(*wizard, "S1");
        wizards.push_back(wizard);
        return instalments;
    };
    auto save = [&]() {
        script("/transaction/sip/save", test::envelope(true, "Saved", Dict { { "transactionId", "T1" } }));
        EXPECT_TRUE(driver.tap(wizards.back()->saveButton));
        settle();
        return Dict::parse(requestsTo("/transaction/sip/save").back().body);
    };
    for (auto const& road : roads) {
        SCOPED_TRACE(road.why);
        auto* instalments = openInstalments(road.request);
        auto* amount = instalments->investmentAmountTextField.get();
        for (char const* typed : road.typed) {
            replaceText(amount, typed);
            ASSERT_TRUE(driver.dismissKeyboard());
            settle();
        }
        // Tapping Monthly on a monthly SIP keeps the text, and 1000 must still be sent. Tapping
        // Quarterly empties the field, and the 1000 accepted earlier must go with it.
        if (road.tap) {
            ASSERT_TRUE(driver.tap(road.tap(*instalments)));
            settle();
        }
        EXPECT_EQ(amount->text(), road.shown);
        EXPECT_EQ(amount->warningLabel->text().value_or(""), road.words);
        auto body = save();
        EXPECT_EQ(dict::number(body, "installmentAmount"), road.sent);
        // The rest of the loop is for bodies without an instalment: 150 is below the minimum, 1250
        // is no multiple of 100, and Quarterly left nothing to send.
        if (road.sent)
            continue;
        EXPECT_FALSE(body.contains("installmentAmount")) << "no key, never a null";
        // The draft as the server keeps it, reopened.
        auto* again = openInstalments(SipRequestModel::fromDict(body));
        EXPECT_EQ(again->investmentAmountTextField->text(), "");
        EXPECT_EQ(again->investmentAmountTextField->warningLabel->text().value_or(""), "");
        EXPECT_EQ(again->amountSpellLabel->text().value_or(""), "");
        EXPECT_FALSE(save().contains("installmentAmount"));
    }
}

// The top-up on, passing the first scheme's limits; Previous, a scheme whose top-up minimum is
// above the top-up amount, Next: the form says so at once and Review is grey, until the top-up and
// its cap meet the new limits.
TEST_P(SipWizardOnAPhoneTest, theTopUpIsJudgedAtOnceByTheSchemeShownAgain)
{
    auto wizard = showWizard();
    ASSERT_TRUE(driver.tap(wizard->nextButton));
    settle();
    // The top-up limits come with the scheme's other rules. Here 100 is both the least top-up and
    // its step, so a top-up of 100 just passes.
    takeScheme(*wizard, "S1", R"({"monMinAmt":500,"monAmtMultiples":100,"topupMinAmt":100,"topupAmtMultples":100})");
    auto& instalments = nextToInstalments(*wizard, "S1");
    replaceText(instalments.investmentAmountTextField, "1000");
    ASSERT_TRUE(driver.dismissKeyboard());
    settle();
    payByWestern(instalments);
    ASSERT_TRUE(driver.tap(instalments.sipTopUp));
    settle();
    // The form appears only once the top-up is switched on, so it is asserted before being
    // dereferenced.
    ASSERT_TRUE(instalments.sipTopUpView);
    auto& form = *instalments.sipTopUpView;
    replaceText(form.sipAmountTextField, "100");
    // The cap must reach the instalment raised by one top-up: 1000 + 100 = 1100, which is exactly
    // what is typed.
    replaceText(form.sipCapAmountTextField, "1100");
    ASSERT_TRUE(driver.dismissKeyboard());
    settle();
    // Review has to be open at this point, or the grey button expected under the second scheme
    // would prove nothing.
    ASSERT_TRUE(wizard->nextButton->isEnabled());

    ASSERT_TRUE(driver.tap(wizard->previousButton));
    settle();
    takeScheme(*wizard, "S3", R"({"monMinAmt":500,"monAmtMultiples":100,"topupMinAmt":500,"topupAmtMultples":100})");
    // Asserts that it is the same page object as before, because instalments and form are
    // references taken on the first visit and used again below.
    ASSERT_EQ(&nextToInstalments(*wizard, "S3"), &instalments);
    EXPECT_EQ(form.sipAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 500.0");
    EXPECT_FALSE(wizard->nextButton->isEnabled());
    // The keyboard is left up on purpose: the cap is judged as the top-up is typed. The top-up of
    // 500 now passes, but it lifts the least cap to 1000 + 500 = 1500, so the 1100 still in the
    // field falls short.
    replaceText(form.sipAmountTextField, "500");
    EXPECT_EQ(form.sipCapAmountTextField->warningLabel->text(), "Minimum amount should be ₹ 1500.0") << "the instalment raised by it";
    replaceText(form.sipCapAmountTextField, "1500");
    ASSERT_TRUE(driver.dismissKeyboard());
    settle();
    EXPECT_TRUE(wizard->nextButton->isEnabled());
}

// The instalment's accepted amount over every road into the page (+, a saved item, a favourite,
// Initiate Again, Previous and Next, Previous and another scheme) and every order of the person's
// steps, under three mandates: the mandate's words stand exactly when the accepted amount exceeds
// its maximum or the end date passes its expiry; Review exactly when all is valid; the Save and
// the approval carry the accepted amount, or none; with no words, typing moves nothing.
TEST_P(SipWizardOnAPhoneTest, everyRuleReadsTheOneAcceptedAmountOnEveryRoad)
{
    constexpr char const* hundreds = R"({"monMinAmt":500,"monAmtMultiples":100})";
    constexpr char const* notCovered = "You can not proceed with this bank, Please choose other bank/payment option";
    constexpr char const* expires = "Selected date is greater than OTM expiry date.";
    // Three of the roads reopen a record and three start from an empty wizard; the last two of
    // those come back to the page after leaving it with an amount accepted.
    enum class Into { plus, savedItem, favourite, initiateAgain, previousNext, previousAnotherScheme };
    struct Road {
        char const* name;
        Into into;
    } const roads[] = {
        { "+", Into::plus },
        { "a saved item", Into::savedItem },
        { "a favourite", Into::favourite },
        { "Initiate Again", Into::initiateAgain },
        { "Previous and Next", Into::previousNext },
        { "Previous, another scheme and Next", Into::previousAnotherScheme },
    };
    // The amount typed goes with the mandate, so that each row breaks at most one rule: the first
    // none, the second the maximum with 30000 over 25000, the third the expiry alone.
    struct Mandate {
        int row;
        char const* typed;
        double maximum;
        bool expiresEarly;
    } const mandates[] = {
        { 0, "1000", 100000, false },
        { 1, "30000", 25000, false },
        { 2, "1000", 100000, true },
    };
    // The steps a person can take on the page. Refused types 150, which is below the scheme's
    // minimum of 500.
    enum class Step { typed, refused, pay, eMandate, monthly, quarterly };
    // What the page holds at the end: the amount typed, the one it opened with, the refused 150, none.
    enum class Left { typed, opened, refused, none };
    // Accepted is the amount the rules, the Save and the approval must read; shown is the text in
    // the field. They part when the last amount typed was refused. Every order pays at some point,
    // and pays again after a frequency tap, so a mandate and an end date stand when the results
    // are read.
    struct Order {
        char const* name;
        std::vector<Step> steps;
        Left accepted;
        Left shown;
    } const orders[] = {
        { "the mandate, then the amount", { Step::pay, Step::typed }, Left::typed, Left::typed },
        { "the amount, then the mandate", { Step::typed, Step::pay }, Left::typed, Left::typed },
        { "nothing typed", { Step::pay }, Left::opened, Left::opened },
        { "a refused amount", { Step::refused, Step::pay }, Left::opened, Left::refused },
        { "a refused amount after an accepted one", { Step::typed, Step::refused, Step::pay }, Left::typed, Left::refused },
        { "the mandate, then an accepted and a refused amount", { Step::pay, Step::typed, Step::refused }, Left::typed, Left::refused },
        { "the same frequency again after a refused amount", { Step::typed, Step::refused, Step::monthly, Step::pay }, Left::typed,
            Left::refused },
        { "the same frequency again", { Step::pay, Step::typed, Step::monthly, Step::pay }, Left::typed, Left::typed },
        { "another frequency", { Step::typed, Step::quarterly, Step::pay }, Left::none, Left::none },
        { "another frequency and back", { Step::typed, Step::quarterly, Step::monthly, Step::pay }, Left::none, Left::none },
        { "the mode changed and back", { Step::typed, Step::pay, Step::eMandate, Step::pay }, Left::typed, Left::typed },
    };
    // One record serves the three reopened roads: the saved item adds an id, the favourite a flag,
    // and Initiate Again has neither. It names the Harbour mandate, but each order chooses its own
    // before anything is judged.
    auto record = [](Into into) -> std::optional<SipRequestModel> {
        Dict saved { { "schemeCode", "S1" }, { "installmentAmount", 1000 }, { "frequency", "OM" }, { "folioNumber", "F1" },
            { "bankDetailsForECS", Dict { { "paymentOption", "OTM" }, { "bankName", "Harbour Bank" }, { "accountNumber", "501" } } } };
        if (into == Into::savedItem)
            saved["id"] = "T9";
        auto request = SipRequestModel::fromDict(saved);
        if (request && into == Into::favourite)
            request->isFromFavorite = true;
        return request;
    };
    // Six roads, eleven orders and three mandates make 198 runs for each phone size, each with a
    // wizard of its own. The trace names all three, so a failure can be found in the tables.
    for (auto const& road : roads) {
        for (auto const& order : orders) {
            for (auto const& mandate : mandates) {
                SCOPED_TRACE(std::string(road.name) + ", " + order.name + ", mandate " + std::to_string(mandate.row));
                bool reopened = road.into == Into::savedItem || road.into == Into::favourite || road.into == Into::initiateAgain;
                auto request = reopened ? record(road.into) : std::nullopt;
                if (request) {
                    script("/scheme/ALL/sipenabled/false/false",
                        test::envelope(true, "OK", Dict { { "schemeList", Dict::array({ test::scheme("S1", "S1 Fund", "EQUITY") }) } }));
                    script("/schemeValidation/sip", test::envelope(true, "OK", Dict::parse(hundreds)));
                }
                auto wizard = showWizard(request);
                ASSERT_TRUE(driver.tap(wizard->nextButton));
                settle();
                if (!reopened)
                    takeScheme(*wizard, "S1", hundreds);
                auto* instalments = &nextToInstalments(*wizard, "S1");
                auto* amount = instalments->investmentAmountTextField.get();
                // What the page holds before the order's own steps begin. A reopened amount is
                // written from a number and reads "1000.0", a typed one stays "1000", and a new
                // SIP has neither amount nor text.
                std::optional<double> opened = reopened ? std::optional(1000.0) : std::nullopt;
                std::string openedText = reopened ? "1000.0" : "";
                if (road.into == Into::previousNext || road.into == Into::previousAnotherScheme) {
                    replaceText(amount, "1000");
                    ASSERT_TRUE(driver.dismissKeyboard());
                    settle();
                    ASSERT_TRUE(driver.tap(wizard->previousButton));
                    settle();
                    // Previous and Next take the same scheme again, the other road takes S2. The
                    // limits are the same for both, so the 1000 stays accepted and only the change
                    // of scheme could disturb it.
                    auto scheme = road.into == Into::previousNext ? "S1" : "S2";
                    takeScheme(*wizard, scheme, hundreds);
                    instalments = &nextToInstalments(*wizard, scheme);
                    opened = 1000;
                    openedText = "1000";
                }
                // Settles the starting state first; otherwise a failure further down could not be
                // told from a page that opened wrongly.
                ASSERT_EQ(amount->text(), openedText);

                // True while a mandate chosen in this run is in force. It decides whether the
                // scroll check applies, and a frequency tap sets it back until the next payment.
                bool paid = false;
                for (auto step : order.steps) {
                    switch (step) {
                    case Step::typed:
                    case Step::refused: {
                        // The field tapped where the person scrolled to it; from there on only words may move the page.
                        driver.tap(amount);
                        settle();
                        // The offset is read after the tap has settled, so any scrolling that
                        // brings the field above the keyboard is already in it. That is why the
                        // text is cleared and typed in separate calls from here on.
                        auto before = instalments->scrollView->contentOffset();
                        driver.clear(amount);
                        driver.type(amount, step == Step::typed ? mandate.typed : "150");
                        ASSERT_TRUE(driver.dismissKeyboard());
                        settle();
                        // Either message may rightly bring the mandate into view, so the page is
                        // held still only when both are empty. Scrolling up is allowed; only a
                        // greater offset, a move down, fails.
                        bool words = !instalments->maxAmountValidationLabel->text().value_or("").empty()
                            || !instalments->otmExpiryDateValidationLabel->text().value_or("").empty();
                        if (paid && !words) {
                            // At rest the field shows whole with its amount in words; nothing draws the page
                            // down to the mandate under it.
                            EXPECT_LE(instalments->scrollView->contentOffset().y, before.y) << "no words, nothing moves";
                        }
                        break;
                    }
                    case Step::pay:
                        pay(*instalments, mandate.row);
                        paid = true;
                        break;
                    case Step::eMandate:
                        ASSERT_TRUE(driver.tap(instalments->eMandateButton));
                        settle();
                        break;
                    case Step::monthly:
                    case Step::quarterly:
                        ASSERT_TRUE(driver.tap(step == Step::monthly ? instalments->monthlyButton.get() : instalments->quaterButton.get()));
                        settle();
                        // The mandate has to be chosen again after a frequency tap, so typing
                        // before that is not held to the scroll rule.
                        paid = false;
                        break;
                    }
                }

                // The table never names a refused amount as accepted, so what is neither typed nor
                // opened is none. For the new SIP with nothing typed, opened is itself empty and
                // the result is none as well.
                auto accepted = order.accepted == Left::typed ? std::optional(std::stod(mandate.typed))
                    : order.accepted == Left::opened                 ? opened
                                                                     : std::nullopt;
                std::string shown = order.shown == Left::typed ? mandate.typed
                    : order.shown == Left::opened              ? openedText
                    : order.shown == Left::refused             ? "150"
                                                               : "";
                EXPECT_EQ(amount->text(), shown);
                // Judged on the accepted amount, not on the text. Under the second mandate, 30000
                // followed by a refused 150 still exceeds 25000, so the words stand although the
                // field shows 150.
                bool exceeds = accepted && *accepted > mandate.maximum;
                EXPECT_EQ(instalments->maxAmountValidationLabel->text().value_or(""), exceeds ? notCovered : "");
                // The expiry depends on the mandate alone, since each order ends with the same
                // default end date.
                EXPECT_EQ(instalments->otmExpiryDateValidationLabel->text().value_or(""), mandate.expiresEarly ? expires : "");
                // Review needs the amount in the field to be the accepted one. An earlier accepted
                // amount behind a refused text does not open it, though a Save still sends that
                // amount.
                bool shownAccepted = !shown.empty() && order.shown != Left::refused;
                bool valid = shownAccepted && !exceeds && !mandate.expiresEarly;
                EXPECT_EQ(wizard->nextButton->isEnabled(), valid) << "Review";
                EXPECT_EQ(instalments->viewModel->acceptedAmount(), accepted);

                script("/transaction/sip/save", test::envelope(true, "Saved", Dict { { "transactionId", "T1" } }));
                ASSERT_TRUE(driver.tap(wizard->saveButton));
                settle();
                auto saved = Dict::parse(requestsTo("/transaction/sip/save").back().body);
                // Two checks on one key: the number has to match, and with no accepted amount the
                // key must be missing, which a comparison of numbers alone could not tell from a
                // null.
                EXPECT_EQ(dict::number(saved, "installmentAmount"), accepted) << "the Save";
                EXPECT_EQ(saved.contains("installmentAmount"), accepted.has_value()) << "no key, never 0 or a null";
                // Review is grey in the remaining runs, so there is no approval to follow. Those
                // that go on have no words and the accepted amount in the field.
                if (!valid)
                    continue;
                ASSERT_TRUE(driver.tap(wizard->nextButton));
                settle();
                auto* review = dynamic_cast<SipReviewViewController*>(stack->topViewController());
                ASSERT_NE(review, nullptr);
                ASSERT_TRUE(driver.tap(review->submitButton));
                settle();
                // Scripted before the agreement is tapped, as that tap sends the approval. The
                // body is then read from the request, so the amount has been followed from the
                // field through the review to the server.
                script("/transaction/sip/approve", test::envelope(true, "ok", Dict::parse(R"({"srnNo":"SRN9","transactionId":"A1"})")));
                ASSERT_TRUE(driver.tap("agreeButton"));
                settle();
                auto approved = Dict::parse(requestsTo("/transaction/sip/approve").back().body);
                EXPECT_EQ(dict::number(approved, "installmentAmount"), accepted) << "the approval";
                // The payment mode has to survive the review as well, whichever mode the page was
                // switched through before.
                EXPECT_EQ(approved["bankDetailsForECS"]["paymentOption"], "OTM");
            }
        }
    }
}

// Runs each TEST_P of the phone suite once for every entry of phoneSizes, with phoneName naming
// the runs, so a failure tells which phone it happened on.
INSTANTIATE_TEST_SUITE_P(Phones, SipWizardOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}

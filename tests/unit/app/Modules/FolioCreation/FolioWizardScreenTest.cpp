// The folio wizard driven through its screen: the header, the bar's titles, and save-then-advance
// with the folio id every later save carries; a residency kept through Previous; Cancel after a
// lost submission; the entry's fetch.
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"
#include "app/Modules/FolioCreation/View/BankDetailsViewController.h"
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"
#include "app/Modules/FolioCreation/View/IncomeDetailsViewController.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/FolioCreation/View/MakeFirstInvestmentViewController.h"
#include "app/Modules/FolioCreation/View/ReviewFolioViewController.h"
#include "app/Modules/FolioCreation/View/AddTaxResidencyViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/GreyButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "platform/services/ProgressHUD.h"
#include "platform/store/LocalizationTable.h"
#include "app/Modules/FolioCreation/ViewModel/ReviewFolioViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/NavigationController.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::FakeCreateFolioAPI;

namespace {

/// Answers saves and fetches from queues; records the save bodies.
class FakeUpdateFolioAPI final : public UpdateFolioAPI {
public:
    // saveFolio answers from this list by position, counting the bodies in saved, so clearing
    // saved starts the queue again from its front. A test that loops over cases has to clear saved
    // and refill this list in each pass. One save more than there are replies makes at() throw.
    std::vector<SaveFolioReply> saveReplies;
    // Indexed by fetches, which moves on with each call and is not reset by clearing the list.
    std::vector<SavedFolioReply> fetchReplies;
    std::vector<Dict> saved;
    int fetches = 0;

    rx::Observable<SavedFolioReply> savedFolioDetail(Dict const&) override
    {
        return rx::just(fetchReplies.at(static_cast<size_t>(fetches++)));
    }
    rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) override
    {
        // The body goes in before the reply is looked up, because the index is derived from the
        // new size: after the first save the size is 1 and reply 0 is given. With the two steps
        // swapped, the first call would compute 0 - 1 in an unsigned type and at() would throw.
        saved.push_back(parameters);
        return rx::just(saveReplies.at(saved.size() - 1));
    }
    // A submission is kept apart from the saves, so it neither uses up an entry of saveReplies nor
    // changes the count in saved. Every submission gets the same submitReply until the test sets
    // another.
    rx::Observable<SaveFolioReply> approveFolio(Dict const& parameters) override
    {
        submitted.push_back(parameters);
        return rx::just(submitReply);
    }

    std::vector<Dict> submitted;
    SaveFolioReply submitReply;
};

// Successful but empty answers for five of the lists. The tax id types, bank names, payout
// mechanisms and account types get no answer here, so a test whose page asks this fake for one of
// them must set it first or it fails.
std::shared_ptr<FakeCreateFolioAPI> emptyLists()
{
    auto lists = std::make_shared<FakeCreateFolioAPI>();
    lists->onTaxStatus = FakeCreateFolioAPI::reply(TaxStatusListReply { true, "", std::vector<TaxStatusModel> {} });
    lists->onOccupation = FakeCreateFolioAPI::reply(OccupationListReply { true, "", std::vector<OccupationModel> {} });
    lists->onIncomeSlab = FakeCreateFolioAPI::reply(IncomeSlabListReply { true, "", std::vector<IncomeSlabModel> {} });
    lists->onCountry = FakeCreateFolioAPI::reply(CountryListReply { true, "", std::vector<CountryModel> {} });
    lists->onAddressType = FakeCreateFolioAPI::reply(AddressTypeListReply { true, "", std::vector<AddressTypeModel> {} });
    return lists;
}

// A successful save with no message, its model parsed from the given body. An id in the data is
// what the wizard takes over as its folio id; Dict::object() makes a reply without one.
SaveFolioReply savedWith(Dict data)
{
    return { true, "", SaveFolioResponseModel::fromDict(data) };
}

// Holds one wizard in a window over two fakes. open() builds it and has to come before next(),
// tap(), top() or review(); each step then runs the manual clock until nothing is pending and
// settles the window, so that a test can check the result on its next line. api and lists are
// shared by every open() within a test, so whatever a loop leaves in them is still there in the
// next pass.
class FolioWizardScreenTest : public ::testing::Test {
protected:
    FolioWizardScreenTest()
    {
        registerAllStoryboards();
        // The manager watches the fields from its first use, as the app's start-up makes it.
        services::KeyboardManager::shared().reset();
    }

    // Builds a fresh wizard and shows it. The model and the fakes are set before the window
    // exists, so a page that asks for its lists on being shown already reaches the fake. Calling
    // it again replaces both wizard and shown; references and page pointers from the earlier call
    // must not be used afterwards.
    FolioCreationPageViewController& open(std::optional<InvestorProfileModel> profile, std::optional<CreateFolioModel> folio = std::nullopt,
        bool firstTimeLogin = false)
    {
        wizard = instantiate<FolioCreationPageViewController>(AppStoryboard::folio);
        wizard->isFirstTimeLogin = firstTimeLogin;
        wizard->updateData(std::move(folio), std::move(profile), false);
        wizard->API = api;
        // The returned list is dropped: the call is made for the view model, whose
        // orderedViewControllers is dereferenced on the next line.
        wizard->viewControllers();
        auto const& pages = *wizard->viewModel->orderedViewControllers;
        // Only the first two pages are given the fake lists here. A test that works a later page's
        // lists sets that page's API itself, as the residency test does.
        if (auto income = std::dynamic_pointer_cast<IncomeDetailsViewController>(pages[0]))
            income->API = lists;
        if (auto fatca = std::dynamic_pointer_cast<FatcaDetailViewController>(pages[1]))
            fatca->API = lists;
        // The wizard needs a navigation controller around it, since the review and the first
        // investment are looked for as its top controller.
        auto navigation = std::make_shared<ui::NavigationController>();
        navigation->pushViewController(wizard, false);
        shown = std::make_unique<test::FolioPageWindow>(navigation);
        return *wizard;
    }
    // Compares whole texts, so a toast that merely contains the message does not count.
    bool toastShown(std::string const& message) const
    {
        auto texts = shown->driver.overlayTexts();
        return std::find(texts.begin(), texts.end(), message) != texts.end();
    }
    // Calls the action directly instead of tapping the button, so it works whether or not Next is
    // enabled or within reach. Tests about the button itself tap it through the driver.
    void next()
    {
        wizard->nextAction();
        clock.runUntilIdle();
        shown->driver.settle();
    }
    void tap(std::string const& name)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the lines after a
        // failed tap still run and may report further failures.
        ASSERT_TRUE(shown->driver.tap(name)) << name;
        clock.runUntilIdle();
        shown->driver.settle();
    }
    ui::ViewController* top() const { return wizard->navigationController()->topViewController(); }
    /// The bank page's Next: the review of what the wizard saved.
    ReviewFolioViewController* review()
    {
        // Index 4 is the last of the five pages, so the pages between are skipped and one save
        // reply is enough. The result is null when the save did not lead to the review, which is
        // why callers assert on it.
        wizard->viewModel->currentIndex.setValue(4);
        next();
        return dynamic_cast<ReviewFolioViewController*>(top());
    }

    // Declared first, so the manual clock is in place before the other members and before the
    // constructor's body runs, and it is taken down last. shown is declared last, so the window
    // goes before the wizard and the fakes it displays.
    test::ManualClockScope clock;
    std::shared_ptr<FakeUpdateFolioAPI> api = std::make_shared<FakeUpdateFolioAPI>();
    std::shared_ptr<FakeCreateFolioAPI> lists = emptyLists();
    std::shared_ptr<FolioCreationPageViewController> wizard;
    std::unique_ptr<test::FolioPageWindow> shown;
};

TEST_F(FolioWizardScreenTest, theFirstPageShowsTheInvestorAndSavesBeforeEveryStep)
{
    InvestorProfileModel asha;
    asha.firstName = "Asha";
    asha.lastName = "Rao";
    asha.panNumber = "ABCDE1234F";
    auto& screen = open(asha);
    EXPECT_EQ(screen.nameLabel->attributedText()->string(), "Asha Rao (ABCDE1234F)");
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "1/5 Steps");
    EXPECT_EQ(screen.nextButton->title(ui::ControlState::Normal), "Proceed");
    EXPECT_TRUE(screen.previousButton->isHidden());
    EXPECT_FALSE(screen.saveButton->isHidden());
    EXPECT_TRUE(screen.logoutButton->isHidden());

    // One reply for each of the three next() calls below: the first gives the folio its id, the
    // second has none, the third fails. previousAction() has no reply left, so a save made there
    // would throw.
    api->saveReplies = { savedWith(Dict { { "id", "77" } }), savedWith(Dict::object()), { false, "Server busy", std::nullopt } };
    next();
    ASSERT_EQ(api->saved.size(), 1u);
    EXPECT_FALSE(api->saved[0].contains("id"));
    // The default is the opposite of the expected value, so a body without the key fails as well.
    EXPECT_EQ(api->saved[0].value("newFolioComplete", true), false);
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "2/5 Steps");
    EXPECT_EQ(screen.nextButton->title(ui::ControlState::Normal), "Next  >");
    EXPECT_FALSE(screen.previousButton->isHidden());

    next(); // a reply without an id keeps the one the folio has
    ASSERT_EQ(api->saved.size(), 2u);
    EXPECT_EQ(api->saved[1].value("id", ""), "77");
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "3/5 Steps");

    // The failed save shows its message and leaves both the step and the folio id as they were.
    next();
    EXPECT_TRUE(toastShown("Server busy"));
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "3/5 Steps");
    EXPECT_EQ(screen.viewModel->createFolioModel.folioId, std::optional<std::string>("77"));

    screen.previousAction();
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "2/5 Steps");
    // Still three: going back saves nothing.
    EXPECT_EQ(api->saved.size(), 3u);
}

TEST_F(FolioWizardScreenTest, aPickerCutsThePagesAtTheBarRidingOverItsSheetAndTheFormsEndComesUpAboveTheBar)
{
    auto& screen = open(InvestorProfileModel {});
    // Four steps lead from page 1 to page 5, and each one saves once.
    api->saveReplies.assign(4, savedWith(Dict { { "id", "77" } }));
    for (int page = 0; page < 4; ++page) {
        next();
        // The result is ignored because not every page shows a notice. One left standing would
        // cover the next page.
        shown->driver.tapAlertAction("OK"); // the nominee's and the bank's notices
        shown->driver.settle();
    }
    auto* bank = dynamic_cast<BankDetailsViewController*>(screen.viewModel->currentVC().get());
    ASSERT_TRUE(bank);
    auto* pages = screen.pageViewController->view();
    auto* form = dynamic_cast<ui::ScrollView*>(bank->bankNameField->superview());
    ASSERT_TRUE(form);
    // Measured before any field is edited; the end of the test expects the bar and the page to be
    // back at exactly these values.
    double restingBarTop = screen.bottomView->frame().minY();
    double pageHeight = pages->bounds().height();
    ASSERT_EQ(pages->frame().maxY(), restingBarTop);
    // The bar, the pages and the cheque image have different parents, so their frames cannot be
    // compared directly. Both helpers convert to one common space first.
    auto top = [](ui::View const& view) { return view.convert({ 0, 0 }, nullptr).y; };
    auto foot = [](ui::View const& view) { return view.convert({ 0, view.frame().height() }, nullptr).y; };

    ASSERT_TRUE(shown->driver.tap(bank->bankNameField));
    clock.runUntilIdle();
    shown->driver.settle();
    // Asked of the manager rather than written as a number, so the checks follow whatever height
    // the picker has. In a view 800 high with 260 covered, the bar's lower edge has to stand at
    // 540.
    double sheet = services::KeyboardManager::shared().coveredHeight(*bank->bankNameField);
    ASSERT_GT(sheet, 44) << "a picker and its Done bar";
    EXPECT_EQ(screen.bottomView->frame().maxY(), screen.view()->bounds().height() - sheet) << "the bar rides on the sheet";
    EXPECT_EQ(pages->frame().maxY(), screen.bottomView->frame().minY()) << "nothing of the form shows under the bar";
    EXPECT_TRUE(pages->clipsToBounds());
    EXPECT_EQ(bank->view()->frame().height(), pageHeight) << "the page keeps its height, cut";
    // Scrolled as far as the form allows while the sheet is up. The image must then lie wholly
    // between the top of the pages and the top of the bar, which fails if the form's scroll range
    // does not allow for the part that is cut off.
    form->setContentOffset(form->maximumContentOffset());
    EXPECT_LE(foot(*bank->chequeLeafImageView), top(*screen.bottomView)) << "the form's last part comes up above the bar";
    EXPECT_GE(top(*bank->chequeLeafImageView), top(*pages));

    // Closing the picker has to undo all of it: bar, page frame, clipping and inset. The offset
    // was set to the maximum that held with the sheet up, so it must also have come back within
    // the maximum that holds now.
    ASSERT_TRUE(shown->driver.dismissKeyboard());
    clock.runUntilIdle();
    shown->driver.settle();
    EXPECT_EQ(screen.bottomView->frame().minY(), restingBarTop);
    EXPECT_EQ(pages->frame().maxY(), restingBarTop);
    EXPECT_FALSE(pages->clipsToBounds());
    EXPECT_EQ(bank->view()->frame().height(), pageHeight);
    EXPECT_EQ(form->contentInset().bottom, 0);
    EXPECT_LE(form->contentOffset().y, form->maximumContentOffset().y);
}

TEST_F(FolioWizardScreenTest, nextOnTheBankPageSavesTheCompleteFolioAndOpensTheReviewOnACopy)
{
    InvestorProfileModel asha;
    asha.panNumber = "ABCDE1234F";
    auto& screen = open(asha);
    // Set after open(), on the wizard alone, so the flag found on the review below must have been
    // handed over by the wizard.
    screen.isFirstTimeLogin = true;
    screen.viewModel->currentIndex.setValue(4);
    api->saveReplies = { savedWith(Dict { { "id", "77" } }) };
    next();
    ASSERT_EQ(api->saved.size(), 1u);
    // Saving from the last page sends true where the first page's save sends false. The default is
    // again the wrong answer, so a missing key fails.
    EXPECT_EQ(api->saved[0].value("newFolioComplete", false), true);
    auto* review = dynamic_cast<ReviewFolioViewController*>(screen.navigationController()->topViewController());
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->isFirstTimeLogin);
    ASSERT_TRUE(review->viewModel);
    EXPECT_EQ(review->viewModel->panNumber, std::optional<std::string>("ABCDE1234F"));
    EXPECT_EQ(review->viewModel->isMinor, std::optional<bool>(false));
    // The wizard was opened without a folio, so this id can only come from the reply to the save
    // just made.
    EXPECT_EQ(review->viewModel->requestModel.folioId, std::optional<std::string>("77"));
    EXPECT_EQ(review->viewModel->requestModel.saveStep, 6);
}

// Next or Save tapped while the net worth is still typed take the page as it shows: the field
// ends its editing first, so a typed net worth (dated today) replaces the saved slab in what is
// saved; a cleared one leaves the page without an income, and Next saves nothing.
TEST_F(FolioWizardScreenTest, nextAndSaveTappedWhileTheNetWorthIsTypedTakeWhatThePageShows)
{
    // Two saved incomes of opposite kinds: slab has an annual income and no net worth, netWorth
    // has an amount with its date and no annual income. Typing over the first must replace the
    // slab; clearing the second must leave no income at all.
    IncomeDetailsModel slab { .taxStatus = "Individual", .occupation = "Service", .annualIncome = "5 - 10 Lakhs",
        .occupationCode = "2", .annualIncomeCode = 3, .taxStatusCode = "01" };
    IncomeDetailsModel netWorth { .taxStatus = "Individual", .occupation = "Service", .netWorthDate = "01-Jan-2024",
        .netWorth = 500000, .occupationCode = "2", .taxStatusCode = "01" };
    struct Case {
        char const* why;
        IncomeDetailsModel saved;
        char const* typed;
        bool next;
        // The net worth expected in the saved body; nullopt means that no save is expected.
        std::optional<long long> sent;
    };
    Case const cases[] = {
        { "Next over a saved slab", slab, "750000", true, 750000 },
        { "Save over a saved slab", slab, "750000", false, 750000 },
        { "Next with the saved net worth cleared", netWorth, "", true, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        CreateFolioModel folio;
        folio.incomeDetailsModel = c.saved;
        auto& screen = open(InvestorProfileModel {}, folio);
        // Starts the reply queue from its front again, so that each pass is answered by the one
        // reply set on the next line.
        api->saved.clear();
        api->saveReplies.assign(1, savedWith(Dict { { "id", "77" } }));
        auto* income = dynamic_cast<IncomeDetailsViewController*>(screen.viewModel->currentVC().get());
        ASSERT_TRUE(income);
        // Both saved incomes let the investor proceed, so a Next that is disabled later in the
        // pass is the result of clearing the field.
        ASSERT_TRUE(screen.nextButton->isEnabled());
        auto& driver = shown->driver;
        ASSERT_TRUE(driver.tap(income->netWorthField));
        driver.clear(income->netWorthField);
        driver.type(income->netWorthField, c.typed);
        // The case depends on the field still being edited when the button is tapped. Had typing
        // ended the editing, the test would pass without covering it.
        ASSERT_TRUE(income->netWorthField->isFirstResponder());

        // The two buttons have different classes, and the conditional needs one common pointer
        // type; casting one side is enough for the other to convert.
        ui::Button* button = c.next ? static_cast<ui::Button*>(screen.nextButton.get()) : screen.saveButton.get();
        EXPECT_TRUE(driver.tap(button)) << "the bar rides above the keyboard";
        clock.runUntilIdle();
        driver.settle();
        EXPECT_FALSE(income->netWorthField->isFirstResponder());
        if (!c.sent) {
            EXPECT_TRUE(api->saved.empty()) << "nothing is saved";
            EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "1/5 Steps");
            EXPECT_FALSE(screen.nextButton->isEnabled());
            continue;
        }
        ASSERT_EQ(api->saved.size(), 1u);
        auto const& detail = api->saved[0]["soleApplicantDetail"];
        // The default of 0 cannot equal 750000, so a missing net worth fails too. The absence of
        // grossAnnualIncome then shows that the saved slab was replaced and not sent beside it.
        EXPECT_EQ(detail.value("netWorth", 0LL), *c.sent);
        EXPECT_FALSE(detail.contains("grossAnnualIncome"));
        // Compared with the page's own date instead of a date worked out here, so the test does
        // not depend on the day it runs.
        EXPECT_EQ(detail.value("netWorthDate", ""), income->incomeDetailViewModel->netWorthDate());
    }
}

// After a submission whose answer was lost, the draft is a folio already: a save of it, by Next
// or by Save, is answered with that folio, and the wizard goes on to it rather than holding the
// investor on its pages.
TEST_F(FolioWizardScreenTest, aSaveOfADraftThatIsAFolioAlreadyGoesOnToThatFolio)
{
    using Tap = void (FolioCreationPageViewController::*)();
    struct Case {
        char const* why;
        // A pointer to the action, so that Next and Save go through the same steps and the same
        // checks.
        Tap tap;
    };
    Case const cases[] = {
        { "Next on the bank page", &FolioCreationPageViewController::nextAction },
        { "Save", &FolioCreationPageViewController::saveAction },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto& screen = open(InvestorProfileModel {});
        // The draft already has its id, as it would after a submission, so the save is one of a
        // known draft.
        screen.viewModel->createFolioModel.folioId = "77";
        screen.viewModel->currentIndex.setValue(4);
        api->saved.clear();
        // The reply is a success whose data has a folio number beside the id. The wizard is
        // expected to go on to that folio and to keep the reply's message off the screen.
        api->saveReplies = { { true, "This folio has already been created.",
            SaveFolioResponseModel::fromDict(Dict { { "id", "77" }, { "folioNumber", "91100001" } }) } };
        (screen.*c.tap)();
        clock.runUntilIdle();
        shown->driver.settle();

        ASSERT_EQ(api->saved.size(), 1u);
        auto* first = dynamic_cast<MakeFirstInvestmentViewController*>(screen.navigationController()->topViewController());
        ASSERT_TRUE(first) << "not the review, and not the bank page again";
        EXPECT_EQ(first->folioNumberLabel->text(), std::optional<std::string>("Folio Number 91100001"));
        EXPECT_FALSE(toastShown("This folio has already been created."));
    }
}

// A save whose answer never came may have been kept. An investor with folios is sent to Saved
// Items; a first folio's investor cannot reach them yet, and is told that trying again is safe.
TEST_F(FolioWizardScreenTest, anUnconfirmedSaveSaysWhereToLookOnlyWhereTheInvestorCanLook)
{
    for (bool firstFolio : { true, false }) {
        SCOPED_TRACE(firstFolio ? "the investor's first folio" : "another folio");
        auto& screen = open(InvestorProfileModel {}, std::nullopt, firstFolio);
        api->saved.clear();
        // A failed reply with the text used when the outcome is unknown. It is the same in both
        // passes, so any difference in the toast comes from the first-login flag.
        api->saveReplies = { { false, store::localizedString(saveOutcomeUnknownMessage), std::nullopt } };
        next();

        ASSERT_EQ(api->saved.size(), 1u);
        EXPECT_EQ(screen.viewModel->currentIndex.value(), 0) << "not moved on";
        // Each pass checks both messages, so exactly one of them may show: an investor with folios
        // sees the reply's text, a first folio's investor sees the other in its place.
        EXPECT_EQ(toastShown(firstFolioSaveUnconfirmedMessage), firstFolio);
        EXPECT_EQ(toastShown(saveOutcomeUnknownMessage), !firstFolio);
    }
}

// Yes, a residency, Next, Previous, Next: the page comes back with Yes over its entry (the tax
// status presets No only for a page with none), so the save, the review and the submission carry
// the declaration; the investor's own No still leaves it out.
TEST_F(FolioWizardScreenTest, aDeclaredResidencySurvivesPreviousAndNext)
{
    // A missing key reads as true, that is, tax paid in India, so the body has to say false
    // outright to count as paying abroad.
    auto payingAbroad = [](Dict const& body) { return body["soleApplicantDetail"].value("payTaxInIndia", true) == false; };
    // The list must hold exactly one entry, so a residency sent twice after Previous and Next
    // fails as well. countryName carries "GB", the first value of the picked country, not the
    // "United Kingdom" beside it.
    auto declared = [](Dict const& body) {
        auto const& list = body["soleApplicantDetail"]["payOutsideIndiaAddresses"];
        return list.is_array() && list.size() == 1 && list[0].value("countryName", "") == "GB" && list[0].value("taxIdNumber", "") == "UTR1234567";
    };
    for (bool investorSaysNo : { false, true }) {
        SCOPED_TRACE(investorSaysNo ? "No chosen after the entry" : "Yes with an entry");
        CreateFolioModel folio;
        folio.incomeDetailsModel = IncomeDetailsModel { .taxStatusCode = "01" };
        auto& screen = open(InvestorProfileModel {}, folio);
        api->saved.clear();
        api->submitted.clear();
        // Four Nexts and the one inside review() take five of these.
        api->saveReplies.assign(7, savedWith(Dict { { "id", "77" } }));
        next();
        next();
        auto* tax = dynamic_cast<TaxResidencyViewController*>(screen.viewModel->currentVC().get());
        ASSERT_TRUE(tax);
        EXPECT_TRUE(tax->noButton->isSelected()) << "tax status 01 presets No";

        // Set after the first two pages have been passed, so that the residency form has one row
        // in each picker. lists belongs to the fixture, so in the second pass these answers are in
        // place from the start.
        lists->onCountry = FakeCreateFolioAPI::reply(CountryListReply { true, "OK", std::vector<CountryModel> { { "GB", "United Kingdom" } } });
        lists->onTaxIdType = FakeCreateFolioAPI::reply(TaxIdTypeListReply { true, "OK", std::vector<TaxIdTypeModel> { { "Unique Taxpayer Reference", "UTR" } } });
        tax->API = lists;
        auto& driver = shown->driver;
        ASSERT_TRUE(driver.tap(tax->yesButton));
        driver.settle();
        auto* form = driver.visible<AddTaxResidencyViewController>();
        ASSERT_TRUE(form);
        // Done takes each wheel's one row.
        driver.tap(form->countryTextField);
        driver.dismissKeyboard();
        driver.tap(form->taxIdTypeTextField);
        driver.dismissKeyboard();
        driver.tap(form->taxIdNumberTextField);
        driver.type(form->taxIdNumberTextField, "UTR1234567");
        driver.dismissKeyboard();
        ASSERT_TRUE(driver.tap(form->doneButton));
        driver.settle();
        ASSERT_EQ(tax->taxResidencyViewModel->addTaxResidencyModels().size(), 1u);
        // No is tapped with the entry already made, so this pass shows that the answer decides
        // what is sent, not the mere presence of an entry.
        if (investorSaysNo) {
            ASSERT_TRUE(driver.tap(tax->noButton));
        }

        next();
        driver.tapAlertAction("OK"); // the nominee page's notice
        screen.previousAction();
        clock.runUntilIdle();
        driver.settle();
        // Previous must bring back the same page object; the checks through tax below rely on it.
        ASSERT_EQ(screen.viewModel->currentVC().get(), tax);
        EXPECT_EQ(tax->noButton->isSelected(), investorSaysNo) << "the entry keeps the answer it stood under";
        next();
        // The saves come from page 1, page 2, the residency page and, after Previous, the
        // residency page again. Index 3 is therefore the first body built from the page the
        // investor came back to.
        ASSERT_EQ(api->saved.size(), 4u);
        EXPECT_EQ(payingAbroad(api->saved[3]), !investorSaysNo);
        EXPECT_EQ(declared(api->saved[3]), !investorSaysNo);

        auto* shownReview = review();
        ASSERT_TRUE(shownReview);
        // The review is checked apart from the bodies: with No chosen it must list no residency,
        // although one was entered.
        EXPECT_EQ(shownReview->viewModel->taxResidencyDetailCellViewModel().addTaxResidencyModelArray.size(), investorSaysNo ? 0u : 1u);
        tap("submitButton");
        ASSERT_EQ(api->submitted.size(), 1u);
        EXPECT_EQ(payingAbroad(api->submitted[0]), !investorSaysNo);
        EXPECT_EQ(declared(api->submitted[0]), !investorSaysNo);
    }
}

// Cancel never offers to cancel a folio that exists: after a submission whose answer was lost,
// the review's Cancel and the wizard's (Back first) ask the server with a save, and a draft that
// is a folio goes on to that folio's first investment. A draft that is no folio, and every
// Cancel before a lost submission, asks as ever.
TEST_F(FolioWizardScreenTest, afterALostSubmissionCancelGoesOnToTheFolioTheDraftBecame)
{
    // Both answers are successes with the same id. The one for a draft that has become a folio
    // also has a folio number and a message.
    SaveFolioReply const isAFolio { true, "This folio has already been created.",
        SaveFolioResponseModel::fromDict(Dict { { "id", "77" }, { "folioNumber", "91100001" } }) };
    SaveFolioReply const noFolio = savedWith(Dict { { "id", "77" } });
    struct Case {
        char const* why;
        // lost submits first and gets no clear answer; fromWizard goes Back before tapping Cancel;
        // check is the reply waiting for the save that Cancel may make; asked tells whether the
        // offer to cancel must appear.
        bool lost;
        bool fromWizard;
        SaveFolioReply check;
        bool asked;
    };
    Case const cases[] = {
        { "the review, before any submission", false, false, noFolio, true },
        { "the wizard, before any submission", false, true, noFolio, true },
        { "the review, after a lost submission", true, false, isAFolio, false },
        { "the wizard, Back after a lost submission", true, true, isAFolio, false },
        { "the wizard, the draft no folio", true, true, noFolio, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        open(InvestorProfileModel {});
        api->saved.clear();
        // The first reply is for the save made by review(), the second for the one Cancel makes
        // after a lost submission. In the two cases without a submission the second stays in the
        // queue.
        api->saveReplies = { savedWith(Dict { { "id", "77" } }), c.check };
        api->submitReply = { false, store::localizedString(approvalOutcomeUnknownMessage), std::nullopt };
        ASSERT_TRUE(review());
        if (c.lost) {
            tap("submitButton");
            ASSERT_NE(shown->driver.alert(), nullptr);
            // The investor is shown this message, while the reply was given a different constant.
            EXPECT_EQ(shown->driver.alertMessage(), folioSubmissionUnconfirmedMessage);
            ASSERT_TRUE(shown->driver.tapAlertAction("OK"));
            clock.runUntilIdle();
        }
        if (c.fromWizard) {
            tap("backButton");
            // Back must land on the wizard itself, so that the cancelButton tapped next is the
            // wizard's and not the review's.
            ASSERT_EQ(top(), wizard.get());
        }
        tap("cancelButton");

        // One save comes from opening the review. A second means that Cancel asked the server, as
        // in the three cases with a lost submission.
        EXPECT_EQ(api->saved.size(), c.lost ? 2u : 1u) << "the server is asked only after a lost submission";
        auto* first = dynamic_cast<MakeFirstInvestmentViewController*>(top());
        if (c.asked) {
            EXPECT_FALSE(first);
            ASSERT_NE(shown->driver.alert(), nullptr);
            EXPECT_EQ(shown->driver.alertMessage(), cancelFolioMessage);
            shown->driver.tapAlertAction("NO");
        } else {
            EXPECT_EQ(shown->driver.alert(), nullptr) << "no offer to cancel a folio that exists";
            ASSERT_TRUE(first);
            EXPECT_EQ(first->folioNumberLabel->text(), std::optional<std::string>("Folio Number 91100001"));
        }
        // The indicator is shared by all screens, so one left showing by Cancel's save would stay
        // over whatever comes next. Checked on both outcomes.
        EXPECT_FALSE(services::ProgressHUD::isVisible());
    }
}

TEST_F(FolioWizardScreenTest, theEntryStaysOnAFailedFetchAndOpensTheWizardInFirstLoginMode)
{
    // This test builds its own screen and leaves wizard null, so next(), top() and review(), which
    // go through wizard, cannot be used here.
    auto entry = instantiate<FolioCreationViewController>(AppStoryboard::folio);
    entry->API = api;
    // The second fetch succeeds with no folio in it, as for an investor who has not saved one, and
    // must still open the wizard.
    api->fetchReplies = { { false, "Could not fetch", std::nullopt }, { true, "", std::nullopt } };
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->pushViewController(entry, false);
    shown = std::make_unique<test::FolioPageWindow>(navigation);

    entry->proceedAction();
    clock.runUntilIdle();
    shown->driver.settle();
    EXPECT_TRUE(toastShown("Could not fetch"));
    // A failed fetch pushes nothing, so the same entry can be asked again below.
    EXPECT_EQ(navigation->topViewController(), entry.get());

    entry->proceedAction();
    clock.runUntilIdle();
    shown->driver.settle();
    auto* opened = dynamic_cast<FolioCreationPageViewController*>(navigation->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isFirstTimeLogin);
    // The reverse of the wizard opened without the flag in the first test, where Save shows and
    // the log-out button is hidden.
    EXPECT_TRUE(opened->saveButton->isHidden());
    EXPECT_FALSE(opened->logoutButton->isHidden());
}

TEST_F(FolioWizardScreenTest, theFirstInvestmentShowsTheFolioAndOpensTheSipWizardInIt)
{
    auto first = instantiate<MakeFirstInvestmentViewController>(AppStoryboard::folio);
    // Given before the window loads the screen, so that the label can be filled from it.
    first->folio = "1234567890";
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->pushViewController(first, false);
    shown = std::make_unique<test::FolioPageWindow>(navigation);
    EXPECT_EQ(first->folioNumberLabel->text(), std::optional<std::string>("Folio Number 1234567890"));

    first->sipButtonTapped();
    shown->driver.settle();
    auto* sip = dynamic_cast<MakeSipViewController*>(navigation->topViewController());
    ASSERT_TRUE(sip);
    ASSERT_TRUE(sip->viewModel);
    // The folio number is carried over as the request's folioId, unchanged.
    EXPECT_EQ(sip->viewModel->requestModel.folioId, std::optional<std::string>("1234567890"));
}

}

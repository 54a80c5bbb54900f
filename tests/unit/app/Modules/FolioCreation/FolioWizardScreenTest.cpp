// The folio wizard driven through its screen: the header, the bar's titles, and save-then-advance
// with the folio id every later save carries; the entry's fetch.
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
    std::vector<SaveFolioReply> saveReplies;
    std::vector<SavedFolioReply> fetchReplies;
    std::vector<Dict> saved;
    int fetches = 0;

    rx::Observable<SavedFolioReply> savedFolioDetail(Dict const&) override
    {
        return rx::just(fetchReplies.at(static_cast<size_t>(fetches++)));
    }
    rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) override
    {
        saved.push_back(parameters);
        return rx::just(saveReplies.at(saved.size() - 1));
    }
    rx::Observable<SaveFolioReply> approveFolio(Dict const&) override { return rx::just(SaveFolioReply {}); }
};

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

SaveFolioReply savedWith(Dict data)
{
    return { true, "", SaveFolioResponseModel::fromDict(data) };
}

class FolioWizardScreenTest : public ::testing::Test {
protected:
    FolioWizardScreenTest() { registerAllStoryboards(); }

    FolioCreationPageViewController& open(std::optional<InvestorProfileModel> profile)
    {
        wizard = instantiate<FolioCreationPageViewController>(AppStoryboard::folio);
        wizard->updateData(std::nullopt, std::move(profile), false);
        wizard->API = api;
        wizard->viewControllers();
        auto const& pages = *wizard->viewModel->orderedViewControllers;
        if (auto income = std::dynamic_pointer_cast<IncomeDetailsViewController>(pages[0]))
            income->API = lists;
        if (auto fatca = std::dynamic_pointer_cast<FatcaDetailViewController>(pages[1]))
            fatca->API = lists;
        auto navigation = std::make_shared<ui::NavigationController>();
        navigation->pushViewController(wizard, false);
        shown = std::make_unique<test::FolioPageWindow>(navigation);
        return *wizard;
    }
    bool toastShown(std::string const& message) const
    {
        auto texts = shown->driver.overlayTexts();
        return std::find(texts.begin(), texts.end(), message) != texts.end();
    }
    void next()
    {
        wizard->nextAction();
        clock.runUntilIdle();
        shown->driver.settle();
    }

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

    api->saveReplies = { savedWith(Dict { { "id", "77" } }), savedWith(Dict::object()), { false, "Server busy", std::nullopt } };
    next();
    ASSERT_EQ(api->saved.size(), 1u);
    EXPECT_FALSE(api->saved[0].contains("id"));
    EXPECT_EQ(api->saved[0].value("newFolioComplete", true), false);
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "2/5 Steps");
    EXPECT_EQ(screen.nextButton->title(ui::ControlState::Normal), "Next  >");
    EXPECT_FALSE(screen.previousButton->isHidden());

    next(); // a reply without an id keeps the one the folio has
    ASSERT_EQ(api->saved.size(), 2u);
    EXPECT_EQ(api->saved[1].value("id", ""), "77");
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "3/5 Steps");

    next();
    EXPECT_TRUE(toastShown("Server busy"));
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "3/5 Steps");
    EXPECT_EQ(screen.viewModel->createFolioModel.folioId, std::optional<std::string>("77"));

    screen.previousAction();
    EXPECT_EQ(screen.stepsLabel->attributedText()->string(), "2/5 Steps");
    EXPECT_EQ(api->saved.size(), 3u);
}

TEST_F(FolioWizardScreenTest, aPickerCutsThePagesAtTheBarRidingOverItsSheetAndTheFormsEndComesUpAboveTheBar)
{
    auto& screen = open(InvestorProfileModel {});
    api->saveReplies.assign(4, savedWith(Dict { { "id", "77" } }));
    for (int page = 0; page < 4; ++page) {
        next();
        shown->driver.tapAlertAction("OK"); // the nominee's and the bank's notices
        shown->driver.settle();
    }
    auto* bank = dynamic_cast<BankDetailsViewController*>(screen.viewModel->currentVC().get());
    ASSERT_TRUE(bank);
    auto* pages = screen.pageViewController->view();
    auto* form = dynamic_cast<ui::ScrollView*>(bank->bankNameField->superview());
    ASSERT_TRUE(form);
    double restingBarTop = screen.bottomView->frame().minY();
    double pageHeight = pages->bounds().height();
    ASSERT_EQ(pages->frame().maxY(), restingBarTop);
    auto top = [](ui::View const& view) { return view.convert({ 0, 0 }, nullptr).y; };
    auto foot = [](ui::View const& view) { return view.convert({ 0, view.frame().height() }, nullptr).y; };

    ASSERT_TRUE(shown->driver.tap(bank->bankNameField));
    clock.runUntilIdle();
    shown->driver.settle();
    double sheet = services::KeyboardManager::shared().coveredHeight(*bank->bankNameField);
    ASSERT_GT(sheet, 44) << "a picker and its Done bar";
    EXPECT_EQ(screen.bottomView->frame().maxY(), screen.view()->bounds().height() - sheet) << "the bar rides on the sheet";
    EXPECT_EQ(pages->frame().maxY(), screen.bottomView->frame().minY()) << "nothing of the form shows under the bar";
    EXPECT_TRUE(pages->clipsToBounds());
    EXPECT_EQ(bank->view()->frame().height(), pageHeight) << "the page keeps its height, cut";
    form->setContentOffset(form->maximumContentOffset());
    EXPECT_LE(foot(*bank->chequeLeafImageView), top(*screen.bottomView)) << "the form's last part comes up above the bar";
    EXPECT_GE(top(*bank->chequeLeafImageView), top(*pages));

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
    screen.isFirstTimeLogin = true;
    screen.viewModel->currentIndex.setValue(4);
    api->saveReplies = { savedWith(Dict { { "id", "77" } }) };
    next();
    ASSERT_EQ(api->saved.size(), 1u);
    EXPECT_EQ(api->saved[0].value("newFolioComplete", false), true);
    auto* review = dynamic_cast<ReviewFolioViewController*>(screen.navigationController()->topViewController());
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->isFirstTimeLogin);
    ASSERT_TRUE(review->viewModel);
    EXPECT_EQ(review->viewModel->panNumber, std::optional<std::string>("ABCDE1234F"));
    EXPECT_EQ(review->viewModel->isMinor, std::optional<bool>(false));
    EXPECT_EQ(review->viewModel->requestModel.folioId, std::optional<std::string>("77"));
    EXPECT_EQ(review->viewModel->requestModel.saveStep, 6);
}

// After a submission whose answer was lost, the draft is a folio already: a save of it, by Next
// or by Save, is answered with that folio, and the wizard goes on to it rather than holding the
// investor on its pages.
TEST_F(FolioWizardScreenTest, aSaveOfADraftThatIsAFolioAlreadyGoesOnToThatFolio)
{
    using Tap = void (FolioCreationPageViewController::*)();
    struct Case {
        char const* why;
        Tap tap;
    };
    Case const cases[] = {
        { "Next on the bank page", &FolioCreationPageViewController::nextAction },
        { "Save", &FolioCreationPageViewController::saveAction },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto& screen = open(InvestorProfileModel {});
        screen.viewModel->createFolioModel.folioId = "77";
        screen.viewModel->currentIndex.setValue(4);
        api->saved.clear();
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

TEST_F(FolioWizardScreenTest, theEntryStaysOnAFailedFetchAndOpensTheWizardInFirstLoginMode)
{
    auto entry = instantiate<FolioCreationViewController>(AppStoryboard::folio);
    entry->API = api;
    api->fetchReplies = { { false, "Could not fetch", std::nullopt }, { true, "", std::nullopt } };
    auto navigation = std::make_shared<ui::NavigationController>();
    navigation->pushViewController(entry, false);
    shown = std::make_unique<test::FolioPageWindow>(navigation);

    entry->proceedAction();
    clock.runUntilIdle();
    shown->driver.settle();
    EXPECT_TRUE(toastShown("Could not fetch"));
    EXPECT_EQ(navigation->topViewController(), entry.get());

    entry->proceedAction();
    clock.runUntilIdle();
    shown->driver.settle();
    auto* opened = dynamic_cast<FolioCreationPageViewController*>(navigation->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->isFirstTimeLogin);
    EXPECT_TRUE(opened->saveButton->isHidden());
    EXPECT_FALSE(opened->logoutButton->isHidden());
}

TEST_F(FolioWizardScreenTest, theFirstInvestmentShowsTheFolioAndOpensTheSipWizardInIt)
{
    auto first = instantiate<MakeFirstInvestmentViewController>(AppStoryboard::folio);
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
    EXPECT_EQ(sip->viewModel->requestModel.folioId, std::optional<std::string>("1234567890"));
}

}

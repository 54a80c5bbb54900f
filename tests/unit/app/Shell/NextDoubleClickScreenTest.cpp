// A person's double click on Next, sent through the presenter as the page sends it (two presses
// 55 ms apart, both aimed at the screen shown at the first): the second press lands on what the
// first one brought and is refused, so a wizard shows its next page only and saves at most once,
// on every page of every wizard and of folio creation, each page answered and filled as a person
// would have it, and the mapped folios' Next lets the investor in on Home.
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/FolioCreation/View/FolioCreationPageViewController.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TabBar.h"
#include "presenter/Presenter.h"
#include "tests/support/SignInScreenFixture.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Modules/InitiateTransaction/TransactionStepTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace plenwick;

namespace {

/// Clicks on the window as the presenter's page sends them.
class PageClicks {
public:
    PageClicks(ui::Window& window, test::ManualClockScope& clock, std::function<void()> settle)
        : clock_(clock)
        , settle_(std::move(settle))
        , presenter_(window)
    {
    }

    /// The two presses of a double click, the first on `first`, the second on `second` (a key
    /// as the protocol names views) once the first was answered and 55 ms had passed; `before`
    /// runs once the screen aimed at is read, `between` after the first. The statuses of both.
    std::pair<std::string, std::string> doubleClick(std::string const& first, std::string const& second,
        std::function<void()> const& between = {}, std::function<void()> const& before = {})
    {
        long aimed = revisionShown();
        if (before)
            before();
        auto one = click(first, aimed);
        settle_();
        if (between)
            between();
        clock_.advance(0.055);
        auto two = click(second, aimed);
        settle_();
        return { one, two };
    }

private:
    long revisionShown()
    {
        auto reply = dict::parse(presenter_.handle("GET", "/api/screen", {}, "").body).value_or(Dict());
        return dict::integer(reply, "revision").value_or(-1);
    }

    std::string click(std::string const& key, long aimed)
    {
        Dict action = { { "action", "tap" }, { "key", key }, { "madeAgo", 0 }, { "aimedRevision", aimed } };
        auto reply = dict::parse(presenter_.handle("POST", "/api/action", {}, action.dump()).body).value_or(Dict());
        auto status = dict::string(reply, "status").value_or("");
        if (auto message = dict::string(reply, "message"))
            status += ": " + *message;
        return status;
    }

    test::ManualClockScope& clock_;
    std::function<void()> settle_;
    presenter::Presenter presenter_;
};

class NextDoubleClickScreenTest;

/// A wizard shown on its first page, and its flow.
struct OpenedWizard {
    std::shared_ptr<WizardPageHost> host;
    TransactionWizardViewModel* flow = nullptr;
};

/// What a page needs before its Next is double-clicked: the replies the next page asks for as
/// it opens, and the page filled as a person fills it.
using PagePreparation = std::function<void(NextDoubleClickScreenTest&, WizardPageHost&)>;

struct WizardRow {
    char const* name;
    std::function<OpenedWizard(NextDoubleClickScreenTest&)> open;
    /// Saves each Next makes (folio creation saves before each step).
    size_t savesEachNext = 0;
    /// The first pages' preparations, where a page needs more than empty replies.
    std::vector<PagePreparation> pages = {};
};

void PrintTo(WizardRow const& row, std::ostream* out)
{
    *out << row.name;
}

class NextDoubleClickScreenTest : public ::testing::TestWithParam<WizardRow>, public test::SignInScreenFixture {
public:
    NextDoubleClickScreenTest()
    {
        // What a page asks as it opens and a row does not script is answered empty: a failed
        // read would keep the progress overlay over Next for a moment.
        shell.handler = [scripted = shell.handler](net::FakeTransport::Recorded const& request) {
            auto reply = scripted(request);
            return reply.error ? test::envelope(true, "OK", Dict::object()) : reply;
        };
    }

    template<class Wizard>
    OpenedWizard open(AppStoryboard storyboard, std::function<void(Wizard&)> const& prepare = {})
    {
        auto wizard = instantiate<Wizard>(storyboard);
        if (prepare)
            prepare(*wizard);
        showRoot(wizard);
        settle();
        return { wizard, wizard->viewModel.get() };
    }

    size_t saves() const
    {
        size_t count = 0;
        for (auto const& request : shell.requests())
            count += request.url.find("/save") != std::string::npos || request.url.find("/folio/saveFolio") != std::string::npos;
        return count;
    }

    PageClicks clicks { *window, shell.clock, [this] { settle(); } };
};

TEST_P(NextDoubleClickScreenTest, aDoubleClickOnNextShowsTheNextPageOnlyAndSavesAtMostOnce)
{
    auto const& row = GetParam();
    auto [host, flow] = row.open(*this);
    ASSERT_TRUE(host && flow && flow->orderedViewControllers);
    auto const& pages = *flow->orderedViewControllers;
    ASSERT_GE(pages.size(), 2u);
    ASSERT_LE(row.pages.size() + 1, pages.size());
    // Every page but the last, whose Next opens the review (another screen).
    for (size_t index = 0; index + 1 < pages.size(); ++index) {
        SCOPED_TRACE("page " + std::to_string(index + 1));
        ASSERT_EQ(flow->currentIndex.value(), static_cast<int>(index));
        if (index < row.pages.size() && row.pages[index])
            row.pages[index](*this, *host);
        settle();
        // Next enabled as the filled page makes it, here and on the page it brings (whose own
        // Next the second press would take).
        auto complete = [&] { host->nextButtonEnable(true); };
        complete();
        auto before = saves();
        auto [first, second] = clicks.doubleClick("nextButton", "nextButton", complete, complete);
        EXPECT_EQ(first, "done");
        EXPECT_EQ(second, "refused: the screen was still changing") << "the second press lands on the page the first one brought";
        ASSERT_EQ(flow->currentIndex.value(), static_cast<int>(index + 1)) << "the next page only";
        ASSERT_FALSE(host->pageViewController->viewControllers().empty());
        EXPECT_EQ(host->pageViewController->viewControllers().front(), pages[index + 1]);
        EXPECT_EQ(saves() - before, row.savesEachNext);
        // A notice the page opens with (folio creation's nominee page) is read and closed.
        if (driver.alert())
            driver.tapAlertAction("OK");
        settle();
    }
}

Dict const savedFolio = { { "id", "NF-1" } };

std::vector<WizardRow> const wizardRows = {
    { "Purchase",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakePurchaseViewController>(AppStoryboard::purchase, [](MakePurchaseViewController& wizard) {
                wizard.viewModel = std::make_shared<MakePurchaseViewModel>(std::nullopt);
                wizard.viewModel->requestModel.folioId = "F1";
                wizard.isSavedTransaction = true;
            });
        } },
    { "SIP",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeSipViewController>(AppStoryboard::sipStory, [](MakeSipViewController& wizard) {
                wizard.viewModel = std::make_shared<MakeSipViewModel>(std::nullopt);
                wizard.viewModel->requestModel.folioId = "F1";
                wizard.isSavedTransaction = true;
            });
        } },
    { "RedemptionFromAHolding",
        [](NextDoubleClickScreenTest& test) {
            // The source page finds the holding in the folio's list and reads its free value.
            std::string schemes = "/folio/schemes";
            for (auto const& segment : folioSchemesSegments(TransactType::redeem))
                schemes += "/" + segment;
            test.script(schemes, test::envelope(true, "OK", Dict { { "schemes", Dict::array({ test::scheme("S1", "Alpha Fund", "EQUITY") }) } }));
            for (int read = 0; read < 2; ++read)
                test.script("/transaction/folio/scheme-value", test::envelope(true, "OK", Dict { { "freeValueAmount", 50000 }, { "freeValueUnits", 100 } }));
            return test.open<MakeRedemptionViewController>(AppStoryboard::redemption, [](MakeRedemptionViewController& wizard) {
                wizard.viewModel = std::make_shared<MakeRedemptionViewModel>(
                    RedeemModel::fromDict(Dict { { "folioNumber", "F1" }, { "schemeCode", "S1" }, { "units", 12.5 } }));
            });
        },
        0,
        {
            // The amount page reads the scheme's limits as it opens.
            [](NextDoubleClickScreenTest& test, WizardPageHost&) {
                test.script("/schemeValidation/redemption", test::envelope(true, "OK", Dict { { "minRedemptionAmt", 1000 }, { "minRedemptionUnit", 1 },
                    { "redeemAmtMultiples", 100 }, { "schemeType", "EQUITY" } }));
            },
            // Units within the free ones typed; the bank page reads the folio's payout banks.
            [](NextDoubleClickScreenTest& test, WizardPageHost& host) {
                auto& flow = *dynamic_cast<MakeRedemptionViewController&>(host).viewModel;
                auto& value = dynamic_cast<RedeemSelectValueViewController&>(*(*flow.orderedViewControllers)[1]);
                test.replaceText(value.valueTextField, "11");
                test.script("/folio/scheme/bankList", test::envelope(true, "OK", Dict { { "bankList", Dict::array({ Dict { { "bankName", "DEMO BANK" },
                    { "bankAcNo", "000111" }, { "ifscCode", "DEMO0000001" }, { "payoutId", "P1" } } }) } }));
            },
        } },
    { "Switch",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeSwitchViewController>(AppStoryboard::switchStory, [](MakeSwitchViewController& wizard) {
                wizard.initViewModel(SwitchModel::fromDict(Dict { { "folioNumber", "F1" }, { "sourceSchemeCode", "S1" } }));
            });
        } },
    { "STP",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeSTPViewController>(AppStoryboard::stpStory, [](MakeSTPViewController& wizard) { wizard.initViewModel(std::nullopt); });
        } },
    { "SWP",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeSWPViewController>(AppStoryboard::swpStory, [](MakeSWPViewController& wizard) { wizard.initViewModel(std::nullopt); });
        } },
    { "DTP",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeDTPViewController>(AppStoryboard::dtpStory, [](MakeDTPViewController& wizard) { wizard.initViewModel(std::nullopt); });
        } },
    { "FlexIndex", [](NextDoubleClickScreenTest& test) { return test.open<MakeFlexIndexViewController>(AppStoryboard::flexIndex); } },
    { "InstantRedemption",
        [](NextDoubleClickScreenTest& test) {
            test.script("/folio/active/instantRedemption",
                test::envelope(true, "OK", Dict { { "folioList", Dict::array({ Dict { { "folioNumber", "F1" }, { "activeFlag", true } } }) } }));
            return test.open<MakeInstantRedeemViewController>(AppStoryboard::instantRedeem,
                [](MakeInstantRedeemViewController& wizard) { wizard.initViewModel(std::nullopt); });
        },
        0,
        {
            // The folio's picker, opened a moment after the list, is put away; the amount page
            // reads the holding as it opens.
            [](NextDoubleClickScreenTest& test, WizardPageHost& host) {
                test.shell.clock.advance(0.5);
                host.view()->endEditing(true);
                test.script("/transaction/folio/scheme-value", test::envelope(true, "OK", Dict { { "freeValueAmount", 150000 } }));
            },
        } },
    { "FolioCreation",
        [](NextDoubleClickScreenTest& test) {
            for (int step = 0; step < 5; ++step)
                test.script("/folio/saveFolio", test::envelope(true, "OK", savedFolio));
            return test.open<FolioCreationPageViewController>(AppStoryboard::folio, [](FolioCreationPageViewController& wizard) {
                wizard.updateData(std::nullopt, InvestorProfileModel {}, false);
            });
        },
        // Income → FATCA/PEP → tax residency (the declaration's Next must not pass the question
        // by) → nominees → bank.
        1 },
};

INSTANTIATE_TEST_SUITE_P(EveryWizard, NextDoubleClickScreenTest, ::testing::ValuesIn(wizardRows),
    [](::testing::TestParamInfo<WizardRow> const& info) { return std::string(info.param.name); });

// The mapped folios' Next sets the signed-in root: the second press lands where the tab bar came
// and is refused, so the investor comes in on Home.
TEST(MappedFoliosDoubleClickScreenTest, theSecondPressOnNextOpensNoTab)
{
    test::SignedInShell app;
    app.shell.handler = [](net::FakeTransport::Recorded const&) {
        return net::FakeReply::json(Dict { { "status", true }, { "message", "Folios fetched." },
            { "data", Dict { { "folioMap", Dict { { "f1", "4455667788" } } } } } }
                                        .dump());
    };
    auto mapped = instantiate<MappedFoliosViewController>(AppStoryboard::folio);
    mapped->investorName = "Meera";
    auto stack = std::make_shared<ui::NavigationController>(mapped);
    stack->setNavigationBarHidden(true);
    app.window->setRootViewController(stack);
    app.shell.runUntil([&] { return mapped->nextButton->isUserInteractionEnabled(); });
    app.driver.settle();
    auto corner = mapped->nextButton->convert({ 0, 0 }, nullptr);
    auto size = mapped->nextButton->frame().size;
    ui::Point next { corner.x + size.width / 2, corner.y + size.height / 2 };

    PageClicks clicks(*app.window, app.shell.clock, [&] {
        app.shell.clock.runUntilIdle();
        app.driver.settle();
    });
    auto [first, second] = clicks.doubleClick("Next", "tabUnderNext", [&] {
        // The second press goes to the tab whose button lies under the pointer.
        auto* tabs = app.tabs();
        ASSERT_NE(tabs, nullptr);
        for (size_t index = 0; index < tabs->tabBar()->items().size(); ++index) {
            auto* button = tabs->tabBar()->buttonForItem(index);
            if (!button)
                continue;
            auto origin = button->convert({ 0, 0 }, nullptr);
            if (ui::Rect { origin, button->frame().size }.contains(next))
                button->name = "tabUnderNext";
        }
    });
    EXPECT_EQ(first, "done");
    ASSERT_NE(app.tabs(), nullptr) << "the signed-in root replaced the start";
    EXPECT_EQ(second, "refused: the screen was still changing");
    EXPECT_EQ(app.tabs()->selectedIndex(), 0) << "Home";
}

}

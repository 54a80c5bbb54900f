// A person's double click on Next, sent through the presenter as the page sends it (two presses
// 55 ms apart, both aimed at the screen shown at the first): the second press lands on what the
// first one brought and is refused, so a wizard shows its next page only and saves at most once,
// on the first page of the wizards whose Next turns the page at once, and the mapped folios'
// Next lets the investor in on Home.
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/MakePurchaseViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/MakePurchaseViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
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

struct WizardRow {
    char const* name;
    std::function<OpenedWizard(NextDoubleClickScreenTest&)> open;
    /// Saves each Next makes.
    size_t savesEachNext = 0;
};

void PrintTo(WizardRow const& row, std::ostream* out)
{
    *out << row.name;
}

class NextDoubleClickScreenTest : public ::testing::TestWithParam<WizardRow>, public test::SignInScreenFixture {
public:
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
    // The first page's Next: later pages ask the server as they open, and what they ask is left
    // unanswered here, so their Next may stay deaf.
    for (size_t index = 0; index < 1; ++index) {
        SCOPED_TRACE("page " + std::to_string(index + 1));
        ASSERT_EQ(flow->currentIndex.value(), static_cast<int>(index));
        // Each page complete as a person fills it: Next takes touches on this page and the next.
        auto complete = [&] { host->nextButtonEnable(true); };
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
    { "Switch",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeSwitchViewController>(AppStoryboard::switchStory, [](MakeSwitchViewController& wizard) {
                wizard.initViewModel(SwitchModel::fromDict(Dict { { "folioNumber", "F1" }, { "sourceSchemeCode", "S1" } }));
            });
        } },
    { "DTP",
        [](NextDoubleClickScreenTest& test) {
            return test.open<MakeDTPViewController>(AppStoryboard::dtpStory, [](MakeDTPViewController& wizard) { wizard.initViewModel(std::nullopt); });
        } },
    { "FlexIndex", [](NextDoubleClickScreenTest& test) { return test.open<MakeFlexIndexViewController>(AppStoryboard::flexIndex); } },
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

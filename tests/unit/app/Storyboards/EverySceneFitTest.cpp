// Every scene of every storyboard on both phones, shown as the app shows it (over the screens
// that open it, its tables given rows, its fields filled and left with what their lookups' replies
// name, then with warnings, its rows hidden and its switches flipped, the keyboard up): nothing
// past the sides, nothing below the foot that no scroll brings into sight, no blank band at a
// page's end, no text over text, nothing cut by the box that holds it or left under the floating
// button, and room under each field for its warning: each field's warning shown alone moves
// nothing else on the page.
// What a failed or an empty reply brings, and the screens built in code, the same. And every
// wheel field, filled and empty, passed by with next and previous and left by Escape, keeps every
// field's text.
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/ErrorView.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NoRecordView.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/AddNominee.h"
#include "app/Modules/FolioCreation/View/AddTaxResidency.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/CardTypeSelctionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/FolioNomineeBankScenes.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Window.h"
#include "platform/json/Dict.h"
#include "platform/net/Session.h"
#include "platform/services/FootBar.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/LineChartView.h"
#include "platform/services/PieChartView.h"
#include "platform/services/ProgressHUD.h"
#include "platform/services/Toast.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/DateRangePickerViewController.h"
#include "platform/ui/MailComposeViewController.h"
#include "platform/ui/Switch.h"
#include "tests/support/FloatingButtons.h"
#include "tests/support/KeyboardWalk.h"
#include "tests/support/NamedView.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Storyboards/SceneFitChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace plenwick;

// Named apart: the test program compiles in unity batches.
namespace everySceneFit {
namespace {

/// Scenes this test cannot show, or a check it leaves to a fix under way, and why ("*" for
/// every scene; no check for the whole scene).
struct Unjudged {
    char const* board;
    char const* scene;
    std::optional<Check> check;
    char const* reason;
};
std::vector<Unjudged> const cannotJudge {};

/// States of a scene this test does not bring about, and why; each scene itself is judged. A
/// state passed over that this list does not name fails, and so does an entry passed over no
/// more, so that the list stays true.
struct Unshown {
    char const* scene;
    char const* state;
    char const* reason;
};
// Why an input goes untyped.
char const* const lastFlipHidesIt = "shown only with a choice that a later flip takes back, and not brought back by making that choice again";
char const* const opensOnTap = "it opens a wheel or calendar on a tap and refuses the keyboard; the screen it opens is judged as a scene of its own";
std::vector<Unshown> const cannotShow {
    { "SelectBankViewController", "bankTextField never typed",
        "its banks are asked for the folio and scheme the source page chose, which this test does not give the page" },
    { "SystematicSIPTopUpViewController", "sipPercentageTextField never typed", lastFlipHidesIt },
    { "SystematicSIPTopUpViewController", "capMonthTextField never typed", opensOnTap },
    { "SipInstallmentViewController", "sipPercentageTextField never typed", lastFlipHidesIt },
    { "SipInstallmentViewController", "capMonthTextField never typed", opensOnTap },
    { "RolloverViewController", "folioTextField never typed", "shown on the History tab; the keyboard pass types the tab the last flip leaves" },
    { "AccountStatementViewController", "schemeNameTextField never typed", lastFlipHidesIt },
    { "FolioEditContactViewController", "mobileTextField never typed",
        "it opens behind the page's Edit button, which no general rule here taps; FolioContactSmallPhoneTest judges it" },
    { "FolioEditContactViewController", "emailTextField never typed",
        "it opens behind the page's Edit button, which no general rule here taps; FolioContactSmallPhoneTest judges it" },
};

/// What the checks find that the app keeps on purpose, each named with where it shows and why; an
/// entry that finds nothing fails, so the list says what the screens do now. The screen, the
/// check and words of the finding.
struct Known {
    char const* pass; // "fit", or the reply judged
    char const* scene;
    Check check;
    char const* words;
    char const* reason;
};
std::vector<Known> const keptFindings {
    // Blank room kept on purpose: states the app does not reach this way, or room kept so that
    // nothing moves when a warning or the spinner shows.
    { "fit", "CalendarViewController", Check::Gap, "calendarView's part keeps its room", "a blank part of the calendar keeps 87 points under the header" },
    { "fit", "SchemeListViewController", Check::Gap, "where searchView keeps its room",
        "shown with nothing to ask a list for, the page says \"No Schemes Found\" in its middle; the hidden search box lies in the blank above" },
    { "fit", "ValidatePinViewController", Check::Gap, "firstPinTextField's warning keeps its room",
        "the PIN boxes' warning room and the centred layout leave about 100 points; perhaps by design" },
    // The overview of an investor holding nothing, as decided: totals of 0.00, the chart's words
    // for no data and no class tiles, since only the Total row comes back.
    { "empty", "InvestorOverviewViewController", Check::EmptyReply, "collectionView shows no row",
        "without holdings there are no class tiles under the pie chart; the chart says \"No chart data available.\"" },
    { "empty", "DashboardViewController", Check::EmptyReply, "collectionView shows no row",
        "the dashboard opens on the overview page, which has no class tiles without holdings (as InvestorOverviewViewController)" },
};

/// The warnings a scene with fields shows in labels of their own that are no rule of its form, and
/// why; every other one must be named to the keyboard manager as its form's rule, so that it comes
/// whole at rest while it holds the form's action. An entry met on no scene fails.
struct NoFormRule {
    char const* scene;
    char const* label;
    char const* reason;
};
std::vector<NoFormRule> const noFormRules {
    { "ValidatePinViewController", "warningLabel", "the server's reply to a PIN sent; nothing typed waits on it" },
};
std::set<size_t>& noFormRulesMet()
{
    static std::set<size_t> met;
    return met;
}

/// Containers: their screens are scenes of their own.
std::vector<std::pair<char const*, char const*>> const containers {
    { "Folio", "PageViewController" },
    { "LoginAndRegistration", "LoginNavigationController" },
    { "LoginAndRegistration", "ForgotUserIdNavigationController" },
    { "LoginAndRegistration", "ForgotPasswordNavigationController" },
    { "LoginAndRegistration", "UnlockUserIDNavigationController" },
    { "LoginAndRegistration", "ForgetFolioNavigationController" },
    { "TabBar", "BaseNavigationViewController" },
    { "TabBar", "TabBarViewController" },
    { "TabBar", "HomeNavigationController" },
    { "TabBar", "DashboardNavigationController" },
    { "TabBar", "TransactionsNavigationController" },
    { "TabBar", "ProfileNavigationController" },
};

/// What the test passed over, by scene and state, across both phones; and the kept findings met.
struct Passed {
    std::string pass = "fit";
    std::set<std::pair<std::string, std::string>> skipped;
    std::set<size_t> knownMet;
    size_t typed = 0;
    size_t typedFromTheEnd = 0;
    size_t picked = 0;
    size_t chosen = 0;
};
Passed& passed()
{
    static Passed all;
    return all;
}

/// Notes a state of `scene` passed over (`why` says how); a state no list names fails.
void skip(std::string const& scene, std::string const& state, std::string const& why)
{
    passed().skipped.insert({ scene, state });
    bool named = std::ranges::any_of(cannotShow, [&](Unshown const& entry) { return scene == entry.scene && state == entry.state; });
    if (!named)
        ADD_FAILURE() << scene << ": passed over \"" << state << "\" (" << why << "), which cannotShow does not name";
}

bool matches(char const* pattern, std::string const& name)
{
    return std::string_view(pattern) == "*" || name == pattern;
}

/// The entry that leaves `check` of the scene unjudged (any check when none is given), if any.
Unjudged const* unjudged(std::string const& board, std::string const& scene, std::optional<Check> check = std::nullopt)
{
    auto found = std::ranges::find_if(cannotJudge, [&](Unjudged const& entry) {
        return matches(entry.board, board) && matches(entry.scene, scene) && (!entry.check || (check && *entry.check == *check));
    });
    return found == cannotJudge.end() ? nullptr : &*found;
}

// ---------------------------------------------------------------------------------------------
// Showing a scene as the app does

bool isContainer(ui::ViewController const& controller)
{
    return dynamic_cast<ui::NavigationController const*>(&controller) || dynamic_cast<ui::TabBarController const*>(&controller)
        || dynamic_cast<ui::PageViewController const*>(&controller);
}

/// A wizard's host shows its pages below its header.
constexpr double wizardHeaderHeight = 88;

/// Any wizard's page in the hosts' own frame: their header, page area and bottom bar, the page
/// shown as a host shows its first page (and the new folio's title above it on that wizard).
class AnyPageHost final : public WizardPageHost {
public:
    void show(std::shared_ptr<ui::ViewController> const& page, double titleHeight)
    {
        initializePageViewController(page);
        if (titleHeight <= 0 || !pageViewController)
            return;
        auto width = view()->bounds().width();
        auto title = std::make_shared<ui::View>(ui::Rect { 0, wizardHeaderHeight, width, titleHeight });
        title->setBackgroundColor(ui::Color::white());
        view()->addSubview(title);
        auto frame = pageViewController->view()->frame();
        pageViewController->view()->setFrame({ frame.minX(), frame.minY() + titleHeight, frame.width(), frame.height() - titleHeight });
        if (page->viewIfLoaded())
            page->view()->setFrame(pageViewController->view()->bounds());
    }

protected:
    void popUpConditon() override { }
};

char const* const hostBoard = "EverySceneFitHost";

/// The app's pictures while a test runs, at the sizes its image table draws them: a picture
/// stretched out of its shape shows.
struct Pictures {
    Pictures()
    {
        ui::Image::clearAssets();
        ui::Image::registerAssetDirectory(PW_SOURCE_DIR "/config/resources");
    }
    ~Pictures() { ui::Image::clearAssets(); }
};

/// The hosts' storyboard while a test runs; the scenes judged are the app's alone.
struct HostBoard {
    HostBoard()
    {
        ui::Storyboard::define(hostBoard).scene<AnyPageHost>("AnyPageHost", [](AnyPageHost& vc, ui::SceneBuilder& b) {
            layoutWizardScene(vc, b, "Wizard");
        });
    }
    ~HostBoard() { ui::Storyboard::remove(hostBoard); }
    /// The app's scenes (its storyboards are registered with the first signed-in app).
    static std::vector<std::pair<std::string, std::string>> scenes()
    {
        auto all = ui::allScenes();
        std::erase_if(all, [](auto const& scene) { return scene.first == hostBoard; });
        return all;
    }
};

/// Lists that keep the tab bar and the "+" keep them only above screens that keep them too: each
/// is shown over the screens the app opens it over, on the stack it is pushed on.
struct Opening {
    char const* scene;
    bool onSignedInStack; // the side menu's screens go above the tabs
    std::vector<std::pair<char const*, char const*>> below;
};
std::vector<Opening> const openings {
    { "MyFolioDetailViewController", false, { { "MyFolio", "MyFolioViewController" } } },
    { "SCListViewController", false, { { "SystematicCorner", "SCTransactionTypeListViewController" } } },
    { "RUDViewController", true, {} },
    { "RUDDetailViewController", true, { { "LeftMenu", "RUDViewController" } } },
};

/// What the server answers to a lookup of a value the investor typed, by the path it asks: the
/// rows its reply brings, each with a name as long as a reply may bring it (a distributor's, and
/// its one EUIN, which the page then takes). Every other request stays unanswered, so that each
/// screen shows as it waits for its reply.
char const* const schemeLimits = R"({"status": true, "message": "Scheme validated successfully.", "data": {
        "minFirstPurchaseAmt": 5000, "minAddlPurchaseAmt": 1000, "webPurchaseEnabled": "Y",
        "validationType": "REDEMPTION", "endingType": "AMOUNT", "monMinAmt": 1000, "monAmtMultiples": 100,
        "monMinInstallmentNumber": 6, "dailyMinAmt": 500, "dailyAmtMultiples": 1, "dailyMinInstallmentNumber": 7,
        "quarterlyMinAmt": 3000, "quarterlyAmtMultiples": 100, "quarterlyMinInstallmentNumber": 4, "topupMinAmt": 100,
        "topupAmtMultples": 100, "topupMinPercentage": 5, "topupPercentageMultples": 5, "sipEnabled": "Y",
        "dailyMaxAmt": 100000, "dailyMaxInstallmentNumber": 30, "weeklyAmtMultiples": 1, "weeklyMinAmt": 100,
        "weeklyMaxAmt": 100000, "weeklyMinInstallmentNumber": 6, "weeklyMaxInstallmentNumber": 52,
        "monMaxAmt": 1000000, "monMaxInstallmentNumber": 120, "quarterlyMaxAmt": 1000000,
        "quarterlyMaxInstallmentNumber": 40, "sourceFlag": "N", "stpEnabled": "Y", "halfYearlyAmtMultiples": 100,
        "halfYearlyMinAmt": 6000, "halfYearlyMaxAmt": 1000000, "halfYearlyMinInstallmentNumber": 2,
        "halfYearlyMaxInstallmentNumber": 20, "yearlyAmtMultiples": 100, "yearlyMinAmt": 12000,
        "yearlyMaxAmt": 1000000, "yearlyMinInstallmentNumber": 1, "yearlyMaxInstallmentNumber": 10,
        "minInstallDivisionFlag": "N", "swpEnabled": "Y", "swpTaxCode": "G", "switchOutMinAmt": 1000,
        "switchOutMinUnit": 0.001, "switchOutMaxAmt": 0, "switchOutMaxUnit": 0, "switchInMinAmt": 1000,
        "switchInMinUnit": 0, "switchInMaxAmt": 10000000, "switchInMaxUnit": 0, "switchAmtMultiples": 1,
        "switchInMinAddlPurchaseAmt": 1000, "addlswitchInPurchase": false, "switchInUnitEnabled": "Y",
        "minRedemptionAmt": 1000, "minRedemptionUnit": 1, "redeemAmtMultiples": 100, "schemeType": "EQUITY",
        "minAmount": "1000", "multiples": "100", "investmentOption": "DIVIDEND", "isGrowth": false, "dtpEnabled": "Y",
        "dividendReinvestmentApplicable": true, "dividendPayoutApplicable": true, "addlPurchase": false}})";

std::string const foliosReply = R"({"status": true, "message": "OK", "data": {"folioList": [{"folioId": "id1", "folioNumber": "1234567890123",
        "activeFlag": true}, {"folioId": "id2", "folioNumber": "9876543210", "activeFlag": true}]}})";
std::string const payoutBanks = R"({"bankName": "Western Co-operative Bank of India Ltd", "bankAcNo": "XXXXXXXX9012", "bankAcType": "SAVINGS",
        "bankBranch": "Fort", "bankCity": "Mumbai", "ifscCode": "HRBR0001234", "payoutId": "P1", "payoutDescription": "NEFT",
        "bankEligible": "Y", "primaryFlag": true})";

struct Lookup {
    char const* path;
    std::string reply;
};
std::vector<Lookup> const lookups {
    { "/getEuin/", R"({"status": true, "message": "OK", "data": {"distributorName": "Sixty Seven Wealth Advisors and Distributors Private Limited",
        "euinList": [{"euinName": "Asha Verma Srinivasan Raghavan", "euinCode": "E123456"}]}})" },
    // A scheme chosen: the limits of every flow in one reply, a dividend scheme's, so that every
    // row a choice brings shows.
    { "/schemeValidation/", schemeLimits },
    { "/validation/flexIndex", schemeLimits },
    // A folio's saved KYC details and the lists they name: the form opens complete, its Save enabled,
    // as an investor's who comes to change a figure.
    { "/profile/get/fatca/complete/details", R"({"status": true, "message": "OK", "data": {"occupation": "2", "politicalStatus": "NONE",
        "annualIncomeSlab": "3"}})" },
    { "/folio/occupation", R"({"status": true, "message": "OK", "data": {"investorOccupations": [{"occupationCode": "1",
        "occupationDescription": "Business"}, {"occupationCode": "2", "occupationDescription": "Service"}]}})" },
    { "/folio/income-slab", R"({"status": true, "message": "OK", "data": {"incomeSlabList": [{"incomeCode": 2,
        "incomeDescription": "1-5 Lacs"}, {"incomeCode": 3, "incomeDescription": "5-10 Lacs"}]}})" },
    // The lists a wheel picks from: the investor's folios, a folio's schemes and banks; a scheme's
    // holding, so that its amount page asks for a figure.
    { "/folio/active-list", foliosReply },
    { "/folio/active/instantRedemption", foliosReply },
    { "/folio/reinvest/folio/list", R"({"status": true, "message": "OK", "data": {"folioMap": ["1234567890123", "9876543210"]}})" },
    { "/scheme/reinvest", R"({"status": true, "message": "OK", "data": {"reinvestSchemeDTOs": [{"schemeCode": "EQ02D", "schemeName":
        "Plenwick Emerging Businesses Flexi Cap Fund Regular Plan Growth Option", "dividendOption": "PAYOUT"}]}})" },
    { "/folio/schemes", R"({"status": true, "message": "OK", "data": {"schemes": [{"schemeCode": "EQ02D", "schemeName":
        "Plenwick Emerging Businesses Flexi Cap Fund Regular Plan Growth Option"}, {"schemeCode": "DB01G", "schemeName": "Plenwick Short Term Debt Fund"}]}})" },
    { "/folio/scheme/bankList", R"({"status": true, "message": "OK", "data": {"bankList": [)" + payoutBanks + "]}}" },
    { "/instantRedemption", R"({"status": true, "message": "OK", "data": {"schemeList": [{"schemeCode": "LQ01G", "schemeName":
        "Plenwick Liquid Fund Regular Plan Growth Option"}], "bankList": [)" + payoutBanks + "]}}" },
    // The payment banks: the SIP's e-mandate banks (asked before the other "/bank/list" paths
    // match), the net-banking banks, the last (the one a wheel's pick takes) asking for the
    // account the payment comes from, and the investor's accounts at it.
    { "/bank/list/sip", R"({"status": true, "message": "OK", "data": {"bankList": [{"bankName": "Kaveri Bank", "bankCode": "KVB",
        "accountNumber": "1122334455", "payoutId": "E2"}, {"bankName": "Western Co-operative Bank of India Ltd", "bankCode": "WCB",
        "accountNumber": "00223344556677", "payoutId": "E3"}]}})" },
    { "/bank/list", R"({"status": true, "message": "OK", "data": {"bankList": [{"bankCode": "KVB", "bankName": "Kaveri Bank",
        "tpvEnableFlag": "N", "gateWayVendor": "BILLDESK"}, {"bankCode": "WCB", "bankName": "Western Co-operative Bank of India Ltd",
        "tpvEnableFlag": "Y", "gateWayVendor": "BILLDESK"}]}})" },
    { "/bank/account", R"({"status": true, "message": "OK", "data": {"accountNumbers": ["00223344556677", "00223344998877"]}})" },
    { "/transaction/folio/scheme-value", R"({"status": true, "message": "OK", "data": {"currentNavValue": 123.4567, "exitLoad": 1,
        "totalCurrentValueUnits": 8101.013, "totalCurrentValueAmount": 1000123.45, "lockedValueUnits": 0, "lockedValueAmount": 0,
        "freeValueUnits": 8101.013, "freeValueAmount": 1000123.45}})" },
};

net::FakeReply answerLookups(net::FakeTransport::Recorded const& request)
{
    for (auto const& lookup : lookups) {
        if (request.url.find(lookup.path) != std::string::npos)
            return net::FakeReply::json(lookup.reply);
    }
    return net::FakeReply::hang();
}

/// The signed-in app on one phone: the tabs with their roots, the "+", the side menu.
struct SignedInApp {
    explicit SignedInApp(std::function<net::FakeReply(net::FakeTransport::Recorded const&)> answer)
    {
        shell.shell.handler = std::move(answer);
        shell.installTabs();
    }
    test::SignedInShell shell;
    test::AppShellEnvironment& env() { return shell.shell; }
    ui::Window& window() { return *shell.window; }
};

/// Every request the server answers answered and its reply shown (a failed one passes the
/// session's retry hook, off the main thread); those it leaves unanswered still wait.
void awaitReplies(SignedInApp& app)
{
    auto const& manager = app.env().delegate->sessionManager;
    bool answered = test::runMainQueueUntil([&] {
        app.env().clock.runUntilIdle();
        size_t waiting = 0;
        for (auto const& transport : app.env().transports)
            waiting += transport->pendingCount();
        return !manager || manager->session()->runningCount() <= waiting;
    }, 5);
    EXPECT_TRUE(answered) << "a reply never came";
    app.env().clock.runUntilIdle();
}

/// A scene shown as the app shows it: a tab's root with its tab chosen, or pushed over the screens
/// that open it (the tab bar and the "+" as the signed-in stacks leave them), or presented.
struct ShownScene {
    SignedInApp* app = nullptr;
    std::shared_ptr<ui::ViewController> scene;
    /// A wizard's page: the host it shows in.
    std::shared_ptr<AnyPageHost> host;

    /// What is judged: the page with its host's header and bar, else the scene.
    ui::View& root() const { return host ? *host->view() : *scene->view(); }
    double foot() const
    {
        auto& window = app->window();
        auto* tabs = app->shell.tabs();
        auto* bar = tabs ? tabs->tabBar() : nullptr;
        bool covered = app->shell.base()->viewControllers().size() > 1 || app->shell.base()->presentedViewController()
            || tabs->presentedViewController();
        return !covered && bar && bar->superview() && seen(*bar) ? test::frameInWindow(*bar).minY() : window.bounds().height();
    }
    ui::View* floatingButton() const
    {
        auto buttons = test::floatingButtons(app->window());
        return buttons.empty() ? nullptr : buttons.front();
    }
    /// Still on top, as a tap that opened another screen would leave it no longer.
    bool onTop() const
    {
        auto* outer = host ? static_cast<ui::ViewController*>(host.get()) : scene.get();
        if (outer->presentedViewController() || scene->presentedViewController())
            return false;
        auto* stack = outer->navigationController();
        return !stack || stack->topViewController() == outer;
    }
};

/// The page given the first of the flows' requests it takes (a distributor's page serves them all).
template<class... Request>
bool prepareAsFirstOf(ui::ViewController& scene)
{
    auto prepared = [&scene]<class Each>(Each request) {
        auto* page = dynamic_cast<WizardPage<Each>*>(&scene);
        if (page)
            page->prepare(request);
        return page != nullptr;
    };
    return (prepared(Request {}) || ...);
}

/// A wizard's page gets its flow's request before it shows, as the wizard gives it, and with it
/// the rows its request leaves hidden (the transfer's dates and installments wait for a
/// frequency) and its view model (the instalment page has none before). Whether it is a page.
bool prepareAsItsFlow(ui::ViewController& scene)
{
    return prepareAsFirstOf<STPRequestModel, SipRequestModel, PurchaseRequestModel, SwitchModel, DTPRequestModel, FlexIndexRequestModel,
        SWPRequestModel, RedeemModel, InstantRedeemModel, CreateFolioModel>(scene);
}

/// The lists an investor fills on the folio pages get their rows as the add screens hand them
/// back: the page then shows its list in place of the empty list's text.
void addAsTheInvestorWould(ui::ViewController& scene)
{
    if (auto* nominees = dynamic_cast<AddNominee*>(&scene)) {
        for (auto const* name : { "Asha Verma", "Rohan Verma" })
            nominees->nomineeAdded({ .dob = "12-Mar-1985", .minor = false, .nomineeName = name, .nomineeRelation = "Spouse", .percentage = 50 }, 50);
    }
    if (auto* residencies = dynamic_cast<AddTaxResidency*>(&scene))
        residencies->taxResidencyAdded({ .taxIdType = "Tax Identification Number", .countryName = "United Kingdom",
            .countryNameCode = "GB", .taxIdTypeCode = "TIN", .taxIdNumber = "AB123456C" });
}

/// A screen that takes its view model from the screen that opens it gets one, as a new
/// purchase gives it.
void giveAsItsOpenerGives(ui::ViewController& scene)
{
    if (auto* folios = dynamic_cast<FolioOptionViewController*>(&scene); folios && !folios->viewModel)
        folios->viewModel = std::make_shared<FolioOptionViewModel>(std::nullopt);
    // The page its title names: net banking, whose bank may ask for the account.
    if (auto* payment = dynamic_cast<CardTypeSelctionViewController*>(&scene); payment && !payment->viewModel) {
        PurchaseRequestModel purchase;
        purchase.folioId = "1234567890123";
        payment->initViewModel(purchase);
        payment->paymentType = PaymentType::netbanking;
    }
}

std::optional<ShownScene> show(SignedInApp& app, std::string const& board, std::string const& identifier)
{
    ShownScene shown { &app, nullptr };
    auto* tabs = app.shell.tabs();
    auto const& children = tabs->viewControllers();
    for (size_t index = 0; index < children.size(); ++index) {
        auto* stack = dynamic_cast<ui::NavigationController*>(children[index].get());
        if (stack && !stack->viewControllers().empty() && stack->viewControllers().front()->sceneIdentifier() == identifier) {
            tabs->setSelectedIndex(static_cast<int>(index));
            applyFloatingButtonRule();
            shown.scene = stack->viewControllers().front();
        }
    }
    if (!shown.scene) {
        shown.scene = ui::instantiate(board, identifier);
        if (!shown.scene || isContainer(*shown.scene))
            return std::nullopt;
        bool page = prepareAsItsFlow(*shown.scene);
        giveAsItsOpenerGives(*shown.scene);
        shown.scene->loadViewIfNeeded();
        std::shared_ptr<ui::ViewController> pushed = shown.scene;
        if (page) {
            // The new folio's pages show under its title.
            double title = dynamic_cast<WizardPage<CreateFolioModel>*>(shown.scene.get()) ? folioTitleHeight : 0;
            shown.host = ui::instantiate<AnyPageHost>(hostBoard, "AnyPageHost");
            shown.host->loadViewIfNeeded();
            shown.host->show(shown.scene, title);
            pushed = shown.host;
        }
        auto opening = std::ranges::find_if(openings, [&](Opening const& each) { return identifier == each.scene; });
        ui::NavigationController* stack = app.shell.tab(0);
        if (opening != openings.end() && opening->onSignedInStack)
            stack = app.shell.base();
        if (pushed->modalPresentationStyle != ui::ModalPresentationStyle::FullScreen) {
            tabs->present(pushed, false);
        } else {
            if (opening != openings.end()) {
                for (auto const& [belowBoard, belowScene] : opening->below) {
                    if (auto below = ui::instantiate(belowBoard, belowScene))
                        stack->pushViewController(below, false);
                }
            }
            stack->pushViewController(pushed, false);
        }
    }
    app.env().clock.runUntilIdle();
    return shown;
}

/// Back to the home tab's root, nothing presented, nothing edited.
void putAway(SignedInApp& app)
{
    if (auto* first = app.window().rootViewController()) {
        for (auto* each : { static_cast<ui::ViewController*>(app.shell.base()), static_cast<ui::ViewController*>(app.shell.tabs()), first }) {
            if (each && each->presentedViewController())
                each->dismiss(false);
        }
    }
    app.window().endEditing(true);
    app.shell.base()->popToRootViewController(false);
    for (size_t index = 0; app.shell.tab(index); ++index)
        app.shell.tab(index)->popToRootViewController(false);
    app.shell.tabs()->setSelectedIndex(0);
    applyFloatingButtonRule();
    services::ProgressHUD::hide();
    app.env().clock.runUntilIdle();
}

// ---------------------------------------------------------------------------------------------
// What the scene is given: rows, values, warnings

/// A value as an investor would type it into the field, so that its screen's rule passes.
std::string valueFor(CustomTextField const& field)
{
    std::string said = field.name + " " + field.placeholder().value_or("");
    std::ranges::transform(said, said.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](char const* word) { return said.find(word) != std::string::npos; };
    if (has("mobile") || has("phone"))
        return "9876543210";
    if (has("pin"))
        return "400001";
    if (has("mail"))
        return "asha.verma@example.com";
    if (has("ifsc"))
        return "HRBR0001234";
    if (has("pan"))
        return "ABCDE1234F";
    if (has("account"))
        return "123456789012";
    if (has("name"))
        return "Asha Verma";
    if (has("amount"))
        return "5000";
    // Shares of a whole that add up to it, so that its rule's message comes and goes as one is typed.
    if (has("share"))
        return "25";
    return "123456";
}

std::vector<CustomTextField*> fieldsOf(ui::View& root, bool hiddenToo = false)
{
    std::vector<CustomTextField*> fields;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (!hiddenToo && !seen(view))
            return;
        if (auto* field = dynamic_cast<CustomTextField*>(&view))
            fields.push_back(field);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return fields;
}

/// Each empty field filled as typed and left, top of the page first: its screen's rule answers,
/// with a warning or with none, and what leaving it asks of the server (a lookup of the value
/// typed) is sent.
void fill(ui::View& root)
{
    for (auto* field : fieldsOf(root)) {
        if (!field->text().empty())
            continue;
        field->setText(valueFor(*field));
        if (field->inputView || !field->isEnabled()) {
            field->textViewDidChange(); // a wheel's choice is written in code
            continue;
        }
        field->sendActions(ui::ControlEvent::EditingChanged);
        field->sendActions(ui::ControlEvent::EditingDidEnd);
        if (auto delegate = field->delegate.lock())
            delegate->textFieldDidEndEditing(*field);
    }
}

/// A warning that a width needs two lines for.
std::string twoLineWarning(double width, ui::Font const& font)
{
    double across = width / ui::characterWidth(font);
    size_t length = static_cast<size_t>(std::max(across, 8.0) * 1.5);
    std::string words;
    while (words.size() < length)
        words += "Please enter a valid value ";
    return words.substr(0, length);
}

std::string twoLineWarning(CustomTextField const& field)
{
    return twoLineWarning(field.bounds().width(), field.warningLabel->font());
}

/// A value shown under a caption of its own (a status a reply brings in red), not a warning.
bool isCaptioned(ui::Label const& label)
{
    auto const* parent = label.superview();
    return parent && !label.name.empty() && std::ranges::any_of(parent->subviews(), [&](auto const& each) {
        return each->name == label.name + "Caption";
    });
}

/// The warnings a page shows in labels of their own (a rule over several fields, a limit), in
/// whichever of a rule's colours: red, blank until the rule speaks or speaking, or the green of a
/// rule met (the flex sum).
std::vector<ui::Label*> standaloneWarningsOf(ui::View& root)
{
    std::vector<ui::Label*> labels;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (dynamic_cast<CustomTextField*>(&view) || dynamic_cast<ui::TableViewCell*>(&view))
            return;
        auto* label = dynamic_cast<ui::Label*>(&view);
        if (label) {
            auto color = label->textColor();
            bool red = color.red > 0.7 && color.green < 0.3 && color.blue < 0.3;
            if ((red || color == ValidationColors::okColor) && !isCaptioned(*label))
                labels.push_back(label);
            return;
        }
        if (!seen(view))
            return;
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return labels;
}

bool isBlank(std::string const& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

/// The warnings the fields hold shown again, each as if it came anew, a blank one as none.
void showWarningsAfresh(ui::View& root)
{
    for (auto* field : fieldsOf(root, /*hiddenToo=*/true)) {
        if (field->warningLabel->superview() != field)
            continue;
        auto text = field->warningLabel->text().value_or("");
        field->showWarningLabelWithString("");
        if (!isBlank(text))
            field->showWarningLabelWithString(text);
    }
}

std::string const rowValue = "12,34,567.89";
std::string const longValue = "Plenwick Emerging Businesses Flexi Cap Fund Regular Plan Growth Option";

/// Words this test makes up to be longer than a reply brings them: where a label cuts them
/// is no fault, what they run into is.
bool isInvented(std::string const& text)
{
    return text == rowValue || text == longValue || text == "₹12,34,56,789.00" || text == "31-Dec-2026 11:59 PM" || text == "1234567890123"
        || text == "Western Co-operative Bank of India Ltd" || text.starts_with("Please enter");
}

/// Every empty label shown in `view` given `value`, as a reply would fill it.
void fillLabels(ui::View& view, std::string const& value)
{
    if (auto* label = dynamic_cast<ui::Label*>(&view); label && seen(view) && label->text().value_or("").empty())
        label->setText(value);
    for (auto const& child : view.subviews())
        fillLabels(*child, value);
}

/// A long value of the kind a label's name tells, as a reply may bring it.
std::string longValueFor(ui::Label const& label)
{
    std::string name = label.name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](char const* word) { return name.find(word) != std::string::npos; };
    if (has("amount") || has("nav") || has("unit") || has("value") || has("balance") || has("total") || has("load") || has("charge"))
        return "₹12,34,56,789.00";
    if (has("date") || has("time"))
        return "31-Dec-2026 11:59 PM";
    if (has("number") || has("no") || has("folio") || has("code") || has("id") || has("account") || has("pan") || has("ifsc")
        || has("mobile") || has("phone") || has("pin"))
        return "1234567890123";
    if (has("scheme") || has("fund"))
        return longValue;
    return "Western Co-operative Bank of India Ltd";
}

/// Every empty label a page names outside its lists and fields, given a long value as a reply
/// fills it (a detail's, a summary's, a cancellation's figures): a value that wraps into what
/// follows, or that its box cuts, is caught. The warnings a rule speaks in stay empty.
void fillReplyLabels(ui::View& view)
{
    if (!seen(view) || dynamic_cast<ui::TableView*>(&view) || dynamic_cast<ui::CollectionView*>(&view) || dynamic_cast<ui::TextField*>(&view))
        return;
    if (auto* label = dynamic_cast<ui::Label*>(&view)) {
        auto color = label->textColor();
        bool warning = color.red > 0.7 && color.green < 0.3 && color.blue < 0.3;
        if (!label->name.empty() && isBlank(label->text().value_or("")) && !warning)
            label->setText(longValueFor(*label));
        return;
    }
    for (auto const& child : view.subviews())
        fillReplyLabels(*child);
}

/// Rows of every kind a table registers, their values filled, enough of them to scroll twice
/// its height, as a reply brings them; sized as the app sizes its rows (its own delegate's
/// heights where it gives them, else the table's row height).
class StubRows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    explicit StubRows(ui::TableView& table)
        : sizing_(table.delegate)
    {
        for (auto const& kind : table.registeredCellIdentifiers()) {
            if (auto cell = table.dequeueReusableCell(kind)) {
                kinds_.push_back(kind);
                ownHeights_.push_back(cell->frame().height());
            }
        }
        double height = table.rowHeight > 0 ? table.rowHeight : std::max(table.estimatedRowHeight, 44.0);
        if (!kinds_.empty())
            rows_ = std::clamp(static_cast<int>(std::ceil(2 * table.bounds().height() / height)), static_cast<int>(kinds_.size()), 60);
    }
    bool empty() const { return kinds_.empty(); }
    int numberOfRowsInSection(ui::TableView&, int) override { return rows_; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        auto cell = table.dequeueReusableCell(kinds_[static_cast<size_t>(indexPath.row) % kinds_.size()], indexPath);
        fillLabels(*cell, rowValue);
        return cell;
    }
    double heightForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        // Rows of several kinds mixed are sized as each kind's own, which the app's heights (for
        // the one kind its state shows) do not know.
        auto sizing = sizing_.lock();
        double own = ownHeights_[static_cast<size_t>(indexPath.row) % kinds_.size()];
        if (kinds_.size() > 1 && own > 0)
            return own;
        return sizing ? sizing->heightForRowAt(table, indexPath) : ui::TableViewDelegate::heightForRowAt(table, indexPath);
    }

private:
    std::weak_ptr<ui::TableViewDelegate> sizing_;
    std::vector<std::string> kinds_;
    std::vector<double> ownHeights_;
    int rows_ = 0;
};

/// Items of every kind a collection registers, their values filled, as a reply brings them.
class StubItems : public ui::CollectionViewDataSource {
public:
    explicit StubItems(ui::CollectionView& collection)
        : kinds_(collection.registeredCellIdentifiers())
    {
    }
    bool empty() const { return kinds_.empty(); }
    int numberOfItemsInSection(ui::CollectionView&, int) override { return static_cast<int>(kinds_.size()) * 4; }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAt(ui::CollectionView& collection, ui::IndexPath indexPath) override
    {
        auto cell = collection.dequeueReusableCell(kinds_[static_cast<size_t>(indexPath.row) % kinds_.size()], indexPath);
        fillLabels(*cell, rowValue);
        return cell;
    }

private:
    std::vector<std::string> kinds_;
};

template<class V>
std::vector<V*> viewsOf(ui::View& root)
{
    std::vector<V*> found;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (auto* each = dynamic_cast<V*>(&view))
            found.push_back(each);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return found;
}

std::vector<ui::TableView*> tablesOf(ui::View& root)
{
    return viewsOf<ui::TableView>(root);
}

/// Each table still without rows gets rows of every kind it registers, and shows.
void giveRows(ui::View& root)
{
    for (auto* table : tablesOf(root)) {
        if (table->numberOfSections() > 0 && table->numberOfRows(0) > 0)
            continue;
        auto stub = std::make_shared<StubRows>(*table);
        if (stub->empty())
            continue;
        table->retainDataSource(stub);
        table->dataSource = stub;
        table->delegate = stub;
        table->setHidden(false);
        table->reloadData();
    }
    for (auto* collection : viewsOf<ui::CollectionView>(root)) {
        if (collection->numberOfSections() > 0 && collection->numberOfItems(0) > 0)
            continue;
        auto stub = std::make_shared<StubItems>(*collection);
        if (stub->empty())
            continue;
        collection->retainDataSource(stub);
        collection->dataSource = stub;
        collection->setHidden(false);
        collection->reloadData();
    }
}

/// Whether `view` is a choice (a check box or radio button looking other when selected).
bool isChoice(ui::View& view)
{
    auto* button = dynamic_cast<ui::Button*>(&view);
    if (!button)
        return false;
    auto normal = button->image(ui::ControlState::Normal);
    auto selected = button->image(ui::ControlState::Selected);
    return button->title(ui::ControlState::Selected) != button->title(ui::ControlState::Normal)
        || (selected && normal && selected->name() != normal->name());
}

/// Switches a person flips on the scene that show or hide rows: check boxes and radio buttons
/// (a button that looks other when selected; the one chosen too with `chosenToo`) and switches.
std::vector<ui::Control*> switchesOf(ui::View& root, bool chosenToo = false)
{
    std::vector<ui::Control*> found;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (!seen(view))
            return;
        if (auto* button = dynamic_cast<ui::Button*>(&view); button && button->isEnabled() && (chosenToo || !button->isSelected()) && isChoice(view))
            found.push_back(button);
        if (auto* toggle = dynamic_cast<ui::Switch*>(&view); toggle && toggle->isEnabled())
            found.push_back(toggle);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return found;
}

void flip(ui::Control& control)
{
    if (auto* toggle = dynamic_cast<ui::Switch*>(&control)) {
        toggle->setOn(!toggle->isOn());
        toggle->sendActions(ui::ControlEvent::ValueChanged);
    } else {
        control.sendActions(ui::ControlEvent::TouchUpInside);
    }
}

/// The row a field stands in, as its screen hides it: its outermost container holding no other
/// field, below the form's scroll view or root.
ui::View* rowOf(CustomTextField& field, ui::View& root)
{
    ui::View* row = &field;
    for (auto* up = field.superview(); up && up != &root && !dynamic_cast<ui::ScrollView*>(up); up = up->superview()) {
        if (fieldsOf(*up, /*hiddenToo=*/true).size() > 1)
            break;
        row = up;
    }
    return row;
}

/// Visits the shown views under `root`, top of the page first; `visit` tells whether to look
/// inside the view.
void eachShown(ui::View& root, std::function<bool(ui::View&)> const& visit)
{
    if (!seen(root) || !visit(root))
        return;
    for (auto const& child : root.subviews())
        eachShown(*child, visit);
}

/// Every field and text view a person can type into, top of the page first.
std::vector<ui::View*> inputsOf(ui::View& root)
{
    std::vector<ui::View*> inputs;
    eachShown(root, [&](ui::View& view) {
        auto* field = dynamic_cast<ui::TextField*>(&view);
        auto* textView = dynamic_cast<ui::TextView*>(&view);
        if (view.isUserInteractionEnabled() && ((field && field->isEnabled()) || (textView && textView->isEditable)))
            inputs.push_back(&view);
        return true;
    });
    return inputs;
}

/// Every field and text view a person could type into under `root`, shown or not.
std::vector<ui::View*> allInputsOf(ui::View& root)
{
    std::vector<ui::View*> inputs;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        auto* field = dynamic_cast<ui::TextField*>(&view);
        auto* textView = dynamic_cast<ui::TextView*>(&view);
        if (view.isUserInteractionEnabled() && ((field && field->isEnabled()) || (textView && textView->isEditable)))
            inputs.push_back(&view);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return inputs;
}

/// The scroll view that moves `view` up and down, if any.
ui::ScrollView* verticalScrollOf(ui::View& view)
{
    for (auto* up = view.superview(); up; up = up->superview()) {
        if (scrollsDown(*up))
            return static_cast<ui::ScrollView*>(up);
    }
    return nullptr;
}

/// What each shown label reads, blank ones left out.
std::map<ui::Label const*, std::string> labelTexts(ui::View& root)
{
    std::map<ui::Label const*, std::string> texts;
    eachShown(root, [&](ui::View& view) {
        if (auto* label = dynamic_cast<ui::Label*>(&view); label && !isBlank(label->text().value_or("")))
            texts[label] = *label->text();
        return true;
    });
    return texts;
}

/// The buttons under `root` that `wanted` picks, not looking into `skipped` views.
std::vector<ui::View*> buttonsOf(ui::View& root, std::function<bool(ui::View&)> const& skipped, std::function<bool(ui::View&)> const& wanted)
{
    std::vector<ui::View*> buttons;
    eachShown(root, [&](ui::View& view) {
        if (skipped(view))
            return false;
        if (drawsAsButton(view) && wanted(view)) {
            buttons.push_back(&view);
            return false;
        }
        return true;
    });
    return buttons;
}

/// The buttons of a bar at the page's foot, outside its scroll views: the page's own next
/// action (a wizard's Previous and Next, a sheet's Done, a form's Submit under it); Cancel leads
/// out of the form, not on.
std::vector<ui::View*> barActionsOf(ui::View& root, double screenHeight)
{
    return buttonsOf(root, [](ui::View& view) { return dynamic_cast<ui::ScrollView*>(&view) != nullptr; },
        [&](ui::View& view) {
            auto title = static_cast<ui::Button&>(view).currentTitle().value_or("");
            return test::frameInWindow(view).minY() >= screenHeight * 0.75 && title != "Cancel";
        });
}

/// Whether no other input of the form stands below `input`.
bool isLastInput(ui::View& input, ui::ScrollView& page)
{
    double foot = test::frameInWindow(input).maxY();
    return std::ranges::none_of(inputsOf(page), [&](ui::View* other) { return other != &input && test::frameInWindow(*other).minY() >= foot; });
}

/// The form's next action under `input`: the nearest enabled button under it that is not a
/// choice (the links and ways out under it are not actions of the form).
std::vector<ui::View*> formEndActionsOf(ui::ScrollView& page, ui::View& input)
{
    double foot = test::frameInWindow(input).maxY();
    auto actions = buttonsOf(page, [](ui::View& view) { return dynamic_cast<ui::TableView*>(&view) != nullptr; },
        [&](ui::View& view) { return static_cast<ui::Control&>(view).isEnabled() && !isChoice(view) && test::frameInWindow(view).minY() >= foot; });
    if (actions.empty())
        return actions;
    return { *std::ranges::min_element(actions, {}, [](ui::View* action) { return test::frameInWindow(*action).minY(); }) };
}

/// Where a field shows on the screen with what it shows around itself (its floating caption, its
/// underline, its warning): its box joined with the boxes of its parts in sight, a blank label none.
ui::Rect shownAround(ui::View const& view)
{
    auto box = test::frameInWindow(view);
    double top = box.minY();
    double bottom = box.maxY();
    std::function<void(ui::View const&)> join = [&](ui::View const& part) {
        for (auto const& each : part.subviews()) {
            auto const* label = dynamic_cast<ui::Label const*>(each.get());
            if (!seen(*each) || (label && isBlank(label->text().value_or(""))))
                continue;
            auto shown = test::frameInWindow(*each);
            if (shown.height() > 0) {
                top = std::min(top, shown.minY());
                bottom = std::max(bottom, shown.maxY());
            }
            join(*each);
        }
    };
    join(view);
    return { box.minX(), top, box.width(), bottom - top };
}

/// Whether `view` stands in a list's row below `holder`.
bool inList(ui::View const& view, ui::View const& holder)
{
    for (auto* up = view.superview(); up && up != &holder; up = up->superview()) {
        if (dynamic_cast<ui::TableViewCell*>(up) || dynamic_cast<ui::CollectionViewCell*>(up))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Judging

struct Judge {
    ShownScene const& shown;
    std::vector<Fault> faults;

    ui::View& root() { return shown.root(); }
    void settle()
    {
        root().setNeedsLayout();
        shown.app->env().clock.runUntilIdle();
    }
    /// Every shown field filled and left, what its lookups bring shown, and a wheel a reply
    /// raised put away, as a person closes it.
    void fillIn()
    {
        fill(root());
        awaitReplies(*shown.app);
        shown.app->window().endEditing(true);
        settle();
    }
    std::vector<Part> parts()
    {
        auto found = partsOf(root());
        addFloatingButton(found, shown.floatingButton());
        return found;
    }
    Screen screen() { return { shown.app->window().bounds().size, shown.foot() }; }
    /// Rows a reply fills judged for gaps between them: not where it failed or brought nothing.
    bool gaps = true;

    /// Every check on the scene as it stands; texts over texts named as `overlap` (a warning's,
    /// with `warnings`).
    void all(Check overlap, std::set<ui::View const*> const& warnings = {}, std::string const& when = {})
    {
        size_t first = faults.size();
        auto found = parts();
        checkSides(found, screen(), faults);
        checkBelowFoot(found, screen(), faults);
        checkClipped(found, faults);
        checkUnderButton(found, faults);
        checkCovered(found, faults);
        checkHiddenBand(root(), faults);
        checkTruncated(found, faults, isInvented);
        checkNearEdge(found, screen(), faults);
        checkStretched(found, faults);
        if (warnings.empty() && gaps)
            checkGaps(root(), found, screen(), faults);
        if (warnings.empty())
            checkTextOverText(found, overlap, faults);
        else
            checkTextOverText(found, overlap, faults, [&](Part const& part) { return warnings.contains(part.view); });
        // Last: scrolling a list to its end and back may hand the cells `found` holds to other rows.
        checkBlankBand(root(), screen(), faults, shown.floatingButton());
        for (size_t each = first; !when.empty() && each < faults.size(); ++each)
            faults[each].what += " (" + when + ")";
    }

    /// The same warnings shown afresh move nothing.
    void settled(std::string const& when)
    {
        auto before = placesOf(parts(), root());
        showWarningsAfresh(root());
        settle();
        auto found = parts();
        checkSettled(before, placesOf(found, root()), found, when, faults);
    }

    /// Where every view shown under the root stands in the window, but for `field` and what it
    /// holds: what a finger aims at.
    std::map<ui::View const*, ui::Rect> framesBeside(ui::View const& field)
    {
        std::map<ui::View const*, ui::Rect> frames;
        eachShown(root(), [&](ui::View& view) {
            if (&view == &field)
                return false;
            frames[&view] = test::frameInWindow(view);
            return true;
        });
        return frames;
    }

    /// What shows in both and stands elsewhere in `now` than in `before` (words that take turns with
    /// the warning in its room give way to it in place): the first few names, and how far the
    /// farthest moved.
    static std::optional<std::string> movedBeside(std::map<ui::View const*, ui::Rect> const& before,
        std::map<ui::View const*, ui::Rect> const& now)
    {
        std::vector<std::string> names;
        double farthest = 0;
        for (auto const& [view, frame] : before) {
            auto found = now.find(view);
            if (found == now.end())
                continue;
            auto by = [&](ui::View const* each) {
                auto was = before.find(each);
                auto is = now.find(each);
                if (was == before.end() || is == now.end())
                    return 0.0;
                return std::max(std::abs(is->second.minY() - was->second.minY()), std::abs(is->second.minX() - was->second.minX()));
            };
            if (by(view) <= 0.5)
                continue;
            farthest = std::max(farthest, by(view));
            // The rows moved, not each part of them.
            auto const* up = view->superview();
            bool holderMoved = up && by(up) > 0.5;
            if (!holderMoved && names.size() < 4)
                names.push_back(nameOf(*view));
        }
        if (farthest <= 0.5)
            return std::nullopt;
        std::string list;
        for (auto const& name : names)
            list += (list.empty() ? "" : ", ") + name;
        return say("{} (up to {} points)", { list, rounded(farthest) });
    }

    /// (r) Each field's warning takes its own room: shown alone on the two lines its room holds,
    /// then cleared, nothing else on the page moves, so that a tap aimed at the next row finds it
    /// whatever the field's rule says as its editing ends.
    void warningsInTurn(std::string const& when)
    {
        for (auto* field : fieldsOf(root())) {
            // A field shown only to be read (a review's) has no rule, so never warns; a row of
            // one-character boxes (a PIN's) warns under the row, in a label of its own.
            if (!field->isUserInteractionEnabled() || boxAfter(*field) || (field->tag > 0 && field->superview()
                    && dynamic_cast<ui::TextField*>(field->superview()->viewWithTag(field->tag - 1))))
                continue;
            auto& warning = *field->warningLabel;
            auto text = warning.text();
            auto color = warning.textColor();
            field->showWarningLabelWithString("");
            settle();
            auto calm = framesBeside(*field);
            field->showWarningLabelWithString(twoLineWarning(*field));
            settle();
            auto warned = framesBeside(*field);
            field->showWarningLabelWithString("");
            settle();
            auto cleared = framesBeside(*field);
            if (auto moved = movedBeside(calm, warned))
                faults.push_back({ Check::WarningMoves, say("{}'s warning moves {}{}", { nameOf(*field), *moved, when }) });
            else if (auto back = movedBeside(calm, cleared))
                faults.push_back({ Check::WarningMoves, say("{}'s warning cleared leaves {} moved{}", { nameOf(*field), *back, when }) });
            warning.setText(text);
            warning.setTextColor(color);
            settle();
        }
    }

    /// Each shown field's rule on two lines; the warning labels shown.
    std::set<ui::View const*> warnAll()
    {
        std::set<ui::View const*> warnings;
        for (auto* field : fieldsOf(root())) {
            // A field shown only to be read (a review's) has no rule, so never warns.
            if (!field->isUserInteractionEnabled())
                continue;
            field->showWarningLabelWithString(twoLineWarning(*field));
            warnings.insert(field->warningLabel.get());
        }
        for (auto* label : standaloneWarningsOf(root())) {
            // Only a failing rule's red room is filled here: a rule painted green when met (a sum)
            // has its page fit the row to the words it shows.
            if (!isBlank(label->text().value_or("")) || label->textColor() == ValidationColors::okColor)
                continue;
            label->setText(twoLineWarning(label->bounds().width(), label->font()));
            label->setHidden(false);
            warnings.insert(label);
        }
        settle();
        return warnings;
    }

    /// Each warning label of its own on a scene with fields names its form's rule, or is listed
    /// as none.
    void rulesNamed(std::string const& when)
    {
        if (fieldsOf(root()).empty())
            return;
        auto const& scene = shown.scene->sceneIdentifier();
        for (auto* label : standaloneWarningsOf(root())) {
            auto listed = std::ranges::find_if(noFormRules, [&](NoFormRule const& entry) { return scene == entry.scene && label->name == entry.label; });
            if (listed != noFormRules.end())
                noFormRulesMet().insert(static_cast<size_t>(listed - noFormRules.begin()));
            else if (!services::KeyboardManager::shared().isNamedRule(*label))
                ADD_FAILURE() << scene << ": " << nameOf(*label) << ", a warning of its own" << when
                              << ", is neither named to the keyboard manager as its form's rule nor listed in noFormRules";
        }
    }

    /// With warnings shown: every check, then each field's row hidden and shown again as its
    /// screen would, the rows standing where a fresh pass puts them.
    void withWarnings(std::string const& when)
    {
        rulesNamed(when.empty() ? "" : " (" + when.substr(0, when.size() - 2) + ")");
        warningsInTurn(when.empty() ? "" : " (" + when.substr(0, when.size() - 2) + ")");
        auto lines = onFieldLines(root());
        auto warnings = warnAll();
        if (warnings.empty())
            return;
        all(Check::Warning, warnings, when + "with warnings shown");
        checkOnTheirLines(lines, when + "with warnings shown", faults);
        settled(when + "with warnings shown");
        for (auto* field : fieldsOf(root())) {
            auto* row = rowOf(*field, root());
            row->setHidden(true);
            settle();
            settled(say("{}with {} hidden", { when, nameOf(*row) }));
            row->setHidden(false);
            settle();
            settled(say("{}with {} shown again", { when, nameOf(*row) }));
        }
    }

    /// (j) Each field and text view typed as a person types it, its keyboard (or wheel) up: the
    /// field, its warning and the words its typing brings, and the page's own next action on a bar
    /// at the foot stand above the keyboard's parts, and nothing drawn over them (a header, a bar
    /// lifted over the keyboard) hides them; the page moves no farther than they need, and not at
    /// all where they stood in sight at rest (not for the form's next action under them).
    /// With `only`, just those inputs, and what is not typed is not told. With `fromTheEnd`, the page
    /// scrolled to its end first, where the form shows its enabled action: each earlier field still
    /// in sight there is typed again (the investor who scrolled down to Save and goes back to change
    /// a figure).
    void keyboard(std::set<ui::View const*> const& only = {}, bool fromTheEnd = false)
    {
        ui::testing::Driver driver(shown.app->window());
        auto& manager = services::KeyboardManager::shared();
        double height = shown.app->window().bounds().height();
        auto const& scene = shown.scene->sceneIdentifier();
        // Each input once, top of the page first; the rows a choice brings join in their place.
        for (;;) {
            auto inputs = inputsOf(root());
            auto& done = fromTheEnd ? triedFromTheEnd : tried;
            auto next = std::ranges::find_if(inputs, [&](ui::View* each) { return !done.contains(each) && (only.empty() || only.contains(each)); });
            if (next == inputs.end())
                break;
            auto* input = *next;
            done.insert(input);
            auto* field = dynamic_cast<ui::TextField*>(input);
            auto* textView = dynamic_cast<ui::TextView*>(input);
            bool wheel = field ? field->inputView != nullptr : textView->inputView != nullptr;
            auto* page = verticalScrollOf(*input);
            if (fromTheEnd && !(page && !isLastInput(*input, *page) && scrolledToItsEnd(*page, *input)))
                continue;
            double before = page ? page->contentOffset().y : 0;
            auto texts = labelTexts(root());
            auto bar = barActionsOf(root(), height);
            // A row of one-character boxes (a PIN's) is typed box by box, those after it still empty
            // (tapped with the next box filled, a box hands the keyboard on to it).
            for (auto* after = field ? boxAfter(*field) : nullptr; after; after = boxAfter(*after)) {
                after->setText("");
                after->sendActions(ui::ControlEvent::EditingChanged);
            }
            if (!input->becomeFirstResponder()) {
                skip(scene, nameOf(*input) + " never typed", "it refuses the keyboard");
                continue;
            }
            shown.app->env().clock.runUntilIdle();
            if (auto* opened = screenOver()) {
                // A field that opens a screen (a list to pick from) is that screen's to judge; the
                // page is judged again with a pick made.
                bool list = dynamic_cast<SchemeListViewController*>(opened) != nullptr;
                backOnScene();
                if (list)
                    chooseScheme();
                continue;
            }
            // Typed a key at a time, as a person types: what lies under the finger stays there as the
            // rows a rule shows come and go (a form grown shorter does not pull the field down).
            double jump = 0;
            std::string jumpedAt;
            // The texts a key brought into the page (a mismatch warning that goes once the digits
            // agree), each where it would have stood with the page at rest: the rule may move the
            // page for them.
            std::map<ui::Label const*, ui::Rect> passing;
            auto typeKeys = [&](std::string const& typed) {
                for (size_t at = 0; at < typed.size() && input->isFirstResponder() && !screenOver(); ++at) {
                    double was = test::frameInWindow(*input).minY();
                    if (field)
                        driver.type(field, typed.substr(at, 1));
                    else
                        driver.type(textView, typed.substr(at, 1));
                    shown.app->env().clock.runUntilIdle();
                    double now = test::frameInWindow(*input).minY();
                    if (now - was > jump) {
                        jump = now - was;
                        jumpedAt = typed.substr(0, at + 1);
                    }
                    for (auto const& [label, text] : page ? labelTexts(root()) : std::map<ui::Label const*, std::string> {}) {
                        auto earlier = texts.find(label);
                        if ((earlier != texts.end() && earlier->second == text) || label->isDescendant(*input) || !label->isDescendant(*page)
                            || inList(*label, *page) || passing.contains(label))
                            continue;
                        auto box = test::textOnScreen(*label);
                        box.origin.y += page->contentOffset().y - before;
                        passing.emplace(label, box);
                    }
                }
            };
            if (input->isFirstResponder() && !wheel) {
                // A field a rule emptied meanwhile (a choice above it that clears it) is typed afresh.
                auto* custom = dynamic_cast<CustomTextField*>(field);
                if (field && (!field->text().empty() || custom)) {
                    auto typed = field->text().empty() ? valueFor(*custom) : field->text();
                    field->setText("");
                    typeKeys(typed);
                } else if (textView) {
                    auto typed = textView->text().empty() ? std::string("Flat 4, Asha Apartments") : textView->text();
                    textView->setText("");
                    typeKeys(typed);
                }
            }
            shown.app->env().clock.runUntilIdle();
            // A box that takes one character hands the keyboard on as it is typed (to the next
            // box, or away from the last): tapped again, as a person does to see or change it.
            // A box the row's rule passes on from as it is tapped (to the next filled box) is judged
            // with the keyboard up on its row.
            bool keptOnItsRow = false;
            if (!screenOver() && !input->isFirstResponder() && field && field->text().size() == 1 && movedOnAsTyped(*field)) {
                input->becomeFirstResponder();
                shown.app->env().clock.runUntilIdle();
                keptOnItsRow = !input->isFirstResponder() && movedOnAsTyped(*field);
            }
            if (screenOver()) {
                skip(scene, nameOf(*input) + " never typed", "its typing opened another screen");
                backOnScene();
            } else if (!input->isFirstResponder() && !keptOnItsRow) {
                skip(scene, nameOf(*input) + " never typed", "it let the keyboard go as it was typed");
            } else {
                size_t first = faults.size();
                judgeTyped(*input, page, before, texts, bar, passing);
                if (jump > 0.5)
                    faults.push_back({ Check::Moved, say("with {} typed, it jumps {} points down under the finger as {} is typed",
                                                         { nameOf(*input), rounded(jump), quoted(jumpedAt) }) });
                for (size_t each = first; fromTheEnd && each < faults.size(); ++each)
                    faults[each].what += " (from the page's end)";
                typed.insert(input);
                ++(fromTheEnd ? passed().typedFromTheEnd : passed().typed);
                if (wheel && !fromTheEnd)
                    chooseOnWheel(driver, *input);
            }
            input->resignFirstResponder();
            manager.editingEnded();
            shown.app->env().clock.runUntilIdle();
        }
    }

    /// The inputs the page holds that no pass reached (behind a tap no rule here makes).
    void untried()
    {
        for (auto* input : allInputsOf(root())) {
            if (!tried.contains(input))
                skip(shown.scene->sceneIdentifier(), nameOf(*input) + " never typed", "no state this test brings about shows it");
        }
    }

    /// A row chosen on the wheel `input` shows, as a person ends it: the last (where "Other"
    /// stands), then Done on its bar, or the keyboard's Done where it has none; a date wheel
    /// without a bar of its own, the date it shows, by the keyboard's Done. What the choice asks
    /// of the server is answered, and the rows it brings join the page.
    void chooseOnWheel(ui::testing::Driver& driver, ui::View& input)
    {
        auto* field = dynamic_cast<ui::TextField*>(&input);
        auto* picker = field ? dynamic_cast<ui::PickerView*>(field->inputView.get()) : nullptr;
        bool dated = field && dynamic_cast<ui::DatePicker*>(field->inputView.get()) && !field->inputAccessoryView;
        if (!dated && (!picker || picker->numberOfComponents() < 1 || picker->numberOfRows(0) < 1))
            return;
        if (picker)
            driver.selectPickerRow(picker, picker->numberOfRows(0) - 1);
        auto* bar = dynamic_cast<ui::Toolbar*>(field->inputAccessoryView.get());
        auto* done = bar ? bar->itemWithTitle("Done") : nullptr;
        if (!done || !driver.tapBarButton(done))
            driver.dismissKeyboard();
        ++passed().chosen;
        awaitReplies(*shown.app);
        if (screenOver())
            backOnScene();
        shown.app->window().endEditing(true);
        settle();
    }

    /// The box after `field` in a row of boxes its rule steps through by tag, if any.
    static ui::TextField* boxAfter(ui::TextField& field)
    {
        auto* parent = field.superview();
        return parent && field.tag > 0 ? dynamic_cast<ui::TextField*>(parent->viewWithTag(field.tag + 1)) : nullptr;
    }

    /// Whether the keyboard went on from `field` as its one character was typed: to another
    /// input of the page, or away from the last box of a row of such boxes.
    bool movedOnAsTyped(ui::TextField& field)
    {
        auto inputs = inputsOf(root());
        bool onToAnother = std::ranges::any_of(inputs, [&](ui::View* each) { return each != &field && each->isFirstResponder(); });
        bool lastOfBoxes = field.superview() && field.tag > 0 && dynamic_cast<ui::TextField*>(field.superview()->viewWithTag(field.tag - 1));
        return onToAnother || lastOfBoxes;
    }

    /// The screen a tap or a field opened over the scene, if any.
    ui::ViewController* screenOver() const
    {
        auto* outer = shown.host ? static_cast<ui::ViewController*>(shown.host.get()) : shown.scene.get();
        for (auto* each : { shown.scene.get(), outer }) {
            if (auto* presented = each->presentedViewController())
                return presented;
        }
        auto* stack = outer->navigationController();
        return stack && stack->topViewController() != outer ? stack->topViewController() : nullptr;
    }

    /// Puts away what a tap or a field opened over the scene.
    void backOnScene()
    {
        auto* outer = shown.host ? static_cast<ui::ViewController*>(shown.host.get()) : shown.scene.get();
        shown.app->window().endEditing(true);
        for (auto* each : { shown.scene.get(), outer }) {
            if (each->presentedViewController())
                each->dismiss(false);
        }
        if (auto* stack = outer->navigationController(); stack && stack->topViewController() != outer)
            stack->popToViewController(outer, false);
        services::KeyboardManager::shared().editingEnded();
        shown.app->env().clock.runUntilIdle();
    }

    /// A scheme picked from the list the page opened, as the list hands it back: the rows its
    /// limits bring are judged as the page's first state was.
    void chooseScheme()
    {
        auto* page = dynamic_cast<SchemeListProtocol*>(shown.scene.get());
        if (!page)
            return;
        ++passed().picked;
        page->didSelectScheme({ .schemeCode = "EQ02D", .schemeName = longValue, .schemeType = "EQUITY", .maxAmount = "1000000" });
        fillIn();
        all(Check::TextOverText, {}, "with a scheme chosen");
        withWarnings("with a scheme chosen, ");
    }

    /// The form's next action under `input` where the page shows it, clear of what is drawn over it.
    std::vector<ui::View*> actionsInSight(ui::ScrollView& page, ui::View& input)
    {
        auto found = parts();
        auto const* list = partOf(&page, found);
        if (!list)
            return {};
        auto sight = intersection(list->box, list->clip);
        double bottom = sightBottom(*list, found, screen(), false);
        std::vector<ui::View*> waiting;
        for (auto* action : formEndActionsOf(page, input)) {
            auto box = test::frameInWindow(*action);
            if (box.minY() >= sight.minY() - 0.5 && box.maxY() <= bottom + 0.5)
                waiting.push_back(action);
        }
        return waiting;
    }

    /// Whether `page`, scrolled to its end, shows `input` and an enabled action of the form under it;
    /// the page stays there if so.
    bool scrolledToItsEnd(ui::ScrollView& page, ui::View& input)
    {
        auto was = page.contentOffset();
        page.setContentOffset({ was.x, endOffset(page) });
        settle();
        auto found = parts();
        auto const* list = partOf(&page, found);
        auto box = test::frameInWindow(input);
        bool shows = list && box.minY() >= intersection(list->box, list->clip).minY() - 0.5 && box.maxY() <= sightBottom(*list, found, screen()) + 0.5
            && !actionsInSight(page, input).empty();
        if (!shows) {
            page.setContentOffset(was);
            settle();
        }
        return shows;
    }

    /// With the keyboard up, the page scrolls every input clear of it and of a bar riding on it: scrolled
    /// to its end, its lowest input stands above them, so that a tap meant for it never lands on the bar
    /// (whatever a drag does to the keyboard).
    void judgeEndClear(std::string const& name, ui::ScrollView& page, double keyboardTop, double sightTop)
    {
        auto inputs = inputsOf(page);
        if (inputs.empty())
            return;
        auto* lowest = *std::ranges::max_element(inputs, {}, [](ui::View* each) { return test::frameInWindow(*each).maxY(); });
        auto was = page.contentOffset();
        page.setContentOffset({ was.x, endOffset(page) });
        auto box = test::frameInWindow(*lowest);
        double ceiling = keyboardTop;
        std::string over = "the keyboard's parts";
        for (auto const& part : parts()) {
            if (part.paints && !part.floats && !part.view->isDescendant(page) && part.box.minY() > sightTop && part.box.minY() < ceiling
                && part.box.maxY() >= keyboardTop - 1 && part.box.minX() < box.maxX() && part.box.maxX() > box.minX()) {
                ceiling = part.box.minY();
                over = part.name;
            }
        }
        if (box.maxY() > ceiling + 0.5)
            faults.push_back({ Check::Keyboard, say("with {} typed, {} scrolled to its end leaves {} at {}…{}, under {} from {}",
                                                    { name, nameOf(page), nameOf(*lowest), rounded(box.minY()), rounded(box.maxY()), over,
                                                        rounded(ceiling) }) });
        page.setContentOffset(was);
    }

    std::set<ui::View const*> tried;
    std::set<ui::View const*> triedFromTheEnd;
    std::set<ui::View const*> typed;

    void judgeTyped(ui::View& input, ui::ScrollView* page, double before, std::map<ui::Label const*, std::string> const& texts,
        std::vector<ui::View*> const& bar, std::map<ui::Label const*, ui::Rect> const& passing)
    {
        double height = shown.app->window().bounds().height();
        double keyboardTop = height - services::KeyboardManager::shared().coveredHeight(input);
        auto found = parts();
        std::string name = nameOf(input);
        // Where the page shows what it holds: its scroll view's frame as its holders clip it.
        double sightTop = 0;
        if (page) {
            if (auto const* part = partOf(page, found))
                sightTop = std::max(0.0, intersection(part->box, part->clip).minY());
        }
        struct Kept {
            std::string what;
            ui::Rect box;
            ui::View const* view;
            bool inPage;
        };
        std::vector<Kept> kept { { name + " edited", test::frameInWindow(input), &input, true } };
        // The first bar over the page below the field (a wizard's bar riding on the keyboard): the
        // page shows nothing under it.
        auto field = kept.front().box;
        double ceiling = keyboardTop;
        for (auto const& over : found) {
            if (over.paints && !over.floats && !(page && over.view->isDescendant(*page)) && over.box.minY() >= field.maxY() - 0.5
                && over.box.minX() < field.maxX() && over.box.maxX() > field.minX())
                ceiling = std::min(ceiling, over.box.minY());
        }
        // Its warning too, where the field and it fit between the page's top and that bar.
        auto* custom = dynamic_cast<CustomTextField*>(&input);
        if (custom && seen(*custom->warningLabel) && !isBlank(custom->warningLabel->text().value_or(""))) {
            auto warning = test::textOnScreen(*custom->warningLabel);
            if (warning.maxY() - field.minY() <= ceiling - sightTop - 20)
                kept.push_back({ name + "'s warning", warning, custom->warningLabel.get(), true });
        }
        // The texts its typing brought (the amount in words, a rule's message), as far as they
        // fit with the field between the page's top and the keyboard.
        auto room = kept.front().box;
        for (auto const& [label, text] : labelTexts(root())) {
            auto was = texts.find(label);
            // A list's rows its typing filters are the list's, not the field's words.
            if ((was != texts.end() && was->second == text) || label->isDescendant(input) || !page || !label->isDescendant(*page)
                || inList(*label, *page))
                continue;
            auto box = test::textOnScreen(*label);
            auto joined = ui::Rect { 0, std::min(room.minY(), box.minY()), 1, std::max(room.maxY(), box.maxY()) - std::min(room.minY(), box.minY()) };
            if (joined.height() <= keyboardTop - sightTop - 20) {
                kept.push_back({ nameOf(*label) + " " + quoted(text), box, label, true });
                room = joined;
            }
        }
        for (auto* action : bar) {
            if (seen(*action))
                kept.push_back({ nameOf(*action) + " (the page's action)", test::frameInWindow(*action), action, false });
        }
        for (auto const& each : kept) {
            auto const& box = each.box;
            if (box.maxY() > keyboardTop + 0.5 || box.minY() < sightTop - 0.5)
                faults.push_back({ Check::Keyboard, say("with {} typed, {} lies at {}…{}, in sight from {} to the keyboard's parts at {}",
                                                        { name, each.what, rounded(box.minY()), rounded(box.maxY()), rounded(sightTop), rounded(keyboardTop) }) });
            auto const* own = partOf(each.view, found);
            for (auto const& over : found) {
                bool inPage = page && over.view->isDescendant(*page);
                if (!over.paints || over.floats || inPage || (own && over.order <= own->order) || each.view->isDescendant(*over.view)
                    || over.view->isDescendant(*each.view))
                    continue;
                auto cross = intersection(box, intersection(over.box, over.clip));
                if (cross.width() < 0.5 || cross.height() < 0.5)
                    continue;
                faults.push_back({ Check::Keyboard, say("with {} typed, {} lies under {} ({}…{})", { name, each.what, over.name,
                                                        rounded(cross.minY()), rounded(cross.maxY()) }) });
                break;
            }
        }
        if (page)
            judgeEndClear(name, *page, keyboardTop, sightTop);
        // Nothing moved that needed no moving: at rest, all of it stood in sight already; and what
        // moved, moved no farther than what it keeps in sight needed.
        double moved = page ? page->contentOffset().y - before : 0;
        if (std::abs(moved) > 0.5) {
            // A bar riding on the keyboard stands on it wherever the page is; what the page holds
            // stood in sight above that bar.
            auto stood = [&](Kept const& each) {
                double top = each.box.minY() + (each.inPage ? moved : 0);
                double bottom = each.box.maxY() + (each.inPage ? moved : 0);
                return top >= sightTop + 10 && (each.inPage ? bottom <= ceiling - 10 : bottom <= keyboardTop + 0.5);
            };
            // The field is kept with the room its warning takes, shown or not yet.
            auto withRoom = kept.front();
            if (custom)
                withRoom.box = ui::Rect { withRoom.box.minX(), withRoom.box.minY(), withRoom.box.width(),
                    std::max(withRoom.box.maxY(), test::frameInWindow(*custom->warningLabel).maxY()) - withRoom.box.minY() };
            // A text a key brought, as far as it fits with the field, stood at rest too.
            auto fitsWithField = [&](ui::Rect const& box) {
                return std::max(box.maxY(), field.maxY() + moved) - std::min(box.minY(), field.minY() + moved) <= keyboardTop - sightTop - 20;
            };
            bool passingStood = std::ranges::all_of(passing, [&](auto const& each) {
                auto const& box = each.second;
                return !fitsWithField(box) || (box.minY() >= sightTop + 10 && box.maxY() <= ceiling - 10);
            });
            bool inSightAtRest = passingStood && std::ranges::all_of(kept, stood) && stood(withRoom);
            if (inSightAtRest)
                faults.push_back({ Check::Moved, say("with {} typed, {} moves {} points though all it keeps in sight stood there", { name,
                                                        nameOf(*page), rounded(moved) }) });
            // Where the field alone was kept (a wheel, or keys that brought no words), the least move
            // that brings it up with what it shows around itself and its warning's room (a warning
            // its keys showed for a while), from where it stood at rest: the page goes no farther.
            auto around = shownAround(input);
            if (custom) {
                auto room = test::frameInWindow(*custom->warningLabel);
                around = ui::Rect { around.minX(), std::min(around.minY(), room.minY()), around.width(),
                    std::max(around.maxY(), room.maxY()) - std::min(around.minY(), room.minY()) };
            }
            double least = std::max(0.0, around.maxY() + moved + 10 - ceiling);
            if (around.minY() + moved - least - 10 < sightTop)
                least = around.minY() + moved - 10 - sightTop;
            bool fieldAlone = passing.empty() && std::ranges::none_of(kept, [&](Kept const& each) {
                return each.inPage && &each != &kept.front() && !each.view->isDescendant(input);
            });
            if (!inSightAtRest && fieldAlone && std::abs(moved) > std::abs(least) + 1)
                faults.push_back({ Check::Moved, say("with {} typed, {} moves {} points, farther than the {} its field needs", { name,
                                                        nameOf(*page), rounded(moved), rounded(least) }) });
        }
    }
};

/// (f) One row of each kind a list registers, its empty values filled with long words (a long
/// scheme name, say) as a reply may bring them: nothing runs past the row's sides, and no text is
/// drawn over another. A label truncates what its frame cannot hold.
std::vector<Fault> judgeLongRows(ShownScene const& shown)
{
    std::vector<Fault> faults;
    for (auto* table : tablesOf(*shown.scene->view())) {
        auto frame = test::frameInWindow(*table);
        for (auto const& identifier : table->registeredCellIdentifiers()) {
            auto cell = table->dequeueReusableCell(identifier);
            if (!cell)
                continue;
            // As tall as the table makes its rows.
            double height = table->rowHeight > 0 ? table->rowHeight
                : cell->frame().height() > 0     ? cell->frame().height()
                                                 : std::max(table->estimatedRowHeight, 44.0);
            auto holder = std::make_shared<ui::View>(ui::Rect { frame.minX(), frame.minY(), frame.width(), height });
            shown.app->window().addSubview(holder);
            cell->setFrame({ 0, 0, frame.width(), height });
            holder->addSubview(cell);
            fillLabels(*cell, longValue);
            cell->setNeedsLayout();
            holder->layoutIfNeeded();
            shown.app->env().clock.runUntilIdle();
            // A label shows what fits its frame and truncates the rest, as the phone draws it.
            auto parts = partsOf(*holder);
            for (auto& part : parts) {
                if (part.isText && dynamic_cast<ui::Label*>(part.view))
                    part.box = intersection(part.box, test::frameInWindow(*part.view));
            }
            std::vector<Fault> found;
            checkTextOverText(parts, Check::LongRow, found);
            checkCovered(parts, found);
            auto row = test::frameInWindow(*cell);
            for (auto const& part : parts) {
                if (part.view == cell.get() || (!part.isText && !part.isControl))
                    continue;
                auto box = intersection(part.box, part.clip);
                if (!box.isEmpty() && (box.minX() < row.minX() - 0.5 || box.maxX() > row.maxX() + 0.5))
                    found.push_back({ Check::LongRow, say("{} runs past the row's side ({}…{} of {})", { part.name,
                                                          rounded(box.minX() - row.minX()), rounded(box.maxX() - row.minX()),
                                                          rounded(row.width()) }) });
            }
            for (auto& fault : found)
                faults.push_back({ Check::LongRow, table->name + "'s row \"" + identifier + "\": " + fault.what });
            holder->removeFromSuperview();
        }
    }
    return faults;
}

/// The most choices one scene is flipped through, each judged.
constexpr int mostFlips = 16;

/// The whole of a scene's judgement: filled in with rows, then with warnings and its rows hidden
/// and shown, then with each of its switches flipped, then each field edited.
std::vector<Fault> judgeScene(ShownScene const& shown)
{
    Judge judge { shown, {} };
    auto& root = judge.root();
    addAsTheInvestorWould(*shown.scene);
    giveRows(root);
    fillReplyLabels(root);
    judge.fillIn();
    judge.all(Check::TextOverText);
    judge.settled("as filled in");
    judge.withWarnings("");
    std::set<ui::View const*> flipped;
    // Each choice flipped, with the inputs open to typing after it.
    std::vector<std::pair<ui::Control*, std::set<ui::View const*>>> openedBy;
    // The choices a flip brought into sight come next (a Yes, then the choices it opens), before
    // one that takes them away again.
    std::set<ui::View const*> seenBefore;
    for (int each = 0;; ++each) {
        auto switches = switchesOf(root);
        auto unflipped = [&](ui::Control* control) { return !flipped.contains(control); };
        auto next = std::ranges::find_if(switches, [&](ui::Control* control) { return unflipped(control) && !seenBefore.contains(control); });
        if (next == switches.end())
            next = std::ranges::find_if(switches, unflipped);
        if (next == switches.end())
            break;
        if (each == mostFlips) {
            skip(shown.scene->sceneIdentifier(), say("flips past {}", { std::to_string(mostFlips) }), "more choices than a scene is given flips");
            break;
        }
        for (auto* control : switchesOf(root, /*chosenToo=*/true))
            seenBefore.insert(control);
        flipped.insert(*next);
        auto* button = dynamic_cast<ui::Button*>(*next);
        std::string name = nameOf(**next) + (button && button->currentTitle() ? " " + quoted(*button->currentTitle()) : "");
        flip(**next);
        shown.app->env().clock.runUntilIdle();
        // A choice that opens a screen (a calendar, a sheet) is that screen's to judge.
        if (judge.screenOver())
            judge.backOnScene();
        judge.fillIn();
        judge.all(Check::TextOverText, {}, say("with {} flipped, as filled in", { name }));
        judge.withWarnings(say("with {} flipped, ", { name }));
        std::set<ui::View const*> inputs;
        eachShown(root, [&](ui::View& view) {
            if (dynamic_cast<ui::TextField*>(&view) || dynamic_cast<ui::TextView*>(&view))
                inputs.insert(&view);
            return true;
        });
        openedBy.emplace_back(*next, std::move(inputs));
    }
    judge.keyboard();
    // Inputs a choice showed or opened to typing and a later one hid or closed again (a
    // distributor's fields, which "No" hides; Flexible's shares, which Fixed sets and locks) are
    // typed with that choice made again, with the choices it shows that no flip reached (EUIN
    // over self-declaration, shown only under "Yes"). A choice that stands made is left as it is.
    for (auto const& [choice, inputs] : openedBy) {
        if (auto* button = dynamic_cast<ui::Button*>(choice); button && button->isSelected())
            continue;
        auto held = viewsOf<ui::View>(root);
        std::set<ui::View const*> closed;
        for (auto const* input : inputs) {
            if (!judge.tried.contains(input) && std::ranges::find(held, input) != held.end())
                closed.insert(input);
        }
        if (closed.empty())
            continue;
        flip(*choice);
        shown.app->env().clock.runUntilIdle();
        // The choices it shows that the flips above never reached (hidden by then) are made too.
        for (auto* shownChoice : switchesOf(root)) {
            if (flipped.insert(shownChoice).second) {
                flip(*shownChoice);
                shown.app->env().clock.runUntilIdle();
            }
        }
        if (judge.screenOver())
            judge.backOnScene();
        judge.fillIn();
        // Those, and what they bring in their turn (the EUIN wheel a distributor's lookup opens).
        judge.keyboard();
    }
    judge.untried();
    judge.keyboard({}, /*fromTheEnd=*/true);
    std::ranges::move(judgeLongRows(shown), std::back_inserter(judge.faults));
    return judge.faults;
}

std::string phoneNameOf(ui::Size size)
{
    return say("{}x{}", { rounded(size.width), rounded(size.height) });
}

/// Each entry of `keptFindings` for the pass that ran still finds its fault.
void expectKnownMet()
{
    for (size_t each = 0; each < keptFindings.size(); ++each) {
        if (passed().pass == keptFindings[each].pass && !passed().knownMet.contains(each))
            ADD_FAILURE() << "keptFindings names " << keptFindings[each].scene << " \"" << keptFindings[each].words
                          << "\", which is no longer found";
    }
}

/// The entry of `keptFindings` that names the fault, if any.
std::optional<size_t> known(std::string const& scene, Fault const& fault)
{
    for (size_t each = 0; each < keptFindings.size(); ++each) {
        auto const& entry = keptFindings[each];
        if (passed().pass == entry.pass && scene == entry.scene && fault.check == entry.check && fault.what.find(entry.words) != std::string::npos)
            return each;
    }
    return std::nullopt;
}

void report(std::string const& board, std::string const& scene, std::string const& where, std::vector<Fault> const& faults)
{
    std::set<std::string> told;
    for (auto const& fault : faults) {
        if (auto entry = known(scene, fault)) {
            passed().knownMet.insert(*entry);
            continue;
        }
        if (!unjudged(board, scene, fault.check) && told.insert(fault.what).second)
            ADD_FAILURE() << where << describe(fault.check) << ": " << fault.what;
    }
}

/// The most blank room between an error view and what the page shows above it: a row's height
/// (a page's own margin under its header is no fault; the 76 and 270 points of a band left
/// mid-page are).
constexpr double mostAboveBand = 48;

/// A failed reply is told (an error view, a message in place of the list, a toast or an alert),
/// and an error view keeps its Retry and the page's controls around it in sight and in reach.
void judgeFailed(ShownScene const& shown, std::vector<Fault>& faults)
{
    ui::testing::Driver driver(shown.app->window());
    std::vector<ErrorView*> errorViews;
    bool told = false;
    eachShown(shown.root(), [&](ui::View& view) {
        if (auto* error = dynamic_cast<ErrorView*>(&view))
            errorViews.push_back(error);
        if (auto* none = dynamic_cast<NoRecordView*>(&view))
            told = told || !isBlank(none->descriptionLbl->text().value_or("")) || !isBlank(none->titleLbl->text().value_or(""));
        return true;
    });
    told = told || !errorViews.empty() || driver.alert() || !driver.overlayTexts().empty();
    if (!told)
        faults.push_back({ Check::FailedReply, "the page tells nothing of it: no error view, message, toast or alert" });
    for (auto* error : errorViews) {
        if (!driver.isReachable(error->retryBtn.get()))
            faults.push_back({ Check::FailedReply, "the error view's Retry is out of reach" });
    }
    // The band stands at the top of its list's room: next under what the page shows above it.
    auto parts = partsOf(shown.root());
    for (auto* error : errorViews) {
        if (!seen(*error) || !error->window())
            continue;
        auto band = test::frameInWindow(*error);
        double above = std::max(0.0, test::frameInWindow(shown.root()).minY());
        for (auto const& part : parts) {
            bool picture = dynamic_cast<ui::ImageView*>(part.view) && part.draws;
            if ((!part.isText && !part.isControl && !picture) || part.floats || part.view->isDescendant(*error))
                continue;
            auto box = inSight(part);
            if (!box.isEmpty() && box.maxY() <= band.minY() + 0.5 && box.minX() < band.maxX() && box.maxX() > band.minX())
                above = std::max(above, box.maxY());
        }
        if (band.minY() - above > mostAboveBand)
            faults.push_back({ Check::FailedReply, say("{}'s error view stands {} blank points below what is shown above it ({}…{})",
                                                       { nameOf(*error), rounded(band.minY() - above), rounded(above), rounded(band.minY()) }) });
    }
}

/// Whether a list shows no row.
bool showsNoRow(ui::View& list)
{
    if (auto* table = dynamic_cast<ui::TableView*>(&list)) {
        for (int section = 0; section < table->numberOfSections(); ++section) {
            if (table->numberOfRows(section) > 0)
                return false;
        }
        return true;
    }
    auto& collection = static_cast<ui::CollectionView&>(list);
    for (int section = 0; section < collection.numberOfSections(); ++section) {
        if (collection.numberOfItems(section) > 0)
            return false;
    }
    return true;
}

/// Words that tell a person a list holds nothing ("No Transactions Found", "No folio found").
bool saysNothingFound(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.starts_with("no ") || text.find("not found") != std::string::npos || text.find("no record") != std::string::npos;
}

/// Tables whose rows are the fields of one record the reply brings, not the rows of a list in
/// it: a reply without the record leaves them empty, as it leaves the page's other fields.
std::vector<std::pair<std::string_view, std::string_view>> const recordTables {
    { "ProfileViewController", "tableView" }, // the basic-info tab's rows are the investor's record
};

/// A chart with nothing to draw shows its words for that ("No chart data available.").
template<class Chart>
bool chartSaysNothing(ui::View& view)
{
    auto* chart = dynamic_cast<Chart*>(&view);
    return chart && (!chart->data() || chart->data()->entries.empty()) && saysNothingFound(chart->noDataText);
}

/// The empty reply's message: words no screen shows as its own, so that passing them on (in a
/// toast, a label, a no-record view) never reads as a list's empty state.
constexpr std::string_view emptyReplyMessage = "Fit test reply: every list left empty";

/// Where a view that tells a list holds nothing shows its words, if `view` is one: a no-record
/// view with words of the screen's own, a label saying nothing was found, a chart with its words
/// for no data.
std::optional<ui::Rect> emptyStateWords(ui::View& view)
{
    if (auto* none = dynamic_cast<NoRecordView*>(&view)) {
        std::optional<ui::Rect> words;
        for (auto* label : { none->titleLbl.get(), none->descriptionLbl.get() }) {
            auto text = label->text().value_or("");
            if (!seen(*label) || isBlank(text) || text == emptyReplyMessage)
                continue;
            auto box = test::textOnScreen(*label);
            if (words) {
                double left = std::min(words->minX(), box.minX()), top = std::min(words->minY(), box.minY());
                box = { left, top, std::max(words->maxX(), box.maxX()) - left, std::max(words->maxY(), box.maxY()) - top };
            }
            words = box;
        }
        return words;
    }
    if (auto* label = dynamic_cast<ui::Label*>(&view); label && saysNothingFound(label->text().value_or("")))
        return test::textOnScreen(*label);
    if (chartSaysNothing<services::PieChartView>(view) || chartSaysNothing<services::LineChartView>(view))
        return test::frameInWindow(view);
    return std::nullopt;
}

/// Each list an empty reply left without rows says so in its own room: its empty state (a
/// no-record view, a label saying nothing was found, a chart with its words for no data) shows
/// its words within the list's frame. A toast, an alert or words elsewhere on the page leave the
/// list blank where a person looks for its rows; the reply's own message is words no screen
/// shows as its empty state, so a screen passing it on tells nothing.
void judgeEmpty(std::string const& scene, ShownScene const& shown, std::vector<Fault>& faults)
{
    std::vector<ui::View*> empty;
    std::vector<ui::Rect> told;
    eachShown(shown.root(), [&](ui::View& view) {
        if (auto words = emptyStateWords(view)) {
            told.push_back(*words);
            return false;
        }
        bool list = dynamic_cast<ui::TableView*>(&view) || dynamic_cast<ui::CollectionView*>(&view);
        if (!list || std::ranges::find(recordTables, std::pair<std::string_view, std::string_view>(scene, view.name)) != recordTables.end())
            return true;
        // A carousel pages through pictures, no records: without them it shows none.
        bool carousel = static_cast<ui::ScrollView&>(view).isPagingEnabled;
        if (!carousel && view.bounds().height() > 0 && showsNoRow(view))
            empty.push_back(&view);
        // What the list holds besides its rows (a view laid over its room) may tell.
        return true;
    });
    for (auto* list : empty) {
        auto room = test::frameInWindow(*list);
        bool inItsRoom = std::ranges::any_of(told, [&](ui::Rect const& words) {
            return words.minX() >= room.minX() - 0.5 && words.maxX() <= room.maxX() + 0.5 && words.minY() >= room.minY() - 0.5
                && words.maxY() <= room.maxY() + 0.5;
        });
        if (!inItsRoom)
            faults.push_back({ Check::EmptyReply, say("{} shows no row and nothing in its room ({}…{}) tells of it", { nameOf(*list),
                                                      rounded(room.minY()), rounded(room.maxY()) }) });
    }
}

/// An error view lies in its list's own room, below the rows that loaded, never over one.
void judgeBandBesideRows(ShownScene const& shown, std::vector<Fault>& faults)
{
    for (auto* error : viewsOf<ErrorView>(shown.root())) {
        if (!seen(*error) || !error->window())
            continue;
        auto band = test::frameInWindow(*error);
        for (auto* table : tablesOf(shown.root())) {
            if (!seen(*table) || error->isDescendant(*table))
                continue;
            auto sight = test::frameInWindow(*table);
            for (auto const& cell : viewsOf<ui::TableViewCell>(*table)) {
                if (!seen(*cell))
                    continue;
                auto row = intersection(test::frameInWindow(*cell), sight);
                auto cross = intersection(band, row);
                if (cross.width() >= 1 && cross.height() >= 1) {
                    faults.push_back({ Check::FailedReply, say("{}'s error view ({}…{}) lies over {}'s rows that loaded ({}…{})",
                                                              { nameOf(*error), rounded(band.minY()), rounded(band.maxY()), table->name,
                                                                  rounded(row.minY()), rounded(row.maxY()) }) });
                    break;
                }
            }
        }
    }
}

TEST(EveryScene, fitsBothPhonesAsTheAppShowsIt)
{
    Pictures pictures;
    HostBoard hosts;
    passed() = { "fit" };
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        SignedInApp app(answerLookups);
        size_t judged = 0, named = 0;
        for (auto const& [board, identifier] : hosts.scenes()) {
            bool container = std::ranges::any_of(containers, [&](auto const& each) { return board == each.first && identifier == each.second; });
            if (auto const* entry = unjudged(board, identifier); entry && !entry->check) {
                ++named;
                continue;
            }
            auto shown = show(app, board, identifier);
            if (!shown) {
                if (container)
                    ++named;
                else
                    ADD_FAILURE() << board << "/" << identifier << " is neither judged nor named";
                continue;
            }
            if (container)
                ADD_FAILURE() << board << "/" << identifier << " is named a container but shows as a scene";
            report(board, identifier, say("{}/{} at {}: ", { board, identifier, phoneNameOf(size) }), judgeScene(*shown));
            ++judged;
            putAway(app);
        }
        std::cout << "[ judged   ] " << judged << " scenes at " << phoneNameOf(size) << ", " << named << " named unjudged, of "
                  << hosts.scenes().size() << "; " << passed().typed << " inputs typed (" << passed().typedFromTheEnd << " again from the page's end), " << passed().picked << " schemes picked, " << passed().chosen << " wheel rows chosen so far\n";
        EXPECT_EQ(judged + named, hosts.scenes().size());
    }
    // The lists stay true: each state they name is still passed over, each kept finding still met.
    for (auto const& entry : cannotShow) {
        if (!passed().skipped.contains({ entry.scene, entry.state }))
            ADD_FAILURE() << "cannotShow names " << entry.scene << " \"" << entry.state << "\", which is no longer passed over";
    }
    for (size_t each = 0; each < noFormRules.size(); ++each) {
        if (!noFormRulesMet().contains(each))
            ADD_FAILURE() << "noFormRules names " << noFormRules[each].scene << "'s " << noFormRules[each].label << ", which no scene shows";
    }
    expectKnownMet();
}

/// A reply that brings nothing: each list the app reads from a reply, empty (what is not a
/// list is left out, and reads as empty).
std::string emptyReply()
{
    auto data = Dict::object();
    for (char const* list : { "accountNumbers", "actions", "bankList", "contributorList", "countries", "euinDetailList", "euinList",
             "folioDTOs", "folioDetails", "folioList", "folioMap", "imageUrls", "incomeSlabList", "investorOccupations", "navDataList",
             "navDateList", "nominees", "nonBuisnessDates", "notificationList", "outSideIndiaTaxDetails", "payoutMechanisms",
             "portfolioDTOs", "reinvestSchemeDTOs", "result", "schemeList", "schemeOverviewDTOs", "schemeType", "schemes",
             "transactionList", "unClaimedDividends", "unClaimedRedemptions" })
        data[list] = Dict::array();
    return Dict { { "status", true }, { "message", std::string(emptyReplyMessage) }, { "data", data } }.dump();
}

/// What a reply brings: a failed one the screen's error view (Retry in reach), an empty one its
/// empty list's view.
TEST(EveryScene, showsWhatAFailedOrAnEmptyReplyBringsOnBothPhones)
{
    struct Reply {
        char const* name;
        std::function<net::FakeReply(net::FakeTransport::Recorded const&)> answer;
    };
    Pictures pictures;
    HostBoard hosts;
    std::vector<Reply> const replies {
        { "failed", [](auto const&) { return net::FakeReply::json(R"({"status": false, "message": "Some error occurred", "data": null})", 500); } },
        { "empty", [](auto const&) { return net::FakeReply::json(emptyReply()); } },
    };
    for (auto const& reply : replies) {
        passed() = { reply.name };
        for (auto size : test::phoneSizes) {
            test::PhoneScreen phone(size);
            SignedInApp app(reply.answer);
            for (auto const& [board, identifier] : hosts.scenes()) {
                if (auto const* entry = unjudged(board, identifier); entry && !entry->check)
                    continue;
                size_t sent = app.env().requests().size();
                auto shown = show(app, board, identifier);
                if (!shown)
                    continue;
                app.env().clock.advance(1);
                awaitReplies(app);
                // A field that took the keyboard as the page showed is judged with it up elsewhere;
                // a person reads the reply with the keyboard put away.
                app.window().endEditing(true);
                app.env().clock.runUntilIdle();
                Judge judge { *shown, {}, false };
                judge.all(Check::TextOverText);
                bool failed = std::string_view(reply.name) == "failed" && app.env().requests().size() > sent;
                if (failed)
                    judgeFailed(*shown, judge.faults);
                if (std::string_view(reply.name) == "empty" && app.env().requests().size() > sent)
                    judgeEmpty(identifier, *shown, judge.faults);
                // The rows another read of the page brought stay clear of the failed one's band.
                if (failed && !viewsOf<ErrorView>(shown->root()).empty() && !tablesOf(shown->root()).empty()) {
                    giveRows(shown->root());
                    judge.settle();
                    judge.all(Check::TextOverText, {}, "with rows another read brought");
                    judgeBandBesideRows(*shown, judge.faults);
                }
                report(board, identifier, say("{}/{} at {}, its reply {}: ", { board, identifier, phoneNameOf(size), reply.name }), judge.faults);
                putAway(app);
            }
        }
        expectKnownMet();
    }
}

/// The screens the app builds in code over a scene: the range calendar, the share sheet, the
/// mail composer, an alert and an action sheet.
TEST(EveryScene, screensBuiltInCodeFitBothPhones)
{
    using Make = std::function<std::shared_ptr<ui::ViewController>()>;
    std::vector<std::pair<char const*, Make>> const screens {
        { "the range calendar",
            [] {
                auto calendar = std::make_shared<ui::DateRangePickerViewController>(std::make_shared<ui::CollectionViewFlowLayout>());
                auto today = dispatch::MainQueue::main().clock().now();
                calendar->minimumDate = today;
                calendar->maximumDate = today + std::chrono::hours(24 * 365 * 2);
                calendar->titleText = "Select Start Date";
                return calendar;
            } },
        { "the share sheet",
            [] {
                return std::make_shared<ui::ActivityViewController>(std::vector<ui::ActivityItem> {
                    ui::ActivityItem::ofText("Check out the app"), ui::ActivityItem::ofURL("https://apps.example.com/plenwick-investors") });
            } },
        { "the mail composer",
            [] {
                auto composer = std::make_shared<ui::MailComposeViewController>();
                composer->setToRecipients({ "investor.services@zorv-mutualfund.example.com" });
                return composer;
            } },
        { "an alert",
            [] {
                auto alert = std::make_shared<ui::AlertController>("Plenwick Investors",
                    "Are you sure you want to cancel the folio creation process? What you entered so far is kept as a saved item.",
                    ui::AlertControllerStyle::Alert);
                alert->addAction(std::make_shared<ui::AlertAction>("NO", ui::AlertActionStyle::Cancel));
                alert->addAction(std::make_shared<ui::AlertAction>("YES", ui::AlertActionStyle::Default));
                return alert;
            } },
        { "an action sheet",
            [] {
                auto sheet = std::make_shared<ui::AlertController>("Choose Image", "", ui::AlertControllerStyle::ActionSheet);
                for (auto const* title : { "Camera", "Gallery" })
                    sheet->addAction(std::make_shared<ui::AlertAction>(title, ui::AlertActionStyle::Default));
                sheet->addAction(std::make_shared<ui::AlertAction>("Cancel", ui::AlertActionStyle::Cancel));
                return sheet;
            } },
    };
    passed() = { "code" };
    Pictures pictures;
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        SignedInApp app(answerLookups);
        for (auto const& [name, make] : screens) {
            auto screen = make();
            setFloatingButtonShown(false); // what covers the screen covers the "+"
            app.shell.tabs()->present(screen, false);
            app.env().clock.runUntilIdle();
            ShownScene shown { &app, screen };
            Judge judge { shown, {} };
            judge.all(Check::TextOverText);
            report("Code", name, say("{} at {}: ", { name, phoneNameOf(size) }), judge.faults);
            putAway(app);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Wheels passed by

/// The fields a person can edit whose keyboard is a wheel (a picker or a date picker).
std::vector<ui::TextField*> shownWheelFieldsOf(ui::View& root)
{
    std::vector<ui::TextField*> wheels;
    for (auto* input : inputsOf(root)) {
        if (auto* field = dynamic_cast<ui::TextField*>(input); field && field->wheel())
            wheels.push_back(field);
    }
    return wheels;
}

/// What every field under `root` reads, shown or not.
std::vector<std::pair<ui::TextField*, std::string>> fieldTextsOf(ui::View& root)
{
    std::vector<std::pair<ui::TextField*, std::string>> texts;
    for (auto* field : viewsOf<ui::TextField>(root))
        texts.emplace_back(field, field->text());
    return texts;
}

/// What a field asked of the server answered; an alert or a screen it opened put away.
void settleAfterTouch(Judge& judge)
{
    awaitReplies(*judge.shown.app);
    if (judge.screenOver())
        judge.backOnScene();
}

/// A tap on the field; one scrolled out of reach is scrolled to first, as a person does.
void beginEditingAsAPerson(ui::testing::Driver& driver, ui::TextField& field)
{
    if (!driver.tap(&field))
        field.becomeFirstResponder();
}

/// Every wheel of the form given an answer as a person gives it: its last row (or the date it
/// shows) taken with Done, so that the form's own record holds it, as the typed fields' does.
/// The wheels a choice brings are answered in their turn.
void chooseEveryWheel(Judge& judge)
{
    ui::testing::Driver driver(judge.shown.app->window());
    std::set<ui::TextField*> chosen;
    for (;;) {
        auto wheels = shownWheelFieldsOf(judge.root());
        auto next = std::ranges::find_if(wheels, [&](ui::TextField* each) { return !chosen.contains(each); });
        if (next == wheels.end())
            break;
        auto* wheel = *next;
        chosen.insert(wheel);
        beginEditingAsAPerson(driver, *wheel);
        settleAfterTouch(judge);
        if (wheel->isFirstResponder())
            judge.chooseOnWheel(driver, *wheel);
        settleAfterTouch(judge);
    }
}

/// The folio pages' reference lists, which the fit test leaves waiting, so that each wheel
/// picking from them has rows a pass could wrongly take.
std::vector<Lookup> const wheelLists {
    { "/folio/tax-status", R"({"status": true, "message": "OK", "data": {"taxStatus": [{"taxStatusCode": "01", "taxStatusDescription":
        "Individual"}, {"taxStatusCode": "02", "taxStatusDescription": "On behalf of minor"}]}})" },
    { "/folio/country-list", R"({"status": true, "message": "OK", "data": {"countries": [{"countryCode": "IN", "countryName": "India"},
        {"countryCode": "GB", "countryName": "United Kingdom"}]}})" },
    { "/folio/address-type", R"({"status": true, "message": "OK", "data": {"addressTypeResponses": [{"value": "1", "addressDescription":
        "Residential"}, {"value": "2", "addressDescription": "Business"}]}})" },
    { "/folio/taxId-type", R"({"status": true, "message": "OK", "data": {"taxIdTypeResponses": [{"value": "TIN", "description":
        "Tax Identification Number"}, {"value": "OTH", "description": "Other"}]}})" },
    { "/folio/bank-list", R"({"status": true, "message": "OK", "data": {"bankList": [{"bankCode": "KVB", "bankName": "Kaveri Bank"},
        {"bankCode": "WCB", "bankName": "Western Co-operative Bank of India Ltd"}]}})" },
    { "/folio/payout-mechanism", R"({"status": true, "message": "OK", "data": {"payoutMechanisms": [{"payoutCode": "NEFT",
        "payoutDescription": "NEFT", "micrMandatory": false}, {"payoutCode": "CHQ", "payoutDescription": "Cheque", "micrMandatory": false}]}})" },
    { "/folio/bank/account-type-list", R"({"status": true, "message": "OK", "data": {"bankAccountTypes": [{"accountType": "Savings",
        "accountTypeCode": "SB"}, {"accountType": "Current", "accountTypeCode": "CA"}]}})" },
};

net::FakeReply answerLookupsAndWheelLists(net::FakeTransport::Recorded const& request)
{
    for (auto const& list : wheelLists) {
        if (request.url.find(list.path) != std::string::npos)
            return net::FakeReply::json(list.reply);
    }
    return answerLookups(request);
}

/// A person goes through the form choosing nothing: from its first field to its last with the
/// keyboard bar's next and back with previous, then into each wheel field and out by the page's
/// Escape. Returns the wheel fields, those a field makes its wheel for as it opens included.
std::vector<ui::TextField*> passWheelsBy(Judge& judge, ui::View& anyInput)
{
    ui::testing::Driver driver(judge.shown.app->window());
    auto fields = services::KeyboardManager::shared().toolbarFields(anyInput);
    ui::View* first = fields.empty() ? &anyInput : fields.front();
    if (!driver.isReachable(first))
        first->becomeFirstResponder();
    test::stepThroughWithNextAndPrevious(driver, first);
    driver.endEditing();
    settleAfterTouch(judge);
    auto wheels = shownWheelFieldsOf(judge.root());
    for (auto* wheel : wheels) {
        beginEditingAsAPerson(driver, *wheel);
        settleAfterTouch(judge);
        driver.endEditing();
        settleAfterTouch(judge);
    }
    return wheels;
}

/// Fields a scene changes on purpose as a wheel opens, and why: any other change fails, and so
/// does an entry no longer met, so that the list stays true.
struct ChangedAsAWheelOpens {
    char const* scene;
    char const* field;
    char const* reason;
};
std::vector<ChangedAsAWheelOpens> const changedAsAWheelOpens {
    { "CardTypeSelctionViewController", "accNumberField",
        "the bank wheel opening clears the account chosen for the bank before and hides its row, as the net-banking page is meant to" },
    { "KYCStatusViewController", "dobTextField",
        "the registration's date of birth shows today at once as its wheel opens on an empty field, as that step is meant to" },
    { "RegistrationViewController", "dobTextField", "its first step is KYCStatusViewController's, above" },
};

// Every wheel field of the app, its form filled as above (each wheel's row taken with Done) and
// left empty: stepped through with the keyboard bar's next and previous and each wheel left by
// the page's Escape, no field's text changes. A wheel applies its row only when turned or taken
// by Done (applyChosenRow), so an empty field stays empty and an answer stays as it stood.
TEST(EveryScene, wheelsPassedByAndLeftByEscapeKeepEveryText)
{
    struct State {
        char const* name;
        bool filled;
    };
    State const states[] { { "empty", false }, { "filled", true } };
    Pictures pictures;
    HostBoard hosts;
    passed() = { "wheels" };
    std::set<size_t> met;
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        SignedInApp app(answerLookupsAndWheelLists);
        // The scenes with wheels, and the most wheel fields either state showed.
        std::vector<std::pair<std::string, size_t>> covered;
        for (auto const& [board, identifier] : hosts.scenes()) {
            if (auto const* entry = unjudged(board, identifier); entry && !entry->check)
                continue;
            size_t most = 0;
            for (auto const& state : states) {
                auto shown = show(app, board, identifier);
                if (!shown)
                    break;
                Judge judge { *shown, {} };
                if (state.filled) {
                    giveRows(judge.root());
                    judge.fillIn();
                    chooseEveryWheel(judge);
                }
                auto inputs = inputsOf(judge.root());
                if (!inputs.empty()) {
                    auto before = fieldTextsOf(judge.root());
                    size_t shownBefore = shownWheelFieldsOf(judge.root()).size();
                    auto wheels = passWheelsBy(judge, *inputs.front());
                    for (auto const& [field, text] : before) {
                        if (field->text() == text || (shownBefore == 0 && wheels.empty()))
                            continue;
                        auto kept = std::ranges::find_if(changedAsAWheelOpens, [&](auto const& entry) {
                            return identifier == entry.scene && field->name == entry.field;
                        });
                        if (kept != changedAsAWheelOpens.end())
                            met.insert(static_cast<size_t>(kept - changedAsAWheelOpens.begin()));
                        else
                            ADD_FAILURE() << board << "/" << identifier << " at " << phoneNameOf(size) << ", " << state.name << ": "
                                          << nameOf(*field) << " read " << quoted(text) << ", now " << quoted(field->text())
                                          << ", though no wheel was turned";
                    }
                    most = std::max({ most, shownBefore, wheels.size() });
                }
                putAway(app);
            }
            if (most > 0)
                covered.emplace_back(identifier, most);
        }
        std::string names;
        size_t wheelFields = 0;
        for (auto const& [scene, wheels] : covered) {
            names += say("{}{} ({})", { names.empty() ? "" : ", ", scene, std::to_string(wheels) });
            wheelFields += wheels;
        }
        std::cout << "[ wheels   ] " << covered.size() << " scenes with " << wheelFields << " wheel fields at " << phoneNameOf(size) << ": "
                  << names << "\n";
        EXPECT_GT(wheelFields, 0u) << "no wheel field found";
    }
    for (size_t each = 0; each < changedAsAWheelOpens.size(); ++each) {
        if (!met.contains(each))
            ADD_FAILURE() << "changedAsAWheelOpens names " << changedAsAWheelOpens[each].scene << " " << changedAsAWheelOpens[each].field
                          << ", which no longer changes";
    }
}

// ---------------------------------------------------------------------------------------------
// A toast over the scene

/// The views standing on the scene's foot at rest, read from what it draws: each view outside the
/// lists whose bottom lies on `foot` or up to 24 points above it (a sheet's Done stands a little
/// up), no taller than half the screen, that draws or holds something drawn: a page's bar, a
/// sheet's Done.
std::vector<ui::View*> toastFootStands(ui::View& root, double foot, double screenHeight)
{
    auto parts = partsOf(root);
    std::vector<ui::View*> stands;
    for (auto const& stand : parts) {
        if (stand.list || dynamic_cast<ui::ScrollView*>(stand.view))
            continue;
        auto box = intersection(test::frameInWindow(*stand.view), stand.clip);
        bool draws = std::ranges::any_of(parts, [&](Part const& part) {
            return part.draws && !part.list && part.view->isDescendant(*stand.view) && !intersection(part.box, part.clip).isEmpty();
        });
        if (draws && !box.isEmpty() && box.maxY() >= foot - 24 && box.maxY() <= foot + 1 && box.height() <= screenHeight / 2)
            stands.push_back(stand.view);
    }
    return stands;
}

/// The foot of the header in sight (the navigation bar, a page's own header); 0 without one.
double headerFoot(ui::View& view)
{
    if (!seen(view) || dynamic_cast<ui::ScrollView*>(&view))
        return 0;
    if (dynamic_cast<ui::NavigationBar*>(&view) || dynamic_cast<NavHeaderView*>(&view))
        return test::frameInWindow(view).maxY();
    double foot = 0;
    for (auto const& child : view.subviews())
        foot = std::max(foot, headerFoot(*child));
    return foot;
}

/// Where a toast must stand over a scene as it shows, by name: 16 points above the highest of
/// these, over none of them, on both phones or on the short one.
struct ToastAbove {
    char const* scene;
    std::vector<char const*> parts;
    bool shortPhoneOnly = false;
};
std::vector<ToastAbove> const toastsAbove {
    // The tiles are the page's content: the toast stands near the foot, not under the header.
    { "HomeViewController", { "tabBar", "floatingActionButton" } },
    { "FolioCreationViewController", { "proceedButton", "logoutButton" } },
    // Submit, Skip and Logout stand too close for a toast between them on the short phone.
    { "GenerateNewPinViewController", { "submitButton", "logoutButton" }, true },
};
std::set<std::string>& toastsAboveMet()
{
    static std::set<std::string> met;
    return met;
}

/// Shows a toast over the scene and judges it against what `stands` draw above `sightFoot` (the
/// keyboard's top while a field edits) and the platform's foot block: 16 points above the parts
/// in its span, and no farther up unless the floating button lifts it; over none of the block's
/// buttons and links; never in the screen's upper third nor over the header; whole on the
/// screen. Returns how many actions the block stacks.
size_t judgeToastOver(ShownScene const& shown, std::vector<ui::View*> const& stands, double sightFoot, double strip, std::string const& state,
    std::vector<std::string>& faults)
{
    auto& window = shown.app->window();
    // The scene's own toasts (a lookup's failure) go first: the toast judged stands alone.
    for (auto* overlay : window.overlays()) {
        if (isToast(*overlay))
            overlay->removeFromSuperview();
    }
    double const third = window.bounds().height() / 3;
    double const header = headerFoot(window);
    size_t stacked = 0;
    for (auto const* message : { "Transaction saved successfully",
             "Your request could not be completed right now. Please try again after some time." }) {
        auto toast = services::Toast::toastViewForMessage(message);
        services::Toast::showToast(shown.root(), toast, 2.5, services::ToastPosition::Bottom);
        shown.app->env().clock.advance(0.2);
        auto box = test::frameInWindow(*toast);
        auto block = services::footBlockOf(window, box.height(), 16);
        stacked = std::max(stacked, block.actions.size());
        // A wheel a scene opens as it shows ends the sight too.
        double const sight = std::min(sightFoot, block.sight);
        double top = sight < sightFoot ? sight : sightFoot - strip;
        std::string under = "the foot";
        // A button or link within 16 points beside the toast counts as under it too.
        auto inSpan = [&](ui::Rect drawn, double beside = 0) {
            return !drawn.isEmpty() && drawn.maxX() > box.minX() - beside && drawn.minX() < box.maxX() + beside;
        };
        auto lower = [&](double line, std::string const& name) {
            if (line < top) {
                top = line;
                under = name;
            }
        };
        std::vector<Part> barParts;
        for (auto const& part : partsOf(shown.root())) {
            auto drawn = intersection(part.box, part.clip);
            bool onStand = std::ranges::any_of(stands, [&](ui::View* stand) { return part.view->isDescendant(*stand); });
            if (onStand && part.draws && !part.list && inSpan(drawn)) {
                lower(drawn.minY(), part.name);
                barParts.push_back(part);
            }
        }
        for (auto const& bar : block.bars) {
            if (inSpan(bar.box) && bar.box.minY() < sight)
                lower(bar.box.minY(), nameOf(*bar.view));
        }
        for (auto const& action : block.actions) {
            if (inSpan(action.box, 16))
                lower(action.box.minY(), nameOf(*action.view));
        }
        // No room above the keyboard's parts in the lower two thirds: over them, near the foot.
        if (sight < window.bounds().height() && top - 16 - box.height() < third) {
            top = window.bounds().height() - services::homeStrip;
            under = "the foot, over the keyboard's parts";
        }
        auto* button = shown.floatingButton();
        bool lifted = button && seen(*button);
        std::string where = say("a toast {} {}", { quoted(message), state });
        if (box.maxY() > top - 16 + 1e-6)
            faults.push_back(say("{} reaches {}, less than 16 above {} (top {})", { where, rounded(box.maxY()), under, rounded(top) }));
        else if (!lifted && box.maxY() < top - 16 - 24)
            faults.push_back(say("{} stands at {}, far above {} (top {})", { where, rounded(box.maxY()), under, rounded(top) }));
        if (box.minY() < third - 1e-6)
            faults.push_back(say("{} stands in the screen's upper third, at {}, over {} (top {})", { where, rounded(box.minY()), under, rounded(top) }));
        if (box.minY() < header - 1e-6)
            faults.push_back(say("{} stands at {}, over the header ending at {}", { where, rounded(box.minY()), rounded(header) }));
        for (auto const& action : block.actions) {
            if (!intersection(action.box, box).isEmpty())
                faults.push_back(say("{} covers {} at the foot", { where, nameOf(*action.view) }));
        }
        for (auto const& part : barParts) {
            if (!intersection(intersection(part.box, part.clip), box).isEmpty())
                faults.push_back(say("{} covers {} of a bar", { where, part.name }));
        }
        if (box.minY() < 0 || box.minX() < 0 || box.maxX() > window.bounds().width())
            faults.push_back(say("{} is not whole on the screen ({}, {} to {}, {})",
                { where, rounded(box.minX()), rounded(box.minY()), rounded(box.maxX()), rounded(box.maxY()) }));
        // By name, as the scene shows.
        auto named = std::ranges::find_if(toastsAbove, [&](ToastAbove const& entry) { return shown.scene->sceneIdentifier() == entry.scene; });
        bool shortPhone = window.bounds().height() < 600;
        if (named != toastsAbove.end() && state == "as the scene shows" && (shortPhone || !named->shortPhoneOnly)) {
            toastsAboveMet().insert(named->scene);
            std::optional<double> highest;
            for (auto const* name : named->parts) {
                auto* part = std::string_view(name) == "floatingActionButton" ? shown.floatingButton() : test::viewNamed(shown.root(), name);
                part = part ? part : test::viewNamed(window, name);
                if (!part || !seen(*part)) {
                    faults.push_back(say("{}: {} is not shown", { where, name }));
                    continue;
                }
                auto drawn = test::frameInWindow(*part);
                if (inSpan(drawn, 16))
                    highest = std::min(highest.value_or(drawn.minY()), drawn.minY());
                if (!intersection(drawn, box).isEmpty())
                    faults.push_back(say("{} covers {}", { where, name }));
            }
            if (!highest || std::abs(box.maxY() - (*highest - 16)) > 1e-6)
                faults.push_back(say("{} ends at {}, not 16 above the highest of its named parts", { where, rounded(box.maxY()) }));
        }
        toast->removeFromSuperview();
    }
    return stacked;
}

/// A toast at the bottom over every scene, on both phones, as the scene shows, with its first field
/// edited and with its first wheel up (a bar at its foot riding over the keyboard's parts): whole
/// on the screen, 16 points clear of the bar at its foot and of the buttons and links stacked at
/// its foot outside its scrolled content, over none of them, and no farther up than that asks.
TEST(EveryScene, aToastStandsClearOfTheActionsAtTheFootOnBothPhones)
{
    Pictures pictures;
    HostBoard hosts;
    passed() = { "toast" };
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        SignedInApp app(answerLookups);
        size_t judged = 0, barred = 0, stacked = 0, edited = 0, wheelsUp = 0;
        for (auto const& [board, identifier] : hosts.scenes()) {
            if (auto const* entry = unjudged(board, identifier); entry && !entry->check)
                continue;
            auto shown = show(app, board, identifier);
            if (!shown)
                continue;
            app.window().endEditing(true);
            app.env().clock.runUntilIdle();
            ++judged;
            double height = app.window().bounds().height();
            double foot = shown->foot();
            // The home strip lies on the screen's foot, not on a tab bar's top.
            double strip = foot < height ? 0 : 34;
            auto stands = toastFootStands(shown->root(), height, height);
            if (foot < height)
                std::ranges::copy(toastFootStands(shown->root(), foot, height), std::back_inserter(stands));
            barred += stands.empty() ? 0 : 1;
            std::vector<std::string> faults;
            stacked += judgeToastOver(*shown, stands, foot, strip, "as the scene shows", faults) > 0 ? 1 : 0;
            // The first field edited, and the first wheel up (a date's wheel, with what stands
            // beside its field riding on it; a field may make its wheel as it opens). A field that
            // opens a list or an alert in place of the keyboard leaves nothing to judge.
            auto inputs = inputsOf(shown->root());
            for (size_t each = 0; each < inputs.size(); ++each) {
                app.window().endEditing(true);
                app.env().clock.runUntilIdle();
                if (!shown->onTop())
                    break;
                auto* input = inputs[each];
                if (!input->becomeFirstResponder())
                    continue;
                app.env().clock.runUntilIdle();
                auto* field = dynamic_cast<ui::TextField*>(input);
                bool wheel = field && field->wheel();
                if (!shown->onTop() || app.window().currentFirstResponder() != input || (each > 0 && !wheel))
                    continue;
                double keyboard = services::KeyboardManager::shared().coveredHeight(*input);
                judgeToastOver(*shown, stands, height - keyboard, 0, wheel ? "with its first wheel up" : "with its first field edited", faults);
                ++(wheel ? wheelsUp : edited);
                if (wheel)
                    break;
            }
            for (auto const& fault : faults)
                ADD_FAILURE() << board << "/" << identifier << " at " << phoneNameOf(size) << ": " << fault;
            putAway(app);
        }
        std::cout << "[ toasted  ] " << judged << " scenes at " << phoneNameOf(size) << ", " << barred << " with a bar at their foot, "
                  << stacked << " with actions stacked there, " << edited << " with a field edited, " << wheelsUp << " with a wheel up\n";
        EXPECT_GT(barred, 0u);
        EXPECT_GT(stacked, 0u);
        EXPECT_GT(edited, 0u);
        EXPECT_GT(wheelsUp, 0u);
    }
    for (auto const& entry : toastsAbove) {
        if (!toastsAboveMet().contains(entry.scene))
            ADD_FAILURE() << "toastsAbove names " << entry.scene << ", which is not judged";
    }
}

}
}

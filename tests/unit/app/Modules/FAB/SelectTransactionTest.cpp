// The transaction-type chooser: the full list from the floating button, a holding's allowed
// actions, and the first screen of each flow with the holding's folio and scheme only when both
// are known.
#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"
#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"
#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "app/Modules/FAB/ViewModel/SelectTransactionViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/MakeFlexIndexViewController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/MakeFlexIndexViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/FolioOptionViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/FolioOptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/MakeSTPViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/MakeSwitchViewModel.h"
#include "app/Modules/Rollover/View/RolloverViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;

namespace {

// Both the expected order of the full chooser and the set of titles that rows are found by. The
// vector is compared whole, so a kind that moves fails just as a missing one does. The titles in
// flows() must match these letter for letter, since open() looks a row up by its text.
std::vector<std::string> const everyKind = { "Purchase", "Systematic Investment Plan", "Switch", "Redemption",
    "Systematic Transfer Plan", "Flex STP", "Flex Index", "Systematic Withdrawal Advantage Plan", "Dividend Transfer Plan",
    "Instant Access Facility", "Roll Over", "Change Dividend Option" };

// Goes through description(), so a list of kinds from the view model can be compared with the same
// strings the cells show. Order and repeats are kept: two SIP entries give two equal titles.
std::vector<std::string> titlesOf(std::vector<TransactType> const& kinds)
{
    std::vector<std::string> titles;
    for (auto kind : kinds)
        titles.push_back(std::string(description(kind)));
    return titles;
}

// Each test opens a chooser on top of the installed tabs and then works through the rows a person
// would see. The helpers share `stack`, which every openChooser() call replaces, so shownRows()
// and open() belong with the chooser returned last.
class SelectTransactionTest : public ::testing::Test {
protected:
    SelectTransactionTest() { app.installTabs(); }

    /// Opens the chooser as its openers do: a modal stack of its own, without a bar.
    SelectTransactionViewController* openChooser(std::optional<std::vector<std::string>> actions,
        std::optional<std::string> folio, std::optional<std::string> scheme)
    {
        auto chooser = instantiate<SelectTransactionViewController>(AppStoryboard::fab);
        // The three inputs are set before the controller is presented, because the list is built
        // from transactStringArray and the array is cleared once that is done. Setting it
        // afterwards would come too late to shape the rows.
        chooser->transactStringArray = std::move(actions);
        chooser->folioNumber = std::move(folio);
        chooser->schemeCode = std::move(scheme);
        stack = std::make_shared<ui::NavigationController>(chooser);
        stack->setNavigationBarHidden(true);
        app.base()->present(stack, true);
        // Lets the presentation finish on the manual clock; the callers read rows and tap straight
        // away.
        app.shell.clock.runUntilIdle();
        // The raw pointer is kept alive by the navigation stack, whose root the chooser is. Take
        // it as stale once openChooser() runs again and `stack` is replaced.
        return chooser.get();
    }

    // Reads the table through its cells rather than asking the view model, so it also covers what
    // the cells were filled with. A cell of another class, or one without a label, gives an empty
    // string instead of being left out; that keeps the row positions true and makes the comparison
    // fail at the right place.
    std::vector<std::string> shownRows(SelectTransactionViewController& chooser) const
    {
        std::vector<std::string> titles;
        for (int row = 0; row < chooser.tableView->numberOfRows(0); ++row) {
            auto* cell = dynamic_cast<SelectTransactionTableViewCell*>(chooser.tableView->cellForRow(ui::IndexPath(row, 0)));
            titles.push_back(cell && cell->titleLabel ? cell->titleLabel->text().value_or("") : "");
        }
        return titles;
    }

    /// Taps the row with that title; the screen it pushed, if any.
    ui::ViewController* open(SelectTransactionViewController& chooser, std::string const& title)
    {
        // The result is null in three cases: no row has the title, the tap on the row was not
        // accepted, or the stack is not exactly two deep afterwards.
        auto rows = shownRows(chooser);
        auto found = std::find(rows.begin(), rows.end(), title);
        if (found == rows.end())
            return nullptr;
        // shownRows() adds one entry per row of section 0, so the distance from the start is the
        // table row itself. For "Switch" in the full list that is row 2.
        if (!app.driver.selectRow(chooser.tableView, ui::IndexPath(static_cast<int>(found - rows.begin()), 0)))
            return nullptr;
        app.shell.clock.runUntilIdle();
        // Two controllers means the chooser plus the one screen just pushed. If an earlier flow
        // were still on the stack the count would be three and the answer null, which is why
        // backToChooser() has to run between two calls.
        return stack->viewControllers().size() == 2 ? stack->topViewController() : nullptr;
    }

    // Returns the stack to the chooser alone, without animation, so the next open() starts from a
    // depth of one.
    void backToChooser()
    {
        // The test leaves a screen that may still be loading under its overlay, which a person
        // could not; the overlay goes with it.
        services::ProgressHUD::hide();
        stack->popToRootViewController(false);
        app.shell.clock.runUntilIdle();
    }

    // Declared before `stack`, so it is destroyed after it: the screens are released while the
    // shell they run in still exists.
    test::SignedInShell app;
    std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(SelectTransactionTest, theButtonsChooserListsTheTwelveKindsInOrder)
{
    // No actions at all, as opposed to an empty list of them, is what asks for the full list.
    auto* chooser = openChooser(std::nullopt, std::nullopt, std::nullopt);
    // The view model and the table are checked separately, so a failure tells a wrong list from
    // wrongly filled rows.
    EXPECT_EQ(titlesOf(SelectTransactionViewModel().transactionListDataArray()), everyKind);
    EXPECT_EQ(shownRows(*chooser), everyKind);
    // Without a folio and scheme there is no holding to pass on to a flow.
    EXPECT_FALSE(chooser->requestDict());
}

TEST_F(SelectTransactionTest, aHoldingsActionsGiveItsKindsInTheServersOrder)
{
    // One list of server names and the titles it must turn into; `why` names the case in the
    // failure trace.
    struct Case {
        char const* why;
        std::vector<std::string> actions;
        std::vector<std::string> titles;
    };
    // The names are matched exactly, and two of them differ by more than their letters suggest:
    // "Redeem" gives Redemption, while "REDEMPTION" gives Instant Access Facility. Folding the
    // case or merging the two would break the first two cases. A name that matches nothing is
    // dropped without leaving a gap, so "Gift", "Switch" and "" come out as Switch alone.
    Case const cases[] = {
        { "every server name", { "SIP", "Purchase", "STP", "Switch", "Redeem", "SWP", "DTP", "Change Dividend Option", "REDEMPTION" },
            { "Systematic Investment Plan", "Purchase", "Systematic Transfer Plan", "Switch", "Redemption",
                "Systematic Withdrawal Advantage Plan", "Dividend Transfer Plan", "Change Dividend Option", "Instant Access Facility" } },
        { "the two redemptions", { "Redeem", "REDEMPTION", "Purchase" }, { "Redemption", "Instant Access Facility", "Purchase" } },
        { "repeats stay", { "SIP", "SIP" }, { "Systematic Investment Plan", "Systematic Investment Plan" } },
        { "letter case counts", { "sip" }, {} },
        { "no server name for flex STP", { "Flex STP", "Rollover", "Flex Index" }, {} },
        { "unknown names skipped", { "Gift", "Switch", "" }, { "Switch" } },
        { "an empty list is an empty table", {}, {} },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(titlesOf(SelectTransactionViewModel().transactionListDataArray(c.actions)), c.titles);
    }

    // The same rule seen through the screen: three actions go in, "Bonus" is unknown, and two rows
    // remain in the order given.
    auto* chooser = openChooser(std::vector<std::string> { "Redeem", "Bonus", "REDEMPTION" }, "F1", "S1");
    EXPECT_EQ(shownRows(*chooser), (std::vector<std::string> { "Redemption", "Instant Access Facility" }));
    // The optional itself must be without a value; an empty vector left behind would still count
    // as set and fail here.
    EXPECT_FALSE(chooser->transactStringArray) << "cleared once the list is built";

    // The first chooser is taken down before the second is presented from the same base
    // controller.
    app.base()->dismiss(false);
    app.shell.clock.runUntilIdle();
    // A vector that is present but empty must stay an empty table; treating it like nullopt would
    // offer a holding all twelve kinds.
    chooser = openChooser(std::vector<std::string> {}, std::nullopt, std::nullopt);
    EXPECT_TRUE(shownRows(*chooser).empty()) << "the full list only when no actions were given";
}

// What a flow's first screen started from: the holding's folio and scheme, or nothing.
struct Start {
    std::optional<std::string> folio;
    std::optional<std::string> scheme;
    // Compares the optionals themselves, so a folio that is an empty string does not equal a folio
    // that is absent. A flow started without a holding has to yield nullopt for both to match the
    // empty Start.
    bool operator==(Start const&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Start.
// An absent part prints as a dash: a folio without a scheme reads {1234567/89, -}.
void PrintTo(Start const& start, std::ostream* out)
{
    *out << "{" << start.folio.value_or("-") << ", " << start.scheme.value_or("-") << "}";
}

// Shared by the flows whose request carries a sourceSchemeModel. A missing request and a missing
// source scheme both read as the empty Start; otherwise the two fields are passed on unchanged.
// Callers holding a plain request wrap a copy of it in std::optional.
template<class Model>
Start sourceOf(std::optional<Model> const& request)
{
    if (!request || !request->sourceSchemeModel)
        return {};
    return { request->sourceSchemeModel->folioNumber, request->sourceSchemeModel->schemeCode };
}

// The title finds the row to tap and names the trace; `start` then checks the screen that was
// pushed and reads back what it was opened with.
struct TransactionFlow {
    char const* title;
    std::function<Start(ui::ViewController*)> start; // fails the test when the screen is another
};

/// The folio option screen's folio; its field starts empty when the opener gave none.
std::optional<std::string> chosenFolio(FolioOptionViewModel const& viewModel)
{
    // Turns the field's empty text into nullopt, because Start would otherwise see a difference
    // between "" and no folio.
    if (!viewModel.folioNumber || viewModel.folioNumber->value().empty())
        return std::nullopt;
    return viewModel.folioNumber->value();
}

// One entry per title of everyKind, though in another order, since rows are found by title. The
// checks inside are EXPECT with an explicit return after them: ASSERT only works in functions
// returning void, and these return a Start. Without the early return, a wrong screen would end in
// a null dereference instead of a failed test.
std::vector<TransactionFlow> flows()
{
    return {
        { "Purchase", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<FolioOptionViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             if (!screen || !screen->viewModel)
                 return {};
             // Purchase and SIP open the same controller class, so the cast alone cannot tell them
             // apart. The type, together with the absence of the other flow's request, does.
             EXPECT_EQ(screen->transactType, TransactType::purchase);
             EXPECT_FALSE(screen->viewModel->sipRequestModel);
             // The request exists only when the flow began with a holding. Without one, the folio
             // is read from the field, so a folio that slipped in there alone would still show up
             // in the Start.
             auto const& request = screen->viewModel->purchaseRequestModel;
             if (!request)
                 return { chosenFolio(*screen->viewModel), {} };
             // The text in the field and the folio in the request must agree, as they are held
             // separately.
             EXPECT_EQ(screen->viewModel->folioNumber->value(), request->folioId.value_or(""));
             return { request->folioId, request->purchaseSchemeModel->schemeCode };
         } },
        { "Systematic Investment Plan", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<FolioOptionViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             if (!screen || !screen->viewModel)
                 return {};
             EXPECT_EQ(screen->transactType, TransactType::sip);
             EXPECT_FALSE(screen->viewModel->purchaseRequestModel);
             // Follows the purchase entry, but the SIP request keeps its scheme in schemeModel.
             auto const& request = screen->viewModel->sipRequestModel;
             if (!request)
                 return { chosenFolio(*screen->viewModel), {} };
             return { request->folioId, request->schemeModel->schemeCode };
         } },
        { "Switch", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeSwitchViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             if (!screen || !screen->viewModel)
                 return {};
             auto const& request = screen->viewModel->switchRequestModel;
             // A switch starts with its target set to the source scheme. Both scheme models are
             // dereferenced here for every opener, including those without a holding, so the
             // request has to carry both from the start.
             EXPECT_EQ(request.targetSchemeModel->schemeCode, request.sourceSchemeModel->schemeCode);
             return sourceOf(std::optional(request));
         } },
        { "Redemption", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeRedemptionViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             return screen && screen->viewModel ? sourceOf(std::optional(screen->viewModel->redeemRequestModel)) : Start {};
         } },
        { "Instant Access Facility", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeInstantRedeemViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             return screen && screen->viewModel ? sourceOf(std::optional(screen->viewModel->redeemRequestModel)) : Start {};
         } },
        { "Systematic Transfer Plan", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeSTPViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             if (!screen || !screen->viewModel)
                 return {};
             // STP and Flex STP share a controller too. The type is held by the screen and again
             // by its request, and the two must not drift apart.
             EXPECT_EQ(screen->transactionType, TransactType::stp);
             EXPECT_EQ(screen->viewModel->stpRequestModel.transactionType, TransactType::stp);
             return sourceOf(std::optional(screen->viewModel->stpRequestModel));
         } },
        { "Flex STP", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeSTPViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             if (!screen || !screen->viewModel)
                 return {};
             EXPECT_EQ(screen->transactionType, TransactType::flexSTP);
             EXPECT_EQ(screen->viewModel->stpRequestModel.transactionType, TransactType::flexSTP);
             return sourceOf(std::optional(screen->viewModel->stpRequestModel));
         } },
        { "Flex Index", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeFlexIndexViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             return screen && screen->viewModel ? sourceOf(std::optional(screen->viewModel->flexIndexRequestModel)) : Start {};
         } },
        { "Systematic Withdrawal Advantage Plan", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeSWPViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             return screen && screen->viewModel ? sourceOf(std::optional(screen->viewModel->swpRequestModel)) : Start {};
         } },
        { "Dividend Transfer Plan", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<MakeDTPViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             return screen && screen->viewModel ? sourceOf(std::optional(screen->viewModel->dtpRequestModel)) : Start {};
         } },
        { "Roll Over", [](ui::ViewController* top) -> Start {
             // Only the kind of screen is checked; the empty Start returned here matches the
             // exception made for "Roll Over" in the test below.
             EXPECT_NE(dynamic_cast<RolloverViewController*>(top), nullptr);
             return {};
         } },
        { "Change Dividend Option", [](ui::ViewController* top) -> Start {
             auto* screen = dynamic_cast<ChangeDividendViewController*>(top);
             EXPECT_TRUE(screen && screen->viewModel);
             // The folio and scheme count only when the screen says it came from a holding;
             // otherwise the flow reads as started with nothing.
             if (!screen || !screen->viewModel || !screen->viewModel->isRedirectFromMyFolioList())
                 return {};
             return { screen->viewModel->folioNumber.value(), screen->viewModel->schemeCode.value() };
         } },
    };
}

TEST_F(SelectTransactionTest, eachFlowStartsWithTheHoldingWhenFolioAndSchemeAreBothKnown)
{
    struct Opener {
        char const* why;
        std::optional<std::string> folio;
        std::optional<std::string> scheme;
        Start expected;
    };
    // Only the first opener knows both parts. For the two half-known ones the whole Start must be
    // empty: passing on the folio without its scheme would give {1234567/89, -} and fail.
    Opener const openers[] = {
        { "a holding", "1234567/89", "ZX01", { "1234567/89", "ZX01" } },
        { "the floating button", std::nullopt, std::nullopt, {} },
        { "a folio without a scheme", "1234567/89", std::nullopt, {} },
        { "a scheme without a folio", std::nullopt, "ZX01", {} },
    };
    for (auto const& opener : openers) {
        SCOPED_TRACE(opener.why);
        auto* chooser = openChooser(std::nullopt, opener.folio, opener.scheme);
        // All twelve flows are opened from one chooser, so its folio and scheme must also survive
        // each trip into a flow and back.
        for (auto const& flow : flows()) {
            SCOPED_TRACE(flow.title);
            auto* top = open(*chooser, flow.title);
            // Ends the test, since everything after it works on the pushed screen.
            ASSERT_NE(top, nullptr);
            auto expected = std::string(flow.title) == "Roll Over" ? Start {} : opener.expected;
            auto start = flow.start(top);
            // Models built from an empty dictionary carry empty parts: no folio, no scheme.
            EXPECT_EQ(start, expected);
            // The folio option and change-of-dividend screens show the folio in their fields, the
            // flex-index, STP, DTP, switch and SWP wizards on their source pages, the redemption
            // wizards in their folio field; the others a summary line.
            bool folioOption = dynamic_cast<FolioOptionViewController*>(top) != nullptr
                || dynamic_cast<MakeFlexIndexViewController*>(top) != nullptr
                || dynamic_cast<MakeSTPViewController*>(top) != nullptr
                || dynamic_cast<MakeDTPViewController*>(top) != nullptr
                || dynamic_cast<MakeSwitchViewController*>(top) != nullptr
                || dynamic_cast<MakeSWPViewController*>(top) != nullptr
                || dynamic_cast<ChangeDividendViewController*>(top) != nullptr
                || dynamic_cast<MakeRedemptionViewController*>(top) != nullptr
                || dynamic_cast<MakeInstantRedeemViewController*>(top) != nullptr;
            if (expected.folio && !folioOption) {
                EXPECT_TRUE(app.driver.isTextShown("Folio 1234567/89 · Scheme ZX01"));
            }
            // The redemption wizards must also show the folio to the investor, not just hold it in
            // their request.
            if (expected.folio && (dynamic_cast<MakeRedemptionViewController*>(top) || dynamic_cast<MakeInstantRedeemViewController*>(top))) {
                EXPECT_TRUE(app.driver.isTextShown("1234567/89"));
            }
            backToChooser();
        }
        // Takes the whole modal stack down so the next opener can present its own.
        app.base()->dismiss(false);
        app.shell.clock.runUntilIdle();
    }
}

TEST_F(SelectTransactionTest, theChooserKeepsItsListUnderTheFlowAndItsCloseButtonEndsTheStack)
{
    auto* chooser = openChooser(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_NE(open(*chooser, "Switch"), nullptr);
    stack->popViewController(true);
    app.shell.clock.runUntilIdle();
    // The very same controller must be back on top, not a newly built one.
    EXPECT_EQ(stack->topViewController(), chooser);
    EXPECT_EQ(shownRows(*chooser), everyKind);

    ASSERT_TRUE(app.driver.tap("dismissButton"));
    app.shell.clock.runUntilIdle();
    // The button has to end the whole modal stack; merely popping within it would leave the base
    // still presenting.
    EXPECT_EQ(app.base()->presentedViewController(), nullptr);
}

}

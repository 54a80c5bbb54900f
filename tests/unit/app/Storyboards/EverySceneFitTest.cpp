// Every scene of every storyboard on both phones, shown as the app shows it (over the screens
// that open it, its tables given rows, its fields filled, then with warnings, its rows hidden and
// its switches flipped, the keyboard up): nothing past the sides, nothing below the foot that no
// scroll brings into sight, no blank band at a page's end, no text over text, nothing cut by the
// box that holds it or left under the floating button, and room under each field for its warning.
// What a failed or an empty reply brings, and the screens built in code, the same.
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/View/AddNominee.h"
#include "app/Modules/FolioCreation/View/AddTaxResidency.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPRequestModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Shell/FloatingButtonRule.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/FolioNomineeBankScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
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
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "platform/net/Session.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/DateRangePickerViewController.h"
#include "platform/ui/MailComposeViewController.h"
#include "platform/ui/Switch.h"
#include "tests/support/FloatingButtons.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Storyboards/SceneFitChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
// Empty: every scene is shown and judged with every check.
std::vector<Unjudged> const cannotJudge {};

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

/// A wizard's host shows its pages between its header and its bottom bar.
constexpr double wizardHeaderHeight = 88;
constexpr double wizardBarHeight = 89;

/// Where a wizard's page starts, if `root` is one: laid out for its host's page area (below the
/// new folio's title too, on that wizard), its scroll view from the top down that area's height.
std::optional<double> wizardPageTop(ui::View& root)
{
    for (double title : { 0.0, folioTitleHeight }) {
        double pageHeight = root.bounds().height() - wizardHeaderHeight - title - wizardBarHeight;
        bool fits = std::ranges::any_of(root.subviews(), [pageHeight](auto const& child) {
            return dynamic_cast<ui::ScrollView*>(child.get()) && child->frame().minY() == 0
                && std::abs(child->frame().height() - pageHeight) < 0.5;
        });
        if (fits)
            return wizardHeaderHeight + title;
    }
    return std::nullopt;
}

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

/// A scene shown as the app shows it: a tab's root with its tab chosen, or pushed over the screens
/// that open it (the tab bar and the "+" as the signed-in stacks leave them), or presented.
struct ShownScene {
    SignedInApp* app = nullptr;
    std::shared_ptr<ui::ViewController> scene;
    bool isWizardPage = false;

    double foot() const
    {
        auto& window = app->window();
        if (isWizardPage)
            return window.bounds().height() - wizardBarHeight;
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
        if (scene->presentedViewController())
            return false;
        auto* stack = scene->navigationController();
        return !stack || stack->topViewController() == scene.get();
    }
};

/// The page given the first of the flows' requests it takes (a distributor's page serves them all).
template<class... Request>
void prepareAsFirstOf(ui::ViewController& scene)
{
    auto prepared = [&scene]<class Each>(Each request) {
        auto* page = dynamic_cast<WizardPage<Each>*>(&scene);
        if (page)
            page->prepare(request);
        return page != nullptr;
    };
    (prepared(Request {}) || ...);
}

/// A wizard's page gets its flow's request before it shows, as the wizard gives it, and with it
/// the rows its request leaves hidden (the transfer's dates and installments wait for a
/// frequency) and its view model (the instalment page has none before).
void prepareAsItsFlow(ui::ViewController& scene)
{
    prepareAsFirstOf<STPRequestModel, SipRequestModel, PurchaseRequestModel, SwitchModel, DTPRequestModel, FlexIndexRequestModel,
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
        prepareAsItsFlow(*shown.scene);
        shown.scene->loadViewIfNeeded();
        auto opening = std::ranges::find_if(openings, [&](Opening const& each) { return identifier == each.scene; });
        ui::NavigationController* stack = app.shell.tab(0);
        if (opening != openings.end() && opening->onSignedInStack)
            stack = app.shell.base();
        if (shown.scene->modalPresentationStyle != ui::ModalPresentationStyle::FullScreen) {
            tabs->present(shown.scene, false);
        } else {
            if (opening != openings.end()) {
                for (auto const& [belowBoard, belowScene] : opening->below) {
                    if (auto below = ui::instantiate(belowBoard, belowScene))
                        stack->pushViewController(below, false);
                }
            }
            stack->pushViewController(shown.scene, false);
        }
    }
    app.env().clock.runUntilIdle();
    if (auto top = wizardPageTop(*shown.scene->view())) {
        shown.isWizardPage = true;
        auto bounds = app.window().bounds();
        shown.scene->view()->setFrame({ 0, *top, bounds.width(), bounds.height() - *top - wizardBarHeight });
        app.env().clock.runUntilIdle();
    }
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
        return "HDFC0001234";
    if (has("pan"))
        return "ABCDE1234F";
    if (has("account"))
        return "123456789012";
    if (has("name"))
        return "Asha Verma";
    if (has("amount"))
        return "5000";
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

/// Each empty field filled as typed: its screen's rule answers, with a warning or with none.
void fill(ui::View& root)
{
    for (auto* field : fieldsOf(root)) {
        if (!field->text().empty())
            continue;
        field->setText(valueFor(*field));
        if (field->inputView || !field->isEnabled())
            field->textViewDidChange(); // a wheel's choice is written in code
        else
            field->sendActions(ui::ControlEvent::EditingChanged);
    }
}

/// A warning the width of the field needs two lines for.
std::string twoLineWarning(CustomTextField const& field)
{
    double across = field.bounds().width() / ui::characterWidth(field.warningLabel->font());
    size_t length = static_cast<size_t>(std::max(across, 8.0) * 1.5);
    std::string words;
    while (words.size() < length)
        words += "Please enter a valid value ";
    return words.substr(0, length);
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

/// Every empty label shown in `view` given `value`, as a reply would fill it.
void fillLabels(ui::View& view, std::string const& value)
{
    if (auto* label = dynamic_cast<ui::Label*>(&view); label && seen(view) && label->text().value_or("").empty())
        label->setText(value);
    for (auto const& child : view.subviews())
        fillLabels(*child, value);
}

/// Rows of every kind a table registers, their values filled, enough of them to scroll twice
/// its height, as a reply brings them.
class StubRows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    explicit StubRows(ui::TableView& table)
    {
        double total = 0;
        for (auto const& kind : table.registeredCellIdentifiers()) {
            auto cell = table.dequeueReusableCell(kind);
            if (!cell)
                continue;
            double height = cell->frame().height() > 0 ? cell->frame().height()
                : table.rowHeight > 0                  ? table.rowHeight
                                                       : std::max(table.estimatedRowHeight, 44.0);
            kinds_.push_back({ kind, height });
            total += height;
        }
        if (!kinds_.empty())
            rows_ = std::clamp(static_cast<int>(std::ceil(2 * table.bounds().height() / (total / kinds_.size()))),
                static_cast<int>(kinds_.size()), 60);
    }
    bool empty() const { return kinds_.empty(); }
    int numberOfRowsInSection(ui::TableView&, int) override { return rows_; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        auto cell = table.dequeueReusableCell(kindOf(indexPath).first, indexPath);
        fillLabels(*cell, rowValue);
        return cell;
    }
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override { return kindOf(indexPath).second; }
    double heightForHeaderInSection(ui::TableView&, int) override { return 0; }
    double heightForFooterInSection(ui::TableView&, int) override { return 0; }

private:
    std::pair<std::string, double> const& kindOf(ui::IndexPath indexPath) const
    {
        return kinds_[static_cast<size_t>(indexPath.row) % kinds_.size()];
    }
    std::vector<std::pair<std::string, double>> kinds_;
    int rows_ = 0;
};

std::vector<ui::TableView*> tablesOf(ui::View& root)
{
    std::vector<ui::TableView*> tables;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (auto* table = dynamic_cast<ui::TableView*>(&view))
            tables.push_back(table);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return tables;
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
}

/// Switches a person flips on the scene that show or hide rows: check boxes and radio buttons
/// (a button that looks other when selected) and switches.
std::vector<ui::Control*> switchesOf(ui::View& root)
{
    std::vector<ui::Control*> found;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (!seen(view))
            return;
        if (auto* button = dynamic_cast<ui::Button*>(&view); button && button->isEnabled() && !button->isSelected()) {
            auto normal = button->image(ui::ControlState::Normal);
            auto selected = button->image(ui::ControlState::Selected);
            if (button->title(ui::ControlState::Selected) != button->title(ui::ControlState::Normal)
                || (selected && normal && selected->name() != normal->name()))
                found.push_back(button);
        }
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

// ---------------------------------------------------------------------------------------------
// Judging

struct Judge {
    ShownScene const& shown;
    std::vector<Fault> faults;

    ui::View& root() { return *shown.scene->view(); }
    void settle()
    {
        root().setNeedsLayout();
        shown.app->env().clock.runUntilIdle();
    }
    std::vector<Part> parts()
    {
        auto found = partsOf(root());
        addFloatingButton(found, shown.floatingButton());
        return found;
    }
    Screen screen() { return { shown.app->window().bounds().size, shown.foot() }; }

    /// Every check on the scene as it stands; texts over texts named as `overlap` (a warning's,
    /// with `warnings`).
    void all(Check overlap, std::set<ui::View const*> const& warnings = {}, std::string const& when = {})
    {
        size_t first = faults.size();
        auto found = parts();
        checkSides(found, screen(), faults);
        checkBelowFoot(found, screen(), faults);
        checkBlankBand(root(), screen(), faults, shown.floatingButton());
        checkClipped(found, faults);
        checkUnderButton(found, faults);
        if (warnings.empty())
            checkTextOverText(found, overlap, faults);
        else
            checkTextOverText(found, overlap, faults, [&](Part const& part) { return warnings.contains(part.view); });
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
        settle();
        return warnings;
    }

    /// With warnings shown: every check, then each field's row hidden and shown again as its
    /// screen would, the rows standing where a fresh pass puts them.
    void withWarnings(std::string const& when)
    {
        auto warnings = warnAll();
        if (warnings.empty())
            return;
        all(Check::Warning, warnings, when + "with warnings shown");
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

    /// (j) Each field, edited, stands above the keyboard and its bar.
    void keyboard()
    {
        double height = shown.app->window().bounds().height();
        for (auto* field : fieldsOf(root())) {
            if (!field->isEnabled() || !field->becomeFirstResponder())
                continue;
            shown.app->env().clock.runUntilIdle();
            double top = height - services::KeyboardManager::shared().coveredHeight(*field);
            auto box = test::frameInWindow(*field);
            if (box.maxY() > top + 0.5 || box.minY() < 0)
                faults.push_back({ Check::Keyboard, say("{} edited lies at {}…{}, the keyboard's parts start at {}", { field->name,
                                                        rounded(box.minY()), rounded(box.maxY()), rounded(top) }) });
            field->resignFirstResponder();
            services::KeyboardManager::shared().editingEnded();
            shown.app->env().clock.runUntilIdle();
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
            double height = cell->frame().height() > 0 ? cell->frame().height()
                : table->rowHeight > 0                 ? table->rowHeight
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

/// The whole of a scene's judgement: filled in with rows, then with warnings and its rows hidden
/// and shown, then with each of its switches flipped, then each field edited.
std::vector<Fault> judgeScene(ShownScene const& shown)
{
    Judge judge { shown, {} };
    auto& root = judge.root();
    addAsTheInvestorWould(*shown.scene);
    giveRows(root);
    fill(root);
    judge.settle();
    judge.all(Check::TextOverText);
    judge.settled("as filled in");
    judge.withWarnings("");
    std::set<ui::View const*> flipped;
    for (int each = 0; each < 8; ++each) {
        auto switches = switchesOf(root);
        auto next = std::ranges::find_if(switches, [&](ui::Control* control) { return !flipped.contains(control); });
        if (next == switches.end())
            break;
        flipped.insert(*next);
        auto* button = dynamic_cast<ui::Button*>(*next);
        std::string name = nameOf(**next) + (button && button->currentTitle() ? " " + quoted(*button->currentTitle()) : "");
        flip(**next);
        shown.app->env().clock.runUntilIdle();
        if (!shown.onTop())
            break;
        fill(root);
        judge.settle();
        judge.withWarnings(say("with {} flipped, ", { name }));
    }
    judge.keyboard();
    std::ranges::move(judgeLongRows(shown), std::back_inserter(judge.faults));
    return judge.faults;
}

std::string phoneNameOf(ui::Size size)
{
    return say("{}x{}", { rounded(size.width), rounded(size.height) });
}

void report(std::string const& board, std::string const& scene, std::string const& where, std::vector<Fault> const& faults)
{
    std::set<std::string> told;
    for (auto const& fault : faults) {
        if (!unjudged(board, scene, fault.check) && told.insert(fault.what).second)
            ADD_FAILURE() << where << describe(fault.check) << ": " << fault.what;
    }
}

net::FakeReply unanswered(net::FakeTransport::Recorded const&)
{
    return net::FakeReply::hang();
}

/// Every request answered and its reply shown: a failed one passes the session's retry hook,
/// off the main thread.
void awaitReplies(SignedInApp& app)
{
    auto const& manager = app.env().delegate->sessionManager;
    bool answered = test::runMainQueueUntil([&] {
        app.env().clock.runUntilIdle();
        return !manager || manager->session()->runningCount() == 0;
    }, 5);
    EXPECT_TRUE(answered) << "a reply never came";
    app.env().clock.runUntilIdle();
}

TEST(EveryScene, fitsBothPhonesAsTheAppShowsIt)
{
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        SignedInApp app(unanswered);
        for (auto const& [board, identifier] : ui::allScenes()) {
            if (auto const* entry = unjudged(board, identifier); entry && !entry->check)
                continue;
            auto shown = show(app, board, identifier);
            if (!shown)
                continue; // a container: its screens are scenes of their own
            report(board, identifier, say("{}/{} at {}: ", { board, identifier, phoneNameOf(size) }), judgeScene(*shown));
            putAway(app);
        }
    }
}

/// What a reply brings: a failed one the screen's error view (Retry in reach), an empty one its
/// empty list's view.
TEST(EveryScene, showsWhatAFailedOrAnEmptyReplyBringsOnBothPhones)
{
    struct Reply {
        char const* name;
        std::function<net::FakeReply(net::FakeTransport::Recorded const&)> answer;
    };
    std::vector<Reply> const replies {
        { "failed", [](auto const&) { return net::FakeReply::json(R"({"status": false, "message": "Some error occurred", "data": null})", 500); } },
        { "empty", [](auto const&) { return net::FakeReply::json(R"({"status": true, "message": "No Data Found", "data": []})"); } },
    };
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        for (auto const& reply : replies) {
            SignedInApp app(reply.answer);
            for (auto const& [board, identifier] : ui::allScenes()) {
                if (auto const* entry = unjudged(board, identifier); entry && !entry->check)
                    continue;
                auto shown = show(app, board, identifier);
                if (!shown)
                    continue;
                app.env().clock.advance(1);
                awaitReplies(app);
                Judge judge { *shown, {} };
                judge.all(Check::TextOverText);
                report(board, identifier, say("{}/{} at {}, its reply {}: ", { board, identifier, phoneNameOf(size), reply.name }), judge.faults);
                putAway(app);
            }
        }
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
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        SignedInApp app(unanswered);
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

}
}

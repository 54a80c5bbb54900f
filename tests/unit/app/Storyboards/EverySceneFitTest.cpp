// Every scene of every storyboard on both phones, shown as the app shows it: nothing past the
// sides, nothing below the foot that no scroll brings into sight, no blank band at a page's end,
// no text over text, and room under each field for its warning.
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Modules/NavigationController/View/TabbarNavigationViewController.h"
#include "app/Shell/FloatingButtonRule.h"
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
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/PhoneScreen.h"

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

enum class Check { Sides, BelowFoot, BlankBand, TextOverText, Warning, LongRow };

char const* describe(Check check)
{
    switch (check) {
    case Check::Sides:
        return "past the screen's side";
    case Check::BelowFoot:
        return "below the foot, out of reach";
    case Check::BlankBand:
        return "blank band at the page's end";
    case Check::TextOverText:
        return "text over text";
    case Check::Warning:
        return "a field's warning touching what follows";
    case Check::LongRow:
        return "a row with long values";
    }
    return "";
}

/// Scenes this test cannot judge, and why.
struct Unjudged {
    char const* board;
    char const* scene;
    char const* reason;
};
std::vector<Unjudged> const cannotJudge {
};

// ---------------------------------------------------------------------------------------------
// Geometry

ui::Rect intersection(ui::Rect a, ui::Rect b)
{
    double left = std::max(a.minX(), b.minX());
    double top = std::max(a.minY(), b.minY());
    double right = std::min(a.maxX(), b.maxX());
    double bottom = std::min(a.maxY(), b.maxY());
    if (right <= left || bottom <= top)
        return { left, top, 0, 0 };
    return { left, top, right - left, bottom - top };
}

ui::Rect const everywhere { -1e6, -1e6, 2e6, 2e6 };

std::string rounded(double value)
{
    return std::to_string(std::lround(value));
}

std::string tenths(double value)
{
    auto scaled = std::lround(value * 10);
    return std::to_string(scaled / 10) + "." + std::to_string(scaled % 10);
}

/// `pattern` with each "{}" replaced by the next of `values`, in order.
std::string say(std::string pattern, std::vector<std::string> const& values)
{
    std::string said;
    size_t next = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.compare(at, 2, "{}") == 0 && next < values.size()) {
            said += values[next++];
            ++at;
        } else {
            said += pattern[at];
        }
    }
    return said;
}

// ---------------------------------------------------------------------------------------------
// What a person sees of a scene

/// A list a person scrolls down: scrolling on, and not wider than its frame.
bool scrollsDown(ui::View const& view)
{
    auto const* scroll = dynamic_cast<ui::ScrollView const*>(&view);
    return scroll && scroll->isScrollEnabled && !dynamic_cast<ui::TextView const*>(&view)
        && scroll->contentSize().width <= scroll->bounds().width() + 1;
}

/// One shown part of the scene: a control, a text, or a view that paints its own ground.
struct Part {
    ui::View* view = nullptr;
    std::string name;
    ui::Rect box;               // in the window; a text's where its words are drawn
    ui::Rect clip = everywhere; // what the clipping views around it leave (lists excepted)
    ui::ScrollView* list = nullptr;
    ui::Rect listAcross = everywhere; // the lists' sides
    size_t order = 0;           // drawing order
    bool isText = false;
    bool isControl = false;
    bool paints = false;        // an opaque ground of its own
    bool draws = false;         // anything seen: text, control, picture, ground, border
    bool holdsPlace = false;    // draws, or a label keeping room for the value a reply brings
};

std::string quoted(std::string text)
{
    if (text.size() > 32)
        text = text.substr(0, 30) + "…";
    return '"' + text + '"';
}

std::string nameOf(ui::View const& view)
{
    if (auto const* field = dynamic_cast<CustomTextField const*>(view.superview())) {
        if (&view == field->placeholderLabel.get())
            return field->name + "'s caption";
        if (&view == field->warningLabel.get())
            return field->name + "'s warning";
    }
    for (auto const* each = &view; each; each = each->superview()) {
        if (!each->name.empty())
            return each == &view ? each->name : each->name + "'s " + (view.name.empty() ? "part" : view.name);
    }
    return "a view";
}

bool seen(ui::View const& view)
{
    return !view.isHidden() && view.alpha() > 0.01;
}

/// A toast comes and goes with a reply; the screens are judged without one.
bool isToast(ui::View const& view)
{
    return view.accessibilityIdentifier == "toast";
}

/// The text a part shows and where it is drawn, if any.
std::optional<std::pair<std::string, ui::Rect>> shownText(ui::View const& view)
{
    if (auto const* label = dynamic_cast<ui::Label const*>(&view)) {
        if (label->text().value_or("").empty())
            return std::nullopt;
        return std::pair { *label->text(), test::textOnScreen(*label) };
    }
    if (auto const* field = dynamic_cast<ui::TextField const*>(&view)) {
        // A filled custom field floats its placeholder as a label of its own.
        bool floats = dynamic_cast<CustomTextField const*>(field) && !field->text().empty();
        std::string words = !field->text().empty() ? field->text() : (floats ? "" : field->placeholder().value_or(""));
        if (field->isSecureTextEntry && !field->text().empty())
            words = std::string(field->text().size(), '*');
        if (words.empty())
            return std::nullopt;
        auto inner = field->textRect(field->bounds());
        auto size = ui::textSize(words, field->font(), -1, 1);
        auto origin = field->convert(inner.origin, nullptr);
        double width = std::min(size.width, inner.width());
        double x = field->textAlignment == ui::TextAlignment::Center ? origin.x + (inner.width() - width) / 2 : origin.x;
        return std::pair { words, ui::Rect { x, origin.y + (inner.height() - size.height) / 2, width, size.height } };
    }
    return std::nullopt;
}

/// Every shown part under `root`, in drawing order.
std::vector<Part> partsOf(ui::View& root)
{
    std::vector<Part> parts;
    std::function<void(ui::View&, ui::Rect, ui::ScrollView*, ui::Rect)> walk = [&](ui::View& view, ui::Rect clip, ui::ScrollView* list,
                                                                                   ui::Rect across) {
        if (!seen(view) || isToast(view))
            return;
        Part part { &view, nameOf(view), test::frameInWindow(view), clip, list, across, parts.size() };
        if (auto text = shownText(view)) {
            part.isText = true;
            part.name += " " + quoted(text->first);
            part.box = text->second;
        }
        part.isControl = dynamic_cast<ui::Control*>(&view) && !dynamic_cast<ui::TableViewCell*>(&view);
        auto ground = view.backgroundColor();
        part.paints = ground && ground->alpha > 0.99 && view.alpha() > 0.99;
        part.draws = part.isText || part.isControl || part.paints || view.layer().borderWidth > 0
            || (dynamic_cast<ui::ImageView*>(&view) && static_cast<ui::ImageView&>(view).image())
            || dynamic_cast<ui::TableViewCell*>(&view);
        part.holdsPlace = part.draws || dynamic_cast<ui::Label*>(&view);
        if (auto const* button = dynamic_cast<ui::Button*>(&view); button && button->titleLabel()) {
            if (auto words = button->currentTitle(); words && !words->empty())
                part.name += " " + quoted(*words);
        }
        if (!intersection(part.box, clip).isEmpty() || view.subviews().size())
            parts.push_back(part);
        auto frame = test::frameInWindow(view);
        if (scrollsDown(view)) {
            list = static_cast<ui::ScrollView*>(&view);
            across = intersection(across, { frame.minX(), everywhere.minY(), frame.width(), everywhere.height() });
        } else if (view.clipsToBounds() || dynamic_cast<ui::ScrollView*>(&view)) {
            clip = intersection(clip, frame);
        }
        for (auto const& child : view.subviews())
            walk(*child, clip, list, across);
    };
    walk(root, everywhere, nullptr, everywhere);
    return parts;
}

struct Fault {
    Check check;
    std::string what;
};

/// The screen a scene is judged on.
struct Screen {
    ui::Size size;
    double foot; // the top of the tab bar where it shows, else the screen's height
};

// ---------------------------------------------------------------------------------------------
// The checks

/// (a) Nothing a person sees runs past the screen's sides; a list scrolling down shows its rows
/// across wherever they lie.
void checkSides(std::vector<Part> const& parts, Screen screen, std::vector<Fault>& faults)
{
    for (auto const& part : parts) {
        if (!part.isText && !part.isControl)
            continue;
        auto box = intersection(intersection(part.box, part.clip), part.listAcross);
        if (box.isEmpty())
            continue;
        if (box.minX() < -0.5 || box.maxX() > screen.size.width + 0.5)
            faults.push_back({ Check::Sides, say("{} runs past the screen's side ({}…{} of {})", { part.name, rounded(box.minX()),
                                                 rounded(box.maxX()), rounded(screen.size.width) }) });
    }
}

/// Where a list's sight ends: its own foot or the screen's, or the top of a bar drawn over its
/// lower half. The page's sight (`wholePage`) ends at the screen's foot or such a bar.
double sightBottom(Part const& list, std::vector<Part> const& parts, Screen screen, bool wholePage = false)
{
    auto frame = intersection(list.box, list.clip);
    double bottom = wholePage ? screen.foot : std::min(frame.maxY(), screen.foot);
    for (auto const& over : parts) {
        if (over.order <= list.order || !over.paints || over.view->isDescendant(*list.view))
            continue;
        auto box = intersection(over.box, over.clip);
        auto across = intersection(box, { frame.minX(), everywhere.minY(), frame.width(), everywhere.height() });
        if (across.width() >= frame.width() / 2 && box.minY() > frame.midY() && box.maxY() >= bottom - 1)
            bottom = std::min(bottom, box.minY());
    }
    return bottom;
}

/// The offset a list stops at, scrolled to its end.
double endOffset(ui::ScrollView const& list)
{
    auto inset = list.contentInset();
    return std::max(-inset.top, list.contentSize().height + inset.bottom - list.bounds().height());
}

Part const* partOf(ui::View const* view, std::vector<Part> const& parts)
{
    auto found = std::ranges::find_if(parts, [view](Part const& part) { return part.view == view; });
    return found == parts.end() ? nullptr : &*found;
}

/// (b) A control or a text below the foot, or under a bar at it, can be scrolled into sight.
void checkBelowFoot(std::vector<Part> const& parts, Screen screen, std::vector<Fault>& faults)
{
    for (auto const& part : parts) {
        if (!part.isText && !part.isControl)
            continue;
        auto box = intersection(part.box, part.clip);
        if (box.isEmpty())
            continue;
        if (!part.list) {
            if (box.maxY() > screen.foot + 0.5)
                faults.push_back({ Check::BelowFoot, say("{} lies at {}…{}, below the foot at {}, in no list that scrolls", { part.name, rounded(box.minY()), rounded(box.maxY()), rounded(screen.foot) }) });
            continue;
        }
        auto const* list = partOf(part.list, parts);
        if (!list)
            continue;
        // In the list's content: where the part ends, and how far down the list lets a person see.
        double end = part.box.maxY() - list->box.minY() + part.list->contentOffset().y;
        double reach = endOffset(*part.list) + sightBottom(*list, parts, screen) - list->box.minY();
        if (end > reach + 0.5)
            faults.push_back({ Check::BelowFoot, say("{} stays {} points below the sight of {} scrolled to its end", { part.name,
                                                     rounded(end - reach), list->name }) });
    }
}

/// (c) A page scrolled to its end reaches the foot, or the bar at it, within 40 points.
void checkBlankBand(ui::View& root, Screen screen, std::vector<Fault>& faults)
{
    std::vector<ui::ScrollView*> pages;
    for (auto const& part : partsOf(root)) {
        auto frame = intersection(part.box, part.clip);
        auto* scroll = dynamic_cast<ui::ScrollView*>(part.view);
        if (!scrollsDown(*part.view) || frame.width() < screen.size.width / 2)
            continue;
        // A list that does not scroll has no end to judge.
        if (scroll->contentSize().height + scroll->contentInset().top + scroll->contentInset().bottom > frame.height() + 1)
            pages.push_back(scroll);
    }
    for (auto* scroll : pages) {
        auto before = scroll->contentOffset();
        scroll->setContentOffset({ before.x, endOffset(*scroll) });
        root.layoutIfNeeded();
        auto parts = partsOf(root);
        if (auto const* list = partOf(scroll, parts)) {
            auto frame = intersection(list->box, list->clip);
            double lowest = frame.minY();
            for (auto const& part : parts) {
                if (part.holdsPlace && part.view != scroll && part.view->isDescendant(*scroll))
                    lowest = std::max(lowest, std::min(intersection(part.box, part.clip).maxY(), frame.maxY()));
            }
            // What is drawn below the list's content, outside it, ends the band too.
            double bottom = sightBottom(*list, parts, screen, /*wholePage=*/true);
            for (auto const& part : parts) {
                if (!part.draws || part.view->isDescendant(*scroll) || scroll->isDescendant(*part.view))
                    continue;
                auto box = intersection(part.box, part.clip);
                if (!box.isEmpty() && box.minY() >= lowest - 0.5 && box.minX() < frame.maxX() && box.maxX() > frame.minX())
                    bottom = std::min(bottom, box.minY());
            }
            if (bottom - lowest > 40)
                faults.push_back({ Check::BlankBand, say("{} scrolled to its end leaves {} blank points above {}", { list->name,
                                                         rounded(bottom - lowest), bottom < screen.foot - 0.5 ? "what is below it" : "the foot" }) });
        }
        scroll->setContentOffset(before);
        root.layoutIfNeeded();
    }
}

/// Whether a view with its own ground, drawn between the two texts, hides the lower one there.
bool hiddenBetween(Part const& lower, Part const& upper, ui::Point at, std::vector<Part> const& parts)
{
    return std::ranges::any_of(parts, [&](Part const& part) {
        return part.paints && part.order > lower.order && part.order <= upper.order && !part.view->isDescendant(*lower.view)
            && intersection(part.box, part.clip).contains(at);
    });
}

ui::Rect inSight(Part const& part)
{
    auto box = intersection(part.box, part.clip);
    if (part.list) {
        auto list = intersection(test::frameInWindow(*part.list), part.listAcross);
        box = intersection(box, list);
    }
    return box;
}

/// (d) Two texts are never drawn over each other where both are seen; with `onlyWith`, only the
/// pairs where one of them is that text.
void checkTextOverText(std::vector<Part> const& parts, Check check, std::vector<Fault>& faults,
    std::function<bool(Part const&)> const& onlyWith = {})
{
    std::vector<Part const*> texts;
    for (auto const& part : parts) {
        if (part.isText && !inSight(part).isEmpty())
            texts.push_back(&part);
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            auto const& lower = *texts[i];
            auto const& upper = *texts[j];
            if (onlyWith && !onlyWith(lower) && !onlyWith(upper))
                continue;
            if (upper.view->isDescendant(*lower.view) || lower.view->isDescendant(*upper.view))
                continue;
            auto cross = intersection(inSight(lower), inSight(upper));
            // Touching is enough for a warning: it then reads as the next field's.
            double least = check == Check::Warning ? 0.1 : 0.5;
            if (cross.width() < least || cross.height() < least)
                continue;
            if (hiddenBetween(lower, upper, { cross.midX(), cross.midY() }, parts))
                continue;
            faults.push_back({ check, say("{} is drawn over {} at ({}, {}), {} by {} points", { upper.name, lower.name,
                                          rounded(cross.midX()), rounded(cross.midY()), rounded(cross.width()), tenths(cross.height()) }) });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Showing a scene as the app does

std::set<std::string> tabRoots()
{
    std::set<std::string> roots;
    auto tabs = ui::instantiate("TabBar", "TabBarViewController");
    for (auto const& tab : tabs ? tabs->children() : std::vector<std::shared_ptr<ui::ViewController>> {}) {
        if (auto* stack = dynamic_cast<ui::NavigationController*>(tab.get()); stack && !stack->viewControllers().empty())
            roots.insert(stack->viewControllers().front()->sceneIdentifier());
    }
    return roots;
}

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

/// A scene in a window: a tab's root, or pushed on a tab's stack (which covers the tab bar unless
/// the screen keeps it), or presented over it when the scene asks for a sheet.
struct ShownScene {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::TabBarController> tabs;
    std::shared_ptr<ui::ViewController> scene;
    bool isWizardPage = false;

    double foot() const
    {
        if (isWizardPage)
            return window->bounds().height() - wizardBarHeight;
        auto* bar = tabs->tabBar();
        bool covered = tabs->presentedViewController() != nullptr;
        return !covered && bar->superview() && seen(*bar) ? test::frameInWindow(*bar).minY() : window->bounds().height();
    }
};

/// A wizard's page gets its flow's request before it shows, and with it the rows its request
/// leaves hidden (the transfer's dates and installments wait for a frequency).
void prepareAsItsFlow(ui::ViewController& scene)
{
    if (auto* page = dynamic_cast<WizardPage<STPRequestModel>*>(&scene))
        page->prepare(STPRequestModel {});
}

ShownScene show(std::shared_ptr<ui::ViewController> scene, bool isTabRoot, test::AppShellEnvironment& app)
{
    ShownScene shown { std::make_shared<ui::Window>(ui::Window::mainScreenBounds()), std::make_shared<ui::TabBarController>(), scene };
    prepareAsItsFlow(*scene);
    scene->loadViewIfNeeded();
    auto stack = std::make_shared<TabbarNavigationViewController>();
    stack->setNavigationBarHidden(true);
    bool sheet = scene->modalPresentationStyle != ui::ModalPresentationStyle::FullScreen;
    stack->setViewControllers({ isTabRoot ? scene : std::make_shared<ui::ViewController>() }, false);
    shown.tabs->setViewControllers({ stack }, false);
    shown.window->setRootViewController(shown.tabs);
    shown.window->makeKeyAndVisible();
    app.clock.runUntilIdle();
    if (sheet)
        shown.tabs->present(scene, false);
    else if (!isTabRoot)
        stack->pushViewController(scene, false);
    app.clock.runUntilIdle();
    if (auto top = wizardPageTop(*scene->view())) {
        shown.isWizardPage = true;
        auto bounds = shown.window->bounds();
        scene->view()->setFrame({ 0, *top, bounds.width(), bounds.height() - *top - wizardBarHeight });
        app.clock.runUntilIdle();
    }
    return shown;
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

std::vector<CustomTextField*> fieldsOf(ui::View& root)
{
    std::vector<CustomTextField*> fields;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (!seen(view))
            return;
        if (auto* field = dynamic_cast<CustomTextField*>(&view))
            fields.push_back(field);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return fields;
}

std::vector<Fault> judge(ShownScene const& shown, test::AppShellEnvironment& app)
{
    auto& root = *shown.scene->view();
    Screen screen { shown.window->bounds().size, shown.foot() };
    std::vector<Fault> faults;

    // As filled in: each field holds a value, its caption floating above it.
    for (auto* field : fieldsOf(root)) {
        if (field->text().empty())
            field->setText("123456");
        field->textViewDidChange();
    }
    root.setNeedsLayout();
    app.clock.runUntilIdle();
    auto parts = partsOf(root);
    checkSides(parts, screen, faults);
    checkBelowFoot(parts, screen, faults);
    checkBlankBand(root, screen, faults);
    checkTextOverText(parts, Check::TextOverText, faults);

    // (e) Each field's rule shown under it on two lines keeps clear of what follows.
    std::set<ui::View const*> warnings;
    for (auto* field : fieldsOf(root)) {
        field->showWarningLabelWithString(twoLineWarning(*field));
        warnings.insert(field->warningLabel.get());
    }
    if (warnings.empty())
        return faults;
    root.setNeedsLayout();
    app.clock.runUntilIdle();
    checkTextOverText(partsOf(root), Check::Warning, faults, [&](Part const& part) { return warnings.contains(part.view); });
    return faults;
}

/// (f) One row of each kind a list registers, its empty values filled with long words (a long
/// scheme name, say) as a reply may bring them: nothing runs past the row's sides, and no text is
/// drawn over another. A label truncates what its frame cannot hold.
std::vector<Fault> judgeLongRows(ShownScene const& shown, test::AppShellEnvironment& app)
{
    // Hidden lists too: many show only once their reply came.
    std::vector<ui::TableView*> tables;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (auto* table = dynamic_cast<ui::TableView*>(&view))
            tables.push_back(table);
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(*shown.scene->view());
    std::vector<Fault> faults;
    for (auto* table : tables) {
        auto frame = test::frameInWindow(*table);
        for (auto const& identifier : table->registeredCellIdentifiers()) {
            auto cell = table->dequeueReusableCell(identifier);
            if (!cell)
                continue;
            double height = cell->frame().height() > 0 ? cell->frame().height()
                : table->rowHeight > 0                 ? table->rowHeight
                                                       : std::max(table->estimatedRowHeight, 44.0);
            auto holder = std::make_shared<ui::View>(ui::Rect { frame.minX(), frame.minY(), frame.width(), height });
            shown.window->addSubview(holder);
            cell->setFrame({ 0, 0, frame.width(), height });
            holder->addSubview(cell);
            std::function<void(ui::View&)> fill = [&](ui::View& view) {
                if (auto* label = dynamic_cast<ui::Label*>(&view); label && seen(view) && label->text().value_or("").empty())
                    label->setText("Plenwick Emerging Businesses Flexi Cap Fund Regular Plan Growth Option");
                for (auto const& child : view.subviews())
                    fill(*child);
            };
            fill(*cell);
            cell->setNeedsLayout();
            holder->layoutIfNeeded();
            app.clock.runUntilIdle();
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

template<class Entry>
Entry const* listed(std::vector<Entry> const& entries, std::string const& board, std::string const& scene)
{
    auto found = std::ranges::find_if(entries, [&](Entry const& entry) { return board == entry.board && scene == entry.scene; });
    return found == entries.end() ? nullptr : &*found;
}

TEST(EveryScene, fitsBothPhonesAsTheAppShowsIt)
{
    for (auto size : test::phoneSizes) {
        test::PhoneScreen phone(size);
        test::AppShellEnvironment app;
        app.signIn();
        registerAllStoryboards();
        auto roots = tabRoots();
        std::string phoneName = say("{}x{}", { rounded(size.width), rounded(size.height) });
        for (auto const& [board, identifier] : ui::allScenes()) {
            if (listed(cannotJudge, board, identifier))
                continue;
            auto scene = ui::instantiate(board, identifier);
            ASSERT_NE(scene, nullptr) << board << "/" << identifier;
            if (isContainer(*scene))
                continue; // its screens are scenes of their own
            auto shown = show(scene, roots.contains(identifier), app);
            auto faults = judge(shown, app);
            std::ranges::move(judgeLongRows(shown, app), std::back_inserter(faults));
            for (auto const& fault : faults) {
                std::string where = say("{}/{} at {}: {}: ", { board, identifier, phoneName, describe(fault.check) });
                ADD_FAILURE() << where << fault.what;
            }
            shown.window->setRootViewController(nullptr);
            app.clock.runUntilIdle();
        }
    }
}

}
}

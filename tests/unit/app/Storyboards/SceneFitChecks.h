// SceneFitChecks.h - what the every-scene fit test sees of a screen and judges: the parts a person
// sees, and the checks on them.
#pragma once

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/BlankText.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"
#include "tests/support/PhoneScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace everySceneFit {

using plenwick::CustomTextField;

enum class Check { Sides, BelowFoot, BlankBand, TextOverText, Warning, LongRow, Clipped, Settled, UnderButton, Keyboard, Covered, HiddenBand, FailedReply, Moved, OffItsLine, Truncated, Gap, NearEdge, Stretched, EmptyReply, WarningMoves };

inline char const* describe(Check check)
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
    case Check::Clipped:
        return "cut by the view that clips it";
    case Check::Settled:
        return "room kept from an earlier state";
    case Check::UnderButton:
        return "under the floating button";
    case Check::Keyboard:
        return "typed with the keyboard up, out of sight";
    case Check::Covered:
        return "drawn over a control or a text";
    case Check::HiddenBand:
        return "a hidden row keeps its band";
    case Check::FailedReply:
        return "a failed reply";
    case Check::Moved:
        return "typed with the keyboard up, a page moved for nothing";
    case Check::OffItsLine:
        return "left off its field's line";
    case Check::Truncated:
        return "a text cut short by its own box";
    case Check::Gap:
        return "a blank band between rows shown";
    case Check::NearEdge:
        return "a control against the screen's side";
    case Check::Stretched:
        return "a glyph drawn stretched";
    case Check::EmptyReply:
        return "an empty reply";
    case Check::WarningMoves:
        return "a field's warning moves what else shows";
    }
    return "";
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
// Geometry

inline ui::Rect intersection(ui::Rect a, ui::Rect b)
{
    double left = std::max(a.minX(), b.minX());
    double top = std::max(a.minY(), b.minY());
    double right = std::min(a.maxX(), b.maxX());
    double bottom = std::min(a.maxY(), b.maxY());
    if (right <= left || bottom <= top)
        return { left, top, 0, 0 };
    return { left, top, right - left, bottom - top };
}

inline ui::Rect const everywhere { -1e6, -1e6, 2e6, 2e6 };

inline std::string rounded(double value)
{
    return std::to_string(std::lround(value));
}

inline std::string tenths(double value)
{
    auto scaled = std::lround(value * 10);
    return std::to_string(scaled / 10) + "." + std::to_string(scaled % 10);
}

/// `pattern` with each "{}" replaced by the next of `values`, in order.
inline std::string say(std::string pattern, std::vector<std::string> const& values)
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
inline bool scrollsDown(ui::View const& view)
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
    ui::Rect hold = everywhere; // what the clipping views that scroll nothing leave of it
    bool floats = false;        // the floating button over the window
};

inline std::string quoted(std::string text)
{
    if (text.size() > 32)
        text = text.substr(0, 30) + "…";
    return '"' + text + '"';
}

inline std::string nameOf(ui::View const& view)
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

inline bool seen(ui::View const& view)
{
    return !view.isHidden() && view.alpha() > 0.01;
}

/// A toast comes and goes with a reply; the screens are judged without one.
inline bool isToast(ui::View const& view)
{
    return view.accessibilityIdentifier == "toast";
}

/// The text a part shows and where it is drawn, if any.
inline std::optional<std::pair<std::string, ui::Rect>> shownText(ui::View const& view)
{
    if (auto const* label = dynamic_cast<ui::Label const*>(&view)) {
        // Blank text draws nothing, and takes no room.
        if (isBlank(label->text().value_or("")))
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
inline std::vector<Part> partsOf(ui::View& root)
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
        for (auto const& child : view.subviews()) {
            size_t first = parts.size();
            walk(*child, clip, list, across);
            if (view.clipsToBounds() && !dynamic_cast<ui::ScrollView*>(&view)) {
                for (size_t each = first; each < parts.size(); ++each)
                    parts[each].hold = intersection(parts[each].hold, frame);
            }
        }
    };
    walk(root, everywhere, nullptr, everywhere);
    return parts;
}

// ---------------------------------------------------------------------------------------------
// The checks

/// (a) Nothing a person sees runs past the screen's sides; a list scrolling down shows its rows
/// across wherever they lie.
inline void checkSides(std::vector<Part> const& parts, Screen screen, std::vector<Fault>& faults)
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
inline double sightBottom(Part const& list, std::vector<Part> const& parts, Screen screen, bool wholePage = false)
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
inline double endOffset(ui::ScrollView const& list)
{
    auto inset = list.contentInset();
    return std::max(-inset.top, list.contentSize().height + inset.bottom - list.bounds().height());
}

inline Part const* partOf(ui::View const* view, std::vector<Part> const& parts)
{
    auto found = std::ranges::find_if(parts, [view](Part const& part) { return part.view == view; });
    return found == parts.end() ? nullptr : &*found;
}

/// (b) A control or a text below the foot, or under a bar at it, can be scrolled into sight.
inline void checkBelowFoot(std::vector<Part> const& parts, Screen screen, std::vector<Fault>& faults)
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
inline void checkBlankBand(ui::View& root, Screen screen, std::vector<Fault>& faults, ui::View const* button = nullptr)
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
            // What is drawn below the list's content, outside it, ends the band too, and so
            // does the floating button's top over it: the last row stays clear of the button.
            double bottom = sightBottom(*list, parts, screen, /*wholePage=*/true);
            if (button && seen(*button)) {
                auto over = test::frameInWindow(*button);
                if (over.minX() < frame.maxX() && over.maxX() > frame.minX())
                    bottom = std::min(bottom, over.minY());
            }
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
inline bool hiddenBetween(Part const& lower, Part const& upper, ui::Point at, std::vector<Part> const& parts)
{
    return std::ranges::any_of(parts, [&](Part const& part) {
        return part.paints && part.order > lower.order && part.order <= upper.order && !part.view->isDescendant(*lower.view)
            && intersection(part.box, part.clip).contains(at);
    });
}

inline ui::Rect inSight(Part const& part)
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
inline void checkTextOverText(std::vector<Part> const& parts, Check check, std::vector<Fault>& faults,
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
// What the earlier checks did not see

/// (g) A view that clips what it holds and scrolls nothing (a box of rows) holds each text and
/// control it shows whole: rows pushed past its foot by a warning are cut off, out of any reach.
inline void checkClipped(std::vector<Part> const& parts, std::vector<Fault>& faults)
{
    for (auto const& part : parts) {
        if ((!part.isText && !part.isControl) || part.hold.minX() == everywhere.minX())
            continue;
        // A control is judged whole (a field cut under its text is cut too); a label by its words.
        auto box = part.isControl ? test::frameInWindow(*part.view) : part.box;
        auto shown = intersection(box, part.hold);
        if (!part.isControl && shown.isEmpty() && !intersection(test::frameInWindow(*part.view), part.hold).isEmpty())
            continue; // a text drawn past a frame it was given, judged as text over text
        double cut = box.height() - shown.height();
        if (!shown.isEmpty() && (cut > 1 || box.width() - shown.width() > 1))
            faults.push_back({ Check::Clipped, say("{} shows {} of its {} points down ({}…{}, its box ends at {})", { part.name,
                                                   rounded(shown.height()), rounded(box.height()), rounded(box.minY()),
                                                   rounded(box.maxY()), rounded(part.hold.maxY()) }) });
        else if (shown.isEmpty() && !box.isEmpty())
            faults.push_back({ Check::Clipped, say("{} at {}…{} lies wholly past the box that holds it ({}…{})", { part.name,
                                                   rounded(box.minY()), rounded(box.maxY()), rounded(part.hold.minY()),
                                                   rounded(part.hold.maxY()) }) });
    }
}

/// The floating button where it shows over the window, as one more part drawn over the scene.
inline void addFloatingButton(std::vector<Part>& parts, ui::View* button)
{
    if (!button || !seen(*button))
        return;
    Part part { button, "the floating \"+\"", test::frameInWindow(*button), everywhere, nullptr, everywhere, parts.size() };
    part.isControl = part.paints = part.draws = part.holdsPlace = part.floats = true;
    parts.push_back(part);
}

/// (h) Nothing a person reads or taps stays under the floating button: what lies under it in a
/// list comes out from under it with the list scrolled to its end; nothing else lies under it.
inline void checkUnderButton(std::vector<Part> const& parts, std::vector<Fault>& faults)
{
    auto button = std::ranges::find_if(parts, [](Part const& part) { return part.floats; });
    if (button == parts.end())
        return;
    auto over = button->box;
    for (auto const& part : parts) {
        if (part.floats || (!part.isText && !part.isControl))
            continue;
        auto box = intersection(part.box, part.clip);
        if (box.isEmpty() || box.maxX() <= over.minX() || box.minX() >= over.maxX())
            continue;
        if (!part.list) {
            if (!intersection(box, over).isEmpty())
                faults.push_back({ Check::UnderButton, say("{} at {}…{} lies under the button ({}…{})", { part.name, rounded(box.minY()),
                                                           rounded(box.maxY()), rounded(over.minY()), rounded(over.maxY()) }) });
            continue;
        }
        auto const* list = partOf(part.list, parts);
        if (!list)
            continue;
        double end = part.box.maxY() - list->box.minY() + part.list->contentOffset().y;
        double reach = endOffset(*part.list) + std::min(over.minY(), intersection(list->box, list->clip).maxY()) - list->box.minY();
        if (end > reach + 0.5)
            faults.push_back({ Check::UnderButton, say("{} stays {} points under the button with {} scrolled to its end", { part.name,
                                                       rounded(end - reach), list->name }) });
    }
}

/// Where each part lies in its page: in the content of the outermost scroll view around it,
/// else in the window, so that a scroll moves nothing here.
inline std::map<ui::View const*, ui::Rect> placesOf(std::vector<Part> const& parts, ui::View& root)
{
    std::map<ui::View const*, ui::Rect> places;
    for (auto const& part : parts) {
        if (!part.isText && !part.isControl)
            continue;
        ui::View const* page = nullptr;
        for (auto const* each = part.view->superview(); each && each != root.superview(); each = each->superview()) {
            if (dynamic_cast<ui::ScrollView const*>(each))
                page = each;
        }
        auto box = part.box;
        if (page) {
            auto origin = test::frameInWindow(*page);
            auto offset = static_cast<ui::ScrollView const*>(page)->contentOffset();
            box = { box.minX() - origin.minX() + offset.x, box.minY() - origin.minY() + offset.y, box.width(), box.height() };
        }
        places[part.view] = box;
    }
    // Where each page ends: room a blank warning kept at the end moves no row.
    for (auto const& part : parts) {
        auto const* page = dynamic_cast<ui::ScrollView const*>(part.view);
        if (page && scrollsDown(*page) && !dynamic_cast<ui::TableView const*>(page))
            places[page] = { 0, page->contentSize().height, 0, 0 };
    }
    return places;
}

/// (i) The rows stand where the state shown puts them, whatever came before: what moved when
/// the same warnings were shown afresh (a blank one cleared) kept room of an earlier state.
inline void checkSettled(std::map<ui::View const*, ui::Rect> const& before, std::map<ui::View const*, ui::Rect> const& after,
    std::vector<Part> const& parts, std::string const& when, std::vector<Fault>& faults)
{
    size_t told = 0;
    for (auto const& part : parts) {
        auto was = before.find(part.view);
        auto is = after.find(part.view);
        if (was == before.end() || is == after.end())
            continue;
        double moved = was->second.minY() - is->second.minY();
        if (std::abs(moved) <= 0.5 || told++ >= 1)
            continue;
        if (dynamic_cast<ui::ScrollView const*>(part.view) && !part.isText)
            faults.push_back({ Check::Settled, say("{}, {}, ended {} points {} than the same warnings shown afresh end it", { part.name,
                                                   when, rounded(std::abs(moved)), moved > 0 ? "lower" : "higher" }) });
        else
            faults.push_back({ Check::Settled, say("{}, {}, stood {} points {} than the same warnings shown afresh put it", { part.name,
                                                   when, rounded(std::abs(moved)), moved > 0 ? "lower" : "higher" }) });
    }
}


/// A button a person sees as one: a title or a picture of its own (a bare button laid over a
/// card to take its taps draws nothing).
inline bool drawsAsButton(ui::View const& view)
{
    auto const* button = dynamic_cast<ui::Button const*>(&view);
    return button && ((button->currentTitle() && !button->currentTitle()->empty()) || button->currentImage());
}

/// (k) Nothing is drawn over a control or a text where a person looks for it: no view with a
/// ground of its own laid over it (an error view over a page's controls, a bar over a form that
/// does not scroll), and no label over a button. Over a list's rows only what the list holds
/// counts: a bar over a list is judged by how far the list scrolls.
inline void checkCovered(std::vector<Part> const& parts, std::vector<Fault>& faults)
{
    for (auto const& part : parts) {
        if (part.floats || (!part.isText && !part.isControl))
            continue;
        auto box = intersection(part.isControl ? test::frameInWindow(*part.view) : part.box, part.clip);
        if (box.isEmpty())
            continue;
        for (auto const& over : parts) {
            if (&over == &part || over.floats || part.view->isDescendant(*over.view) || over.view->isDescendant(*part.view))
                continue;
            if (part.list && (!over.list || !over.view->isDescendant(*part.list)))
                continue;
            bool paintsOver = over.paints && over.order > part.order;
            // A button's own title is judged with its button, as a control.
            bool title = over.view->superview() && dynamic_cast<ui::Button*>(over.view->superview());
            bool labelOverButton = drawsAsButton(*part.view) && over.isText && dynamic_cast<ui::Label*>(over.view) && !title
                && over.order > part.order;
            // Two controls share no room, but for one standing inside the other (a field's "Show").
            bool controls = part.isControl && over.isControl && over.order > part.order
                && (drawsAsButton(*part.view) || dynamic_cast<ui::TextField*>(part.view))
                && (drawsAsButton(*over.view) || dynamic_cast<ui::TextField*>(over.view));
            if (!paintsOver && !labelOverButton && !controls)
                continue;
            // A list shows its rows inside its own frame only.
            auto overClip = over.list && !part.list ? intersection(over.clip, test::frameInWindow(*over.list)) : over.clip;
            auto cross = intersection(box, intersection(over.box, overClip));
            if (cross.width() < 0.5 || cross.height() < 0.5)
                continue;
            // A line of two points (a chosen tab's underline) along its edge hides nothing.
            if (paintsOver && !labelOverButton && !controls && std::min(cross.width(), cross.height()) <= 2.5)
                continue;
            auto overBox = intersection(over.box, overClip);
            bool inside = std::abs(cross.width() - overBox.width()) < 0.5 && std::abs(cross.height() - overBox.height()) < 0.5;
            if (controls && !paintsOver && !labelOverButton && inside)
                continue;
            faults.push_back({ Check::Covered, say("{} lies over {} at ({}, {}), {} by {} points", { over.name, part.name,
                                                   rounded(cross.midX()), rounded(cross.midY()), rounded(cross.width()), tenths(cross.height()) }) });
            break;
        }
    }
}

/// A control or picture standing on a field's line (a "Show" beside it, an arrow inside its
/// end), and how far below the field's top it stands.
struct OnALine {
    CustomTextField const* field;
    ui::View const* beside;
    double below;
};

/// What stands on each shown field's line: a sibling button or picture within the field's band.
inline std::vector<OnALine> onFieldLines(ui::View& root)
{
    std::vector<OnALine> found;
    std::function<void(ui::View&)> walk = [&](ui::View& view) {
        if (!seen(view))
            return;
        if (auto const* field = dynamic_cast<CustomTextField const*>(&view); field && field->superview()) {
            auto band = field->frame();
            for (auto const& sibling : field->superview()->subviews()) {
                bool part = dynamic_cast<ui::Button*>(sibling.get()) || dynamic_cast<ui::ImageView*>(sibling.get());
                auto frame = sibling->frame();
                if (part && seen(*sibling) && frame.minY() >= band.minY() - 0.5 && frame.maxY() <= band.maxY() + 0.5)
                    found.push_back({ field, sibling.get(), frame.minY() - band.minY() });
            }
            return;
        }
        for (auto const& child : view.subviews())
            walk(*child);
    };
    walk(root);
    return found;
}

/// (m) What stood on a field's line stays on it when warnings move the field.
inline void checkOnTheirLines(std::vector<OnALine> const& before, std::string const& when, std::vector<Fault>& faults)
{
    for (auto const& [field, beside, below] : before) {
        if (!seen(*field) || !seen(*beside))
            continue;
        double now = beside->frame().minY() - field->frame().minY();
        if (std::abs(now - below) > 0.5)
            faults.push_back({ Check::OffItsLine, say("{} stands {} points off {}'s line, {}", { nameOf(*beside),
                                                      rounded(now - below), field->name, when }) });
    }
}

/// Whether `view` is, or holds, a field or a text view: a row of a form.
inline bool holdsInput(ui::View const& view)
{
    if (dynamic_cast<ui::TextField const*>(&view) || dynamic_cast<ui::TextView const*>(&view))
        return true;
    return std::ranges::any_of(view.subviews(), [](auto const& child) { return holdsInput(*child); });
}

/// (l) A form's row its screen hides gives up its place: no band of it stays blank between the
/// rows shown above and below it. Only rows holding a field count: a hidden spinner keeps its
/// place, and a chart or a figure waiting for its reply leaves the room the reply fills.
inline void checkHiddenBand(ui::View& root, std::vector<Fault>& faults)
{
    constexpr double least = 20;
    std::function<void(ui::View&)> walk = [&](ui::View& parent) {
        if (!seen(parent))
            return;
        auto const& rows = parent.subviews();
        for (auto const& row : rows) {
            if (!row->isHidden() || row->frame().height() < least || !holdsInput(*row))
                continue;
            double top = row->frame().minY();
            double bottom = row->frame().maxY();
            // The band the rows shown beside it leave free, and whether a shown row follows it.
            std::vector<std::pair<double, double>> taken;
            bool below = false;
            for (auto const& other : rows) {
                if (other == row || !seen(*other) || other->frame().height() <= 0)
                    continue;
                auto frame = other->frame();
                if (frame.maxY() > top && frame.minY() < bottom)
                    taken.emplace_back(frame.minY(), frame.maxY());
                below = below || frame.minY() >= bottom - 0.5;
            }
            if (!below)
                continue;
            std::ranges::sort(taken);
            double free = 0;
            double at = top;
            for (auto [from, to] : taken) {
                free = std::max(free, from - at);
                at = std::max(at, to);
            }
            free = std::max(free, bottom - at);
            if (free >= least)
                faults.push_back({ Check::HiddenBand, say("{} hidden leaves {} blank points in {}", { nameOf(*row), rounded(free), nameOf(parent) }) });
        }
        for (auto const& child : rows)
            walk(*child);
    };
    walk(root);
}


// ---------------------------------------------------------------------------------------------
// Cut short, blank between rows, against the side

/// (n) A label shows all its words: a one-line title or value wider than its box ends in "…", a
/// text of a few lines taller than they hold loses its last words. Words `invented` says the
/// test made up to be long are judged by what they run into, not by where a label cuts them.
inline void checkTruncated(std::vector<Part> const& parts, std::vector<Fault>& faults, std::function<bool(std::string const&)> const& invented)
{
    for (auto const& part : parts) {
        auto const* label = dynamic_cast<ui::Label const*>(part.view);
        if (!part.isText || !label || inSight(part).isEmpty())
            continue;
        // A button's title is judged with its button; a label that shrinks its words fits them.
        if (label->adjustsFontSizeToFitWidth || (part.view->superview() && dynamic_cast<ui::Button*>(part.view->superview())))
            continue;
        auto const& text = *label->text();
        if (invented(text))
            continue;
        auto box = label->bounds();
        auto whole = ui::textSize(text, label->font(), box.width(), 0);
        auto oneLine = ui::textSize(text, label->font(), -1, 1);
        int lines = label->numberOfLines();
        std::string why;
        if (lines == 1 && oneLine.width > box.width() + 0.5)
            why = say("needs {} of its {} points across", { rounded(oneLine.width), rounded(box.width()) });
        else if (lines > 1 && whole.height > ui::textSize(text, label->font(), box.width(), lines).height + 0.5)
            why = say("needs more than its {} lines", { std::to_string(lines) });
        if (!why.empty())
            faults.push_back({ Check::Truncated, say("{} {}", { part.name, why }) });
    }
}

/// Where a row not shown keeps room: each hidden view in a shown holder, and each label left
/// blank, in the window, with the page that scrolls it.
struct Kept {
    ui::View const* view;
    ui::Rect box;
    ui::View const* page;
};

inline std::vector<Kept> keptRooms(ui::View& root)
{
    std::vector<Kept> kept;
    std::function<void(ui::View&, ui::View const*)> walk = [&](ui::View& view, ui::View const* page) {
        auto const* label = dynamic_cast<ui::Label const*>(&view);
        // A spinner keeps its place while it waits for its turn.
        if (view.name.find("activityIndicator") != std::string::npos)
            return;
        if (!seen(view) || (label && isBlank(label->text().value_or("")))) {
            if (view.frame().height() > 0)
                kept.push_back({ &view, test::frameInWindow(view), page });
            return;
        }
        if (scrollsDown(view))
            page = &view;
        for (auto const& child : view.subviews())
            walk(*child, page);
    };
    walk(root, nullptr);
    return kept;
}

/// (o) The rows a page shows follow each other: no band taller than `most` stays blank between
/// two of them where a row not shown (hidden, or a label left blank) keeps its room. Judged on
/// what a person sees drawn: texts, controls and pictures; a list's rows are judged as rows.
inline void checkGaps(ui::View& root, std::vector<Part> const& parts, Screen screen, std::vector<Fault>& faults, double most = 56)
{
    // A screen that does not scroll may stand its last action at the foot, clear of its rows.
    constexpr double footRoom = 120;
    std::map<ui::View const*, std::vector<std::pair<double, double>>> bands;
    for (auto const& part : parts) {
        bool picture = dynamic_cast<ui::ImageView*>(part.view) && part.draws;
        if ((!part.isText && !part.isControl && !picture) || part.floats || dynamic_cast<ui::ScrollView*>(part.view))
            continue;
        auto box = part.isControl ? test::frameInWindow(*part.view) : part.box;
        ui::View const* page = part.list;
        if (box.height() < 1 || (page && (dynamic_cast<ui::TableView const*>(page) || dynamic_cast<ui::CollectionView const*>(page)))
            || (!page && box.minY() >= screen.foot - footRoom))
            continue;
        bands[page].emplace_back(box.minY(), box.maxY());
    }
    auto kept = keptRooms(root);
    for (auto& [page, band] : bands) {
        std::ranges::sort(band);
        double reached = band.empty() ? 0 : band.front().second;
        for (auto [top, bottom] : band) {
            if (top - reached > most) {
                // Room kept for the words typing brings (a warning, the amount in words) is judged as a
                // row's: their own lines stand in it, and no more than a row's blank around them.
                auto keeper = std::ranges::find_if(kept, [&](Kept const& each) {
                    return each.page == page && std::min(each.box.maxY(), top) - std::max(each.box.minY(), reached) >= most / 2;
                });
                if (keeper != kept.end())
                    faults.push_back({ Check::Gap, say("{} leaves {} blank points between {} and {}, where {} keeps its room of {}", {
                                                     page ? nameOf(*page) : std::string("the screen"), rounded(top - reached),
                                                     rounded(reached), rounded(top), nameOf(*keeper->view), rounded(keeper->box.height()) }) });
            }
            reached = std::max(reached, bottom);
        }
    }
}

/// (p) A button a person taps stands at least `least` points in from the screen's sides, unless
/// it runs the screen's width or stands flush with its side (a bar, a strip of tabs).
/// Where a button shows on screen: a bare picture (no title, ground or border) in its middle,
/// the slot around it only to be tapped; any other button its whole frame.
inline ui::Rect drawnBox(ui::Button const& button)
{
    auto frame = test::frameInWindow(button);
    auto image = button.currentImage();
    auto ground = button.backgroundColor();
    bool bare = image && !(button.currentTitle() && !button.currentTitle()->empty()) && !(ground && ground->alpha > 0)
        && button.layer().borderWidth <= 0 && button.contentHorizontalAlignment == ui::ContentHorizontalAlignment::Center
        && button.contentVerticalAlignment == ui::ContentVerticalAlignment::Center && button.contentEdgeInsets == ui::EdgeInsets {}
        && button.imageEdgeInsets == ui::EdgeInsets {};
    if (!bare)
        return frame;
    auto own = image->size();
    double width = std::min(own.width, frame.width());
    double height = std::min(own.height, frame.height());
    return { frame.midX() - width / 2, frame.midY() - height / 2, width, height };
}

inline void checkNearEdge(std::vector<Part> const& parts, Screen screen, std::vector<Fault>& faults, double least = 8)
{
    for (auto const& part : parts) {
        if (!part.isControl || part.floats || !drawsAsButton(*part.view))
            continue;
        auto box = intersection(drawnBox(static_cast<ui::Button const&>(*part.view)), part.clip);
        if (box.isEmpty() || box.width() >= screen.size.width - 2 * least)
            continue;
        double left = box.minX();
        double right = screen.size.width - box.maxX();
        // Flush with the side is a strip of tabs or a bar's end, drawn as such.
        if (std::min(left, right) < least - 0.5 && std::min(left, right) > 0.5)
            faults.push_back({ Check::NearEdge, say("{} stands {} points from the screen's side", { part.name, rounded(std::min(left, right)) }) });
    }
}

/// (q) A glyph of the icon set keeps its own shape: a picture view that scales it to fill a box of
/// another shape draws it stretched (and the presenter cuts it at the box's side).
inline void checkStretched(std::vector<Part> const& parts, std::vector<Fault>& faults)
{
    for (auto const& part : parts) {
        auto const* picture = dynamic_cast<ui::ImageView const*>(part.view);
        auto const& image = picture ? picture->image() : nullptr;
        if (!image || image->glyph().empty() || picture->contentMode() != ui::ContentMode::ScaleToFill)
            continue;
        auto own = image->size();
        auto box = picture->bounds().size;
        if (own.width <= 0 || own.height <= 0 || box.width <= 0 || box.height <= 0)
            continue;
        double ratio = (box.width / box.height) / (own.width / own.height);
        if (ratio > 1.2 || ratio < 1 / 1.2)
            faults.push_back({ Check::Stretched, say("{} draws its {}×{} glyph stretched to {}×{}", { part.name, rounded(own.width),
                                                     rounded(own.height), rounded(box.width), rounded(box.height) }) });
    }
}

}

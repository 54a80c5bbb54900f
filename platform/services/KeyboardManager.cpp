#include "platform/services/KeyboardManager.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/FirstResponderObserver.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/WindowLayers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace services {

namespace {

bool isTextInput(ui::View& view)
{
    return dynamic_cast<ui::TextField*>(&view) || dynamic_cast<ui::TextView*>(&view);
}

ui::Rect onScreen(ui::View const& view)
{
    ui::Point origin = view.convert(view.bounds().origin, nullptr);
    return { origin, view.frame().size };
}

bool seen(ui::View const& view)
{
    for (ui::View const* up = &view; up; up = up->superview()) {
        if (ui::WindowLayers::isUnseen(*up))
            return false;
    }
    return true;
}

// The scroll view that moves `view` up and down: the nearest one around it that scrolls
// vertically (not a pager, not a strip that scrolls across).
ui::ScrollView* verticalScroller(ui::View& view)
{
    for (ui::View* up = view.superview(); up; up = up->superview()) {
        auto* scroll = dynamic_cast<ui::ScrollView*>(up);
        if (scroll && scroll->isScrollEnabled && !scroll->isPagingEnabled
            && scroll->contentSize().width <= scroll->bounds().width() + 1)
            return scroll;
    }
    return nullptr;
}

// The part of `scroll` (in screen coordinates) that no bar covers: bars are views drawn above it
// (later siblings of it or of an ancestor) that span most of its width and at most half its
// height; one in its lower half ends the part, one in its upper half starts it. Sheets and
// pop-ups that cover more are not bars.
std::pair<double, double> uncoveredSpan(ui::ScrollView& scroll, double top, double bottom)
{
    ui::Rect frame = onScreen(scroll);
    for (ui::View const* child = &scroll; child->superview(); child = child->superview()) {
        auto const& siblings = child->superview()->subviews();
        auto at = std::find_if(siblings.begin(), siblings.end(), [child](auto const& each) { return each.get() == child; });
        for (auto each = at == siblings.end() ? at : at + 1; each != siblings.end(); ++each) {
            ui::View const& over = **each;
            if (!seen(over))
                continue;
            ui::Rect bar = onScreen(over);
            if (!bar.intersects(frame) || bar.width() < frame.width() / 2 || bar.height() > (bottom - top) / 2)
                continue;
            if (bar.midY() > (top + bottom) / 2)
                bottom = std::min(bottom, bar.minY());
            else
                top = std::max(top, bar.maxY());
        }
    }
    return { top, bottom };
}

// The room kept between the edited field and what covers the screen below it.
constexpr double keyboardDistance = 10;

// The screen y of the foot of the lowest part `view` shows (down to `limit`, where a view
// around it clips): containers count by what they show, an empty label by nothing; -inf when
// nothing shows.
double lowestShownFoot(ui::View const& view, double limit)
{
    double lowest = -std::numeric_limits<double>::infinity();
    if (view.isHidden() || view.alpha() <= 0)
        return lowest;
    ui::Rect box = onScreen(view);
    if (box.height() <= 0 || box.minY() >= limit)
        return lowest;
    if (view.clipsToBounds())
        limit = std::min(limit, box.maxY());
    bool showsParts = false;
    for (auto const& part : view.subviews()) {
        double foot = lowestShownFoot(*part, limit);
        if (foot > lowest)
            lowest = foot;
        showsParts = showsParts || foot > -std::numeric_limits<double>::infinity();
    }
    if (showsParts)
        return lowest;
    if (auto const* label = dynamic_cast<ui::Label const*>(&view)) {
        bool empty = (!label->text() || label->text()->empty()) && (!label->attributedText() || label->attributedText()->string().empty());
        if (empty)
            return lowest;
    }
    return std::min(box.maxY(), limit);
}

}

KeyboardManager& KeyboardManager::shared()
{
    static KeyboardManager manager;
    static bool const watching = [] {
        ui::setFirstResponderObserver([](ui::View& view, bool isFirst) {
            if (!isTextInput(view))
                return;
            // After the editing events: a bottom bar moves over the keyboard in them.
            dispatch::MainQueue::main().async([weak = view.weak_from_this(), isFirst] {
                auto& keyboard = KeyboardManager::shared();
                if (!isFirst) {
                    keyboard.editingEnded();
                    return;
                }
                auto field = weak.lock();
                if (field && field->isFirstResponder())
                    keyboard.scrollIntoSight(*field);
            });
        });
        return true;
    }();
    (void)watching;
    return manager;
}

void KeyboardManager::reset()
{
    giveBackInset();
    enable = true;
    shouldResignOnTouchOutside = false;
    enableAutoToolbar = true;
    placeholderFont = ui::Font::boldSystemFont(12);
}

KeyboardViews keyboardViewsOf(ui::View& responder)
{
    if (auto* field = dynamic_cast<ui::TextField*>(&responder))
        return { field->inputView, field->inputAccessoryView };
    if (auto* textView = dynamic_cast<ui::TextView*>(&responder))
        return { textView->inputView, textView->inputAccessoryView };
    return {};
}

double KeyboardManager::coveredHeight(ui::View& responder) const
{
    if (!isTextInput(responder))
        return 0;
    auto [inputView, accessoryView] = keyboardViewsOf(responder);
    double height = 0;
    if (inputView) {
        double natural = inputView->intrinsicContentSize().height;
        double framed = inputView->frame().height();
        height += framed > 0 ? framed : (natural > 0 ? natural : 216);
    }
    if (accessoryView)
        height += accessoryView->frame().height() > 0 ? accessoryView->frame().height() : 44;
    else if (enable && enableAutoToolbar)
        height += 44;
    return height;
}

void KeyboardManager::scrollIntoSight(ui::View& responder)
{
    if (!enable || !isTextInput(responder))
        return;
    ui::View* root = responder.rootView();
    auto* scroll = verticalScroller(responder);
    if (!scroll || !root)
        return;
    if (lentTo_.lock().get() != scroll)
        giveBackInset();
    double screenBottom = root->bounds().height() - coveredHeight(responder);
    ui::Rect frame = onScreen(*scroll);
    auto [top, bottom] = uncoveredSpan(*scroll, std::max(frame.minY(), 0.0), std::min(frame.maxY(), screenBottom));
    if (bottom <= top)
        return;

    ui::Rect field = onScreen(responder);
    double delta = 0;
    if (field.maxY() + keyboardDistance > bottom)
        delta = field.maxY() + keyboardDistance - bottom;
    // A field taller than the room shows its top; one above the room comes down.
    if (field.minY() - delta - keyboardDistance < top)
        delta = field.minY() - keyboardDistance - top;

    // Lend the scroll view the room under its end that the field needs to come up and, a plain
    // form (all its parts laid out), that its last shown part needs to come up above what covers
    // its foot; no more: the blank room a form keeps under that part (for rows it shows later)
    // stays out of sight, under what covers it. A form that a drag closes the keyboard of shows
    // its end once the keyboard is gone: room for its end would only start a drag that closes it.
    ui::Point offset = scroll->contentOffset();
    double unlent = scroll->contentSize().height + scroll->contentInset().bottom - lentInset_ - scroll->bounds().height();
    double ownEnd = std::max(scroll->minimumContentOffset().y, unlent);
    double end = std::max(ownEnd, offset.y + delta);
    if (typeid(*scroll) == typeid(ui::ScrollView) && scroll->keyboardDismissMode == ui::KeyboardDismissMode::None) {
        double lastFoot = -std::numeric_limits<double>::infinity();
        for (auto const& part : scroll->subviews())
            lastFoot = std::max(lastFoot, lowestShownFoot(*part, std::numeric_limits<double>::infinity()));
        if (std::isfinite(lastFoot))
            end = std::max(end, offset.y + lastFoot + keyboardDistance - bottom);
    }
    double lend = end > ownEnd ? end - unlent : 0;
    ui::EdgeInsets inset = scroll->contentInset();
    inset.bottom += lend - lentInset_;
    lentInset_ = lend;
    lentTo_ = std::static_pointer_cast<ui::ScrollView>(scroll->shared_from_this());
    scroll->setContentInset(inset);
    if (delta == 0)
        return;
    offset.y = std::clamp(offset.y + delta, scroll->minimumContentOffset().y, scroll->maximumContentOffset().y);
    scroll->setContentOffset(offset);
}

void KeyboardManager::editingEnded()
{
    auto scroll = lentTo_.lock();
    if (!scroll)
        return;
    // Another field of the same scroll view took over: it keeps the inset.
    if (ui::View* now = scroll->currentFirstResponder(); now && isTextInput(*now) && now->isDescendant(*scroll))
        return;
    giveBackInset();
}

void KeyboardManager::giveBackInset()
{
    auto scroll = lentTo_.lock();
    lentTo_.reset();
    double lent = lentInset_;
    lentInset_ = 0;
    if (!scroll || lent == 0)
        return;
    ui::EdgeInsets inset = scroll->contentInset();
    inset.bottom -= lent;
    scroll->setContentInset(inset);
    ui::Point offset = scroll->contentOffset();
    if (offset.y > scroll->maximumContentOffset().y)
        scroll->setContentOffset({ offset.x, scroll->maximumContentOffset().y });
}

}

/*
 * Works out from the view tree what occupies the foot of a window, so that something else can be
 * placed clear of it. Small predicates judge one view by its type, size and position;
 * `footBlockOf` walks the whole window with them, sorting views into bars, candidate actions and
 * the floating button. Only after the walk does it stack the actions up from the bars, because the
 * stack's start depends on every bar found. Nothing is kept between calls, and no frame is
 * changed.
 */
#include "platform/services/FootBar.h"

#include "platform/services/FloatingActionButton.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowLayers.h"

#include <algorithm>

namespace services {

namespace {

// Whether `view` shows a button (enabled or not yet: the action a page offers once its form is
// filled).
bool holdsAction(ui::View const& view)
{
    // An unseen view ends the search for its whole subtree, so a visible button inside a hidden
    // container does not count.
    if (ui::WindowLayers::isUnseen(view))
        return false;
    return isAction(view) || std::ranges::any_of(view.subviews(), [](auto const& part) { return holdsAction(*part); });
}

bool holdsScroller(ui::View const& view)
{
    return dynamic_cast<ui::ScrollView const*>(&view)
        || std::ranges::any_of(view.subviews(), [](auto const& part) { return holdsScroller(*part); });
}

// The layer of the page or sheet a person looks at: the topmost screen shown that is not an
// alert (a toast lies under an alert, over the page).
ui::View const* visiblePage(ui::WindowLayers const& walk)
{
    // Layers are read from the last to the first, so the first match is the topmost.
    for (auto layer = walk.layers().rbegin(); layer != walk.layers().rend(); ++layer) {
        if (layer->controller && layer->shown && !dynamic_cast<ui::AlertController*>(layer->controller))
            return layer->view;
    }
    return nullptr;
}

}

bool isAction(ui::View const& view)
{
    // Text inputs are ruled out by name because a field can be a control too.
    return dynamic_cast<ui::Control const*>(&view) && !dynamic_cast<ui::TextField const*>(&view)
        && !dynamic_cast<ui::TextView const*>(&view);
}

bool isBarShaped(ui::View const& part, ui::View const& holder)
{
    if (dynamic_cast<ui::ScrollView const*>(&holder) || dynamic_cast<ui::TabBar const*>(&part)
        || dynamic_cast<FloatingActionButton const*>(&part))
        return false;
    ui::Rect box = part.frame();
    ui::Rect room = holder.bounds();
    // In a holder 390 wide and 800 tall, a bar is at most 400 tall and at least 195 wide. The
    // subtree searches come last, after the cheap size tests.
    return box.height() > 0 && box.height() <= room.height() / 2 && box.width() >= room.width() / 2 && holdsAction(part)
        && !holdsScroller(part);
}

// With the foot at 844, bottoms from 820 to 845 pass; the extra point allows for rounding.
bool standsOn(double bottom, double foot) { return bottom >= foot - footBarMargin && bottom <= foot + 1; }

bool isFootBar(ui::View const& part, ui::View const& holder)
{
    return isBarShaped(part, holder) && standsOn(part.frame().maxY(), holder.bounds().height());
}

FootBlock footBlockOf(ui::Window& window, double height, double margin)
{
    FootBlock block;
    ui::WindowLayers walk(window);
    double const foot = window.bounds().maxY();
    block.sight = foot;
    // The sight rises only if the walk finds this responder's keyboard showing; otherwise it stays
    // at the screen's foot.
    if (ui::View* responder = window.currentFirstResponder(); responder && walk.showsKeyboardOf(responder))
        block.sight = foot - KeyboardManager::shared().coveredHeight(*responder);
    auto onScreen = [&](ui::View const& view) { return ui::Rect(view.convert({ 0, 0 }, &window), view.frame().size); };
    ui::View const* page = visiblePage(walk);
    std::vector<FootPart> actions;
    struct Pending {
        ui::View* view;
        bool onPage;   // on the visible page
        bool scrolled; // in a scroll view's content
    };
    std::vector<Pending> pending { { &window, false, false } };
    while (!pending.empty()) {
        // Copied out, not bound by reference, since the `pop_back` below destroys the entry.
        auto [view, onPage, scrolled] = pending.back();
        pending.pop_back();
        if (ui::WindowLayers::isUnseen(*view))
            continue;
        if (dynamic_cast<ui::TabBar*>(view) || dynamic_cast<FloatingActionButton*>(view)) {
            // Shown or not, neither of these is descended into, so a tab bar's buttons never
            // become actions.
            if (!walk.isShown(view))
                continue;
            FootPart part { view, onScreen(*view) };
            if (dynamic_cast<ui::TabBar*>(view))
                block.bars.push_back(part);
            else
                block.floatingButton = part;
            continue;
        }
        // Both flags pass down to all descendants. With no visible page `page` is null and matches
        // nothing, leaving only the tab bar and the floating button to be found.
        onPage = onPage || view == page;
        bool scrolls = scrolled || dynamic_cast<ui::ScrollView*>(view);
        for (auto const& child : view->subviews()) {
            if (onPage && !ui::WindowLayers::isUnseen(*child)) {
                auto box = onScreen(*child);
                // Measured against the window's foot and the sight, not the holder's foot as in
                // `isFootBar`: a bar deep in the page counts only if it stands there on the
                // screen.
                if ((standsOn(box.maxY(), foot) || standsOn(box.maxY(), block.sight)) && isBarShaped(*child, *view)) {
                    block.bars.push_back({ child.get(), box });
                    // A bar is taken whole; walking into it would list its buttons again as
                    // actions.
                    continue;
                }
                if (!scrolls && isAction(*child) && box.height() > 0 && box.maxY() <= block.sight + 1)
                    actions.push_back({ child.get(), box });
            }
            pending.push_back({ child.get(), onPage, scrolls });
        }
    }
    // Stacked up from the bars' tops, or from the sight's foot (less the home strip at the
    // screen's) where no bar stands.
    double top = block.sight < foot ? block.sight : foot - homeStrip;
    for (auto const& bar : block.bars)
        top = std::min(top, bar.box.minY());
    // Each pass takes one action at most and starts over, since a raised top can bring in an
    // action already passed by.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto each = actions.begin(); each != actions.end(); ++each) {
            // For a box 40 tall with margin 16 the reach is 72: with the top at 761, a button
            // spanning 650 to 700 joins, as 700 > 689, and the top becomes 650. One lying wholly
            // below the top is left out.
            if (each->box.maxY() > top - height - 2 * margin && each->box.minY() < top) {
                top = std::min(top, each->box.minY());
                block.actions.push_back(*each);
                actions.erase(each);
                grew = true;
                // The erase has invalidated the iterator, so the loop must end here.
                break;
            }
        }
    }
    // In a window 900 tall the box must not start above 300. A top of 350 with the same box gives
    // 294, so the actions are dropped.
    if (top - margin - height < window.bounds().minY() + window.bounds().height() / 3)
        block.actions.clear();
    return block;
}

}

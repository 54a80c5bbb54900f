#include "platform/services/KeyboardManager.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/services/FootBar.h"
#include "platform/services/Toast.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/FirstResponderObserver.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowLayers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <typeinfo>

namespace services {

namespace {

bool isTextInput(ui::View const& view)
{
    return dynamic_cast<ui::TextField const*>(&view) || dynamic_cast<ui::TextView const*>(&view);
}

std::string typedText(ui::View const& input)
{
    if (auto const* field = dynamic_cast<ui::TextField const*>(&input))
        return field->text();
    if (auto const* textView = dynamic_cast<ui::TextView const*>(&input))
        return textView->text();
    return {};
}

ui::Rect onScreen(ui::View const& view)
{
    ui::Point origin = view.convert(view.bounds().origin, nullptr);
    return { origin, view.frame().size };
}

bool seen(ui::View const& view, ui::View const* upTo = nullptr)
{
    for (ui::View const* up = &view; up && up != upTo; up = up->superview()) {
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
std::pair<double, double> uncoveredSpan(ui::View const& scroll, ui::Rect frame, double top, double bottom)
{
    for (ui::View const* child = &scroll; child->superview(); child = child->superview()) {
        auto const& siblings = child->superview()->subviews();
        auto at = std::find_if(siblings.begin(), siblings.end(), [child](auto const& each) { return each.get() == child; });
        for (auto each = at == siblings.end() ? at : at + 1; each != siblings.end(); ++each) {
            ui::View const& over = **each;
            // A toast passes in a moment: the form does not move for it.
            if (!seen(over) || dynamic_cast<Toast const*>(&over))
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

// Where `form` can be seen on a screen whose keyboard's parts cover `covered` points of its foot,
// inside the views around it that clip it; `shift` is how far it stands above its own place.
std::pair<double, double> roomOf(ui::View& form, double covered, double shift = 0)
{
    ui::View* root = form.rootView();
    ui::Rect frame = onScreen(form);
    frame.origin.y += shift;
    double screenBottom = (root ? root->bounds().height() : frame.maxY()) - covered;
    double top = std::max(frame.minY(), 0.0);
    double bottom = std::min(frame.maxY(), screenBottom);
    for (ui::View const* up = form.superview(); up; up = up->superview()) {
        if (!up->clipsToBounds())
            continue;
        ui::Rect box = onScreen(*up);
        top = std::max(top, box.minY());
        bottom = std::min(bottom, box.maxY());
    }
    return uncoveredSpan(form, frame, top, bottom);
}

// The room kept between the edited field and what covers the screen below it.
constexpr double keyboardDistance = 10;

constexpr double infinity = std::numeric_limits<double>::infinity();

// A span down the screen; empty when nothing shows in it.
struct Extent {
    double top = infinity;
    double bottom = -infinity;

    bool empty() const { return top > bottom; }
    double height() const { return empty() ? 0 : bottom - top; }
    Extent joined(Extent const& other) const { return { std::min(top, other.top), std::max(bottom, other.bottom) }; }
};

// What `view` shows on the screen (within `clip`, where a view around it clips): containers count
// by what they show, a control (a button) by its whole box, an empty label by nothing.
Extent shownExtent(ui::View const& view, Extent clip = { -infinity, infinity }, std::span<ui::View const* const> skip = {})
{
    if (ui::WindowLayers::isUnseen(view) || std::ranges::find(skip, &view) != skip.end())
        return {};
    ui::Rect box = onScreen(view);
    if (box.height() <= 0 || box.minY() >= clip.bottom || box.maxY() <= clip.top)
        return {};
    if (view.clipsToBounds())
        clip = { std::max(clip.top, box.minY()), std::min(clip.bottom, box.maxY()) };
    Extent own = { std::max(box.minY(), clip.top), std::min(box.maxY(), clip.bottom) };
    Extent parts = dynamic_cast<ui::Control const*>(&view) ? own : Extent {};
    for (auto const& part : view.subviews())
        parts = parts.joined(shownExtent(*part, clip, skip));
    if (!parts.empty())
        return parts;
    if (auto const* label = dynamic_cast<ui::Label const*>(&view)) {
        bool empty = (!label->text() || label->text()->empty()) && (!label->attributedText() || label->attributedText()->string().empty());
        if (empty)
            return {};
    }
    return own;
}

// How far down a scroll view moves to show `want` between `top` and `bottom` (on the screen), a
// little clear of both: what is taller than that room shows its top; what lies above it comes down.
double scrollToShow(Extent const& want, double top, double bottom)
{
    double delta = 0;
    if (want.bottom + keyboardDistance > bottom)
        delta = want.bottom + keyboardDistance - bottom;
    if (want.top - delta - keyboardDistance < top)
        delta = want.top - keyboardDistance - top;
    return delta;
}

// A field and what it shows around itself: its floating caption over it, its warning under it.
Extent fieldExtent(ui::View const& field)
{
    ui::Rect box = onScreen(field);
    return Extent { box.minY(), box.maxY() }.joined(shownExtent(field));
}

// The foot of what a plain form (a scroll view of laid-out parts, or a page no scroll view
// holds; not a list) shows, but for the bars in `skip` (riding on the keyboard); -inf for lists
// and empty forms.
double formFoot(ui::View const& form, std::span<ui::View const* const> skip = {})
{
    if (dynamic_cast<ui::ScrollView const*>(&form) && typeid(form) != typeid(ui::ScrollView))
        return -infinity;
    Extent parts;
    for (auto const& part : form.subviews())
        parts = parts.joined(shownExtent(*part, { -infinity, infinity }, skip));
    return parts.bottom;
}

// What moves a page no scroll view holds: the page a clipping container shows (a wizard's page
// under its header, cut at its bar). A whole screen does not move: its top would run into the
// status bar's band.
ui::View* moverOf(ui::View& field)
{
    for (ui::View* up = field.superview(); up && !up->isWindow(); up = up->superview()) {
        if (up->isRootOfController() && up->superview() && up->superview()->clipsToBounds())
            return up;
    }
    return nullptr;
}

// The bars of `lifted` still shown.
std::vector<ui::View const*> barsOf(std::vector<std::pair<std::weak_ptr<ui::View>, double>> const& lifted)
{
    std::vector<ui::View const*> bars;
    for (auto const& [weak, lift] : lifted) {
        if (auto bar = weak.lock())
            bars.push_back(bar.get());
    }
    return bars;
}

// The foot, on the screen, of the lowest field of `form` a person can edit; -inf for none.
double lowestFieldFoot(ui::View const& form)
{
    double foot = -infinity;
    std::function<void(ui::View const&)> look = [&](ui::View const& view) {
        if (ui::WindowLayers::isUnseen(view))
            return;
        if (isTextInput(view)) {
            auto const* control = dynamic_cast<ui::Control const*>(&view);
            if ((!control || control->isEnabled()) && view.isUserInteractionEnabled())
                foot = std::max(foot, onScreen(view).maxY());
            return;
        }
        for (auto const& part : view.subviews())
            look(*part);
    };
    look(form);
    return foot;
}

std::string shownText(ui::Label const& label, ui::View const& scroll)
{
    if (!seen(label, &scroll))
        return {};
    if (label.attributedText() && !label.attributedText()->string().empty())
        return label.attributedText()->string();
    return label.text().value_or("");
}

void eachLabel(ui::View& view, std::function<void(ui::Label&)> const& visit)
{
    if (auto* label = dynamic_cast<ui::Label*>(&view))
        visit(*label);
    for (auto const& part : view.subviews())
        eachLabel(*part, visit);
}

// Where the edited plain form (not a list) stood after the last layout pass while its field
// edits, and how long its content was: a form its own layout makes shorter under that place (a
// rule that went, a row hidden) goes back there, on room lent for it, so that nothing moves under
// the investor's finger.
struct HeldPlace {
    std::weak_ptr<ui::View> form;
    double y = 0;
    double contentHeight = 0;
};

HeldPlace& heldPlace()
{
    static HeldPlace held;
    return held;
}

void keepPlace(ui::ScrollView& form, std::weak_ptr<ui::ScrollView> const& lentTo, double& lentInset)
{
    auto& held = heldPlace();
    if (typeid(form) != typeid(ui::ScrollView)) {
        held = {};
        return;
    }
    ui::Point offset = form.contentOffset();
    double height = form.contentSize().height;
    bool same = held.form.lock().get() == &form;
    if (same && height < held.contentHeight - 0.5 && offset.y < held.y - 0.5 && lentTo.lock().get() == &form) {
        double need = held.y - form.maximumContentOffset().y;
        if (need > 0) {
            ui::EdgeInsets inset = form.contentInset();
            inset.bottom += need;
            lentInset += need;
            form.setContentInset(inset);
        }
        offset.y = held.y;
        form.setContentOffset(offset);
    }
    held = { form.weak_from_this(), offset.y, height };
}

// The texts a plain form shows as its own rule: under its lowest field, above the first control
// under that (its action), with no picture or box over or after them (not a caption over a
// picture, nor a picture's words); outside its fields and lists; and changed, come or shown again
// by the page since `before` (the texts when the keyboard came, and how often each was set): a
// caption that only stood there is no rule.
std::vector<ui::Label*> formRules(ui::View& form, std::unordered_map<ui::Label const*, std::string> const& before,
    std::unordered_map<ui::Label const*, unsigned long long> const& setBefore)
{
    std::vector<ui::Label*> rules;
    if (dynamic_cast<ui::ScrollView const*>(&form) && typeid(form) != typeid(ui::ScrollView))
        return rules;
    double foot = lowestFieldFoot(form) - 0.5;
    if (!std::isfinite(foot))
        return rules;
    double firstControl = infinity;
    std::vector<Extent> others;
    std::function<void(ui::View&)> look = [&](ui::View& view) {
        if (ui::WindowLayers::isUnseen(view) || isTextInput(view) || (&view != &form && dynamic_cast<ui::ScrollView*>(&view)))
            return;
        auto* label = dynamic_cast<ui::Label*>(&view);
        // A picture or a box under the fields counts whole, with the texts it holds.
        bool paints = dynamic_cast<ui::ImageView*>(&view) || (view.backgroundColor() && view.backgroundColor()->alpha > 0.01);
        if (dynamic_cast<ui::Control*>(&view) || label || (paints && onScreen(view).minY() >= foot)) {
            Extent shown = shownExtent(view);
            if (shown.empty() || shown.top < foot)
                return;
            if (label)
                rules.push_back(label);
            else if (paints && !dynamic_cast<ui::Control*>(&view))
                others.push_back(shown);
            else
                firstControl = std::min(firstControl, shown.top);
            return;
        }
        for (auto const& part : view.subviews())
            look(*part);
    };
    look(form);
    // Words over a picture, or a caption over one, are the picture's.
    std::erase_if(rules, [&](ui::Label* rule) {
        if (auto stood = before.find(rule); stood != before.end() && stood->second == shownText(*rule, form)) {
            auto set = setBefore.find(rule);
            if (set != setBefore.end() && set->second == rule->timesTextSet())
                return true;
        }
        Extent shown = shownExtent(*rule);
        return shown.bottom > firstControl + 0.5 || std::ranges::any_of(others, [&](Extent const& other) {
            return other.top < firstControl && other.bottom > shown.top + 0.5;
        });
    });
    return rules;
}

// The page `view` belongs to: the view of the nearest controller around it.
ui::View& pageOf(ui::View& view)
{
    ui::View* page = &view;
    for (ui::View* up = view.superview(); up && !page->isRootOfController(); up = up->superview())
        page = up;
    return *page;
}

// Whether a person can edit `view` now as a field of `page`: it takes the editing and touches,
// and no view around it clips it away (a scroll view only across: what it holds scrolls into
// sight).
bool editableIn(ui::View const& view, ui::View const& page)
{
    if (!isTextInput(view) || !view.canBecomeFirstResponder() || !view.canReceiveTouches())
        return false;
    ui::Rect box = onScreen(view);
    if (box.width() <= 0 || box.height() <= 0)
        return false;
    for (ui::View const* up = view.superview(); up; up = up->superview()) {
        if (up->clipsToBounds()) {
            ui::Rect clip = onScreen(*up);
            bool across = box.maxX() > clip.minX() && box.minX() < clip.maxX();
            bool down = dynamic_cast<ui::ScrollView const*>(up) || (box.maxY() > clip.minY() && box.minY() < clip.maxY());
            if (!across || !down)
                return false;
        }
        if (up == &page)
            break;
    }
    return true;
}

// Puts `fields` in reading order: in lines down the screen, a field joining a line when its top
// lies above the middle of the line's first field; each line from left to right.
void sortForReading(std::vector<ui::View*>& fields)
{
    auto byTop = [](ui::View* one, ui::View* other) {
        ui::Rect a = onScreen(*one);
        ui::Rect b = onScreen(*other);
        return a.minY() != b.minY() ? a.minY() < b.minY() : a.minX() < b.minX();
    };
    std::ranges::stable_sort(fields, byTop);
    for (auto line = fields.begin(); line != fields.end();) {
        double middle = onScreen(**line).midY();
        auto end = std::find_if(line, fields.end(), [middle](ui::View* field) { return onScreen(*field).minY() >= middle; });
        if (end == line)
            ++end;
        std::stable_sort(line, end, [](ui::View* one, ui::View* other) { return onScreen(*one).minX() < onScreen(*other).minX(); });
        line = end;
    }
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
        // After each layout pass: what an edit changed is laid out by then.
        dispatch::MainQueue::main().addBatchHook([] {
            auto& keyboard = KeyboardManager::shared();
            keyboard.followCover();
            keyboard.noticeChanges();
        });
        return true;
    }();
    (void)watching;
    return manager;
}

void KeyboardManager::reset()
{
    restPage();
    keyboardOf_.reset();
    covered_ = false;
    recheckQueued_ = false;
    edited_.reset();
    watched_.reset();
    texts_.clear();
    raised_.clear();
    restingForm_.reset();
    restingTexts_.clear();
    restingSets_.clear();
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
    if (!root)
        return;
    keyboardOf_ = responder.weak_from_this();
    covered_ = !keyboardShown(responder);
    if (covered_) {
        restPage();
        return;
    }
    double covered = coveredHeight(responder);
    // A field of another page than the one moved up: that page goes back before bars are lifted.
    if (auto shifted = shifted_.lock(); shifted && (verticalScroller(responder) || !responder.isDescendant(*shifted)))
        lowerScreen();
    double screenBottom = root->bounds().height() - covered;
    liftControls(responder, screenBottom);
    ui::View* form = verticalScroller(responder);
    bool scrolls = form != nullptr;
    if (!form)
        form = moverOf(responder);
    if (!form)
        return;
    bool fresh = edited_.lock().get() != &responder || watched_.lock().get() != form;
    if (!scrolls && shifted_.lock().get() != form)
        lowerScreen();
    if (fresh) {
        // A new field: what it raises is counted from now.
        edited_ = responder.weak_from_this();
        watched_ = form->weak_from_this();
        texts_.clear();
        raised_.clear();
        readTexts(*form, false);
        if (restingForm_.lock().get() != form) {
            restingForm_ = form->weak_from_this();
            restingTexts_ = texts_;
            restingSets_.clear();
            for (auto const& [label, text] : texts_)
                restingSets_[label] = label->timesTextSet();
        }
        typed_ = typedText(responder);
        shape_ = shapeOf(responder, *form);
    }
    if (lentTo_.lock().get() != form)
        giveBackInset();
    keepInSight(responder, *form, covered, true);
}

void KeyboardManager::keepInSight(ui::View& field, ui::View& form, double covered, bool lend, std::vector<ui::Label*> const& first)
{
    auto* scroll = verticalScroller(field) == &form ? static_cast<ui::ScrollView*>(&form) : nullptr;
    double shift = !scroll && shifted_.lock().get() == &form ? shift_ : 0;
    auto [top, bottom] = roomOf(form, covered, shift);
    // A page that moves ends, for what it shows, at the bars riding inside it.
    for (auto const& [weak, lift] : lifted_) {
        if (auto bar = weak.lock(); bar && !scroll && bar->isDescendant(form))
            bottom = std::min(bottom, onScreen(*bar).minY());
    }
    if (bottom <= top)
        return;

    // The field with what it shows around itself (after what must show first, as far as it fits
    // with that); then, as far as they fit with it, the texts its typing raised, nearest first.
    // Nothing else: the page moves no farther than that needs.
    Extent edited = fieldExtent(field);
    Extent want;
    for (ui::Label* rule : first)
        want = want.joined(shownExtent(*rule));
    double room = bottom - top - 2 * keyboardDistance;
    if (want.empty() || want.joined(edited).height() <= room)
        want = want.joined(edited);
    std::vector<Extent> extras;
    for (auto const& weak : raised_) {
        auto label = weak.lock();
        if (label && label->isDescendant(form) && !label->isDescendant(field) && !holdsNothing(*label))
            extras.push_back(shownExtent(*label));
    }
    std::ranges::stable_sort(extras, {}, [&want](Extent const& extent) {
        return std::max({ 0.0, extent.top - want.bottom, want.top - extent.bottom });
    });
    for (auto const& extra : extras) {
        if (!extra.empty() && want.joined(extra).height() <= room)
            want = want.joined(extra);
    }

    double delta = scrollToShow(want, top, bottom);
    if (!scroll) {
        // A page no scroll view holds moves up itself while the keyboard is up, never below its
        // own place.
        if (lend)
            shiftScreen(form, delta);
        return;
    }
    keepInScroll(*scroll, delta, bottom, lend);
}

void KeyboardManager::keepInScroll(ui::ScrollView& scroll, double delta, double bottom, bool lend)
{
    ui::Point offset = scroll.contentOffset();
    if (lend) {
        // Lend the scroll view the room under its end that what is kept in sight needs to come up,
        // and that every field of it (the lowest too) and, a plain form (all its parts laid out),
        // its last shown part need to scroll up clear of what covers its foot, whatever a drag
        // does to the keyboard; no more: the blank room a form keeps under that part (for rows it
        // shows later) stays out of sight, under what covers it.
        double unlent = scroll.contentSize().height + scroll.contentInset().bottom - lentInset_ - scroll.bounds().height();
        double ownEnd = std::max(scroll.minimumContentOffset().y, unlent);
        double end = std::max(ownEnd, offset.y + delta);
        double foot = std::max(lowestFieldFoot(scroll), formFoot(scroll, barsOf(lifted_)));
        if (std::isfinite(foot))
            end = std::max(end, offset.y + foot + keyboardDistance - bottom);
        // Under a bar riding over the keyboard or a wheel the whole part they cover is lent, so
        // that every field scrolls clear of them and none is left where a tap reaches the bar.
        if (!lifted_.empty())
            end = std::max(end, unlent + std::max(0.0, onScreen(scroll).maxY() - bottom));
        double lent = end > ownEnd ? end - unlent : 0;
        ui::EdgeInsets inset = scroll.contentInset();
        inset.bottom += lent - lentInset_;
        lentInset_ = lent;
        lentTo_ = std::static_pointer_cast<ui::ScrollView>(scroll.shared_from_this());
        scroll.setContentInset(inset);
    }
    if (delta == 0)
        return;
    offset.y = std::clamp(offset.y + delta, scroll.minimumContentOffset().y, scroll.maximumContentOffset().y);
    if (offset.y != scroll.contentOffset().y)
        scroll.setContentOffset(offset);
}

void KeyboardManager::editingEnded()
{
    // Another field took over: it keeps the inset and the controls where they stand, and its
    // own turn places them.
    std::shared_ptr<ui::View> lent = lentTo_.lock();
    auto watched = watched_.lock();
    ui::View* now = nullptr;
    for (auto const& form : { lent, watched }) {
        if (form && !now)
            now = form->currentFirstResponder();
    }
    if (now && isTextInput(*now))
        return;
    restPage();
    auto field = edited_.lock();
    edited_.reset();
    watched_.reset();
    if (enable && field && watched && field->window() && field->isDescendant(*watched))
        restShowingRaised(*field, *watched);
    texts_.clear();
    raised_.clear();
    restingForm_.reset();
    restingTexts_.clear();
    restingSets_.clear();
    typed_.clear();
    shape_.clear();
}

void KeyboardManager::restShowingRaised(ui::View& field, ui::View& form)
{
    // What the editing raised, its end included, comes into sight; a form the investor scrolled
    // while editing, with nothing raised, stays where they left it, unless its rule (what its
    // fields, typed or not, add up to) is left cut by a bar.
    readTexts(form, true);
    std::erase_if(raised_, [this](auto const& weak) {
        auto label = weak.lock();
        return !label || holdsNothing(*label);
    });
    bool raised = !raised_.empty();
    auto [top, bottom] = roomOf(form, 0);
    auto whole = [top, bottom](ui::Label const& rule) {
        Extent shown = shownExtent(rule);
        return shown.top >= top - 0.5 && shown.bottom <= bottom + 0.5;
    };
    bool cut = false;
    for (ui::Label* rule : formRules(form, restingTexts_, restingSets_)) {
        bool known = std::ranges::any_of(raised_, [rule](auto const& weak) { return weak.lock().get() == rule; });
        if (whole(*rule) || known || holdsNothing(*rule))
            continue;
        raised_.push_back(rule->selfAs<ui::Label>());
        cut = true;
    }
    // A rule that holds the form's action shows whole whatever else must give way.
    auto holding = namedRulesOf(field, form);
    cut = cut || std::ranges::any_of(holding, [&whole](ui::Label* rule) { return !whole(*rule); });
    if (raised || cut)
        keepInSight(field, form, 0, false, holding);
}

void KeyboardManager::nameRule(ui::Label& rule, std::function<bool()> holdsAction)
{
    std::erase_if(namedRules_, [&rule](NamedRule const& named) { return named.rule.expired() || named.rule.lock().get() == &rule; });
    namedRules_.push_back({ rule.selfAs<ui::Label>(), std::move(holdsAction) });
}

bool KeyboardManager::isNamedRule(ui::Label const& rule) const
{
    return std::ranges::any_of(namedRules_, [&rule](NamedRule const& named) { return named.rule.lock().get() == &rule; });
}

bool KeyboardManager::holdsNothing(ui::Label const& label) const
{
    auto named = std::ranges::find_if(namedRules_, [&label](NamedRule const& each) { return each.rule.lock().get() == &label; });
    return named != namedRules_.end() && !(named->holdsAction && named->holdsAction());
}

std::vector<ui::Label*> KeyboardManager::namedRulesOf(ui::View& field, ui::View& form) const
{
    std::vector<ui::Label*> rules;
    for (auto const& named : namedRules_) {
        auto rule = named.rule.lock();
        if (rule && rule->isDescendant(form) && !rule->isDescendant(field) && !shownText(*rule, form).empty()
            && !holdsNothing(*rule))
            rules.push_back(rule.get());
    }
    return rules;
}

bool KeyboardManager::showsToolbar(ui::View& responder) const
{
    return enable && enableAutoToolbar && !keyboardViewsOf(responder).accessoryView;
}

std::vector<ui::View*> KeyboardManager::toolbarFields(ui::View& responder) const
{
    std::vector<ui::View*> fields;
    if (!isTextInput(responder))
        return fields;
    ui::View& page = pageOf(responder);
    std::function<void(ui::View&)> look = [&](ui::View& view) {
        if (ui::WindowLayers::isUnseen(view))
            return;
        if (isTextInput(view)) {
            if (&view == &responder || editableIn(view, page))
                fields.push_back(&view);
            return;
        }
        for (auto const& part : view.subviews())
            look(*part);
    };
    look(page);
    if (std::ranges::find(fields, &responder) == fields.end())
        fields.push_back(&responder);
    sortForReading(fields);
    return fields;
}

bool KeyboardManager::canGoPrevious(ui::View& responder) const
{
    auto fields = toolbarFields(responder);
    return !fields.empty() && fields.front() != &responder;
}

bool KeyboardManager::canGoNext(ui::View& responder) const
{
    auto fields = toolbarFields(responder);
    return !fields.empty() && fields.back() != &responder;
}

bool KeyboardManager::goPrevious(ui::View& responder) { return move(responder, -1); }

bool KeyboardManager::goNext(ui::View& responder) { return move(responder, 1); }

bool KeyboardManager::move(ui::View& responder, int step)
{
    if (!responder.isFirstResponder() || !showsToolbar(responder))
        return false;
    auto fields = toolbarFields(responder);
    auto at = std::ranges::find(fields, &responder);
    if (at == fields.end())
        return false;
    auto index = (at - fields.begin()) + step;
    if (index < 0 || index >= std::ssize(fields))
        return false;
    // The field's own begin-editing runs as for a tap; the rule brings it into sight on its turn.
    return fields[static_cast<size_t>(index)]->becomeFirstResponder();
}

void KeyboardManager::bringIntoSight(ui::View& part)
{
    auto* scroll = verticalScroller(part);
    if (!scroll || !part.window())
        return;
    ui::View* editing = scroll->window()->currentFirstResponder();
    auto [top, bottom] = roomOf(*scroll, editing ? coveredHeight(*editing) : 0);
    Extent want = shownExtent(part);
    if (bottom <= top || want.empty())
        return;
    double delta = scrollToShow(want, top, bottom);
    if (delta == 0)
        return;
    ui::Point offset = scroll->contentOffset();
    offset.y = std::clamp(offset.y + delta, scroll->minimumContentOffset().y, scroll->maximumContentOffset().y);
    scroll->setContentOffset(offset);
}

void KeyboardManager::liftControls(ui::View& field, double screenBottom)
{
    lowerControls();
    // The foot bars of every view around the field's form, up to its screen: the page's own
    // action rides over the keyboard. Inside a scroll view nothing is a bar: it scrolls.
    ui::View* child = verticalScroller(field);
    if (!child)
        child = &field;
    for (ui::View* holder = child->superview(); holder && !holder->isWindow(); child = holder, holder = holder->superview()) {
        for (auto const& part : std::vector(holder->subviews())) {
            if (part.get() != child && isFootBar(*part, *holder))
                lift(*part, *holder, field, screenBottom);
        }
    }
}

void KeyboardManager::lift(ui::View& bar, ui::View& holder, ui::View& field, double screenBottom)
{
    double lift = onScreen(bar).maxY() - screenBottom;
    if (lift <= 0)
        return;
    ui::Rect frame = bar.frame();
    frame.origin.y -= lift;
    bar.setFrame(frame);
    lifted_.emplace_back(bar.weak_from_this(), lift);
    // The form beside it ends at its top meanwhile, as it ends there with the bar at rest:
    // nothing of a form shows under the bar riding over the keyboard.
    for (auto const& sibling : holder.subviews()) {
        bool scroll = dynamic_cast<ui::ScrollView*>(sibling.get());
        if (sibling.get() == &bar || (!scroll && !field.isDescendant(*sibling)))
            continue;
        ui::Rect box = sibling->frame();
        if (box.maxY() <= frame.minY() || box.minY() >= frame.minY())
            continue;
        double cut = box.maxY() - frame.minY();
        box.size.height -= cut;
        sibling->setFrame(box);
        if (auto* table = dynamic_cast<ui::TableView*>(sibling.get()))
            table->setRowsKeptBelow(cut);
        cut_.push_back({ sibling, cut, sibling->clipsToBounds() });
        sibling->setClipsToBounds(true);
    }
}

void KeyboardManager::lowerControls()
{
    for (auto const& [weak, lift] : lifted_) {
        if (auto control = weak.lock()) {
            ui::Rect frame = control->frame();
            frame.origin.y += lift;
            control->setFrame(frame);
        }
    }
    lifted_.clear();
    for (auto const& [weak, cut, clipped] : cut_) {
        if (auto part = weak.lock()) {
            ui::Rect box = part->frame();
            box.size.height += cut;
            part->setFrame(box);
            part->setClipsToBounds(clipped);
            if (auto* table = dynamic_cast<ui::TableView*>(part.get()))
                table->setRowsKeptBelow(0);
        }
    }
    cut_.clear();
}

void KeyboardManager::shiftScreen(ui::View& mover, double delta)
{
    if (shifted_.lock().get() != &mover)
        lowerScreen();
    double shift = std::max(0.0, shift_ + delta);
    double change = shift - shift_;
    if (change == 0)
        return;
    ui::Rect frame = mover.frame();
    frame.origin.y -= change;
    mover.setFrame(frame);
    shifted_ = mover.weak_from_this();
    shift_ = shift;
    // A bar riding on the keyboard inside what moved stays on it.
    for (auto& [weak, lift] : lifted_) {
        auto bar = weak.lock();
        if (!bar || !bar->isDescendant(mover))
            continue;
        ui::Rect box = bar->frame();
        box.origin.y += change;
        bar->setFrame(box);
        lift -= change;
    }
}

void KeyboardManager::lowerScreen()
{
    auto mover = shifted_.lock();
    shifted_.reset();
    double shift = shift_;
    shift_ = 0;
    if (!mover)
        return;
    ui::Rect frame = mover->frame();
    frame.origin.y += shift;
    mover->setFrame(frame);
}

bool KeyboardManager::readTexts(ui::View& scroll, bool raise)
{
    std::unordered_map<ui::Label const*, std::string> now;
    bool changed = false;
    eachLabel(scroll, [&](ui::Label& label) {
        std::string text = shownText(label, scroll);
        auto before = texts_.find(&label);
        if (before == texts_.end() ? !text.empty() : before->second != text) {
            changed = true;
            bool known = std::ranges::any_of(raised_, [&label](auto const& weak) { return weak.lock().get() == &label; });
            if (raise && !text.empty() && !known)
                raised_.push_back(label.selfAs<ui::Label>());
        }
        now.emplace(&label, std::move(text));
    });
    for (auto const& [label, text] : texts_)
        changed = changed || (!text.empty() && !now.contains(label));
    texts_ = std::move(now);
    std::erase_if(raised_, [this](auto const& weak) {
        auto label = weak.lock();
        auto shown = label ? texts_.find(label.get()) : texts_.end();
        return shown == texts_.end() || shown->second.empty();
    });
    return changed;
}

std::vector<double> KeyboardManager::shapeOf(ui::View& field, ui::View& form) const
{
    // In the form's own coordinates, so that a scroll or a shift changes nothing.
    auto* scroll = dynamic_cast<ui::ScrollView*>(&form);
    double shift = (scroll ? scroll->contentOffset().y : 0) - onScreen(form).minY();
    Extent extent = fieldExtent(field);
    std::vector<double> shape { extent.top + shift, extent.bottom + shift, formFoot(form, barsOf(lifted_)) + shift,
        scroll ? scroll->contentSize().height : form.bounds().height() };
    for (auto const& weak : raised_) {
        if (auto label = weak.lock()) {
            Extent shown = shownExtent(*label);
            shape.insert(shape.end(), { shown.top + shift, shown.bottom + shift });
        }
    }
    return shape;
}

void KeyboardManager::noticeChanges()
{
    auto field = edited_.lock();
    auto scroll = watched_.lock();
    if (!enable || covered_ || !field || !scroll || !field->isFirstResponder())
        return;
    if (auto* form = dynamic_cast<ui::ScrollView*>(scroll.get()))
        keepPlace(*form, lentTo_, lentInset_);
    if (recheckQueued_)
        return;
    // Only what changes with the typed text was raised by it (not a countdown beside the field);
    // what is kept in sight may also move in the form after the text changed (rows making room
    // for a warning), which a scroll of the investor's does not do.
    std::string typed = typedText(*field);
    bool typing = typed != typed_;
    typed_ = std::move(typed);
    bool raised = readTexts(*scroll, typing) && typing;
    auto shape = shapeOf(*field, *scroll);
    bool moved = shape != shape_;
    shape_ = std::move(shape);
    if (raised || moved)
        queueRecheck();
}

void KeyboardManager::queueRecheck()
{
    if (recheckQueued_)
        return;
    // On a turn of its own, so that its layout and drawing follow in the same pass.
    recheckQueued_ = true;
    dispatch::MainQueue::main().async([weak = keyboardOf_] {
        auto& keyboard = KeyboardManager::shared();
        keyboard.recheckQueued_ = false;
        auto field = weak.lock();
        if (field && field->isFirstResponder() && keyboard.keyboardOf_.lock() == field)
            keyboard.scrollIntoSight(*field);
    });
}

bool KeyboardManager::keyboardShown(ui::View& responder)
{
    // Nothing is presented over a field outside a window.
    auto* window = responder.window();
    return !window || ui::WindowLayers(*window).showsKeyboardOf(&responder);
}

void KeyboardManager::restPage()
{
    heldPlace() = {};
    lowerControls();
    giveBackInset();
    lowerScreen();
}

void KeyboardManager::followCover()
{
    auto field = keyboardOf_.lock();
    if (enable && field && field->isFirstResponder() && keyboardShown(*field) == covered_)
        queueRecheck();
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

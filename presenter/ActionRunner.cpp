/*
 * Turns one JSON action into a call on the test driver, or straight on a control, and reports a
 * status with a message. run() first handles the actions that need no view. It then picks a view,
 * either the edited field for a key sent without one or whatever target() finds, places the caret
 * if a selection came along, and dispatches by name after casting the view to the kind that action
 * needs. A malformed request ends as Invalid, while a well-formed one without effect ends as
 * Refused. Between calls only the references to the driver and the ids are kept, so the screen is
 * read afresh.
 */
#include "presenter/ActionRunner.h"

#include "platform/crypto/Base64.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "presenter/LocalDateTime.h"
#include "presenter/ShownText.h"
#include "presenter/ViewIds.h"

#include <chrono>
#include <cmath>

namespace presenter {

namespace {

using Status = ActionRunner::Status;
using Outcome = ActionRunner::Outcome;

// Lets a caller pass on the bool of a driver call as it is: false becomes Refused with a fixed
// message, true becomes Done with an empty one.
Outcome done(bool reacted) { return { reacted ? Status::Done : Status::Refused, reacted ? "" : "nothing happened" }; }

Outcome invalid(std::string message) { return { Status::Invalid, std::move(message) }; }

// The keyboard toolbar's previous or next, while that toolbar shows over the field being edited.
Outcome moveEditing(ui::testing::Driver& driver, bool forward)
{
    // Without an edited input there is no field to move from, so the request is refused before the
    // keyboard manager is asked.
    auto* edited = driver.editedInput();
    if (!edited)
        return done(false);
    auto& keyboard = services::KeyboardManager::shared();
    auto& responder = edited->inputOwner();
    bool moved = forward ? keyboard.goNext(responder) : keyboard.goPrevious(responder);
    // Settles whether or not the move succeeded, so work queued by the change of field has run
    // before the outcome is returned.
    driver.settle();
    return done(moved);
}

// The keys a person types: they go to the field being edited when no view is named.
bool isKey(std::string const& name)
{
    // A name added here gets the text input check in run() and may come without a view, but it
    // still needs its own branch there or it ends as an unknown action.
    return name == "type" || name == "paste" || name == "clear" || name == "deleteBackward" || name == "deleteForward"
        || name == "pressReturn";
}

// The action's "selection", [start, end] as the page counts them; false when it is malformed.
bool readSelection(Dict const& action, std::optional<std::pair<size_t, size_t>>& selection)
{
    // A missing selection is not an error: the result is true and the optional stays empty, which
    // run() reads as "leave the caret alone".
    auto const* given = dict::member(action, "selection");
    if (!given)
        return true;
    // A whole number may be stored as signed although it is not negative, so both forms are
    // accepted; fractions and negative numbers are not.
    auto isPlace = [](Dict const& each) { return each.is_number_unsigned() || (each.is_number_integer() && each.get<long long>() >= 0); };
    if (!given->is_array() || given->size() != 2 || !isPlace((*given)[0]) || !isPlace((*given)[1]))
        return false;
    auto start = (*given)[0].get<size_t>();
    auto end = (*given)[1].get<size_t>();
    // Equal places are allowed and mean a bare caret: [3, 3] passes, [5, 2] is malformed.
    if (start > end)
        return false;
    selection = std::pair { start, end };
    return true;
}

// A place the page names: a row, section, component, item, segment or index. Nothing when it is
// left out; -1, a place no control has, when it is anything but a whole number from 0 that an int
// holds, so a number cut to fit never turns to another place.
std::optional<int> place(Dict const& action, std::string_view key)
{
    // Tells a missing member from a bad one, since callers treat them differently: a missing "row"
    // makes the request Invalid and a missing "section" means 0, while "row": -3 becomes -1 and is
    // Refused.
    if (!dict::member(action, key))
        return std::nullopt;
    auto number = dict::smallInteger(action, key);
    return number && *number >= 0 ? *number : -1;
}

// Any name not tested for, "linkClicked" included, falls through to LinkClicked.
ui::WebViewNavigationType navigationType(std::string const& name)
{
    if (name == "formSubmitted")
        return ui::WebViewNavigationType::FormSubmitted;
    if (name == "backForward")
        return ui::WebViewNavigationType::BackForward;
    if (name == "reload")
        return ui::WebViewNavigationType::Reload;
    if (name == "other")
        return ui::WebViewNavigationType::Other;
    return ui::WebViewNavigationType::LinkClicked;
}

// Walks depth first: a controller, then its children, then the controller it presented itself. The
// null check lets a window without a root controller be passed in directly.
template<class Visit>
void visitControllers(ui::ViewController* controller, Visit const& visit)
{
    if (!controller)
        return;
    visit(*controller);
    for (auto const& child : controller->children())
        visitControllers(child.get(), visit);
    if (auto* presented = controller->ownPresentedViewController())
        visitControllers(presented, visit);
}

}

// Both arguments are kept by reference, so they must outlive the runner.
ActionRunner::ActionRunner(ui::testing::Driver& driver, ViewIds& ids)
    : driver_(driver)
    , ids_(ids)
{
}

ActionRunner::~ActionRunner() = default;

// Finds the view an action names. "view" takes precedence, and when its id is unknown "key" is not
// tried. On failure the result is null and `failure` is filled in; on success `failure` is left as
// it was. The shared pointer keeps the view alive while the action runs, even if the action
// removes it from the screen.
std::shared_ptr<ui::View> ActionRunner::target(Dict const& action, Outcome& failure) const
{
    if (auto id = dict::string(action, "view")) {
        if (auto view = ids_.viewWithId(*id))
            return view;
        failure = { Status::NoSuchView, "no view " + *id };
        return nullptr;
    }
    if (auto key = dict::string(action, "key")) {
        if (auto* view = driver_.find(*key))
            return view->shared_from_this();
        failure = { Status::NoSuchView, "no shown view matches \"" + *key + "\"" };
        return nullptr;
    }
    failure = invalid("\"view\" or \"key\" is needed");
    return nullptr;
}

// Returns nullptr when no page view controller holds the view; run() then looks for a paging
// scroll view instead.
ui::PageViewController* ActionRunner::pageViewControllerShowing(ui::View const& view) const
{
    // The innermost page view controller whose view holds this view.
    ui::PageViewController* found = nullptr;
    // Nested pagers are settled by comparing their views, not by the order of the walk: an inner
    // one replaces an outer one found earlier, and an outer one met later does not replace it.
    // `found` is set only when its view was loaded, so its viewIfLoaded() can be dereferenced
    // here.
    visitControllers(driver_.window().rootViewController(), [&](ui::ViewController& controller) {
        auto* pages = dynamic_cast<ui::PageViewController*>(&controller);
        auto* own = pages ? pages->viewIfLoaded() : nullptr;
        if (own && view.isDescendant(*own) && (!found || own->isDescendant(*found->viewIfLoaded())))
            found = pages;
    });
    return found;
}

// The order of the stages matters: names handled before the view lookup work without "view" or
// "key", and the branches after it rely on `view` being set.
Outcome ActionRunner::run(Dict const& action)
{
    auto name = dict::string(action, "action");
    if (!name)
        return invalid("\"action\" is needed");

    // Actions without a view.
    if (*name == "dismissKeyboard")
        return done(driver_.dismissKeyboard());
    if (*name == "endEditing")
        return done(driver_.endEditing());
    // One branch serves both names; the comparison yields the direction.
    if (*name == "keyboardPrevious" || *name == "keyboardNext")
        return moveEditing(driver_, *name == "keyboardNext");
    if (*name == "tapBack")
        return done(driver_.tapBackButton());
    if (*name == "tapAlertAction") {
        auto title = dict::string(action, "title");
        return title ? done(driver_.tapAlertAction(*title)) : invalid("\"title\" is needed");
    }
    if (*name == "pickImage") {
        auto data = dict::string(action, "data");
        if (!data)
            return invalid("\"data\" (the picture's bytes in Base64) is needed");
        // Each stage has its own message, so the page can tell text that is not Base64 from bytes
        // that decode but are no picture.
        auto bytes = crypto::base64Decode(*data);
        if (!bytes)
            return invalid("\"data\" is not Base64");
        auto image = ui::Image::fromData(std::vector<uint8_t>(bytes->begin(), bytes->end()));
        if (!image)
            return invalid("the file is not a JPEG or PNG picture");
        return done(driver_.pickImage(std::move(image)));
    }
    if (*name == "cancelImagePicker")
        return done(driver_.cancelImagePicker());
    if (*name == "settle") {
        // Has nothing to refuse, so it reports Done every time.
        driver_.settle();
        return done(true);
    }

    // A key the page sends names no view: it goes to the field edited now, whichever input the
    // browser still focuses; with none edited, or its keyboard taken by an alert or a sheet,
    // nowhere.
    bool keyToEdited = isKey(*name) && !dict::member(action, "view") && !dict::member(action, "key");
    // Read before the view is looked up, so a malformed selection makes any action that gets this
    // far Invalid, even one that would not use it.
    std::optional<std::pair<size_t, size_t>> selection;
    if (!readSelection(action, selection))
        return invalid("\"selection\" is [start, end], two places from 0, start first");
    Outcome failure;
    std::shared_ptr<ui::View> view;
    if (keyToEdited) {
        // Refused rather than Invalid: the request is well formed, there is just no field to take
        // the key.
        auto* edited = driver_.editedInput();
        if (!edited)
            return { Status::Refused, "no field is being edited" };
        // Goes from the text input to the view that owns it, because the casts below start from a
        // view, as they do when the page names one.
        view = edited->inputOwner().shared_from_this();
    } else {
        view = target(action, failure);
    }
    if (!view)
        return failure;
    // Each cast gives null when the view is of another kind. `input` covers whatever takes text,
    // while `field` and `searchBar` serve the narrower actions.
    auto* field = dynamic_cast<ui::TextField*>(view.get());
    auto* searchBar = dynamic_cast<ui::SearchBar*>(view.get());
    auto* input = dynamic_cast<ui::TextInput*>(view.get());

    if (*name == "tap")
        return done(driver_.tap(view.get()));
    // After this check `input` is not null in the key branches below, which is why they pass it on
    // without testing it.
    if (isKey(*name) && !input)
        return invalid(*name + " needs a text field, text view or search bar");
    // Where the person put the caret or a selection, in the input the key was typed into: it
    // holds for the field edited only. A key that starts the editing types at the end, where
    // editing begins.
    if (selection && input && input == driver_.editedInput()) {
        // "typedIn" is the id of the input whose text the places were counted in. When it names
        // another view, the selection is ignored and the key acts at the field's present caret;
        // when it is left out, the places are taken to be for this field.
        auto typedIn = dict::string(action, "typedIn");
        if (!typedIn || *typedIn == ids_.idOf(*view)) {
            auto const& text = input->text();
            bool secure = field && field->isSecureTextEntry;
            // The page sends places and the input wants a byte start and a length, hence the
            // subtraction: places that fall on bytes 2 and 5 give { 2, 3 }.
            size_t start = byteOffset(text, selection->first, secure);
            input->setSelectedRange({ start, byteOffset(text, selection->second, secure) - start });
        }
    }
    if (*name == "type") {
        auto text = dict::string(action, "text");
        return text ? done(driver_.type(input, *text)) : invalid("\"text\" is needed");
    }
    if (*name == "paste") {
        // One edit, taken or refused whole, where typing the same text goes key by key.
        auto text = dict::string(action, "text");
        if (!text)
            return invalid("\"text\" is needed");
        // Without "replacingAll" the flag is false.
        return done(driver_.paste(input, *text, dict::boolean(action, "replacingAll").value_or(false)));
    }
    if (*name == "clear")
        return done(driver_.clear(input));
    if (*name == "deleteBackward")
        return done(driver_.deleteBackward(input));
    if (*name == "deleteForward")
        return done(driver_.deleteForward(input));
    // Narrower than the other keys: an input that is neither a text field nor a search bar passes
    // the check above but is Invalid here.
    if (*name == "pressReturn")
        return field || searchBar ? done(driver_.pressReturn(input)) : invalid("pressReturn needs a text field or search bar");
    if (*name == "tapClearButton")
        return field ? done(driver_.tapClearButton(field)) : invalid("tapClearButton needs a text field");
    if (*name == "selectRow") {
        auto* table = dynamic_cast<ui::TableView*>(view.get());
        auto row = place(action, "row");
        if (!table || !row)
            return invalid("selectRow needs a table view and a \"row\"");
        // A missing section means the first, so "row": 2 alone selects IndexPath(2, 0). A place
        // that was given but is unusable arrives as -1 and is refused, not treated as malformed.
        int section = place(action, "section").value_or(0);
        if (*row < 0 || section < 0)
            return done(false);
        return done(driver_.selectRow(table, ui::IndexPath(*row, section)));
    }
    if (*name == "selectItem") {
        auto* collection = dynamic_cast<ui::CollectionView*>(view.get());
        auto item = place(action, "item");
        if (!collection || !item)
            return invalid("selectItem needs a collection view and an \"item\"");
        // Same rule as for selectRow: left out means section 0, -1 is refused.
        int section = place(action, "section").value_or(0);
        if (*item < 0 || section < 0)
            return done(false);
        return done(driver_.selectItem(collection, ui::IndexPath(*item, section)));
    }
    if (*name == "selectPickerRow") {
        auto* picker = dynamic_cast<ui::PickerView*>(view.get());
        auto row = place(action, "row");
        if (!picker || !row)
            return invalid("selectPickerRow needs a picker view and a \"row\"");
        // A picker with a single component can be driven without naming it, since component 0 is
        // the default.
        int component = place(action, "component").value_or(0);
        if (*row < 0 || component < 0)
            return done(false);
        return done(driver_.selectPickerRow(picker, *row, component));
    }
    if (*name == "setDate") {
        auto* picker = dynamic_cast<ui::DatePicker*>(view.get());
        if (!picker)
            return invalid("setDate needs a date picker");
        // Read first, then overwritten when "localDate" is there too, so the local date wins.
        std::optional<double> seconds = dict::number(action, "date");
        if (auto local = dict::string(action, "localDate")) {
            bool valid = false;
            // A local date means nothing without a zone: the picker's own is used, or that of the
            // main queue's clock when the picker names none.
            std::string zone = picker->timeZone.empty() ? dispatch::MainQueue::main().clock().timeZone() : picker->timeZone;
            double parsed = secondsFromLocalDateTime(*local, zone, &valid);
            // Validity comes back through a flag, as a number of seconds, 0 or negative included,
            // can be a real date.
            if (!valid)
                return invalid("\"localDate\" is not YYYY-MM-DD[THH:MM[:SS]]");
            seconds = parsed;
        }
        if (!seconds || !std::isfinite(*seconds))
            return invalid("setDate needs \"date\" (seconds since 1970) or \"localDate\"");
        // A year still being typed ("0001" on the way to "1990") is no date the picker holds.
        auto time = dispatch::timeFromSeconds(*seconds);
        if (!time)
            return invalid("the picker holds dates from 1678 to 2261 only");
        return done(driver_.setDate(picker, *time));
    }
    if (*name == "tapSegment") {
        auto* segmented = dynamic_cast<ui::SegmentedControl*>(view.get());
        auto segment = place(action, "segment");
        if (!segmented || !segment)
            return invalid("tapSegment needs a segmented control and a \"segment\"");
        // Only -1 is stopped here; an index past the last segment is passed on to the driver.
        if (*segment < 0)
            return done(false);
        return done(driver_.tapSegment(segmented, *segment));
    }
    if (*name == "scroll") {
        auto* scroll = dynamic_cast<ui::ScrollView*>(view.get());
        auto x = dict::number(action, "x");
        auto y = dict::number(action, "y");
        if (!scroll || !x || !y || !std::isfinite(*x) || !std::isfinite(*y))
            return invalid("scroll needs a scroll view, \"x\" and \"y\"");
        return done(driver_.scroll(scroll, { *x, *y }));
    }
    if (*name == "swipePage") {
        auto direction = dict::string(action, "direction").value_or("forward");
        // Anything but "reverse" turns forward, a missing direction included.
        bool forward = direction != "reverse";
        // A page view controller around the view is preferred, and a paging scroll view is looked
        // for only without one.
        if (auto* pages = pageViewControllerShowing(*view)) {
            return done(driver_.swipePage(pages,
                forward ? ui::PageViewControllerNavigationDirection::Forward : ui::PageViewControllerNavigationDirection::Reverse));
        }
        // A paging scroll view (a carousel): the nearest one holding the view.
        for (ui::View* up = view.get(); up; up = up->superview()) {
            // The walk starts at the view itself, so the page may name the carousel or something
            // inside it. Scroll views that do not page are passed over.
            auto* scroll = dynamic_cast<ui::ScrollView*>(up);
            if (!scroll || !scroll->isPagingEnabled)
                continue;
            // The swipe below goes to the scroll view directly, not through the driver, so the
            // check for reach and the settling have to be done here.
            if (!driver_.isReachable(scroll))
                return done(false);
            // Content wider than the bounds turns sideways, otherwise up and down: 900 in a width
            // of 300 is horizontal, 300 in 300 is vertical.
            bool horizontal = scroll->contentSize().width > scroll->bounds().width();
            bool turned = scroll->swipePage(forward ? 1 : -1, horizontal);
            driver_.settle();
            return done(turned);
        }
        return done(false);
    }
    if (*name == "tapBarButton") {
        auto* toolbar = dynamic_cast<ui::Toolbar*>(view.get());
        auto index = place(action, "index");
        if (!toolbar || !index)
            return invalid("tapBarButton needs a toolbar and an \"index\"");
        // The index is used as a subscript just below, so it must be checked against the count
        // first: with three items 0 to 2 pass and 3 is refused.
        if (*index < 0 || static_cast<size_t>(*index) >= toolbar->items().size())
            return done(false);
        return done(driver_.tapBarButton(toolbar->items()[static_cast<size_t>(*index)].get()));
    }
    if (*name == "webNavigate" || *name == "webFinish" || *name == "webFail") {
        auto* web = dynamic_cast<ui::WebView*>(view.get());
        if (!web)
            return invalid(*name + " needs a web view");
        // Being shown is enough, reachable is not asked for: these actions report the progress of
        // a page, not a touch.
        if (!driver_.isShown(web))
            return done(false);
        bool reacted = false;
        if (*name == "webNavigate") {
            auto url = dict::string(action, "url");
            if (!url)
                return invalid("webNavigate needs a \"url\"");
            // "finish" is true unless given. With false the load can be left open for a later
            // webFinish or webFail to end.
            reacted = web->simulateNavigation(*url, navigationType(dict::string(action, "type").value_or("linkClicked")),
                dict::boolean(action, "finish").value_or(true));
        } else if (web->isLoading()) {
            // Reached only while a load is under way; otherwise `reacted` stays false and
            // webFinish or webFail is refused.
            reacted = true;
            if (*name == "webFinish")
                web->finishLoad(dict::string(action, "mimeType").value_or("text/html"));
            else
                web->failLoad(dict::string(action, "error").value_or("The page could not be loaded."));
        }
        // The web view was called directly, so the queue is settled here for all three actions.
        driver_.settle();
        return done(reacted);
    }
    // Needs a view to get here: an unknown name sent without "view" or "key" has already failed in
    // target(), with that message instead.
    return invalid("unknown action \"" + *name + "\"");
}

}

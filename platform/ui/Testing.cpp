/*
 * Acts on a window as a finger or a keyboard would, and reads back what it shows. Reading collects
 * views from the window's layers, topmost first, and takes their texts; lookups by key filter that
 * same kind of list. An action first checks that its target can be reached or typed into, then
 * hands the work to the view or controller concerned, and settles the main queue before it returns
 * the answer. Many refusals return early without settling. The driver holds only a reference to
 * the window, so the window must outlive it.
 */
#include "platform/ui/Testing.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowLayers.h"

#include <algorithm>

namespace ui::testing {

namespace {

// Leaves the meaning of unseen to WindowLayers, which also answers isShown() and isReachable(), so
// collecting views and checking them follow one definition.
bool isTransparentOrHidden(View const& view) { return WindowLayers::isUnseen(view); }

}

Driver::Driver(Window& window)
    : window_(window)
{
}

void Driver::settle() { dispatch::MainQueue::main().runUntilIdle(); }

void Driver::advance(double seconds)
{
    dispatch::MainQueue::main().advance(seconds);
    // Runs whatever is still due at the new time, such as work queued by the callbacks that the
    // clock just released.
    settle();
}

// Reading

ViewController* Driver::topViewController() const { return window_.topViewController(); }

// Descends one container per turn until neither cast finds a child. With a tab controller on top
// whose selected tab is a navigation stack, it goes from tabs to stack to the stack's top screen.
// A container without a child is returned itself, and a null top controller comes back as null
// because both casts fail.
ViewController* Driver::visibleViewController() const
{
    ViewController* shown = topViewController();
    for (;;) {
        if (auto* navigation = dynamic_cast<NavigationController*>(shown); navigation && navigation->topViewController())
            shown = navigation->topViewController();
        else if (auto* tabs = dynamic_cast<TabBarController*>(shown); tabs && tabs->selectedViewController())
            shown = tabs->selectedViewController();
        else
            return shown;
    }
}

AlertController* Driver::alert() const { return dynamic_cast<AlertController*>(topViewController()); }

std::vector<std::string> Driver::alertActionTitles() const
{
    std::vector<std::string> titles;
    if (auto* shown = alert()) {
        for (auto const& action : shown->actions())
            titles.push_back(action->title());
    }
    return titles;
}

std::string Driver::alertMessage() const
{
    auto* shown = alert();
    if (!shown)
        return {};
    // A styled message that exists but is empty counts as none, so the plain message is used.
    if (auto const& styled = shown->attributedMessage(); styled && !styled->empty())
        return styled->string();
    return shown->message();
}

std::optional<std::string> Driver::textOf(View const& view)
{
    if (auto* label = dynamic_cast<Label const*>(&view))
        return label->text();
    // The plain title wins over the attributed one, which is looked up for the button's current
    // state. A button with neither gives no text, so it cannot match a key by text.
    if (auto* button = dynamic_cast<Button const*>(&view)) {
        if (auto title = button->currentTitle())
            return title;
        if (auto attributed = button->attributedTitle(button->state()))
            return attributed->string();
        return std::nullopt;
    }
    if (auto* field = dynamic_cast<TextField const*>(&view))
        return field->text().empty() ? field->placeholder() : std::optional<std::string>(field->text());
    if (auto* textView = dynamic_cast<TextView const*>(&view))
        return textView->text();
    return std::nullopt;
}

// The layers are walked afresh on each call, so the answer follows screens that were presented or
// dismissed since the last one.
bool Driver::isShown(View const* view) const { return WindowLayers(window_).isShown(view); }

bool Driver::isReachable(View const* view) const { return WindowLayers(window_).isReachable(view); }

TextInput* Driver::editedInput() const
{
    View* responder = window_.currentFirstResponder();
    auto* input = dynamic_cast<TextInput*>(responder);
    // Being first responder is not enough: the keyboard must also be showing for that view. The
    // cast gives null for a responder that takes no text, and the result is then null too.
    return input && WindowLayers(window_).showsKeyboardOf(responder) ? input : nullptr;
}

// Decides whether the view belongs to the input view or the accessory view of the field being
// edited. The picker actions use it as their second way in, when isReachable() refuses a picker
// that serves as a keyboard.
bool Driver::isInputViewOfResponder(View const* view) const
{
    if (!view)
        return false;
    auto* edited = editedInput();
    if (!edited)
        return false;
    View* responder = &edited->inputOwner();
    std::shared_ptr<View> inputView;
    std::shared_ptr<View> accessoryView;
    if (auto* field = dynamic_cast<TextField*>(responder)) {
        inputView = field->inputView;
        accessoryView = field->inputAccessoryView;
    } else if (auto* textView = dynamic_cast<TextView*>(responder)) {
        inputView = textView->inputView;
        accessoryView = textView->inputAccessoryView;
    }
    return (inputView && view->isDescendant(*inputView)) || (accessoryView && view->isDescendant(*accessoryView));
}

// Lists a view before its subviews, an order texts() depends on. Unless hidden views are wanted,
// an unseen view ends its branch, so its subviews are left out even if they are not hidden
// themselves. The view must not be null.
void Driver::collect(View* view, bool includeHidden, std::vector<View*>& out) const
{
    if (!includeHidden && isTransparentOrHidden(*view))
        return;
    out.push_back(view);
    for (auto const& subview : view->subviews())
        collect(subview.get(), includeHidden, out);
}

std::vector<View*> Driver::screenViews(bool includeHidden) const
{
    std::vector<View*> result;
    if (!includeHidden && isTransparentOrHidden(window_))
        return result;
    WindowLayers walk(window_);
    auto const& all = walk.layers();
    // Goes from the topmost layer down and stops after the first seen controller that covers what
    // is below. With a root screen under a covering screen only the latter is listed; under one
    // that does not cover, both are, the root last. A layer without a controller never stops the
    // walk. The stop also applies when hidden views are included, so findAny() does not look
    // beneath a covering screen.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        collect(it->view, includeHidden, result);
        if (it->controller && !isTransparentOrHidden(*it->view) && WindowLayers::coversWhatIsBelow(*it->controller))
            break;
    }
    return result;
}

std::vector<std::string> Driver::texts() const
{
    std::vector<std::string> result;
    // A control's own labels repeat its title: read the control, not its parts.
    std::vector<View*> skipped;
    for (View* view : screenViews(false)) {
        // Relies on collect() listing a control before its parts: by the time a button's inner
        // label comes up, the button is already in the skipped list. A button titled Save
        // therefore yields one Save, not two.
        if (std::any_of(skipped.begin(), skipped.end(), [view](View* control) { return view != control && view->isDescendant(*control); }))
            continue;
        if (dynamic_cast<Control*>(view) || dynamic_cast<TextView*>(view))
            skipped.push_back(view);
        if (auto text = textOf(*view); text && !text->empty())
            result.push_back(*text);
    }
    return result;
}

bool Driver::isTextShown(std::string const& text) const
{
    auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

std::vector<View*> Driver::overlays() const { return window_.overlays(); }

std::vector<std::string> Driver::overlayTexts() const
{
    std::vector<std::string> result;
    // Each overlay is collected on its own, with its unseen branches left out, and empty texts are
    // dropped.
    for (View* overlay : overlays()) {
        std::vector<View*> views;
        collect(overlay, false, views);
        for (View* view : views) {
            if (auto text = textOf(*view); text && !text->empty())
                result.push_back(*text);
        }
    }
    return result;
}

// Finding

static std::vector<View*> matching(std::vector<View*> const& views, std::string const& key)
{
    std::vector<View*> result;
    // Each call is one pass over all the views, so the order of the three calls below sets the
    // ranking: a view whose identifier is the key comes before a button with that title, even if
    // the button is nearer the top. The search in the result keeps a view that matches twice in
    // its first place only.
    auto add = [&](auto predicate) {
        for (View* view : views) {
            if (predicate(*view) && std::find(result.begin(), result.end(), view) == result.end())
                result.push_back(view);
        }
    };
    add([&](View const& view) { return view.accessibilityIdentifier == key; });
    add([&](View const& view) { return view.name == key; });
    // A view without text gives an empty optional, which equals no string, so it does not match
    // even an empty key.
    add([&](View const& view) { return Driver::textOf(view) == key; });
    return result;
}

std::vector<View*> Driver::findAll(std::string const& key) const { return matching(screenViews(false), key); }

View* Driver::find(std::string const& key) const
{
    auto all = findAll(key);
    return all.empty() ? nullptr : all.front();
}

View* Driver::findAny(std::string const& key) const
{
    auto all = matching(screenViews(true), key);
    return all.empty() ? nullptr : all.front();
}

// Acting

bool Driver::tap(View* view)
{
    // A view that takes no touches itself (a label, an image view) leaves the tap to the view
    // under it, its superview, as hit-testing does.
    View* target = view;
    // Climbs until it meets a view that takes touches or a control. A control stops the climb even
    // with interaction off, so its tap is not passed on to what lies behind it. The climb also
    // ends at a direct child of the window, so the window itself does not become the target.
    while (target && !target->isUserInteractionEnabled() && !dynamic_cast<Control*>(target) && target->superview()
        && target->superview() != &window_)
        target = target->superview();
    // The view asked for must be shown, but it is the target that must be reachable: a hidden
    // label cannot be tapped through its visible superview.
    bool reacted = isShown(view) && isReachable(target) && target->handleTap();
    settle();
    return reacted;
}

bool Driver::tap(std::string const& key) { return tap(find(key)); }

bool Driver::takesKeys(TextInput* input) const
{
    if (!input)
        return false;
    // A field under an alert or a sheet is still the first responder, with no keyboard.
    return input->inputOwner().isFirstResponder() ? input == editedInput() : isReachable(&input->inputOwner());
}

bool Driver::type(TextInput* input, std::string const& text)
{
    if (!takesKeys(input))
        return false;
    bool typed = input->typeText(text);
    settle();
    return typed;
}

// Takes the first match that is a TextField, passing over a label with the same text. Without one
// the pointer is null and takesKeys() refuses it.
bool Driver::type(std::string const& key, std::string const& text) { return type(find<TextField>(key), text); }

bool Driver::paste(TextInput* input, std::string const& text, bool overWholeText)
{
    if (!takesKeys(input))
        return false;
    // The range runs from the start over the full length, { 0, 5 } for a text of five, so the old
    // text goes and the new one arrives in a single edit.
    bool pasted = overWholeText ? input->replaceCharacters({ 0, input->text().size() }, text) : input->paste(text);
    settle();
    return pasted;
}

bool Driver::clear(TextInput* input)
{
    if (!takesKeys(input))
        return false;
    bool cleared = input->replaceCharacters({ 0, input->text().size() }, "");
    settle();
    return cleared;
}

bool Driver::deleteBackward(TextInput* input)
{
    if (!takesKeys(input))
        return false;
    bool deleted = input->deleteBackward();
    settle();
    return deleted;
}

bool Driver::deleteForward(TextInput* input)
{
    if (!takesKeys(input))
        return false;
    bool deleted = input->deleteForward();
    settle();
    return deleted;
}

bool Driver::tapClearButton(TextField* field)
{
    // Asks only for reach, not for takesKeys(), so the field need not be the one the keyboard
    // types into.
    if (!field || !isReachable(field))
        return false;
    bool cleared = field->clear();
    settle();
    return cleared;
}

bool Driver::pressReturn(TextInput* input)
{
    // The null check matters on its own: with nothing being edited, editedInput() is null too, and
    // a null input would pass the comparison.
    if (!input || input != editedInput())
        return false;
    bool pressed = true;
    // A search bar's key gives no answer, so it counts as pressed, while a text field reports its
    // own result. Other inputs, such as a text view, are refused.
    if (auto* searchBar = dynamic_cast<SearchBar*>(input))
        searchBar->pressSearch();
    else if (auto* field = dynamic_cast<TextField*>(input))
        pressed = field->pressReturn();
    else
        return false;
    settle();
    return pressed;
}

bool Driver::dismissKeyboard()
{
    auto* edited = editedInput();
    // The keyboard's Done takes what a wheel shows; other ways out of a field take nothing.
    if (auto* field = dynamic_cast<TextField*>(edited))
        field->chooseWheelShown();
    // Comes after the wheel's value was taken, while the field was still being edited.
    bool resigned = edited && edited->inputOwner().resignFirstResponder();
    settle();
    return resigned;
}

bool Driver::endEditing()
{
    auto* edited = editedInput();
    bool resigned = edited && edited->inputOwner().resignFirstResponder();
    settle();
    return resigned;
}

bool Driver::selectRow(TableView* table, IndexPath indexPath)
{
    if (!isReachable(table))
        return false;
    bool selected = table->tapRow(indexPath);
    if (!selected) {
        auto visibleRows = table->indexPathsForVisibleRows();
        // Scrolls and retries only when the row was out of view. A visible row that refused the
        // tap is not tapped a second time.
        if (std::find(visibleRows.begin(), visibleRows.end(), indexPath) == visibleRows.end()) {
            // A person scrolls the row into view first.
            table->scrollToRow(indexPath, TableViewScrollPosition::Middle, /*animated=*/false);
            // Lets the layout due after the scroll run before the row is tapped again.
            settle();
            selected = table->tapRow(indexPath);
        }
    }
    settle();
    return selected;
}

bool Driver::selectItem(CollectionView* collection, IndexPath indexPath)
{
    if (!isReachable(collection))
        return false;
    bool selected = collection->tapItem(indexPath);
    if (!selected) {
        auto visibleItems = collection->indexPathsForVisibleItems();
        // As in selectRow(), an item already in view gets no second try.
        if (std::find(visibleItems.begin(), visibleItems.end(), indexPath) == visibleItems.end()) {
            collection->scrollToItem(indexPath, CollectionViewScrollPosition::CenteredHorizontally, /*animated=*/false);
            settle();
            selected = collection->tapItem(indexPath);
        }
    }
    settle();
    return selected;
}

bool Driver::selectPickerRow(PickerView* picker, int row, int component)
{
    // Accepts a picker on screen, or one that serves as the keyboard of the edited field. The
    // second kind must also say for itself that it can receive touches. The null check comes first
    // because the picker is dereferenced here.
    if (!picker || !(isReachable(picker) || (isInputViewOfResponder(picker) && picker->canReceiveTouches())))
        return false;
    bool picked = picker->pickRow(row, component);
    settle();
    return picked;
}

bool Driver::setDate(DatePicker* picker, dispatch::Time date)
{
    // The same two ways in as for selectPickerRow().
    if (!picker || !(isReachable(picker) || (isInputViewOfResponder(picker) && picker->canReceiveTouches())))
        return false;
    bool changed = picker->pickDate(date);
    settle();
    return changed;
}

bool Driver::tapSegment(SegmentedControl* control, int segment)
{
    if (!isReachable(control))
        return false;
    bool changed = control->tapSegment(segment);
    settle();
    return changed;
}

bool Driver::scroll(ScrollView* scrollView, Point offset)
{
    if (!isReachable(scrollView))
        return false;
    bool moved = scrollView->drag(offset);
    settle();
    return moved;
}

bool Driver::swipePage(PageViewController* pageViewController, PageViewControllerNavigationDirection direction)
{
    // Uses the view only if it is already loaded, so that checking reach does not itself load the
    // page controller's view.
    if (!pageViewController || !isReachable(pageViewController->viewIfLoaded()))
        return false;
    bool turned = pageViewController->userSwiped(direction);
    settle();
    return turned;
}

bool Driver::tapTabItem(TabBarController* tabBarController, int index)
{
    // A negative index must be stopped here: the cast to size_t below would turn -1 into a huge
    // number.
    if (!tabBarController || index < 0)
        return false;
    // The item's button must be reachable; the controller's answer says whether the tap was taken.
    Button* button = tabBarController->tabBar()->buttonForItem(static_cast<size_t>(index));
    bool taken = isReachable(button) && tabBarController->userTappedItem(index);
    settle();
    return taken;
}

ImagePickerController* Driver::imagePicker() const { return dynamic_cast<ImagePickerController*>(topViewController()); }

bool Driver::pickImage(std::shared_ptr<Image> image)
{
    auto* picker = imagePicker();
    bool picked = picker && picker->finishPicking(std::move(image));
    settle();
    return picked;
}

bool Driver::cancelImagePicker()
{
    auto* picker = imagePicker();
    bool cancelled = picker && picker->cancel();
    settle();
    return cancelled;
}

bool Driver::tapAlertAction(std::string const& title)
{
    auto* shown = alert();
    AlertAction* action = shown ? shown->actionWithTitle(title) : nullptr;
    if (!action) {
        settle();
        return false;
    }
    // Goes through the alert's button instead of running the action directly, so the tap obeys the
    // same rules of reach as any other, and tap() does the settling.
    return tap(shown->buttonForAction(*action));
}

bool Driver::tapBarButton(BarButtonItem* item)
{
    if (!item)
        return false;
    // A bar button item is passed in as an item, not as a view, so it is judged by membership: it
    // counts as offered if it is in the keyboard's toolbar or in the navigation item of the
    // visible stack's top screen.
    bool offered = false;
    // The toolbar above the keyboard of the field being edited: none while an alert or a sheet
    // has taken that keyboard away.
    auto* edited = editedInput();
    View* responder = edited ? &edited->inputOwner() : nullptr;
    std::shared_ptr<View> accessory;
    if (auto* field = dynamic_cast<TextField*>(responder))
        accessory = field->inputAccessoryView;
    else if (auto* textView = dynamic_cast<TextView*>(responder))
        accessory = textView->inputAccessoryView;
    if (auto* toolbar = dynamic_cast<Toolbar*>(accessory.get())) {
        auto const& items = toolbar->items();
        offered = std::any_of(items.begin(), items.end(), [item](auto const& each) { return each.get() == item; });
    }
    // The items of a shown navigation bar.
    for (View* view : screenViews(false)) {
        if (offered)
            break;
        auto* bar = dynamic_cast<NavigationBar*>(view);
        // The bar found on screen only shows that there is one. The items are read from the
        // navigation controller that the visible controller belongs to.
        auto* navigation = bar ? dynamic_cast<NavigationController*>(visibleViewController()->navigationController()) : nullptr;
        if (!bar || !navigation || !navigation->topViewController())
            continue;
        auto& navigationItem = navigation->topViewController()->navigationItem();
        for (auto const* items : { &navigationItem.leftBarButtonItems(), &navigationItem.rightBarButtonItems() })
            offered = offered || std::any_of(items->begin(), items->end(), [item](auto const& each) { return each.get() == item; });
    }
    // The item is asked to tap only if it was found in one of those places, and its own answer is
    // the result.
    bool tapped = offered && item->tap();
    settle();
    return tapped;
}

bool Driver::tapBackButton()
{
    for (View* view : screenViews(false)) {
        // The topmost shown bar with a back button decides: if its button cannot be tapped the
        // result is false, and bars further down are not tried.
        if (auto* bar = dynamic_cast<NavigationBar*>(view); bar && bar->backButton())
            return tap(bar->backButton());
    }
    settle();
    return false;
}

}

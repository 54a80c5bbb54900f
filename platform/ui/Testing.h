// Testing.h - drives a window as a person would, and reads what is on screen.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/PageViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::testing {

/// The test driver. Screen tests and the presenter act through it, so that every action
/// obeys what a finger could do:
///
/// - What is *shown* and what is *reachable* is ui::WindowLayers' answer (the presenter
///   reads the window through the same walk): a view under a presented screen, a window-wide
///   overlay or a shade (the open side menu's dimming) is out of reach.
///
/// Lookups search the shown views from the top of the window down: overlays and presented
/// screens first, the root screen last. A key matches a view's accessibility identifier, its
/// outlet name (View::name) or its visible text, tried in that order over the whole screen.
///
/// Every action runs the main queue until idle afterwards, so layout passes, transitions and
/// completions due now have run when it returns. Actions return false when nothing happened.
class Driver {
public:
    explicit Driver(Window& window);

    Window& window() const { return window_; }

    // Reading the screen
    /// The root's last presented controller, else the root.
    ViewController* topViewController() const;
    /// The controller a person sees: the top controller, descending into navigation stacks
    /// (top) and tabs (selected).
    ViewController* visibleViewController() const;
    template<class T>
    T* visible() const
    {
        return dynamic_cast<T*>(visibleViewController());
    }
    /// The alert on top, if the top controller is one.
    AlertController* alert() const;
    std::vector<std::string> alertActionTitles() const;
    /// The alert's message as shown: its styled message when it has one, else its plain one.
    std::string alertMessage() const;
    /// The visible texts (labels, button titles, field texts or placeholders, text views),
    /// top of the window first.
    std::vector<std::string> texts() const;
    bool isTextShown(std::string const& text) const;
    /// Views added to the window that belong to no controller (toasts, progress, buttons).
    std::vector<View*> overlays() const;
    /// The texts of the shown overlays.
    std::vector<std::string> overlayTexts() const;
    /// The text a view shows: label text, button title, field text (or placeholder when
    /// empty), text view text; nothing for other views.
    static std::optional<std::string> textOf(View const& view);

    bool isShown(View const* view) const;
    bool isReachable(View const* view) const;

    // Finding
    /// The first shown view matching `key`, or nullptr.
    View* find(std::string const& key) const;
    template<class V>
    V* find(std::string const& key) const
    {
        for (View* view : findAll(key)) {
            if (auto* typed = dynamic_cast<V*>(view))
                return typed;
        }
        return nullptr;
    }
    /// Every shown view matching `key` (identifier matches, then names, then texts).
    std::vector<View*> findAll(std::string const& key) const;
    /// Like find, also among hidden views of the screens (to check that something is hidden).
    View* findAny(std::string const& key) const;

    // Acting
    /// A tap on the view: fires its control events or the nearest tap recogniser. A view that
    /// takes no touches itself (a label, an image view) leaves the tap to its superview.
    bool tap(View* view);
    bool tap(std::string const& key);
    /// Types as a person, at the caret: the field (text view, search bar) must be reachable (or
    /// already editing); then each character goes through the delegate's filter and fires
    /// editing-changed. A test moves the caret with the field's setSelectedRange.
    bool type(TextInput* input, std::string const& text);
    bool type(std::string const& key, std::string const& text);
    /// Pastes `text` as one edit, over the selection (the caret) or the whole text: the delegate's
    /// filter (and the keyboard's keys) take or refuse it whole.
    bool paste(TextInput* input, std::string const& text, bool overWholeText = false);
    /// Selects the whole text and deletes it (through the delegate's filter).
    bool clear(TextInput* input);
    /// Backspace and the forward delete key, at the caret.
    bool deleteBackward(TextInput* input);
    bool deleteForward(TextInput* input);
    /// The field (text view, search bar) the keyboard types into: the window's first responder
    /// while its keyboard is shown. An alert or a sheet presented over it takes the keyboard
    /// away (the field stays edited, and gets it back once that goes): then none.
    TextInput* editedInput() const;
    /// Whether keys may reach the input: it is the edited input, or it is not being edited and a
    /// finger could reach it to start editing it.
    bool takesKeys(TextInput* input) const;
    /// The field's clear button.
    bool tapClearButton(TextField* field);
    /// Return in the edited input: a field's return key, a search bar's search key.
    bool pressReturn(TextInput* input);
    /// The keyboard's Done: ends editing of the edited input, taking what its wheel shows
    /// (ui::Wheel).
    bool dismissKeyboard();
    /// Ends editing of the edited input as a tap elsewhere does (the page's Escape): a wheel's
    /// shown row or date is not taken.
    bool endEditing();

    /// Taps a row, scrolling it into view first when needed.
    bool selectRow(TableView* table, IndexPath indexPath);
    bool selectItem(CollectionView* collection, IndexPath indexPath);
    /// A picker on screen, or the input view of the field being edited.
    bool selectPickerRow(PickerView* picker, int row, int component = 0);
    bool setDate(DatePicker* picker, dispatch::Time date);
    bool tapSegment(SegmentedControl* control, int segment);
    /// Drags the content to `offset`.
    bool scroll(ScrollView* scrollView, Point offset);
    bool swipePage(PageViewController* pageViewController, PageViewControllerNavigationDirection direction);
    bool tapTabItem(TabBarController* tabBarController, int index);
    bool tapAlertAction(std::string const& title);
    /// The image picker on top, if the top controller is one.
    ImagePickerController* imagePicker() const;
    /// A person picked `image` in the picker on top (false without one or without an image).
    bool pickImage(std::shared_ptr<Image> image);
    /// A person cancelled the picker on top.
    bool cancelImagePicker();
    /// An item of a shown navigation bar, or of the toolbar above the keyboard.
    bool tapBarButton(BarButtonItem* item);
    bool tapBackButton();

    /// Moves the main queue's (manual) clock, running what falls due.
    void advance(double seconds);
    /// Runs what is due now.
    void settle();

private:
    bool isInputViewOfResponder(View const* view) const;

    void collect(View* view, bool includeHidden, std::vector<View*>& out) const;
    std::vector<View*> screenViews(bool includeHidden) const;

    Window& window_;
};

}

/*
 * Connects views to reactive streams in three forms: binders that write a property, control
 * properties that pair a value stream with a writer, and control events that only report. An
 * extension holds its view through a weak reference taken from weak_from_this, so it does not keep
 * the view alive. The view must already be owned by a shared_ptr when rx() is called; inside a
 * constructor the reference would be empty. Streams come from the detail helpers, and writers go
 * through binder().
 */
#include "platform/ui/Reactive.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"

namespace ui {

// Each class hands out the reactive extension of its own type.
Reactive<View> View::rx() { return Reactive<View>(*this); }
// These return different types by value, so they cannot override View::rx() and hide it instead.
// The static type decides: calling rx() through a View& on a button gives the View extension,
// without tap or title.
Reactive<Control> Control::rx() { return Reactive<Control>(*this); }
Reactive<Button> Button::rx() { return Reactive<Button>(*this); }
Reactive<TextField> TextField::rx() { return Reactive<TextField>(*this); }
Reactive<Label> Label::rx() { return Reactive<Label>(*this); }
Reactive<ImageView> ImageView::rx() { return Reactive<ImageView>(*this); }
Reactive<ActivityIndicatorView> ActivityIndicatorView::rx() { return Reactive<ActivityIndicatorView>(*this); }
Reactive<Switch> Switch::rx() { return Reactive<Switch>(*this); }
Reactive<SegmentedControl> SegmentedControl::rx() { return Reactive<SegmentedControl>(*this); }
Reactive<DatePicker> DatePicker::rx() { return Reactive<DatePicker>(*this); }
Reactive<TableView> TableView::rx() { return Reactive<TableView>(*this); }
Reactive<CollectionView> CollectionView::rx() { return Reactive<CollectionView>(*this); }

// Setters take a plain View& because the weak reference is to a View, whatever the control. Each
// setter casts down to its own class. T appears in no parameter that could deduce it, so callers
// must name it, while the setter's type is deduced.
template<class T, class Setter>
static rx::Binder<T> binder(std::weak_ptr<View> const& weak, Setter setter)
{
    return rx::Binder<T>(weak, std::move(setter));
}

// View

Reactive<View>::Reactive(View& base)
    : base_(base.weak_from_this())
{
}

rx::Binder<bool> Reactive<View>::isHidden() const
{
    return binder<bool>(base_, [](View& view, bool hidden) { view.setHidden(hidden); });
}

rx::Binder<double> Reactive<View>::alpha() const
{
    return binder<double>(base_, [](View& view, double alpha) { view.setAlpha(alpha); });
}

rx::Binder<bool> Reactive<View>::isUserInteractionEnabled() const
{
    return binder<bool>(base_, [](View& view, bool enabled) { view.setUserInteractionEnabled(enabled); });
}

rx::Binder<std::optional<Color>> Reactive<View>::backgroundColor() const
{
    // An empty optional is passed on to the view. Label's textColor below takes a plain Color
    // instead, so through that binder a color can be replaced but not cleared.
    return binder<std::optional<Color>>(base_, [](View& view, std::optional<Color> const& color) { view.setBackgroundColor(color); });
}

// Control

rx::Binder<bool> Reactive<Control>::isEnabled() const
{
    // The cast is unchecked. It relies on this extension being made from a Control, as
    // Control::rx() does; the same holds for the casts in the other extensions.
    return binder<bool>(base_, [](View& view, bool enabled) { static_cast<Control&>(view).setEnabled(enabled); });
}

rx::Binder<bool> Reactive<Control>::isSelected() const
{
    return binder<bool>(base_, [](View& view, bool selected) { static_cast<Control&>(view).setSelected(selected); });
}

rx::ControlEvent<rx::Unit> Reactive<Control>::controlEvent(ControlEvent event) const
{
    // The value stream without its first element: events only, no current value.
    auto values = detail::controlValues<Control, rx::Unit>(base_, { event }, [](Control&) { return rx::Unit {}; });
    // With two events after subscribing, the value stream carries three units and the subscriber
    // sees two. Without the skip, every subscription would look like an event, such as a tap on a
    // button.
    return rx::ControlEvent<rx::Unit>(values.skip(1));
}

// Button

rx::ControlEvent<rx::Unit> Reactive<Button>::tap() const { return controlEvent(ControlEvent::TouchUpInside); }

rx::Binder<std::optional<std::string>> Reactive<Button>::title(ControlState state) const
{
    // The state is captured by value because the binder outlives this call. Each binder writes the
    // title of that one state, so another state needs its own binder.
    return binder<std::optional<std::string>>(base_, [state](View& view, std::optional<std::string> const& title) {
        static_cast<Button&>(view).setTitle(title, state);
    });
}

rx::Binder<std::shared_ptr<Image>> Reactive<Button>::image(ControlState state) const
{
    // As with the title, the captured state fixes which of the button's images this binder
    // replaces.
    return binder<std::shared_ptr<Image>>(base_, [state](View& view, std::shared_ptr<Image> const& image) {
        static_cast<Button&>(view).setImage(image, state);
    });
}

// TextField

rx::ControlProperty<std::string> Reactive<TextField>::text() const
{
    // The start and end of editing are listed beside the changes, so moving focus also prompts a
    // read of the text, not just typing. The getter reads the field itself rather than taking a
    // value from the event.
    auto values = detail::controlValues<TextField, std::string>(base_,
        { ControlEvent::EditingDidBegin, ControlEvent::EditingChanged, ControlEvent::EditingDidEnd,
            ControlEvent::EditingDidEndOnExit, ControlEvent::ValueChanged },
        [](TextField& field) { return field.text(); });
    // The writing half works on the same weak view as the reading half, so binding to the property
    // and observing it concern one field.
    auto sink = binder<std::string>(base_, [](View& view, std::string const& text) { static_cast<TextField&>(view).setText(text); });
    return rx::ControlProperty<std::string>(values, sink.asObserver());
}

// Label

rx::Binder<std::optional<std::string>> Reactive<Label>::text() const
{
    // The optional reaches setText unchanged, so an empty one is handed to the label and not
    // skipped.
    return binder<std::optional<std::string>>(base_, [](View& view, std::optional<std::string> const& text) {
        static_cast<Label&>(view).setText(text);
    });
}

rx::Binder<std::optional<AttributedString>> Reactive<Label>::attributedText() const
{
    return binder<std::optional<AttributedString>>(base_, [](View& view, std::optional<AttributedString> const& text) {
        static_cast<Label&>(view).setAttributedText(text);
    });
}

rx::Binder<Color> Reactive<Label>::textColor() const
{
    return binder<Color>(base_, [](View& view, Color const& color) { static_cast<Label&>(view).setTextColor(color); });
}

// ImageView and ActivityIndicatorView

rx::Binder<std::shared_ptr<Image>> Reactive<ImageView>::image() const
{
    return binder<std::shared_ptr<Image>>(base_, [](View& view, std::shared_ptr<Image> const& image) {
        static_cast<ImageView&>(view).setImage(image);
    });
}

rx::Binder<bool> Reactive<ActivityIndicatorView>::isAnimating() const
{
    return binder<bool>(base_, [](View& view, bool animating) {
        // The indicator is driven by two calls rather than a setter, so the flag chooses between
        // them: true starts it and false stops it.
        auto& indicator = static_cast<ActivityIndicatorView&>(view);
        if (animating)
            indicator.startAnimating();
        else
            indicator.stopAnimating();
    });
}

// Value controls

rx::ControlProperty<bool> Reactive<Switch>::isOn() const
{
    // Reading is tied to ValueChanged alone. A state set without that event is not reported at
    // that moment, though a new subscriber still starts from the current value.
    auto values = detail::controlValues<Switch, bool>(base_, { ControlEvent::ValueChanged }, [](Switch& control) { return control.isOn(); });
    auto sink = binder<bool>(base_, [](View& view, bool on) { static_cast<Switch&>(view).setOn(on, false); });
    return rx::ControlProperty<bool>(values, sink.asObserver());
}

rx::ControlProperty<int> Reactive<SegmentedControl>::selectedSegmentIndex() const
{
    auto values = detail::controlValues<SegmentedControl, int>(base_, { ControlEvent::ValueChanged },
        [](SegmentedControl& control) { return control.selectedSegmentIndex(); });
    // The index goes to the control as it comes; no range check is made here.
    auto sink = binder<int>(base_, [](View& view, int index) { static_cast<SegmentedControl&>(view).setSelectedSegmentIndex(index); });
    return rx::ControlProperty<int>(values, sink.asObserver());
}

rx::ControlProperty<dispatch::Time> Reactive<DatePicker>::date() const
{
    // Same pairing as the switch: ValueChanged prompts a read of the picker's date, and the sink
    // writes one back through setDate.
    auto values = detail::controlValues<DatePicker, dispatch::Time>(base_, { ControlEvent::ValueChanged },
        [](DatePicker& picker) { return picker.date(); });
    auto sink = binder<dispatch::Time>(base_, [](View& view, dispatch::Time const& date) { static_cast<DatePicker&>(view).setDate(date); });
    return rx::ControlProperty<dispatch::Time>(values, sink.asObserver());
}

// Tables and collections

rx::ControlEvent<IndexPath> Reactive<TableView>::itemSelected() const
{
    // One helper serves both directions: true asks for selections, and false, as in
    // itemDeselected, for deselections. Swapping the flags would still compile and exchange the
    // two streams.
    return rx::ControlEvent<IndexPath>(detail::selections<TableView>(base_, true));
}

rx::ControlEvent<IndexPath> Reactive<TableView>::itemDeselected() const
{
    return rx::ControlEvent<IndexPath>(detail::selections<TableView>(base_, false));
}

rx::ControlEvent<IndexPath> Reactive<CollectionView>::itemSelected() const
{
    // The flag has the same meaning as for tables; only the view type given to the helper differs.
    return rx::ControlEvent<IndexPath>(detail::selections<CollectionView>(base_, true));
}

rx::ControlEvent<IndexPath> Reactive<CollectionView>::itemDeselected() const
{
    return rx::ControlEvent<IndexPath>(detail::selections<CollectionView>(base_, false));
}

rx::ControlEvent<IndexPath> Reactive<TableView>::willDisplayCell() const
{
    return rx::ControlEvent<IndexPath>(detail::displays<TableView>(base_));
}

rx::ControlEvent<rx::Unit> Reactive<TableView>::willDisplayLast() const
{
    // The helper is given a way to count rows rather than a number, so the count can be asked of
    // the table when needed and follows later reloads. The result carries no index path, only the
    // fact that the end was reached.
    return rx::ControlEvent<rx::Unit>(
        detail::lastDisplays<TableView>(base_, [](TableView& table, int section) { return table.numberOfRows(section); }));
}

rx::ControlEvent<IndexPath> Reactive<CollectionView>::willDisplayCell() const
{
    return rx::ControlEvent<IndexPath>(detail::displays<CollectionView>(base_));
}

rx::ControlEvent<rx::Unit> Reactive<CollectionView>::willDisplayLast() const
{
    // Collections count with numberOfItems where tables use numberOfRows. Passing the counter in
    // lets one helper template serve both.
    return rx::ControlEvent<rx::Unit>(
        detail::lastDisplays<CollectionView>(base_, [](CollectionView& collection, int section) { return collection.numberOfItems(section); }));
}

}

// Forward.h - declarations of the UI toolkit's types, for headers that only point to them.
#pragma once

namespace ui {

// Values
struct Point;
// A bare declaration is enough for pointers, references and function signatures. Holding one of
// these by value or reading its members needs the defining header, Geometry.h for this one.
struct Size;
struct Rect;
struct EdgeInsets;
struct Color;
struct Font;
struct IndexPath;
class Image;
class AttributedString;
struct TextAttachment;
struct URLRequest;

// Views and controls
class View;
struct Coder;
struct Layer;
struct GradientLayer;
class LayoutConstraint;
class TapGestureRecognizer;
// Deriving from a type needs its full definition, which is why DatePicker.h includes Control.h.
class Control;
class Label;
class Button;
class TextField;
class TextFieldDelegate;
class TextInput;
class TextView;
class TextViewDelegate;
class Toolbar;
class BarButtonItem;
class ImageView;
class Switch;
class SegmentedControl;
class ActivityIndicatorView;
class PageControl;
class ProgressView;
class StackView;
class ScrollView;
class ScrollViewDelegate;
class TableView;
class TableViewCell;
class TableViewHeaderFooterView;
class TableViewDataSource;
class TableViewDelegate;
class CollectionView;
class CollectionViewCell;
// A shared_ptr to a type known only by name can be a member, as in the date-range picker, but
// make_shared needs the full definition.
class CollectionViewFlowLayout;
class CollectionViewDataSource;
class CollectionViewDelegate;
class PickerView;
class PickerViewDataSource;
class PickerViewDelegate;
// The base classes are part of the definition, so with this line alone a DatePicker pointer does
// not convert to a Control or View pointer.
class DatePicker;
class WebView;
class WebViewDelegate;
class SearchBar;
class SearchBarDelegate;
class VisualEffectView;

// Reactive extensions (Reactive.h)
template<class Base>
class Reactive;

// Controllers
class ViewController;
class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarControllerDelegate;
class TabBarItem;
class PageViewController;
class PageViewControllerDataSource;
class PageViewControllerDelegate;
class Window;
class AlertController;
class AlertAction;
class ActivityViewController;
class ImagePickerController;
class MailComposeViewController;
class Application;
class ApplicationDelegate;
class Storyboard;
class SceneBuilder;
class NavigationBar;
class NavigationControllerDelegate;
class TabBar;
class Scene;
class StoryboardSegue;
struct SegueTemplate;
class Nib;
class URLOpener;
class ImagePickerControllerDelegate;
class MailComposeViewControllerDelegate;
struct ActivityItem;
struct ComposedMail;

}

/*
 * Builds one JSON object describing what the window shows at the moment of the call. encode()
 * makes a single WindowLayers walk first and hands it down, so layers, keyboard and toasts judge
 * by the same reading what is shown and what a touch can reach. encodeView() recurses through the
 * subviews and serves both the layers and the views standing in for the keyboard. Other sections
 * mostly name a view by its id from ids_ instead of describing it again, so a reader looks the id
 * up in the view trees.
 */
#include "presenter/ScreenEncoder.h"

#include "presenter/LocalDateTime.h"
#include "presenter/ViewKindEncoders.h"

#include "platform/json/Dict.h"
#include "platform/services/KeyboardManager.h"
#include "platform/services/ProgressHUD.h"
#include "platform/services/SideMenuController.h"
#include "platform/services/Toast.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowLayers.h"
#include "presenter/LocalDateTime.h"
#include "presenter/ViewIds.h"
#include "presenter/ViewKindEncoders.h"

#include <typeinfo>

namespace presenter {

ScreenEncoder::ScreenEncoder(ui::testing::Driver& driver, ViewIds& ids)
    : driver_(driver)
    , ids_(ids)
{
}

ScreenEncoder::~ScreenEncoder() = default;

// Extensions are asked in the order they were added, and the first to return true ends the search
// for that view. Add a narrow one before a broad one that would also accept its views.
void ScreenEncoder::addExtension(Extension extension) { extensions_.push_back(std::move(extension)); }

// Reads live views, so nothing may change the window while it runs. Sections with nothing to
// report, such as alert, keyboard or drawer, are written as null, whereas visibleController and
// title are left out.
Dict ScreenEncoder::encode()
{
    ui::Window& window = driver_.window();
    Dict screen = Dict::object();
    screen["screen"] = { { "width", rounded(window.bounds().width()) }, { "height", rounded(window.bounds().height()) } };

    // The window's layers, bottom to top, read by the same walk as the test driver's taps.
    ui::WindowLayers walk(window);
    // The array keeps the walk's order, bottom to top, so a page that paints the entries in
    // sequence gets the right overlap.
    Dict layerArray = Dict::array();
    for (auto const& layer : walk.layers()) {
        if (!layer.shown)
            continue;
        // Offsets are 0 because these views stand at their real place in the window. The layer's
        // reachable flag is the starting value for its whole tree, and each level below can only
        // narrow it.
        Dict view = encodeView(walk, *layer.view, 0, 0, layer.reachable);
        if (view.is_null())
            continue;
        // A layer without a controller is an overlay; one with a controller is the root or,
        // failing that, presented.
        std::string kind = layer.controller ? (layer.controller == window.rootViewController() ? "root" : "presented") : "overlay";
        Dict object = { { "kind", kind }, { "view", std::move(view) } };
        if (layer.controller)
            object["controller"] = unqualifiedName(typeid(*layer.controller));
        layerArray.push_back(std::move(object));
    }
    screen["layers"] = std::move(layerArray);

    // typeid on the dereferenced pointer yields the object's dynamic class, so the name is that of
    // the actual screen and not of the ViewController base.
    if (auto* visible = visibleController()) {
        screen["visibleController"] = unqualifiedName(typeid(*visible));
        if (!visible->title().empty())
            screen["title"] = visible->title();
    }

    screen["alert"] = nullptr;
    if (auto* alert = driver_.alert()) {
        Dict actions = Dict::array();
        for (auto const& action : alert->actions()) {
            std::string style = action->style() == ui::AlertActionStyle::Cancel ? "cancel"
                : action->style() == ui::AlertActionStyle::Destructive        ? "destructive"
                                                                               : "default";
            Dict object = { { "title", action->title() }, { "style", style }, { "enabled", action->isEnabled() } };
            // The id ties the action to the button drawn for it; an action that has no button gets
            // no "view" key.
            if (auto* button = alert->buttonForAction(*action))
                object["view"] = ids_.idOf(*button);
            actions.push_back(std::move(object));
        }
        Dict fields = Dict::array();
        for (auto* field : alert->textFields())
            fields.push_back(ids_.idOf(*field));
        screen["alert"] = {
            { "title", alert->title() },
            { "message", alert->message() },
            { "style", alert->preferredStyle() == ui::AlertControllerStyle::ActionSheet ? "actionSheet" : "alert" },
            { "actions", std::move(actions) },
            { "textFields", std::move(fields) },
        };
        // The styled runs are on the message label's view.
        if (auto const& styled = alert->attributedMessage())
            screen["alert"]["attributedMessage"] = styled->string();
        else
            screen["alert"]["attributedMessage"] = nullptr;
    }

    // A picker on top waits for a file the person chooses in the browser, or a cancel.
    screen["imagePicker"] = nullptr;
    if (auto* picker = driver_.imagePicker()) {
        screen["imagePicker"] = {
            { "sourceType", picker->sourceType == ui::ImagePickerControllerSourceType::Camera ? "camera" : "photoLibrary" },
            { "allowsEditing", picker->allowsEditing },
        };
    }

    screen["firstResponder"] = nullptr;
    screen["keyboard"] = nullptr;
    // A first responder is reported even when the walk shows no keyboard for it, so
    // "firstResponder" may be set while "keyboard" stays null.
    if (ui::View* responder = window.currentFirstResponder()) {
        screen["firstResponder"] = ids_.idOf(*responder);
        if (walk.showsKeyboardOf(responder))
            screen["keyboard"] = encodeKeyboard(walk, *responder);
    }

    // Tests isUnseen alone and not the walk's shown flag, so this list need not match the overlay
    // entries in "layers".
    Dict overlays = Dict::array();
    for (ui::View* overlay : window.overlays()) {
        if (!ui::WindowLayers::isUnseen(*overlay))
            overlays.push_back(ids_.idOf(*overlay));
    }
    screen["overlays"] = std::move(overlays);

    screen["progress"] = nullptr;
    // The HUD is reached through static calls, not through this window, so its view counts only if
    // it is attached to the window being encoded.
    if (services::ProgressHUD::isVisible()) {
        if (auto* overlay = services::ProgressHUD::view(); overlay && overlay->window() == &window)
            screen["progress"] = { { "view", ids_.idOf(*overlay) } };
    }
    // Only toasts the page draws (as the layers): one under an alert's dimming is drawn, dimmed.
    Dict toasts = Dict::array();
    // A missing message or title becomes an empty string, so both keys hold strings in each entry.
    for (ui::View* overlay : window.overlays()) {
        if (auto* toast = dynamic_cast<services::Toast*>(overlay); toast && walk.isShown(toast)) {
            toasts.push_back({ { "view", ids_.idOf(*toast) }, { "message", toast->message().value_or("") },
                { "title", toast->title().value_or("") } });
        }
    }
    screen["toasts"] = std::move(toasts);
    screen["drawer"] = nullptr;
    // A drawer is recognised only as the window's root controller. A side whose view is not loaded
    // leaves its key out; asking viewIfLoaded keeps the reading of the screen from loading a view.
    if (auto* drawer = dynamic_cast<services::SideMenuController*>(window.rootViewController())) {
        Dict object = { { "open", drawer->isLeftMenuOpen() }, { "width", services::SideMenuOptions::leftViewWidth } };
        if (auto* main = drawer->mainViewController(); main && main->viewIfLoaded())
            object["mainView"] = ids_.idOf(*main->viewIfLoaded());
        if (auto* menu = drawer->leftViewController(); menu && menu->viewIfLoaded())
            object["menuView"] = ids_.idOf(*menu->viewIfLoaded());
        screen["drawer"] = std::move(object);
    }
    // Addresses the app opened (web pages, the dialler, mail): the page offers them as links.
    auto const& opened = ui::Application::shared().openedURLs();
    // Keeps the last five, oldest first: with 8 addresses the loop runs from index 3 to 7, with 3
    // it starts at 0. The size test comes before the subtraction because size() is unsigned, and 3
    // - 5 would wrap to a huge index. "count" stays the full total.
    Dict recent = Dict::array();
    for (size_t index = opened.size() > 5 ? opened.size() - 5 : 0; index < opened.size(); ++index)
        recent.push_back(opened[index]);
    screen["openedURLs"] = { { "count", opened.size() }, { "recent", std::move(recent) } };
    // What the app copied: the page hands a new copy to the browser's clipboard.
    auto const& pasteboard = ui::Pasteboard::general();
    Dict copied = Dict::array();
    for (auto const& text : pasteboard.strings())
        copied.push_back(text);
    // The strings alone cannot show that the same text was copied again, hence the count beside
    // them.
    screen["pasteboard"] = { { "changeCount", pasteboard.changeCount() }, { "strings", std::move(copied) } };
    screen["timeZone"] = timeZoneOfClock();
    return screen;
}

// Steps from container to content, one per turn. With a closed drawer around a tab bar around a
// navigation stack, three turns lead to the stack's top screen and the fourth finds nothing
// further. Returns null only if the driver has no visible controller.
ui::ViewController* ScreenEncoder::visibleController() const
{
    // The driver's answer, looking also inside the drawer: its menu while open, else its main screen.
    ui::ViewController* shown = driver_.visibleViewController();
    // The limit of 16 ends the loop even if containers should lead back to each other.
    for (int depth = 0; depth < 16 && shown; ++depth) {
        ui::ViewController* inner = nullptr;
        if (auto* drawer = dynamic_cast<services::SideMenuController*>(shown))
            inner = drawer->isLeftMenuOpen() ? drawer->leftViewController() : drawer->mainViewController();
        else if (auto* navigation = dynamic_cast<ui::NavigationController*>(shown))
            inner = navigation->topViewController();
        else if (auto* tabs = dynamic_cast<ui::TabBarController*>(shown))
            inner = tabs->selectedViewController();
        // An empty container is itself the answer, so shown is never replaced by null.
        if (!inner)
            break;
        shown = inner;
    }
    return shown;
}

// Describes what stands at the bottom of the screen for this responder. The views are stacked
// upwards through the shared variable bottom: on a screen 800 high, an input view of 216 gets top
// 584 and an accessory view of 44 above it gets top 540.
Dict ScreenEncoder::encodeKeyboard(ui::WindowLayers const& walk, ui::View& responder)
{
    auto [inputView, accessoryView] = services::keyboardViewsOf(responder);
    // In place of the keyboard, at the bottom of the screen, as the platform shows them.
    ui::Rect screen = driver_.window().bounds();
    double bottom = screen.height();
    Dict keyboard = { { "field", ids_.idOf(responder) }, { "inputView", nullptr }, { "accessoryView", nullptr } };
    auto const& manager = services::KeyboardManager::shared();
    // The placeholder key is written only if the field or search bar has one set.
    if (manager.showsToolbar(responder)) {
        Dict toolbar = { { "font", fontObject(manager.placeholderFont) }, { "previous", manager.canGoPrevious(responder) },
            { "next", manager.canGoNext(responder) } };
        if (auto* field = dynamic_cast<ui::TextField*>(&responder); field && field->placeholder())
            toolbar["placeholder"] = *field->placeholder();
        else if (auto* searchBar = dynamic_cast<ui::SearchBar*>(&responder); searchBar && searchBar->placeholder)
            toolbar["placeholder"] = *searchBar->placeholder;
        keyboard["autoToolbar"] = std::move(toolbar);
    }
    keyboard["resignsOnTouchOutside"] = manager.enable && manager.shouldResignOnTouchOutside;
    // Each call moves bottom up by the height it used, so the order of the calls is the order of
    // stacking. A view with no height of its own yet takes defaultHeight.
    auto place = [&](ui::View& view, double defaultHeight) {
        double height = view.frame().height() > 0 ? view.frame().height() : defaultHeight;
        double top = bottom - height;
        bottom = top;
        ui::Point origin = view.convert(view.bounds().origin, nullptr);
        // The offsets cancel the view's present window position and put it at (0, top). With the
        // view at y 300 and top 584 the shift is 284, so a subview at 310 is reported at 594. No
        // layer supplies a reachable flag here, so the view's own answer is used.
        Dict object = encodeView(walk, view, -origin.x, top - origin.y, view.canReceiveTouches());
        // encodeView wrote the view's own size, which may have no height; the frame is replaced by
        // the full screen width and the height reserved above. Subviews keep their own sizes.
        if (!object.is_null())
            object["frame"] = rectArray(0, top, screen.width(), height);
        return object;
    };
    // Must come before the accessory view, which is placed on top of it. The intrinsic height, or
    // 216 without one, matters only if the frame has no height.
    if (inputView) {
        double natural = inputView->intrinsicContentSize().height;
        keyboard["inputView"] = place(*inputView, natural > 0 ? natural : 216);
    }
    if (accessoryView)
        keyboard["accessoryView"] = place(*accessoryView, 44);
    return keyboard;
}

// Returns null for an unseen view, which drops its whole subtree, so callers must test for null.
// The offsets are added to the window position of each view in the tree, not accumulated from
// level to level, because convert already gives window coordinates.
Dict ScreenEncoder::encodeView(ui::WindowLayers const& walk, ui::View& view, double offsetX, double offsetY, bool reachable)
{
    if (ui::WindowLayers::isUnseen(view))
        return nullptr;
    std::string id = ids_.idOf(view);
    // Converts the bounds' origin and not (0, 0): in a scrolled view the bounds start at the
    // scroll offset, and (0, 0) would land away from the visible corner.
    ui::Point origin = view.convert(view.bounds().origin, nullptr);
    Dict object = {
        { "id", id },
        { "type", kindOf(view) },
        { "class", unqualifiedName(typeid(view)) },
        { "frame", rectArray(origin.x + offsetX, origin.y + offsetY, view.frame().width(), view.frame().height()) },
    };
    // From here on, keys are mostly written only when they differ from the plain case, so a reader
    // must take a missing key as the default: no alpha means 1, no clips means false.
    if (!view.name.empty())
        object["name"] = view.name;
    if (!view.accessibilityIdentifier.empty())
        object["identifier"] = view.accessibilityIdentifier;
    if (view.alpha() < 1)
        object["alpha"] = rounded(view.alpha());
    // A fully transparent colour is treated like no colour.
    if (auto color = view.backgroundColor(); color && color->alpha > 0)
        object["backgroundColor"] = cssColor(*color);
    auto const& layer = view.layer();
    if (layer.cornerRadius > 0)
        object["cornerRadius"] = rounded(layer.cornerRadius);
    if (layer.borderWidth > 0)
        object["border"] = { { "width", rounded(layer.borderWidth) }, { "color", cssColor(layer.borderColor) } };
    // Needs both an opacity and a colour; with either missing there is no shadow to draw.
    if (layer.shadowOpacity > 0 && layer.shadowColor) {
        object["shadow"] = {
            { "color", cssColor(*layer.shadowColor) },
            { "opacity", rounded(layer.shadowOpacity) },
            { "offset", Dict::array({ rounded(layer.shadowOffset.width), rounded(layer.shadowOffset.height) }) },
            { "radius", rounded(layer.shadowRadius) },
        };
    }
    if (layer.masksToBounds)
        object["clips"] = true;
    if (!layer.sublayers.empty()) {
        Dict gradients = Dict::array();
        for (auto const& gradient : layer.sublayers) {
            if (!gradient)
                continue;
            Dict colors = Dict::array();
            for (auto const& color : gradient->colors)
                colors.push_back(cssColor(color));
            // The gradient's frame is written as the sublayer holds it, without the offsets,
            // unlike the view's frame above.
            gradients.push_back({
                { "colors", std::move(colors) },
                { "locations", gradient->locations },
                { "start", Dict::array({ gradient->startPoint.x, gradient->startPoint.y }) },
                { "end", Dict::array({ gradient->endPoint.x, gradient->endPoint.y }) },
                { "frame", rectArray(gradient->frame.origin.x, gradient->frame.origin.y, gradient->frame.size.width, gradient->frame.size.height) },
            });
        }
        object["gradients"] = std::move(gradients);
    }
    object["touchable"] = reachable && view.canReceiveTouches();
    if (!view.gestureRecognizers().empty())
        object["tapRecognizer"] = true;
    if (view.isFirstResponder())
        object["firstResponder"] = true;

    // Runs after the common keys are set, and the extensions run after it, so an extension sees
    // the finished description and can add to it or replace parts.
    encodeKind(view, object, ids_);
    for (auto const& extension : extensions_) {
        if (extension(view, object))
            break;
    }

    Dict children = Dict::array();
    // Subviews under a shade among them (the open side menu's dimming) take no touches.
    size_t unshaded = view.subviews().empty() ? 0 : walk.firstUnshadedSubview(view);
    for (size_t index = 0; index < view.subviews().size(); ++index) {
        auto const& subview = view.subviews()[index];
        // With three subviews and unshaded 2, the first two are still described but they and all
        // below them are untouchable, while the third keeps the parent's flag.
        Dict child = encodeView(walk, *subview, offsetX, offsetY, reachable && index >= unshaded);
        // Unseen subviews leave no gap, so a position in "children" need not equal the index in
        // subviews().
        if (!child.is_null())
            children.push_back(std::move(child));
    }
    if (!children.empty())
        object["children"] = std::move(children);
    return object;
}

}

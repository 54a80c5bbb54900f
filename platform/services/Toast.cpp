#include "platform/services/Toast.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/services/FootBar.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowLayers.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace services {

namespace {

constexpr double horizontalPadding = 10;
constexpr double verticalPadding = 10;
// From the screen's sides, and between the toast and what it stands above.
constexpr double edgeMargin = 16;
// The home indicator's strip at the screen's foot.
constexpr double bottomInset = 34;
constexpr double imageSide = 80;
// How often a toast that is up looks again at what lies below it, in seconds.
constexpr double replaceEvery = 0.1;
ui::Font const messageFont = ui::Font::systemFont(16);
ui::Font const titleFont = ui::Font::boldSystemFont(16);

}

Toast::Toast() = default;
Toast::~Toast() = default;

std::shared_ptr<Toast> Toast::toastViewForMessage(std::optional<std::string> message, std::optional<std::string> title,
    std::shared_ptr<ui::Image> image)
{
    if (!message && !title && !image)
        return nullptr;
    auto toast = std::make_shared<Toast>();
    toast->message_ = std::move(message);
    toast->title_ = std::move(title);
    toast->build(std::move(image));
    return toast;
}

// Sized for the main screen; showToast fits the box again to the view it goes on.
void Toast::build(std::shared_ptr<ui::Image> image)
{
    setBackgroundColor(ui::Color::black().withAlphaComponent(0.8));
    layer().cornerRadius = 10;
    setUserInteractionEnabled(false);
    accessibilityIdentifier = "toast";

    if (image) {
        auto imageView = std::make_shared<ui::ImageView>(ui::Rect(horizontalPadding, verticalPadding, imageSide, imageSide));
        imageView->setImage(std::move(image));
        imageView_ = imageView.get();
        addSubview(std::move(imageView));
    }
    auto addLabel = [&](std::string const& text, ui::Font const& font) {
        auto label = std::make_shared<ui::Label>();
        label->setFont(font);
        label->setTextColor(ui::Color::white());
        label->setNumberOfLines(0);
        label->setText(text);
        auto* raw = label.get();
        addSubview(std::move(label));
        return raw;
    };
    if (title_)
        titleLabel_ = addLabel(*title_, titleFont);
    if (message_)
        messageLabel_ = addLabel(*message_, messageFont);
    fit(ui::Window::mainScreenBounds().width());
}

// The box takes the width its longest line needs, up to the screen's width less its margins,
// and wraps its text only past that.
void Toast::fit(double screenWidth)
{
    double const maxWidth = std::max(screenWidth - 2 * edgeMargin, 2 * horizontalPadding + 1);
    widest_ = maxWidth;
    double x = horizontalPadding + (imageView_ ? imageSide + horizontalPadding : 0);
    double const maxTextWidth = std::max(maxWidth - x - horizontalPadding, 1.0);
    double y = verticalPadding;
    double textWidth = 0;
    for (auto* label : { titleLabel_, messageLabel_ }) {
        if (!label)
            continue;
        auto size = ui::textSize(label->text().value_or(""), label->font(), maxTextWidth);
        label->setFrame({ x, y, size.width, size.height });
        y += size.height;
        textWidth = std::max(textWidth, size.width);
    }
    double const imageHeight = imageView_ ? imageSide : 0;
    setFrame({ frame().minX(), frame().minY(), x + textWidth + horizontalPadding,
        std::max(y - verticalPadding, imageHeight) + 2 * verticalPadding });
}

namespace {

// The layer of the page or sheet a person looks at: the topmost screen shown that is not an
// alert (a toast lies under an alert, over the page).
ui::View const* visiblePage(ui::WindowLayers const& walk)
{
    for (auto layer = walk.layers().rbegin(); layer != walk.layers().rend(); ++layer) {
        if (layer->controller && layer->shown && !dynamic_cast<ui::AlertController*>(layer->controller))
            return layer->view;
    }
    return nullptr;
}

// Whether `view` is a button or a link (a control a person taps, not a field).
bool isAction(ui::View const& view)
{
    return dynamic_cast<ui::Control const*>(&view) && !dynamic_cast<ui::TextField const*>(&view)
        && !dynamic_cast<ui::TextView const*>(&view);
}

// The lowest line a toast at the bottom, spanning `left` to `right` and `height` tall, may reach
// on `host`: clear of the screen's foot, of a tab bar shown there, of a floating button shown in
// its span (a toast takes no touches, so over the button it would also let a tap on its words
// open the button's menu), of the keyboard's parts, and of the actions at the foot of the visible
// page or sheet read as one block: each bar standing on the foot of the page in sight (the
// screen's, or the keyboard's top, where a bar rides while a field edits), and the buttons and
// links outside scrolled content stacked above, which the toast would otherwise cover (a Proceed
// over a Logout link).
double bottomLimit(ui::View& host, double left, double right, double height)
{
    double const foot = host.bounds().maxY();
    double limit = foot - bottomInset;
    auto* window = dynamic_cast<ui::Window*>(&host);
    if (!window)
        return limit;
    ui::WindowLayers walk(*window);
    double keyboardTop = foot;
    if (ui::View* responder = window->currentFirstResponder(); responder && walk.showsKeyboardOf(responder)) {
        keyboardTop = foot - KeyboardManager::shared().coveredHeight(*responder);
        limit = std::min(limit, keyboardTop);
    }
    // With a margin beside it too: the page may draw the words a little wider.
    auto inSpan = [&](ui::Rect box) { return box.minX() - edgeMargin < right && box.maxX() + edgeMargin > left; };
    auto onScreen = [&](ui::View const& view) { return ui::Rect(view.convert({ 0, 0 }, window), view.frame().size); };
    ui::View const* page = visiblePage(walk);
    std::vector<ui::Rect> bars;
    std::vector<ui::Rect> actions;
    struct Pending {
        ui::View* view;
        bool onPage;   // on the visible page
        bool scrolled; // in a scroll view's content
    };
    std::vector<Pending> pending { { window, false, false } };
    while (!pending.empty()) {
        auto [view, onPage, scrolled] = pending.back();
        pending.pop_back();
        if (dynamic_cast<services::Toast*>(view) || ui::WindowLayers::isUnseen(*view))
            continue;
        if (dynamic_cast<ui::TabBar*>(view)) {
            if (walk.isShown(view))
                limit = std::min(limit, onScreen(*view).minY());
            continue;
        }
        if (dynamic_cast<FloatingActionButton*>(view)) {
            if (walk.isShown(view) && inSpan(onScreen(*view)))
                limit = std::min(limit, onScreen(*view).minY());
            continue;
        }
        onPage = onPage || view == page;
        bool scrolls = scrolled || dynamic_cast<ui::ScrollView*>(view);
        for (auto const& child : view->subviews()) {
            if (onPage && !ui::WindowLayers::isUnseen(*child)) {
                auto box = onScreen(*child);
                if ((standsOn(box.maxY(), foot) || standsOn(box.maxY(), keyboardTop)) && isBarShaped(*child, *view)) {
                    bars.push_back(box);
                    continue;
                }
                if (!scrolls && isAction(*child) && box.maxY() <= keyboardTop + 1)
                    actions.push_back(box);
            }
            pending.push_back({ child.get(), onPage, scrolls });
        }
    }
    for (auto const& bar : bars) {
        if (inSpan(bar))
            limit = std::min(limit, bar.minY());
    }
    // Stood there, the toast must cover no button or link outside scrolled content nor come within
    // its margin of one: it goes above them, as far up as the screen has room for it.
    double const highest = host.bounds().minY() + 2 * edgeMargin + height;
    for (;;) {
        double above = limit;
        for (auto const& action : actions) {
            if (inSpan(action) && action.minY() < limit && action.maxY() > limit - 2 * edgeMargin - height && action.minY() >= highest)
                above = std::min(above, action.minY());
        }
        if (above == limit)
            return limit;
        limit = above;
    }
}

// Toasts lie over every screen and overlay but an alert, which lies over them with its dimming
// (one shown while an alert is up goes under it; a screen presented over a toast goes under it
// on its next look); among themselves they keep their order.
void layUnderAlerts(ui::Window& window)
{
    ui::WindowLayers walk(window);
    std::vector<ui::View*> toasts;
    std::vector<ui::View*> alerts;
    bool misplaced = false;
    for (auto const& layer : walk.layers()) {
        if (dynamic_cast<Toast*>(layer.view)) {
            toasts.push_back(layer.view);
            misplaced = misplaced || !alerts.empty();
        } else if (dynamic_cast<ui::AlertController*>(layer.controller)) {
            alerts.push_back(layer.view);
        } else if (alerts.empty() && !toasts.empty()) {
            misplaced = true;
        }
    }
    if (!misplaced)
        return;
    for (ui::View* toast : toasts) {
        auto const& layers = window.subviews();
        auto alert = std::ranges::find_if(layers, [&](auto const& layer) { return std::ranges::count(alerts, layer.get()) > 0; });
        window.insertSubview(toast->shared_from_this(), static_cast<size_t>(alert - layers.begin()));
    }
}

dispatch::Time::duration seconds(double count)
{
    return std::chrono::duration_cast<dispatch::Time::duration>(std::chrono::duration<double>(count));
}

// Places the toast again every so often until `until`, while it is up.
void followBelow(std::weak_ptr<Toast> weak, dispatch::Time until)
{
    if (dispatch::MainQueue::main().now() + seconds(replaceEvery) >= until)
        return;
    dispatch::MainQueue::main().asyncAfter(replaceEvery, [weak, until] {
        auto shown = weak.lock();
        if (!shown || !shown->superview())
            return;
        shown->place();
        followBelow(weak, until);
    });
}

}

void Toast::showToast(ui::View& view, std::shared_ptr<Toast> toast, double duration, ToastPosition position)
{
    if (!toast)
        return;
    ui::View& host = view.window() ? static_cast<ui::View&>(*view.window()) : view;
    toast->duration_ = duration;
    toast->position_ = position;
    toast->fit(host.bounds().width());
    // The same words again (each of several failed reads) replace the ones still up, not stack.
    std::vector<std::shared_ptr<ui::View>> repeated;
    for (auto const& sibling : host.subviews()) {
        auto* other = dynamic_cast<Toast*>(sibling.get());
        if (other && other->position_ == position && other->message_ == toast->message_ && other->title_ == toast->title_)
            repeated.push_back(sibling);
    }
    for (auto const& older : repeated)
        older->removeFromSuperview();
    host.addSubview(toast);
    toast->place();

    // While it is up, a bar or the keyboard that comes or goes below moves it (a flow dismissed
    // over the tabs brings the tab bar back under a toast shown on its last screen).
    std::weak_ptr<Toast> weak = toast;
    followBelow(weak, dispatch::MainQueue::main().now() + seconds(duration));
    dispatch::MainQueue::main().asyncAfter(duration, [weak] {
        if (auto shown = weak.lock())
            shown->removeFromSuperview();
    });
}

void Toast::place()
{
    ui::View* host = superview();
    if (!host)
        return;
    if (auto* window = dynamic_cast<ui::Window*>(host))
        layUnderAlerts(*window);
    auto bounds = host->bounds();
    auto frame = this->frame();
    double x = bounds.minX() + (bounds.width() - frame.width()) / 2;
    double y = 0;
    switch (position_) {
    case ToastPosition::Top:
        y = bounds.minY() + edgeMargin;
        break;
    case ToastPosition::Center:
        y = bounds.midY() - frame.height() / 2;
        break;
    case ToastPosition::Bottom:
        y = bottomLimit(*host, x, x + frame.width(), frame.height()) - edgeMargin - frame.height();
        break;
    }
    // Older toasts still up at this position keep their place; a newer one goes beside them.
    for (auto const& sibling : host->subviews()) {
        if (sibling.get() == this)
            break;
        auto* other = dynamic_cast<Toast*>(sibling.get());
        if (!other || other->position_ != position_ || position_ == ToastPosition::Center)
            continue;
        if (position_ == ToastPosition::Bottom)
            y = std::min(y, other->frame().minY() - edgeMargin - frame.height());
        else
            y = std::max(y, other->frame().maxY() + edgeMargin);
    }
    if (y != frame.minY() || x != frame.minX())
        setFrame({ x, y, frame.width(), frame.height() });
}

}

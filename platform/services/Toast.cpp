#include "platform/services/Toast.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/services/FootBar.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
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
constexpr double imageSide = 80;
// How often a toast that is up looks again at what lies below it, in seconds.
constexpr double replaceEvery = 0.1;
ui::Font const messageFont = ui::Font::systemFont(16);
ui::Font const titleFont = ui::Font::boldSystemFont(16);

// The share sheet's "Copied" is a toast at the bottom, so it stands where every toast stands.
// Set as this file is linked in, as it is in every program that shows toasts.
[[maybe_unused]] bool const saysCopies = [] {
    ui::ActivityViewController::setCopiedNotice([](ui::Window& window) {
        auto notice = Toast::toastViewForMessage(std::nullopt, "Copied");
        notice->name = "copiedNotice";
        Toast::showToast(window, notice, ui::ActivityViewController::copiedNoticeDuration, ToastPosition::Bottom);
    });
    return true;
}();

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

// The lowest line a toast at the bottom, spanning `left` to `right` and `height` tall, may reach
// on `host`: clear of the screen's foot, of the keyboard's parts, of a floating button shown in
// its span (a toast takes no touches, so over the button it would also let a tap on its words
// open the button's menu), and of the foot block's parts in its span: the bars and the actions
// stacked up from them (a Proceed over a Logout link), where they leave it room in the screen's
// lower two thirds.
double bottomLimit(ui::View& host, double left, double right, double height)
{
    double const foot = host.bounds().maxY();
    double limit = foot - homeStrip;
    auto* window = dynamic_cast<ui::Window*>(&host);
    if (!window)
        return limit;
    auto block = footBlockOf(*window, height, edgeMargin);
    limit = std::min(limit, block.sight);
    // With a margin beside it too: the page may draw the words a little wider.
    auto inSpan = [&](ui::Rect box) { return box.minX() - edgeMargin < right && box.maxX() + edgeMargin > left; };
    for (auto const* parts : { &block.bars, &block.actions }) {
        for (auto const& part : *parts) {
            if (inSpan(part.box))
                limit = std::min(limit, part.box.minY());
        }
    }
    if (block.floatingButton.view && inSpan(block.floatingButton.box))
        limit = std::min(limit, block.floatingButton.box.minY());
    // Above the keyboard's parts and a bar riding on them a short phone may leave it no room in
    // its lower two thirds (a wheel up): it lies over the keyboard's parts, near the foot, rather
    // than up under the header.
    if (block.sight < foot && limit - edgeMargin - height < host.bounds().minY() + host.bounds().height() / 3)
        return foot - homeStrip;
    return limit;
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

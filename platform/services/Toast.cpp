#include "platform/services/Toast.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <vector>

namespace services {

namespace {

constexpr double horizontalPadding = 10;
constexpr double verticalPadding = 10;
constexpr double edgeMargin = 10;
constexpr double maxWidthShare = 0.8;
constexpr double imageSide = 80;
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

// Sized for the main screen; showToast fits the box to the view it goes on.
void Toast::build(std::shared_ptr<ui::Image> image)
{
    setBackgroundColor(ui::Color::black().withAlphaComponent(0.8));
    layer().cornerRadius = 10;
    setUserInteractionEnabled(false);
    accessibilityIdentifier = "toast";

    double const maxTextWidth = ui::Window::mainScreenBounds().width() * maxWidthShare - 2 * horizontalPadding;
    double x = horizontalPadding;
    double imageHeight = 0;
    if (image) {
        auto imageView = std::make_shared<ui::ImageView>(ui::Rect(x, verticalPadding, imageSide, imageSide));
        imageView->setImage(std::move(image));
        addSubview(imageView);
        x += imageSide + horizontalPadding;
        imageHeight = imageSide;
    }
    double y = verticalPadding;
    double textWidth = 0;
    auto addLabel = [&](std::string const& text, ui::Font const& font) {
        auto size = ui::textSize(text, font, maxTextWidth - (x - horizontalPadding));
        auto label = std::make_shared<ui::Label>(ui::Rect(x, y, size.width, size.height));
        label->setFont(font);
        label->setTextColor(ui::Color::white());
        label->setNumberOfLines(0);
        label->setText(text);
        auto* raw = label.get();
        addSubview(std::move(label));
        y += size.height;
        textWidth = std::max(textWidth, size.width);
        return raw;
    };
    if (title_)
        titleLabel_ = addLabel(*title_, titleFont);
    if (message_)
        messageLabel_ = addLabel(*message_, messageFont);
    double width = x + textWidth + horizontalPadding;
    double height = std::max(y - verticalPadding, imageHeight) + 2 * verticalPadding;
    setFrame({ 0, 0, width, height });
}

void Toast::showToast(ui::View& view, std::shared_ptr<Toast> toast, double duration, ToastPosition position)
{
    if (!toast)
        return;
    ui::View& host = view.window() ? static_cast<ui::View&>(*view.window()) : view;
    toast->duration_ = duration;
    toast->position_ = position;

    auto bounds = host.bounds();
    auto frame = toast->frame();
    double width = std::min(frame.width(), bounds.width() * maxWidthShare);
    double x = bounds.minX() + (bounds.width() - width) / 2;
    double y = 0;
    switch (position) {
    case ToastPosition::Top:
        y = bounds.minY() + edgeMargin;
        break;
    case ToastPosition::Center:
        y = bounds.midY() - frame.height() / 2;
        break;
    case ToastPosition::Bottom:
        y = bounds.maxY() - edgeMargin - frame.height();
        break;
    }
    // Older toasts still up at this position keep their place; the new one goes beside them.
    for (auto const& sibling : host.subviews()) {
        auto* other = dynamic_cast<Toast*>(sibling.get());
        if (!other || other->position_ != position || position == ToastPosition::Center)
            continue;
        if (position == ToastPosition::Bottom)
            y = std::min(y, other->frame().minY() - edgeMargin - frame.height());
        else
            y = std::max(y, other->frame().maxY() + edgeMargin);
    }
    toast->setFrame({ x, y, width, frame.height() });
    host.addSubview(toast);

    std::weak_ptr<Toast> weak = toast;
    dispatch::MainQueue::main().asyncAfter(duration, [weak] {
        if (auto shown = weak.lock())
            shown->removeFromSuperview();
    });
}

}

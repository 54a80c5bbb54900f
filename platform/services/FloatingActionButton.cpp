/*
 * Builds a round button at the lower right of the screen and puts it into a window at a chosen
 * depth. The constructor sets only looks and place; `make` then records the parent, wires the tap
 * to the delegate and inserts the button, so one constructed directly has none of these. With no
 * window at all, `make` still returns the button, uninserted.
 */
#include "platform/services/FloatingActionButton.h"

#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/Window.h"

namespace services {

namespace {

// Just above the screens shown so far, under the overlays already up (a progress overlay, a
// toast, an open drawer): made while one of them is up, the button still lies beneath it.
size_t floatingIndex(ui::Window const& window)
{
    // Walks down from the top to just above the highest screen. With a page, a sheet and a toast,
    // the index goes from 3 to 2: over the sheet, under the toast. If no layer is a screen, the
    // button goes on top.
    auto const& layers = window.subviews();
    size_t index = layers.size();
    while (index > 0 && !window.isControllerView(layers[index - 1].get()))
        --index;
    return index == 0 ? layers.size() : index;
}

}

FloatingActionButtonDelegate::~FloatingActionButtonDelegate() = default;

FloatingActionButton::FloatingActionButton(FloatingActionButtonConfiguration configuration)
    : configuration_(std::move(configuration))
{
    accessibilityIdentifier = "floatingActionButton";
    auto screen = ui::Window::mainScreenBounds();
    // On a 390 by 844 screen with the defaults and a tab bar of 83, the origin is x = 390 - 16 -
    // 56 = 318 and y = 844 - 83 - 16 - 56 = 689.
    setFrame({ screen.size.width - configuration_.margin - configuration_.size,
        screen.size.height - ui::TabBar::height - configuration_.margin - configuration_.size, configuration_.size,
        configuration_.size });
    setBackgroundColor(configuration_.buttonColor);
    // Half the side makes the square a circle, whatever size is configured.
    layer().cornerRadius = configuration_.size / 2;
    layer().shadowOpacity = 0.3f;
    setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    // The title stands in for the picture only where the picture is missing.
    if (auto image = ui::Image::named(configuration_.imageName))
        setImage(image, ui::ControlState::Normal);
    else
        setTitle(configuration_.title, ui::ControlState::Normal);
    setAlpha(0);
}

FloatingActionButton::~FloatingActionButton() = default;

std::shared_ptr<FloatingActionButton> FloatingActionButton::make(ui::ViewController& parentViewController,
    FloatingActionButtonConfiguration configuration)
{
    auto button = std::make_shared<FloatingActionButton>(std::move(configuration));
    button->parent_ = &parentViewController;
    std::weak_ptr<FloatingActionButton> weak = button;
    // The button holds this closure, so a strong capture would be a cycle that keeps it alive for
    // good.
    button->addTarget(ui::ControlEvent::TouchUpInside, [weak] {
        auto tapped = weak.lock();
        if (!tapped)
            return;
        if (auto watcher = tapped->delegate.lock())
            watcher->floatingActionButtonTapped(*tapped);
    });
    auto& application = ui::Application::shared();
    ui::Window* window = application.keyWindow();
    if (!window && !application.windows().empty())
        window = application.windows().front();
    if (window)
        window->insertSubview(button, floatingIndex(*window));
    return button;
}

}

// FloatingActionButton.h - the round button that floats over the window, above the tabs.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"

#include <memory>
#include <string>

namespace ui {
class ViewController;
}

namespace services {

class FloatingActionButton;

/// Told when a person taps the button; held without ownership.
class FloatingActionButtonDelegate {
public:
    virtual ~FloatingActionButtonDelegate();
    virtual void floatingActionButtonTapped(FloatingActionButton& button) = 0;
};

/// How the button looks and where it sits; the defaults are the component's own.
struct FloatingActionButtonConfiguration {
    double size = 56;
    /// Distance from the window's right edge, and from the top of the tab bar's 83 points.
    double margin = 16;
    ui::Color buttonColor = ui::Color::rgb255(36, 133, 189);
    std::string imageName = "ic_fab";
    std::string title = "+";
};

/// Stands in for the floating action button component. `make` adds the button to the
/// application's key window (else its first window), above whatever the window shows, starting
/// hidden (alpha 0): the owner shows and hides it by its alpha only. A tap tells the delegate;
/// the button opens no menu of its own. The component never removes itself: its owner does.
class FloatingActionButton : public ui::Button {
public:
    static std::shared_ptr<FloatingActionButton> make(ui::ViewController& parentViewController,
        FloatingActionButtonConfiguration configuration = {});

    explicit FloatingActionButton(FloatingActionButtonConfiguration configuration);
    ~FloatingActionButton() override;

    std::weak_ptr<FloatingActionButtonDelegate> delegate;
    /// Not owning: the parent keeps the button.
    ui::ViewController* parentViewController() const { return parent_; }
    FloatingActionButtonConfiguration const& configuration() const { return configuration_; }

private:
    FloatingActionButtonConfiguration configuration_;
    ui::ViewController* parent_ = nullptr;
};

}

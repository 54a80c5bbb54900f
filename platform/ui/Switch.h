// Switch.h - an on/off switch.
#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Stands in for the platform switch. Setting it in code sends nothing; a person's tap flips it
/// and sends ValueChanged.
class Switch : public Control {
public:
    Switch();
    explicit Switch(Rect frame);
    explicit Switch(Coder const& coder);
    ~Switch() override;

    /// Reactive extensions (Reactive.h).
    Reactive<Switch> rx();

    bool isOn() const { return isOn_; }
    void setOn(bool on, bool animated = false);
    std::optional<Color> onTintColor;
    std::optional<Color> thumbTintColor;

    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;
    Size intrinsicContentSize() const override { return { 51, 31 }; }
    Size sizeThatFits(Size) const override { return { 51, 31 }; }

private:
    bool isOn_ = false;
};

}

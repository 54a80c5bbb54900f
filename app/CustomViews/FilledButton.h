// FilledButton.h - the base of the app's filled, shadowed buttons.
#pragma once

#include "app/CustomViews/Shadow.h"
#include "platform/ui/Button.h"

namespace plenwick {

/// A button that carries its own look. At every layout pass, after the button's own layout,
/// it sets its background, its title font and normal-state title colour (the other states
/// keep deriving from it), its corner radius, a clear border of width 0 and a black shadow.
class FilledButton : public ui::Button, public Shadow {
public:
    ~FilledButton() override;

    void layoutSubviews() override;
    /// Sets the background that the next layout applies; a button whose fill is fixed (white)
    /// keeps it.
    virtual void setFillColor(ui::Color) { }

protected:
    struct Style {
        ui::Font font;
        ui::Color titleColor;
        ui::Size shadowOffset;
    };

    FilledButton(Style style, ui::Rect frame);
    FilledButton(Style style, ui::Coder const& coder);

    /// The background applied at layout.
    virtual ui::Color fillColor() const = 0;
    /// The corner radius applied at layout.
    virtual double fillCornerRadius() const { return 4; }

private:
    Style style_;
};

}

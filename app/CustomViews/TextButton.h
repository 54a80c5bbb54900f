// TextButton.h - the base of the app's borderless text buttons.
#pragma once

#include "platform/ui/Button.h"

namespace plenwick {

/// A button drawn as coloured text only. At every layout pass, after the button's own layout,
/// it clears its background and sets its title font and normal-state title colour; corners,
/// border and shadow are left as they are.
class TextButton : public ui::Button {
public:
    ~TextButton() override;

    void layoutSubviews() override;

protected:
    struct Style {
        ui::Font font;
        ui::Color titleColor;
    };

    TextButton(Style style, ui::Rect frame);
    TextButton(Style style, ui::Coder const& coder);

private:
    Style style_;
};

}

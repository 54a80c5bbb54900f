// WhiteButton.h - a white button with blue text.
#pragma once

#include "app/CustomViews/FilledButton.h"

namespace plenwick {

/// Blue "Roboto-Medium" 18 on white, corners of 4, a shorter shadow below; applied at every
/// layout pass.
class WhiteButton : public FilledButton {
public:
    explicit WhiteButton(ui::Rect frame = {});
    explicit WhiteButton(ui::Coder const& coder);
    ~WhiteButton() override;

protected:
    ui::Color fillColor() const override { return ui::Color::white(); }

private:
    static Style style();
};

}

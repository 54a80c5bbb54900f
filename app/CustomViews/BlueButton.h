// BlueButton.h - the app's main action button.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/FilledButton.h"

namespace plenwick {

/// White "Roboto-Medium" 16 on `bgColor` with corners of `cornerRadius`, shadow below;
/// applied at every layout pass. A scene or screen may set either property.
class BlueButton : public FilledButton {
public:
    explicit BlueButton(ui::Rect frame = {});
    explicit BlueButton(ui::Coder const& coder);
    ~BlueButton() override;

    void setFillColor(ui::Color color) override;

    ui::Color bgColor = AppColors::blue;
    double cornerRadius = 4;

protected:
    ui::Color fillColor() const override { return bgColor; }
    double fillCornerRadius() const override { return cornerRadius; }

private:
    static Style style();
};

}

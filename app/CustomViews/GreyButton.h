// GreyButton.h - the app's secondary action button.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/FilledButton.h"

namespace plenwick {

/// White "Roboto-Medium" 16 on `bgColor` (dark grey unless set), corners of 4, shadow below;
/// applied at every layout pass.
class GreyButton : public FilledButton {
public:
    explicit GreyButton(ui::Rect frame = {});
    explicit GreyButton(ui::Coder const& coder);
    ~GreyButton() override;

    void setFillColor(ui::Color color) override;

    ui::Color bgColor = AppColors::darkGrey;

protected:
    ui::Color fillColor() const override { return bgColor; }

private:
    static Style style();
};

}

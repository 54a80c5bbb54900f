// TitleLabel.h - a title whose colour a scene or a cell chooses.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A title in "Roboto-Medium" 16 on a clear background; its text colour is `titleColor`,
/// applied at every layout pass.
class TitleLabel : public StyledLabel {
public:
    explicit TitleLabel(ui::Rect frame = {});
    explicit TitleLabel(ui::Coder const& coder);
    ~TitleLabel() override;

    ui::Color titleColor = AppColors::darkBlue;

protected:
    ui::Color styledTextColor() const override { return titleColor; }

private:
    static Style style();
};

}

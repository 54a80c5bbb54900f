// BlueContentLabel.h - small blue content text.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as small blue content text at every layout pass.
class BlueContentLabel : public StyledLabel {
public:
    explicit BlueContentLabel(ui::Rect frame = {});
    explicit BlueContentLabel(ui::Coder const& coder);
    ~BlueContentLabel() override;

private:
    static Style style();
};

}

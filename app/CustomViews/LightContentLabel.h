// LightContentLabel.h - secondary content text.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as secondary content text at every layout pass.
class LightContentLabel : public StyledLabel {
public:
    explicit LightContentLabel(ui::Rect frame = {});
    explicit LightContentLabel(ui::Coder const& coder);
    ~LightContentLabel() override;

private:
    static Style style();
};

}

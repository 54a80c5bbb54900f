// NavTitleLabel.h - a title on the dark-blue header bar.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as a title on the dark-blue header bar at every layout pass, on up to two lines.
class NavTitleLabel : public StyledLabel {
public:
    explicit NavTitleLabel(ui::Rect frame = {});
    explicit NavTitleLabel(ui::Coder const& coder);
    ~NavTitleLabel() override;

private:
    static Style style();
};

}

// PageHeadingLabel.h - a page's heading.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as a page's heading at every layout pass.
class PageHeadingLabel : public StyledLabel {
public:
    explicit PageHeadingLabel(ui::Rect frame = {});
    explicit PageHeadingLabel(ui::Coder const& coder);
    ~PageHeadingLabel() override;

private:
    static Style style();
};

}

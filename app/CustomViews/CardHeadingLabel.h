// CardHeadingLabel.h - a card's heading.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as a card's heading at every layout pass.
class CardHeadingLabel : public StyledLabel {
public:
    explicit CardHeadingLabel(ui::Rect frame = {});
    explicit CardHeadingLabel(ui::Coder const& coder);
    ~CardHeadingLabel() override;

private:
    static Style style();
};

}

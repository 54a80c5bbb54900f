// DarkContentLabel.h - primary content text; keeps the background its scene gave it.
#pragma once

#include "app/CustomViews/StyledLabel.h"

namespace plenwick {

/// A label styled as primary content text; keeps the background its scene gave it at every layout pass.
class DarkContentLabel : public StyledLabel {
public:
    explicit DarkContentLabel(ui::Rect frame = {});
    explicit DarkContentLabel(ui::Coder const& coder);
    ~DarkContentLabel() override;

    /// Its font and colour, which it takes at its first layout (a row measures its words in them).
    static Style style();
};

}

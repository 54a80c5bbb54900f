// TurquoiseBlueTextButton.h - a turquoise text link.
#pragma once

#include "app/CustomViews/TextButton.h"

namespace plenwick {

/// A button styled as a turquoise text link at every layout pass.
class TurquoiseBlueTextButton : public TextButton {
public:
    explicit TurquoiseBlueTextButton(ui::Rect frame = {});
    explicit TurquoiseBlueTextButton(ui::Coder const& coder);
    ~TurquoiseBlueTextButton() override;

private:
    static Style style();
};

}

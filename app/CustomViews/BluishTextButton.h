// BluishTextButton.h - a blue text link.
#pragma once

#include "app/CustomViews/TextButton.h"

namespace plenwick {

/// A button styled as a blue text link at every layout pass.
class BluishTextButton : public TextButton {
public:
    explicit BluishTextButton(ui::Rect frame = {});
    explicit BluishTextButton(ui::Coder const& coder);
    ~BluishTextButton() override;

private:
    static Style style();
};

}

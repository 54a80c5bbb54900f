// BalckTextButton.h - a near-black text button.
#pragma once

#include "app/CustomViews/TextButton.h"

namespace plenwick {

/// A button styled as a near-black text button at every layout pass.
class BalckTextButton : public TextButton {
public:
    explicit BalckTextButton(ui::Rect frame = {});
    explicit BalckTextButton(ui::Coder const& coder);
    ~BalckTextButton() override;

private:
    static Style style();
};

}

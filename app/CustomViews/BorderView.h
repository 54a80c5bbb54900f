// BorderView.h - a view outlined in a colour its scene chooses.
#pragma once

#include "platform/ui/View.h"

#include <optional>

namespace plenwick {

/// Setting `borderColor` gives the layer that border colour (none when set to none: the
/// layer's colour is then clear) and a border width of 1, at once; layout leaves both alone.
/// A view whose colour is never set has no border.
class BorderView : public ui::View {
public:
    explicit BorderView(ui::Rect frame = {});
    explicit BorderView(ui::Coder const& coder);
    ~BorderView() override;

    std::optional<ui::Color> const& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<ui::Color> color);

private:
    std::optional<ui::Color> borderColor_;
};

}

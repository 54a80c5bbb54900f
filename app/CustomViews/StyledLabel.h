// StyledLabel.h - the base of the app's label styles.
#pragma once

#include "platform/ui/Label.h"

namespace plenwick {

/// A label that carries its own look. At every layout pass, after the label's own layout, it
/// sets its text colour, its background (transparent, unless the style keeps the background a
/// scene gave it) and its font, replacing whatever a scene or a screen set in the meantime.
class StyledLabel : public ui::Label {
public:
    ~StyledLabel() override;

    void layoutSubviews() override;

protected:
    struct Style {
        ui::Font font;
        ui::Color textColor;
        bool clearsBackground = true;
    };

    StyledLabel(Style style, ui::Rect frame);
    StyledLabel(Style style, ui::Coder const& coder);

    /// The text colour applied at layout; a label with a colour property answers with it.
    virtual ui::Color styledTextColor() const { return style_.textColor; }

private:
    Style style_;
};

}

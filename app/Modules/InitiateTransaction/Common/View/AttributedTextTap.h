// AttributedTextTap.h - whether a tap landed on a range of a label's styled text.
#pragma once

#include <cstddef>
#include <string>

namespace ui {
class Label;
class TapGestureRecognizer;
}

namespace plenwick {

/// A range of a label's text, in bytes (as `std::string::find` gives it).
struct TextRange {
    size_t location = 0;
    size_t length = 0;
};

/// True when the recogniser's last touch falls on a character of `label` inside `range`, by the
/// toolkit's text metric. A label without attributed text counts as not tapped.
bool didTapAttributedTextInLabel(ui::TapGestureRecognizer const& recognizer, ui::Label const& label, TextRange range);

/// Gives `label` the pop-ups' sentence style (grey of white level 96/255, "Roboto-Regular" 16,
/// taking touches) with `text`, then underlines the first `link` in it in the system blue.
void showLinkText(ui::Label& label, std::string const& text, std::string const& link);

}

// Glyphs.h - the icon set's drawings of the app's named icons, read once each.
#pragma once

#include "platform/json/DictFwd.h"

#include <map>
#include <string>

namespace presenter {

/// Reads the SVG drawing of every glyph the image catalogue names (ui::Image::glyphs()) from
/// the icon set's folder, once per glyph, and hands them to the page in one object. The page
/// draws each icon inline from these, at its view's size and in its colour. A glyph the folder
/// lacks is reported once on stderr and left out.
class Glyphs {
public:
    /// `directory`: the icon set's folder, holding "<style>/<glyph>.svg".
    explicit Glyphs(std::string directory);

    /// {"outlined/home": "<svg …>", …} for every glyph registered so far.
    Dict all();
    /// The drawing of one glyph, or empty when the folder has none.
    std::string const& markup(std::string const& glyph);

private:
    std::string directory_;
    std::map<std::string, std::string> read_;
};

}

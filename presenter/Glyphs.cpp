/*
 * Loads SVG drawings by glyph name from one folder and keeps each result in a map. all() goes
 * through markup() for every catalogued glyph, so both share that cache and its failures.
 */
#include "presenter/Glyphs.h"

#include "platform/json/Dict.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace presenter {

namespace {

// "outlined/home-fill": letters, digits, dashes and underscores, one slash; nothing climbs out.
bool isGlyphName(std::string const& glyph)
{
    // A leading slash must go, since joining an absolute path to the folder would replace the
    // folder.
    if (glyph.empty() || glyph.find("..") != std::string::npos || glyph.front() == '/')
        return false;
    return std::all_of(glyph.begin(), glyph.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/'; });
}

}

Glyphs::Glyphs(std::string directory)
    : directory_(std::move(directory))
{
}

std::string const& Glyphs::markup(std::string const& glyph)
{
    auto found = read_.find(glyph);
    if (found != read_.end())
        return found->second;
    std::string text;
    if (isGlyphName(glyph)) {
        std::ifstream file(std::filesystem::path(directory_) / (glyph + ".svg"), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (text.rfind("<svg", 0) != 0) {
        std::fprintf(stderr, "presenter: the icon set in %s has no glyph \"%s\"\n", directory_.c_str(), glyph.c_str());
        text.clear();
    }
    // A failure is stored too, as empty text, so the file is not tried or reported again. Map
    // entries stay put when others are added, so returned references remain valid.
    return read_.emplace(glyph, std::move(text)).first->second;
}

Dict Glyphs::all()
{
    Dict drawings = Dict::object();
    for (auto const& [name, glyph] : ui::Image::glyphs()) {
        if (auto const& drawing = markup(glyph); !drawing.empty())
            drawings[glyph] = drawing;
    }
    return drawings;
}

}

// Image.h - a bitmap image: a named asset, or bytes from a download or a picker.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class ImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };

/// Stands in for the platform image. An image knows its size and where it came from: the asset
/// name, or the encoded bytes it was made from. Pixels are decoded only when the image is
/// encoded again (jpegData, pngData). Assets come from a process-wide catalogue that the app
/// fills at start: bitmaps, and icons drawn from a glyph of the icon set in the colour the
/// image table gives. A name that is not in it yields no image, as a missing asset does, and
/// is remembered, so that a test can tell that some screen asked for a picture nobody drew.
class Image {
public:
    /// The asset of that name, or nullptr when the catalogue has none.
    static std::shared_ptr<Image> named(std::string const& name);
    /// Adds an asset to the catalogue (its size in points).
    static void registerAsset(std::string const& name, Size size = { 24, 24 });
    /// Adds an icon: `glyph` is the icon set's file without ".svg" ("outlined/home").
    static void registerGlyph(std::string const& name, std::string const& glyph, Color color, Size size = { 24, 24 });
    /// Adds every *.png and *.jpg file of a folder, named by the file name without extension,
    /// and every icon of its image table "images.json" (see registerGlyphTable).
    static void registerAssetDirectory(std::string const& path);
    /// Adds a plain drawing the page styles itself, such as a card's top, middle or bottom piece
    /// with its shadow ("cardTop", "cardMiddle", "cardBottom"), or a pattern a view is filled with
    /// ("pattern", see patternColor), in `color`.
    static void registerShape(std::string const& name, std::string const& shape, Color color, Size size);
    /// Adds the icons of an image table: an object whose members map a name to
    /// {"glyph": "outlined/home", "color": "#RRGGBB" or "#RRGGBBAA", "size": [w, h] (optional)},
    /// or to {"shape": "cardTop", "color": …, "size": …}. Returns the names of entries it could
    /// not read (neither glyph nor shape, or a colour that is no colour).
    static std::vector<std::string> registerGlyphTable(std::string const& json);
    /// Every icon registered: name to glyph.
    static std::vector<std::pair<std::string, std::string>> glyphs();
    /// The names asked of named() that the catalogue did not have, in the order first asked.
    static std::vector<std::string> unresolvedNames();
    static void clearAssets();

    /// Decodes JPEG or PNG bytes far enough to know the size; nullptr for anything else,
    /// for truncated headers and for sizes beyond 16384 pixels a side.
    static std::shared_ptr<Image> fromData(std::vector<uint8_t> const& bytes);
    /// A plain image of one colour (what a drawing context would render).
    static std::shared_ptr<Image> filled(Size size, Color color);

    std::string const& name() const { return name_; }
    Size size() const { return size_; }
    double scale() const { return 1; }
    /// The bytes the image was made from (empty for assets and drawn images).
    std::vector<uint8_t> const& data() const { return data_; }
    /// A number that follows the bytes: images made from the same bytes share it, others almost
    /// never do. 0 for assets and drawn images.
    std::size_t dataDigest() const { return dataDigest_; }
    /// "jpeg", "png", or empty for assets and drawn images.
    std::string const& format() const { return format_; }
    /// The icon set's glyph an icon is drawn with ("outlined/home"); empty for other images.
    std::string const& glyph() const { return glyph_; }
    /// The plain drawing a shape is ("cardTop"); empty for other images.
    std::string const& shape() const { return shape_; }
    /// The colour the image table draws an icon or shape in, unless a tint replaces it.
    std::optional<Color> glyphColor() const { return glyphColor_; }

    /// JPEG bytes at `compressionQuality` from 0 (smallest) to 1 (best); empty if the pixels
    /// cannot be decoded. Transparent pixels come out white.
    std::vector<uint8_t> jpegData(double compressionQuality) const;
    std::vector<uint8_t> pngData() const;

    ImageRenderingMode renderingMode() const { return renderingMode_; }
    std::shared_ptr<Image> withRenderingMode(ImageRenderingMode mode) const;
    /// A copy drawn in a template tint.
    std::shared_ptr<Image> withTintColor(Color color) const;
    std::optional<Color> tintColor() const { return tintColor_; }

    Image() = default;

private:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
    };
    Pixels pixels() const;

    std::string name_;
    Size size_;
    std::vector<uint8_t> data_;
    std::size_t dataDigest_ = 0;
    std::string format_;
    std::optional<Color> fill_;
    std::string glyph_;
    std::string shape_;
    std::optional<Color> glyphColor_;
    ImageRenderingMode renderingMode_ = ImageRenderingMode::Automatic;
    std::optional<Color> tintColor_;
};

/// Stands in for a colour made from a pattern image: the page fills with the colour the image
/// table draws the pattern in (its tint, if it has one); no image, or one without a colour, gives
/// clear.
Color patternColor(std::shared_ptr<Image> const& image);

}

// Image.h - a bitmap image: a named asset, or bytes from a download or a picker.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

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
/// fills at start; a name that is not in it yields no image, as a missing asset does.
class Image {
public:
    /// The asset of that name, or nullptr when the catalogue has none.
    static std::shared_ptr<Image> named(std::string const& name);
    /// Adds an asset to the catalogue (its size in points).
    static void registerAsset(std::string const& name, Size size = { 24, 24 });
    /// Adds every *.png and *.jpg file of a folder, named by the file name without extension.
    static void registerAssetDirectory(std::string const& path);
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
    /// "jpeg", "png", or empty for assets and drawn images.
    std::string const& format() const { return format_; }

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
    std::string format_;
    std::optional<Color> fill_;
    ImageRenderingMode renderingMode_ = ImageRenderingMode::Automatic;
    std::optional<Color> tintColor_;
};

}

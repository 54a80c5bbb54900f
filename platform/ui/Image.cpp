/*
 * Keeps a process-wide catalogue of named assets and makes images from it, from JPEG or PNG bytes,
 * or from one colour. For bytes, only the header is read at first; jpegData and pngData decode the
 * pixels afresh through pixels() and keep none of them. Images made from the catalogue carry no
 * bytes, so encoding one gives a plain bitmap of its size. libjpeg failures leave by longjmp,
 * which dictates where the JPEG helpers hold their state. The catalogue has to be filled before
 * named() can find anything.
 */
#include "platform/ui/Image.h"

#include "platform/json/Dict.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <string_view>

#include <jpeglib.h>
#include <png.h>

namespace ui {

namespace {

// At this limit an RGBA image takes 16384 × 16384 × 4 = 1,073,741,824 bytes, so raising it raises
// what a single decode may allocate.
constexpr int maximumSide = 16384;

// The register functions fill glyph or shape, not both, and give either one a colour; a bitmap has
// no colour.
struct Asset {
    Size size;
    std::string glyph; // empty for a bitmap
    std::string shape;
    std::optional<Color> color;
};

// Built on first use, so registering does not depend on the order of static initialisation. The
// sorted map also gives glyphs() its order by name.
std::map<std::string, Asset>& catalogue()
{
    static std::map<std::string, Asset> assets;
    return assets;
}

std::vector<std::string>& unresolved()
{
    static std::vector<std::string> names;
    return names;
}

// libjpeg reports errors through a callback that must not return: we jump back to the caller.
// Everything the jumping functions touch after setjmp lives behind a pointer set before it.
struct JpegError {
    // Must stay the first member: jpegErrorExit is handed a pointer to this manager and casts it
    // to the JpegError around it.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process. The jump lands in the setjmp of
// decodeJpeg or encodeJpeg, which then cleans up and returns false.
void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Damaged image data that libjpeg can patch over raises only a warning, so such a picture still
// decodes and counts as a success.
void jpegSilence(j_common_ptr, int) { }

struct JpegDecode {
    jpeg_decompress_struct info {};
    JpegError error {};
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Reads the header, and with `pixels` the whole image as RGBA. Returns false on any error.
bool decodeJpeg(std::vector<uint8_t> const& bytes, JpegDecode* state, bool pixels)
{
    // jpeg_std_error fills in all the handlers, so the two overrides must follow it, and the setup
    // must precede jpeg_create_decompress, which can already fail.
    state->info.err = jpeg_std_error(&state->error.manager);
    state->error.manager.error_exit = jpegErrorExit;
    state->error.manager.emit_message = jpegSilence;
    // longjmp runs no destructors, so no local that needs one may be alive below here when libjpeg
    // is called; the pixel buffer belongs to the caller's `state`.
    if (setjmp(state->error.jump)) {
        jpeg_destroy_decompress(&state->info);
        return false;
    }
    jpeg_create_decompress(&state->info);
    jpeg_mem_src(&state->info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&state->info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&state->info);
        return false;
    }
    state->width = static_cast<int>(state->info.image_width);
    state->height = static_cast<int>(state->info.image_height);
    // An oversized image still returns true, with its size set but no pixels. fromData then
    // refuses it by size, and pixels() by the empty buffer.
    if (pixels && state->width <= maximumSide && state->height <= maximumSide) {
        // Has to come after the header, which picks a default colour space, and before the start.
        // libjpeg-turbo then writes four bytes a pixel with alpha 255.
        state->info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&state->info);
        state->rgba.resize(static_cast<size_t>(state->width) * static_cast<size_t>(state->height) * 4);
        while (state->info.output_scanline < state->info.output_height) {
            JSAMPROW row = state->rgba.data() + static_cast<size_t>(state->info.output_scanline) * static_cast<size_t>(state->width) * 4;
            jpeg_read_scanlines(&state->info, &row, 1);
        }
        jpeg_finish_decompress(&state->info);
    }
    jpeg_destroy_decompress(&state->info);
    return true;
}

struct JpegEncode {
    jpeg_compress_struct info {};
    JpegError error {};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> rgb;
};

// Expects state->rgb to hold width × height × 3 bytes already. On success the caller owns
// state->buffer, which jpeg_destroy_compress does not release.
bool encodeJpeg(int width, int height, int quality, JpegEncode* state)
{
    state->info.err = jpeg_std_error(&state->error.manager);
    state->error.manager.error_exit = jpegErrorExit;
    state->error.manager.emit_message = jpegSilence;
    if (setjmp(state->error.jump)) {
        jpeg_destroy_compress(&state->info);
        return false;
    }
    jpeg_create_compress(&state->info);
    jpeg_mem_dest(&state->info, &state->buffer, &state->size);
    state->info.image_width = static_cast<JDIMENSION>(width);
    state->info.image_height = static_cast<JDIMENSION>(height);
    state->info.input_components = 3;
    state->info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; they also reset the quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&state->info);
    jpeg_set_quality(&state->info, quality, TRUE);
    jpeg_start_compress(&state->info, TRUE);
    while (state->info.next_scanline < state->info.image_height) {
        JSAMPROW row = state->rgb.data() + static_cast<size_t>(state->info.next_scanline) * static_cast<size_t>(width) * 3;
        jpeg_write_scanlines(&state->info, &row, 1);
    }
    // Stores the final buffer and length in `state`; until then state->size is not the length of
    // the picture.
    jpeg_finish_compress(&state->info);
    jpeg_destroy_compress(&state->info);
    return true;
}

bool isJpeg(std::vector<uint8_t> const& bytes) { return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF; }

bool isPng(std::vector<uint8_t> const& bytes)
{
    static constexpr uint8_t signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

// The simplified libpng API reports errors as return values, no jumps needed.
bool decodePng(std::vector<uint8_t> const& bytes, int& width, int& height, std::vector<uint8_t>* rgba)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return false;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // Without `rgba`, or over the limit, only the size is reported and the buffer is left alone.
    // The read was begun but not finished, so it must be freed here.
    if (!rgba || width > maximumSide || height > maximumSide) {
        png_image_free(&image);
        return true;
    }
    // Makes libpng convert grey, palette or 16-bit images to four 8-bit channels. PNG_IMAGE_SIZE
    // depends on the format, so this comes before the resize.
    image.format = PNG_FORMAT_RGBA;
    rgba->resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr)) {
        png_image_free(&image);
        rgba->clear();
        return false;
    }
    return true;
}

// 0.5 gives 127.5, which lround takes to 128. Clamping first keeps the cast from wrapping.
uint8_t channel(double value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

}

// Each hit builds a new image with copies of the entry, so two calls for one name return different
// pointers, and a later registration leaves images already handed out unchanged. A miss is
// recorded once, however often it is asked for.
std::shared_ptr<Image> Image::named(std::string const& name)
{
    auto found = catalogue().find(name);
    if (name.empty() || found == catalogue().end()) {
        auto& names = unresolved();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->name_ = name;
    image->size_ = found->second.size;
    image->glyph_ = found->second.glyph;
    image->shape_ = found->second.shape;
    image->glyphColor_ = found->second.color;
    return image;
}

// Assigning replaces the whole entry: a bitmap registered under an icon's name drops the icon's
// glyph and colour.
void Image::registerAsset(std::string const& name, Size size) { catalogue()[name] = { size, {}, {}, std::nullopt }; }

void Image::registerGlyph(std::string const& name, std::string const& glyph, Color color, Size size)
{
    catalogue()[name] = { size, glyph, {}, color };
}

void Image::registerShape(std::string const& name, std::string const& shape, Color color, Size size)
{
    catalogue()[name] = { size, {}, shape, color };
}

std::vector<std::string> Image::registerGlyphTable(std::string const& json)
{
    std::vector<std::string> unreadable;
    auto table = dict::parse(json);
    if (!table || !table->is_object())
        return { "(the table is no JSON object)" };
    for (auto const& [name, entry] : table->items()) {
        auto glyph = dict::string(entry, "glyph").value_or("");
        auto shape = dict::string(entry, "shape").value_or("");
        auto color = Color::fromHex(dict::string(entry, "color").value_or(""));
        // The two are equal when both are given or both are missing, so an entry needs exactly one
        // of them. A bad entry is noted and the rest of the table still loads.
        if (glyph.empty() == shape.empty() || !color) {
            unreadable.push_back(name);
            continue;
        }
        // Kept unless `size` holds exactly two numbers: [32, 20] replaces it, while [32] leaves 24
        // by 24 without making the entry unreadable.
        Size size { 24, 24 };
        if (auto sides = dict::array(entry, "size"); sides.size() == 2 && sides[0].is_number() && sides[1].is_number())
            size = { sides[0].get<double>(), sides[1].get<double>() };
        if (glyph.empty())
            registerShape(name, shape, *color, size);
        else
            registerGlyph(name, glyph, *color, size);
    }
    return unreadable;
}

std::vector<std::pair<std::string, std::string>> Image::glyphs()
{
    std::vector<std::pair<std::string, std::string>> result;
    for (auto const& [name, asset] : catalogue()) {
        if (!asset.glyph.empty())
            result.emplace_back(name, asset.glyph);
    }
    return result;
}

std::vector<std::string> Image::unresolvedNames() { return unresolved(); }

void Image::registerAssetDirectory(std::string const& path)
{
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception. The order is unspecified, so of a.png and a.jpg the one visited last keeps the
    // name "a".
    for (auto const& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.path().filename() == "images.json") {
            std::ifstream file(entry.path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (auto const& name : registerGlyphTable(text))
                std::fprintf(stderr, "image table %s: cannot read the entry \"%s\"\n", entry.path().c_str(), name.c_str());
            continue;
        }
        auto extension = entry.path().extension().string();
        if (extension != ".png" && extension != ".jpg" && extension != ".jpeg")
            continue;
        std::FILE* file = std::fopen(entry.path().c_str(), "rb");
        if (!file)
            continue;
        std::vector<uint8_t> bytes;
        uint8_t buffer[65536];
        size_t read;
        while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + read);
        std::fclose(file);
        auto image = fromData(bytes);
        // Only the size is kept, not the bytes. A file that cannot be decoded is registered too,
        // at 24 by 24, so named() still finds it.
        registerAsset(entry.path().stem().string(), image ? image->size() : Size { 24, 24 });
    }
}

void Image::clearAssets()
{
    catalogue().clear();
    unresolved().clear();
}

std::shared_ptr<Image> Image::fromData(std::vector<uint8_t> const& bytes)
{
    int width = 0;
    int height = 0;
    std::string format;
    if (isJpeg(bytes)) {
        auto state = std::make_unique<JpegDecode>();
        if (!decodeJpeg(bytes, state.get(), /*pixels=*/false))
            return nullptr;
        width = state->width;
        height = state->height;
        format = "jpeg";
    } else if (isPng(bytes)) {
        if (!decodePng(bytes, width, height, nullptr))
            return nullptr;
        format = "png";
    } else {
        return nullptr;
    }
    // Both decoders report an oversized image as a success, so the limit is enforced here.
    if (width <= 0 || height <= 0 || width > maximumSide || height > maximumSide)
        return nullptr;
    auto image = std::make_shared<Image>();
    image->size_ = { static_cast<double>(width), static_cast<double>(height) };
    image->data_ = bytes;
    // std::hash need only agree within one run of the program, so the digest must not be stored
    // and compared later.
    image->dataDigest_ = std::hash<std::string_view> {}(std::string_view(reinterpret_cast<char const*>(bytes.data()), bytes.size()));
    image->format_ = std::move(format);
    return image;
}

std::shared_ptr<Image> Image::filled(Size size, Color color)
{
    auto image = std::make_shared<Image>();
    image->size_ = { std::clamp(size.width, 0.0, double(maximumSide)), std::clamp(size.height, 0.0, double(maximumSide)) };
    image->fill_ = color;
    return image;
}

// Callers take an empty `rgba` as the sign of failure; width and height may be set even then.
Image::Pixels Image::pixels() const
{
    Pixels result;
    if (format_ == "jpeg") {
        auto state = std::make_unique<JpegDecode>();
        if (decodeJpeg(data_, state.get(), /*pixels=*/true) && !state->rgba.empty())
            result = { state->width, state->height, std::move(state->rgba) };
        return result;
    }
    if (format_ == "png") {
        if (!decodePng(data_, result.width, result.height, &result.rgba))
            result = {};
        return result;
    }
    // Assets and drawn images: a plain bitmap of their size.
    result.width = std::max(1, static_cast<int>(std::lround(size_.width)));
    // At least one pixel a side, so that a size of 0 by 0 gives a 1 by 1 bitmap and not an empty
    // buffer, which would read as a failure.
    result.height = std::max(1, static_cast<int>(std::lround(size_.height)));
    Color color = fill_.value_or(Color::clear());
    result.rgba.resize(static_cast<size_t>(result.width) * static_cast<size_t>(result.height) * 4);
    for (size_t i = 0; i < result.rgba.size(); i += 4) {
        result.rgba[i] = channel(color.red);
        result.rgba[i + 1] = channel(color.green);
        result.rgba[i + 2] = channel(color.blue);
        result.rgba[i + 3] = channel(color.alpha);
    }
    return result;
}

std::vector<uint8_t> Image::jpegData(double compressionQuality) const
{
    Pixels source = pixels();
    if (source.rgba.empty())
        return {};
    auto state = std::make_unique<JpegEncode>();
    state->rgb.resize(static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 3);
    for (size_t pixel = 0, count = state->rgb.size() / 3; pixel < count; ++pixel) {
        // Composite over white: JPEG has no alpha.
        double alpha = source.rgba[pixel * 4 + 3] / 255.0;
        // The colours are not premultiplied, so each is weighted by alpha here: 200 at alpha 51
        // gives 200 × 0.2 + 255 × 0.8 = 244.
        for (size_t c = 0; c < 3; ++c)
            state->rgb[pixel * 3 + c] = static_cast<uint8_t>(std::lround(source.rgba[pixel * 4 + c] * alpha + 255 * (1 - alpha)));
    }
    // 0.85 becomes 85. A result of 0 is raised to 1 in the call below, the bottom of libjpeg's
    // scale.
    int quality = static_cast<int>(std::lround(std::clamp(compressionQuality, 0.0, 1.0) * 100));
    std::vector<uint8_t> bytes;
    if (encodeJpeg(source.width, source.height, std::max(1, quality), state.get()) && state->buffer)
        bytes.assign(state->buffer, state->buffer + state->size);
    std::free(state->buffer);
    return bytes;
}

std::vector<uint8_t> Image::pngData() const
{
    Pixels source = pixels();
    if (source.rgba.empty())
        return {};
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Without a buffer the call only works out the size needed; the second call writes the bytes
    // and reports the length used.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source.rgba.data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}

std::shared_ptr<Image> Image::withRenderingMode(ImageRenderingMode mode) const
{
    auto copy = std::make_shared<Image>(*this);
    copy->renderingMode_ = mode;
    return copy;
}

// A tint also forces template mode. Calling withRenderingMode afterwards changes the mode but
// keeps the tint.
std::shared_ptr<Image> Image::withTintColor(Color color) const
{
    auto copy = std::make_shared<Image>(*this);
    copy->tintColor_ = color;
    copy->renderingMode_ = ImageRenderingMode::AlwaysTemplate;
    return copy;
}

// The tint wins over the table's colour. The colour given to filled() is not consulted, so such an
// image gives clear unless tinted.
Color patternColor(std::shared_ptr<Image> const& image)
{
    if (!image)
        return Color::clear();
    return image->tintColor().value_or(image->glyphColor().value_or(Color::clear()));
}

}

/*
 * Encodes, decodes and looks up images and checks how attributed text splits into runs, all
 * without a window. The decoding tests work on bytes alone and expect null for whatever cannot be
 * read. The lookup tests share one catalogue reached through static functions, so they clear it
 * before they start and again when they end. Names get into it as plain assets, as single glyphs
 * or through a JSON table, and failed lookups are remembered beside them.
 */
#include "platform/ui/Image.h"

#include "platform/ui/AttributedString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::Image;

TEST(Image, jpegAndPngRoundTripKeepTheSize)
{
    auto drawn = Image::filled({ 40, 30 }, ui::Color::rgb255(36, 133, 189));
    auto small = drawn->jpegData(0.1);
    auto large = drawn->jpegData(1.0);
    ASSERT_FALSE(small.empty());
    // Both encodings come from the same picture, so only the quality can account for the
    // difference in length.
    EXPECT_LT(small.size(), large.size()) << "quality trades size";

    auto decoded = Image::fromData(small);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->size(), (ui::Size { 40, 30 }));
    EXPECT_EQ(decoded->format(), "jpeg");

    // Re-encoding a downloaded image decodes its pixels first.
    auto png = Image::fromData(decoded->pngData());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->format(), "png");
    EXPECT_EQ(png->size(), (ui::Size { 40, 30 }));
    // The other direction: an image read from PNG data can be written as JPEG as well.
    EXPECT_FALSE(png->jpegData(0.5).empty());
}

TEST(Image, undecodableBytesGiveNoImage)
{
    auto jpeg = Image::filled({ 8, 8 }, ui::Color::white())->jpegData(0.8);
    // Ranges from no bytes at all to data that begins like a real format and then stops. A
    // familiar beginning is not enough to get an image, and the result is null rather than an
    // exception or an empty image.
    std::vector<std::vector<uint8_t>> bad {
        {},
        { 'G', 'I', 'F', '8', '9', 'a' },
        std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 4), // a JPEG cut short in its header
        { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0 },
    };
    for (auto const& bytes : bad)
        EXPECT_EQ(Image::fromData(bytes), nullptr);
}

TEST(Image, namedAssetsComeFromTheCatalogue)
{
    Image::clearAssets();
    // A name has to be registered before it can be found; the catalogue was emptied just above.
    EXPECT_EQ(Image::named("ic_error"), nullptr);
    Image::registerAsset("ic_error", { 64, 64 });
    auto image = Image::named("ic_error");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "ic_error");
    EXPECT_EQ(image->size(), (ui::Size { 64, 64 }));
    EXPECT_FALSE(image->pngData().empty());
    Image::clearAssets();
}

TEST(Image, theImageTableDrawsNamesWithGlyphsAndShapesAndReportsWhatItCannotRead)
{
    Image::clearAssets();
    // Returns the names of the entries that could not be used. One bad entry does not stop the
    // others from being registered.
    auto unreadable = Image::registerGlyphTable(R"({
        "ic_tab_home": { "glyph": "outlined/home", "color": "#2485BD" },
        "ic_error": { "glyph": "outlined/cloud_off", "color": "#16 3B83", "size": [80, 80] },
        "ic_cardTopShadow": { "shape": "cardTop", "color": "#FFFFFFFF", "size": [359, 56] },
        "ic_both": { "glyph": "outlined/home", "shape": "cardTop", "color": "#FFFFFF" },
        "ic_neither": { "color": "#FFFFFF" },
        "ic_oddSize": { "glyph": "outlined/menu", "color": "#000000", "size": ["24", 24] }
    })");
    // Sorted so that the comparison does not depend on the order in which the table was read.
    std::sort(unreadable.begin(), unreadable.end());
    // An entry needs exactly one of glyph and shape, and a colour that parses; ic_error fails
    // through the space in its colour. A bad size alone is not reported: ic_oddSize is kept with
    // the default size.
    EXPECT_EQ(unreadable, (std::vector<std::string> { "ic_both", "ic_error", "ic_neither" }));

    auto home = Image::named("ic_tab_home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->glyph(), "outlined/home");
    // The hex pairs 24, 85 and BD are 36, 133 and 189.
    EXPECT_EQ(home->glyphColor(), ui::Color::rgb255(36, 133, 189));
    EXPECT_EQ(home->size(), (ui::Size { 24, 24 })) << "icons are 24 points unless the table says";
    EXPECT_EQ(home->withTintColor(ui::Color::white())->glyph(), "outlined/home") << "a tinted copy is the same glyph";

    auto card = Image::named("ic_cardTopShadow");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shape(), "cardTop");
    // A shape is no glyph, so code that draws an image can tell the two kinds apart by which of
    // the names is empty.
    EXPECT_TRUE(card->glyph().empty());
    EXPECT_EQ(card->size(), (ui::Size { 359, 56 }));
    // The first number is given as text, so the whole size is dropped and 24 by 24 is used, not
    // just the one side.
    EXPECT_EQ(Image::named("ic_oddSize")->size(), (ui::Size { 24, 24 })) << "a size that is no pair of numbers";

    // Well-formed JSON of the wrong kind is reported as a single message in the same list that
    // otherwise holds names.
    EXPECT_EQ(Image::registerGlyphTable("[1, 2]"), (std::vector<std::string> { "(the table is no JSON object)" }));
    Image::clearAssets();
}

TEST(Image, namesNobodyDrawsAreRememberedOnceUntilTheCatalogueIsCleared)
{
    Image::clearAssets();
    Image::registerGlyph("ic_home", "outlined/home", ui::Color::white());
    EXPECT_NE(Image::named("ic_home"), nullptr);
    EXPECT_EQ(Image::named("ic_nowhere"), nullptr);
    EXPECT_EQ(Image::named("ic_nowhere"), nullptr);
    EXPECT_EQ(Image::named("icElsewhere"), nullptr);
    // Listed in the order first asked for, with the repeated name once. The name that was found
    // does not appear.
    EXPECT_EQ(Image::unresolvedNames(), (std::vector<std::string> { "ic_nowhere", "icElsewhere" }));
    EXPECT_EQ(Image::glyphs(), (std::vector<std::pair<std::string, std::string>> { { "ic_home", "outlined/home" } }));
    Image::clearAssets();
    EXPECT_TRUE(Image::unresolvedNames().empty());
}

TEST(AttributedString, runsSplitAndJoinAsAttributesChange)
{
    ui::AttributedString text("I agree to Terms & Conditions.");
    ui::TextAttributes link;
    link.underlineStyle = ui::UnderlineStyle::Single;
    link.foregroundColor = ui::Color::rgb255(0, 122, 255);
    auto at = text.string().find("Terms");
    text.addAttributes(link, at, 18);
    // "Terms" begins at 11 and the link covers 18 characters, up to the full stop. That leaves
    // three runs: the text before, the link and the final ".".
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.attributesAt(at + 3).underlineStyle, ui::UnderlineStyle::Single);
    EXPECT_EQ(text.attributesAt(0).underlineStyle, std::nullopt);

    ui::TextAttributes plain;
    // Replaces the attributes over the whole text. The three runs now carry equal attributes and
    // become one.
    text.setAttributes(plain, 0, text.length());
    EXPECT_EQ(text.runs().size(), 1u) << "equal neighbours join";

    // An icon in front of a label's text, as the label helper builds it.
    ui::AttributedString withIcon = ui::AttributedString::attachment({ nullptr, { 0, -3, 16, 16 } });
    // The attachment takes the place of one character in the string, so text can be appended after
    // it and the string begins with that character.
    withIcon.append(ui::AttributedString("Pending"));
    EXPECT_EQ(withIcon.string(), std::string(ui::AttributedString::attachmentCharacter) + "Pending");
    ASSERT_EQ(withIcon.attachments().size(), 1u);
    EXPECT_EQ(withIcon.attachments()[0].bounds, (ui::Rect { 0, -3, 16, 16 }));
    // The text is far shorter than 500 characters, so neither the text nor its runs change.
    text.addAttributes(link, 500, 10); // out of range: nothing
    EXPECT_EQ(text.runs().size(), 1u);
}

}

#include "platform/ui/Image.h"

#include "platform/ui/AttributedString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ui::Image;

TEST(Image, jpegAndPngRoundTripKeepTheSize)
{
    auto drawn = Image::filled({ 40, 30 }, ui::Color::rgb255(36, 133, 189));
    auto small = drawn->jpegData(0.1);
    auto large = drawn->jpegData(1.0);
    ASSERT_FALSE(small.empty());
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
    EXPECT_FALSE(png->jpegData(0.5).empty());
}

TEST(Image, undecodableBytesGiveNoImage)
{
    auto jpeg = Image::filled({ 8, 8 }, ui::Color::white())->jpegData(0.8);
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
    EXPECT_EQ(Image::named("ic_error"), nullptr);
    Image::registerAsset("ic_error", { 64, 64 });
    auto image = Image::named("ic_error");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "ic_error");
    EXPECT_EQ(image->size(), (ui::Size { 64, 64 }));
    EXPECT_FALSE(image->pngData().empty());
    Image::clearAssets();
}

TEST(AttributedString, runsSplitAndJoinAsAttributesChange)
{
    ui::AttributedString text("I agree to Terms & Conditions.");
    ui::TextAttributes link;
    link.underlineStyle = ui::UnderlineStyle::Single;
    link.foregroundColor = ui::Color::rgb255(0, 122, 255);
    auto at = text.string().find("Terms");
    text.addAttributes(link, at, 18);
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.attributesAt(at + 3).underlineStyle, ui::UnderlineStyle::Single);
    EXPECT_EQ(text.attributesAt(0).underlineStyle, std::nullopt);

    ui::TextAttributes plain;
    text.setAttributes(plain, 0, text.length());
    EXPECT_EQ(text.runs().size(), 1u) << "equal neighbours join";

    // An icon in front of a label's text, as the label helper builds it.
    ui::AttributedString withIcon = ui::AttributedString::attachment({ nullptr, { 0, -3, 16, 16 } });
    withIcon.append(ui::AttributedString("Pending"));
    EXPECT_EQ(withIcon.string(), std::string(ui::AttributedString::attachmentCharacter) + "Pending");
    ASSERT_EQ(withIcon.attachments().size(), 1u);
    EXPECT_EQ(withIcon.attachments()[0].bounds, (ui::Rect { 0, -3, 16, 16 }));
    text.addAttributes(link, 500, 10); // out of range: nothing
    EXPECT_EQ(text.runs().size(), 1u);
}

}

#include "app/Helper/Extension/LabelAddImage.h"

#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelAddImage, putsTheIconDirectlyBeforeTheText)
{
    ui::Image::registerAsset("icVerified", { 24, 24 });
    ui::Label label;
    label.setFont(ui::Font::systemFont(15));
    label.setText("Verified");
    plenwick::addImage(label, "icVerified");

    ASSERT_TRUE(label.attributedText());
    EXPECT_EQ(label.attributedText()->string(), std::string(ui::AttributedString::attachmentCharacter) + "Verified");
    auto attachments = label.attributedText()->attachments();
    ASSERT_EQ(attachments.size(), 1u);
    ASSERT_TRUE(attachments[0].image);
    EXPECT_EQ(attachments[0].image->name(), "icVerified");
    EXPECT_EQ(attachments[0].bounds, ui::Rect(0, -3, 16, 16)) << "on the descent of a 15-point font";
    ui::Image::clearAssets();
}

TEST(LabelAddImage, leavesALabelWithoutTextAlone)
{
    ui::Label label;
    plenwick::addImage(label, "icVerified");
    EXPECT_FALSE(label.attributedText());
    EXPECT_FALSE(label.text());
}

}

// Every picture the app names is in its image table or among its bitmaps, and every glyph the
// table names is in the installed icon set: a screen never asks for a picture nobody draws.
#include "app/CustomViews/ErrorView.h"
#include "app/Helper/Enums/LeftMenuItem.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListTableViewCell.h"
#include "app/Modules/Transactions/View/FilterSheetTable.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace plenwick;

namespace {

class ImageNamesTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;

    void SetUp() override
    {
        ui::Image::clearAssets();
        ui::Image::registerAssetDirectory(PW_SOURCE_DIR "/config/resources");
    }
    void TearDown() override { ui::Image::clearAssets(); }
};

TEST_F(ImageNamesTest, everyPictureTheScreensNameResolves)
{
    registerAllStoryboards();
    for (auto const& [board, scene] : ui::allScenes()) {
        SCOPED_TRACE(board + "/" + scene);
        auto controller = ui::instantiate(board, scene);
        ASSERT_NE(controller, nullptr);
        controller->view()->layoutIfNeeded();
    }
    // Pictures chosen in code rather than in a scene: the side menu's rows in both states,
    // the card pieces of the filter sheets and payment modes, the error view, the scheme list's
    // selection pattern.
    for (auto item : { LeftMenuItem::rudDetails, LeftMenuItem::accountStatement, LeftMenuItem::learn, LeftMenuItem::aboutUs,
             LeftMenuItem::helpAndSupport, LeftMenuItem::fAQs, LeftMenuItem::shareApp, LeftMenuItem::logout }) {
        EXPECT_NE(ui::Image::named(std::string(selectedImageName(item))), nullptr);
        EXPECT_NE(ui::Image::named(std::string(deSelectedImageName(item))), nullptr);
    }
    for (int row = 0; row < 3; ++row)
        EXPECT_NE(ui::Image::named(filterCardImage({ row, 0 }, 3)), nullptr);
    ErrorView error({ 0, 0, 375, 300 });
    EXPECT_NE(error.smileyImageView->image(), nullptr);
    SchemeListTableViewCell schemeRow;
    schemeRow.showGridSelection();
    ASSERT_NE(schemeRow.selectedBackgroundView, nullptr);
    auto fill = schemeRow.selectedBackgroundView->backgroundColor();
    EXPECT_TRUE(fill && fill->alpha > 0) << "the pattern's colour fills it";

    EXPECT_EQ(ui::Image::unresolvedNames(), std::vector<std::string> {}) << "named by a screen, drawn by nobody";
}

TEST_F(ImageNamesTest, everyGlyphOfTheTableIsInTheIconSet)
{
    auto glyphs = ui::Image::glyphs();
    ASSERT_GT(glyphs.size(), 20u) << "the image table was read";
    for (auto const& [name, glyph] : glyphs) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(PW_ICON_DIR) / (glyph + ".svg")))
            << name << " names the glyph " << glyph << ", which the icon set lacks";
    }
    for (char const* bitmap : { "ic_welcomeBg1", "ic_welcomeBg2", "ic_welcomeBg3" }) {
        auto image = ui::Image::named(bitmap);
        ASSERT_NE(image, nullptr) << bitmap;
        EXPECT_TRUE(image->glyph().empty()) << "the welcome pictures stay bitmaps";
    }
}

}

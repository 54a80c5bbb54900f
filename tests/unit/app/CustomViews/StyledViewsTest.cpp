/*
 * Checks that the app's styled labels, buttons and plain views put their own fonts, colours,
 * corners, borders and shadows in place when layout runs. Each test builds views the way a scene
 * does, sets properties on them, drains the manual clock so the queued layout happens, then reads
 * back the view and its layer. The tables hold factories returning the base view type, and the
 * loops cast the result to a label or button. Once a view has been laid out, a test must ask for
 * layout or display again before the next pass can restyle it.
 */
#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BorderView.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CardView.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GradientView.h"
#include "app/CustomViews/GreyButton.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/StatusBarImageView.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/CustomViews/WhiteButton.h"
#include "platform/ui/Label.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/app/CustomViews/UiPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace plenwick;

namespace {

// None of the expected looks uses this font, so a label or button still showing it after a layout
// fails its comparison.
ui::Font const sceneFont { "Helvetica", 30 };
ui::Color const sceneColor = ui::Color::rgb255(200, 10, 10);

// Views come from scenes: the coder constructor, then awakeFromNib.
template<class V>
std::shared_ptr<ui::View> fromScene()
{
    // Returning the base type gives every instantiation the same signature, so one table can hold
    // factories for unrelated view classes.
    return ui::View::fromScene<V>("styled");
}

// Layout is queued work here, so nothing is styled until a test calls layoutPass. The clock is
// built before the test body runs, which means the views a test makes already find it in place.
class StyledViews : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    void layoutPass() { clock.runUntilIdle(); }
};

// Runs each label through two layouts, the first over values set before any layout and the second
// over values set after one. A label that styled itself only once would pass the first and fail
// the second.
TEST_F(StyledViews, labelsReplaceWhatTheSceneOrScreenSetAtEveryLayout)
{
    struct Case {
        char const* name;
        std::function<std::shared_ptr<ui::View>()> make;
        ui::Font font;
        ui::Color textColor;
        // True only for DarkContentLabel, whose white background survives layout; the other labels
        // come out with a clear one.
        bool keepsBackground;
    };
    Case const cases[] = {
        { "GridHeadingLabel", fromScene<GridHeadingLabel>, { "Roboto-Medium", 14 }, AppColors::nearBlack, false },
        { "PageHeadingLabel", fromScene<PageHeadingLabel>, { "Roboto-Medium", 16 }, AppColors::nearBlack, false },
        { "CardHeadingLabel", fromScene<CardHeadingLabel>, { "Roboto-Medium", 16 }, AppColors::darkBlue, false },
        { "TitleLabel", fromScene<TitleLabel>, { "Roboto-Medium", 16 }, AppColors::darkBlue, false },
        { "NavTitleLabel", fromScene<NavTitleLabel>, { "Roboto-Regular", 16 }, ui::Color::white(), false },
        { "BlueContentLabel", fromScene<BlueContentLabel>, { "Roboto-Regular", 12 }, AppColors::blue, false },
        { "LightContentLabel", fromScene<LightContentLabel>, { "Roboto-Regular", 14 }, AppColors::grey, false },
        { "DarkContentLabel", fromScene<DarkContentLabel>, { "Roboto-Regular", 14 }, AppColors::nearBlack, true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = c.make();
        // A cast to a reference throws when the view is no label, so a wrong factory ends the test
        // here instead of giving a null pointer to the calls below.
        auto& label = dynamic_cast<ui::Label&>(*view);
        // The background is set to white, not clear, so that a label which clears it can be told
        // from one which leaves it alone.
        auto restyle = [&] {
            label.setFont(sceneFont);
            label.setTextColor(sceneColor);
            label.setBackgroundColor(ui::Color::white());
        };
        restyle(); // what the scene set
        for (int pass = 0; pass < 2; ++pass) {
            layoutPass();
            EXPECT_EQ(label.font(), c.font);
            EXPECT_EQ(label.textColor(), c.textColor);
            EXPECT_EQ(label.backgroundColor(), c.keepsBackground ? ui::Color::white() : ui::Color::clear());
            restyle(); // what a screen set later; the next layout replaces it again
            // Asks for the layout that the next turn of the loop runs.
            label.setNeedsLayout();
        }
    }
}

// The label's colour comes from its titleColor property, not from the text colour set directly:
// white wins over sceneColor, and over the dark blue the table above expects when the property is
// left alone.
TEST_F(StyledViews, titleLabelTakesItsColourPropertyAtLayout)
{
    auto label = ui::View::fromScene<TitleLabel>();
    label->titleColor = ui::Color::white();
    label->setTextColor(sceneColor);
    layoutPass();
    EXPECT_EQ(label->textColor(), ui::Color::white());
}

struct ButtonLook {
    ui::Color background;
    ui::Font font;
    ui::Color titleColor;
};

// Shared by the filled and the text buttons, so it compares only what both kinds set. Corners,
// border and shadow differ between them and stay in the tests.
void expectLook(ui::Button const& button, ButtonLook const& look)
{
    EXPECT_EQ(button.backgroundColor(), look.background);
    EXPECT_EQ(button.titleLabel()->font(), look.font);
    EXPECT_EQ(button.titleColor(ui::ControlState::Normal), look.titleColor);
    // Only the normal state is set; the others keep deriving from it.
    EXPECT_EQ(button.titleColor(ui::ControlState::Highlighted), look.titleColor);
    EXPECT_EQ(button.titleColor(ui::ControlState::Disabled), look.titleColor);
}

TEST_F(StyledViews, filledButtonsApplyBackgroundFontCornersBorderAndShadowAtEveryLayout)
{
    struct Case {
        char const* name;
        std::function<std::shared_ptr<ui::View>()> make;
        ButtonLook look;
        // Kept outside ButtonLook because the text buttons have no shadow. The white button's
        // falls 2 points down, the other two fall 3.
        ui::Size shadowOffset;
    };
    Case const cases[] = {
        { "BlueButton", fromScene<BlueButton>, { AppColors::blue, { "Roboto-Medium", 16 }, ui::Color::white() }, { 0, 3 } },
        { "GreyButton", fromScene<GreyButton>, { AppColors::darkGrey, { "Roboto-Medium", 16 }, ui::Color::white() }, { 0, 3 } },
        { "WhiteButton", fromScene<WhiteButton>, { ui::Color::white(), { "Roboto-Medium", 18 }, AppColors::blue }, { 0, 2 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = c.make();
        auto& button = dynamic_cast<ui::Button&>(*view);
        // Every turn spoils the look before asking for layout, so the second one shows that a
        // button already styled is styled again.
        for (int pass = 0; pass < 2; ++pass) {
            button.setBackgroundColor(sceneColor);
            button.titleLabel()->setFont(sceneFont);
            button.setTitleColor(sceneColor, ui::ControlState::Normal);
            button.layer().cornerRadius = 20;
            button.layer().borderWidth = 2;
            button.setNeedsLayout();
            layoutPass();
            expectLook(button, c.look);
            EXPECT_EQ(button.layer().cornerRadius, 4);
            EXPECT_EQ(button.layer().borderWidth, 0);
            EXPECT_EQ(button.layer().borderColor, ui::Color::clear());
            EXPECT_EQ(button.layer().shadowColor, ui::Color::black());
            // 0.34 has no exact binary form, so this comparison allows a few units of rounding
            // where the whole numbers around it are compared exactly.
            EXPECT_FLOAT_EQ(button.layer().shadowOpacity, 0.34F);
            EXPECT_EQ(button.layer().shadowRadius, 3);
            EXPECT_EQ(button.layer().shadowOffset, c.shadowOffset);
        }
    }
}

// Both properties are set before the first layout and read during it. The grey button sets only
// its colour, and its radius therefore stays at the default of 4.
TEST_F(StyledViews, blueButtonShowsTheColourAndRadiusItsSceneSet)
{
    auto button = ui::View::fromScene<BlueButton>();
    button->bgColor = AppColors::turquoise;
    button->cornerRadius = 12;
    layoutPass();
    EXPECT_EQ(button->backgroundColor(), AppColors::turquoise);
    EXPECT_EQ(button->layer().cornerRadius, 12);

    auto grey = ui::View::fromScene<GreyButton>();
    grey->bgColor = AppColors::blue;
    layoutPass();
    EXPECT_EQ(grey->backgroundColor(), AppColors::blue);
    EXPECT_EQ(grey->layer().cornerRadius, 4);
}

TEST_F(StyledViews, textButtonsSetTextOnlyAndLeaveCornersBorderAndShadow)
{
    struct Case {
        char const* name;
        std::function<std::shared_ptr<ui::View>()> make;
        ButtonLook look;
    };
    Case const cases[] = {
        { "BluishTextButton", fromScene<BluishTextButton>, { ui::Color::clear(), { "Roboto-Medium", 16 }, AppColors::blue } },
        { "TurquoiseBlueTextButton", fromScene<TurquoiseBlueTextButton>, { ui::Color::clear(), { "Roboto-Regular", 16 }, AppColors::turquoise } },
        { "BalckTextButton", fromScene<BalckTextButton>, { ui::Color::clear(), { "Roboto-Regular", 14 }, AppColors::nearBlack } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = c.make();
        auto& button = dynamic_cast<ui::Button&>(*view);
        button.setBackgroundColor(sceneColor);
        button.titleLabel()->setFont(sceneFont);
        // The same 20 and 2 that the filled buttons turn into 4 and 0; here they must come through
        // layout unchanged, while the background and font are replaced.
        button.layer().cornerRadius = 20;
        button.layer().borderWidth = 2;
        layoutPass();
        expectLook(button, c.look);
        EXPECT_EQ(button.layer().cornerRadius, 20);
        EXPECT_EQ(button.layer().borderWidth, 2);
        EXPECT_EQ(button.layer().shadowOpacity, 0) << "no shadow";
    }
}

TEST_F(StyledViews, cardTakesItsRadiusAtOnceAndItsShadowAtLayout)
{
    auto card = ui::View::fromScene<CardView>();
    layoutPass();
    EXPECT_EQ(card->layer().cornerRadius, 4);
    EXPECT_FLOAT_EQ(card->layer().shadowOpacity, 0.34F);
    EXPECT_EQ(card->layer().shadowRadius, 4);
    EXPECT_EQ(card->layer().shadowOffset, (ui::Size { 0, 2 }));

    // With no layout between this line and the checks, the return to 0 has to come from setRadius
    // itself.
    card->layer().borderWidth = 3;
    card->setRadius(10);
    EXPECT_EQ(card->layer().cornerRadius, 10) << "before the next layout";
    EXPECT_EQ(card->layer().borderWidth, 0);
    // Changes the layer behind the view's back. Layout brings back 10, which shows that the view
    // remembers its radius and does not read it from the layer.
    card->layer().cornerRadius = 1;
    card->setNeedsLayout();
    layoutPass();
    EXPECT_EQ(card->layer().cornerRadius, 10);
}

// The setter writes to the layer at once, so the bordered view is checked without a layout pass.
// Taking the colour away makes the border clear but does not undo the width.
TEST_F(StyledViews, borderViewHasABorderOnlyOnceItsColourIsSet)
{
    auto plain = ui::View::fromScene<BorderView>();
    layoutPass();
    EXPECT_EQ(plain->layer().borderWidth, 0);

    auto bordered = ui::View::fromScene<BorderView>();
    bordered->setBorderColor(AppColors::blue);
    EXPECT_EQ(bordered->layer().borderColor, AppColors::blue);
    EXPECT_EQ(bordered->layer().borderWidth, 1);
    bordered->setBorderColor(std::nullopt);
    EXPECT_EQ(bordered->layer().borderColor, ui::Color::clear());
    EXPECT_EQ(bordered->layer().borderWidth, 1) << "the width stays 1 without a colour";
}

TEST_F(StyledViews, bottomBarHeaderAndStatusBarApplyTheirLookAtLayout)
{
    auto bottom = ui::View::fromScene<BottomView>();
    auto header = ui::View::fromScene<NavHeaderView>();
    auto statusBar = ui::View::fromScene<StatusBarImageView>();
    // Both views start white, so the dark blue checked below can only come from layout.
    header->setBackgroundColor(ui::Color::white());
    statusBar->setBackgroundColor(ui::Color::white());
    layoutPass();
    EXPECT_FLOAT_EQ(bottom->layer().shadowOpacity, 0.3F);
    EXPECT_EQ(bottom->layer().shadowOffset, (ui::Size { 0, -3 })) << "cast upwards";
    EXPECT_EQ(header->backgroundColor(), AppColors::darkBlue);
    EXPECT_EQ(header->layer().shadowOpacity, 0) << "the header casts no shadow";
    EXPECT_EQ(statusBar->backgroundColor(), AppColors::darkBlue);
}

TEST_F(StyledViews, gradientShowsOnlyTheNewestLayerSizedToTheFrame)
{
    auto gradient = ui::View::fromScene<GradientView>();
    gradient->setFrame({ 10, 20, 300, 120 });
    layoutPass();
    // Fatal on failure, because the next line indexes the first sublayer. With neither colour set,
    // the gradient still has its layer, running from clear to clear.
    ASSERT_EQ(gradient->layer().sublayers.size(), 1U);
    EXPECT_EQ(gradient->layer().sublayers[0]->colors, (std::vector { ui::Color::clear(), ui::Color::clear() }));

    gradient->startColor = AppColors::darkBlue;
    gradient->endColor = AppColors::blue;
    gradient->setFrame({ 10, 20, 375, 200 });
    // The gradient is rebuilt on display, so this test asks for that and not for layout. The count
    // must still be 1 afterwards: the old layer is replaced, not covered.
    gradient->setNeedsDisplay();
    layoutPass();
    ASSERT_EQ(gradient->layer().sublayers.size(), 1U);
    auto const& layer = *gradient->layer().sublayers[0];
    // A sublayer's frame is in its parent's coordinates, so the view's own origin of 10, 20 drops
    // out and only its new size remains.
    EXPECT_EQ(layer.frame, (ui::Rect { 0, 0, 375, 200 }));
    EXPECT_EQ(layer.colors, (std::vector { AppColors::darkBlue, AppColors::blue }));
    EXPECT_EQ(layer.startPoint, (ui::Point { 0.5, 0 })) << "top to bottom";
}

}

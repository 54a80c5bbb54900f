/*
 * Checks a text field that carries its own underline, warning label and floating placeholder
 * label. Each test gets a fresh field, and a manual clock takes the place of the run loop, so
 * queued layout and drawing wait until pass() runs them. The tests lean on that split: an
 * assertion before pass() shows what an edit or a call does at once, one after it shows what
 * layout and drawing settle. Every frame is in the field's own coordinates, and the decorations
 * may lie outside its bounds.
 */
#include "app/CustomViews/CustomTextField.h"

#include "app/CustomViews/AppColors.h"
#include "platform/ui/Label.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/app/CustomViews/UiPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using plenwick::CustomTextField;

namespace {

class CustomTextFieldTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the clock is already there when
    // the field is made and still there when it goes.
    test::ManualClockScope clock;
    std::shared_ptr<CustomTextField> field = makeField();

    static std::shared_ptr<CustomTextField> makeField()
    {
        auto field = ui::View::fromScene<CustomTextField>("userNameTextField");
        // The expected frames below follow from this size: the 40 points of height put the
        // underline at y 40 and the warning under it, and both take the 343 points of width.
        field->setFrame({ 16, 200, 343, 40 });
        field->setPlaceholder("User ID");
        return field;
    }
    void pass() { clock.runUntilIdle(); }
    // Floating is judged by parentage alone: the label floats while it is a direct subview of the
    // field. Its position, text and font need checks of their own.
    bool floats() const { return field->placeholderLabel->superview() == field.get(); }
    int count(ui::Label const& label) const
    {
        // Compares addresses, so it tells how often this very label hangs directly under the
        // field: 0 when detached, 1 when in place.
        return static_cast<int>(std::count_if(field->subviews().begin(), field->subviews().end(),
            [&](auto const& view) { return view.get() == &label; }));
    }
};

TEST_F(CustomTextFieldTest, firstCharacterFloatsThePlaceholderAndLastOneReturnsIt)
{
    pass(); // first drawing: underline and warning label in place
    EXPECT_FALSE(floats());
    // The underline starts at y 40, just past the field's last point, so it would be cut off if
    // the field clipped to its bounds.
    EXPECT_EQ(field->lineLabel->frame(), (ui::Rect { 0, 40, 343, 1 }));
    EXPECT_EQ(field->lineLabel->backgroundColor(), CustomTextField::emptyLineColor);
    EXPECT_FALSE(field->clipsToBounds());
    EXPECT_EQ(field->textColor(), CustomTextField::fieldTextColor);

    ASSERT_TRUE(field->typeText("a"));
    EXPECT_TRUE(floats()) << "at the edit, before any layout";
    EXPECT_EQ(field->placeholderLabel->frame().origin, (ui::Point { 0, -12 }));
    EXPECT_EQ(field->placeholderLabel->text(), "User ID");
    EXPECT_EQ(field->placeholderLabel->font(), (ui::Font { "Roboto-Regular", 12 }));
    EXPECT_EQ(field->placeholderLabel->textColor(), plenwick::AppColors::grey);
    EXPECT_GT(field->placeholderLabel->frame().width(), 0) << "sized to its text";
    EXPECT_EQ(field->lineLabel->backgroundColor(), CustomTextField::filledLineColor);
    EXPECT_EQ(field->subviews().back(), field->placeholderLabel) << "on top";

    ASSERT_TRUE(field->typeText("b"));
    pass(); // the redraw after the edit keeps the filled look
    EXPECT_TRUE(floats());
    EXPECT_EQ(field->lineLabel->backgroundColor(), CustomTextField::filledLineColor);

    // The field holds "ab" here, so the first delete leaves "a" and the label must stay; only the
    // second delete empties the field.
    ASSERT_TRUE(field->deleteBackward());
    EXPECT_TRUE(floats());
    ASSERT_TRUE(field->deleteBackward());
    EXPECT_FALSE(floats());
    EXPECT_EQ(field->lineLabel->backgroundColor(), CustomTextField::emptyLineColor);
    // Layout decides again from the text, and must reach the same answer as the edit did, or the
    // look would flip one pass later.
    pass();
    EXPECT_FALSE(floats());
    EXPECT_EQ(field->lineLabel->backgroundColor(), CustomTextField::emptyLineColor);
}

TEST_F(CustomTextFieldTest, textSetInCodeFloatsAtTheNextLayout)
{
    pass();
    field->setText("ABCDE1234F");
    EXPECT_FALSE(floats()) << "code fires no editing event";
    pass();
    EXPECT_TRUE(floats());
    EXPECT_EQ(field->lineLabel->backgroundColor(), CustomTextField::filledLineColor);

    field->setText("");
    pass();
    EXPECT_FALSE(floats());
}

TEST_F(CustomTextFieldTest, fieldWithoutPlaceholderFloatsAnEmptyLabel)
{
    // No placeholder is nullopt, which is not the same as an empty string: the label is still
    // attached, with no text at all.
    field->setPlaceholder(std::nullopt);
    pass();
    ASSERT_TRUE(field->typeText("1"));
    EXPECT_TRUE(floats());
    EXPECT_EQ(field->placeholderLabel->text(), std::nullopt);
}

TEST_F(CustomTextFieldTest, keepsOneWarningLabelAndOneOfEachDecoration)
{
    field->warningLabelTitle = "";
    pass();
    ASSERT_EQ(count(*field->warningLabel), 1);
    // The warning starts 5 points under the field: 40 + 5 = 45.
    EXPECT_EQ(field->warningLabel->frame(), (ui::Rect { 0, 45, 343, 30 }));
    EXPECT_EQ(field->warningLabel->font(), (ui::Font { "Roboto-Regular", 11 }));
    EXPECT_EQ(field->warningLabel->numberOfLines(), 0);

    field->showWarningLabelWithString("Please enter user ID");
    // The colour changes between two warnings, so the second call has to reuse the existing label
    // and also bring it up to date.
    field->warningTextColor = ui::Color::rgb255(242, 22, 22);
    field->showWarningLabelWithString("Spaces are not allowed");
    EXPECT_EQ(count(*field->warningLabel), 1);
    EXPECT_EQ(field->warningLabel->text(), "Spaces are not allowed");
    EXPECT_EQ(field->warningLabel->textColor(), ui::Color::rgb255(242, 22, 22));

    // Edits, layouts and redraws never add a second copy of anything.
    ASSERT_TRUE(field->typeText("ab"));
    for (int i = 0; i < 3; ++i) {
        field->setNeedsLayout();
        field->setNeedsDisplay();
        pass();
    }
    EXPECT_EQ(count(*field->warningLabel), 1);
    EXPECT_EQ(count(*field->lineLabel), 1);
    EXPECT_EQ(count(*field->placeholderLabel), 1);
    // An action added again at each layout or redraw would pile up, and one edit would then run
    // the handler several times.
    EXPECT_EQ(field->actionCount(ui::ControlEvent::EditingChanged), 1U);

    field->showWarningLabelWithString("");
    EXPECT_EQ(field->warningLabel->text(), "");
    EXPECT_EQ(count(*field->warningLabel), 1) << "an empty warning keeps the label in place";
}

TEST_F(CustomTextFieldTest, warningFollowsTheFieldsWidthAtTheNextEdit)
{
    pass();
    field->setFrame({ 16, 200, 300, 50 });
    // There is no pass() after the frame changes, so the edit itself must place the label anew: 50
    // + 5 = 55, at the new width of 300.
    ASSERT_TRUE(field->typeText("x"));
    EXPECT_EQ(field->warningLabel->frame(), (ui::Rect { 0, 55, 300, 30 }));
}

TEST_F(CustomTextFieldTest, editingRectIsInsetOnEachSide)
{
    field->insetX = 10;
    // The inset comes off both sides: 343 - 2 × 10 = 323 across, and with insetY at 4, 40 - 2 × 4
    // = 32 down.
    EXPECT_EQ(field->editingRect(field->bounds()), (ui::Rect { 10, 0, 323, 40 }));
    field->insetY = 4;
    EXPECT_EQ(field->editingRect(field->bounds()), (ui::Rect { 10, 4, 323, 32 }));
}

}

namespace {

// A disabled field is drawn faded, whatever screen disables it; enabled again it is whole,
// and an alpha a screen chose for its own ends is left as the screen set it.
TEST_F(CustomTextFieldTest, aDisabledFieldIsDrawnFaded)
{
    struct Case {
        char const* why;
        double alphaBefore;
        bool enabled;
        double alphaAfter;
    };
    // The cases run in order on one field, and each alphaBefore is what the case before it left
    // behind, so they can't be reordered freely.
    Case const cases[] = {
        { "disabled", 1.0, false, CustomTextField::disabledAlpha },
        { "disabled twice stays at one fade", CustomTextField::disabledAlpha, false, CustomTextField::disabledAlpha },
        { "enabled again", CustomTextField::disabledAlpha, true, 1.0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(field->alpha(), c.alphaBefore);
        field->setEnabled(c.enabled);
        pass();
        EXPECT_EQ(field->alpha(), c.alphaAfter);
    }

    auto hidden = makeField();
    // A field hidden through its alpha goes through disabled and back. If enabling simply set 1.0,
    // the field would appear on the screen.
    hidden->setAlpha(0);
    hidden->setEnabled(false);
    hidden->setEnabled(true);
    EXPECT_EQ(hidden->alpha(), 0) << "a screen's own alpha is kept";
}

}

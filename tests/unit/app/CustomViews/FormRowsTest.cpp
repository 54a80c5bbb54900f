// A field's warning pushes the rows below it when it needs more room than they leave, and gives
// the room back when it clears or its row hides; hidden rows give up their band, and they and
// blank messages push nothing.
#include "app/CustomViews/FormRows.h"

#include "app/CustomViews/CollapsingRows.h"
#include "app/CustomViews/CustomTextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using plenwick::CustomTextField;
namespace FormRows = plenwick::FormRows;

namespace {

// The warning label is 30 high unless its text takes more.
constexpr double warningHeight = 30;

// 272 points across, an 11-point warning takes 49 characters a line.
std::string const oneLine = "Minimum Length of Password should be 8";
std::string const twoLines = "Password must hold a capital letter, a small letter, a digit and one of !@#$%";
std::string const threeLines = twoLines + ", and it must differ from your last three passwords";

class FormRowsTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    std::shared_ptr<ui::ScrollView> form = std::make_shared<ui::ScrollView>(ui::Rect { 0, 88, 320, 400 });
    // Rows 80 apart: 40 under each field, less room than a warning and the next caption take.
    CustomTextField* first = add<CustomTextField>("first", { 24, 20, 272, 40 });
    CustomTextField* second = add<CustomTextField>("second", { 24, 100, 272, 40 });
    ui::Button* submit = add<ui::Button>("submit", { 24, 180, 272, 48 });

    FormRowsTest()
    {
        form->setContentSize({ 320, 260 });
        pass(); // drawn: each field has its warning label
    }

    template<class V>
    V* add(std::string name, ui::Rect frame)
    {
        auto view = std::make_shared<V>(frame);
        view->name = std::move(name);
        form->addSubview(view);
        return view.get();
    }
    void pass() { clock.runUntilIdle(); }
    // Where a warning's label ends, and where the next field's floating caption starts.
    static double warningFoot(CustomTextField const& field) { return field.frame().maxY() + field.warningLabel->frame().maxY() - field.bounds().height(); }
    static double captionTop(CustomTextField const& field) { return field.frame().minY() - FormRows::captionRise; }
};

TEST_F(FormRowsTest, aWarningPushesWhatFollowsByTheRoomItNeeds)
{
    struct Case {
        char const* what;
        std::string warning;
        double push; // of every row below, and of the content's height
    };
    // 5 under the field, 30 high (or the text's 3 × 13.2), the gap, the next caption's 12.
    Case const cases[] = {
        { "no warning", "", 0 },
        { "one line", oneLine, 40 + 5 + 30 + FormRows::gap + 12 - 80 },
        { "two lines", twoLines, 40 + 5 + 30 + FormRows::gap + 12 - 80 },
        { "three lines", threeLines, 40 + 5 + 3 * 13.2 + FormRows::gap + 12 - 80 },
        // A rule's success may be a single space: it says nothing.
        { "a blank", " ", 0 },
        { "blank lines", " \n \t", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        first->showWarningLabelWithString(c.warning);
        pass();
        EXPECT_NEAR(second->frame().minY(), 100 + c.push, 0.01);
        EXPECT_NEAR(submit->frame().minY(), 180 + c.push, 0.01);
        EXPECT_NEAR(form->contentSize().height, 260 + c.push, 0.01);
        if (c.push > 0) {
            EXPECT_NEAR(warningFoot(*first) + FormRows::gap, captionTop(*second), 0.01) << "clear of the next caption, no further";
        }
        EXPECT_GE(first->warningLabel->frame().height(), warningHeight);
    }
}

TEST_F(FormRowsTest, warningsAddUpAndAClearedOneGivesItsRoomBack)
{
    first->showWarningLabelWithString(twoLines);
    // A screen's binding sets the label's text itself: that makes room as well. Three lines need
    // more than the 40 points under the field.
    second->warningLabel->setText(threeLines);
    pass();
    double push = 40 + 5 + 30 + FormRows::gap + 12 - 80;
    EXPECT_NEAR(second->frame().minY(), 100 + push, 0.01);
    EXPECT_NEAR(warningFoot(*second) + FormRows::gap, submit->frame().minY(), 0.01) << "a button has no caption over it";
    EXPECT_GT(submit->frame().minY(), 180 + push) << "the second warning pushes on top of the first";

    first->showWarningLabelWithString("");
    pass();
    EXPECT_EQ(second->frame().minY(), 100);
    EXPECT_NEAR(warningFoot(*second) + FormRows::gap, submit->frame().minY(), 0.01);

    second->warningLabel->setText(twoLines);
    pass();
    EXPECT_EQ(submit->frame().minY(), 180) << "two lines fit the room under the field";

    second->warningLabel->setText("");
    pass();
    EXPECT_EQ(submit->frame().minY(), 180);
    EXPECT_EQ(form->contentSize().height, 260);
}

TEST_F(FormRowsTest, aHiddenRowPushesNothingAndARowMovedByTheScreenIsTakenWhereItIs)
{
    plenwick::CollapsingRows rows(*form, { first, second, submit });
    second->showWarningLabelWithString(threeLines);
    second->setHidden(true);
    rows.update();
    pass();
    EXPECT_EQ(submit->frame().minY(), 100) << "the hidden row gives up its place, and its warning takes none";
    EXPECT_EQ(form->contentSize().height, 180);

    second->setHidden(false);
    rows.update();
    first->showWarningLabelWithString(twoLines);
    pass();
    double push = 40 + 5 + 30 + FormRows::gap + 12 - 80;
    EXPECT_NEAR(second->frame().minY(), 100 + push, 0.01);
    EXPECT_NEAR(submit->frame().minY(), warningFoot(*second) + FormRows::gap, 0.01) << "from where the screen put it back";

    second->setHidden(true);
    rows.update();
    EXPECT_EQ(submit->frame().minY(), 100) << "the first warning leaves room enough above a button";
}

// A hidden field or line of text gives up its band (its top to the next row's), without a call,
// below the rows that show across it; a hidden spinner or button keeps its place for when it
// shows.
TEST_F(FormRowsTest, aHiddenRowGivesUpItsBandBelowWhatShowsAcrossIt)
{
    second->setHidden(true);
    pass();
    EXPECT_EQ(submit->frame().minY(), 100);
    EXPECT_EQ(form->contentSize().height, 180);
    first->showWarningLabelWithString(threeLines);
    pass();
    EXPECT_NEAR(submit->frame().minY(), warningFoot(*first) + FormRows::gap, 0.01) << "a warning pushes from the closed-up place";
    first->showWarningLabelWithString("");
    second->setHidden(false);
    pass();
    EXPECT_EQ(submit->frame().minY(), 180);
    EXPECT_EQ(form->contentSize().height, 260);

    // A label beside the hidden field, across its band.
    auto* beside = add<ui::Label>("beside", { 0, 90, 20, 60 });
    second->setHidden(true);
    pass();
    EXPECT_EQ(submit->frame().minY(), 180) << "a row shown lies across the band";

    // A value shown over the top of the hidden field, as an editor hidden in place of its value:
    // below the value, the band closes, and what follows keeps the gap the field left under itself.
    second->setHidden(false);
    beside->setFrame({ 24, 100, 200, 20 });
    second->setHidden(true);
    pass();
    EXPECT_EQ(submit->frame().minY(), 160);

    // A button hidden in the field's place.
    beside->removeFromSuperview();
    auto keep = second->shared_from_this();
    second->removeFromSuperview();
    add<ui::Button>("waiting", { 24, 100, 272, 40 })->setHidden(true);
    pass();
    EXPECT_EQ(submit->frame().minY(), 180) << "a hidden button keeps its place";
}

// Show beside a password: the caption over the field takes both down alike.
TEST_F(FormRowsTest, aButtonOnAFieldsLineMovesWithTheField)
{
    auto* show = add<ui::Button>("show", { 250, 100, 46, 40 });
    first->showWarningLabelWithString(oneLine);
    pass();
    ASSERT_GT(second->frame().minY(), 100);
    EXPECT_EQ(show->frame().minY(), second->frame().minY());
    first->showWarningLabelWithString("");
    pass();
    EXPECT_EQ(show->frame().minY(), 100);
}

// No screen calls the rule: a row shown or hidden, by itself or in a card, is enough.
TEST_F(FormRowsTest, aRowShownOrHiddenGivesBackOrTakesItsRoomAndItsWarningsRoom)
{
    auto* card = add<ui::View>("card", { 0, 260, 320, 60 });
    auto inCard = std::make_shared<CustomTextField>(ui::Rect { 24, 12, 272, 40 });
    card->addSubview(inCard);
    auto* after = add<ui::Label>("after", { 24, 340, 272, 20 });
    pass();
    struct Case {
        char const* what;
        CustomTextField* warned;
        ui::View* hidden;
        ui::View* moved; // the first row below
        double at;
        double closedUp; // where it stands while the row hides: the row's own top
    };
    Case const cases[] = {
        { "the field", first, first, second, 100, 20 },
        { "the card that holds it", inCard.get(), card, after, 340, 260 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        c.warned->showWarningLabelWithString(oneLine);
        pass();
        ASSERT_GT(c.moved->frame().minY(), c.at);
        double pushedContent = form->contentSize().height;

        c.hidden->setHidden(true);
        pass();
        EXPECT_EQ(c.moved->frame().minY(), c.closedUp) << "the hidden row gives its room back, its warning's too";
        EXPECT_EQ(form->contentSize().height, 260 - 80);

        c.hidden->setHidden(false);
        pass();
        EXPECT_GT(c.moved->frame().minY(), c.at) << "and takes it again when its row shows";
        EXPECT_EQ(form->contentSize().height, pushedContent);
        c.warned->showWarningLabelWithString("");
        pass();
    }
}

// A card or a stack of fields side by side: its warnings push what follows the card. The card
// has the name a scene gives a screen's root: only a screen's root ends its form.
TEST_F(FormRowsTest, aWarningInsideARowPushesWhatFollowsTheRow)
{
    auto* card = add<ui::View>("view", { 0, 260, 320, 40 });
    auto* after = add<ui::Label>("after", { 24, 320, 272, 20 });
    auto pair = std::make_shared<ui::StackView>(ui::Rect { 24, 0, 272, 40 });
    card->addSubview(pair);
    pair->setDistribution(ui::StackViewDistribution::FillEqually);
    pair->setSpacing(12);
    auto left = std::make_shared<CustomTextField>(ui::Rect { 0, 0, 130, 40 });
    pair->addArrangedSubview(left);
    pair->addArrangedSubview(std::make_shared<CustomTextField>(ui::Rect { 142, 0, 130, 40 }));
    pass();
    left->showWarningLabelWithString(twoLines);
    pass();
    double text = left->warningLabel->frame().height();
    ASSERT_GE(text, ui::textSize(twoLines, left->warningLabel->font(), 130).height) << "the label holds every line";
    ASSERT_GT(text, warningHeight) << "more lines in the narrow field";
    EXPECT_NEAR(after->frame().minY(), 260 + 40 + 5 + text + FormRows::gap, 0.01);
    EXPECT_EQ(card->frame().minY(), 260);
    EXPECT_EQ(left->frame().minY(), 0) << "the stack keeps its arrangement";
    EXPECT_EQ(left->frame().width(), 130);
}

// A page that another screen holds, as a wizard holds its pages: what lies around the page is
// not its form's, whatever its warnings need.
TEST_F(FormRowsTest, aScreensRootEndsItsForm)
{
    auto page = std::make_shared<ui::ViewController>();
    auto* holder = add<ui::View>("holder", { 0, 260, 320, 100 });
    auto* root = page->view();
    holder->addSubview(root->shared_from_this());
    root->setFrame({ 0, 0, 320, 60 });
    auto field = std::make_shared<CustomTextField>(ui::Rect { 24, 12, 272, 40 });
    root->addSubview(field);
    auto bar = std::make_shared<ui::Button>(ui::Rect { 24, 64, 272, 30 });
    holder->addSubview(bar);
    pass();
    field->showWarningLabelWithString(oneLine);
    pass();
    EXPECT_EQ(bar->frame().minY(), 64);
    EXPECT_EQ(form->contentSize().height, 260);
}

}

// The keyboard manager keeps the edited field in sight above the keyboard's bar and the bars
// drawn over its scroll view, and gives back what it lent the scroll view once editing ends.
#include "platform/services/KeyboardManager.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A form under a header, its fields 70 points apart, with a bottom bar over the scroll view's foot.
class KeyboardManagerTest : public ::testing::Test {
protected:
    KeyboardManagerTest()
    {
        services::KeyboardManager::shared().reset();
        ui::Rect screenBounds = ui::Window::mainScreenBounds();
        height = screenBounds.height();
        auto* root = screen->view();
        root->setFrame(screenBounds);
        scroll = std::make_shared<ui::ScrollView>(ui::Rect(0, 88, screenBounds.width(), height - 88));
        root->addSubview(scroll);
        for (int index = 0; index < 12; ++index) {
            auto field = std::make_shared<ui::TextField>(ui::Rect(24, 16 + 70 * index, 300, 44));
            scroll->addSubview(field);
            fields.push_back(field);
        }
        scroll->setContentSize({ screenBounds.width(), 16 + 70 * 12 });
        bar = std::make_shared<ui::View>(ui::Rect(0, height - 89, screenBounds.width(), 89));
        bar->setBackgroundColor(ui::Color::white());
        root->addSubview(bar);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        clock.runUntilIdle();
    }
    ~KeyboardManagerTest() override { services::KeyboardManager::shared().reset(); }

    double bottomOnScreen(ui::View const& view) const { return view.convert({ 0, view.frame().height() }, nullptr).y; }
    double topOnScreen(ui::View const& view) const { return view.convert({ 0, 0 }, nullptr).y; }

    test::ManualClockScope clock;
    ui::Window window;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::ScrollView> scroll;
    std::shared_ptr<ui::View> bar;
    std::vector<std::shared_ptr<ui::TextField>> fields;
    double height = 0;
    ui::testing::Driver driver { window };
};

TEST_F(KeyboardManagerTest, theEditedFieldComesUpAboveTheBarAndTheLastOneToo)
{
    // The last field lies past the bar's top even with the scroll view at its end: the manager
    // lends the scroll view the room the bar covers.
    for (auto const& field : { fields[8], fields.back() }) {
        ASSERT_TRUE(driver.tap(field.get()));
        driver.settle();
        EXPECT_LE(bottomOnScreen(*field), topOnScreen(*bar)) << "a field under the bar came up";
        EXPECT_GE(topOnScreen(*field), 88) << "and stayed under the header";
    }
    EXPECT_GT(scroll->contentInset().bottom, 0);

    // No more than the last field needs: scrolled to its end, the form keeps that field in sight.
    scroll->setContentOffset(scroll->maximumContentOffset());
    EXPECT_LE(bottomOnScreen(*fields.back()), topOnScreen(*bar));
    EXPECT_GE(topOnScreen(*fields.back()), 88);

    // Back up to the first field: it stays where it is, and the form's end can still come up
    // above the bar, no farther than its last field needs.
    ASSERT_TRUE(driver.scroll(scroll.get(), { 0, 0 }));
    ASSERT_TRUE(driver.tap(fields.front().get()));
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, 0) << "a field in sight stays where it is";
    scroll->setContentOffset(scroll->maximumContentOffset());
    EXPECT_LE(bottomOnScreen(*fields.back()), topOnScreen(*bar));
    EXPECT_GE(bottomOnScreen(*fields.back()), topOnScreen(*bar) - 10.5);
    scroll->setContentOffset({ 0, 0 });

    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(scroll->contentInset().bottom, 0) << "given back once editing ended";
    EXPECT_LE(scroll->contentOffset().y, scroll->maximumContentOffset().y);
}

TEST_F(KeyboardManagerTest, aPickersSheetLetsTheFormsLastShownPartComeUpAboveItButNotTheBlankRoomUnderIt)
{
    // The form keeps room for three rows it shows later, and an empty caption under them.
    for (size_t index = 9; index < fields.size(); ++index)
        fields[index]->setHidden(true);
    scroll->addSubview(std::make_shared<ui::Label>(ui::Rect(24, 830, 300, 20)));
    auto picker = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216));
    auto doneBar = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 44));
    fields.front()->inputView = picker;
    fields.front()->inputAccessoryView = doneBar;
    double sheetTop = height - 260;

    ASSERT_TRUE(driver.tap(fields.front().get()));
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, 0) << "the field is in sight";
    scroll->setContentOffset(scroll->maximumContentOffset());
    EXPECT_LE(bottomOnScreen(*fields[8]), sheetTop) << "the last shown field comes up above the sheet";
    EXPECT_GE(bottomOnScreen(*fields[8]), sheetTop - 10.5) << "the blank room under it stays under the sheet";

    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(scroll->contentInset().bottom, 0);
    EXPECT_EQ(scroll->contentOffset().y, scroll->maximumContentOffset().y);
}

TEST_F(KeyboardManagerTest, aFieldInSightStaysWhereItIsAndTheSwitchTurnsItOff)
{
    ASSERT_TRUE(driver.tap(fields[1].get()));
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, 0);

    ASSERT_TRUE(driver.dismissKeyboard());
    services::KeyboardManager::shared().enable = false;
    scroll->setContentOffset({ 0, 200 });
    driver.settle();
    ASSERT_TRUE(driver.tap(fields.back().get()));
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, 200) << "nothing moves with the manager off";
}

}

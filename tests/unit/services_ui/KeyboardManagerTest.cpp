// The keyboard manager keeps the edited field and what its typing raises in sight above the
// keyboard's bar or a wheel and the bars drawn over its scroll view, moving the page no farther
// than that needs, lends the page the room for every field to scroll clear, lifts the bar of the
// page's action over the keyboard, moves a page no scroll view holds, and gives back what it lent
// once editing ends. Its toolbar's previous and next move the editing through the page's fields.
#include "platform/services/KeyboardManager.h"

#include "platform/services/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    double keyboardTop() const { return height - 44; }

    /// An empty label in the scroll view at `frame`, or under `field` as its own warning.
    std::shared_ptr<ui::Label> warning(ui::Rect frame, ui::View* field = nullptr)
    {
        auto label = std::make_shared<ui::Label>(frame);
        (field ? static_cast<ui::View*>(field) : scroll.get())->addSubview(label);
        return label;
    }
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

    // A wide toast just above the bar (an OTP sent again) passes: a field in sight above the bar
    // but under the toast's top stays where it is.
    auto toast = services::Toast::toastViewForMessage(std::string(60, 'x'));
    services::Toast::showToast(*fields[1], toast, 3, services::ToastPosition::Bottom);
    driver.settle();
    double under = (topOnScreen(*toast) + topOnScreen(*bar) - 10) / 2;
    ASSERT_GT(under + 10, topOnScreen(*toast));
    ASSERT_TRUE(driver.dismissKeyboard());
    scroll->setContentOffset({ 0, bottomOnScreen(*fields[9]) - under });
    ASSERT_TRUE(driver.tap(fields[9].get()));
    driver.settle();
    EXPECT_EQ(bottomOnScreen(*fields[9]), under);

    ASSERT_TRUE(driver.dismissKeyboard());
    services::KeyboardManager::shared().enable = false;
    scroll->setContentOffset({ 0, 200 });
    driver.settle();
    ASSERT_TRUE(driver.tap(fields.back().get()));
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, 200) << "nothing moves with the manager off";
}

TEST_F(KeyboardManagerTest, aWarningTheTypingRaisesComesUpWithItsField)
{
    // The field stands just above the bar: in sight as it starts editing, its warning under the bar.
    auto& field = *fields[9];
    scroll->setContentOffset({ 0, 88 + 16 + 70 * 9 + 44 + 10 - topOnScreen(*bar) });
    struct Case {
        char const* why;
        std::shared_ptr<ui::Label> label;
    } const cases[] = {
        { "a warning of its own, under it", warning({ 0, 46, 300, 30 }, &field) },
        { "a warning the page shows under it", warning({ 24, 16 + 70 * 9 + 46, 300, 30 }) },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        double start = scroll->contentOffset().y;
        ASSERT_TRUE(driver.tap(&field));
        driver.settle();
        ASSERT_EQ(scroll->contentOffset().y, start) << "the field is in sight";
        int token = field.addTarget(ui::ControlEvent::EditingChanged, [label = each.label.get(), &field] {
            label->setText(field.text().empty() ? "" : "Please enter a valid value");
        });
        ASSERT_TRUE(driver.type(&field, "7"));
        driver.settle();
        EXPECT_LE(bottomOnScreen(*each.label), topOnScreen(*bar));
        EXPECT_GE(topOnScreen(field), 88);

        ASSERT_TRUE(driver.dismissKeyboard());
        driver.settle();
        EXPECT_LE(bottomOnScreen(*each.label), topOnScreen(*bar)) << "and stays in sight with the keyboard gone";
        field.setText("");
        each.label->setText("");
        field.removeTarget(token);
        scroll->setContentOffset({ 0, start });
    }
}

TEST_F(KeyboardManagerTest, aWarningTheEndOfEditingRaisesComesIntoSightWhenTheKeyboardGoes)
{
    auto& field = *fields[8];
    auto label = warning({ 24, 16 + 70 * 8 + 46, 300, 30 });
    field.addTarget(ui::ControlEvent::EditingDidEnd, [label] { label->setText("Account number mismatch"); });
    ASSERT_TRUE(driver.tap(&field));
    driver.settle();
    ASSERT_GT(bottomOnScreen(*label), topOnScreen(*bar)) << "under the bar while the field edits";
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_LE(bottomOnScreen(*label), topOnScreen(*bar));
    EXPECT_EQ(scroll->contentInset().bottom, 0);

    // A text that changes by itself (not with the typing) moves nothing.
    label->setText("");
    ASSERT_TRUE(driver.tap(fields[3].get()));
    driver.settle();
    double offset = scroll->contentOffset().y;
    label->setText("01:59");
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, offset);
}

// One rule for the keyboard and a wheel, on each phone: the page moves by the least that brings
// the edited field clear of what covers the screen's foot (the keyboard's bar or the wheel, the
// bottom bar), and not at all where the field stands clear; nothing more, not for the form's next
// action under the last field, which the investor scrolls up to.
using KeyboardManagerOnAPhoneTest = test::OnEachPhone<KeyboardManagerTest>;

TEST_P(KeyboardManagerOnAPhoneTest, theKeyboardOrAWheelMovesThePageOnlyAsFarAsItsFieldNeeds)
{
    auto proceed = std::make_shared<ui::Button>(ui::Rect(24, 16 + 70 * 12, 300, 48));
    proceed->setTitle("Proceed", ui::ControlState::Normal);
    scroll->addSubview(proceed);
    scroll->setContentSize({ scroll->contentSize().width, 16 + 70 * 12 + 56 });
    auto wheel = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216));
    double header = 88;
    auto bottomAtRest = [](size_t index) { return 88 + 16 + 70 * static_cast<double>(index) + 44; };
    // The lowest field that stands clear of what covers the foot, the keyboard's bar or the wheel
    // and its bar.
    auto lowestClear = [&](double coverTop) {
        size_t index = 0;
        while (index + 1 < fields.size() && bottomAtRest(index + 1) + 10 <= coverTop)
            ++index;
        return index;
    };
    double barTop = topOnScreen(*bar);
    double wheelTop = std::min(barTop, height - 260);
    double keyTop = std::min(barTop, keyboardTop());
    struct Case {
        char const* why;
        size_t field;
        bool wheel;
        double coverTop;
    } const cases[] = {
        { "the keyboard, the field clear of it", lowestClear(keyTop), false, keyTop },
        { "a wheel, the field clear of it", lowestClear(wheelTop), true, wheelTop },
        { "a wheel, the field partly under it", lowestClear(wheelTop) + 1, true, wheelTop },
        { "a wheel, the field wholly under it", lowestClear(wheelTop) + 3, true, wheelTop },
        { "the keyboard, the field under its bar", lowestClear(keyTop) + 1, false, keyTop },
        { "the keyboard, the last field, Proceed under it", fields.size() - 1, false, keyTop },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        ASSERT_LT(each.field, fields.size());
        auto& field = *fields[each.field];
        field.inputView = each.wheel ? wheel : nullptr;
        scroll->setContentOffset({ 0, 0 });
        driver.settle();
        ASSERT_TRUE(driver.tap(&field));
        driver.settle();
        double least = std::max(0.0, bottomAtRest(each.field) + 10 - each.coverTop);
        EXPECT_NEAR(scroll->contentOffset().y, least, 0.5) << "moved just as far as the field needs";
        EXPECT_LE(bottomOnScreen(field), each.coverTop);
        EXPECT_GE(topOnScreen(field), header) << "its top not under the header";
        if (least == 0) {
            EXPECT_GE(topOnScreen(*fields.front()), header) << "the form's top stays in sight";
        }
        ASSERT_TRUE(driver.dismissKeyboard());
        driver.settle();
        field.inputView = nullptr;
    }

    // Proceed stayed under the keyboard's bar, and scrolls up above it while the last field edits.
    ASSERT_TRUE(driver.tap(fields.back().get()));
    driver.settle();
    EXPECT_GT(bottomOnScreen(*proceed), keyTop);
    scroll->setContentOffset(scroll->maximumContentOffset());
    EXPECT_LE(bottomOnScreen(*proceed), keyTop);
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(scroll->contentInset().bottom, 0);
}

INSTANTIATE_TEST_SUITE_P(Phones, KeyboardManagerOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

// While any field edits, the investor can scroll every field up clear of the keyboard's bar or a
// wheel and tap it, on a form whose content ends under its last field, whatever a drag does to the
// keyboard.
TEST_F(KeyboardManagerTest, everyFieldScrollsClearOfTheKeyboardOrAWheelAndTakesATap)
{
    bar->setHidden(true);
    scroll->setContentSize({ scroll->contentSize().width, 16 + 70 * 11 + 44 });
    auto& last = *fields.back();
    struct Case {
        char const* why;
        ui::KeyboardDismissMode dismiss;
        bool wheel;
    } const cases[] = {
        { "a form a drag leaves the keyboard up over", ui::KeyboardDismissMode::None, false },
        { "a form a drag closes the keyboard of", ui::KeyboardDismissMode::OnDrag, false },
        { "a wheel over a form a drag closes it of", ui::KeyboardDismissMode::OnDrag, true },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        scroll->keyboardDismissMode = each.dismiss;
        auto& field = *fields[3];
        field.inputView = each.wheel ? std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216)) : nullptr;
        double coverTop = height - (each.wheel ? 260 : 44);
        scroll->setContentOffset({ 0, 0 });
        ASSERT_TRUE(driver.tap(&field));
        driver.settle();
        scroll->setContentOffset(scroll->maximumContentOffset());
        EXPECT_LE(bottomOnScreen(last), coverTop) << "the last field scrolls clear";
        ASSERT_TRUE(driver.tap(&last));
        driver.settle();
        EXPECT_TRUE(last.isFirstResponder());
        EXPECT_LE(bottomOnScreen(last), height - 44);
        ASSERT_TRUE(driver.dismissKeyboard());
        driver.settle();
        EXPECT_EQ(scroll->contentInset().bottom, 0) << "the inset goes back with the keyboard";
        EXPECT_LE(scroll->contentOffset().y, scroll->maximumContentOffset().y);
    }
}

TEST_F(KeyboardManagerTest, theActionBarAtTheScreensFootRidesOverTheKeyboardsPartsAndGoesBack)
{
    // A bar that holds the page's action; one that holds none (a note at the foot) stays.
    auto submit = std::make_shared<ui::Button>(ui::Rect(24, 20, 300, 48));
    bar->addSubview(submit);
    auto picker = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216));
    fields[2]->inputView = picker;
    struct Case {
        char const* why;
        ui::TextField* field;
        double covered;
    } const cases[] = {
        { "the keyboard's bar", fields[6].get(), 44 },
        { "a picker and the bar", fields[2].get(), 260 },
        { "the keyboard's bar again", fields[9].get(), 44 },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        ASSERT_TRUE(driver.tap(each.field));
        driver.settle();
        EXPECT_EQ(bottomOnScreen(*bar), height - each.covered);
        EXPECT_EQ(scroll->frame().maxY(), bar->frame().minY()) << "the form cut at its top";
        EXPECT_LE(bottomOnScreen(*each.field), topOnScreen(*bar)) << "the field above the bar";
        EXPECT_GE(topOnScreen(*each.field), 88);
    }
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(bar->frame().maxY(), height) << "back at the foot";
    EXPECT_EQ(scroll->frame().maxY(), height);

    submit->setEnabled(false);
    ASSERT_TRUE(driver.tap(fields[6].get()));
    driver.settle();
    EXPECT_EQ(bottomOnScreen(*bar), height - 44) << "an action not yet enabled rides up too";
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    submit->removeFromSuperview();
    ASSERT_TRUE(driver.tap(fields[6].get()));
    driver.settle();
    EXPECT_EQ(bar->frame().maxY(), height) << "a bar that offers no action stays";
}

// A page no scroll view holds: fields, then its action and a link under the last one.
class UnscrolledPageTest : public ::testing::Test {
protected:
    UnscrolledPageTest()
    {
        services::KeyboardManager::shared().reset();
        ui::Rect bounds = ui::Window::mainScreenBounds();
        height = bounds.height();
        screen->view()->setFrame(bounds);
        auto* root = screen->view();
        root->setBackgroundColor(ui::Color::white());
        for (double y : { 132.0, 220.0, height - 240 }) {
            fields.push_back(std::make_shared<ui::TextField>(ui::Rect(24, y, 300, 40)));
            root->addSubview(fields.back());
        }
        verify = std::make_shared<ui::Button>(ui::Rect(24, height - 180, 300, 48));
        cancel = std::make_shared<ui::Button>(ui::Rect(24, height - 110, 300, 32));
        root->addSubview(verify);
        root->addSubview(cancel);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        clock.runUntilIdle();
    }
    ~UnscrolledPageTest() override { services::KeyboardManager::shared().reset(); }

    double topOnScreen(ui::View const& view) const { return view.convert({ 0, 0 }, nullptr).y; }
    double bottomOnScreen(ui::View const& view) const { return view.convert({ 0, view.frame().height() }, nullptr).y; }

    test::ManualClockScope clock;
    ui::Window window;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::vector<std::shared_ptr<ui::TextField>> fields;
    std::shared_ptr<ui::Button> verify;
    std::shared_ptr<ui::Button> cancel;
    double height = 0;
    ui::testing::Driver driver { window };
};

TEST_F(UnscrolledPageTest, aWizardsPageMovesInsideItsContainerUnderTheHeaderWhileTheBarRidesUp)
{
    // The page between a header and a bar of Previous and Next; no scroll view.
    auto* root = screen->view();
    for (auto const& each : std::vector(root->subviews()))
        each->removeFromSuperview();
    auto pages = std::make_shared<ui::ViewController>();
    pages->view()->setFrame({ 0, 88, 375, height - 88 - 90 });
    screen->addChild(pages);
    root->addSubview(pages->view()->shared_from_this());
    auto page = std::make_shared<ui::ViewController>();
    page->view()->setFrame(pages->view()->bounds());
    pages->addChild(page);
    pages->view()->addSubview(page->view()->shared_from_this());
    auto day = std::make_shared<ui::TextField>(ui::Rect(24, 112, 300, 40));
    auto amount = std::make_shared<ui::TextField>(ui::Rect(24, 258, 300, 40));
    auto words = std::make_shared<ui::Label>(ui::Rect(24, 318, 300, 40));
    words->setText("Two Thousand Rupees Only");
    for (auto const& part : std::initializer_list<std::shared_ptr<ui::View>> { day, amount, words })
        page->view()->addSubview(part);
    auto header = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 88));
    auto bar = std::make_shared<ui::View>(ui::Rect(0, height - 90, 375, 90));
    bar->addSubview(std::make_shared<ui::Button>(ui::Rect(0, 45, 375, 45)));
    for (auto const& part : { header, bar }) {
        part->setBackgroundColor(ui::Color::white());
        root->addSubview(part);
    }
    day->inputView = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216));

    struct Case {
        char const* why;
        ui::TextField* field;
        ui::View* last;
        double covered;
    } const cases[] = {
        { "the day's wheel", day.get(), day.get(), 260 },
        { "the amount and its words", amount.get(), words.get(), 44 },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        ASSERT_TRUE(driver.tap(each.field));
        driver.settle();
        EXPECT_EQ(bottomOnScreen(*bar), height - each.covered);
        EXPECT_LE(bottomOnScreen(*each.last), topOnScreen(*bar));
        EXPECT_GE(topOnScreen(*each.field), 88);
        EXPECT_TRUE(pages->view()->clipsToBounds()) << "nothing of the page shows under the bar";
    }
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(page->view()->frame().minY(), 0);
    EXPECT_EQ(bar->frame().maxY(), height);
    EXPECT_EQ(pages->view()->frame().maxY(), height - 90);
    EXPECT_FALSE(pages->view()->clipsToBounds());
}

TEST_F(KeyboardManagerTest, aRowShownAfterAReplyIsBroughtIntoSight)
{
    auto row = warning({ 24, 16 + 70 * 9 + 46, 300, 30 });
    row->setText("Failed");
    auto& keyboard = services::KeyboardManager::shared();
    keyboard.bringIntoSight(*fields[1]);
    EXPECT_EQ(scroll->contentOffset().y, 0) << "in sight already";
    keyboard.bringIntoSight(*row);
    EXPECT_LE(bottomOnScreen(*row), topOnScreen(*bar));
    EXPECT_GE(bottomOnScreen(*row), topOnScreen(*bar) - 10.5) << "no farther than it needs";
}

// The toolbar's next and previous walk the page's fields in reading order, whatever order they
// were added in, each coming into sight above the bar as it starts editing, and stop at the form's
// ends; a hidden or disabled field is passed over, and a field with a toolbar of its own keeps it.
TEST_F(KeyboardManagerTest, theToolbarsNextAndPreviousWalkTheFieldsInReadingOrder)
{
    auto& keyboard = services::KeyboardManager::shared();
    fields[1]->setFrame({ 24, 86, 140, 44 });
    auto beside = std::make_shared<ui::TextField>(ui::Rect(184, 88, 140, 44));
    scroll->addSubview(beside);
    fields[3]->setHidden(true);
    fields[5]->setEnabled(false);
    std::vector<ui::View*> order { fields[0].get(), fields[1].get(), beside.get(), fields[2].get(), fields[4].get() };
    for (size_t index = 6; index < fields.size(); ++index)
        order.push_back(fields[index].get());

    ASSERT_TRUE(driver.tap(fields[0].get()));
    driver.settle();
    EXPECT_EQ(keyboard.toolbarFields(*fields[0]), order);
    EXPECT_TRUE(keyboard.showsToolbar(*fields[0]));
    EXPECT_FALSE(keyboard.canGoPrevious(*fields[0])) << "no field before the first";
    EXPECT_FALSE(keyboard.goPrevious(*fields[0]));
    auto walk = [&](auto step, auto can, auto go) {
        for (size_t index = 1; index < order.size(); ++index) {
            ui::View* from = order[step(index - 1)];
            ASSERT_TRUE((keyboard.*can)(*from));
            ASSERT_TRUE((keyboard.*go)(*from));
            driver.settle();
            ui::View* now = order[step(index)];
            ASSERT_TRUE(now->isFirstResponder());
            EXPECT_LE(bottomOnScreen(*now), topOnScreen(*bar)) << "brought into sight above the bar";
            EXPECT_GE(topOnScreen(*now), 88);
        }
    };
    walk([](size_t index) { return index; }, &services::KeyboardManager::canGoNext, &services::KeyboardManager::goNext);
    EXPECT_FALSE(keyboard.canGoNext(*fields.back())) << "no field after the last";
    EXPECT_FALSE(keyboard.goNext(*fields.back()));
    EXPECT_TRUE(fields.back()->isFirstResponder());
    walk([&order](size_t index) { return order.size() - 1 - index; }, &services::KeyboardManager::canGoPrevious,
        &services::KeyboardManager::goPrevious);
    EXPECT_TRUE(fields[0]->isFirstResponder());

    fields[0]->inputAccessoryView = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 44));
    EXPECT_FALSE(keyboard.showsToolbar(*fields[0]));
    EXPECT_FALSE(keyboard.goNext(*fields[0])) << "its own toolbar has no such button";
    EXPECT_TRUE(fields[0]->isFirstResponder());
}

// The form's own rule under its last field (what its fields add up to), come with a key typed in
// an earlier field: while the last field is typed the page moves no farther than that field
// needs, leaving the rule under the bar; once the keyboard goes, the page rests where the rule
// shows whole. A rule already whole moves nothing.
TEST_F(KeyboardManagerTest, theFormsRuleLeftUnderTheBarShowsWholeOnceTheKeyboardGoes)
{
    auto rule = warning({ 24, 16 + 70 * 12, 300, 30 });
    fields[10]->addTarget(ui::ControlEvent::EditingChanged, [rule] { rule->setText("Sum of all installments should be 100"); });
    scroll->addSubview(std::make_shared<ui::Button>(ui::Rect(24, 16 + 70 * 12 + 40, 300, 48)));
    scroll->setContentSize({ scroll->contentSize().width, 16 + 70 * 12 + 200 });
    ASSERT_TRUE(driver.tap(fields[10].get()));
    ASSERT_TRUE(driver.type(fields[10].get(), "5"));
    scroll->setContentOffset({ 0, 0 }); // the investor scrolls up, then taps the last field
    ASSERT_TRUE(driver.tap(fields.back().get()));
    driver.settle();
    ASSERT_GT(bottomOnScreen(*rule), topOnScreen(*bar)) << "under the bar while the field edits";
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_LE(bottomOnScreen(*rule), topOnScreen(*bar));
    EXPECT_GE(topOnScreen(*fields.back()), 88) << "with the field typed";
    EXPECT_EQ(scroll->contentInset().bottom, 0);

    double offset = scroll->contentOffset().y;
    ASSERT_TRUE(driver.tap(fields[10].get()));
    driver.settle();
    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(scroll->contentOffset().y, offset);
}

}

// A caption under the last field that stood there before the keyboard came is no rule of the
// form's: a field tapped and left with nothing typed, by the keyboard or a wheel, moves nothing,
// though a bar cuts the caption; a warning its typing brings there comes whole into sight.
TEST_F(KeyboardManagerTest, aCaptionUnderTheLastFieldStaysWhereItIsWhenNothingWasTyped)
{
    // Six fields, the last one clear of a wheel at rest, its caption under the bar's top, the
    // action under that.
    for (size_t index = 6; index < fields.size(); ++index)
        fields[index]->setHidden(true);
    double barTop = topOnScreen(*bar) - 88;
    auto& last = *fields[5];
    last.setFrame({ 24, barTop - 244, 300, 44 });
    auto caption = warning({ 24, barTop + 10, 300, 30 });
    scroll->addSubview(std::make_shared<ui::Button>(ui::Rect(24, barTop + 60, 300, 48)));
    scroll->setContentSize({ scroll->contentSize().width, barTop + 300 });
    struct Case {
        char const* why;
        char const* caption;
        bool wheel;
        char const* typed;
    } const cases[] = {
        { "the keyboard, nothing typed", "Political Exposure", false, nullptr },
        { "a wheel, nothing turned", "Political Exposure", true, nullptr },
        { "a warning the typing brought", "", false, "7" },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        scroll->setContentOffset({ 0, 0 });
        caption->setText(each.caption);
        last.setText("");
        last.inputView = each.wheel ? std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216)) : nullptr;
        ASSERT_TRUE(driver.tap(&last));
        driver.settle();
        ASSERT_EQ(scroll->contentOffset().y, 0) << "the field stands clear of what covers the foot";
        if (each.typed) {
            ASSERT_TRUE(driver.type(&last, each.typed));
            caption->setText("Please enter a valid value");
            driver.settle();
        }
        ASSERT_TRUE(driver.dismissKeyboard());
        driver.settle();
        if (each.typed) {
            EXPECT_LE(bottomOnScreen(*caption), topOnScreen(*bar)) << "the warning shows whole";
        } else {
            EXPECT_EQ(scroll->contentOffset().y, 0) << "nothing moves";
            EXPECT_GT(bottomOnScreen(*caption), topOnScreen(*bar));
        }
    }
}

// A rule the page named (what its fields add up to), standing under the bar since before the
// keyboard came or shown while it was up, shows whole above the bar once the keyboard goes from any
// field of its form, typed or not, while it holds the form's action back: with the field as far as
// it fits, else without it. One that holds nothing back, a caption in its place, or a named rule
// with nothing to say moves nothing.
TEST_F(KeyboardManagerTest, aNamedRuleHoldingTheActionShowsWholeAtRestAfterAnyFieldAndNothingElseMoves)
{
    for (size_t index = 6; index < fields.size(); ++index)
        fields[index]->setHidden(true);
    double barTop = topOnScreen(*bar) - 88;
    fields[4]->setFrame({ 24, barTop - 314, 300, 44 });
    fields[5]->setFrame({ 24, barTop - 244, 300, 44 });
    scroll->addSubview(std::make_shared<ui::Button>(ui::Rect(24, barTop + 60, 300, 48)));
    scroll->setContentSize({ scroll->contentSize().width, barTop + 300 });
    enum class Shows { Nothing, WithTheField, WithoutTheField };
    struct Case {
        char const* why;
        bool named;
        bool holds;
        char const* text;
        size_t field;
        char const* typed;
        bool whileEditing;
        Shows shows;
    } const cases[] = {
        { "holding, a field above typed", true, true, "Sum of all installments should be 100", 4, "7", false, Shows::WithTheField },
        { "holding, the last field left with nothing typed", true, true, "Sum of all installments should be 100", 5, nullptr, false,
            Shows::WithTheField },
        { "holding, too far from the field typed to show with it", true, true, "Sum of all installments should be 100", 0, "7", false,
            Shows::WithoutTheField },
        { "holding, too far from a field left untouched", true, true, "Selected date is greater than OTM expiry date.", 0, nullptr, false,
            Shows::WithoutTheField },
        { "holding, shown while the keyboard was up", true, true, "Selected date is greater than OTM expiry date.", 4, nullptr, true,
            Shows::WithTheField },
        { "holding nothing back, a field above typed", true, false, "You can not proceed with this bank", 4, "7", false, Shows::Nothing },
        { "holding nothing back, the last field left", true, false, "You can not proceed with this bank", 5, nullptr, false, Shows::Nothing },
        { "holding nothing back, shown while the keyboard was up", true, false, "You can not proceed with this bank", 4, "7", true,
            Shows::Nothing },
        { "holding, with nothing to say", true, true, "", 4, "7", false, Shows::Nothing },
        { "a caption", false, false, "Political Exposure", 4, "7", false, Shows::Nothing },
    };
    auto& keyboard = services::KeyboardManager::shared();
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        scroll->setContentOffset({ 0, 0 });
        auto rule = warning({ 24, barTop + 10, 300, 30 });
        if (!each.whileEditing)
            rule->setText(each.text);
        if (each.named)
            keyboard.nameRule(*rule, [holds = each.holds] { return holds; });
        EXPECT_EQ(keyboard.isNamedRule(*rule), each.named);
        auto& field = *fields[each.field];
        ASSERT_TRUE(driver.tap(&field));
        driver.settle();
        ASSERT_EQ(scroll->contentOffset().y, 0) << "the field stands clear of what covers the foot";
        if (each.typed) {
            ASSERT_TRUE(driver.type(&field, each.typed));
        }
        if (each.whileEditing) {
            rule->setText(each.text);
            driver.settle();
        }
        ASSERT_TRUE(driver.dismissKeyboard());
        driver.settle();
        switch (each.shows) {
        case Shows::Nothing:
            EXPECT_EQ(scroll->contentOffset().y, 0) << "nothing moves";
            break;
        case Shows::WithTheField:
            EXPECT_LE(bottomOnScreen(*rule), topOnScreen(*bar)) << "the rule shows whole";
            EXPECT_GE(topOnScreen(field), 88) << "with the field";
            break;
        case Shows::WithoutTheField:
            EXPECT_LE(bottomOnScreen(*rule), topOnScreen(*bar)) << "the rule shows whole";
            EXPECT_GE(topOnScreen(*rule), 88);
            EXPECT_LT(topOnScreen(field), 88) << "the field gives way to it";
            break;
        }
        rule->removeFromSuperview();
    }
}

// A sheet on the small phone: a list of date rows over a Done at its foot. With a row's wheel up,
// Done rides over it and cuts the list short; next still goes on to the rows Done and the wheel
// cover, each scrolled up into sight above Done, and previous walks back to the first.
TEST(KeyboardManagerSheetTest, nextAndPreviousReachTheRowsARidingBarCoversAndBringThemIntoSight)
{
    test::PhoneScreen phone({ 320, 568 });
    services::KeyboardManager::shared().reset();
    test::ManualClockScope clock;
    ui::Window window;
    ui::testing::Driver driver { window };
    auto sheet = std::make_shared<ui::ViewController>();
    sheet->view()->setFrame({ 0, 0, 320, 568 });
    struct Rows final : ui::TableViewDataSource {
        int numberOfRowsInSection(ui::TableView&, int) override { return 6; }
        std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override
        {
            auto cell = std::make_shared<ui::TableViewCell>();
            auto field = std::make_shared<ui::TextField>(ui::Rect(16, 8, 288, 44));
            field->name = "row" + std::to_string(indexPath.row);
            field->inputView = std::make_shared<ui::View>(ui::Rect(0, 0, 320, 216));
            cell->contentView()->addSubview(field);
            return cell;
        }
    };
    auto rows = std::make_shared<Rows>();
    auto table = std::make_shared<ui::TableView>(ui::Rect(0, 88, 320, 568 - 88 - 72), ui::TableViewStyle::Plain);
    table->rowHeight = 60;
    table->dataSource = rows;
    auto done = std::make_shared<ui::Button>(ui::Rect(16, 568 - 60, 288, 48));
    sheet->view()->addSubview(table);
    sheet->view()->addSubview(done);
    window.setRootViewController(sheet);
    window.makeKeyAndVisible();
    clock.runUntilIdle();

    auto& keyboard = services::KeyboardManager::shared();
    auto fieldOf = [&](int row) { return driver.find<ui::TextField>("row" + std::to_string(row)); };
    auto inSight = [&](int row) {
        SCOPED_TRACE(row);
        auto* field = fieldOf(row);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isFirstResponder());
        EXPECT_GE(test::frameInWindow(*field).minY(), 88);
        EXPECT_LE(test::frameInWindow(*field).maxY(), test::frameInWindow(*done).minY()) << "clear of Done";
    };
    ASSERT_TRUE(driver.tap(fieldOf(1)));
    clock.runUntilIdle();
    ASSERT_LE(test::frameInWindow(*table).maxY(), test::frameInWindow(*done).minY()) << "the list cut at Done";
    ASSERT_GT(60 * 3 + 88, test::frameInWindow(*done).minY()) << "row 3 lies under Done";
    for (int row = 2; row < 6; ++row) {
        auto* from = window.currentFirstResponder();
        ASSERT_TRUE(keyboard.canGoNext(*from)) << row;
        ASSERT_TRUE(keyboard.goNext(*from)) << row;
        clock.runUntilIdle();
        inSight(row);
    }
    EXPECT_FALSE(keyboard.canGoNext(*window.currentFirstResponder())) << "no row after the last";
    for (int row = 4; row >= 0; --row) {
        ASSERT_TRUE(keyboard.goPrevious(*window.currentFirstResponder())) << row;
        clock.runUntilIdle();
        inSight(row);
    }
    ASSERT_TRUE(driver.dismissKeyboard());
    clock.runUntilIdle();
    EXPECT_EQ(test::frameInWindow(*table).maxY(), 568 - 72) << "the list ends at Done's place again";
    services::KeyboardManager::shared().reset();
}

namespace {

// A wizard's page: a form that a drag closes the keyboard of, twelve fields 70 points apart, in a
// page container between a header and a bar of the page's action (Save over Next).
class RidingBarTest : public ::testing::Test {
protected:
    RidingBarTest()
    {
        services::KeyboardManager::shared().reset();
        ui::Rect bounds = ui::Window::mainScreenBounds();
        height = bounds.height();
        auto* root = screen->view();
        root->setFrame(bounds);
        pages->view()->setFrame({ 0, 88, bounds.width(), height - 88 - 90 });
        screen->addChild(pages);
        root->addSubview(pages->view()->shared_from_this());
        page->view()->setFrame(pages->view()->bounds());
        pages->addChild(page);
        pages->view()->addSubview(page->view()->shared_from_this());
        scroll = std::make_shared<ui::ScrollView>(page->view()->bounds());
        scroll->keyboardDismissMode = ui::KeyboardDismissMode::OnDrag;
        page->view()->addSubview(scroll);
        for (int index = 0; index < 12; ++index) {
            fields.push_back(std::make_shared<ui::TextField>(ui::Rect(24, 16 + 70 * index, 300, 44)));
            scroll->addSubview(fields.back());
        }
        scroll->setContentSize({ bounds.width(), 16 + 70 * 12 });
        auto header = std::make_shared<ui::View>(ui::Rect(0, 0, bounds.width(), 88));
        bar = std::make_shared<ui::View>(ui::Rect(0, height - 90, bounds.width(), 90));
        save = std::make_shared<ui::Button>(ui::Rect(0, 0, bounds.width(), 40));
        bar->addSubview(save);
        bar->addSubview(std::make_shared<ui::Button>(ui::Rect(0, 41, bounds.width(), 48)));
        for (auto const& part : { header, bar }) {
            part->setBackgroundColor(ui::Color::white());
            root->addSubview(part);
        }
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        clock.runUntilIdle();
    }
    ~RidingBarTest() override { services::KeyboardManager::shared().reset(); }

    static ui::Rect onScreen(ui::View const& view) { return { view.convert({ 0, 0 }, nullptr), view.frame().size }; }

    test::ManualClockScope clock;
    ui::Window window;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::ViewController> pages = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::ViewController> page = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::ScrollView> scroll;
    std::shared_ptr<ui::View> bar;
    std::shared_ptr<ui::Button> save;
    std::vector<std::shared_ptr<ui::TextField>> fields;
    double height = 0;
    ui::testing::Driver driver { window };
};

TEST_F(RidingBarTest, everyFieldScrollsClearOfTheRidingBarAndTheKeyboardAndNoneLiesUnderTheBar)
{
    // While the third field from the end edits, the form at its end shows its last field above
    // what covers its foot: the bar riding over the keyboard or a wheel, or the keyboard alone.
    struct Case {
        char const* why;
        bool withBar;
        bool wheel;
        ui::KeyboardDismissMode dismiss;
    } const cases[] = {
        { "the bar over the keyboard", true, false, ui::KeyboardDismissMode::OnDrag },
        { "the bar over a wheel", true, true, ui::KeyboardDismissMode::OnDrag },
        { "no bar, a form a drag leaves the keyboard up over", false, false, ui::KeyboardDismissMode::None },
    };
    auto& field = *fields[9];
    auto& last = *fields.back();
    for (auto const& each : cases) {
        SCOPED_TRACE(each.why);
        bar->setHidden(!each.withBar);
        scroll->keyboardDismissMode = each.dismiss;
        field.inputView = each.wheel ? std::make_shared<ui::View>(ui::Rect(0, 0, 375, 216)) : nullptr;
        double covered = each.wheel ? 260 : 44;
        scroll->setContentOffset({ 0, 0 });
        ASSERT_TRUE(driver.tap(&field));
        driver.settle();
        double sightEnd = each.withBar ? onScreen(*bar).minY() : height - covered;
        if (each.withBar) {
            EXPECT_EQ(onScreen(*bar).maxY(), height - covered) << "the bar rides over them";
        }
        EXPECT_LE(onScreen(field).maxY(), sightEnd) << "the edited field above them";

        scroll->setContentOffset(scroll->maximumContentOffset());
        EXPECT_LE(onScreen(last).maxY(), sightEnd) << "the last field scrolls clear of them";
        EXPECT_GT(onScreen(last).minY(), 88);
        // The page is cut at the bar: what lies at the bar's place shows nothing of a field, so a
        // tap there is meant for the bar.
        double shownEnd = onScreen(*pages->view()).maxY();
        EXPECT_LE(shownEnd, sightEnd);
        for (auto const& other : fields) {
            if (onScreen(*other).minY() < shownEnd) {
                EXPECT_LE(std::min(onScreen(*other).maxY(), shownEnd), sightEnd);
            }
        }
        ASSERT_TRUE(driver.tap(&last)) << "and takes a tap";
        driver.settle();
        EXPECT_TRUE(last.isFirstResponder());

        ASSERT_TRUE(driver.dismissKeyboard());
        driver.settle();
        EXPECT_EQ(scroll->contentInset().bottom, 0) << "the inset goes back with the keyboard";
        EXPECT_EQ(onScreen(*bar).maxY(), height);
        EXPECT_LE(scroll->contentOffset().y, scroll->maximumContentOffset().y);
    }
}

// Next from a field above the bar riding over the keyboard to each field under it: each comes up
// above the bar, where its keys go.
TEST_F(RidingBarTest, nextBringsEachFieldUnderTheRidingBarAboveIt)
{
    auto& keyboard = services::KeyboardManager::shared();
    ASSERT_TRUE(driver.tap(fields[2].get()));
    driver.settle();
    ASSERT_GT(onScreen(*fields[9]).minY(), onScreen(*bar).minY()) << "a field lies wholly under the bar";
    for (size_t index = 3; index < fields.size(); ++index) {
        ASSERT_TRUE(keyboard.goNext(*fields[index - 1]));
        driver.settle();
        ASSERT_TRUE(fields[index]->isFirstResponder());
        EXPECT_LE(onScreen(*fields[index]).maxY(), onScreen(*bar).minY());
        EXPECT_GE(onScreen(*fields[index]).minY(), 88);
        ASSERT_TRUE(driver.type(fields[index].get(), "7"));
        EXPECT_EQ(fields[index]->text(), "7");
    }
}

TEST_F(RidingBarTest, aFormGrowingShorterUnderTheFingerKeepsItsPlaceWhileTheFieldEdits)
{
    // A rule under the last field that goes once the typing puts it right: the form's content
    // ends under it, then under the last field.
    auto rule = std::make_shared<ui::Label>(ui::Rect(24, 16 + 70 * 12, 300, 80));
    rule->setText("Sum of all installments should be 100");
    scroll->addSubview(rule);
    scroll->setContentSize({ scroll->contentSize().width, 16 + 70 * 12 + 90 });
    auto& field = *fields.back();
    field.addTarget(ui::ControlEvent::EditingChanged, [this, rule, &field] {
        if (field.text() != "10")
            return;
        rule->setText("");
        scroll->setContentSize({ scroll->contentSize().width, 16 + 70 * 12 });
    });
    ASSERT_TRUE(driver.tap(&field));
    driver.settle();
    scroll->setContentOffset(scroll->maximumContentOffset());
    driver.settle();
    double before = onScreen(field).minY();
    ASSERT_TRUE(driver.type(&field, "10"));
    driver.settle();
    EXPECT_EQ(onScreen(field).minY(), before) << "the field stays under the finger";
    EXPECT_LE(onScreen(field).maxY(), onScreen(*bar).minY());

    ASSERT_TRUE(driver.dismissKeyboard());
    driver.settle();
    EXPECT_EQ(scroll->contentInset().bottom, 0);
    EXPECT_LE(scroll->contentOffset().y, scroll->maximumContentOffset().y);
}

}

// The test driver reaches only what a finger could: nothing hidden, transparent, disabled or
// under a presented screen; it finds views by identifier, outlet name or text.
#include "RecordingScreen.h"

#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

// Refuses a whole replacement if it contains a digit. Typed singly, "A1" leaves "A"; offered as
// one piece, it would be refused entirely.
class NoDigits : public ui::TextFieldDelegate {
public:
    bool shouldChangeCharactersIn(ui::TextField&, ui::Range, std::string const& replacement) override
    {
        return replacement.find_first_of("0123456789") == std::string::npos;
    }
};

// Each test starts with a fresh window that shows one screen: a panel holding a button, a label
// and a text field. Taps and edits are counted by the fixture, so a test can tell a touch that was
// delivered from one that was only reported.
class Driving : public ::testing::Test {
protected:
    Driving()
    {
        View& root = *screen->view();
        // The children's frames are relative to the panel: the button's y of 10 lies at 110 in the
        // root view.
        auto panel = std::make_shared<ui::View>(ui::Rect { 0, 100, 375, 300 });
        panel->name = "panel";
        auto button = std::make_shared<ui::Button>(ui::Rect { 16, 10, 100, 44 });
        // Name, identifier and title are all spelled differently, so each way of finding the
        // button can be tested on its own.
        button->name = "okButton";
        button->accessibilityIdentifier = "ok";
        button->setTitle("OK", ui::ControlState::Normal);
        button->addTarget(ui::ControlEvent::TouchUpInside, [this] { ++taps; });
        // The raw pointers do not own; the panel keeps its children alive and the root view keeps
        // the panel.
        okButton = button.get();
        panel->addSubview(button);
        auto label = std::make_shared<ui::Label>(ui::Rect { 16, 60, 200, 20 });
        label->setText("Hello");
        panel->addSubview(label);
        auto field = std::make_shared<ui::TextField>(ui::Rect { 16, 100, 300, 44 });
        field->name = "nameField";
        field->setPlaceholder("Name");
        field->addTarget(ui::ControlEvent::EditingChanged, [this] { ++edits; });
        nameField = field.get();
        panel->addSubview(field);
        // The local shared pointer hides the member of the same name, hence `this->`.
        this->panel = panel.get();
        root.addSubview(panel);
        // The tree is complete before the window shows it, and the screen has settled before any
        // test body runs.
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        driver.settle();
    }
    using View = ui::View;

    // Members are made in this order and destroyed in reverse. The clock comes before everything
    // that may run on it, the log before the screen that is given it, and the window before the
    // driver that refers to it.
    test::ManualClockScope clock;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    ui::Window window;
    ui::testing::Driver driver { window };
    std::shared_ptr<RecordingScreen> screen = makeScreen("Screen", log);
    ui::View* panel = nullptr;
    ui::Button* okButton = nullptr;
    ui::TextField* nameField = nullptr;
    int taps = 0;
    int edits = 0;
};

TEST_F(Driving, findsByIdentifierOutletNameOrText)
{
    EXPECT_EQ(driver.find("ok"), okButton);
    EXPECT_EQ(driver.find("okButton"), okButton);
    EXPECT_EQ(driver.find("OK"), okButton);
    EXPECT_EQ(driver.find<ui::TextField>("Name"), nameField) << "an empty field shows its placeholder";
    EXPECT_EQ(driver.find("nothing"), nullptr);
    // The texts come in the order in which the views were added, with the placeholder standing in
    // for the empty field.
    EXPECT_EQ(driver.texts(), (std::vector<std::string> { "OK", "Hello", "Name" }));

    // Hiding the parent is enough: find() looks at the ancestors too, while findAny() ignores
    // visibility.
    panel->setHidden(true);
    EXPECT_EQ(driver.find("okButton"), nullptr);
    EXPECT_EQ(driver.findAny("okButton"), okButton);
}

TEST_F(Driving, tapsReachOnlyWhatAFingerCould)
{
    // A way to put the button out of reach, with the step that undoes it.
    struct Case {
        char const* what;
        std::function<void()> spoil;
        std::function<void()> repair;
    };
    // The obstacle sits on the button itself, on its parent or on the window, so the driver has to
    // check the whole chain above a view.
    std::vector<Case> cases {
        { "hidden button", [&] { okButton->setHidden(true); }, [&] { okButton->setHidden(false); } },
        { "transparent parent", [&] { panel->setAlpha(0); }, [&] { panel->setAlpha(1); } },
        { "disabled button", [&] { okButton->setEnabled(false); }, [&] { okButton->setEnabled(true); } },
        { "parent without interaction", [&] { panel->setUserInteractionEnabled(false); },
            [&] { panel->setUserInteractionEnabled(true); } },
        { "hidden window", [&] { window.setHidden(true); }, [&] { window.setHidden(false); } },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.what);
        each.spoil();
        EXPECT_FALSE(driver.tap(okButton));
        // Undone at once, so each case is tested alone and not on top of an earlier one.
        each.repair();
    }
    EXPECT_EQ(taps, 0);
    // The button works again after all the repairs, so the refusals came from the obstacles.
    EXPECT_TRUE(driver.tap(okButton));
    EXPECT_EQ(taps, 1);
}

TEST_F(Driving, aPresentedScreenCoversEverythingBelowItUntilDismissed)
{
    auto cover = makeScreen("Cover", log);
    auto closeButton = std::make_shared<ui::Button>(ui::Rect { 0, 0, 80, 44 });
    closeButton->setTitle("Close", ui::ControlState::Normal);
    // Captures the local by reference. A shared pointer held by value would form a cycle: the
    // cover owns its view, the view the button, and the button this action.
    closeButton->addTarget(ui::ControlEvent::TouchUpInside, [&] { cover->dismiss(true); });
    cover->view()->addSubview(closeButton);
    screen->present(cover, true);
    driver.settle();

    // The pointers to the covered views are still valid, so it is the driver that must refuse
    // them.
    EXPECT_FALSE(driver.tap(okButton));
    EXPECT_FALSE(driver.type(nameField, "Ann"));
    EXPECT_EQ(driver.find("Hello"), nullptr) << "a full-screen presentation hides the screen below";
    EXPECT_EQ(driver.topViewController(), cover.get());

    // The next check follows without settle(), so tap() must already have seen the dismissal
    // through.
    EXPECT_TRUE(driver.tap("Close"));
    EXPECT_EQ(driver.topViewController(), screen.get());
    EXPECT_TRUE(driver.tap(okButton));
    EXPECT_EQ(taps, 1);
}

TEST_F(Driving, typingGoesThroughTheDelegateOneCharacterAtATime)
{
    auto filter = std::make_shared<NoDigits>();
    nameField->delegate = filter;
    EXPECT_TRUE(driver.type(nameField, "A1n2n"));
    EXPECT_EQ(nameField->text(), "Ann");
    // Five keys are pressed, but the filter turns away 1 and 2; only the accepted characters A, n
    // and n count as edits.
    EXPECT_EQ(edits, 3);
    EXPECT_TRUE(nameField->isFirstResponder());

    EXPECT_TRUE(driver.clear(nameField));
    EXPECT_EQ(nameField->text(), "");
    // Clearing removes all three letters as a single edit.
    EXPECT_EQ(edits, 4);

    // The keyboard stays with a field that stopped taking touches while it edits.
    nameField->setUserInteractionEnabled(false);
    // The field is still first responder, so the keys reach it without a new touch. Once the
    // keyboard is dismissed, a touch would be needed to focus it again, and the field no longer
    // takes any.
    EXPECT_TRUE(driver.type(nameField, "Bo"));
    EXPECT_TRUE(driver.dismissKeyboard());
    EXPECT_FALSE(driver.type(nameField, "b"));
    EXPECT_EQ(nameField->text(), "Bo");
}

// An alert, a sheet or a screen presented over the field being edited takes its keyboard away:
// the field stays edited, every key, the keyboard's Done and the field's own bar over it go
// nowhere, and once the cover goes the keys reach the field again, at its caret.
TEST_F(Driving, noKeyReachesAFieldUnderAnAlertOrASheet)
{
    int barDones = 0;
    auto bar = std::make_shared<ui::Toolbar>(ui::Rect { 0, 0, 375, 44 });
    bar->setItems({ std::make_shared<ui::BarButtonItem>("Done", ui::BarButtonItemStyle::Done, [&barDones] { ++barDones; }) });
    nameField->inputAccessoryView = bar;
    // The bar owns the item and outlives this pointer.
    ui::BarButtonItem* barDone = bar->items().front().get();
    // Pairs the making of a cover with its own way of going away, since an alert, a sheet and a
    // screen are closed differently.
    struct Cover {
        char const* what;
        std::function<std::shared_ptr<ui::ViewController>()> make;
        std::function<bool()> dismiss;
    };
    // Made out here because both of its functions below need the same screen: one presents it, the
    // other dismisses it.
    auto cover = makeScreen("Cover", log);
    Cover const covers[] = {
        { "an alert",
            [] {
                auto alert = std::make_shared<ui::AlertController>("", "Are you sure?", ui::AlertControllerStyle::Alert);
                alert->addAction(std::make_shared<ui::AlertAction>("NO", ui::AlertActionStyle::Cancel));
                return alert;
            },
            [&] { return driver.tapAlertAction("NO"); } },
        { "the share sheet",
            [] { return std::make_shared<ui::ActivityViewController>(std::vector { ui::ActivityItem::ofText("Check out the app") }); },
            [&] { return driver.tap("Cancel"); } },
        { "a full-screen screen", [&] { return cover; },
            [&] {
                cover->dismiss(true);
                driver.settle();
                return true;
            } },
    };
    using Key = std::pair<char const*, std::function<bool()>>;
    // Each entry returns whether the driver could deliver the key, so one loop can expect false
    // from all of them.
    Key const keys[] = {
        { "type", [&] { return driver.type(nameField, "x"); } },
        { "paste", [&] { return driver.paste(nameField, "xy"); } },
        { "clear", [&] { return driver.clear(nameField); } },
        { "backspace", [&] { return driver.deleteBackward(nameField); } },
        { "forward delete", [&] { return driver.deleteForward(nameField); } },
        { "return", [&] { return driver.pressReturn(nameField); } },
        { "Done", [&] { return driver.dismissKeyboard(); } },
        { "Escape", [&] { return driver.endEditing(); } },
        { "the bar's Done", [&] { return driver.tapBarButton(barDone); } },
    };
    ASSERT_TRUE(driver.type(nameField, "Ann"));
    // Puts the caret after the "A", not at the end, so a caret that was lost and reset to the end
    // (3) would be noticed.
    nameField->setSelectedRange({ 1, 0 });
    for (auto const& each : covers) {
        SCOPED_TRACE(each.what);
        screen->present(each.make(), true);
        driver.settle();
        // No input is offered to the keys, although the field remains first responder: being
        // edited and being reachable are different things here.
        EXPECT_EQ(driver.editedInput(), nullptr);
        // Taken anew in each round, because the typing at the end of a round raises the counter.
        int editsBefore = edits;
        for (auto const& [name, key] : keys)
            EXPECT_FALSE(key()) << name;
        EXPECT_TRUE(nameField->isFirstResponder()) << "still edited";
        EXPECT_EQ(nameField->text(), "Ann");
        EXPECT_EQ(edits, editsBefore);

        ASSERT_TRUE(each.dismiss());
        EXPECT_EQ(driver.editedInput(), nameField);
        // With the caret at 1, "Ann" becomes "Aonn", and the backspace removes the "o" again. Text
        // and caret are then as before, ready for the next cover.
        EXPECT_TRUE(driver.type(driver.editedInput(), "o"));
        EXPECT_TRUE(driver.deleteBackward(driver.editedInput()));
        EXPECT_EQ(nameField->text(), "Ann");
        EXPECT_EQ(nameField->selectedRange().location, 1u) << "at the caret it kept";
    }
    // Counts across all the covers: the bar's own button was tried under each and never fired.
    EXPECT_EQ(barDones, 0);
    EXPECT_TRUE(driver.tapBarButton(barDone)) << "over the keyboard once more";
    EXPECT_EQ(barDones, 1);
}

TEST_F(Driving, tapRecognisersFireForPlainViewsAndOverlaysAreReadable)
{
    int panelTaps = 0;
    panel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([&](ui::TapGestureRecognizer&) { ++panelTaps; }));
    // The label has no recogniser of its own; the touch counts for the panel that contains it.
    EXPECT_TRUE(driver.tap("Hello"));
    EXPECT_EQ(panelTaps, 1);

    auto toast = std::make_shared<ui::Label>(ui::Rect { 20, 700, 335, 40 });
    toast->setText("Saved");
    // Added to the window itself, beside the root view, which is what makes it an overlay. At y
    // 700 it lies well below the button.
    window.addSubview(toast);
    EXPECT_EQ(driver.overlays(), (std::vector<ui::View*> { toast.get() }));
    EXPECT_EQ(driver.overlayTexts(), (std::vector<std::string> { "Saved" }));
    EXPECT_TRUE(driver.tap(okButton)) << "a small overlay blocks nothing";

    // It has no content and no action, yet it takes touches over the whole window, and that alone
    // keeps them from the button.
    auto blocker = std::make_shared<ui::View>(window.bounds());
    window.addSubview(blocker);
    EXPECT_FALSE(driver.tap(okButton)) << "a window-wide overlay that takes touches blocks them";
    // With interaction off the view stays in place, but touches pass through to what lies below.
    blocker->setUserInteractionEnabled(false);
    EXPECT_TRUE(driver.tap(okButton));
}

}

// The presenter's protocol, answered in process: what the screen reads, what actions do, and
// that a finger's rules hold. One test goes over real HTTP with the real clock.
#include "presenter/Presenter.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/services/ProgressHUD.h"
#include "platform/crypto/Base64.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/Window.h"
#include "tests/support/RawListener.h"
#include "presenter/DrawnControls.h"
#include "presenter/LocalDateTime.h"
#include "presenter/ScreenEncoder.h"
#include "presenter/ShownText.h"
#include "presenter/ViewIds.h"
#include "tests/support/ManualClockScope.h"
#include "tests/unit/presenter/FixtureScene.h"
#include "tests/unit/presenter/ScreenViews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using test::findIn;

namespace {

// The first view in the screen's layers (keyboard included) for which `match` holds.
Dict const* findView(Dict const& screen, std::function<bool(Dict const&)> const& match)
{
    if (auto const* layers = dict::member(screen, "layers"); layers && layers->is_array()) {
        for (auto const& layer : *layers) {
            if (auto const* view = dict::member(layer, "view"); view) {
                if (auto const* found = findIn(*view, match))
                    return found;
            }
        }
    }
    if (auto const* keyboard = dict::member(screen, "keyboard"); keyboard && keyboard->is_object()) {
        for (char const* part : { "inputView", "accessoryView" }) {
            if (auto const* view = dict::member(*keyboard, part); view && view->is_object()) {
                if (auto const* found = findIn(*view, match))
                    return found;
            }
        }
    }
    return nullptr;
}

Dict const* named(Dict const& screen, std::string const& name)
{
    return findView(screen, [&](Dict const& view) { return dict::string(view, "name") == name; });
}

class PresenterTest : public ::testing::Test {
protected:
    test::ManualClockScope clock;
    std::shared_ptr<ui::Window> window = presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter { *window };

    void SetUp() override { clock.runUntilIdle(); }

    Dict screen()
    {
        auto reply = presenter.handle("GET", "/api/screen", {}, "");
        EXPECT_EQ(reply.status, 200);
        return dict::parse(reply.body).value_or(Dict());
    }

    // Sends an action; returns the reply's body with its HTTP status under "http".
    Dict act(Dict const& action)
    {
        auto reply = presenter.handle("POST", "/api/action", {}, action.dump());
        Dict body = dict::parse(reply.body).value_or(Dict::object());
        body["http"] = reply.status;
        return body;
    }

    std::string idOf(std::string const& name)
    {
        auto current = screen();
        auto const* view = named(current, name);
        return view ? dict::string(*view, "id").value_or("") : "";
    }
};

TEST_F(PresenterTest, readsTheScreenWithFramesTextsAndRows)
{
    auto current = screen();
    EXPECT_EQ(dict::string(current, "visibleController"), "FixtureViewController");
    ASSERT_EQ(dict::array(current, "layers").size(), 1u);

    auto const* title = named(current, "titleLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(dict::string(*title, "type"), "Label");
    EXPECT_EQ(dict::string(*title, "text"), "Welcome to ZORV");
    EXPECT_EQ((*title)["frame"], Dict::array({ 20.0, 60.0, 335.0, 30.0 }));
    EXPECT_EQ((*title)["font"], (Dict { { "name", "Roboto-Medium" }, { "size", 22.0 } }));
    EXPECT_EQ(dict::string(*title, "textColor"), "rgba(26, 60, 110, 1)");

    auto const* pin = named(current, "pinField");
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(dict::boolean(*pin, "secure"), true);
    EXPECT_EQ(dict::string(*pin, "placeholder"), "PIN");
    EXPECT_EQ(dict::boolean(*pin, "touchable"), true);

    auto const* greet = named(current, "greetButton");
    ASSERT_NE(greet, nullptr);
    EXPECT_EQ(dict::string(*greet, "title"), "Greet");
    EXPECT_EQ(dict::number(*greet, "cornerRadius"), 8);

    // The table shows the rows that fit its 440 points, each a cell in the tree at its place.
    auto const* table = named(current, "fundTable");
    ASSERT_NE(table, nullptr);
    auto rows = dict::array(*table, "rows");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ((*table)["rowCounts"], Dict::array({ 20 }));
    auto cellId = dict::string(rows[2], "cell").value_or("?");
    auto const* cell = findView(current, [&](Dict const& view) { return dict::string(view, "id") == cellId; });
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ((*cell)["frame"], Dict::array({ 0.0, 360.0 + 88, 375.0, 44.0 }));
    EXPECT_NE(findIn(*cell, [](Dict const& view) { return dict::string(view, "text") == "Fund 3"; }), nullptr);

    // Ids stay with their views from one reading to the next.
    EXPECT_EQ(dict::string(*named(screen(), "greetButton"), "id"), dict::string(*greet, "id"));
}

TEST_F(PresenterTest, typingGoesThroughTheFieldsFilterAndShowsTheFirstResponder)
{
    auto name = idOf("nameField");
    auto reply = act({ { "action", "type" }, { "view", name }, { "text", "An3ne" } });
    EXPECT_EQ(reply["ok"], true);
    auto const* field = named(reply["screen"], "nameField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(dict::string(*field, "text"), "Anne");
    EXPECT_EQ(reply["screen"]["firstResponder"], name);
    EXPECT_EQ(dict::boolean(*field, "editing"), true);
    EXPECT_EQ(dict::string(*field, "overflow"), "scroll") << "an edited text wider than its field scrolls to the caret";

    reply = act({ { "action", "deleteBackward" }, { "view", name } });
    EXPECT_EQ(dict::string(*named(reply["screen"], "nameField"), "text"), "Ann");
    reply = act({ { "action", "clear" }, { "view", name } });
    EXPECT_EQ(dict::string(*named(reply["screen"], "nameField"), "text"), "");

    // A secure field shows a dot per character typed, never the characters.
    reply = act({ { "action", "type" }, { "key", "pinField" }, { "text", "12345" } });
    EXPECT_EQ(dict::string(*named(reply["screen"], "pinField"), "text"), "\u2022\u2022\u2022\u2022");
    EXPECT_EQ(reply.dump().find("1234"), std::string::npos);

    reply = act({ { "action", "dismissKeyboard" } });
    EXPECT_TRUE(reply["screen"]["firstResponder"].is_null());
    // No longer edited, a text wider than the field shows its start ending in "…".
    EXPECT_EQ(dict::string(*named(reply["screen"], "pinField"), "overflow"), "ellipsis");
}

// The page sends each key without a view: it goes to the field edited when it is handled, at the
// caret the app keeps, or at the selection the person made in that field's input, sent once with
// the next key. A selection read in another input (the browser's focus lags the app's) is no
// guide; with no field edited, a key goes nowhere.
TEST_F(PresenterTest, aKeyEditsTheFieldBeingEditedAtItsCaret)
{
    auto name = idOf("nameField");
    auto pin = idOf("pinField");
    auto key = [&](Dict action) {
        auto reply = act(action);
        auto const* field = named(reply["screen"], "nameField");
        auto const* selection = field ? dict::member(*field, "selection") : nullptr;
        return std::tuple { reply["status"], field ? dict::string(*field, "text").value_or("?") : "?", selection ? *selection : Dict() };
    };
    using Keyed = std::tuple<Dict, std::string, Dict>;
    auto at = [](int start, int end) { return Dict::array({ start, end }); };

    EXPECT_EQ(key({ { "action", "type" }, { "typedIn", name }, { "text", "x" } }), (Keyed { "refused", "", nullptr }))
        << "no field is edited";
    EXPECT_EQ(key({ { "action", "type" }, { "view", name }, { "text", "Anne" } }), (Keyed { "done", "Anne", at(4, 4) }));
    EXPECT_EQ(key({ { "action", "type" }, { "typedIn", name }, { "selection", at(1, 3) }, { "text", "x" } }),
        (Keyed { "done", "Axe", at(2, 2) }))
        << "typed over the selection";
    EXPECT_EQ(key({ { "action", "type" }, { "typedIn", name }, { "text", "l" } }), (Keyed { "done", "Axle", at(3, 3) }))
        << "at the caret the last key left";
    EXPECT_EQ(key({ { "action", "deleteForward" }, { "typedIn", name } }), (Keyed { "done", "Axl", at(3, 3) }));
    EXPECT_EQ(key({ { "action", "type" }, { "typedIn", name }, { "selection", at(1, 1) }, { "text", "3" } }),
        (Keyed { "refused", "Axl", at(1, 1) }))
        << "a digit the filter refuses mid-text: the caret stays";
    EXPECT_EQ(key({ { "action", "deleteBackward" }, { "typedIn", pin }, { "selection", at(3, 3) } }), (Keyed { "done", "xl", at(0, 0) }))
        << "a selection read in another input does not move the caret";
    EXPECT_EQ(key({ { "action", "paste" }, { "typedIn", name }, { "selection", at(0, 2) }, { "text", "Ravi" } }),
        (Keyed { "done", "Ravi", at(4, 4) }));

    // A secure field's places are its dots.
    act({ { "action", "type" }, { "view", pin }, { "text", "1234" } });
    act({ { "action", "deleteBackward" }, { "typedIn", pin }, { "selection", at(1, 3) } });
    ui::testing::Driver driver(*window);
    EXPECT_EQ(driver.find<ui::TextField>("pinField")->text(), "14");

    // A key pressed as a tap opens a wheel (before the page draws the field edited) types nothing:
    // a wheel's field has no keyboard.
    act({ { "action", "tap" }, { "key", "planField" } });
    auto plan = driver.find<ui::TextField>("planField")->text();
    for (char const* action : { "type", "deleteBackward" })
        EXPECT_EQ(act({ { "action", action }, { "text", "x" } })["status"], "refused") << action;
    EXPECT_EQ(driver.find<ui::TextField>("planField")->text(), plan);
}

// The page's keys meet the phone's rule for a secure field edited again: its first key replaces
// what it held, wherever the click put the browser's caret; within that editing the keys add.
TEST_F(PresenterTest, aSecureFieldEditedAgainStartsAfreshAtTheFirstKey)
{
    auto pin = idOf("pinField");
    ui::testing::Driver driver(*window);
    auto* field = driver.find<ui::TextField>("pinField");
    ASSERT_NE(field, nullptr);
    act({ { "action", "type" }, { "view", pin }, { "text", "1234" } });
    act({ { "action", "dismissKeyboard" } });
    act({ { "action", "tap" }, { "view", pin } });
    auto reply = act({ { "action", "type" }, { "typedIn", pin }, { "selection", Dict::array({ 1, 1 }) }, { "text", "5" } });
    EXPECT_EQ(reply["status"], "done");
    EXPECT_EQ(field->text(), "5");
    act({ { "action", "type" }, { "typedIn", pin }, { "text", "6" } });
    EXPECT_EQ(field->text(), "56");
}

// Editing begins with the caret at the end of the text, wherever an earlier editing left it: by
// a tap (the page's click on a field not yet edited), by the keyboard bar's previous or next, and
// by a key that starts the editing, whatever selection it carries. Within the editing, the caret
// the person put stays.
TEST_F(PresenterTest, editingBeginsWithTheCaretAtTheEnd)
{
    auto name = idOf("nameField");
    auto shown = [&](Dict const& reply) {
        auto const* field = named(reply["screen"], "nameField");
        auto const* selection = field ? dict::member(*field, "selection") : nullptr;
        return std::pair { field ? dict::string(*field, "text").value_or("?") : "?", selection ? *selection : Dict() };
    };
    using Shown = std::pair<std::string, Dict>;
    auto at = [](int place) { return Dict::array({ place, place }); };

    act({ { "action", "type" }, { "view", name }, { "text", "demo" } });
    EXPECT_EQ(shown(act({ { "action", "type" }, { "typedIn", name }, { "selection", at(1) }, { "text", "Z" } })), (Shown { "dZemo", at(2) }));
    act({ { "action", "dismissKeyboard" } });
    EXPECT_EQ(shown(act({ { "action", "tap" }, { "view", name } })), (Shown { "dZemo", at(5) })) << "a tap";
    EXPECT_EQ(shown(act({ { "action", "type" }, { "typedIn", name }, { "text", "Q" } })), (Shown { "dZemoQ", at(6) }));

    act({ { "action", "type" }, { "typedIn", name }, { "selection", at(0) }, { "text", "X" } });
    act({ { "action", "keyboardNext" } });
    EXPECT_EQ(shown(act({ { "action", "keyboardPrevious" } })), (Shown { "XdZemoQ", at(7) })) << "previous and next";

    act({ { "action", "type" }, { "typedIn", name }, { "selection", at(0) }, { "text", "Y" } });
    act({ { "action", "dismissKeyboard" } });
    EXPECT_EQ(shown(act({ { "action", "type" }, { "view", name }, { "selection", at(0) }, { "text", "R" } })), (Shown { "YXdZemoQR", at(9) }))
        << "a key that starts the editing types at the end";
}

TEST(PresenterShownText, countsPlacesAsTheBrowserDoes)
{
    // a, ₹ (three bytes, one unit), 😀 (four bytes, a surrogate pair), b.
    std::string const text = "a\u20B9\U0001F600b";
    struct Case {
        size_t byte;
        size_t shown;
        size_t secureShown;
    };
    for (auto c : { Case { 0, 0, 0 }, Case { 1, 1, 1 }, Case { 4, 2, 2 }, Case { 8, 4, 3 }, Case { 9, 5, 4 } }) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(presenter::shownOffset(text, c.byte, false), c.shown);
        EXPECT_EQ(presenter::byteOffset(text, c.shown, false), c.byte);
        EXPECT_EQ(presenter::shownOffset(text, c.byte, true), c.secureShown);
        EXPECT_EQ(presenter::byteOffset(text, c.secureShown, true), c.byte);
    }
    EXPECT_EQ(presenter::byteOffset(text, 3, false), 4u) << "a place inside a pair falls before its character";
    EXPECT_EQ(presenter::byteOffset(text, 99, false), text.size());
}

// A paste is one edit: the field's filter takes it or refuses it whole, where typing the same
// text goes key by key; over a selected text, a refused paste leaves that text.
TEST_F(PresenterTest, aPasteIsOneEditTakenOrRefusedWhole)
{
    struct Case {
        char const* why;
        char const* key;
        Dict extra;
        std::string text;
        char const* status;
        std::string shown;
    };
    Case const cases[] = {
        { "a name with a digit", "nameField", Dict::object(), "An3ne", "refused", "" },
        { "a name", "nameField", Dict::object(), "Anne", "done", "Anne" },
        { "more of it", "nameField", Dict::object(), " Roy", "done", "Anne Roy" },
        { "over the whole name, refused", "nameField", { { "replacingAll", true } }, "R2", "refused", "Anne Roy" },
        { "over the whole name", "nameField", { { "replacingAll", true } }, "Ravi", "done", "Ravi" },
        { "a PIN with a letter on the number pad", "pinField", Dict::object(), "12a4", "refused", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Dict action = { { "action", "paste" }, { "key", c.key }, { "text", c.text } };
        action.update(c.extra);
        auto reply = act(action);
        EXPECT_EQ(reply["status"], c.status) << reply.dump().substr(0, 300);
        auto const* field = named(reply["screen"], c.key);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(dict::string(*field, "text"), c.shown);
    }
}

TEST_F(PresenterTest, aDateBeingTypedReachesThePickerOnlyOnceItIsADateThePickerHolds)
{
    auto picker = std::make_shared<ui::DatePicker>();
    picker->name = "birthDatePicker";
    picker->datePickerMode = ui::DatePickerMode::Date;
    picker->setMaximumDate(clock.now());
    int changes = 0;
    picker->addTarget(ui::ControlEvent::ValueChanged, [&changes] { ++changes; });
    window->rootViewController()->view()->addSubview(picker);
    clock.runUntilIdle();
    auto id = idOf("birthDatePicker");
    ASSERT_FALSE(id.empty());
    auto before = picker->date();
    // The page reports the year as it grows digit by digit, then a date that no instant holds.
    Dict const refused[] = {
        { { "localDate", "0001-01-01" } },
        { { "localDate", "0019-01-01" } },
        { { "localDate", "0199-01-01" } },
        { { "date", -1e13 } },
    };
    for (auto const& date : refused) {
        SCOPED_TRACE(date.dump());
        Dict action = { { "action", "setDate" }, { "view", id } };
        action.update(date);
        auto reply = act(action);
        EXPECT_EQ(reply["http"], 400);
        EXPECT_EQ(reply["status"], "invalid");
        EXPECT_EQ(picker->date(), before);
    }
    EXPECT_EQ(changes, 0);

    auto reply = act({ { "action", "setDate" }, { "view", id }, { "localDate", "1990-01-01" } });
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(changes, 1);
    auto const* shown = named(reply["screen"], "birthDatePicker");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(dict::string(*shown, "localDate"), "1990-01-01T00:00:00");
}

TEST_F(PresenterTest, anAlertTakesTheTouchesUntilAnActionIsTapped)
{
    act({ { "action", "type" }, { "key", "nameField" }, { "text", "Anne" } });
    auto greet = idOf("greetButton");
    auto reply = act({ { "action", "tap" }, { "view", greet } });
    ASSERT_EQ(reply["ok"], true);
    auto const& alert = reply["screen"]["alert"];
    ASSERT_TRUE(alert.is_object());
    EXPECT_EQ(alert["message"], "Say hello to Anne?");
    EXPECT_EQ(alert["actions"][1], (Dict { { "title", "OK" }, { "style", "default" }, { "enabled", true }, { "view", alert["actions"][1]["view"] } }));
    ASSERT_EQ(dict::array(reply["screen"], "layers").size(), 2u);
    EXPECT_EQ(reply["screen"]["layers"][1]["controller"], "AlertController");

    // Under the alert, the button is out of reach: seen, but not touchable, and a tap is refused.
    EXPECT_EQ(dict::boolean(*named(reply["screen"], "greetButton"), "touchable"), false);
    reply = act({ { "action", "tap" }, { "view", greet } });
    EXPECT_EQ(reply["ok"], false);
    EXPECT_EQ(reply["status"], "refused");
    EXPECT_EQ(reply["http"], 200);

    reply = act({ { "action", "tapAlertAction" }, { "title", "OK" } });
    EXPECT_EQ(reply["ok"], true);
    EXPECT_TRUE(reply["screen"]["alert"].is_null());
    EXPECT_EQ(dict::string(*named(reply["screen"], "greetingLabel"), "text"), "Hello, Anne!");
}

// The alert takes the wheel away with its own bar: neither its rows nor its Done, named by its id,
// choose anything until the alert goes.
TEST_F(PresenterTest, anAlertTakesThePickerAwayUntilItIsDismissed)
{
    ui::testing::Driver driver(*window);
    auto* planField = driver.find<ui::TextField>("planField");
    auto* wheel = dynamic_cast<ui::PickerView*>(planField->inputView.get());
    ASSERT_NE(wheel, nullptr);
    auto bar = std::make_shared<ui::Toolbar>(ui::Rect { 0, 0, 375, 44 });
    bar->setItems({ std::make_shared<ui::BarButtonItem>("Done", ui::BarButtonItemStyle::Done, [planField, wheel] {
        planField->setText(wheel->textForRow(wheel->selectedRow(0), 0).value_or(""));
        planField->resignFirstResponder();
    }) });
    planField->inputAccessoryView = bar;

    act({ { "action", "type" }, { "key", "nameField" }, { "text", "Anne" } });
    auto reply = act({ { "action", "tap" }, { "key", "planField" } });
    auto picker = reply["screen"]["keyboard"]["inputView"]["id"];
    ASSERT_TRUE(picker.is_string());
    auto barId = reply["screen"]["keyboard"]["accessoryView"]["id"];
    ASSERT_TRUE(barId.is_string());
    Dict const barsDone = { { "action", "tapBarButton" }, { "view", barId }, { "index", 0 } };

    reply = act({ { "action", "tap" }, { "key", "greetButton" } });
    ASSERT_TRUE(reply["screen"]["alert"].is_object());
    EXPECT_EQ(reply["screen"]["firstResponder"], idOf("planField")) << "the field stays the first responder";
    EXPECT_TRUE(reply["screen"]["keyboard"].is_null()) << "its picker is not drawn with the alert";
    reply = act({ { "action", "selectPickerRow" }, { "view", picker }, { "row", 1 } });
    EXPECT_EQ(reply["ok"], false) << "nor can its rows be turned";
    reply = act(barsDone);
    EXPECT_EQ(reply["status"], "refused") << "nor its bar's Done tapped";
    EXPECT_EQ(reply["screen"]["firstResponder"], idOf("planField"));
    EXPECT_EQ(planField->text(), "");

    reply = act({ { "action", "tapAlertAction" }, { "title", "OK" } });
    EXPECT_EQ(reply["screen"]["keyboard"]["inputView"]["id"], picker);
    EXPECT_EQ(reply["screen"]["keyboard"]["accessoryView"]["id"], barId);
    reply = act(barsDone);
    EXPECT_EQ(reply["status"], "done");
    EXPECT_EQ(planField->text(), "Growth");
    EXPECT_TRUE(reply["screen"]["keyboard"].is_null());
}

// An alert or a sheet over the field being edited takes its keyboard away: every key goes nowhere
// ("no field is being edited"; one naming the field, "nothing happened", as one naming a field out
// of a finger's reach), and the caret stays where it was; nor
// do Done and Escape end the editing. Once the cover goes, the keys reach the field again. A
// wheel's field takes no key either way.
TEST_F(PresenterTest, aKeyReachesNoFieldUnderAnAlertOrASheet)
{
    auto greet = [&] { ASSERT_EQ(act({ { "action", "tap" }, { "key", "greetButton" } })["status"], "done"); };
    auto shareSheet = [&] {
        window->rootViewController()->present(
            std::make_shared<ui::ActivityViewController>(std::vector { ui::ActivityItem::ofText("Check out the app") }), true);
        clock.runUntilIdle();
    };
    Dict const alertsCancel = { { "action", "tapAlertAction" }, { "title", "Cancel" } };
    struct Cover {
        char const* what;
        char const* field;
        std::function<void()> raise;
        Dict dismiss;
        char const* afterwards; // a key once the cover has gone
    };
    Cover const covers[] = {
        { "the alert", "nameField", greet, alertsCancel, "done" },
        { "the share sheet", "nameField", shareSheet, { { "action", "tap" }, { "key", "Cancel" } }, "done" },
        { "the alert over a wheel", "planField", greet, alertsCancel, "refused" },
    };
    Dict const keys[] = {
        { { "action", "type" }, { "text", "x" } },
        { { "action", "paste" }, { "text", "xy" } },
        { { "action", "clear" } },
        { { "action", "deleteBackward" } },
        { { "action", "deleteForward" } },
        { { "action", "pressReturn" } },
    };
    act({ { "action", "type" }, { "key", "nameField" }, { "text", "Anne" } });
    for (auto const& c : covers) {
        SCOPED_TRACE(c.what);
        auto id = idOf(c.field);
        // What the field shows, and its caret.
        auto shown = [&] {
            auto current = screen();
            auto const* field = named(current, c.field);
            return field ? Dict { { "text", field->value("text", Dict()) }, { "selection", field->value("selection", Dict()) } } : Dict();
        };
        act({ { "action", "tap" }, { "view", id } });
        auto before = shown();
        c.raise();
        auto covered = screen();
        EXPECT_EQ(covered["firstResponder"], id);
        EXPECT_TRUE(covered["keyboard"].is_null());
        for (auto const& key : keys) {
            SCOPED_TRACE(key.dump());
            auto reply = act(key);
            EXPECT_EQ(reply["status"], "refused");
            EXPECT_EQ(reply["message"], "no field is being edited");
            Dict toField = key;
            toField.update({ { "view", id }, { "selection", Dict::array({ 0, 0 }) } });
            reply = act(toField);
            EXPECT_EQ(reply["status"], "refused") << "naming the field";
            EXPECT_EQ(reply["message"], "nothing happened") << "naming the field";
        }
        for (char const* ending : { "dismissKeyboard", "endEditing" })
            EXPECT_EQ(act({ { "action", ending } })["status"], "refused") << ending;
        EXPECT_EQ(screen()["firstResponder"], id);
        EXPECT_EQ(shown(), before);

        auto reply = act(c.dismiss);
        ASSERT_EQ(reply["status"], "done");
        EXPECT_EQ(reply["screen"]["keyboard"]["field"], id) << "the keyboard is back";
        EXPECT_EQ(act({ { "action", "type" }, { "text", "x" } })["status"], c.afterwards);
    }
    EXPECT_EQ(dict::string(*named(screen(), "nameField"), "text"), "Annexx");
}

// The keyboard manager's bar moves the editing through the fields in reading order (the PIN and
// the plan side by side), its arrows offered within the form's ends and only while it is drawn.
TEST_F(PresenterTest, theKeyboardBarsNextAndPreviousMoveTheEditing)
{
    auto reply = act({ { "action", "tap" }, { "key", "nameField" } });
    auto toolbar = [&reply] { return reply["screen"]["keyboard"]["autoToolbar"]; };
    EXPECT_EQ(toolbar()["previous"], false);
    EXPECT_EQ(toolbar()["next"], true);
    for (char const* field : { "pinField", "planField", "birthField" }) {
        reply = act({ { "action", "keyboardNext" } });
        EXPECT_EQ(reply["status"], "done");
        EXPECT_EQ(reply["screen"]["firstResponder"], idOf(field));
    }
    EXPECT_EQ(toolbar()["previous"], true);
    EXPECT_EQ(toolbar()["next"], false);
    reply = act({ { "action", "keyboardNext" } });
    EXPECT_EQ(reply["status"], "refused") << "past the form's end";
    reply = act({ { "action", "keyboardPrevious" } });
    EXPECT_EQ(reply["screen"]["firstResponder"], idOf("planField"));

    reply = act({ { "action", "tap" }, { "key", "greetButton" } });
    ASSERT_TRUE(reply["screen"]["alert"].is_object());
    reply = act({ { "action", "keyboardPrevious" } });
    EXPECT_EQ(reply["status"], "refused") << "no bar is drawn under the alert";
    EXPECT_EQ(reply["screen"]["firstResponder"], idOf("planField"));
}

TEST_F(PresenterTest, rowsArePickedAndTablesScroll)
{
    auto table = idOf("fundTable");
    auto reply = act({ { "action", "selectRow" }, { "view", table }, { "section", 0 }, { "row", 2 } });
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(dict::string(*named(reply["screen"], "greetingLabel"), "text"), "Selected Fund 3");

    reply = act({ { "action", "scroll" }, { "view", table }, { "x", 0 }, { "y", 440 } });
    EXPECT_EQ(reply["ok"], true);
    auto const* scrolled = named(reply["screen"], "fundTable");
    EXPECT_EQ((*scrolled)["scroll"]["contentOffset"], Dict::array({ 0.0, 440.0 }));
    EXPECT_EQ((*scrolled)["rows"][0]["row"], 10);

    // A tap on a cell is a tap on its row, as with a finger.
    auto cell = dict::string((*scrolled)["rows"][1], "cell").value_or("");
    reply = act({ { "action", "tap" }, { "view", cell } });
    EXPECT_EQ(dict::string(*named(reply["screen"], "greetingLabel"), "text"), "Selected Fund 12");
}

// A place sent as anything but a whole number an int holds is refused as one past the end is,
// never cut to a place that fits: 2^32 + 1 is not row 1.
TEST_F(PresenterTest, aPlaceThatDoesNotFitIsRefusedAsOnePastTheEnd)
{
    auto table = idOf("fundTable");
    auto shown = act({ { "action", "tap" }, { "key", "planField" } })["screen"];
    auto picker = shown["keyboard"]["inputView"]["id"];
    ASSERT_TRUE(picker.is_string());
    auto greeting = dict::string(*named(shown, "greetingLabel"), "text");
    auto plan = dict::string(*named(shown, "planField"), "text");
    struct Case {
        char const* why;
        Dict value;
    };
    Case const cases[] = {
        { "past the end", 20 },
        { "below 0", -1 },
        { "2^32 + 1", 4294967297LL },
        { "just past an int", 2147483648LL },
        { "2^64 + 1", Dict::parse("18446744073709551617") },
        { "below an int", -4294967295LL },
        { "a fraction", 1.5 },
        { "text", "1" },
        { "nothing", nullptr },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Dict const sent[] = {
            { { "action", "selectPickerRow" }, { "view", picker }, { "row", c.value } },
            { { "action", "selectPickerRow" }, { "view", picker }, { "row", 1 }, { "component", c.value } },
            { { "action", "selectRow" }, { "view", table }, { "row", c.value } },
            { { "action", "selectRow" }, { "view", table }, { "row", 1 }, { "section", c.value } },
        };
        for (auto const& action : sent) {
            SCOPED_TRACE(action.dump());
            auto reply = act(action);
            EXPECT_EQ(reply["http"], 200);
            EXPECT_EQ(reply["status"], "refused");
            EXPECT_EQ(reply["message"], "nothing happened");
            EXPECT_EQ(dict::string(*named(reply["screen"], "planField"), "text"), plan);
            EXPECT_EQ(reply["screen"]["keyboard"]["inputView"]["components"][0]["selected"], 0);
            EXPECT_EQ(dict::string(*named(reply["screen"], "greetingLabel"), "text"), greeting);
        }
    }
    EXPECT_EQ(act({ { "action", "selectPickerRow" }, { "view", picker }, { "row", 1 } })["status"], "done");
    EXPECT_EQ(act({ { "action", "selectRow" }, { "view", table }, { "row", 1 } })["status"], "done");
}

TEST_F(PresenterTest, aFieldWithAPickerShowsItInPlaceOfTheKeyboard)
{
    auto reply = act({ { "action", "tap" }, { "key", "planField" } });
    ASSERT_EQ(reply["ok"], true);
    auto const& keyboard = reply["screen"]["keyboard"];
    ASSERT_TRUE(keyboard.is_object());
    auto const& picker = keyboard["inputView"];
    ASSERT_TRUE(picker.is_object());
    EXPECT_EQ(picker["type"], "PickerView");
    EXPECT_EQ(picker["frame"], Dict::array({ 0.0, 812.0 - 216, 375.0, 216.0 }));
    EXPECT_EQ(picker["components"][0]["rows"], Dict::array({ "Growth", "Dividend", "Bonus" }));

    reply = act({ { "action", "selectPickerRow" }, { "view", picker["id"] }, { "row", 1 } });
    EXPECT_EQ(reply["ok"], true);
    EXPECT_EQ(dict::string(*named(reply["screen"], "planField"), "text"), "Dividend");
    EXPECT_EQ(reply["screen"]["keyboard"]["inputView"]["components"][0]["selected"], 1);
}

// The page's Escape (endEditing) ends the editing as a tap elsewhere does and chooses nothing:
// an empty wheel field stays empty. The bar's Done (dismissKeyboard) takes the row shown.
TEST_F(PresenterTest, escapeChoosesNothingWhereDoneTakesTheWheelsRow)
{
    // As the app's forms do: the wheel's row is applied at the end of editing only when chosen.
    struct AppliesChosenRow : ui::TextFieldDelegate {
        void textFieldDidEndEditing(ui::TextField& field) override
        {
            auto* picker = dynamic_cast<ui::PickerView*>(field.inputView.get());
            if (picker && field.isWheelChosen())
                field.setText(picker->textForRow(picker->selectedRow(0), 0).value_or(""));
        }
    };
    auto owner = std::make_shared<AppliesChosenRow>();
    ui::testing::Driver driver(*window);
    driver.find<ui::TextField>("planField")->delegate = owner;

    EXPECT_EQ(act({ { "action", "endEditing" } })["status"], "refused") << "no field is edited";
    for (auto [action, text] : { std::pair { "endEditing", "" }, std::pair { "dismissKeyboard", "Growth" } }) {
        SCOPED_TRACE(action);
        ASSERT_EQ(act({ { "action", "tap" }, { "key", "planField" } })["ok"], true);
        auto reply = act({ { "action", action } });
        EXPECT_EQ(reply["status"], "done");
        EXPECT_TRUE(reply["screen"]["firstResponder"].is_null());
        EXPECT_TRUE(reply["screen"]["keyboard"].is_null());
        EXPECT_EQ(dict::string(*named(reply["screen"], "planField"), "text"), text);
    }
}

TEST_F(PresenterTest, toastsShowAsOverlaysAndGoAway)
{
    auto reply = act({ { "action", "tap" }, { "key", "toastButton" } });
    ASSERT_EQ(reply["ok"], true);
    ASSERT_EQ(dict::array(reply["screen"], "toasts").size(), 1u);
    EXPECT_EQ(reply["screen"]["toasts"][0]["message"], "Saved");
    EXPECT_EQ(reply["screen"]["layers"].back()["kind"], "overlay");
    clock.advance(2.5);
    EXPECT_TRUE(dict::array(screen(), "toasts").empty());
}

// A toast lies under an alert that comes while it is up, drawn under the dimming and listed; a
// screen presented over it hides it until its next look lays it over that screen: `toasts` lists
// only what the layers draw.
TEST_F(PresenterTest, aToastIsListedWhileDrawnUnderAnAlertOverTheScreens)
{
    auto kinds = [](Dict const& current) {
        std::vector<std::string> order;
        for (auto const& layer : dict::array(current, "layers"))
            order.push_back(dict::string(layer, "controller").value_or(dict::string(layer, "kind").value_or("")));
        return order;
    };
    ASSERT_EQ(act({ { "action", "tap" }, { "key", "toastButton" } })["ok"], true);
    auto reply = act({ { "action", "tap" }, { "key", "greetButton" } });
    ASSERT_EQ(reply["ok"], true);
    ASSERT_TRUE(reply["screen"]["alert"].is_object());
    EXPECT_EQ(kinds(reply["screen"]), (std::vector<std::string> { "FixtureViewController", "overlay", "AlertController" }));
    EXPECT_EQ(dict::array(reply["screen"], "toasts").size(), 1u);
    ASSERT_EQ(act({ { "action", "tapAlertAction" }, { "title", "Cancel" } })["ok"], true);

    auto covering = std::make_shared<ui::ViewController>();
    window->rootViewController()->present(covering, false);
    clock.runUntilIdle();
    auto current = screen();
    EXPECT_EQ(kinds(current), (std::vector<std::string> { "ViewController" }));
    EXPECT_TRUE(dict::array(current, "toasts").empty()) << "under a full-screen presentation, not drawn";
    clock.advance(0.1);
    current = screen();
    EXPECT_EQ(kinds(current), (std::vector<std::string> { "ViewController", "overlay" }));
    EXPECT_EQ(dict::array(current, "toasts").size(), 1u);
}

TEST_F(PresenterTest, theRevisionCountsChangesOnly)
{
    screen();
    long before = presenter.revision();
    presenter.noteChanges();
    EXPECT_EQ(presenter.revision(), before);
    act({ { "action", "type" }, { "key", "nameField" }, { "text", "A" } });
    EXPECT_GT(presenter.revision(), before);
}

TEST_F(PresenterTest, aBatchThatChangesNoViewIsNotReadAgain)
{
    screen();
    long reads = presenter.encodings();
    long revision = presenter.revision();
    presenter.noteChanges();
    EXPECT_EQ(presenter.encodings(), reads) << "nothing changed: nothing read";

    auto* title = ui::testing::Driver(*window).find<ui::Label>("titleLabel");
    ASSERT_NE(title, nullptr);
    title->setText("Welcome back");
    presenter.noteChanges();
    EXPECT_EQ(presenter.encodings(), reads + 1);
    EXPECT_EQ(presenter.revision(), revision + 1);
    EXPECT_EQ(dict::string(*named(screen(), "titleLabel"), "text"), "Welcome back");

    // A member set directly bumps nothing; it shows once a second has passed all the same.
    reads = presenter.encodings();
    title->adjustsFontSizeToFitWidth = true;
    presenter.noteChanges();
    EXPECT_EQ(presenter.encodings(), reads);
    clock.advance(1.5);
    presenter.noteChanges();
    EXPECT_EQ(presenter.encodings(), reads + 1);
    EXPECT_EQ(dict::boolean(*named(screen(), "titleLabel"), "shrinks"), true);
}

// A label the app sized to the lines it measures is drawn from its top, so that a browser font
// that needs a line fewer leaves its room below, not above; a label given room to spare, or of
// one line, stays centred as the phone draws it.
TEST_F(PresenterTest, aLabelSizedToItsLinesIsDrawnFromItsTop)
{
    auto* title = ui::testing::Driver(*window).find<ui::Label>("titleLabel");
    ASSERT_NE(title, nullptr);
    title->setText("12, Lake View Road, Baner, Pune 411045, Maharashtra");
    title->setNumberOfLines(0);
    auto frame = title->frame();
    double measured = std::ceil(ui::textSize(*title->text(), title->font(), frame.width()).height);
    ASSERT_GT(measured, ui::textSize("M", title->font()).height) << "the words take several lines";
    struct Case {
        double height;
        int lines;
        bool fromTop;
    };
    for (auto [height, lines, fromTop] : { Case { measured, 0, true }, Case { measured + 30, 0, false }, Case { measured, 1, false } }) {
        title->setNumberOfLines(lines);
        title->setFrame({ frame.minX(), frame.minY(), frame.width(), height });
        clock.advance(1.5);
        presenter.noteChanges();
        EXPECT_EQ(dict::boolean(*named(screen(), "titleLabel"), "fromTop").value_or(false), fromTop) << height << " high, " << lines << " lines";
    }
}

TEST_F(PresenterTest, addressesTheAppOpensAndTextsItCopiesAreReportedForThePerson)
{
    ui::Application::shared().reset();
    ui::Application::shared().open("tel:18002000");
    auto& pasteboard = ui::Pasteboard::general();
    pasteboard.setStrings({ "Check out the app", "https://apps.zorvmf.example/plenwick-investors" });
    clock.runUntilIdle();
    auto shown = screen();
    EXPECT_EQ(shown["openedURLs"]["count"], 1);
    EXPECT_EQ(shown["openedURLs"]["recent"], Dict::array({ "tel:18002000" }));
    EXPECT_EQ(shown["pasteboard"]["changeCount"], pasteboard.changeCount());
    EXPECT_EQ(shown["pasteboard"]["strings"], Dict::array({ "Check out the app", "https://apps.zorvmf.example/plenwick-investors" }));
    ui::Application::shared().reset();
}

// The toolkit measures an address as breaking anywhere; the page must break it alike, or it
// runs past its room.
TEST_F(PresenterTest, aLabelThatWrapsAnywhereSaysSo)
{
    auto* title = ui::testing::Driver(*window).find<ui::Label>("titleLabel");
    ASSERT_NE(title, nullptr);
    title->setText("https://apps.zorvmf.example/plenwick-investors/share?from=side-menu");
    title->setLineBreakMode(ui::LineBreakMode::ByCharWrapping);
    for (int lines : { 0, 1 }) {
        title->setNumberOfLines(lines);
        clock.advance(1.5);
        presenter.noteChanges();
        EXPECT_EQ(dict::boolean(*named(screen(), "titleLabel"), "charWrap").value_or(false), lines != 1) << lines << " lines";
    }
}

// A picker on top waits for the person's file: a picture is handed over, anything else refused.
TEST_F(PresenterTest, theImagePickerTakesAChosenFileOrACancel)
{
    struct Keeper : ui::ImagePickerControllerDelegate {
        void didFinishPickingMediaWithInfo(ui::ImagePickerController& picker, ui::ImagePickerMediaInfo const& info) override
        {
            picked = info.originalImage;
            picker.dismiss(true);
        }
        std::shared_ptr<ui::Image> picked;
    };
    auto keeper = std::make_shared<Keeper>();
    auto open = [&] {
        auto picker = std::make_shared<ui::ImagePickerController>();
        picker->delegate = keeper;
        window->rootViewController()->present(picker, false);
        clock.runUntilIdle();
    };
    EXPECT_TRUE(screen()["imagePicker"].is_null());
    open();
    EXPECT_EQ(screen()["imagePicker"], (Dict { { "sourceType", "photoLibrary" }, { "allowsEditing", false } }));

    auto png = ui::Image::filled({ 6, 3 }, ui::Color::white())->pngData();
    auto reply = act({ { "action", "pickImage" }, { "data", crypto::base64Encode(std::string_view("not a picture")) } });
    EXPECT_EQ(reply["status"], "invalid");
    reply = act({ { "action", "pickImage" }, { "data", "%%%" } });
    EXPECT_EQ(reply["status"], "invalid");
    reply = act({ { "action", "pickImage" }, { "data", crypto::base64Encode(std::string_view(reinterpret_cast<char const*>(png.data()), png.size())) } });
    EXPECT_EQ(reply["status"], "done");
    ASSERT_TRUE(keeper->picked);
    EXPECT_EQ(keeper->picked->size().width, 6);
    EXPECT_TRUE(reply["screen"]["imagePicker"].is_null());

    open();
    reply = act({ { "action", "cancelImagePicker" } });
    EXPECT_EQ(reply["status"], "done");
    EXPECT_TRUE(reply["screen"]["imagePicker"].is_null());
    EXPECT_EQ(act({ { "action", "cancelImagePicker" } })["status"], "refused");
}

TEST_F(PresenterTest, badRequestsAreToldApart)
{
    struct Case {
        char const* why;
        std::string body;
        int http;
        char const* status;
    };
    Case const cases[] = {
        { "not JSON", "tap it", 400, nullptr },
        { "no action", R"({"view":"v1"})", 400, "invalid" },
        { "unknown action", R"({"action":"fly","view":"v1"})", 400, "invalid" },
        { "a view that never was", R"({"action":"tap","view":"v999999"})", 404, "noSuchView" },
        { "a key nothing matches", R"({"action":"tap","key":"nothing here"})", 404, "noSuchView" },
        { "typing into a label", R"({"action":"type","key":"titleLabel","text":"x"})", 400, "invalid" },
        { "a row without its number", R"({"action":"selectRow","key":"fundTable"})", 400, "invalid" },
        { "a click made in the future", R"({"action":"tap","key":"greetButton","madeAgo":-1,"aimedRevision":0})", 400, "invalid" },
        { "a click aimed at a screen not yet given", R"({"action":"tap","key":"greetButton","madeAgo":0,"aimedRevision":99999})", 400, "invalid" },
        { "a revision that is no whole number", R"({"action":"tap","key":"greetButton","madeAgo":0,"aimedRevision":0.5})", 400, "invalid" },
        { "a click's time that is no number", R"({"action":"tap","key":"greetButton","madeAgo":"now"})", 400, "invalid" },
        { "a click's point that is no point", R"({"action":"tap","key":"greetButton","madeAgo":0,"aimedRevision":0,"at":[1]})", 400, "invalid" },
        { "a selection that ends before it starts", R"({"action":"type","key":"nameField","text":"x","selection":[3,1]})", 400, "invalid" },
        { "a selection before the text", R"({"action":"type","key":"nameField","text":"x","selection":[-1,2]})", 400, "invalid" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto reply = presenter.handle("POST", "/api/action", {}, c.body);
        EXPECT_EQ(reply.status, c.http);
        auto body = dict::parse(reply.body).value_or(Dict::object());
        EXPECT_EQ(body["ok"], false);
        if (c.status) {
            EXPECT_EQ(body["status"], c.status);
        }
    }
    EXPECT_EQ(presenter.handle("GET", "/api/nothing", {}, "").status, 404);
}

TEST_F(PresenterTest, aClickTheScreenChangedUnderIsDroppedAsAPhoneWould)
{
    auto greet = idOf("greetButton");
    auto click = [&](std::string const& view, double madeAgo, long aimedRevision) {
        return act({ { "action", "tap" }, { "view", view }, { "madeAgo", madeAgo }, { "aimedRevision", aimedRevision } });
    };
    long beforeAlert = presenter.revision();
    auto shown = act({ { "action", "tap" }, { "view", greet } });
    ASSERT_EQ(shown["ok"], true) << "a script's tap";
    long withAlert = dict::integer(shown, "revision").value_or(-1);
    ASSERT_GT(withAlert, beforeAlert);
    auto ok = dict::string(shown["screen"]["alert"]["actions"][1], "view").value_or("");
    ASSERT_FALSE(ok.empty());

    // The alert came 0.05 s ago and takes 0.3 s to come in.
    clock.advance(0.05);
    auto reply = click(ok, 0, beforeAlert);
    EXPECT_EQ(reply["status"], "refused") << "the second click of a double click begun before the alert came";
    EXPECT_EQ(reply["message"], "the screen was still changing");
    EXPECT_EQ(click(ok, 0.1, beforeAlert)["status"], "refused") << "a click made before the alert came, sent late";
    EXPECT_EQ(click(ok, 0, -1)["status"], "refused") << "a click from a page that had drawn nothing";
    EXPECT_TRUE(screen()["alert"].is_object());
    EXPECT_EQ(click(ok, 0.01, withAlert)["status"], "done") << "a click aimed at the alert, however soon";
    EXPECT_TRUE(screen()["alert"].is_null());

    // The alert is going; a double click on OK's spot, begun while it was shown, is dropped until it has gone.
    clock.advance(0.02);
    EXPECT_EQ(click(greet, 0, withAlert)["status"], "refused");
    clock.advance(0.3);
    EXPECT_EQ(click(greet, 0, withAlert)["status"], "done") << "made once the change was done";
    EXPECT_TRUE(screen()["alert"].is_object());
}

namespace {

// The fixture's funds again, one row further down: a reload that puts another fund in each cell.
class ShiftedFunds final : public ui::TableViewDataSource {
public:
    int numberOfRowsInSection(ui::TableView&, int) override { return 21; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        auto cell = table.dequeueReusableCell("fund", indexPath);
        cell->textLabel()->setText(indexPath.row == 0 ? "New Fund" : "Fund " + std::to_string(indexPath.row));
        return cell;
    }
};

}

// A double click whose first press changes what lies under the pointer inside one screen: the
// second press is refused where the drawing it was aimed at had another control under its point.
TEST(PresenterPressUnderPoint, isRefusedWhereTheDrawingPutAnotherControlThere)
{
    test::ManualClockScope clock;
    // The greet button's middle; a row of the funds (row 7), which the wheel covers when it rises;
    // the name field, which it leaves.
    presenter::ScreenPoint const onGreet { 127, 238 };
    presenter::ScreenPoint const onRow { 187, 700 };
    presenter::ScreenPoint const onName { 187, 128 };
    struct Fixture {
        std::shared_ptr<ui::Window> window;
        presenter::Presenter presenter;
        ui::testing::Driver driver;
        std::shared_ptr<ui::View> extra;
        std::shared_ptr<ShiftedFunds> shifted = std::make_shared<ShiftedFunds>();
        std::string edited; // the field the aimed drawing edits
        std::string pressedCell; // the cell the aimed drawing showed under the press
        explicit Fixture(std::shared_ptr<ui::Window> made)
            : window(std::move(made))
            , presenter(*window)
            , driver(*window)
        {
        }
        ui::View& root() { return *window->rootViewController()->view(); }
        Dict screen() { return dict::parse(presenter.handle("GET", "/api/screen", {}, "").body).value_or(Dict()); }
        std::string idOf(std::string const& name)
        {
            auto shown = screen();
            auto const* view = named(shown, name);
            return view ? dict::string(*view, "id").value_or("") : "";
        }
        // A panel with a button of its own over `frame` of the screen.
        void raise(std::string const& name, ui::Rect frame, ui::Rect button)
        {
            auto control = std::make_shared<ui::Button>(button);
            control->name = name + "Button";
            control->setTitle(name, ui::ControlState::Normal);
            control->addTarget(ui::ControlEvent::TouchUpInside, [] {});
            raise(name, frame, control);
        }
        // A panel with a field of its own (a form the press opened).
        void raiseField(std::string const& name, ui::Rect frame, ui::Rect field)
        {
            auto control = std::make_shared<ui::TextField>(field);
            control->name = name + "Field";
            raise(name, frame, control);
        }
        void raise(std::string const& name, ui::Rect frame, std::shared_ptr<ui::View> const& control)
        {
            extra = std::make_shared<ui::View>(frame);
            extra->name = name;
            extra->setBackgroundColor(ui::Color::white());
            extra->addSubview(control);
            root().addSubview(extra);
        }
        // The id of the cell that shows the fund table's row.
        std::string cellOfRow(int row)
        {
            auto shown = screen();
            for (auto const& entry : dict::array(*named(shown, "fundTable"), "rows")) {
                if (dict::integer(entry, "row") == row)
                    return dict::string(entry, "cell").value_or("");
            }
            return {};
        }
    };
    using Step = std::function<void(Fixture&)>;
    using Press = std::function<Dict(Fixture&)>;
    Press const tapSheetButton = [](Fixture& f) { return Dict { { "action", "tap" }, { "view", f.idOf("sheetButton") } }; };
    Press const pickPlan = [](Fixture& f) { return Dict { { "action", "selectPickerRow" }, { "view", f.idOf("planPicker") }, { "row", 1 } }; };
    Press const pickFund = [](Fixture& f) { return Dict { { "action", "selectRow" }, { "view", f.idOf("fundTable") }, { "row", 7 } }; };
    Press const tapGreet = [](Fixture& f) { return Dict { { "action", "tap" }, { "view", f.idOf("greetButton") } }; };
    Press const tapFormField = [](Fixture& f) { return Dict { { "action", "tap" }, { "view", f.idOf("formField") } }; };
    Press const tapNameField = [](Fixture& f) { return Dict { { "action", "tap" }, { "view", f.idOf("nameField") } }; };
    // As the page sends a press on a row: a tap on the cell it drew there, which was the aimed
    // drawing's (row 7 lies under onRow).
    Press const tapPressedCell = [](Fixture& f) { return Dict { { "action", "tap" }, { "view", f.pressedCell } }; };
    Press const typeName = [](Fixture& f) { return Dict { { "action", "type" }, { "view", f.idOf("nameField") }, { "text", "A" } }; };
    // As the page sends a key: to the field edited when it is handled, typed into the input of
    // the field the aimed drawing edited (the browser's focus follows the app's only later).
    Press const typeIntoEdited = [](Fixture& f) { return Dict { { "action", "type" }, { "typedIn", f.edited }, { "text", "4" } }; };
    Step const editName = [](Fixture& f) {
        ASSERT_TRUE(f.driver.tap(f.driver.find("nameField")));
        f.edited = f.idOf("nameField");
    };
    Step const fieldGone = [](Fixture& f) { f.driver.find("nameField")->removeFromSuperview(); };
    // As a PIN box hands the editing on to the next box, the one it left still drawn.
    Step const editingHandedOn = [](Fixture& f) {
        auto next = std::make_shared<ui::TextField>(ui::Rect { 20, 120, 200, 36 });
        next->name = "nextField";
        f.root().addSubview(next);
        ASSERT_TRUE(next->becomeFirstResponder());
    };
    Step const editingGivenUp = [](Fixture& f) { ASSERT_TRUE(f.driver.dismissKeyboard()); };
    auto shows = [](std::string const& name, std::string const& text) {
        return [=](Fixture& f) { EXPECT_EQ(f.driver.find<ui::TextField>(name)->text(), text) << name; };
    };
    Step const sheetOverGreet = [](Fixture& f) { f.raise("sheet", { 0, 200, 375, 612 }, { 20, 14, 215, 48 }); };
    Step const wheel = [](Fixture& f) { ASSERT_TRUE(f.driver.tap(f.driver.find("planField"))); };
    Step const reload = [](Fixture& f) {
        auto* table = f.driver.find<ui::TableView>("fundTable");
        table->dataSource = f.shifted;
        table->reloadData();
    };
    Step const formOverGreet = [](Fixture& f) { f.raiseField("form", { 0, 200, 375, 612 }, { 20, 14, 215, 48 }); };
    Step const sameRowsReloaded = [](Fixture& f) {
        auto* table = f.driver.find<ui::TableView>("fundTable");
        table->reloadData();
        // The fault shows only where the reload handed the pressed row to another cell.
        f.screen();
        ASSERT_NE(f.cellOfRow(7), f.pressedCell);
    };
    Step const bandOverRows = [](Fixture& f) { f.raise("band", { 0, 360, 375, 440 }, { 100, 320, 175, 44 }); };
    Step const bandGone = [](Fixture& f) { f.extra->removeFromSuperview(); };
    // Many drawings since the aimed one: it is no longer kept.
    Step const manyDrawings = [](Fixture& f) {
        auto* greeting = f.driver.find<ui::Label>("greetingLabel");
        for (int drawing = 0; drawing < 40; ++drawing) {
            greeting->setText("Drawing " + std::to_string(drawing));
            f.screen();
        }
    };
    struct Case {
        char const* kind;
        Step before; // sets up the drawing the press is aimed at
        Step change; // what the first press did
        std::optional<presenter::ScreenPoint> at; // a key has none
        Press press;
        double madeAfter; // seconds after the change
        bool aimedAtNow;
        char const* status;
        char const* greeting = nullptr; // what the greeting says after, where the press picks a fund
        char const* message = "another control lay under the click when it was made";
        Step check = {};
    };
    Case const cases[] = {
        { "a sheet risen over the pressed button", {}, sheetOverGreet, onGreet, tapSheetButton, 0.05, false, "refused" },
        { "a wheel risen over the pressed row", {}, wheel, onRow, pickPlan, 0.05, false, "refused" },
        { "other rows reloaded: refused", {}, reload, onRow, tapPressedCell, 0.05, false, "refused", "" },
        { "same rows reloaded: taken, opens the row under the point", {}, sameRowsReloaded, onRow, tapPressedCell, 0.05, false, "done",
            "Selected Fund 8" },
        { "a field risen where the pressed button was", {}, formOverGreet, onGreet, tapFormField, 0.05, false, "refused" },
        { "a field's press aimed at the drawing that shows it", {}, formOverGreet, onGreet, tapFormField, 0.01, true, "done" },
        { "a field pressed where the wheel left it as it was", {}, wheel, onName, tapNameField, 0.05, false, "done" },
        { "an error band replaced by rows", bandOverRows, bandGone, onRow, pickFund, 0.05, false, "refused" },
        { "a press aimed at the sheet now drawn, however soon", {}, sheetOverGreet, onGreet, tapSheetButton, 0.01, true, "done" },
        { "a press whose control is the same in both drawings", {}, wheel, onGreet, tapGreet, 0.05, false, "done" },
        { "a press made once the change window closed", {}, sheetOverGreet, onGreet, tapSheetButton, 0.35, false, "done" },
        { "a key, which has no point, while the wheel rose", {}, wheel, std::nullopt, typeName, 0.05, false, "done" },
        { "a key whose field the change took away", editName, fieldGone, std::nullopt, typeIntoEdited, 0.05, false, "refused" },
        { "a key whose field handed the editing on goes to the field edited now", editName, editingHandedOn, std::nullopt, typeIntoEdited,
            0.05, false, "done", nullptr, nullptr, [&](Fixture& f) {
                shows("nextField", "4")(f);
                shows("nameField", "")(f);
            } },
        { "a key whose field gave the editing up, still drawn, goes nowhere", editName, editingGivenUp, std::nullopt, typeIntoEdited, 0.05,
            false, "refused", nullptr, "no field is being edited", shows("nameField", "") },
        { "a key whose field went, once the window closed", editName, fieldGone, std::nullopt, typeIntoEdited, 0.35, false, "refused",
            nullptr, "no field is being edited" },
        { "a drawing no longer kept, within the window", {}, manyDrawings, onGreet, tapGreet, 0.05, false, "refused" },
        { "a drawing no longer kept, once the window closed", {}, manyDrawings, onGreet, tapGreet, 0.35, false, "done" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.kind);
        Fixture f(presenter::testing::makeFixtureWindow());
        clock.runUntilIdle();
        if (c.before)
            c.before(f);
        f.screen();
        long aimed = f.presenter.revision();
        f.pressedCell = f.cellOfRow(7);
        c.change(f);
        // The first press's reply: the changed screen is read.
        f.screen();
        ASSERT_GT(f.presenter.revision(), aimed);
        clock.advance(c.madeAfter);
        Dict action = c.press(f);
        action["madeAgo"] = 0;
        action["aimedRevision"] = c.aimedAtNow ? f.presenter.revision() : aimed;
        if (c.at)
            action["at"] = Dict::array({ c.at->x, c.at->y });
        auto reply = dict::parse(f.presenter.handle("POST", "/api/action", {}, action.dump()).body).value_or(Dict::object());
        EXPECT_EQ(reply["status"], c.status) << reply["message"];
        if (std::string(c.status) == "refused") {
            EXPECT_EQ(reply["message"], c.message);
        }
        if (c.check)
            c.check(f);
        if (c.greeting) {
            auto const* greeting = named(reply["screen"], "greetingLabel");
            ASSERT_NE(greeting, nullptr);
            EXPECT_EQ(dict::string(*greeting, "text").value_or(""), c.greeting);
        }
    }
}

class MenuViewController final : public ui::ViewController { };

namespace {

// The fixture window with its screen moved into a side-menu drawer at the root.
std::pair<std::shared_ptr<ui::Window>, std::shared_ptr<services::SideMenuController>> fixtureInDrawer()
{
    auto window = presenter::testing::makeFixtureWindow();
    auto main = window->rootViewController()->shared_from_this();
    window->setRootViewController(nullptr);
    auto drawer = std::make_shared<services::SideMenuController>(main, std::make_shared<MenuViewController>());
    window->setRootViewController(drawer);
    return { window, drawer };
}

}

// The drawer's state, and the progress overlay that takes every touch while it is up.
TEST(PresenterOverlays, drawerAndProgressOverlay)
{
    test::ManualClockScope clock;
    auto [window, drawer] = fixtureInDrawer();
    clock.runUntilIdle();
    presenter::Presenter presenter(*window);
    auto read = [&] { return dict::parse(presenter.handle("GET", "/api/screen", {}, "").body).value_or(Dict()); };

    auto closed = read();
    EXPECT_EQ(closed["drawer"]["open"], false);
    EXPECT_EQ(closed["visibleController"], "FixtureViewController");
    drawer->openLeftMenu();
    clock.runUntilIdle();
    auto open = read();
    EXPECT_EQ(open["drawer"]["open"], true);
    EXPECT_EQ(open["visibleController"], "MenuViewController");
    auto const* menu = findView(open, [&](Dict const& view) { return view["id"] == open["drawer"]["menuView"]; });
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(dict::boolean(*menu, "touchable"), true);
    // The menu's shade covers the screen beside it: what lies under it is out of reach.
    EXPECT_EQ(dict::boolean(*named(open, "greetButton"), "touchable"), false);
    auto covered = dict::parse(presenter.handle("POST", "/api/action", {}, R"({"action":"tap","key":"greetButton"})").body).value_or(Dict());
    EXPECT_EQ(covered["status"], "refused");
    EXPECT_TRUE(covered["screen"]["alert"].is_null()) << "the button's alert was not shown behind the menu";
    auto shade = dict::parse(presenter.handle("POST", "/api/action", {}, R"({"action":"tap","key":"sideMenuDimming"})").body).value_or(Dict());
    EXPECT_EQ(shade["status"], "done");
    EXPECT_FALSE(drawer->isLeftMenuOpen());
    EXPECT_EQ(dict::boolean(*named(shade["screen"], "greetButton"), "touchable"), true);

    services::ProgressHUD::show();
    clock.runUntilIdle();
    auto busy = read();
    ASSERT_TRUE(busy["progress"].is_object());
    EXPECT_EQ(busy["layers"].back()["kind"], "overlay");
    EXPECT_EQ(dict::boolean(*named(busy, "greetButton"), "touchable"), false);
    auto reply = presenter.handle("POST", "/api/action", {}, R"({"action":"tap","key":"greetButton"})");
    EXPECT_EQ(dict::parse(reply.body).value_or(Dict())["status"], "refused");
    services::ProgressHUD::hide();
    clock.runUntilIdle();
    EXPECT_TRUE(read()["progress"].is_null());
}

// The page offers a tap exactly where the test driver lets one through: every view's
// "touchable" is the driver's isReachable, with an alert up, the progress overlay up, and the
// side menu open over the screen.
TEST(PresenterTouchable, agreesWithTheDriverInEveryState)
{
    test::ManualClockScope clock;
    auto [window, drawer] = fixtureInDrawer();
    ui::testing::Driver driver(*window);
    driver.settle();
    presenter::ViewIds ids;
    presenter::ScreenEncoder encoder(driver, ids);

    auto check = [&](char const* state) {
        SCOPED_TRACE(state);
        Dict screen = encoder.encode();
        int touchable = 0;
        int checked = 0;
        std::function<void(Dict const&)> visit = [&](Dict const& view) {
            auto object = ids.viewWithId(dict::string(view, "id").value_or(""));
            ASSERT_NE(object, nullptr);
            bool offered = dict::boolean(view, "touchable").value_or(false);
            EXPECT_EQ(offered, driver.isReachable(object.get())) << dict::string(view, "class").value_or("") << " " << dict::string(view, "name").value_or("");
            touchable += offered ? 1 : 0;
            ++checked;
            for (auto const& child : dict::array(view, "children"))
                visit(child);
        };
        for (auto const& layer : dict::array(screen, "layers"))
            visit(layer["view"]);
        EXPECT_GT(checked, 10);
        return touchable;
    };
    int open = check("nothing over the screen");
    EXPECT_GT(open, 5);
    driver.tap("greetButton");
    ASSERT_NE(driver.alert(), nullptr);
    check("an alert up");
    ASSERT_TRUE(driver.tapAlertAction("Cancel"));
    services::ProgressHUD::show();
    driver.settle();
    check("the progress overlay up");
    services::ProgressHUD::hide();
    driver.settle();
    drawer->openLeftMenu();
    driver.settle();
    EXPECT_LT(check("the side menu open"), open);
    drawer->closeLeftMenu();
    driver.settle();
    EXPECT_EQ(check("the side menu closed again"), open);
}

TEST(PresenterDates, localTimesRoundTripInTheDevicesZone)
{
    struct Case {
        char const* zone;
        double seconds;
        char const* local;
    };
    Case const cases[] = {
        { "UTC", 0, "1970-01-01T00:00:00" },
        { "Asia/Kolkata", 1'700'000'000, "2023-11-15T03:43:20" },
        { "America/New_York", 1'720'000'000, "2024-07-03T05:46:40" }, // summer time
        { "Asia/Kolkata", -86'400, "1969-12-31T05:30:00" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.local);
        EXPECT_EQ(presenter::localDateTime(c.seconds, c.zone), c.local);
        bool valid = false;
        EXPECT_EQ(presenter::secondsFromLocalDateTime(c.local, c.zone, &valid), c.seconds);
        EXPECT_TRUE(valid);
    }
    bool valid = true;
    presenter::secondsFromLocalDateTime("2024-13-01", "UTC", &valid);
    EXPECT_FALSE(valid);
}

// Over real HTTP: requests wait for the main loop, which serves them between its turns.
TEST(PresenterHttp, servesThePageAndTheProtocolOnLoopback)
{
    auto& queue = dispatch::MainQueue::main();
    queue.reset();
    queue.adoptCurrentThread();
    auto window = presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter(*window, { .port = 0 });
    std::string error;
    ASSERT_TRUE(presenter.start(&error)) << error;

    struct Seen {
        int page = 0;
        std::string pageType;
        int wrongHost = 0;
        int foreignOrigin = 0;
        int crossSite = 0;
        int plainText = 0;
        int sameSiteRead = 0;
        std::vector<int> opaque;
        std::string screen;
        std::string action;
        std::string changes;
    } seen;
    std::thread client([&] {
        httplib::Client http("127.0.0.1", presenter.port());
        http.set_read_timeout(10, 0);
        if (auto page = http.Get("/")) {
            seen.page = page->status;
            seen.pageType = page->get_header_value("Content-Type");
        }
        if (auto forged = http.Get("/api/screen", { { "Host", "attacker.example:80" } }))
            seen.wrongHost = forged->status;
        if (auto screen = http.Get("/api/screen"))
            seen.screen = screen->body;
        long revision = dict::parse(seen.screen).value_or(Dict::object()).value("revision", 0L);
        // Another site's page: its origin, or the browser's word that it is cross-site, or a
        // body a form could send without asking, and nothing runs.
        std::string typeA = R"({"action":"type","key":"nameField","text":"A"})";
        if (auto forged = http.Post("/api/action", { { "Origin", "http://attacker.example" } }, typeA, "application/json"))
            seen.foreignOrigin = forged->status;
        if (auto forged = http.Post("/api/action", { { "Sec-Fetch-Site", "cross-site" } }, typeA, "application/json"))
            seen.crossSite = forged->status;
        if (auto forged = http.Post("/api/action", typeA, "text/plain"))
            seen.plainText = forged->status;
        if (auto forged = http.Get("/api/screen", { { "Origin", "http://localhost:1" }, { "Sec-Fetch-Site", "same-site" } }))
            seen.sameSiteRead = forged->status;
        // A page in a sandboxed frame (a web view's) has an opaque origin, whatever its address.
        if (auto forged = http.Post("/api/action", { { "Origin", "null" } }, typeA, "application/json"))
            seen.opaque.push_back(forged->status);
        if (auto forged = http.Get("/api/screen", { { "Origin", "null" } }))
            seen.opaque.push_back(forged->status);
        // The page itself, as the browser sends its requests.
        httplib::Headers own = { { "Origin", "http://127.0.0.1:" + std::to_string(presenter.port()) }, { "Sec-Fetch-Site", "same-origin" } };
        if (auto action = http.Post("/api/action", own, R"({"action":"type","key":"nameField","text":"Raj"})", "application/json; charset=utf-8"))
            seen.action = action->body;
        if (auto changes = http.Get(("/api/changes?timeout=5&since=" + std::to_string(revision)).c_str()))
            seen.changes = changes->body;
        presenter.quit();
    });
    presenter.run();
    client.join();
    presenter.stop();

    EXPECT_EQ(seen.page, 200);
    EXPECT_EQ(seen.pageType, "text/html; charset=utf-8");
    EXPECT_EQ(seen.wrongHost, 403);
    EXPECT_EQ(seen.foreignOrigin, 403);
    EXPECT_EQ(seen.crossSite, 403);
    EXPECT_EQ(seen.plainText, 415);
    EXPECT_EQ(seen.sameSiteRead, 403);
    EXPECT_EQ(seen.opaque, (std::vector<int> { 403, 403 }));
    auto screen = dict::parse(seen.screen).value_or(Dict::object());
    EXPECT_EQ(dict::string(screen, "visibleController"), "FixtureViewController");
    auto action = dict::parse(seen.action).value_or(Dict::object());
    EXPECT_EQ(action["ok"], true);
    EXPECT_EQ(dict::string(*named(action["screen"], "nameField"), "text"), "Raj");
    auto changes = dict::parse(seen.changes).value_or(Dict::object());
    EXPECT_GT(changes.value("revision", 0L), screen.value("revision", 0L));
}

// Half-sent requests hold no thread, and long polls one each: an action is still answered at
// once, and long polls past a few are turned away rather than queued.
TEST(PresenterHttp, idleConnectionsAndLongPollsLeaveActionsAnswered)
{
    auto& queue = dispatch::MainQueue::main();
    queue.reset();
    queue.adoptCurrentThread();
    auto window = presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter(*window, { .port = 0 });
    ASSERT_TRUE(presenter.start());
    int port = presenter.port();

    std::vector<int> halfSent;
    std::vector<std::thread> polls;
    std::atomic<int> turnedAway = 0;
    std::string action;
    double answeredIn = 0;
    std::thread client([&] {
        for (int index = 0; index < 40; ++index) {
            int fd = test::connectToLoopback(port);
            std::string head = "GET /api/screen HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
            ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            halfSent.push_back(fd);
        }
        for (int index = 0; index < 12; ++index) {
            polls.emplace_back([&] {
                httplib::Client http("127.0.0.1", port);
                http.set_read_timeout(40, 0);
                auto reply = http.Get("/api/changes?since=1000000&timeout=30");
                if (reply && reply->status == 503)
                    ++turnedAway;
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        httplib::Client http("127.0.0.1", port);
        http.set_read_timeout(30, 0);
        auto started = std::chrono::steady_clock::now();
        if (auto reply = http.Post("/api/action", R"({"action":"type","key":"nameField","text":"Raj"})", "application/json"))
            action = reply->body;
        answeredIn = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        presenter.quit();
    });
    presenter.run();
    client.join();
    presenter.stop();
    for (auto& poll : polls)
        poll.join();
    for (int fd : halfSent)
        ::close(fd);

    EXPECT_EQ(dict::parse(action).value_or(Dict::object())["ok"], true) << action;
    EXPECT_LT(answeredIn, 2.0);
    EXPECT_EQ(turnedAway, 4);
}

// Connections that wait for bytes hold no worker: with slow senders (heads and bodies a byte at
// a time) and far more idle connections than the server keeps, the screen is still read at once.
// While every connection held is new (their requests may be on their way), a probe is turned
// away at once instead; once the idle ones are past their spare time, each probe is answered.
TEST(PresenterHttp, slowAndIdleConnectionsLeaveTheScreenAnswered)
{
    // The client ends and the server's need more files than a small default allows.
    rlimit files {};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    ::setrlimit(RLIMIT_NOFILE, &files);

    auto& queue = dispatch::MainQueue::main();
    queue.reset();
    queue.adoptCurrentThread();
    auto window = presenter::testing::makeFixtureWindow();
    presenter::Presenter presenter(*window, { .port = 0 });
    ASSERT_TRUE(presenter.start());
    int port = presenter.port();
    std::string const host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
    auto connectTo = [port] { return test::connectToLoopback(port); };

    std::vector<int> idle;
    std::vector<double> answeredIn;
    std::vector<int> statuses;
    std::vector<double> askedAt;
    std::thread client([&] {
        for (int index = 0; index < 1000; ++index)
            idle.push_back(connectTo());
        // Each slow sender sends one byte in turn, and starts again when the server drops it.
        std::string const slowHead = "GET /api/screen HTTP/1.1\r\n" + host + "X-Slow: " + std::string(200, 'a') + "\r\n\r\n";
        std::string const slowBody = "POST /api/action HTTP/1.1\r\n" + host + "Content-Type: application/json\r\nContent-Length: 500\r\n\r\n";
        struct Slow {
            int fd;
            std::string bytes;
            size_t sent = 0;
        };
        std::vector<Slow> slow;
        for (int index = 0; index < 128; ++index)
            slow.push_back({ connectTo(), index % 2 ? slowHead : slowBody + std::string(500, ' ') });
        auto started = std::chrono::steady_clock::now();
        auto nextProbe = started;
        while (std::chrono::steady_clock::now() - started < std::chrono::seconds(3)) {
            for (auto& sender : slow) {
                // A body's head goes at once; the rest a byte at a time.
                size_t step = sender.sent == 0 && sender.bytes.starts_with("POST") ? slowBody.size() : 1;
                if (sender.sent + step >= sender.bytes.size() || ::send(sender.fd, sender.bytes.data() + sender.sent, step, MSG_NOSIGNAL) <= 0) {
                    ::close(sender.fd);
                    sender.fd = connectTo();
                    sender.sent = 0;
                } else {
                    sender.sent += step;
                }
            }
            if (std::chrono::steady_clock::now() >= nextProbe) {
                nextProbe += std::chrono::milliseconds(250);
                auto asked = std::chrono::steady_clock::now();
                httplib::Client http("127.0.0.1", port);
                http.set_read_timeout(5, 0);
                auto reply = http.Get("/api/screen");
                statuses.push_back(reply ? reply->status : 0);
                askedAt.push_back(std::chrono::duration<double>(asked - started).count());
                answeredIn.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (auto& sender : slow)
            ::close(sender.fd);
        presenter.quit();
    });
    presenter.run();
    client.join();
    presenter.stop();
    for (int fd : idle)
        ::close(fd);

    ASSERT_GE(statuses.size(), 8u);
    for (size_t index = 0; index < statuses.size(); ++index) {
        if (askedAt[index] >= 1.0)
            EXPECT_EQ(statuses[index], 200) << "asked " << askedAt[index] << " s in";
        else
            EXPECT_TRUE(statuses[index] == 200 || statuses[index] == 503) << statuses[index];
    }
    EXPECT_LT(*std::max_element(answeredIn.begin(), answeredIn.end()), 1.0);
}
}

namespace {

// Filters as a scheme list does: every change of the text, and the search key ends editing.
class SchemeSearch final : public ui::SearchBarDelegate {
public:
    std::vector<std::string> searched;
    int searchKeys = 0;
    void textDidChange(ui::SearchBar&, std::string const& searchText) override { searched.push_back(searchText); }
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override
    {
        ++searchKeys;
        bar.resignFirstResponder();
    }
};

}

// A search bar is typed into as a field is: each key reaches its delegate, and its return key
// is the search key.
TEST(PresenterSearchBar, takesTypingClearBackspaceAndTheSearchKey)
{
    test::ManualClockScope clock;
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    auto controller = std::make_shared<ui::ViewController>();
    auto bar = std::make_shared<ui::SearchBar>(ui::Rect { 0, 88, 375, 56 });
    bar->name = "searchBar";
    bar->placeholder = "Search schemes";
    auto search = std::make_shared<SchemeSearch>();
    bar->delegate = search;
    controller->view()->addSubview(bar);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    clock.runUntilIdle();
    presenter::Presenter presenter(*window);
    auto act = [&](Dict action) {
        action["key"] = "searchBar";
        return dict::parse(presenter.handle("POST", "/api/action", {}, action.dump()).body).value_or(Dict::object());
    };

    auto reply = act({ { "action", "type" }, { "text", "Eq" } });
    EXPECT_EQ(reply["status"], "done");
    auto const* drawn = named(reply["screen"], "searchBar");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ((*drawn)["type"], "SearchBar");
    EXPECT_EQ((*drawn)["text"], "Eq");
    EXPECT_EQ((*drawn)["placeholder"], "Search schemes");
    EXPECT_EQ((*drawn)["editing"], true);
    EXPECT_EQ((*drawn)["textRect"], Dict::array({ 8, 10, 359, 36 }));
    EXPECT_EQ(reply["screen"]["firstResponder"], (*drawn)["id"]);
    std::string id = (*drawn)["id"];

    EXPECT_EQ(act({ { "action", "deleteBackward" } })["status"], "done");
    EXPECT_EQ(act({ { "action", "clear" } })["status"], "done");
    EXPECT_EQ(act({ { "action", "type" }, { "text", "Li" } })["status"], "done");
    reply = act({ { "action", "pressReturn" } });
    EXPECT_EQ(reply["status"], "done");
    EXPECT_EQ(reply["screen"]["firstResponder"], nullptr);
    EXPECT_EQ(search->searched, (std::vector<std::string> { "E", "Eq", "E", "", "L", "Li" }));
    EXPECT_EQ(search->searchKeys, 1);
    // Not editing now: the search key does nothing.
    EXPECT_EQ(act({ { "action", "pressReturn" } })["status"], "refused");

    // Hidden, it takes no typing even when addressed by its id.
    bar->setHidden(true);
    EXPECT_EQ(act({ { "action", "type" }, { "text", "x" }, { "view", id } })["status"], "refused");
    EXPECT_EQ(search->searched.size(), 6u);
}

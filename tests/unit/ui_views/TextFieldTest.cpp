/*
 * Checks text inputs, mostly text fields, by driving them as a person would (taps, keys, pastes)
 * and as code would. A form of two fields under one root shares a delegate that logs its calls and
 * can refuse them, and control event handlers write into the same log, so the order of delegate
 * calls and events can be compared as one list. Other tests put in small delegates that judge,
 * count, give editing up or write the text themselves. Larger rules are tables of cases, each run
 * on a fresh form. The first responder belongs to a view tree, so starting to edit one field ends
 * the editing of another in that tree.
 */
#include "platform/ui/TextField.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Toolbar.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui::ControlEvent;
using ui::TextField;

// Logs the delegate's calls; refuses what it is told to.
class LoggingDelegate : public ui::TextFieldDelegate {
public:
    // The log is held by reference and must outlive the delegate; Form declares log before the
    // delegate that writes into it.
    explicit LoggingDelegate(std::vector<std::string>& log)
        : log_(log)
    {
    }
    bool textFieldShouldBeginEditing(TextField& field) override
    {
        log_.push_back(field.name + " shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(TextField& field) override { log_.push_back(field.name + " didBegin"); }
    bool textFieldShouldEndEditing(TextField& field) override
    {
        log_.push_back(field.name + " shouldEnd");
        return allowEnd;
    }
    void textFieldDidEndEditing(TextField& field) override { log_.push_back(field.name + " didEnd"); }
    bool shouldChangeCharactersIn(TextField&, ui::Range range, std::string const& replacement) override
    {
        // Digits only, at most four.
        bool digits = replacement.find_first_not_of("0123456789") == std::string::npos;
        return digits && lengthAfter(range, replacement) <= 4;
    }
    bool textFieldShouldReturn(TextField& field) override
    {
        log_.push_back(field.name + " shouldReturn");
        // Resigning here nests the end calls inside this one, so they follow shouldReturn in the
        // log; false is then what pressReturn hands back.
        field.resignFirstResponder();
        return false;
    }

    bool allowBegin = true;
    bool allowEnd = true;
    // Set by the test, not read from the field. Left at 0, a single typed digit counts as length 1
    // and passes. It must be at least the length of the range being replaced, because the
    // subtraction is unsigned and could wrap to a huge number.
    size_t currentLength = 0;

private:
    size_t lengthAfter(ui::Range range, std::string const& replacement) const { return currentLength - range.length + replacement.size(); }
    std::vector<std::string>& log_;
};

struct Form {
    // Members are built in this order: the two field() calls below add to root, and the delegate
    // takes the log, so both must already exist.
    std::vector<std::string> log;
    std::shared_ptr<ui::View> root = std::make_shared<ui::View>();
    std::shared_ptr<TextField> amount = field("amount");
    std::shared_ptr<TextField> pin = field("pin");
    std::shared_ptr<LoggingDelegate> delegate = std::make_shared<LoggingDelegate>(log);

    Form()
    {
        for (auto const& each : { amount, pin }) {
            each->delegate = delegate;
            for (auto event : { ControlEvent::EditingDidBegin, ControlEvent::EditingChanged, ControlEvent::EditingDidEnd }) {
                // The handler holds a raw field pointer, so the field does not own itself through
                // its own handler, and it holds this, so a Form must not be copied or moved once
                // built.
                each->addTarget(event, [this, field = each.get(), event] {
                    // Indexed by the number behind ControlEvent: the three events registered here
                    // must stay at 3, 4 and 5. A renumbering would log a wrong name or read past
                    // the array.
                    char const* names[] = { "", "", "", "event begin", "event changed", "event end" };
                    log.push_back(field->name + " " + names[static_cast<int>(event)]);
                });
            }
        }
    }
    // Extra fields made by a test get no delegate and no log handlers, just a place under root. It
    // also runs while the members are still being built, so it must not touch a member declared
    // after root.
    std::shared_ptr<TextField> field(std::string name)
    {
        auto made = std::make_shared<TextField>();
        made->name = std::move(name);
        root->addSubview(made);
        return made;
    }
};

TEST(TextField, firstResponderMovesWithEndEventsBeforeBeginEvents)
{
    Form form;
    EXPECT_TRUE(form.amount->becomeFirstResponder());
    EXPECT_TRUE(form.amount->isEditing());
    form.log.clear();

    EXPECT_TRUE(form.pin->becomeFirstResponder());
    // The new field is asked first, while the old one is still untouched; the old one then ends
    // completely before the new one begins. Amount's own begin calls were cleared from the log
    // above.
    EXPECT_EQ(form.log, (std::vector<std::string> { "pin shouldBegin", "amount shouldEnd", "amount event end", "amount didEnd",
                            "pin event begin", "pin didBegin" }));
    EXPECT_FALSE(form.amount->isFirstResponder());
    EXPECT_TRUE(form.pin->isFirstResponder());
    EXPECT_EQ(form.root->currentFirstResponder(), form.pin.get());
}

TEST(TextField, aRefusingDelegateKeepsTheResponderWhereItIs)
{
    Form form;
    form.amount->becomeFirstResponder();
    form.delegate->allowEnd = false;
    EXPECT_FALSE(form.pin->becomeFirstResponder());
    EXPECT_TRUE(form.amount->isFirstResponder());
    EXPECT_FALSE(form.root->endEditing(false));
    EXPECT_TRUE(form.root->endEditing(true)) << "force ends editing whatever the delegate says";
    EXPECT_FALSE(form.amount->isFirstResponder());

    form.delegate->allowBegin = false;
    EXPECT_FALSE(form.pin->becomeFirstResponder());
    form.pin->setEnabled(false);
    // Allowed again, so that the disabled state alone can be what refuses the tap.
    form.delegate->allowBegin = true;
    EXPECT_FALSE(form.pin->handleTap()) << "a disabled field does not start editing";
}

TEST(TextField, eachResponderTreeHasItsOwn)
{
    Form first, second;
    first.amount->becomeFirstResponder();
    second.amount->becomeFirstResponder();
    EXPECT_TRUE(first.amount->isFirstResponder());
    EXPECT_TRUE(second.amount->isFirstResponder());
}

TEST(TextField, removingTheFieldEndsItsEditing)
{
    Form form;
    form.pin->becomeFirstResponder();
    form.log.clear();
    form.pin->removeFromSuperview();
    EXPECT_FALSE(form.pin->isFirstResponder());
    // No shouldEnd in the list: a field being removed is not asked, but its delegate is still
    // told.
    EXPECT_EQ(form.log, (std::vector<std::string> { "pin event end", "pin didEnd" }));
}

TEST(TextField, theDelegateFilterDecidesEveryKeystroke)
{
    Form form;
    form.log.clear();
    // Each character is judged by itself: the "a" is dropped and the "3" after it still goes in.
    form.amount->typeText("12a3");
    // The filter sees the length through the test's own bookkeeping.
    EXPECT_EQ(form.amount->text(), "123");
    form.delegate->currentLength = form.amount->text().size();
    EXPECT_FALSE(form.amount->replaceCharacters({ 1, 1 }, "x"));
    EXPECT_EQ(form.amount->text(), "123") << "a rejected edit leaves the text as it was";
    EXPECT_TRUE(form.amount->replaceCharacters({ 1, 1 }, "9"));
    EXPECT_EQ(form.amount->text(), "193");
    // Three accepted digits and one accepted replacement; the refused "a" and "x" send no event.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "amount event changed"), 4);
    EXPECT_EQ(form.log.front(), "amount shouldBegin") << "typing starts editing first";

    form.amount->setText("5000");
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "amount event changed"), 4) << "text set in code tells nobody";
}

// Keys go where the caret is: a character replaces the selection or goes in at the caret, and
// Backspace and Delete remove the selection or the character beside it. The delegate is asked
// with the range being changed, so it judges the text as it would stand after the edit (here:
// letters, '.' and '@' only, at most 20 characters).
TEST(TextField, editsWhereItsCaretIs)
{
    // Builds the text as the edit would leave it, from the field's current text and the range.
    // This needs the field to ask before it changes anything and the range to lie within the text,
    // since std::string::replace throws for a start past the end.
    struct Judge : ui::TextFieldDelegate {
        bool shouldChangeCharactersIn(TextField& field, ui::Range range, std::string const& replacement) override
        {
            std::string after = field.text();
            after.replace(range.location, range.length, replacement);
            // size() counts bytes. The mail address has 19, so one more letter is the last that
            // fits.
            bool allowed = after.size() <= 20 && after.find_first_of("0123456789 ") == std::string::npos;
            if (allowed)
                judged.push_back(after);
            return allowed;
        }
        std::vector<std::string> judged;
    };
    enum class Key { Type, Paste, Backspace, Delete };
    struct Case {
        char const* why;
        std::string text;
        // Offsets and lengths count bytes. The middle character in the last two cases takes three,
        // so caret 4 is just after it and Backspace goes back to 1; caret 2 is inside it and is
        // moved to 1 before the "x" goes in, which leaves it at 2.
        ui::Range selected;
        Key key;
        std::string typed;
        bool taken;
        std::string shown;
        ui::Range caret;
    };
    std::string const mail = "asha.verma@mail.com";
    // The 20-letter cases sit on the limit: an insert would make 21 and is refused, while
    // replacing one letter keeps 20 and passes.
    Case const cases[] = {
        { "a character typed mid-text", mail, { 3, 0 }, Key::Type, "X", true, "ashXa.verma@mail.com", { 4, 0 } },
        { "a selected word replaced by what is typed", mail, { 5, 5 }, Key::Type, "priya", true, "asha.priya@mail.com", { 10, 0 } },
        { "a paste at the caret", "ad", { 1, 0 }, Key::Paste, "bc", true, "abcd", { 3, 0 } },
        { "a paste over a selection", "abcd", { 1, 2 }, Key::Paste, "xy", true, "axyd", { 3, 0 } },
        { "backspace before the caret", "abc", { 2, 0 }, Key::Backspace, "", true, "ac", { 1, 0 } },
        { "delete after the caret", "abc", { 1, 0 }, Key::Delete, "", true, "ac", { 1, 0 } },
        { "backspace over a selection", "abcd", { 1, 2 }, Key::Backspace, "", true, "ad", { 1, 0 } },
        { "delete over a selection", "abcd", { 1, 2 }, Key::Delete, "", true, "ad", { 1, 0 } },
        { "backspace at the start removes nothing", "abc", { 0, 0 }, Key::Backspace, "", false, "abc", { 0, 0 } },
        { "delete at the end removes nothing", "abc", { 3, 0 }, Key::Delete, "", false, "abc", { 3, 0 } },
        { "a digit the filter refuses mid-text: the caret stays", "abc", { 1, 0 }, Key::Type, "1", false, "abc", { 1, 0 } },
        { "a refused key over a selection leaves it selected", "abcd", { 1, 2 }, Key::Type, "1", false, "abcd", { 1, 2 } },
        { "the length judged after the edit: a refused insert", "abcdefghijklmnopqrst", { 4, 0 }, Key::Type, "x", false,
            "abcdefghijklmnopqrst", { 4, 0 } },
        { "the length judged after the edit: a replacement that keeps it", "abcdefghijklmnopqrst", { 4, 1 }, Key::Type, "x", true,
            "abcdxfghijklmnopqrst", { 5, 0 } },
        { "a character of several bytes removed whole", "a\u20B9b", { 4, 0 }, Key::Backspace, "", true, "ab", { 1, 0 } },
        { "a caret inside a character falls before it", "a\u20B9b", { 2, 0 }, Key::Type, "x", true, "ax\u20B9b", { 2, 0 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Form form;
        auto judge = std::make_shared<Judge>();
        auto field = form.field("email");
        field->setText(c.text);
        field->delegate = judge;
        field->becomeFirstResponder();
        // Must come after becomeFirstResponder, which puts the caret at the end of the text and
        // would undo an earlier choice.
        field->setSelectedRange(c.selected);
        bool taken = false;
        switch (c.key) {
        case Key::Type:
            taken = field->typeText(c.typed);
            break;
        case Key::Paste:
            taken = field->paste(c.typed);
            break;
        case Key::Backspace:
            taken = field->deleteBackward();
            break;
        case Key::Delete:
            taken = field->deleteForward();
            break;
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(field->selectedRange(), c.caret);
        // Refused keys are left out: the judge records just the texts it allowed, and a key with
        // nothing to remove has no new text to judge.
        if (c.taken) {
            ASSERT_FALSE(judge->judged.empty());
            EXPECT_EQ(judge->judged.back(), c.shown) << "the delegate judged the text the edit left";
        }
    }
}

// Text set in code puts the caret at its end, as on the platform; the same text set again (a
// binding writing back what was typed) leaves the caret where the person put it.
TEST(TextField, textSetInCodePutsTheCaretAtItsEnd)
{
    Form form;
    auto field = form.field("name");
    field->setText("Anne");
    EXPECT_EQ(field->selectedRange(), (ui::Range { 4, 0 }));
    field->setSelectedRange({ 1, 2 });
    field->setText("Anne");
    EXPECT_EQ(field->selectedRange(), (ui::Range { 1, 2 }));
    field->setText("Ann");
    EXPECT_EQ(field->selectedRange(), (ui::Range { 3, 0 }));
    field->becomeFirstResponder();
    // From 2 there is one character left in "Ann", so a length of 40 is cut to 1; the "e" then
    // replaces that last "n".
    field->setSelectedRange({ 2, 40 });
    EXPECT_EQ(field->selectedRange(), (ui::Range { 2, 1 })) << "kept within the text";
    EXPECT_TRUE(field->typeText("e"));
    EXPECT_EQ(field->text(), "Ane");
}

// Editing begins with the caret after the last character, however it begins (a tap, the app
// focusing the input, the editing moved over from another field as previous and next do, a key
// typed into an input not edited), wherever an earlier editing left it; within one editing the
// caret stays where it was put. Over each kind of input: "demo", "Z" put in after the "d", the
// editing ended, begun again, and "Q" typed.
TEST(TextField, editingBeginsWithTheCaretAtTheEnd)
{
    enum class Begin { Tap, Code, FromAnotherField, Typing };
    struct Kind {
        char const* name;
        // A factory rather than a view, so each of the twelve pairs of kind and way starts with an
        // untouched input.
        std::function<std::shared_ptr<ui::View>()> make;
    };
    Kind const kinds[] = {
        { "text field", [] { return std::make_shared<TextField>(); } },
        { "text view", [] { return std::make_shared<ui::TextView>(); } },
        { "search bar", [] { return std::make_shared<ui::SearchBar>(); } },
    };
    for (auto const& kind : kinds) {
        for (auto begin : { Begin::Tap, Begin::Code, Begin::FromAnotherField, Begin::Typing }) {
            SCOPED_TRACE(std::string(kind.name) + ", begun by way " + std::to_string(static_cast<int>(begin)));
            Form form;
            auto owner = kind.make();
            form.root->addSubview(owner);
            // The view is used for responder calls and taps, the same object seen as TextInput for
            // text and caret; a kind that is no TextInput gives null and stops at the check below.
            auto* input = dynamic_cast<ui::TextInput*>(owner.get());
            ASSERT_NE(input, nullptr);
            // Typing starts the editing itself. "demo" becomes "dZemo" with the caret at 2, well
            // short of the end, so a caret left behind would show: the "Q" would give "dZQemo".
            input->typeText("demo");
            input->setSelectedRange({ 1, 0 });
            input->typeText("Z");
            EXPECT_EQ(input->selectedRange(), (ui::Range { 2, 0 })) << "within one editing the caret stays put";
            switch (begin) {
            case Begin::Tap:
                owner->resignFirstResponder();
                EXPECT_TRUE(owner->handleTap());
                break;
            case Begin::Code:
                owner->resignFirstResponder();
                EXPECT_TRUE(owner->becomeFirstResponder());
                break;
            case Begin::FromAnotherField:
                EXPECT_TRUE(form.amount->becomeFirstResponder());
                EXPECT_TRUE(owner->becomeFirstResponder());
                break;
            case Begin::Typing:
                // Nothing begins editing here; the "Q" below has to do it.
                owner->resignFirstResponder();
                break;
            }
            // For Typing the editing has not begun yet, so where the caret stands is not checked;
            // the text after the "Q" shows where it went.
            if (begin != Begin::Typing) {
                EXPECT_EQ(input->selectedRange(), (ui::Range { 5, 0 }));
            }
            input->typeText("Q");
            EXPECT_EQ(input->text(), "dZemoQ");
        }
    }
}

// As on a phone, a secure field that begins editing again with text in it drops that text at the
// first key (Backspace and a paste too), wherever the caret was put, so a password retyped is not
// added to dots the person cannot read. A field whose text is shown (secure entry off as the key
// comes) keeps its text and caret, and a field never left keeps adding at the caret. Each case:
// "Old@1234" typed, the editing maybe ended and begun again, a key, then "!".
TEST(TextField, aSecureFieldEditedAgainStartsAfreshAtItsFirstKey)
{
    enum class Again { NeverLeft, Tapped, TypedInto };
    enum class Shown { Never, BeforeTheTap, WhileEdited };
    enum class Key { Type, Paste, Backspace };
    struct Case {
        char const* why;
        Again again;
        Shown shown;
        // Without a value the caret stays where it already is, at the end of the text.
        std::optional<ui::Range> caret;
        Key key;
        std::string typed;
        std::string text;
        ui::Range caretAfter;
    };
    // Kept text runs from caret 3 through "N" at 4 to "!" at 5; Backspace from 8 leaves 7
    // characters and the "!" makes 8 again. In replaced text the "!" joins what the first key
    // left, so the fresh start happens once per editing.
    Case const cases[] = {
        { "tapped again: the first key replaces the text", Again::Tapped, Shown::Never, {}, Key::Type, "N", "N!", { 2, 0 } },
        { "tapped again with the caret put mid-text", Again::Tapped, Shown::Never, ui::Range { 2, 0 }, Key::Type, "N", "N!", { 2, 0 } },
        { "tapped again: Backspace empties it", Again::Tapped, Shown::Never, {}, Key::Backspace, "", "!", { 1, 0 } },
        { "tapped again: a paste replaces the text", Again::Tapped, Shown::Never, {}, Key::Paste, "New@5", "New@5!", { 6, 0 } },
        { "a key typed into it begins the editing again", Again::TypedInto, Shown::Never, {}, Key::Type, "N", "N!", { 2, 0 } },
        { "shown before the tap: typed at the caret", Again::Tapped, Shown::BeforeTheTap, ui::Range { 3, 0 }, Key::Type, "N", "OldN!@1234",
            { 5, 0 } },
        { "shown while edited: typed at the caret", Again::Tapped, Shown::WhileEdited, ui::Range { 3, 0 }, Key::Type, "N", "OldN!@1234",
            { 5, 0 } },
        { "shown while edited: Backspace takes one", Again::Tapped, Shown::WhileEdited, {}, Key::Backspace, "", "Old@123!", { 8, 0 } },
        { "never left: a key adds at the caret", Again::NeverLeft, Shown::Never, ui::Range { 3, 0 }, Key::Type, "N", "OldN!@1234",
            { 5, 0 } },
        { "never left: Backspace takes one", Again::NeverLeft, Shown::Never, {}, Key::Backspace, "", "Old@123!", { 8, 0 } },
    };
    struct Ranges : ui::TextFieldDelegate {
        bool shouldChangeCharactersIn(TextField&, ui::Range range, std::string const&) override
        {
            asked.push_back(range);
            return true;
        }
        std::vector<ui::Range> asked;
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Form form;
        auto field = form.field("password");
        field->isSecureTextEntry = true;
        ASSERT_TRUE(field->handleTap());
        ASSERT_TRUE(field->typeText("Old@1234"));
        auto ranges = std::make_shared<Ranges>();
        // Attached after the first text is typed, so the first range recorded belongs to the key
        // under test.
        field->delegate = ranges;
        if (c.again != Again::NeverLeft)
            field->resignFirstResponder();
        if (c.shown == Shown::BeforeTheTap)
            field->isSecureTextEntry = false;
        if (c.again == Again::Tapped) {
            ASSERT_TRUE(field->handleTap());
        }
        if (c.shown == Shown::WhileEdited)
            field->isSecureTextEntry = false;
        if (c.caret)
            field->setSelectedRange(*c.caret);
        switch (c.key) {
        case Key::Type:
            EXPECT_TRUE(field->typeText(c.typed));
            break;
        case Key::Paste:
            EXPECT_TRUE(field->paste(c.typed));
            break;
        case Key::Backspace:
            EXPECT_TRUE(field->deleteBackward());
            break;
        }
        EXPECT_TRUE(field->typeText("!"));
        EXPECT_EQ(field->text(), c.text);
        EXPECT_EQ(field->selectedRange(), c.caretAfter);
        // "Old" survives in each expected text that keeps the old one. Where it is gone, the
        // delegate must first have been asked about the whole 8 characters, { 0, 8 }; where it
        // stays, about something smaller, such as { 3, 0 } for a key at caret 3.
        bool replaced = c.text.find("Old") == std::string::npos;
        ASSERT_FALSE(ranges->asked.empty());
        EXPECT_EQ(ranges->asked.front() == (ui::Range { 0, 8 }), replaced) << "the delegate judges the whole text replaced";
    }

    // A key the keyboard lacks replaces nothing: the next one still starts afresh.
    Form form;
    auto pin = form.field("pin");
    pin->isSecureTextEntry = true;
    pin->keyboardType = ui::KeyboardType::NumberPad;
    pin->typeText("48");
    pin->resignFirstResponder();
    ASSERT_TRUE(pin->handleTap());
    // The pad has no "x", so the key does not use up the fresh start: the "5" gives "5", not
    // "485".
    EXPECT_FALSE(pin->typeText("x"));
    EXPECT_EQ(pin->text(), "48");
    EXPECT_TRUE(pin->typeText("5"));
    EXPECT_EQ(pin->text(), "5");
}

// A wheel's field (a date picker, a list's picker, a picker of its own kind) is written from the
// wheel, never from keys; a field that gives editing up as it begins (it opens a calendar
// instead) takes none either. An input view that is no wheel (a keypad of its own) takes them.
TEST(TextField, aFieldWrittenByAWheelTakesNoKeys)
{
    // Editing ends inside the begin call, so by the time a key would go in the field is no longer
    // being edited.
    struct GivesUp : ui::TextFieldDelegate {
        void textFieldDidBeginEditing(TextField& field) override { field.resignFirstResponder(); }
    };
    // A derived type, so the rule must hold for a picker subclass too and not just for PickerView
    // itself.
    struct BankWheel : ui::PickerView { };
    Form form;
    auto givesUp = std::make_shared<GivesUp>();
    auto calendar = form.field("calendar");
    calendar->delegate = givesUp;
    auto list = form.field("list");
    auto banks = form.field("banks");
    form.amount->inputView = std::make_shared<ui::DatePicker>();
    form.amount->setText("13-Dec-2026");
    list->inputView = std::make_shared<ui::PickerView>();
    list->setText("Monthly");
    banks->inputView = std::make_shared<BankWheel>();
    form.pin->inputView = std::make_shared<ui::View>();
    for (auto const& field : { form.amount, calendar, list, banks }) {
        SCOPED_TRACE(field->name);
        std::string before = field->text();
        // Amount's own delegate would let single digits through, so their refusal there comes from
        // the wheel. The calendar field has no wheel and is refused because its delegate gives
        // editing up.
        EXPECT_FALSE(field->typeText("01011990"));
        EXPECT_FALSE(field->typeText("abc"));
        EXPECT_FALSE(field->deleteBackward());
        EXPECT_FALSE(field->replaceCharacters({ 0, before.size() }, "1990"));
        EXPECT_FALSE(field->clear());
        EXPECT_EQ(field->text(), before);
    }
    EXPECT_TRUE(form.pin->typeText("12"));
    EXPECT_EQ(form.pin->text(), "12");
}

// The number pad offers digits only: a key it lacks is not typed, and a paste that holds one is
// refused whole, before any delegate sees it. Other keyboards take what their delegate takes.
TEST(TextField, aNumberPadFieldHoldsDigitsOnly)
{
    using ui::KeyboardType;
    struct Case {
        char const* why;
        KeyboardType keyboard;
        // Chooses the route: a paste goes through replaceCharacters as one edit, typing goes
        // character by character.
        bool pasted;
        std::string text;
        std::string shown;
    };
    // Typed "12a.5 .5x" loses each character the pad lacks and keeps 1, 2, 5, 5; pasted text is
    // one edit, so a single foreign character refuses the lot.
    Case const cases[] = {
        { "typed digits", KeyboardType::NumberPad, false, "1000", "1000" },
        { "a typed point, letters and blank are no keys of the pad", KeyboardType::NumberPad, false, "12a.5 .5x", "1255" },
        { "digits of another script are no keys of the pad", KeyboardType::NumberPad, false, "\u0661\u0662", "" },
        { "pasted digits", KeyboardType::NumberPad, true, "2500", "2500" },
        { "a pasted decimal is refused whole", KeyboardType::NumberPad, true, "1000.5", "" },
        { "a pasted text with a letter is refused whole", KeyboardType::NumberPad, true, "12a456", "" },
        { "the ASCII number pad alike", KeyboardType::AsciiCapableNumberPad, true, "5-", "" },
        { "a decimal pad keeps its point", KeyboardType::DecimalPad, false, "10.5", "10.5" },
        { "the default keyboard takes anything", KeyboardType::Default, true, "12a.5", "12a.5" },
    };
    // Accepts everything, so a refusal in these cases comes from the keyboard rule and not from
    // the delegate.
    struct Counting : ui::TextFieldDelegate {
        bool shouldChangeCharactersIn(TextField&, ui::Range, std::string const&) override
        {
            ++asked;
            return true;
        }
        int asked = 0;
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Form form;
        auto field = form.field("number");
        auto delegate = std::make_shared<Counting>();
        field->delegate = delegate;
        field->keyboardType = c.keyboard;
        if (c.pasted)
            field->replaceCharacters({ 0, 0 }, c.text);
        else
            field->typeText(c.text);
        EXPECT_EQ(field->text(), c.shown);
        if (c.shown.empty()) {
            EXPECT_EQ(delegate->asked, 0) << "a refused key reaches no delegate";
        }
    }

    Form form;
    auto pad = form.field("pad");
    pad->keyboardType = KeyboardType::NumberPad;
    pad->typeText("123");
    // A deletion brings in no character, so the digits rule has nothing to refuse.
    EXPECT_TRUE(pad->deleteBackward()) << "the pad has its delete key";
    EXPECT_EQ(pad->text(), "12");
    EXPECT_FALSE(pad->replaceCharacters({ 0, 2 }, "4.5")) << "a refused paste over the text leaves it";
    EXPECT_EQ(pad->text(), "12");
}

// A PIN box's delegate writes the one character itself, moves to the next box and answers
// false: the keystroke was taken all the same. A character it turns away is not.
class PinBoxDelegate : public ui::TextFieldDelegate {
public:
    // The box holds one typed character because setText replaces what was there. An empty
    // replacement passes the digit check too, so a deletion empties the box and moves on the same
    // way.
    bool shouldChangeCharactersIn(TextField& field, ui::Range, std::string const& replacement) override
    {
        if (replacement.find_first_not_of("0123456789") != std::string::npos)
            return false;
        field.setText(replacement);
        // setText raises no event, so the change is announced by hand, before the focus moves on.
        field.sendActions(ControlEvent::EditingChanged);
        if (next)
            next->becomeFirstResponder();
        return false;
    }
    // Not owned; the test keeps the field alive. While it is null the focus stays in the box. Both
    // boxes share this delegate, so for the second box next is itself.
    TextField* next = nullptr;
};

TEST(TextField, aKeystrokeTheDelegateTookByItsOwnRouteCountsAsTyped)
{
    auto root = std::make_shared<ui::View>();
    auto first = std::make_shared<TextField>();
    auto second = std::make_shared<TextField>();
    root->addSubview(first);
    root->addSubview(second);
    auto delegate = std::make_shared<PinBoxDelegate>();
    delegate->next = second.get();
    first->delegate = delegate;
    second->delegate = delegate;

    EXPECT_TRUE(first->typeText("4"));
    EXPECT_EQ(first->text(), "4");
    EXPECT_TRUE(second->isFirstResponder());
    // The text is "4" before and after, so comparing texts could not tell that the key was taken.
    EXPECT_TRUE(first->typeText("4")) << "the same digit again is still taken";
    // The delegate answers false here as well, but without writing the text or sending an event,
    // and the key counts as refused.
    EXPECT_FALSE(second->typeText("x"));
    EXPECT_EQ(second->text(), "");
}

TEST(TextField, returnAndClearAskTheDelegate)
{
    Form form;
    form.amount->typeText("12");
    form.log.clear();
    EXPECT_FALSE(form.amount->pressReturn());
    EXPECT_EQ(form.log, (std::vector<std::string> { "amount shouldReturn", "amount shouldEnd", "amount event end", "amount didEnd" }));
    EXPECT_TRUE(form.amount->clear());
    EXPECT_EQ(form.amount->text(), "");
}

TEST(TextField, keyboardToolbarItemsRunTheirActions)
{
    Form form;
    auto toolbar = std::make_shared<ui::Toolbar>();
    // The items are made from system items yet found by title later; the space sits at index 1.
    // The actions hold form by reference, so form must outlive the taps.
    toolbar->setItems({
        std::make_shared<ui::BarButtonItem>(ui::BarButtonSystemItem::Cancel, [&] { form.amount->resignFirstResponder(); }),
        std::make_shared<ui::BarButtonItem>(ui::BarButtonSystemItem::FlexibleSpace),
        std::make_shared<ui::BarButtonItem>(ui::BarButtonSystemItem::Done, [&] { form.pin->becomeFirstResponder(); }),
    });
    form.amount->inputAccessoryView = toolbar;
    form.amount->becomeFirstResponder();
    ASSERT_NE(toolbar->itemWithTitle("Done"), nullptr);
    EXPECT_TRUE(toolbar->itemWithTitle("Done")->tap());
    EXPECT_TRUE(form.pin->isFirstResponder());
    EXPECT_FALSE(toolbar->items()[1]->tap()) << "a space does nothing";
    toolbar->itemWithTitle("Cancel")->isEnabled = false;
    EXPECT_FALSE(toolbar->itemWithTitle("Cancel")->tap());
}

TEST(TextField, sideViewsShowByTheirModes)
{
    auto field = std::make_shared<TextField>(ui::Rect { 0, 0, 200, 40 });
    field->setRightView(std::make_shared<ui::View>(ui::Rect { 0, 0, 30, 30 }));
    // The view takes room just while shown: the 200-point field gives text its full width at rest
    // and 200 - 30 = 170 while edited.
    field->rightViewMode = ui::TextFieldViewMode::WhileEditing;
    EXPECT_FALSE(field->isRightViewVisible());
    EXPECT_EQ(field->textRect(field->bounds()).width(), 200);
    field->becomeFirstResponder();
    EXPECT_TRUE(field->isRightViewVisible());
    EXPECT_EQ(field->editingRect(field->bounds()).width(), 170);
}

}

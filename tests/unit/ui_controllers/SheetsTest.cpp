// Alerts, the share sheet and the mail composer; the window's root transition; opening
// addresses; page turns.
#include "RecordingScreen.h"

#include "platform/ui/ActivityViewController.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/MailComposeViewController.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Events = std::vector<std::string>;

// Sets up one recording screen in a visible window with a driver to act as the person; the log
// starts empty, so tests see just what their own sheet causes.
class Sheets : public ::testing::Test {
protected:
    Sheets()
    {
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        driver.settle();
        log->clear();
    }
    // The application, the list of sent mails and the can-send flag are shared by the whole
    // process. One test sets the flag to false and several leave mails behind, so all three are
    // put back after each test.
    ~Sheets() override
    {
        ui::Application::shared().reset();
        ui::MailComposeViewController::clearSentMails();
        ui::MailComposeViewController::setCanSendMail(true);
    }

    // A composer to the service desk, up over the screen; `closer` hears how it ends.
    std::shared_ptr<ui::MailComposeViewController> presentComposer(std::shared_ptr<ui::MailComposeViewControllerDelegate> const& closer)
    {
        auto composer = std::make_shared<ui::MailComposeViewController>();
        composer->setToRecipients({ "service@zorv.invalid" });
        composer->mailComposeDelegate = closer;
        screen->present(composer, true);
        driver.settle();
        return composer;
    }

    // The clock comes first so that it outlives the window and the driver; the log has to be built
    // before the screen that writes to it.
    test::ManualClockScope clock;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    ui::Window window;
    ui::testing::Driver driver { window };
    std::shared_ptr<RecordingScreen> screen = makeScreen("Screen", log);
};

TEST_F(Sheets, anActionsHandlerRunsAfterTheAlertIsDismissed)
{
    auto alert = std::make_shared<ui::AlertController>("Temporarily Down", "Back shortly.", ui::AlertControllerStyle::Alert);
    // Starts true, so a handler that did not run would fail the check below as surely as one that
    // ran too early.
    bool presentedWhenHandled = true;
    alert->addAction(std::make_shared<ui::AlertAction>("Later", ui::AlertActionStyle::Cancel));
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default, [&](ui::AlertAction& action) {
        log->push_back("handler:" + action.title());
        presentedWhenHandled = screen->presentedViewController() != nullptr;
        // A controller that is already presenting refuses a second presentation, so this works
        // just because the alert has left by the time the handler runs.
        screen->present(makeScreen("Next", log), false);
    }));
    screen->present(alert, true);
    driver.settle();
    EXPECT_TRUE(log->empty()) << "the screen stays on screen under an alert";
    ASSERT_EQ(driver.alert(), alert.get());
    EXPECT_EQ(driver.alertActionTitles(), (Events { "Later", "OK" }));
    EXPECT_TRUE(driver.isTextShown("Temporarily Down"));
    EXPECT_TRUE(driver.isTextShown("Back shortly."));

    EXPECT_TRUE(driver.tapAlertAction("OK"));
    EXPECT_FALSE(presentedWhenHandled);
    // The handler's entry is first: dismissing the alert logged nothing for the screen, and the
    // events of presenting Next come after it.
    EXPECT_EQ(log->front(), "handler:OK");
    EXPECT_EQ(driver.visible<RecordingScreen>()->name, "Next") << "the handler could present";
}

TEST_F(Sheets, aStyledMessageSetUnderItsKeyIsWhatTheAlertShows)
{
    auto alert = std::make_shared<ui::AlertController>("", "", ui::AlertControllerStyle::Alert);
    ui::TextAttributes red;
    red.foregroundColor = ui::Color::rgb255(242, 22, 22);
    ui::AttributedString styled("KYC: ");
    styled.append(ui::AttributedString("Not Available", red));
    // A value set under any other key has to leave the alert as it was; the last check of this
    // test makes sure this text is not shown.
    alert->setValue(ui::AttributedString("ignored"), "someOtherKey");
    alert->setValue(styled, ui::AlertController::attributedMessageKey);
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default));
    screen->present(alert, true);
    driver.settle();

    // message() still gives the plain text from the constructor. The styled text is kept apart
    // from it and is what the label shows: "KYC: " and "Not Available" joined.
    EXPECT_EQ(alert->message(), "");
    EXPECT_EQ(driver.alertMessage(), "KYC: Not Available");
    auto* label = driver.find<ui::Label>("alertMessage");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->attributedText(), styled) << "the runs keep their colours";
    EXPECT_EQ(label->textAlignment(), ui::TextAlignment::Left);
    EXPECT_FALSE(driver.isTextShown("ignored"));
}

TEST_F(Sheets, aDisabledActionOrAScreenUnderTheAlertTakesNoTap)
{
    auto alert = std::make_shared<ui::AlertController>("Rename", "", ui::AlertControllerStyle::Alert);
    auto save = std::make_shared<ui::AlertAction>("Save", ui::AlertActionStyle::Default, [&](auto&) { log->push_back("saved"); });
    alert->addAction(save);
    alert->addTextField([](ui::TextField& field) { field.setPlaceholder("Name"); });
    // Disabled after it was added, which shows that the alert follows the action's current state
    // and not the one it had on being added.
    save->setEnabled(false);
    screen->present(alert, true);
    driver.settle();

    // Two reasons for the same answer: the first title belongs to a disabled action, the second to
    // no action at all. Neither tap closes the alert, so the text field can still be used.
    EXPECT_FALSE(driver.tapAlertAction("Save"));
    EXPECT_FALSE(driver.tapAlertAction("Missing"));
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_TRUE(driver.type(alert->textFields()[0], "Ann"));
    save->setEnabled(true);
    EXPECT_TRUE(alert->textFields()[0]->isFirstResponder()) << "enabling an action keeps the field editing";
    EXPECT_TRUE(driver.tapAlertAction("Save"));
    // A single entry means that the tap on the disabled action did not run the handler, and that
    // the screen under the alert was told nothing.
    EXPECT_EQ(*log, (Events { "saved" }));
    EXPECT_EQ(driver.alert(), nullptr);
}

TEST_F(Sheets, theRootTransitionIsRecordedWithItsDurationAndCompletesAfterIt)
{
    auto next = makeScreen("Next", log);
    bool finished = false;
    // The change block runs inside the call, so the new root is in place on the next line; the
    // completion is what waits for the duration.
    ui::Window::transition(window, 0.3, ui::AnimationOptions::TransitionCrossDissolve,
        [&] { window.setRootViewController(next); }, [&](bool done) { finished = done; });
    EXPECT_EQ(window.rootViewController(), next.get());
    ASSERT_TRUE(window.lastTransition());
    EXPECT_EQ(window.lastTransition()->options, ui::AnimationOptions::TransitionCrossDissolve);
    EXPECT_DOUBLE_EQ(window.lastTransition()->duration, 0.3);
    driver.settle();
    // Settling runs the appearance callbacks, did callbacks included, without using up the 0.3 s.
    EXPECT_EQ(*log, (Events { "Next.didLoad", "Screen.willDisappear", "Next.willAppear", "Screen.didDisappear", "Next.didAppear" }));

    // 0.29 s is short of the 0.3 s duration and the further 0.01 s reaches it, which pins the
    // completion to the end of the transition.
    driver.advance(0.29);
    EXPECT_FALSE(finished);
    driver.advance(0.01);
    EXPECT_TRUE(finished);

    window.setRootViewController(makeScreen("Plain", log));
    // The size is still 1, from the transition above: lastTransition() alone could not tell
    // whether the plain change had added another.
    EXPECT_EQ(window.transitions().size(), 1u) << "a plain assignment records no transition";
}

TEST_F(Sheets, aViewAnimationAppliesAtOnceIsRecordedOnTheKeyWindowAndCompletesAfterItsDelayAndDuration)
{
    // Starts at y 812 with a height of 260; the animation moves it up by exactly that height, to
    // 552.
    auto panel = std::make_shared<ui::View>(ui::Rect { 0, 812, 375, 260 });
    screen->view()->addSubview(panel);
    int completions = 0;
    // The completion adds 1 when told it finished and 100 when not, so the one total checks both
    // how often it ran and with which flag.
    ui::View::animate(
        0.3, 0.1, ui::ViewAnimationOptions::CurveEaseOut, [&] { panel->setFrame({ 0, 552, 375, 260 }); },
        [&](bool done) { completions += done ? 1 : 100; });
    // Read straight after the call: the view already has its final frame, and the duration and
    // delay are just noted on the window.
    EXPECT_DOUBLE_EQ(panel->frame().origin.y, 552);
    ASSERT_EQ(window.animations().size(), 1u);
    EXPECT_DOUBLE_EQ(window.animations().back().duration, 0.3);
    EXPECT_DOUBLE_EQ(window.animations().back().delay, 0.1);
    EXPECT_EQ(window.animations().back().options, ui::ViewAnimationOptions::CurveEaseOut);
    // Delay and duration add up to 0.1 + 0.3 = 0.4 s. At 0.39 s nothing has run; the next 0.01 s
    // brings the completion.
    driver.advance(0.39);
    EXPECT_EQ(completions, 0);
    driver.advance(0.01);
    EXPECT_EQ(completions, 1);
    driver.advance(1);
    EXPECT_EQ(completions, 1) << "the completion runs once";
}

TEST_F(Sheets, replacingTheRootTakesWhatItPresentedOffTheScreen)
{
    auto cover = makeScreen("Cover", log);
    screen->present(cover, false);
    driver.settle();
    // The root goes while Cover is still presented over it. Cover has to be told that it
    // disappears and lose its place in the window, or it would stay over the new root.
    window.setRootViewController(makeScreen("Next", log));
    driver.settle();
    EXPECT_EQ(cover->appearanceState(), ui::AppearanceState::Disappeared);
    EXPECT_EQ(cover->view()->superview(), nullptr);
    EXPECT_EQ(driver.visible<RecordingScreen>()->name, "Next");
}

TEST_F(Sheets, openedAddressesAreRecordedAndHandedToTheOpener)
{
    // Records what it is handed and reports success, so the answer the application passes on can
    // be compared with it.
    class Opener : public ui::URLOpener {
    public:
        bool open(std::string const& url) override
        {
            opened.push_back(url);
            return true;
        }
        std::vector<std::string> opened;
    };
    auto opener = std::make_shared<Opener>();
    auto& application = ui::Application::shared();
    application.setURLOpener(opener);
    // Empty stands for not answered yet, which a plain bool could not tell apart from a refusal.
    std::optional<bool> answer;
    application.open("tel://18002090", {}, [&](bool success) { answer = success; });
    EXPECT_FALSE(answer) << "the answer comes on the next turn";
    driver.settle();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(opener->opened, (Events { "tel://18002090" }));
    EXPECT_EQ(application.openedURLs(), (Events { "tel://18002090" }));

    // From here no opener is set. An address with a scheme still counts as one that can be opened;
    // text without a scheme and the empty string do not.
    application.setURLOpener(nullptr);
    EXPECT_TRUE(application.canOpenURL("https://example.invalid/page"));
    EXPECT_FALSE(application.canOpenURL("no scheme here"));
    EXPECT_FALSE(application.canOpenURL(""));
}

// Runs the sheet once to a copy and once to a cancel with the same checks, then offers one without
// Copy.
TEST_F(Sheets, copyAndCancelEndTheShareSheetAndReportOnceItHasGone)
{
    struct Case {
        char const* tapped;
        std::optional<ui::ActivityType> reported;
        bool completed;
    };
    // The toast view says it where its toasts stand; here, who was told and when.
    std::vector<ui::Window*> noticed;
    // The notice is static and captures locals of this test by reference, so it has to be taken
    // back below before they go out of scope.
    ui::ActivityViewController::setCopiedNotice([&](ui::Window& over) {
        EXPECT_EQ(screen->presentedViewController(), nullptr) << "said once the sheet has gone";
        noticed.push_back(&over);
    });
    for (auto const& [tapped, reported, completed] : {
             Case { "Copy", ui::ActivityType::CopyToPasteboard, true },
             Case { "Cancel", std::nullopt, false },
         }) {
        SCOPED_TRACE(tapped);
        noticed.clear();
        auto sheet = std::make_shared<ui::ActivityViewController>(
            std::vector { ui::ActivityItem::ofText("Check out the app"), ui::ActivityItem::ofURL("https://store.invalid/app") });
        // Neither excluded activity is Copy, so the Copy row the first case taps is still offered.
        sheet->excludedActivityTypes = { ui::ActivityType::AirDrop, ui::ActivityType::AddToReadingList };
        std::vector<std::pair<std::optional<ui::ActivityType>, bool>> reports;
        // Checks from inside the handler that the sheet has already gone; a look after the tap
        // could not tell the order of the two.
        sheet->completionWithItemsHandler = [&](std::optional<ui::ActivityType> type, bool done) {
            reports.emplace_back(type, done);
            EXPECT_EQ(screen->presentedViewController(), nullptr) << "reported once the sheet has gone";
        };
        screen->present(sheet, true);
        driver.settle();
        EXPECT_TRUE(driver.isShown(screen->view())) << "the screen stays drawn under the sheet";
        // Drawn but not reachable: the screen can be seen around the sheet, yet takes no taps
        // while the sheet is up.
        EXPECT_FALSE(driver.isReachable(screen->view()));
        auto& pasteboard = ui::Pasteboard::general();
        // The pasteboard is shared and the first case writes to it, so its counter is compared
        // with a value read in the same round.
        long before = pasteboard.changeCount();

        EXPECT_TRUE(driver.tap(tapped));
        driver.settle();
        EXPECT_EQ(reports, (std::vector { std::pair { reported, completed } }));
        // Called on a sheet that has already reported; it has to refuse, and no second report may
        // follow.
        EXPECT_FALSE(sheet->finish(ui::ActivityType::Mail, true)) << "the sheet ends once";
        // A reported activity means Copy here, as the cancel case reports none; it decides whether
        // the pasteboard and the notice should have changed.
        bool copied = reported.has_value();
        EXPECT_EQ(pasteboard.changeCount(), before + (copied ? 1 : 0));
        if (copied) {
            // A copy takes both items, the text and the address, in the order they were given to
            // the sheet.
            EXPECT_EQ(pasteboard.strings(), (Events { "Check out the app", "https://store.invalid/app" }));
        }
        EXPECT_EQ(noticed, copied ? std::vector { &window } : std::vector<ui::Window*> {}) << "a copy says so, over its window";
    }
    ui::ActivityViewController::setCopiedNotice({});

    auto sheet = std::make_shared<ui::ActivityViewController>(std::vector { ui::ActivityItem::ofText("Check out the app") });
    // Excluding Copy removes its row, and finish() also refuses the activity when it is asked from
    // code.
    sheet->excludedActivityTypes = { ui::ActivityType::CopyToPasteboard };
    screen->present(sheet, true);
    driver.settle();
    EXPECT_EQ(driver.find("Copy"), nullptr) << "an excluded activity is not offered";
    EXPECT_FALSE(sheet->finish(ui::ActivityType::CopyToPasteboard, true));
}

// Dismisses the composer on being told, as the delegate is expected to, and keeps each result so
// that a test can also see when it was told nothing.
class Closer : public ui::MailComposeViewControllerDelegate {
public:
    void didFinishWith(ui::MailComposeViewController& controller, ui::MailComposeResult result,
        std::optional<std::string> const&) override
    {
        results.push_back(result);
        controller.dismiss(true);
    }
    std::vector<ui::MailComposeResult> results;
};

TEST_F(Sheets, theMailComposerSendsWhatThePersonWroteOrNothingWhenCancelled)
{
    // Both rounds write the same mail and differ just in the button tapped, so the cancelled one
    // shows that written text alone does not send.
    for (auto result : { ui::MailComposeResult::Sent, ui::MailComposeResult::Cancelled }) {
        bool sends = result == ui::MailComposeResult::Sent;
        SCOPED_TRACE(sends ? "Send" : "Cancel");
        ui::MailComposeViewController::clearSentMails();
        auto closer = std::make_shared<Closer>();
        auto composer = std::make_shared<ui::MailComposeViewController>();
        composer->setToRecipients({ "service@zorv.invalid" });
        composer->setSubject("Help");
        composer->mailComposeDelegate = closer;
        screen->present(composer, true);
        driver.settle();
        EXPECT_TRUE(driver.isShown(screen->view())) << "the screen stays drawn under the composer";
        EXPECT_EQ(driver.find<ui::TextField>("mailTo")->text(), "service@zorv.invalid");

        auto* body = driver.find<ui::TextView>("mailBody");
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(driver.type(body, "Please call me\nafter 6 pm."));
        // Typing goes in at the end of the subject already set: "Help" becomes "Help with my SIP",
        // and the title follows it.
        EXPECT_TRUE(driver.type(driver.find<ui::TextField>("mailSubject"), " with my SIP"));
        EXPECT_TRUE(driver.isTextShown("Help with my SIP")) << "the subject is the sheet's title";

        EXPECT_TRUE(driver.tap(sends ? "Send" : "Cancel"));
        EXPECT_EQ(closer->results, (std::vector { result }));
        EXPECT_EQ(screen->presentedViewController(), nullptr) << "the delegate dismissed it";
        EXPECT_EQ(screen->view()->currentFirstResponder(), nullptr) << "the keyboard went with it";
        // An assertion that stops the test, because the first mail is read by index just below.
        ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), sends ? 1u : 0u);
        if (sends) {
            auto const& mail = ui::MailComposeViewController::sentMails()[0];
            EXPECT_EQ(mail.toRecipients, (Events { "service@zorv.invalid" }));
            EXPECT_EQ(mail.subject, "Help with my SIP");
            EXPECT_EQ(mail.body, "Please call me\nafter 6 pm.");
        }
        // The composer outlives its dismissal through the test's pointer, so it can be asked
        // again; it refuses and adds no mail.
        EXPECT_FALSE(composer->finish(ui::MailComposeResult::Sent)) << "a composition ends once";
    }
}

// A tap on a caption puts the caret in its field, from no field or from another, and the keys
// typed then land there.
TEST_F(Sheets, aTapOnACaptionEditsItsFieldAndTheKeysLandThere)
{
    auto closer = std::make_shared<Closer>();
    auto composer = presentComposer(closer);
    auto* to = driver.find<ui::TextField>("mailTo");
    auto* subject = driver.find<ui::TextField>("mailSubject");
    auto* body = driver.find<ui::TextView>("mailBody");
    ASSERT_TRUE(to && subject && body);
    // Types into whatever has the keyboard, not into a field the test names, so a caption that
    // failed to move the caret would send its keys to the wrong text. If the responder takes no
    // text, the cast gives null.
    auto typeAtCaret = [&](std::string const& keys) {
        return driver.type(dynamic_cast<ui::TextInput*>(window.currentFirstResponder()), keys);
    };
    // Puts the caret into the body first, so the first caption has to take the keyboard over from
    // another text.
    EXPECT_TRUE(driver.type(body, "Hello"));
    struct Case {
        char const* caption;
        ui::TextField* field;
        char const* keys;
        std::string shown;
    };
    // Goes from Subject to To and back. The third round shows that a return to a field puts the
    // caret at its end: "SIP help" grows to "SIP help please".
    for (auto const& [caption, field, keys, shown] : {
             Case { "Subject:", subject, "SIP help", "SIP help" },
             Case { "To:", to, ", b@zorv.invalid", "service@zorv.invalid, b@zorv.invalid" },
             Case { "Subject:", subject, " please", "SIP help please" },
         }) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(driver.tap(caption));
        EXPECT_EQ(window.currentFirstResponder(), field) << "the caret is in the caption's field";
        EXPECT_TRUE(typeAtCaret(keys));
        EXPECT_EQ(field->text(), shown);
    }
    EXPECT_EQ(body->text(), "Hello") << "nothing typed strays into the body";
    EXPECT_TRUE(driver.tap("Send"));
    ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), 1u);
    auto const& mail = ui::MailComposeViewController::sentMails()[0];
    EXPECT_EQ(mail.subject, "SIP help please");
    // The separator typed inside To splits it: one line of text is sent as two recipients.
    EXPECT_EQ(mail.toRecipients, (Events { "service@zorv.invalid", "b@zorv.invalid" }));
}

TEST_F(Sheets, sendingMailAgainAndAgainKeepsOnlyTheNewestMails)
{
    ui::MailComposeViewController::clearSentMails();
    // 1 << 20 is 1,048,576 characters, so the bodies make up nearly all of what the kept mails
    // take.
    std::string const megabyte(1 << 20, 'x');
    for (int sent = 1; sent <= 15; ++sent) {
        // Built and finished without being presented: sending from code needs neither a window nor
        // a delegate.
        auto composer = std::make_shared<ui::MailComposeViewController>();
        composer->setToRecipients({ "service@zorv.invalid" });
        composer->setSubject("Mail " + std::to_string(sent));
        composer->setMessageBody(megabyte, false);
        EXPECT_TRUE(composer->finish(ui::MailComposeResult::Sent));
    }
    auto const& kept = ui::MailComposeViewController::sentMails();
    ASSERT_EQ(kept.size(), 4u) << "15 mails of 1 MB leave 4 MB behind, not 15";
    // The oldest go first: of mails 1 to 15, numbers 12, 13, 14 and 15 are left, still in the
    // order they were sent.
    EXPECT_EQ(kept.front().subject, "Mail 12");
    EXPECT_EQ(kept.back().subject, "Mail 15");
    ui::MailComposeViewController::clearSentMails();
}

TEST_F(Sheets, theMailComposerOffersSendOnlyWhileToNamesSomeone)
{
    auto closer = std::make_shared<Closer>();
    auto composer = std::make_shared<ui::MailComposeViewController>();
    composer->mailComposeDelegate = closer;
    screen->present(composer, true);
    driver.settle();
    // To is empty at first, so Send takes no tap; the same holds again after the blank and comma
    // are turned away below.
    EXPECT_FALSE(driver.tap("Send"));
    auto* to = driver.find<ui::TextField>("mailTo");
    EXPECT_FALSE(driver.type(to, " ,")) << "blanks and commas name nobody, and are not kept";
    EXPECT_EQ(to->text(), "");
    EXPECT_FALSE(driver.tap("Send"));
    // The semicolon separates like a comma, and the blanks after it and at the end belong to
    // neither recipient.
    EXPECT_TRUE(driver.type(to, "a@zorv.invalid; b@zorv.invalid "));
    EXPECT_TRUE(driver.tap("Send"));
    ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), 1u);
    EXPECT_EQ(ui::MailComposeViewController::sentMails()[0].toRecipients, (Events { "a@zorv.invalid", "b@zorv.invalid" }));

    // The flag is static; the fixture's destructor sets it back to true.
    ui::MailComposeViewController::setCanSendMail(false);
    EXPECT_FALSE(ui::MailComposeViewController::canSendMail());
}

// Every edit of To goes through the composer's one separator rule: each recipient stands behind a
// ", " it writes. A separator typed or pasted ends the recipient before it; what is typed or pasted
// at the end of a filled recipient starts another; what is typed at the end of the one being typed,
// or of one Send refused, goes on in it.
TEST_F(Sheets, theMailComposerKeepsEachRecipientApart)
{
    using Steps = std::function<void(ui::TextField&)>;
    // One way of filling To: `steps` does the editing, then the text shown, the recipients sent
    // and the place of the caret are compared.
    struct Case {
        char const* road;
        Steps steps;
        std::string shown;
        Events sent;
        // How many characters stand between the caret and the end of To after the steps; most
        // roads end with the caret at the very end.
        size_t caretFromEnd = 0;
    };
    // Makes a step that runs later in the loop, so the keys are captured by copy; the parameter is
    // gone by then.
    auto typed = [&](std::string keys) { return [&, keys](ui::TextField& to) { EXPECT_TRUE(driver.type(&to, keys)); }; };
    // Pastes, then types on. Empty keys skip the typing, for the road that checks the paste alone.
    auto pasted = [&](std::string text, std::string keys) {
        return [&, text, keys](ui::TextField& to) {
            EXPECT_TRUE(driver.paste(&to, text));
            if (!keys.empty()) {
                EXPECT_TRUE(driver.type(&to, keys));
            }
        };
    };
    auto backspaces = [&](ui::TextField& to, size_t count) {
        for (size_t key = 0; key < count; ++key)
            EXPECT_TRUE(driver.deleteBackward(&to));
    };
    // Types an address that Send turns away and checks the words and the caret. The roads using it
    // go on from there, to show that a refused recipient is still open for typing at its end.
    auto refused = [&](ui::TextField& to, std::string const& address) {
        EXPECT_TRUE(driver.type(&to, address));
        EXPECT_TRUE(driver.tap("Send"));
        EXPECT_TRUE(driver.isTextShown("“" + address + "” is not a valid e-mail address."));
        EXPECT_EQ(to.selectedRange(), (ui::Range { to.text().size(), 0 })) << "the caret stays at the end of To";
    };
    // The same recipient presentComposer() puts into To, so each road starts from this text.
    std::string const filled = "service@zorv.invalid";
    std::string const named = "Asha Verma <asha@example.com>";
    // The shown text and the recipients sent can differ: in the road with a comma before and after
    // the address, To ends in ", ", but the empty place behind it is not sent as a recipient.
    std::vector<Case> const cases {
        { "typed after the filled one", typed("me@example.com"), filled + ", me@example.com", { filled, "me@example.com" } },
        { "pasted after it, a blank first", pasted(" me@example.com", ""), filled + ", me@example.com", { filled, "me@example.com" } },
        { "several pasted after it, then typed at the end of the last", pasted("a@zorv.invalid;b@zorv", ".invalid"),
            filled + ", a@zorv.invalid, b@zorv.invalid", { filled, "a@zorv.invalid", "b@zorv.invalid" } },
        { "several pasted behind a separator of the person's, then typed at the end of the last",
            [&](ui::TextField& to) {
                // The comma already ends the filled recipient, so the paste after it must not
                // bring a second separator. The paste's own " ," is rewritten as ", ", and the
                // keys typed next continue its last address.
                EXPECT_TRUE(driver.type(&to, ","));
                pasted("a@zorv.invalid ,b@zorv", ".invalid")(to);
            },
            filled + ", a@zorv.invalid, b@zorv.invalid", { filled, "a@zorv.invalid", "b@zorv.invalid" } },
        { "commas typed with no blank", typed(",x@y.example,"), filled + ", x@y.example, ", { filled, "x@y.example" } },
        { "a semicolon typed", typed("; me@example.com"), filled + ", me@example.com", { filled, "me@example.com" } },
        { "blanks around a separator", typed("a@zorv.invalid  ;  b@zorv.invalid"), filled + ", a@zorv.invalid, b@zorv.invalid",
            { filled, "a@zorv.invalid", "b@zorv.invalid" } },
        { "a separator typed where one stands",
            [&](ui::TextField& to) {
                EXPECT_TRUE(driver.type(&to, "b@zorv.invalid"));
                // Puts the caret at 20, right after the filled address and before the ", " that
                // stands there. The typed comma adds nothing, but the caret moves past the
                // separator: To is 36 long, 14 of that behind the caret, so it ends at 22.
                to.setSelectedRange({ filled.size(), 0 });
                EXPECT_FALSE(driver.type(&to, ",")) << "nothing more is written";
            },
            filled + ", b@zorv.invalid", { filled, "b@zorv.invalid" }, std::string("b@zorv.invalid").size() },
        { "the filled one deleted key by key, another typed",
            [&](ui::TextField& to) {
                // One backspace for each character leaves To empty, so what is typed next is the
                // first recipient and gets no separator in front.
                backspaces(to, filled.size());
                EXPECT_TRUE(driver.type(&to, "me@example.com"));
            },
            "me@example.com", { "me@example.com" } },
        { "the filled one cleared, another typed",
            [&](ui::TextField& to) {
                EXPECT_TRUE(driver.clear(&to));
                EXPECT_TRUE(driver.type(&to, "me@example.com"));
            },
            "me@example.com", { "me@example.com" } },
        { "typed within the filled one",
            [&](ui::TextField& to) {
                // 7 is the place right after "service". Typing inside a recipient changes it and
                // starts no new one; the five keys move the caret to 12, with 13 of the 25
                // characters behind it.
                to.setSelectedRange({ 7, 0 });
                EXPECT_TRUE(driver.type(&to, "-desk"));
            },
            "service-desk@zorv.invalid", { "service-desk@zorv.invalid" }, std::string("@zorv.invalid").size() },
        { "the written separator deleted, then typed again",
            [&](ui::TextField& to) {
                EXPECT_TRUE(driver.type(&to, "m"));
                // Typing "m" wrote ", m", three characters, so three backspaces remove the letter,
                // the blank and the comma. The filled recipient is then complete again, and the
                // next key starts another behind a new separator.
                backspaces(to, 3);
                EXPECT_TRUE(driver.type(&to, "me@example.com"));
            },
            filled + ", me@example.com", { filled, "me@example.com" } },
        { "a typed one ended by Return, another typed",
            [&](ui::TextField& to) {
                EXPECT_TRUE(driver.type(&to, "a@zorv.invalid"));
                // Return ends the recipient being typed. Without it the next keys would go on in
                // the same address instead of starting another.
                EXPECT_TRUE(driver.pressReturn(&to));
                EXPECT_TRUE(driver.type(&to, "b@zorv.invalid"));
            },
            filled + ", a@zorv.invalid, b@zorv.invalid", { filled, "a@zorv.invalid", "b@zorv.invalid" } },
        { "a typed one ended by leaving the field, another typed",
            [&](ui::TextField& to) {
                EXPECT_TRUE(driver.type(&to, "a@zorv.invalid"));
                // Leaving for the subject ends the recipient just as Return does, so after coming
                // back the typing starts a new one.
                EXPECT_TRUE(driver.tap("Subject:"));
                EXPECT_TRUE(driver.tap("To:"));
                EXPECT_TRUE(driver.type(&to, "b@zorv.invalid"));
            },
            filled + ", a@zorv.invalid, b@zorv.invalid", { filled, "a@zorv.invalid", "b@zorv.invalid" } },
        { "a refused one mended at its end",
            [&](ui::TextField& to) {
                refused(to, "me@example");
                // The refused address is taken up again, so ".com" joins it directly, with no
                // separator written between.
                EXPECT_TRUE(driver.type(&to, ".com"));
            },
            filled + ", me@example.com", { filled, "me@example.com" } },
        { "a refused one mended after Return and leaving the field",
            [&](ui::TextField& to) {
                refused(to, "me@example");
                // Return and leaving the field would each end an ordinary recipient, but one that
                // Send refused stays open, so the ending typed afterwards still completes it.
                EXPECT_TRUE(driver.pressReturn(&to));
                EXPECT_TRUE(driver.tap("Subject:"));
                EXPECT_TRUE(driver.tap("To:"));
                EXPECT_TRUE(driver.type(&to, ".com"));
            },
            filled + ", me@example.com", { filled, "me@example.com" } },
        { "a refused one mended, then another typed after a separator",
            [&](ui::TextField& to) {
                refused(to, "me@example");
                // The part before the comma mends the refused recipient; the comma then ends it,
                // and the rest becomes a recipient of its own.
                EXPECT_TRUE(driver.type(&to, ".com, b@zorv.invalid"));
            },
            filled + ", me@example.com, b@zorv.invalid", { filled, "me@example.com", "b@zorv.invalid" } },
        { "a named address typed", typed(named), filled + ", " + named, { filled, named } },
        { "a named address pasted in place of the filled one", [&](ui::TextField& to) { EXPECT_TRUE(driver.paste(&to, named, true)); },
            named, { named } },
    };
    for (auto const& [road, steps, shown, sent, caretFromEnd] : cases) {
        SCOPED_TRACE(road);
        // Each road gets an empty list and a composer of its own, so nothing typed or refused
        // earlier can affect it.
        ui::MailComposeViewController::clearSentMails();
        auto closer = std::make_shared<Closer>();
        presentComposer(closer);
        auto* to = driver.find<ui::TextField>("mailTo");
        ASSERT_NE(to, nullptr);
        // Puts the caret at the end of the filled recipient, where it counts as complete and
        // further typing starts another.
        EXPECT_TRUE(driver.tap("To:"));
        steps(*to);
        EXPECT_EQ(to->text(), shown);
        EXPECT_EQ(to->selectedRange(), (ui::Range { shown.size() - caretFromEnd, 0 })) << "the caret after what was typed";
        EXPECT_TRUE(driver.tap("Send"));
        // Exactly one result, even on the roads where Send was refused first: a refusal tells the
        // delegate nothing.
        EXPECT_EQ(closer->results, (std::vector { ui::MailComposeResult::Sent }));
        ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), 1u);
        EXPECT_EQ(ui::MailComposeViewController::sentMails()[0].toRecipients, sent);
        if (screen->presentedViewController())
            screen->dismiss(false); // a failed road leaves no composer for the next
    }
}

// Send judges each address in To: one that is not an e-mail address is named in words under To,
// and the sheet stays with what was typed, the caret where it was; the next edit takes the words
// away, and a Send of addresses sends.
TEST_F(Sheets, theMailComposerSendsToNothingThatIsNoAddress)
{
    auto closer = std::make_shared<Closer>();
    auto composer = presentComposer(closer);
    auto* to = driver.find<ui::TextField>("mailTo");
    ASSERT_NE(to, nullptr);
    struct Case {
        char const* typed;
        char const* words;
    };
    // One composer takes all the cases in turn. With a good and a bad recipient just the bad one
    // is named; with two bad ones both are, in the plural wording.
    for (auto const& [typed, words] : {
             Case { "me@example", "“me@example” is not a valid e-mail address." },
             Case { "me example.com", "“me example.com” is not a valid e-mail address." },
             Case { "me@example..com", "“me@example..com” is not a valid e-mail address." },
             Case { "@example.com", "“@example.com” is not a valid e-mail address." },
             Case { "me@ex@ample.com", "“me@ex@ample.com” is not a valid e-mail address." },
             Case { "me@-example.com", "“me@-example.com” is not a valid e-mail address." },
             Case { "<me>@example.com", "“<me>@example.com” is not a valid e-mail address." },
             Case { "me@example.com, you@", "“you@” is not a valid e-mail address." },
             Case { "me, you", "“me”, “you” are not valid e-mail addresses." },
             Case { "Asha Verma <asha@example>", "“Asha Verma <asha@example>” is not a valid e-mail address." },
             Case { "Asha <Verma> <asha@example.com>", "“Asha <Verma> <asha@example.com>” is not a valid e-mail address." },
             Case { "asha@example.com>", "“asha@example.com>” is not a valid e-mail address." },
         }) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(driver.tap("To:"));
        EXPECT_TRUE(driver.type(to, typed));
        std::string const shown = to->text();
        // The typed text starts a recipient of its own behind the filled one, so it can be judged
        // apart from it and is still shown as it was typed.
        EXPECT_EQ(shown, std::string("service@zorv.invalid, ") + typed);
        // The tap itself succeeds, as To names someone; the refusal shows in what follows: no
        // result, no mail, the sheet still up.
        EXPECT_TRUE(driver.tap("Send"));
        EXPECT_TRUE(closer->results.empty()) << "the delegate hears nothing";
        EXPECT_EQ(screen->presentedViewController(), composer.get()) << "the sheet stays";
        EXPECT_TRUE(ui::MailComposeViewController::sentMails().empty());
        EXPECT_EQ(to->text(), shown) << "with what was typed";
        EXPECT_TRUE(to->isFirstResponder());
        EXPECT_EQ(to->selectedRange(), (ui::Range { shown.size(), 0 }));
        auto* said = driver.find<ui::Label>("mailToWarning");
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->text(), words);
        EXPECT_TRUE(driver.isShown(said));
        // finish() applies the same check as the button and answers false, so code cannot send
        // past it.
        EXPECT_FALSE(composer->finish(ui::MailComposeResult::Sent)) << "nor does a Send from code go";
        // Deleting one character leaves the address just as wrong; the words go because To was
        // edited, not because it was mended.
        EXPECT_TRUE(driver.deleteBackward(to));
        EXPECT_FALSE(driver.isShown(said)) << "an edit takes the words away";
        EXPECT_TRUE(driver.clear(to));
        EXPECT_TRUE(driver.type(to, "service@zorv.invalid"));
        // Ends the retyped recipient. Were it still being typed, the text of the next case would
        // run on in it instead of standing behind a separator.
        EXPECT_TRUE(driver.endEditing());
    }
    // An address with a dot and a plus before the at sign and a hyphen inside its domain is
    // accepted.
    EXPECT_TRUE(driver.type(to, "first.last+sip@mail.zorv-mf.example"));
    EXPECT_TRUE(driver.tap("Send"));
    // A single result after all the refusals above, so none of them reached the delegate late.
    EXPECT_EQ(closer->results, (std::vector { ui::MailComposeResult::Sent }));
    ASSERT_EQ(ui::MailComposeViewController::sentMails().size(), 1u);
    EXPECT_EQ(ui::MailComposeViewController::sentMails()[0].toRecipients, (Events { "service@zorv.invalid", "first.last+sip@mail.zorv-mf.example" }));
}

// Gives the Sheets fixture a screen size as its parameter; the tests below read it with GetParam()
// and measure against it.
class SheetsOnEachPhone : public test::OnEachPhone<Sheets> { };

TEST_P(SheetsOnEachPhone, theShareSheetStandsAtTheFootWithItsLinkWrappedInsideItsCard)
{
    auto screenSize = GetParam();
    // Long on purpose, so that the label has to wrap it and a card too small for the wrapped lines
    // would show.
    std::string link = "https://apps.zorvmf.example/plenwick-investors/share?from=side-menu&campaign=refer-a-friend";
    auto sheet = std::make_shared<ui::ActivityViewController>(
        std::vector { ui::ActivityItem::ofText("Check out the app"), ui::ActivityItem::ofURL(link) });
    screen->present(sheet, true);
    driver.settle();

    auto* card = driver.find("shareCard");
    auto* cancelCard = driver.find("shareCancelCard");
    ASSERT_TRUE(card && cancelCard);
    test::expectFitsAcross(*sheet->view(), screenSize);
    test::expectInsideParent(*cancelCard);
    // The Cancel card ends 34 above the foot: on a screen 812 high its lower edge is at 778.
    EXPECT_DOUBLE_EQ(cancelCard->frame().maxY(), screenSize.height - 34) << "clear of the home indicator";
    test::expectStackedWithin(*card, *cancelCard, 8);
    EXPECT_GT(card->frame().minY(), screenSize.height / 2) << "the sheet rises from the foot";
    for (auto* item : driver.findAll("shareItem")) {
        auto* label = dynamic_cast<ui::Label*>(item);
        ASSERT_NE(label, nullptr);
        test::expectInsideParent(*label);
        // Measures the text at the label's own width and compares the height it needs with the
        // height it has; the 0.5 leaves room for rounding.
        auto needed = ui::textSize(*label->text(), label->font(), label->frame().width());
        EXPECT_LE(needed.height, label->frame().height() + 0.5) << *label->text() << " wraps within its room";
    }
    auto* copy = driver.find("Copy");
    ASSERT_NE(copy, nullptr);
    test::expectInsideParent(*copy);
    // The last item stands nearest to the Copy row, so it is the one compared with it.
    test::expectNoOverlap({ driver.findAll("shareItem").back(), copy });
}

TEST_P(SheetsOnEachPhone, theMailComposersFieldsAndBodyFitThePhone)
{
    auto screenSize = GetParam();
    auto composer = std::make_shared<ui::MailComposeViewController>();
    composer->setToRecipients({ "investor.services@zorv-mutualfund.example.com" });
    screen->present(composer, true);
    driver.settle();

    auto* body = driver.find<ui::TextView>("mailBody");
    ASSERT_NE(body, nullptr);
    test::expectFitsAcross(*composer->view(), screenSize);
    std::vector<ui::View const*> parts { driver.find("Cancel"), driver.find("mailTitle"), driver.find("Send"),
        driver.find("mailTo"), driver.find("mailSubject"), body };
    // Each part is checked for null before it is dereferenced; the overlap check after the loop
    // can then use the whole list.
    for (auto const* part : parts) {
        ASSERT_NE(part, nullptr);
        test::expectInsideParent(*part);
    }
    test::expectNoOverlap(parts);
    // Taken before any editing and in window coordinates, so it can be compared with the screen's
    // height now and with the body's place once the keyboard has gone.
    auto onScreen = test::frameInWindow(*body);
    EXPECT_LE(onScreen.maxY(), screenSize.height - 34) << "clear of the home indicator";
    EXPECT_GE(onScreen.height(), 200) << "room to write in";
    EXPECT_TRUE(driver.tap(body));
    EXPECT_TRUE(body->isFirstResponder());
    driver.settle();
    EXPECT_LE(test::frameInWindow(*body).maxY(), screenSize.height - 44) << "what is typed stays above the keyboard's bar";
    // The floor is 150 here against 200 before, as the body gives up room while it is being
    // edited.
    EXPECT_GE(test::frameInWindow(*body).height(), 150);
    EXPECT_TRUE(driver.dismissKeyboard());
    driver.settle();
    // Equality with the earlier frame, not just enough height: the body must not keep any of the
    // keyboard's shrinking.
    EXPECT_EQ(test::frameInWindow(*body), onScreen) << "the body takes its room back";
}

// The words for what is no address stand whole under To, in the screen's upper half, above
// anything a keyboard covers; the rows below make room and take it back once To is edited.
TEST_P(SheetsOnEachPhone, theWordsForWhatIsNoAddressStandUnderToInSight)
{
    auto screenSize = GetParam();
    auto composer = std::make_shared<ui::MailComposeViewController>();
    composer->setToRecipients({ "investor.services@zorv-mutualfund.example.com" });
    screen->present(composer, true);
    driver.settle();
    auto* to = driver.find<ui::TextField>("mailTo");
    auto* subject = driver.find<ui::TextField>("mailSubject");
    auto* body = driver.find<ui::TextView>("mailBody");
    ASSERT_TRUE(to && subject && body);
    // Noted before any words are shown, as the place the row has to return to at the end.
    auto subjectBefore = test::frameInWindow(*subject);
    EXPECT_TRUE(driver.tap("To:"));
    // Has no dot in its domain, so Send refuses it, and is long, so the words that quote it need
    // room.
    EXPECT_TRUE(driver.type(to, "my.own.address.at.home@zorv-mutualfund"));
    EXPECT_TRUE(driver.tap("Send"));

    auto* words = driver.find<ui::Label>("mailToWarning");
    ASSERT_NE(words, nullptr);
    ASSERT_TRUE(driver.isShown(words));
    test::expectInsideParent(*words);
    auto box = test::frameInWindow(*words);
    // Uses the label's own width, font and line count, so the height compared is the one this
    // label needs for its text.
    auto needed = ui::textSize(*words->text(), words->font(), box.width(), words->numberOfLines());
    EXPECT_LE(needed.height, box.height() + 0.5) << "the words are whole";
    EXPECT_LE(box.maxY(), screenSize.height / 2) << "above anything a keyboard covers";
    std::vector<ui::View const*> parts { driver.find("Cancel"), driver.find("Send"), driver.find("To:"), to, words,
        driver.find("Subject:"), subject, body };
    for (auto const* part : parts)
        ASSERT_NE(part, nullptr);
    // Captions, fields, words and body are compared together, so the words have to get room of
    // their own rather than be drawn over the Subject row.
    test::expectNoOverlap(parts);
    test::expectStackedWithin(*to, *words, 1);
    EXPECT_GE(test::frameInWindow(*body).height(), 150);
    EXPECT_TRUE(to->isFirstResponder()) << "the keyboard stays with To";

    // This completes the address, but it is the edit itself that hides the words; no second Send
    // is needed for the rows to move back.
    EXPECT_TRUE(driver.type(to, ".example"));
    EXPECT_FALSE(driver.isShown(words));
    EXPECT_EQ(test::frameInWindow(*subject), subjectBefore) << "the rows take their place back";
}

// Runs each TEST_P above once for every size in test::phoneSizes; without it they would have no
// parameter to run with.
INSTANTIATE_TEST_SUITE_P(Phones, SheetsOnEachPhone, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

// Serves as data source and delegate at once: it finds neighbours by position in `pages` and logs
// what the delegate is told.
class Pages : public ui::PageViewControllerDataSource, public ui::PageViewControllerDelegate {
public:
    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, ui::ViewController& current) override
    {
        // Looks the current page up by address. An unknown page and the first one both give null,
        // and both are ruled out before stepping back from the iterator.
        auto it = std::find_if(pages.begin(), pages.end(), [&](auto const& each) { return each.get() == &current; });
        return it == pages.end() || it == pages.begin() ? nullptr : *(it - 1);
    }
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, ui::ViewController& current) override
    {
        auto it = std::find_if(pages.begin(), pages.end(), [&](auto const& each) { return each.get() == &current; });
        // The end is tested before `it + 1` is formed, so an unknown page gives null without
        // stepping past the end.
        return it == pages.end() || it + 1 == pages.end() ? nullptr : *(it + 1);
    }
    void willTransitionTo(ui::PageViewController&, std::vector<std::shared_ptr<ui::ViewController>> const&) override
    {
        events.push_back("willTransition");
    }
    void didFinishAnimating(ui::PageViewController&, bool, std::vector<std::shared_ptr<ui::ViewController>> const&, bool completed) override
    {
        events.push_back(completed ? "finished" : "cancelled");
    }
    std::vector<std::shared_ptr<ui::ViewController>> pages;
    Events events;
};

TEST_F(Sheets, aSwipeAsksTheDataSourceAndCodeTellsTheDelegateNothing)
{
    auto container = std::make_shared<ui::PageViewController>();
    auto pages = std::make_shared<Pages>();
    pages->pages = { makeScreen("First", log), makeScreen("Second", log) };
    container->dataSource = pages;
    container->delegate = pages;
    window.setRootViewController(container);
    bool done = false;
    // A page set from code: its completion comes on the next turn, and the delegate hears nothing
    // of it, as the empty events show.
    container->setViewControllers({ pages->pages[0] }, ui::PageViewControllerNavigationDirection::Forward, false,
        [&](bool finished) { done = finished; });
    EXPECT_FALSE(done);
    driver.settle();
    EXPECT_TRUE(done);
    EXPECT_TRUE(pages->events.empty());

    // The first page has none before it, so the swipe answers false. The delegate is not told of
    // it either: the events checked below hold just the one pair from the forward swipe.
    EXPECT_FALSE(driver.swipePage(container.get(), ui::PageViewControllerNavigationDirection::Reverse));
    EXPECT_TRUE(driver.swipePage(container.get(), ui::PageViewControllerNavigationDirection::Forward));
    EXPECT_EQ(container->viewControllers().front(), pages->pages[1]);
    EXPECT_EQ(pages->events, (Events { "willTransition", "finished" }));
    EXPECT_EQ(pages->pages[1]->appearanceState(), ui::AppearanceState::Appeared);
    EXPECT_EQ(pages->pages[0]->appearanceState(), ui::AppearanceState::Disappeared);

    // The page now shown is no longer found in the empty list, so the data source answers null and
    // the swipe goes nowhere.
    pages->pages.clear(); // a wizard's data source: no page either way
    EXPECT_FALSE(driver.swipePage(container.get(), ui::PageViewControllerNavigationDirection::Forward));
}

}

// The flow every wizard shares, over pages that only record what the flow asks of them: which
// page is prepared and collected when, Next's title and enabled state, the saved id, and the
// flow that saves before every step.
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardFlow.h"

#include "platform/rx/Subjects.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

/// A request whose pages each append their name when collected.
struct Request {
    // Repeats are kept, so a page collected twice appears twice; the tests count on that to tell
    // how often and in what order pages were collected.
    std::vector<std::string> parts;
    std::optional<std::string> transactionId;
};

// Stands in for a wizard page and does nothing with the request but copy its parts in or add its
// name. What a test finds in the request therefore comes from the flow's own order of calls.
class RecordingPage final : public ui::ViewController, public WizardPage<Request> {
public:
    explicit RecordingPage(std::string name)
        : name(std::move(name))
    {
    }

    // Copies the parts as they are at this moment, so collections that follow do not alter what
    // was recorded.
    void prepare(Request const& request) override { prepared.push_back(request.parts); }
    void collect(Request& request) override { request.parts.push_back(name); }
    rx::Observable<bool> validity() override { return valid.asObservable(); }

    std::string name;
    /// The request's parts at each prepare.
    std::vector<std::vector<std::string>> prepared;
    // Starts invalid, and keeps its latest value for whoever subscribes afterwards.
    rx::Variable<bool> valid { false };
};

// Opens the flow to the tests with a scripted save: the reply is picked by the number of saves
// already recorded, so the first save gets replies[0], the second replies[1].
class Flow final : public WizardFlow<Request> {
public:
    Flow()
        : WizardFlow(Request {})
    {
    }
    void bind(Input const& input, bool savesEachStep)
    {
        // The index is read before doOnNext adds to sent, so each save that emits moves on by one
        // reply. A save beyond the script throws from at() instead of passing unnoticed. The parts
        // are recorded as the reply comes through, after the flow has collected the page.
        bindFlow(input, [this] { return rx::just(replies.at(sent.size())).doOnNext([this](auto const&) { sent.push_back(request.parts); }); },
            &Request::transactionId, savesEachStep);
    }

    std::vector<SaveTransactionReply> replies;
    /// The request's parts at each save.
    std::vector<std::vector<std::string>> sent;
};

// Without an id the reply has no payload at all; with an empty id it has a payload holding an
// empty string. The flow has to keep its known id in both cases, so the two must stay distinct
// here.
SaveTransactionReply savedReply(bool success, std::string message, std::optional<std::string> id = std::nullopt)
{
    SaveTransactionReply saved { success, std::move(message), std::nullopt };
    // Tests that an id was passed, not that it has characters: "" still makes a payload.
    if (id)
        saved.payload = SaveTransactionResponseModel { .transactionId = id };
    return saved;
}

class WizardFlowTest : public ::testing::Test {
protected:
    // Sets three pages, starts the flow and binds it at index 0. The recorders are made after
    // this, so they see the current state first and then the changes.
    void open(bool savesEachStep = false)
    {
        flow.setPages(first, second, third);
        flow.start();
        flow.bind({ .currentIndex = rx::Variable<int>(0),
                      .nextTaps = next.asObservable(),
                      .previousTaps = previous.asObservable(),
                      .saveTaps = save.asObservable() },
            savesEachStep);
    }
    // Runs the clock until nothing is left on it, so that work a tap schedules is done before the
    // next line checks it.
    void tap(rx::PublishSubject<rx::Unit> const& button)
    {
        button.onNext(rx::Unit {});
        clock.runUntilIdle();
    }

    // Declared first, so it is made before the flow and the subjects and destroyed after them.
    test::ManualClockScope clock;
    std::shared_ptr<RecordingPage> first = std::make_shared<RecordingPage>("first");
    std::shared_ptr<RecordingPage> second = std::make_shared<RecordingPage>("second");
    std::shared_ptr<RecordingPage> third = std::make_shared<RecordingPage>("third");
    Flow flow;
    rx::PublishSubject<rx::Unit> next;
    rx::PublishSubject<rx::Unit> previous;
    rx::PublishSubject<rx::Unit> save;
};

TEST_F(WizardFlowTest, nextCollectsTheShownPageAndPreparesTheNextWhilePreviousOnlyGoesBack)
{
    open();
    Recorder<bool> moved(*flow.nextObserverable);
    Recorder<bool> back(*flow.previousObserverable);
    Recorder<std::string> title(flow.nextButtonTitle.asObservable());
    Recorder<bool> previousEnabled(flow.previousButtonEnabled.asObservable());
    // One prepare with a request that has no parts yet, as opposed to no prepare at all.
    EXPECT_EQ(first->prepared, (std::vector<std::vector<std::string>> { {} })) << "the first page as the wizard opens";
    EXPECT_EQ(flow.currentVC().get(), first.get());

    tap(next);
    tap(next);
    EXPECT_EQ(flow.request.parts, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(second->prepared, (std::vector<std::vector<std::string>> { { "first" } }));
    // The second page's name is already in what the third page sees: collecting the shown page
    // comes before preparing the next.
    EXPECT_EQ(third->prepared, (std::vector<std::vector<std::string>> { { "first", "second" } }));

    tap(next);
    // The value tells whether Next was tapped on the last page: false for 0 to 1 and 1 to 2, true
    // for the third tap, which leaves the index at 2.
    EXPECT_EQ(moved.values(), (std::vector<bool> { false, false, true })) << "Next on the last page stays there";
    EXPECT_EQ(flow.currentIndex.value(), 2);
    EXPECT_EQ(flow.request.parts.back(), "third");

    tap(previous);
    tap(previous);
    tap(previous);
    // Three taps from index 2 give two moves, 2 to 1 and 1 to 0; the third emits nothing.
    EXPECT_EQ(back.values(), (std::vector<bool> { true, true })) << "nothing before the first page";
    EXPECT_EQ(flow.request.parts.size(), 3u) << "going back collects nothing";
    EXPECT_EQ(first->prepared.size(), 1u) << "nor prepares the page shown again";
    // One title for each index visited: 0, 1, 2, 1, 0. Next on the last page and Previous on the
    // first add none.
    EXPECT_EQ(title.values(), (std::vector<std::string> { "Proceed", "Next  >", "Review", "Next  >", "Proceed" }));
    // Recorded for the same five indexes, with the repeated true values kept.
    EXPECT_EQ(previousEnabled.values(), (std::vector<bool> { false, true, true, true, false }));
}

TEST_F(WizardFlowTest, nextIsEnabledByTheShownPageAlone)
{
    open();
    // Neither moved nor back is checked in this test; they observe the two streams while the taps
    // run.
    Recorder<bool> moved(*flow.nextObserverable);
    Recorder<bool> back(*flow.previousObserverable);
    Recorder<bool> enabled(*flow.nextEnabled);
    first->valid.setValue(true);
    tap(next);
    first->valid.setValue(false); // a page no longer shown is not listened to
    second->valid.setValue(true);
    tap(previous);
    // In order: the first page invalid, then valid, the second page invalid on arrival, then
    // valid, and the first page's current false on return. Had the hidden page been listened to,
    // its change to false would add a sixth value.
    EXPECT_EQ(enabled.values(), (std::vector<bool> { false, true, false, true, false }));
}

TEST_F(WizardFlowTest, saveCollectsTheShownPageAndKeepsTheLastIdAServerGave)
{
    open();
    Recorder<bool> moved(*flow.nextObserverable);
    Recorder<StatusReply> told(*flow.saveObserverable);
    // In order: an id, no payload, a failure with an empty id, and a new id. Only the first and
    // last may change the request's id.
    flow.replies = { savedReply(true, "Saved", "T1"), savedReply(true, "Saved again"), savedReply(false, "Busy", ""),
        savedReply(true, "Saved", "T2") };
    tap(save);
    EXPECT_EQ(flow.request.transactionId, "T1");
    tap(next);
    tap(save);
    tap(save);
    EXPECT_EQ(flow.request.transactionId, "T1") << "a reply without an id, or with an empty one, keeps the known id";
    tap(save);
    EXPECT_EQ(flow.request.transactionId, "T2");
    ASSERT_EQ(flow.sent.size(), 4u);
    EXPECT_EQ(flow.sent[0], (std::vector<std::string> { "first" }));
    // Save adds "first", Next adds it again as it leaves the page, and the second Save adds
    // "second". Nothing is taken out between collections.
    EXPECT_EQ(flow.sent[1], (std::vector<std::string> { "first", "first", "second" }));
    ASSERT_EQ(told.values().size(), 4u);
    EXPECT_EQ(told.values()[2], (StatusReply { false, "Busy", std::nullopt }));
    EXPECT_EQ(flow.currentIndex.value(), 1) << "saving never moves";
}

TEST_F(WizardFlowTest, anIdTheReviewObtainedIsTheFlowsWhileTheFlowLives)
{
    // Held by a shared pointer, unlike the fixture's flow, so that the test can end its life while
    // the callback remains.
    auto shown = std::make_shared<Flow>();
    shown->setPages(first);
    shown->bind({ .currentIndex = rx::Variable<int>(0), .nextTaps = next.asObservable(), .previousTaps = previous.asObservable(),
                    .saveTaps = save.asObservable() },
        false);
    auto taken = takingSavedId(shown);
    taken("R1");
    EXPECT_EQ(shown->request.transactionId, "R1");
    // The callback outlives the flow from here on, so calling it must do no harm; there is no
    // request left to check.
    shown.reset();
    taken("R2"); // the wizard is gone: nothing to update
}

TEST_F(WizardFlowTest, aFlowThatSavesEachStepMovesOnlyAfterASuccessfulSaveAndTellsOnlyFailures)
{
    open(/*savesEachStep=*/true);
    Recorder<bool> moved(*flow.nextObserverable);
    Recorder<StatusReply> told(*flow.saveObserverable);
    Recorder<bool> busy(*flow.inProgress);
    // Used in order by Next (fails, stays at 0), Next (to 1), Save (stays at 1), Next (to 2) and
    // Next on the last page.
    flow.replies = { savedReply(false, "Server busy"), savedReply(true, "", "F1"), savedReply(true, "Saved"), savedReply(true, ""),
        savedReply(true, "") };
    tap(next);
    EXPECT_EQ(flow.currentIndex.value(), 0);
    // A failed save must leave the next page untouched, as it would otherwise be prepared twice
    // once the retry succeeds.
    EXPECT_TRUE(second->prepared.empty());
    tap(next);
    EXPECT_EQ(flow.currentIndex.value(), 1);
    EXPECT_EQ(second->prepared.size(), 1u);
    EXPECT_EQ(flow.request.transactionId, "F1");
    tap(save);
    EXPECT_EQ(flow.currentIndex.value(), 1);
    tap(next);
    tap(next);
    EXPECT_EQ(moved.values(), (std::vector<bool> { false, false, true })) << "the last page's save then opens what follows";
    // The successful Save tap is silent too, although its reply carries the message "Saved".
    EXPECT_EQ(told.values(), (std::vector<StatusReply> { { false, "Server busy", std::nullopt } }));
    EXPECT_EQ(flow.sent.size(), 5u);
    EXPECT_EQ(busy.values().front(), false);
    EXPECT_EQ(busy.values().back(), false);
}

}

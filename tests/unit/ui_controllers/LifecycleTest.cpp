// The platform's order of appearance callbacks for push, pop, present and dismiss, the timing
// of completions, and the window's note of each change of what a click lands on.
#include "RecordingScreen.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Events = std::vector<std::string>;

// Has no driver: tests turn the main queue themselves with clock.runUntilIdle(), which is how
// callbacks made inside a call are told apart from those of the next turn.
class Lifecycle : public ::testing::Test {
protected:
    // Shows `root` in a visible window and forgets the events of getting there.
    void show(std::shared_ptr<ui::ViewController> root)
    {
        window.setRootViewController(std::move(root));
        window.makeKeyAndVisible();
        clock.runUntilIdle();
        log->clear();
    }
    // Copies and empties the log in one step, so each expectation covers just the events since the
    // previous take() or show().
    Events take()
    {
        Events events = *log;
        log->clear();
        return events;
    }

    // Declared first so that it is in place before the window is built and is destroyed after it.
    test::ManualClockScope clock;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    ui::Window window;
};

TEST_F(Lifecycle, rootAppearsOnlyOnceTheWindowIsVisible)
{
    auto root = makeScreen("A", log);
    window.setRootViewController(root);
    clock.runUntilIdle();
    // Becoming the root loads the view, but a hidden window gives no willAppear, even after the
    // queue has run.
    EXPECT_EQ(take(), (Events { "A.didLoad" }));

    window.makeKeyAndVisible();
    // Read before the queue runs: willAppear comes from inside makeKeyAndVisible(), while
    // didAppear needs the next turn.
    EXPECT_EQ(take(), (Events { "A.willAppear" }));
    clock.runUntilIdle();
    EXPECT_EQ(take(), (Events { "A.didAppear" }));
    EXPECT_TRUE(window.isKeyWindow());
}

TEST_F(Lifecycle, pushAndPopRunWillCallbacksAtOnceAndDidCallbacksOnTheNextTurn)
{
    auto a = makeScreen("A", log);
    auto navigation = std::make_shared<ui::NavigationController>(a);
    show(navigation);

    auto b = makeScreen("B", log);
    navigation->pushViewController(b, /*animated=*/true);
    EXPECT_EQ(navigation->topViewController(), b.get());
    EXPECT_EQ(b->navigationController(), navigation.get());
    // The order matters as well as the set: the new view loads first, then the old top is told it
    // leaves, then the new one that it comes.
    EXPECT_EQ(take(), (Events { "B.didLoad", "A.willDisappear", "B.willAppear" }));
    clock.runUntilIdle();
    EXPECT_EQ(take(), (Events { "A.didDisappear", "B.didAppear" }));
    EXPECT_EQ(b->view()->superview(), navigation->view());
    // Once the transition has ended the covered view is out of the hierarchy, though its
    // controller stays in the stack below B.
    EXPECT_EQ(a->view()->superview(), nullptr);

    auto popped = navigation->popViewController(/*animated=*/true);
    EXPECT_EQ(popped, b);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // Recorded by the screen inside viewWillDisappear, so the pop has to send that callback before
    // it detaches the controller from the stack.
    EXPECT_TRUE(b->hadNavigationControllerWhenLeaving);
    // True between the will and did callbacks of a pop; after the next turn both this flag and the
    // link to the navigation controller are gone, as the checks below show.
    EXPECT_TRUE(b->isMovingFromParent());
    EXPECT_EQ(take(), (Events { "B.willDisappear", "A.willAppear" }));
    clock.runUntilIdle();
    EXPECT_EQ(take(), (Events { "B.didDisappear", "A.didAppear" }));
    EXPECT_EQ(b->navigationController(), nullptr);
    EXPECT_FALSE(b->isMovingFromParent());

    // A is the one controller left, so the pop returns null and changes nothing. Pushing A again
    // is ignored too, and the empty log after the turn shows that neither call started a
    // transition.
    EXPECT_EQ(navigation->popViewController(true), nullptr) << "the root stays";
    navigation->pushViewController(a, true);
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "a controller already in the stack is not pushed";
    clock.runUntilIdle();
    EXPECT_TRUE(take().empty());
}

TEST_F(Lifecycle, popToRootTellsOnlyTheLeavingTopAndReturnsEveryPoppedController)
{
    auto a = makeScreen("A", log);
    auto navigation = std::make_shared<ui::NavigationController>(a);
    show(navigation);
    auto b = makeScreen("B", log);
    auto c = makeScreen("C", log);
    // Both pushes happen in one turn and their events are thrown away, so what is taken later
    // belongs to the pop alone.
    navigation->pushViewController(b, false);
    navigation->pushViewController(c, false);
    clock.runUntilIdle();
    log->clear();

    auto popped = navigation->popToRootViewController(true);
    // The popped controllers come back in stack order, the lowest first: B, then C, with the root
    // A left out.
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<ui::ViewController>> { b, c }));
    clock.runUntilIdle();
    // B was covered by C at the time, so it goes from the stack without an event; A hears that it
    // appears because it is the new top.
    EXPECT_EQ(take(), (Events { "C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear" }));
    EXPECT_TRUE(navigation->popToRootViewController(true).empty());
}

TEST_F(Lifecycle, aStackOffScreenChangesWithoutAppearanceCallbacks)
{
    auto a = makeScreen("A", log);
    auto navigation = std::make_shared<ui::NavigationController>(a);
    navigation->pushViewController(makeScreen("B", log), true);
    clock.runUntilIdle();
    EXPECT_TRUE(take().empty()) << "nothing loads or appears before the stack is shown";

    show(navigation);
    navigation->setViewControllers({ makeScreen("C", log) }, false);
    clock.runUntilIdle();
    // Showing the stack put B, its top, on screen. Replacing { A, B } with { C } is then one
    // transition from B to C, and A, which was not visible, is detached without a word.
    EXPECT_EQ(take(), (Events { "C.didLoad", "B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear" }));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Lifecycle, presentAndDismissTellBothSidesAndCompleteOnTheNextTurn)
{
    auto a = makeScreen("A", log);
    show(a);
    auto b = makeScreen("B", log);
    int completions = 0;

    // The completion writes into the same log as the screens, which fixes its place: after both
    // did callbacks, not just some time in the same turn.
    a->present(b, /*animated=*/true, [&] {
        log->push_back("presented");
        ++completions;
    });
    EXPECT_EQ(take(), (Events { "B.didLoad", "A.willDisappear", "B.willAppear" }));
    EXPECT_EQ(completions, 0) << "the completion waits for the transition";
    EXPECT_TRUE(b->isBeingPresented());
    clock.runUntilIdle();
    EXPECT_EQ(take(), (Events { "A.didDisappear", "B.didAppear", "presented" }));
    EXPECT_EQ(a->presentedViewController(), b.get());
    EXPECT_EQ(b->presentingViewController(), a.get());
    EXPECT_EQ(b->view()->window(), &window);

    b->dismiss(/*animated=*/true, [&] { log->push_back("dismissed"); });
    // The dismissal mirrors the presentation: will callbacks at once, did callbacks and completion
    // on the next turn. The links between the two controllers last until then.
    EXPECT_EQ(take(), (Events { "B.willDisappear", "A.willAppear" }));
    EXPECT_EQ(a->presentedViewController(), b.get()) << "still presented while the dismissal runs";
    clock.runUntilIdle();
    EXPECT_EQ(take(), (Events { "B.didDisappear", "A.didAppear", "dismissed" }));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentingViewController(), nullptr);
    EXPECT_EQ(b->view()->superview(), nullptr);
}

TEST_F(Lifecycle, aControllerThatPresentsRefusesASecondPresentation)
{
    auto a = makeScreen("A", log);
    show(a);
    // Leaves B presented over A, so that A is already presenting when C is tried.
    a->present(makeScreen("B", log), false);
    clock.runUntilIdle();
    log->clear();

    bool completed = false;
    auto c = makeScreen("C", log);
    // The refusal is silent: C gets no presenter, no screen is told anything, and the completion
    // is dropped rather than called.
    a->present(c, true, [&] { completed = true; });
    clock.runUntilIdle();
    EXPECT_FALSE(completed);
    EXPECT_EQ(c->presentingViewController(), nullptr);
    EXPECT_TRUE(take().empty());

    // Takes B away first, so the dismiss() after it finds nothing presented. `completed` is still
    // false from the refused presentation, so one flag serves both checks.
    a->dismiss(false);
    clock.runUntilIdle();
    log->clear();
    a->dismiss(false, [&] { completed = true; });
    clock.runUntilIdle();
    EXPECT_FALSE(completed) << "nothing to dismiss, no completion";
}

TEST_F(Lifecycle, aChildPresentsThroughItsRootContainerAndDismissingFromInsideEndsTheWholeStack)
{
    auto a = makeScreen("A", log);
    auto navigation = std::make_shared<ui::NavigationController>(a);
    show(navigation);

    auto sheetRoot = makeScreen("S", log);
    auto sheet = std::make_shared<ui::NavigationController>(sheetRoot);
    // Asked of A, but A sits in a navigation controller, so that container becomes the presenter.
    // A still reports the sheet as presented, and the sheet's own root reports the container as
    // its presenter.
    a->present(sheet, true);
    clock.runUntilIdle();
    EXPECT_EQ(sheet->presentingViewController(), navigation.get()) << "the root-most ancestor presents";
    EXPECT_EQ(a->presentedViewController(), sheet.get());
    EXPECT_EQ(sheetRoot->presentingViewController(), navigation.get());
    auto pushed = makeScreen("T", log);
    sheet->pushViewController(pushed, false);
    clock.runUntilIdle();
    log->clear();

    // Called on a controller two levels inside the sheet, yet the whole sheet goes. Just T and A
    // log events: S was covered by T, and the navigation controllers are not recording screens.
    pushed->dismiss(true);
    clock.runUntilIdle();
    EXPECT_EQ(take(), (Events { "T.willDisappear", "A.willAppear", "T.didDisappear", "A.didAppear" }));
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
}

TEST_F(Lifecycle, dismissingThePresenterTakesItsWholePresentedChain)
{
    auto a = makeScreen("A", log);
    show(a);
    auto b = makeScreen("B", log);
    auto c = makeScreen("C", log);
    a->present(b, true);
    clock.runUntilIdle();
    b->present(c, true);
    clock.runUntilIdle();
    log->clear();

    // Dismissing from the bottom of the chain A, B, C takes B and C in one transition, with one
    // completion at its end.
    a->dismiss(true, [&] { log->push_back("done"); });
    clock.runUntilIdle();
    // B was already hidden by C: it hears nothing.
    EXPECT_EQ(take(), (Events { "C.willDisappear", "A.willAppear", "C.didDisappear", "A.didAppear", "done" }));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(b->presentedViewController(), nullptr);
    // A's view is the one subview left, so the views of both B and C are out of the window.
    EXPECT_EQ(window.subviews().size(), 1u);
}

TEST_F(Lifecycle, onlyStylesThatCoverThePresenterMakeItDisappear)
{
    struct Case {
        ui::ModalPresentationStyle style;
        bool presenterDisappears;
    };
    // Each round starts with a new root from show(), which also clears the log, so events of the
    // round before cannot be counted.
    for (auto const& [style, presenterDisappears] : { Case { ui::ModalPresentationStyle::FullScreen, true },
             Case { ui::ModalPresentationStyle::OverFullScreen, false },
             Case { ui::ModalPresentationStyle::PageSheet, false } }) {
        SCOPED_TRACE(static_cast<int>(style));
        auto a = makeScreen("A", log);
        show(a);
        auto b = makeScreen("B", log);
        b->modalPresentationStyle = style;
        a->present(b, true);
        clock.runUntilIdle();
        EXPECT_EQ(a->appearanceState(), presenterDisappears ? ui::AppearanceState::Disappeared : ui::AppearanceState::Appeared);
        b->dismiss(true);
        clock.runUntilIdle();
        EXPECT_EQ(a->appearanceState(), ui::AppearanceState::Appeared);
        auto events = take();
        // Counted over a whole present and dismiss: under FullScreen A comes back once, under the
        // other two it has not left, so the count is 0.
        EXPECT_EQ(std::count(events.begin(), events.end(), "A.willAppear"), presenterDisappears ? 1 : 0);
    }
}

TEST_F(Lifecycle, showPushesInANavigationControllerAndPresentsElsewhere)
{
    auto a = makeScreen("A", log);
    auto navigation = std::make_shared<ui::NavigationController>(a);
    show(navigation);
    auto b = makeScreen("B", log);
    // A has a navigation controller around it, so show() becomes a push onto that stack.
    a->show(b);
    clock.runUntilIdle();
    EXPECT_EQ(navigation->topViewController(), b.get());

    auto c = makeScreen("C", log);
    auto d = makeScreen("D", log);
    // C is presented, not pushed, and so has no navigation controller; its show() therefore falls
    // back to presenting D.
    b->present(c, false);
    clock.runUntilIdle();
    c->show(d);
    clock.runUntilIdle();
    EXPECT_EQ(c->presentedViewController(), d.get());
}

// Whatever changes what a click lands on is one change of the window, from any container,
// animated or not; a change out of sight is none.
TEST_F(Lifecycle, theWindowNotesEveryChangeOfWhatAClickLandsOnWithItsSpan)
{
    // Tab 0 holds the stack and tab 1 the pages, so whichever tab is not selected offers a
    // container that can change out of sight.
    auto navigation = std::make_shared<ui::NavigationController>(makeScreen("A", log));
    auto pages = std::make_shared<ui::PageViewController>();
    pages->setViewControllers({ makeScreen("P1", log) }, ui::PageViewControllerNavigationDirection::Forward, false);
    auto tabs = std::make_shared<ui::TabBarController>();
    tabs->setViewControllers({ navigation, pages }, false);
    show(tabs);
    using Change = std::function<void()>;
    struct Case {
        char const* why;
        Change change;
        double seconds; // 0: no change noted
    };
    constexpr double moment = ui::Window::screenChangeDuration;
    auto turnTo = [&](char const* name) {
        pages->setViewControllers({ makeScreen(name, log) }, ui::PageViewControllerNavigationDirection::Forward, false);
    };
    // The cases run in order and build on each other. Choosing tab 1 in code hides the stack, so
    // the push of E notes nothing; tapping tab 0 hides the pages, so turning to P3 notes nothing.
    // A case moved elsewhere may find its container visible when it should be hidden, or the other
    // way round.
    Case const cases[] = {
        { "a push without animation", [&] { navigation->pushViewController(makeScreen("B", log), false); }, moment },
        { "an animated push", [&] { navigation->pushViewController(makeScreen("C", log), true); }, moment },
        { "an animated pop", [&] { navigation->popViewController(true); }, moment },
        { "an animated presentation", [&] { navigation->present(makeScreen("D", log), true); }, moment },
        { "a dismissal without animation", [&] { navigation->dismiss(false); }, moment },
        { "a tab chosen in code", [&] { tabs->setSelectedIndex(1); }, moment },
        { "a page turned without animation", [&] { turnTo("P2"); }, moment },
        { "a push on a tab out of sight", [&] { navigation->pushViewController(makeScreen("E", log), false); }, 0 },
        { "a tab tapped", [&] { tabs->userTappedItem(0); }, moment },
        { "a page turned on a tab out of sight", [&] { turnTo("P3"); }, 0 },
        { "a new root", [&] { window.setRootViewController(makeScreen("R", log)); }, moment },
        { "a window transition", [&] { ui::Window::transition(window, 0.5, ui::AnimationOptions::TransitionCrossDissolve, {}, {}); }, 0.5 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Moves time on between cases, so a change left over from the one before cannot have a
        // start equal to the current time.
        clock.advance(1);
        auto before = window.lastScreenChange();
        c.change();
        clock.runUntilIdle();
        auto after = window.lastScreenChange();
        // For an unseen change the serial has to stay as it was; a window with no change noted so
        // far counts as serial 0 on both sides.
        if (c.seconds == 0) {
            EXPECT_EQ(after ? after->serial : 0, before ? before->serial : 0);
            continue;
        }
        ASSERT_TRUE(after);
        EXPECT_GT(after->serial, before ? before->serial : 0);
        EXPECT_EQ(after->start, dispatch::MainQueue::main().now());
        // The span comes from the case: the window transition ends 0.5 s after its start, the
        // other noted changes after `moment`.
        EXPECT_EQ(after->end, after->start + dispatch::seconds(c.seconds));
    }
}

TEST_F(Lifecycle, viewLoadsLazilyOnceWithTheScreenFrame)
{
    auto a = makeScreen("A", log);
    // Asking isViewLoaded() does not load the view; the view() call on the next line does.
    EXPECT_FALSE(a->isViewLoaded());
    EXPECT_EQ(a->view()->frame(), ui::Window::mainScreenBounds());
    a->view();
    // Three view() calls on A so far, counting the frame check, have left one didLoad in the log.
    EXPECT_EQ(take(), (Events { "A.didLoad" }));
    EXPECT_TRUE(a->view()->isRootOfController()) << "where the screen's views end";

    auto given = std::make_shared<ui::View>();
    auto* made = a->view();
    // Holds the replaced view through setView(), because `made` is a raw pointer and is still
    // asked about its root mark afterwards.
    auto keptMade = made->shared_from_this();
    a->setView(given);
    EXPECT_TRUE(given->isRootOfController());
    EXPECT_FALSE(made->isRootOfController());
}

}

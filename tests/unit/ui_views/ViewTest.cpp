/*
 * Exercises the view tree on small trees of named views: child order, ownership, queries, point
 * conversion, touch routing, button state, text measurement, stack layout, visibility reports and
 * constraints. Tests of deferred work create a ManualClockScope, change some views, call
 * runUntilIdle to let the queued pass run, and then compare a shared log of strings with the
 * expected sequence. Where a test cares only about a later pass, it first runs the one that new
 * views queue for themselves and clears the log. Tests of structure, touches and text check their
 * results right after the call.
 */
#include "platform/ui/View.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/VisibilityObserver.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::Rect;
using ui::View;

std::shared_ptr<View> named(std::string name, Rect frame = {})
{
    auto view = std::make_shared<View>(frame);
    view->name = std::move(name);
    return view;
}

// Joins the child names from back to front, so with one-letter names the last letter is the view
// on top.
std::string order(View const& parent)
{
    std::string names;
    for (auto const& child : parent.subviews())
        names += child->name;
    return names;
}

TEST(View, subviewOrderFollowsAddsMovesAndInserts)
{
    auto parent = named("p");
    auto a = named("a"), b = named("b"), c = named("c");
    parent->addSubview(a);
    parent->addSubview(b);
    parent->addSubview(c);
    EXPECT_EQ(order(*parent), "abc");

    parent->addSubview(a); // already here: moves to the top
    EXPECT_EQ(order(*parent), "bca");
    parent->bringSubviewToFront(b.get());
    EXPECT_EQ(order(*parent), "cab");
    parent->sendSubviewToBack(b.get());
    EXPECT_EQ(order(*parent), "bca");
    // Inserting a view that is already a child moves it: a leaves the end of "bca" and lands at
    // index 0, with no duplicate.
    parent->insertSubview(a, 0);
    EXPECT_EQ(order(*parent), "abc");
    parent->insertSubview(a, 99); // clamped to the end
    EXPECT_EQ(order(*parent), "bca");
    // The new view takes the slot directly before c, so "bca" becomes "bdca". The test keeps no
    // reference to d, so the parent has to own it.
    parent->insertSubviewBelow(named("d"), c.get());
    EXPECT_EQ(order(*parent), "bdca");
}

TEST(View, addingToAnotherParentLeavesTheOldOne)
{
    auto first = named("first"), second = named("second"), child = named("x");
    first->addSubview(child);
    second->addSubview(child);
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_EQ(child->superview(), second.get());

    // A weak pointer watches the lifetime without extending it. The test gives up its own
    // reference before the removal, otherwise the view would live on and prove nothing about
    // ownership.
    std::weak_ptr<View> weak = child;
    child.reset();
    second->subviews().front()->removeFromSuperview();
    EXPECT_TRUE(weak.expired()) << "the superview held the only reference";
}

TEST(View, treeQueriesWalkDescendantsAndAncestors)
{
    auto root = named("root"), middle = named("middle"), leaf = named("leaf");
    root->addSubview(middle);
    middle->addSubview(leaf);
    leaf->tag = 7;
    EXPECT_EQ(root->viewWithTag(7), leaf.get());
    EXPECT_EQ(root->viewWithTag(8), nullptr);
    EXPECT_TRUE(leaf->isDescendant(*root));
    // A view counts as its own descendant, but the relation does not run from ancestor to
    // descendant.
    EXPECT_TRUE(leaf->isDescendant(*leaf));
    EXPECT_FALSE(root->isDescendant(*leaf));
    EXPECT_EQ(leaf->rootView(), root.get());
    // rootView() is the topmost view whatever its kind, while window() is null because this tree
    // hangs in no window.
    EXPECT_EQ(leaf->window(), nullptr);
}

TEST(View, convertsPointsThroughFramesAndScrolledBounds)
{
    auto root = named("root", { 0, 0, 400, 800 });
    auto scroller = named("scroller", { 10, 20, 300, 300 });
    auto leaf = named("leaf", { 5, 100, 50, 50 });
    root->addSubview(scroller);
    scroller->addSubview(leaf);
    scroller->setBounds({ 0, 60, 300, 300 }); // scrolled down by 60
    // A null target means the coordinates of the root. The leaf's frame origin turns (1, 2) into
    // (6, 102) in the scroller; taking off the bounds origin (0, 60) and adding the scroller's
    // frame origin (10, 20) gives (16, 62).
    EXPECT_EQ(leaf->convert({ 1, 2 }, nullptr), (ui::Point { 16, 62 }));
    // Points inside the scroller are already in its bounds space, so the scroll offset is not
    // subtracted here.
    EXPECT_EQ(leaf->convert({ 1, 2 }, scroller.get()), (ui::Point { 6, 102 }));
}

// Records the order in which views are laid out and drawn.
class RecordingView : public View {
public:
    RecordingView(std::string label, std::vector<std::string>& log)
        : label_(std::move(label))
        , log_(log)
    {
    }
    // Logs before it calls the hook, so whatever the hook sets off is recorded after this view's
    // own entry.
    void layoutSubviews() override
    {
        log_.push_back("layout " + label_);
        if (onLayout)
            onLayout();
    }
    void draw(Rect) override { log_.push_back("draw " + label_); }
    // Optional hook that lets a test change views in the middle of a pass; an empty one is
    // skipped.
    std::function<void()> onLayout;

private:
    std::string label_;
    // Shared by the views of a test so that their relative order shows. It is a reference, so the
    // vector has to outlive the views; the tests declare it first for that reason.
    std::vector<std::string>& log_;
};

TEST(View, layoutPassRunsAfterQueueWorkParentsFirstOncePerPass)
{
    test::ManualClockScope clock;
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingView>("parent", log);
    auto child = std::make_shared<RecordingView>("child", log);
    auto grandchild = std::make_shared<RecordingView>("grandchild", log);
    // Uses up the first pass of the new views, draws included, so that what follows logs layouts
    // alone.
    clock.runUntilIdle();
    log.clear();

    // child is not marked by hand below, yet it is expected in the log: gaining a subview marks a
    // view for layout.
    child->addSubview(grandchild);
    parent->addSubview(child);
    // The deepest view is marked first and twice, and the parent last, so the expected order
    // cannot come from the order of the calls, and the repeated mark must not add a second entry.
    grandchild->setNeedsLayout();
    grandchild->setNeedsLayout();
    parent->setNeedsLayout();
    EXPECT_TRUE(log.empty()) << "nothing runs before the queue does";
    clock.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "layout parent", "layout child", "layout grandchild" }));

    // A parent that marks its child during its own layout gets the child laid out in the same
    // pass; a child that marks its parent waits for the next pass.
    log.clear();
    parent->onLayout = [&] { child->setNeedsLayout(); };
    // The child's hook empties the parent's hook, so another layout of the parent would not mark
    // the child again.
    child->onLayout = [&] { parent->onLayout = nullptr; };
    parent->setNeedsLayout();
    clock.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "layout parent", "layout child" }));
}

TEST(View, aPendingLayoutSurvivesDroppedQueueWork)
{
    std::vector<std::string> log;
    // The view has to exist before the clock scope, because its first queued kick is the work that
    // the scope must drop.
    auto view = std::make_shared<RecordingView>("view", log);
    test::ManualClockScope clock; // drops the queued kick of the new view
    // The view has been waiting for layout since it was made. This call must queue a new pass all
    // the same; if it relied on the earlier kick, the log would stay empty.
    view->setNeedsLayout();
    clock.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "layout view", "draw view" }));
}

TEST(View, newViewsAreLaidOutAndDrawnOnceAndLayoutIfNeededRunsAtOnce)
{
    test::ManualClockScope clock;
    std::vector<std::string> log;
    auto view = std::make_shared<RecordingView>("view", log);
    clock.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "layout view", "draw view" }));

    log.clear();
    view->setNeedsLayout();
    // Lays out without the queue and uses up the mark, so the later pass finds no work. No draw is
    // logged, because asking for layout alone does not ask for drawing.
    view->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string> { "layout view" }));
    clock.runUntilIdle();
    EXPECT_EQ(log.size(), 1u) << "the pass has nothing left to do";
}

TEST(View, canReceiveTouchesOnlyWhereAFingerCouldReach)
{
    // One change to a fresh parent and button, with the reachability expected afterwards. The
    // change receives both views because the state of a parent counts for its button too.
    struct Case {
        char const* name;
        std::function<void(View& parent, ui::Button& button)> change;
        bool reachable;
    };
    // The two alpha rows pin the threshold from both sides: 0.01 is out of reach and 0.02 is not.
    // The plain row guards against a button that can never be reached, which would satisfy all the
    // rows expecting false.
    std::vector<Case> cases {
        { "plain", [](View&, ui::Button&) {}, true },
        { "hidden", [](View&, ui::Button& b) { b.setHidden(true); }, false },
        { "transparent", [](View&, ui::Button& b) { b.setAlpha(0.01); }, false },
        { "faint but visible", [](View&, ui::Button& b) { b.setAlpha(0.02); }, true },
        { "disabled", [](View&, ui::Button& b) { b.setEnabled(false); }, false },
        { "no interaction", [](View&, ui::Button& b) { b.setUserInteractionEnabled(false); }, false },
        { "parent hidden", [](View& p, ui::Button&) { p.setHidden(true); }, false },
        { "parent transparent", [](View& p, ui::Button&) { p.setAlpha(0); }, false },
        { "parent without interaction", [](View& p, ui::Button&) { p.setUserInteractionEnabled(false); }, false },
    };
    for (auto const& each : cases) {
        SCOPED_TRACE(each.name);
        // New views for each row keep one change from leaking into the next.
        auto parent = std::make_shared<View>();
        auto button = std::make_shared<ui::Button>();
        parent->addSubview(button);
        each.change(*parent, *button);
        EXPECT_EQ(button->canReceiveTouches(), each.reachable);
    }
}

TEST(View, aTouchOnANonInteractiveViewLandsOnTheViewBelowIt)
{
    auto root = named("root");
    auto card = named("card");
    auto label = std::make_shared<ui::Label>();
    auto button = std::make_shared<ui::Button>();
    root->addSubview(card);
    card->addSubview(label);
    card->addSubview(button);
    EXPECT_EQ(label->touchTarget(), card.get()) << "labels take no touches of their own";
    EXPECT_EQ(button->touchTarget(), button.get());
    // Turning interaction off on the card takes its subviews out as well, so the search passes
    // over both button and card and ends at root.
    card->setUserInteractionEnabled(false);
    EXPECT_EQ(button->touchTarget(), root.get()) << "a non-interactive card passes its subviews over";
    card->setUserInteractionEnabled(true);
    // Disabling differs from turning interaction off: null means that the touch ends here and that
    // no view further up receives it.
    button->setEnabled(false);
    EXPECT_EQ(button->touchTarget(), nullptr) << "a disabled control swallows the touch";
    // The label would otherwise hand the touch to the card. Hiding the card gives null, not root.
    card->setHidden(true);
    EXPECT_EQ(label->touchTarget(), nullptr);
}

TEST(View, tapFiresTheNearestRecogniserWithItsLocation)
{
    auto root = named("root", { 0, 0, 320, 480 });
    auto card = named("card", { 10, 10, 200, 100 });
    auto label = std::make_shared<ui::Label>(Rect { 20, 30, 100, 20 });
    root->addSubview(card);
    card->addSubview(label);
    std::vector<std::string> fired;
    ui::Point seen;
    auto onRoot = std::make_shared<ui::TapGestureRecognizer>([&](ui::TapGestureRecognizer&) { fired.push_back("root"); });
    auto onCard = std::make_shared<ui::TapGestureRecognizer>([&](ui::TapGestureRecognizer& recognizer) {
        fired.push_back("card");
        // The location is read while the handler runs and converted to the card's coordinates,
        // although the tap is given in the label's.
        seen = recognizer.location(card.get());
    });
    root->addGestureRecognizer(onRoot);
    card->addGestureRecognizer(onCard);

    // Both recognisers lie on the way from the label to the root, so the single entry in fired
    // shows that the search stops at the first match. The point (5, 5) plus the label's origin
    // (20, 30) gives (25, 35) in the card.
    EXPECT_TRUE(label->handleTap(1, ui::Point { 5, 5 }));
    EXPECT_EQ(fired, (std::vector<std::string> { "card" }));
    EXPECT_EQ(seen, (ui::Point { 25, 35 }));

    // A disabled recogniser does not end the search, so the next tap climbs past the card to root.
    onCard->isEnabled = false;
    EXPECT_TRUE(label->handleTap());
    EXPECT_EQ(fired.back(), "root");
    EXPECT_FALSE(label->handleTap(2)) << "no recogniser wants a double tap";
}

TEST(View, buttonTapSendsTouchUpInsideOnlyWhenEnabled)
{
    auto button = std::make_shared<ui::Button>();
    int taps = 0;
    button->addTarget(ui::ControlEvent::TouchUpInside, [&] { ++taps; });
    EXPECT_TRUE(button->handleTap());
    button->setEnabled(false);
    EXPECT_FALSE(button->handleTap());
    // Checked after both taps, so it also shows that the refused one sent no event.
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(button->isHighlighted());
}

TEST(View, buttonFallsBackToTheNormalStateForMissingValues)
{
    auto button = std::make_shared<ui::Button>();
    button->setTitle("Continue", ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::gray(), ui::ControlState::Disabled);
    // There is no title for Disabled, so the Normal one is used; the colour has a Disabled value,
    // which wins over white.
    button->setEnabled(false);
    EXPECT_EQ(button->currentTitle(), "Continue");
    EXPECT_EQ(button->currentTitleColor(), ui::Color::gray());
    EXPECT_EQ(button->titleLabel()->text(), "Continue");
    EXPECT_EQ(button->titleLabel()->textColor(), ui::Color::gray());
    button->setSelected(true);
    button->setEnabled(true);
    // The button is already selected and enabled at this point, so storing a title for the state
    // in force has to refresh the label at once.
    button->setTitle("Chosen", ui::ControlState::Selected);
    EXPECT_EQ(button->titleLabel()->text(), "Chosen");
}

TEST(View, textMetricSizesLabelsDeterministically)
{
    ui::Font font("Roboto-Regular", 10); // 5 points a character, 12 a line
    EXPECT_EQ(ui::textSize("abcd", font), (ui::Size { 20, 12 }));
    // The longest line sets the width, 6 characters at 5 points, and two lines at 12 give the
    // height.
    EXPECT_EQ(ui::textSize("ab\nabcdef", font), (ui::Size { 30, 24 }));
    // Ten characters at four a line need three lines, hence 36. The next check caps the lines at
    // two, hence 24.
    EXPECT_EQ(ui::textSize("abcdefghij", font, 20), (ui::Size { 20, 36 })) << "wraps at 4 characters a line";
    EXPECT_EQ(ui::textSize("abcdefghij", font, 20, 2), (ui::Size { 20, 24 }));
    // The literal is split because a hex escape takes in as many hex digits as follow, so the 5
    // would become part of it. Four bytes make two characters, hence 10.
    EXPECT_EQ(ui::textSize("\xE2\x82\xB9" "5", font).width, 10) << "a rupee sign is one character";

    auto label = std::make_shared<ui::Label>(Rect { 3, 4, 0, 0 });
    label->setFont(font);
    label->setText("Hello");
    label->sizeToFit();
    // sizeToFit keeps the origin and changes only the size: five characters at 5 points are 25
    // wide.
    EXPECT_EQ(label->frame(), (Rect { 3, 4, 25, 12 }));
    // The point is in the label's own coordinates: 12 / 5 falls in the character at index 2, while
    // 26 lies past the text's width of 25 and gives no index.
    EXPECT_EQ(label->characterIndexAt({ 12, 6 }), 2u);
    EXPECT_EQ(label->characterIndexAt({ 26, 6 }), std::nullopt);
}

TEST(View, stackViewSkipsHiddenViewsAndSharesSpace)
{
    test::ManualClockScope clock;
    auto first = std::make_shared<View>(Rect { 0, 0, 0, 30 });
    auto second = std::make_shared<View>(Rect { 0, 0, 0, 30 });
    auto third = std::make_shared<View>(Rect { 0, 0, 0, 30 });
    auto stack = std::make_shared<ui::StackView>(std::vector<std::shared_ptr<View>> { first, second, third });
    stack->setFrame({ 0, 0, 100, 300 });
    stack->setAxis(ui::LayoutAxis::Vertical);
    stack->setSpacing(10);
    stack->setDistribution(ui::StackViewDistribution::FillEqually);
    clock.runUntilIdle();
    // Two gaps of 10 leave 280 of the 300 points, or 93.33 for each view, and the second starts
    // one share and one gap down. The width of 100 comes from the stack, as the views began with
    // none.
    EXPECT_EQ(second->frame(), (Rect { 0, 103.33333333333333, 100, 93.333333333333329 }));

    second->setHidden(true); // asks the stack to lay out again
    clock.runUntilIdle();
    // With one view hidden a single gap remains: (300 - 10) / 2 = 145, and the third view starts
    // at 145 + 10.
    EXPECT_EQ(first->frame(), (Rect { 0, 0, 100, 145 }));
    EXPECT_EQ(third->frame(), (Rect { 0, 155, 100, 145 }));
}

// What a form's rows follow: each superview once a pass, after the pass laid the views out.
TEST(View, theVisibilityObserverHearsOfEachSuperviewOnceAPassAfterItsLayout)
{
    test::ManualClockScope clock;
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingView>("parent", log);
    auto child = std::make_shared<RecordingView>("child", log);
    parent->name = "parent";
    child->name = "child";
    auto leaf = named("leaf");
    auto other = named("other");
    auto gone = named("gone");
    parent->addSubview(child);
    parent->addSubview(named("sibling"));
    child->addSubview(leaf);
    child->addSubview(other);
    auto doomed = named("doomed");
    doomed->addSubview(gone);
    // The observer is set through a free function and not on a view, and it captures the local log
    // by reference, so it has to be replaced before this test returns.
    ui::setVisibilityObserver([&](View& superview) { log.push_back("shown or hidden in " + superview.name); });
    clock.runUntilIdle();
    log.clear();

    leaf->setHidden(true);
    other->setHidden(true);
    // Three changes under child, one of them undone, still make one report for child.
    leaf->setHidden(false);
    child->setHidden(true);
    parent->subviews()[1]->setHidden(false); // no change
    // The superview of this view is destroyed before the pass runs, so it must be left out of the
    // reports, while gone itself lives on through the test's own reference.
    gone->setHidden(true);
    doomed.reset();
    clock.runUntilIdle();
    // Reports follow all the layouts and name the parent first, although the child's subviews
    // changed first. The hidden child is still laid out.
    EXPECT_EQ(log, (std::vector<std::string> { "layout parent", "layout child", "shown or hidden in parent", "shown or hidden in child" }));

    ui::setVisibilityObserver({});
    log.clear();
    // With no observer set, hiding a view still schedules layout of its superview.
    leaf->setHidden(true);
    clock.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "layout child" }));
}

TEST(View, constraintChangesScheduleLayoutOfTheirViews)
{
    test::ManualClockScope clock;
    std::vector<std::string> log;
    auto parent = std::make_shared<RecordingView>("parent", log);
    auto child = std::make_shared<View>();
    parent->addSubview(child);
    auto leading = std::make_shared<ui::LayoutConstraint>(child.get(), ui::LayoutAttribute::Leading, ui::LayoutRelation::Equal,
        parent.get(), ui::LayoutAttribute::Leading, 1, 8);
    leading->identifier = "leading";
    parent->addConstraint(leading);
    clock.runUntilIdle();
    log.clear();

    // The lookup returns the same constraint that the test holds, as the check on leading shows.
    // The log names just the parent because child is a plain View and records nothing.
    parent->constraintWithIdentifier("leading")->setActive(false);
    clock.runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string> { "layout parent" }));
    EXPECT_FALSE(leading->isActive());
    leading->setActive(false); // no change, no pass
    clock.runUntilIdle();
    EXPECT_EQ(log.size(), 1u);
}

}

// A controller or view handing itself out as one of its own types: the right object, null for
// a type it is not, and nothing kept alive or called once it is gone.
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <gtest/gtest.h>

namespace {

// An interface outside the controller and view classes, used to ask for an object by a type that
// is not its first base.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void heard(int value) = 0;
};

// Polymorphic but a base of neither Screen nor Cell, so a cast to it has to fail at run time.
class Unrelated {
public:
    virtual ~Unrelated() = default;
};

class Screen : public ui::ViewController, public Listener {
public:
    void heard(int value) override { values.push_back(value); }
    void retry() { ++retries; }
    std::vector<int> values;
    int retries = 0;
};

class Cell : public ui::View, public Listener {
public:
    void heard(int) override { }
};

TEST(SelfAs, givesTheSameObjectAsItsOwnTypesAndNullForOthers)
{
    auto screen = std::make_shared<Screen>();
    EXPECT_EQ(screen->selfAs<Screen>(), screen);
    // Listener is the second base, so its pointer may differ from the Screen's own;
    // static_pointer_cast makes the adjustment the answer has to match.
    EXPECT_EQ(screen->selfAs<Listener>(), std::static_pointer_cast<Listener>(screen));
    EXPECT_EQ(screen->selfAs<Unrelated>(), nullptr);
    EXPECT_EQ(screen->weakSelfAs<Unrelated>().lock(), nullptr);

    auto cell = std::make_shared<Cell>();
    EXPECT_EQ(cell->selfAs<Listener>(), std::static_pointer_cast<Listener>(cell));
    EXPECT_EQ(cell->weakSelfAs<Cell>().lock(), cell);
    EXPECT_EQ(cell->selfAs<Unrelated>(), nullptr);
}

TEST(SelfAs, isNullWhenNoSharedPointerOwnsTheObject)
{
    // An object on the stack has no shared owner to share with, and selfAs answers null here
    // instead of throwing.
    Screen screen;
    EXPECT_EQ(screen.selfAs<Listener>(), nullptr);
    Cell cell;
    EXPECT_EQ(cell.selfAs<Listener>(), nullptr);
}

TEST(SelfAs, weakSelfKeepsNothingAliveAndExpiresWithTheController)
{
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Listener> delegate = screen->weakSelfAs<Listener>();
    auto view = std::make_shared<Cell>();
    std::weak_ptr<Cell> weakView = view->weakSelfAs<Cell>();
    // One owner: neither the weak pointer nor the call that made it has added a lasting reference,
    // so the reset below really destroys the screen.
    EXPECT_EQ(screen.use_count(), 1);
    EXPECT_FALSE(delegate.expired());

    screen.reset();
    view.reset();
    EXPECT_TRUE(delegate.expired());
    EXPECT_TRUE(weakView.expired());
}

TEST(SelfAs, weakCallReachesTheControllerOnlyWhileItLives)
{
    auto screen = std::make_shared<Screen>();
    auto retry = screen->weakCall(&Screen::retry);
    // Names the method through the base class, yet the 7 ends up in Screen's own `values`.
    auto heard = screen->weakCall(&Listener::heard); // virtual: the override runs
    retry();
    heard(7);
    EXPECT_EQ(screen->retries, 1);
    EXPECT_EQ(screen->values, std::vector<int> { 7 });
    // The two stored callables hold no ownership, otherwise the count would be above 1 and the
    // reset would leave the screen alive.
    EXPECT_EQ(screen.use_count(), 1);

    screen.reset();
    retry(); // nothing to reach: no call, no crash
    heard(8);
}

}

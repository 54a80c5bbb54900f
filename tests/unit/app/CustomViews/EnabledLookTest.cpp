// The enabled look of buttons, bound from a stream of Booleans.
#include "app/CustomViews/EnabledLook.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Button.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

TEST(EnabledLook, enablesSetsAlphaAndColoursFilledAndPlainButtons)
{
    test::ManualClockScope clock;
    auto blue = std::make_shared<BlueButton>();
    auto plain = std::make_shared<ui::Button>();
    auto link = std::make_shared<ui::Button>();
    auto other = std::make_shared<ui::Button>();
    EnabledColors const colors { AppColors::blue, ui::Color::lightGray() };
    // A BehaviorSubject hands its current value to each new subscriber, so binding alone already
    // applies false. The loop's first false repeats it, and must leave the same look.
    rx::BehaviorSubject<bool> enabled { false };
    // Declared after the buttons and the subject, so it is destroyed first and ends the bindings
    // while the things they refer to still exist.
    rx::DisposeBag bag;
    enabled.bind(enabledLook(*blue, colors)).disposed(bag);
    enabled.bind(enabledLook(*plain, colors)).disposed(bag);
    enabled.bind(enabledLook({ link.get(), other.get() })).disposed(bag);

    for (bool state : { false, true, false }) {
        SCOPED_TRACE(state);
        enabled.onNext(state);
        blue->layoutIfNeeded();
        for (auto* button : std::initializer_list<ui::Button*> { blue.get(), plain.get(), link.get(), other.get() }) {
            EXPECT_EQ(button->isEnabled(), state);
            EXPECT_EQ(button->alpha(), state ? 1.0 : 0.5);
        }
        ui::Color expected = state ? AppColors::blue : ui::Color::lightGray();
        EXPECT_EQ(blue->backgroundColor(), expected) << "the fill survives the button's own layout";
        EXPECT_EQ(plain->backgroundColor(), expected);
        EXPECT_EQ(link->backgroundColor(), std::nullopt) << "no colours, no background";
    }

    // Drops the test's only reference to link, while the binding made for link and other together
    // stays subscribed and receives the next value.
    link.reset();
    enabled.onNext(true);
    EXPECT_TRUE(other->isEnabled()) << "a button gone does not stop the others";
}

// A request's buttons stay disabled while any of its requests is out; the look asked for meanwhile
// (the form became invalid, say) is what shows when the last one ends.
TEST(EnabledLook, buttonsStayDisabledWhileARequestIsOut)
{
    test::ManualClockScope clock;
    auto save = std::make_shared<ui::Button>();
    auto submit = std::make_shared<BlueButton>();
    EnabledColors const colors { AppColors::blue, ui::Color::lightGray() };
    setEnabledLook(*save, true);
    setEnabledLook(*submit, true, colors);
    rx::BehaviorSubject<bool> saving { false };
    rx::BehaviorSubject<bool> approving { false };
    // Both subjects start at false, so the hold changes nothing until one of them sends true.
    auto hold = disableWhileBusy({ save.get(), submit.get() }, { saving.asObservable(), approving.asObservable() });

    saving.onNext(true);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->alpha(), 0.5);
    // The approval starts before the save ends, so there is no moment with both idle, and the
    // buttons must not come back in between.
    approving.onNext(true);
    saving.onNext(false);
    EXPECT_FALSE(submit->isEnabled()) << "the approval is still out";
    // Two looks are asked for during the hold, and the last one counts: keeping the first would
    // leave submit disabled after the release.
    setEnabledLook(*submit, false, colors);
    setEnabledLook(*submit, true, colors);
    EXPECT_FALSE(submit->isEnabled()) << "a look asked for meanwhile waits";
    approving.onNext(false);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(save->alpha(), 1.0);
    EXPECT_TRUE(submit->isEnabled());
    submit->layoutIfNeeded();
    EXPECT_EQ(submit->backgroundColor(), AppColors::blue);

    saving.onNext(true);
    setEnabledLook(*save, false);
    // The hold ends here by disposal, with saving still true. Each button then takes the look last
    // asked of it: false for save, true for submit.
    hold.dispose();
    EXPECT_FALSE(save->isEnabled()) << "the look asked for during the hold, once it ends";
    EXPECT_TRUE(submit->isEnabled());
    saving.onNext(true);
    EXPECT_TRUE(submit->isEnabled()) << "a disposed hold holds nothing";
}

}

// The progress overlay and the toast view over the key window.
#include "platform/services/FloatingActionButton.h"
#include "platform/services/ProgressHUD.h"
#include "platform/services/SideMenuController.h"
#include "platform/services/Toast.h"

#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Testing.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowLayers.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The main screen at a phone's size while it lives.
struct Phone {
    // Sets the size for the whole process, so one of these has to be built before the windows that
    // are meant to see it, and declared ahead of them so that it outlives them.
    explicit Phone(ui::Size size) { ui::Window::setMainScreenSize(size); }
    // Puts back a fixed 375 by 812 and not the size found at construction, so these do not nest:
    // an inner one ending would leave the outer one with the wrong screen.
    ~Phone() { ui::Window::setMainScreenSize({ 375, 812 }); }
};

// Gives each test a key window showing one page with one button, on a clock that moves when the
// test moves it. The order of the fields matters: the clock is built first and destroyed last, and
// the driver, which is bound to the window, goes before it.
class OverlaysTest : public ::testing::Test {
protected:
    OverlaysTest()
    {
        screen->view()->addSubview(button);
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        // Lets the work queued by showing the window finish, so a test body starts from a settled
        // screen and not from a half-done layout.
        clock.runUntilIdle();
    }
    // The progress overlay is reached through static calls and so outlasts a single test. Hiding
    // it here, in the destructor's body, runs while the window member still exists and keeps a
    // test that ended early from leaving a plain show to the next one.
    ~OverlaysTest() override { services::ProgressHUD::hide(); }

    test::ManualClockScope clock;
    ui::Window window;
    std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
    std::shared_ptr<ui::Button> button = std::make_shared<ui::Button>(ui::Rect(20, 100, 100, 44));
    ui::testing::Driver driver { window };
};

TEST_F(OverlaysTest, progressOverlayTakesEveryTouchUntilFlashedAway)
{
    // The baseline: the button can be reached before the overlay comes, so the later refusal is
    // due to the overlay and not to the layout.
    EXPECT_TRUE(driver.isReachable(button.get()));
    services::ProgressHUD::show();
    // Plain shows do not add up. This second one puts up no further overlay, and the single flash
    // below is enough to take away what both asked for.
    services::ProgressHUD::show();
    EXPECT_EQ(window.overlays().size(), 1u) << "one overlay at a time";
    EXPECT_FALSE(driver.isReachable(button.get()));

    services::ProgressHUD::flash(0.5);
    // The flash lasts 0.5 seconds: at 0.4 the overlay must still be up, and the further 0.1 brings
    // the clock to the limit, where it must be gone.
    driver.advance(0.4);
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    driver.advance(0.1);
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_TRUE(driver.isReachable(button.get()));
}

// The card round the spinner hides what lies under it: the text of the page does not show through.
TEST_F(OverlaysTest, theProgressCardIsOpaque)
{
    services::ProgressHUD::show();
    ASSERT_EQ(window.overlays().size(), 1u);
    auto const& overlay = *window.overlays().front();
    // The overlay holds the card as its one direct subview. The checks below take the front
    // subview to be the card, so a second one added beside it would need them changed.
    ASSERT_EQ(overlay.subviews().size(), 1u);
    auto const& card = *overlay.subviews().front();
    ASSERT_TRUE(card.backgroundColor());
    // Two separate values can let the page through, the alpha of the background colour and that of
    // the view itself, so both have to be 1.
    EXPECT_EQ(card.backgroundColor()->alpha, 1.0);
    EXPECT_EQ(card.alpha(), 1.0);
}

TEST_F(OverlaysTest, aShowAfterAFlashKeepsTheOverlay)
{
    // A flash of zero seconds does not hide at once but leaves a hide waiting for the clock. The
    // show that follows, before the clock has run, has to outlive that waiting hide when the
    // driver settles.
    services::ProgressHUD::flash(0);
    services::ProgressHUD::show();
    driver.settle();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "the second request is still running";
    services::ProgressHUD::hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
}

TEST_F(OverlaysTest, aHoldHidesOnlyTheOverlayItShowed)
{
    // Two holds and the plain show and hide act as three separate requesters of one overlay. It
    // stays up while one of them still asks for it, and each can withdraw its own request but not
    // another's.
    services::ProgressHold page;
    services::ProgressHold wizard;
    wizard.hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible()) << "a hold that showed nothing hides nothing";

    page.show();
    wizard.show();
    // A repeated show on one hold still counts as one request, so the first hide below withdraws
    // it in full. The second hide finds nothing left and must not eat into the page's request.
    wizard.show();
    EXPECT_EQ(window.overlays().size(), 1u) << "one overlay at a time";
    wizard.hide();
    wizard.hide();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "the page's request is still running";
    // No plain show is outstanding here, as the page's hold is what keeps the overlay up. Both the
    // flash and the plain hide after it therefore have nothing to withdraw.
    services::ProgressHUD::flash(0);
    driver.settle();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "a plain flash takes away only what a plain show put up";
    services::ProgressHUD::hide();
    EXPECT_TRUE(services::ProgressHUD::isVisible());
    page.hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_TRUE(driver.isReachable(button.get()));

    // The same rule from the other side: with a plain show outstanding, a hold that comes and goes
    // on top of it must leave the overlay up until the plain hide.
    services::ProgressHUD::show();
    page.show();
    page.hide();
    EXPECT_TRUE(services::ProgressHUD::isVisible()) << "a plain show is kept by its own hide";
    services::ProgressHUD::hide();
    EXPECT_FALSE(services::ProgressHUD::isVisible());

    {
        // No hide is called in this block. The hold's destructor withdraws its request at the
        // closing brace, so an owner that goes away early does not leave the window blocked.
        services::ProgressHold leaving;
        leaving.show();
        EXPECT_TRUE(services::ProgressHUD::isVisible());
    }
    EXPECT_FALSE(services::ProgressHUD::isVisible()) << "a hold lets go with its owner";
}

TEST_F(OverlaysTest, toastGoesOverTheWindowAndTakesNoTouches)
{
    // Without a message there is no toast, and the result is null, so a caller with an optional
    // text has to check before showing it.
    EXPECT_EQ(services::Toast::toastViewForMessage(std::nullopt), nullptr);
    auto toast = services::Toast::toastViewForMessage("Saved", "Done");
    ASSERT_NE(toast, nullptr);
    // The button passed here tells the toast which window to go to and does not become its parent:
    // the toast ends up as a direct child of the window.
    services::Toast::showToast(*button, toast, 3, services::ToastPosition::Top);
    EXPECT_EQ(toast->superview(), &window) << "over the window, not inside the screen";
    EXPECT_LT(toast->frame().maxY(), window.bounds().midY());
    // The message is the first argument and the title the second, yet the title is read first, as
    // it stands above the message.
    EXPECT_EQ(driver.overlayTexts(), (std::vector<std::string> { "Done", "Saved" }));
    EXPECT_FALSE(toast->canReceiveTouches());
    // The clock moves by exactly the duration given to showToast, and at that moment the toast
    // must already have left the window.
    driver.advance(3);
    EXPECT_EQ(toast->superview(), nullptr);
}

// A toast is as wide as its text, up to the screen less its margins, and stands above the tab
// bar, the keyboard's parts or (with neither) the screen's foot, on either phone.
TEST_F(OverlaysTest, toastFitsItsTextAndStandsClearOfTheBarsBelow)
{
    std::string const longMessage = "Your request could not be completed right now. Please try again after some time.";
    enum class Below { Nothing, TabBar, Keyboard };
    for (auto size : { ui::Size { 375, 812 }, ui::Size { 320, 568 } }) {
        // Declared before the window built further in, so each pass has the screen size in place
        // first and gives it up after that window is gone. The loops make twelve passes: two
        // sizes, three things below and two messages.
        Phone sized(size);
        for (auto below : { Below::Nothing, Below::TabBar, Below::Keyboard }) {
            for (auto const& message : { std::string("No Data Found"), longMessage }) {
                SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", " << static_cast<int>(below) << ", " << message);
                ui::Window phone(ui::Rect(0, 0, size.width, size.height));
                auto page = std::make_shared<ui::ViewController>();
                auto tabs = std::make_shared<ui::TabBarController>();
                if (below == Below::TabBar) {
                    tabs->setViewControllers({ page });
                    phone.setRootViewController(tabs);
                } else {
                    phone.setRootViewController(page);
                }
                auto field = std::make_shared<ui::TextField>(ui::Rect(20, 100, 200, 40));
                // The height of the input view sets how much the keyboard covers. It is fixed at
                // 216 so that the keyboard's top can be worked out by arithmetic below.
                field->inputView = std::make_shared<ui::View>(ui::Rect(0, 0, size.width, 216));
                page->view()->addSubview(field);
                phone.makeKeyAndVisible();
                clock.runUntilIdle();
                if (below == Below::Keyboard) {
                    // Taking the focus is what brings the input view up. If it were refused, the
                    // floor worked out below would be that of a keyboard which is not there, so
                    // the pass stops here.
                    ASSERT_TRUE(field->becomeFirstResponder());
                }
                // The height the toast has to stay above, in the window's coordinates, where y
                // grows downward. With nothing below, it is 34 points off the foot: 778 on the
                // taller phone and 534 on the shorter. With the keyboard it is 812 - 216 - 44 =
                // 552, or 308. The tab bar's top is converted to the window, since the toast's
                // frame is measured there.
                double floor = size.height - 34;
                if (below == Below::TabBar)
                    floor = tabs->tabBar()->convert({ 0, 0 }, &phone).y;
                else if (below == Below::Keyboard)
                    floor = size.height - 216 - 44;

                auto toast = services::Toast::toastViewForMessage(message);
                services::Toast::showToast(*page->view(), toast, 2.5, services::ToastPosition::Bottom);
                auto const& box = toast->frame();
                auto const& label = *toast->messageLabel();
                // The message measured unwrapped in the label's own font, which decides the branch
                // below. Measuring in another font could expect one line where the label needs
                // two.
                auto oneLine = ui::textSize(message, label.font());
                // A margin of 16 on each side leaves 343 points on the wider phone and 288 on the
                // narrower.
                double const widest = size.width - 2 * 16;
                // The 20 is the toast's own padding, 10 on each side of the label. A text fits on
                // one line when its width and this padding together stay within the widest box.
                if (oneLine.width + 20 <= widest) {
                    EXPECT_DOUBLE_EQ(box.width(), oneLine.width + 20) << "as wide as its words";
                    EXPECT_DOUBLE_EQ(label.frame().height(), oneLine.height) << "on one line";
                } else {
                    EXPECT_LE(box.width(), widest) << "the screen less its margins";
                    // A wrapped line ends at a word, so the box may fall short of the full width,
                    // but by less than two characters. This catches a toast that wraps too early.
                    EXPECT_GT(box.width(), widest - 2 * ui::characterWidth(label.font())) << "wrapped only past that";
                    EXPECT_GT(label.frame().height(), oneLine.height) << "wrapped";
                }
                EXPECT_DOUBLE_EQ(box.midX(), size.width / 2);
                // The label keeps 10 points from the right and bottom edges of the box. The tiny
                // allowance here and below absorbs rounding in the sums and no visible overlap.
                EXPECT_LE(label.frame().maxX(), box.width() - 10 + 1e-9);
                EXPECT_LE(label.frame().maxY(), box.height() - 10 + 1e-9);
                EXPECT_LE(box.maxY(), floor - 16 + 1e-9) << "clear of what is below";
                // Together with the line above, this holds the toast's bottom between 16 and 24
                // points over the floor. For a floor of 778 that is from 754 to 762, so a toast
                // that drifts up the screen fails as well as one that overlaps.
                EXPECT_GE(box.maxY(), floor - 24) << "yet near the foot";
                EXPECT_GE(box.minY(), 0);
                if (below == Below::TabBar) {
                    // A tab bar hidden when the toast came up and shown again while it is up.
                    toast->removeFromSuperview();
                    tabs->tabBar()->setHidden(true);
                    auto later = services::Toast::toastViewForMessage(message);
                    services::Toast::showToast(*page->view(), later, 2.5, services::ToastPosition::Bottom);
                    // The floor is still the top of the tab bar, measured before it was hidden. A
                    // bottom edge greater than that lies where the bar used to be, which shows
                    // that a hidden bar is not counted.
                    EXPECT_GT(later->frame().maxY(), floor) << "the foot only, with no bar";
                    tabs->tabBar()->setHidden(false);
                    // A toast places itself again while it is up, so a short step of the clock is
                    // enough for it to notice the bar. It is not shown anew.
                    clock.advance(0.2);
                    EXPECT_LE(later->frame().maxY(), floor - 16 + 1e-9) << "above the bar that came back";
                }
            }
        }
    }
}

// The floating button sits at the right above the tab bar, where a wide toast at the bottom would
// go: the toast stands above it, clear of it, while the button shows; a narrow one beside it
// keeps its place.
TEST_F(OverlaysTest, aToastAtTheBottomStandsClearOfAFloatingButtonShownAcrossItsWidth)
{
    for (auto size : { ui::Size { 375, 812 }, ui::Size { 320, 568 } }) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        Phone sized(size);
        ui::Window phone(ui::Rect(0, 0, size.width, size.height));
        auto tabs = std::make_shared<ui::TabBarController>();
        tabs->setViewControllers({ std::make_shared<ui::ViewController>() });
        phone.setRootViewController(tabs);
        phone.makeKeyAndVisible();
        clock.runUntilIdle();
        auto fab = services::FloatingActionButton::make(*tabs);
        // The button goes into the window and not into the controller's view, so its frame and the
        // toast's share one coordinate system and can be compared without converting.
        ASSERT_EQ(fab->superview(), &phone);
        // Alpha is what shows or hides the button throughout this test. It stays in the window at
        // alpha 0, so the toast has to look at whether it can be seen and not just at whether it
        // exists.
        fab->setAlpha(1);
        double const barTop = tabs->tabBar()->convert({ 0, 0 }, &phone).y;
        auto show = [&](std::string const& message) {
            auto toast = services::Toast::toastViewForMessage(message);
            services::Toast::showToast(*tabs->selectedViewController()->view(), toast, 2.5, services::ToastPosition::Bottom);
            return toast;
        };

        auto wide = show("Some error occurred, Please try again.");
        EXPECT_FALSE(wide->frame().intersects(fab->frame())) << "its words are not under the button, nor the button under them";
        EXPECT_LE(wide->frame().maxY(), fab->frame().minY() - 16 + 1e-9);
        EXPECT_GE(wide->frame().maxY(), fab->frame().minY() - 24) << "yet just above it";
        // The step equals the toast's duration, so the wide toast is gone before the narrow one
        // comes and the two do not meet at the foot.
        clock.advance(2.5);
        auto narrow = show("Saved");
        // The narrow toast is centred and ends left of the button, so the two share no column of
        // the screen and there is no reason to lift it. Its bottom stays 16 over the tab bar.
        EXPECT_LE(narrow->frame().maxX(), fab->frame().minX()) << "beside the button";
        EXPECT_DOUBLE_EQ(narrow->frame().maxY(), barTop - 16) << "on the tab bar, as without a button";
        clock.advance(2.5);

        fab->setAlpha(0); // a screen that hides the button
        auto unhindered = show("Some error occurred, Please try again.");
        EXPECT_DOUBLE_EQ(unhindered->frame().maxY(), barTop - 16) << "a hidden button takes no room";
        fab->setAlpha(1);
        clock.advance(0.2);
        // The same toast that stood on the tab bar a moment ago now clears the button, so the
        // button is read again while the toast is up.
        EXPECT_FALSE(unhindered->frame().intersects(fab->frame())) << "the button shown again moves the toast up";
        clock.advance(2.5);
        fab->removeFromSuperview();
    }
}

}

namespace {

// The window's layers, bottom to top, by what each one is.
std::vector<std::string> layerOrder(ui::Window const& window, std::vector<std::pair<ui::View const*, std::string>> const& named)
{
    std::vector<std::string> order;
    ui::WindowLayers walk(window);
    for (auto const& layer : walk.layers()) {
        for (auto const& [view, name] : named) {
            // Climbs from the named view to its ancestors until one of them is the layer itself,
            // so a view nested deep in a layer can stand for it. Two names within one layer come
            // out in the order they were given.
            for (ui::View const* up = view; up; up = up->superview()) {
                if (up == layer.view) {
                    order.push_back(name);
                    break;
                }
            }
        }
    }
    return order;
}

// The "+" floats over the screens, never over a shade: the open drawer's dimming and a progress
// overlay lie above it, whichever came first, and take its touches.
TEST_F(OverlaysTest, theFloatingButtonLiesUnderTheOpenDrawerAndTheProgressOverlay)
{
    auto main = std::make_shared<ui::ViewController>();
    auto menu = std::make_shared<ui::ViewController>();
    auto drawer = std::make_shared<services::SideMenuController>(main, menu);
    window.setRootViewController(drawer);
    clock.runUntilIdle();

    // Made while the progress overlay is up, as a first sign-in does.
    services::ProgressHUD::show();
    auto fab = services::FloatingActionButton::make(*main);
    fab->setAlpha(1);
    ui::View const* progress = services::ProgressHUD::view();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(layerOrder(window, { { drawer->view(), "drawer" }, { fab.get(), "+" }, { progress, "progress" } }),
        (std::vector<std::string> { "drawer", "+", "progress" }));
    // Shown and reachable are separate questions: the button is drawn beneath the overlay, but a
    // touch at its place goes to the overlay.
    EXPECT_TRUE(driver.isShown(fab.get()));
    EXPECT_FALSE(driver.isReachable(fab.get()));
    services::ProgressHUD::hide();
    // With the overlay gone the button can be reached, so nothing else was in its way. The
    // drawer's part of the test rests on this, hence the hard stop.
    ASSERT_TRUE(driver.isReachable(fab.get()));

    drawer->openLeftMenu();
    clock.runUntilIdle();
    auto* dimming = driver.find("sideMenuDimming");
    ASSERT_NE(dimming, nullptr);
    // Opening the drawer adds the dimming and the menu as layers of their own above the button,
    // while the drawer's view stays at the bottom. The button therefore needs no moving when the
    // menu opens.
    EXPECT_EQ(layerOrder(window, { { drawer->view(), "drawer" }, { fab.get(), "+" }, { dimming, "dimming" }, { menu->view(), "menu" } }),
        (std::vector<std::string> { "drawer", "+", "dimming", "menu" }));
    EXPECT_TRUE(driver.isShown(fab.get())) << "dimmed, still seen";
    EXPECT_FALSE(driver.isReachable(fab.get()));
    EXPECT_TRUE(driver.isShown(menu->view()));

    // A progress overlay put up over the open menu lies above it all.
    services::ProgressHUD::show();
    EXPECT_EQ(layerOrder(window, { { menu->view(), "menu" }, { services::ProgressHUD::view(), "progress" } }),
        (std::vector<std::string> { "menu", "progress" }));
    services::ProgressHUD::hide();

    drawer->closeLeftMenu();
    clock.runUntilIdle();
    // The dimming leaves the window when the menu closes. Had it stayed, even unseen, it could
    // still take the button's touches.
    EXPECT_EQ(driver.find("sideMenuDimming"), nullptr);
    EXPECT_TRUE(driver.isReachable(fab.get()));
    fab->removeFromSuperview();
}

// The open menu goes with the drawer: a new root leaves no dimming over the window.
TEST_F(OverlaysTest, anOpenDrawerReplacedAsRootTakesItsMenuAlong)
{
    auto menu = std::make_shared<ui::ViewController>();
    auto drawer = std::make_shared<services::SideMenuController>(std::make_shared<ui::ViewController>(), menu);
    window.setRootViewController(drawer);
    clock.runUntilIdle();
    drawer->openLeftMenu();
    clock.runUntilIdle();
    ASSERT_TRUE(driver.isShown(menu->view()));

    // The root is changed with the menu still open and closeLeftMenu not called, so the clean-up
    // has to come from the drawer leaving the window. The fixture's first page is reused, which
    // gives a button to test for touches.
    window.setRootViewController(screen);
    clock.runUntilIdle();
    EXPECT_EQ(driver.find("sideMenuDimming"), nullptr);
    EXPECT_FALSE(driver.isShown(menu->view()));
    EXPECT_TRUE(driver.isReachable(button.get()));
}


// A bottom toast stands 16 points above the topmost view standing on the foot of the page or sheet
// in sight, read from the views: a bar holding the page's action (a pair of narrow buttons too,
// in its span), not what fills the page, a list's rows or a part beside it. It follows a bar that
// hides, comes back or rides over the keyboard; over a sheet only the sheet's own bar counts.
TEST_F(OverlaysTest, aToastAtTheBottomStandsClearOfTheBarAtTheFootOfThePageInSight)
{
    double const height = window.bounds().height();
    double const width = window.bounds().width();
    ui::View& page = *screen->view();
    // Sets the frame, adds the view and hands it back with its own concrete type, so that a text
    // field made through it can still be given its input view.
    auto add = [](ui::View& holder, ui::Rect frame, auto made) {
        auto view = std::move(made);
        view->setFrame(frame);
        holder.addSubview(view);
        return view;
    };
    auto show = [&](std::string const& message) {
        auto toast = services::Toast::toastViewForMessage(message);
        // The toast is shown from the page in each case, even when a sheet covers it. What it
        // stands clear of is therefore found from what is in sight and not from the view passed
        // here.
        services::Toast::showToast(page, toast, 2.5, services::ToastPosition::Bottom);
        return toast;
    };
    std::string const wide = "Transaction saved successfully";
    // The resting place with no bar, 34 points off the foot and a 16 point gap: in a window 812
    // high, 762.
    double const atFoot = height - 34 - 16;

    add(page, window.bounds(), std::make_shared<ui::View>());
    auto list = add(page, { 0, height - 300, width, 300 }, std::make_shared<ui::ScrollView>());
    // The row ends at 240 + 60 = 300 in the list, which is the window's foot, so it looks like a
    // bar by its place and width. Being inside a scroll view is what rules it out.
    add(*list, { 0, 240, width, 60 }, std::make_shared<ui::Button>());
    auto corner = add(page, { width - 56, height - 56, 48, 48 }, std::make_shared<ui::Button>());
    auto first = show("Saved");
    EXPECT_DOUBLE_EQ(first->frame().maxY(), atFoot) << "a background, a list's last row and a button beside it are no bar";
    clock.advance(2.5);
    corner->removeFromSuperview();

    auto bar = add(page, { 0, height - 89, width, 89 }, std::make_shared<ui::View>());
    add(*bar, { 24, 8, width - 48, 30 }, std::make_shared<ui::Button>());
    auto toast = show(wide);
    // The bar is 89 high, so in a window 812 high the toast ends at 812 - 89 - 16 = 707. It is the
    // bar's top that counts and not that of the button 8 points lower inside it.
    EXPECT_DOUBLE_EQ(toast->frame().maxY(), height - 89 - 16) << "above the bar's Save";
    bar->setHidden(true);
    // Four short steps of 0.2 follow one toast through hiding, showing, keyboard and back. They
    // come to 0.8 seconds, well within its 2.5, so it is still up at each check.
    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(toast->frame().maxY(), atFoot) << "a hidden bar takes no room";
    bar->setHidden(false);
    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(toast->frame().maxY(), height - 89 - 16) << "the bar shown again moves it up";

    auto field = add(page, { 20, 200, 200, 40 }, std::make_shared<ui::TextField>());
    field->inputView = std::make_shared<ui::View>(ui::Rect(0, 0, width, 216));
    ASSERT_TRUE(field->becomeFirstResponder());
    clock.advance(0.2);
    double const keyboardTop = height - 216 - 44;
    // The toast's place below is reckoned from the bar's, so the bar has to have moved first. With
    // a height of 812 the keyboard's top is 552 and the toast ends at 552 - 89 - 16 = 447.
    ASSERT_DOUBLE_EQ(bar->frame().maxY(), keyboardTop) << "the bar rides over the keyboard";
    EXPECT_DOUBLE_EQ(toast->frame().maxY(), keyboardTop - 89 - 16) << "and the toast over the bar";
    field->resignFirstResponder();
    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(toast->frame().maxY(), height - 89 - 16);
    clock.advance(2.5);

    // A sheet over the page: its Done stands 12 points up; then a pair of narrow buttons.
    auto sheet = std::make_shared<ui::ViewController>();
    // This style leaves the page, bar included, in the window under the sheet. That makes the case
    // worth testing, as the page's bar is there to be picked by mistake.
    sheet->modalPresentationStyle = ui::ModalPresentationStyle::OverFullScreen;
    screen->present(sheet, false);
    clock.runUntilIdle();
    auto done = add(*sheet->view(), { 24, height - 60, width - 48, 48 }, std::make_shared<ui::Button>());
    auto onSheet = show(wide);
    EXPECT_DOUBLE_EQ(onSheet->frame().maxY(), height - 60 - 16) << "the sheet's Done, not the page's bar under it";
    done->removeFromSuperview();
    // Margins of 24 on both sides and 16 between the buttons take 64 points. At a width of 375
    // each button is 155.5 wide, less than half the screen, and the pair counts as a bar by the
    // span from 24 to 351.
    double const half = (width - 64) / 2;
    add(*sheet->view(), { 24, height - 72, half, 48 }, std::make_shared<ui::Button>());
    add(*sheet->view(), { 40 + half, height - 72, half, 48 }, std::make_shared<ui::Button>());
    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(onSheet->frame().maxY(), height - 72 - 16) << "a pair of buttons at the foot";
    clock.advance(2.5);
    screen->dismiss(false);
    clock.runUntilIdle();
}

// The actions at a page's foot read as one block: a Proceed standing over a Logout link, and a
// Submit too close above for the toast between, lift the toast above them all, on either phone
// and for one line or two, while a button farther up stays clear of it; a button 40 points wide
// beside a field in a scrolled form, riding on the keyboard's top with its field, is no bar; and
// a column of buttons up into the screen's upper third is the page's content: the toast stands
// above the one at the foot, the bar, as over tiles above a tab bar.
TEST_F(OverlaysTest, aToastStandsClearOfTheActionsStackedAtThePagesFoot)
{
    std::string const longMessage = "Your request could not be completed right now. Please try again after some time.";
    for (auto size : { ui::Size { 375, 812 }, ui::Size { 320, 568 } }) {
        Phone sized(size);
        double const width = size.width;
        double const height = size.height;
        for (auto const& message : { std::string("Transaction saved successfully"), longMessage }) {
            SCOPED_TRACE(testing::Message() << width << " x " << height << ", " << message);
            auto show = [&](ui::View& page) {
                auto toast = services::Toast::toastViewForMessage(message);
                services::Toast::showToast(page, toast, 2.5, services::ToastPosition::Bottom);
                return toast;
            };
            // Hides the fixture's button of the same name within this loop. Each block below
            // builds its own window, and with it its own page, so the buttons of one case do not
            // count in the next.
            auto button = [](ui::View& holder, ui::Rect frame) {
                auto made = std::make_shared<ui::Button>(frame);
                holder.addSubview(made);
                return made;
            };
            {
                ui::Window phone(ui::Rect(0, 0, width, height));
                auto entry = std::make_shared<ui::ViewController>();
                phone.setRootViewController(entry);
                phone.makeKeyAndVisible();
                auto self = button(*entry->view(), { 24, 170, width - 48, 48 });
                // On the taller phone Submit spans 580 to 628, Proceed 684 to 732 and Logout 740
                // to 788. The toast ends at 580 - 16 = 564, or 320 on the shorter phone. The
                // button at 170 ends at 218, which leaves room for two lines even there.
                auto submit = button(*entry->view(), { 24, height - 232, width - 48, 48 });
                auto proceed = button(*entry->view(), { 24, height - 128, width - 48, 48 });
                auto logout = button(*entry->view(), { 24, height - 72, width - 48, 48 });
                clock.runUntilIdle();
                auto toast = show(*entry->view());
                EXPECT_DOUBLE_EQ(toast->frame().maxY(), height - 232 - 16) << "above Submit and Proceed, not only the Logout link";
                for (auto const* action : { self.get(), submit.get(), proceed.get(), logout.get() })
                    EXPECT_FALSE(toast->frame().intersects(action->frame())) << "over none of the page's actions";
                clock.advance(2.5);
            }
            {
                ui::Window phone(ui::Rect(0, 0, width, height));
                auto form = std::make_shared<ui::ViewController>();
                phone.setRootViewController(form);
                phone.makeKeyAndVisible();
                double const keyboardTop = height - 216 - 44;
                auto scroll = std::make_shared<ui::ScrollView>(ui::Rect(0, 88, width, height - 88));
                scroll->setContentSize({ width, height - 88 });
                form->view()->addSubview(scroll);
                auto step = std::make_shared<ui::View>(ui::Rect(0, 0, width, height - 88));
                scroll->addSubview(step);
                // The scroll view starts at 88, so that much is taken off to place the row in its
                // coordinates. On the taller phone this is 552 - 88 - 60 = 404, or 492 in the
                // window, and the 40 point row ends 20 above the keyboard.
                double const row = keyboardTop - 88 - 60;
                auto field = std::make_shared<ui::TextField>(ui::Rect(24, row, width - 92, 40));
                field->inputView = std::make_shared<ui::View>(ui::Rect(0, 0, width, 216));
                step->addSubview(field);
                auto calendar = button(*step, { width - 64, row, 40, 40 });
                clock.runUntilIdle();
                ASSERT_TRUE(field->becomeFirstResponder());
                clock.runUntilIdle();
                // Measured in the window after the keyboard is up, because the form may scroll to
                // keep the field in sight. The two checks below make sure the button still stands
                // just above the keyboard, without which the case would prove nothing.
                double const bottom = calendar->convert({ 0, 40 }, &phone).y;
                ASSERT_GE(bottom, keyboardTop - 24) << "the button stands on the keyboard's top";
                ASSERT_LE(bottom, keyboardTop);
                auto toast = show(*form->view());
                EXPECT_DOUBLE_EQ(toast->frame().maxY(), keyboardTop - 16) << "the button beside the field is no bar";
                field->resignFirstResponder();
                clock.advance(2.5);
            }
            {
                ui::Window phone(ui::Rect(0, 0, width, height));
                auto menu = std::make_shared<ui::ViewController>();
                phone.setRootViewController(menu);
                phone.makeKeyAndVisible();
                // Buttons 48 high with gaps of 8, from the foot almost to the top: fourteen on the
                // taller phone, the last at 12, and nine on the shorter, the last at 48. Read as
                // one block they would push the toast off the screen.
                for (double top = height - 72; top >= 0; top -= 56)
                    button(*menu->view(), { 24, top, width - 48, 48 });
                clock.runUntilIdle();
                auto toast = show(*menu->view());
                // The toast ends at 724 on the taller phone, or 480 on the shorter, and so lies
                // over the next button up. That is accepted for a column of content, unlike the
                // stacked actions above.
                EXPECT_DOUBLE_EQ(toast->frame().maxY(), height - 72 - 16) << "the column over the foot's button is the page's content";
                EXPECT_GE(toast->frame().minY(), 16) << "whole on the screen";
                clock.advance(2.5);
            }
        }
    }
}

// A toast lies over every screen and overlay but an alert: one shown while an alert is up goes
// under the alert and its dimming, an alert that comes while a toast is up goes over it, and a
// screen presented over a toast goes under it on its next look. The driver and the presenter read
// the same window.
TEST_F(OverlaysTest, aToastLiesUnderAnAlertAndOverEverythingElse)
{
    auto alertOver = [&](ui::ViewController& presenter) {
        auto alert = std::make_shared<ui::AlertController>("Plenwick Investors", "Are you sure?", ui::AlertControllerStyle::Alert);
        alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default));
        presenter.present(alert, false);
        // Finishes the presentation before returning, so the layers read right after a call
        // already hold the alert.
        clock.runUntilIdle();
        return alert;
    };
    auto show = [&](std::string const& message) {
        auto toast = services::Toast::toastViewForMessage(message);
        services::Toast::showToast(*screen->view(), toast, 2.5, services::ToastPosition::Bottom);
        return toast;
    };

    auto alert = alertOver(*screen);
    auto toast = show("Transaction saved successfully");
    EXPECT_EQ(layerOrder(window, { { screen->view(), "page" }, { toast.get(), "toast" }, { alert->view(), "alert" } }),
        (std::vector<std::string> { "page", "toast", "alert" }));
    EXPECT_TRUE(driver.isShown(toast.get())) << "drawn, under the alert's dimming";
    // The alert does not count as something to stand clear of: the toast takes the same place at
    // the page's foot as it would without it.
    EXPECT_DOUBLE_EQ(toast->frame().maxY(), window.bounds().height() - 34 - 16) << "placed on the page";
    // Gives the toast time to place itself again several times while the alert is up, as one of
    // those looks could lift it over the alert.
    clock.advance(0.5);
    EXPECT_EQ(layerOrder(window, { { toast.get(), "toast" }, { alert->view(), "alert" } }),
        (std::vector<std::string> { "toast", "alert" }))
        << "it stays under as it follows";
    alert->dismiss(false);
    clock.runUntilIdle();
    // The same toast is used for the next two cases, so it has to have outlived the alert.
    ASSERT_EQ(toast->superview(), &window);

    auto later = alertOver(*screen);
    EXPECT_EQ(layerOrder(window, { { toast.get(), "toast" }, { later->view(), "alert" } }),
        (std::vector<std::string> { "toast", "alert" }));
    later->dismiss(false);
    clock.runUntilIdle();

    auto full = std::make_shared<ui::ViewController>();
    screen->present(full, false);
    clock.runUntilIdle();
    // A newly presented screen lies over the toast until the toast looks again, so this step is
    // needed before the order is read. It is kept short to leave the toast time for the checks
    // that follow.
    clock.advance(0.1);
    EXPECT_EQ(layerOrder(window, { { full->view(), "screen" }, { toast.get(), "toast" } }),
        (std::vector<std::string> { "screen", "toast" }));
    EXPECT_TRUE(driver.isShown(toast.get()));
    // Presented from the full screen, which is now the one on top. The second toast comes after
    // this alert and has to slip in beneath it, yet above the first toast.
    auto overBoth = alertOver(*full);
    auto second = show("Some error occurred, Please try again.");
    EXPECT_EQ(layerOrder(window, { { full->view(), "screen" }, { toast.get(), "toast" }, { second.get(), "second" }, { overBoth->view(), "alert" } }),
        (std::vector<std::string> { "screen", "toast", "second", "alert" }))
        << "toasts keep their order among themselves";
    clock.advance(2.5);
}

}

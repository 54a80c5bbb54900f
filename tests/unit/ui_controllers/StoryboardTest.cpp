// Storyboards: scenes looked up by identifier with a class check, outlets connected when the
// view loads, segues with prepare(for:sender:), relationships, and nib views.
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/StoryboardSegue.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

// Records, when woken, how many views its parent held: all of them if the scene was complete.
class AwakeProbe : public ui::View {
public:
    using View::View;
    // Runs when the view is told its scene is built. A probe without a superview records 0, so a
    // wake before it was added shows as 0 rather than as a crash.
    void awakeFromNib() override
    {
        ++wakes;
        siblingsWhenWoken = superview() ? superview()->subviews().size() : 0;
    }
    int wakes = 0;
    size_t siblingsWhenWoken = 0;
};

// Stands in for an app screen with outlets. The pointers are null until the scene's build function
// in the fixture fills them, which happens when the view loads and not when the controller is
// created.
class SignInScreen : public ui::ViewController {
public:
    void viewDidLoad() override
    {
        ++loads;
        // True only if all three outlets were set before this call, so it tells whether the build
        // function ran first. A test that looked at the pointers afterwards could not tell the
        // order.
        outletsConnectedAtLoad = titleLabel && nameField && nextButton;
    }
    // Asked when a control triggers a segue, but not when code calls performSegue. Returning false
    // stops the segue before prepare, so nothing is added to the prepared list.
    bool shouldPerformSegue(std::string const&, std::any const&) override { return allowsSegues; }
    void prepare(ui::StoryboardSegue& segue, std::any const& sender) override
    {
        // The identifier is stored before the sender is examined, so a segue whose sender is no
        // string is still counted.
        prepared.push_back(segue.identifier());
        // std::any_cast by value throws on a type mismatch. The check lets senders of other types,
        // or an empty one, pass by and leaves lastSender as it was.
        if (sender.type() == typeid(std::string))
            lastSender = std::any_cast<std::string>(sender);
    }

    AwakeProbe* probe = nullptr;
    ui::Label* titleLabel = nullptr;
    ui::TextField* nameField = nullptr;
    ui::Button* nextButton = nullptr;
    int loads = 0;
    bool outletsConnectedAtLoad = false;
    bool allowsSegues = true;
    std::vector<std::string> prepared;
    std::string lastSender;
};

class WelcomeScreen : public ui::ViewController { };

class BadgeView : public ui::View {
public:
    using View::View;
    // The label is added by the nib's build function, so this is true only if waking comes after
    // that function. Waking during construction would leave it false.
    void awakeFromNib() override { wokenWithLabel = countLabel != nullptr; }
    ui::Label* countLabel = nullptr;
    bool wokenWithLabel = false;
};

class Storyboards : public ::testing::Test {
protected:
    // Registers the board and the nib view afresh for each test. Scenes refer to each other by
    // identifier, and the identifiers are looked up when a scene is instantiated, not here.
    Storyboards()
    {
        auto& board = ui::Storyboard::define("TestSignIn");
        // This function is stored and run when the controller's view loads. Until then the
        // controller exists with null outlets.
        board.scene<SignInScreen>("SignInScreen", [](auto& vc, ui::SceneBuilder& b) {
            vc.probe = b.add<AwakeProbe>("probe");
            vc.titleLabel = b.add<ui::Label>("titleLabel", { 16, 100, 343, 30 });
            vc.titleLabel->setText("Sign in");
            // The form is the parent of nameField, so the root view has four direct children:
            // probe, titleLabel, form and nextButton.
            auto* form = b.add<ui::View>("form", { 0, 200, 375, 200 });
            vc.nameField = b.add<ui::TextField>("nameField", { 16, 0, 343, 44 }, form);
            vc.nextButton = b.add<ui::Button>("nextButton", { 16, 700, 343, 48 });
            vc.nextButton->setTitle("Next", ui::ControlState::Normal);
            // Both segues lead to the same scene and differ in kind: one lands on the navigation
            // stack, the other becomes the presented controller.
            b.segue("showWelcome", "WelcomeScreen", ui::SegueKind::Push);
            b.segue("presentWelcome", "WelcomeScreen", ui::SegueKind::Present);
            // Ties a tap on the button to the push segue by its identifier, so the tap goes
            // through shouldPerformSegue first.
            b.trigger(vc.nextButton, "showWelcome");
        });
        board.scene<WelcomeScreen>("WelcomeScreen");
        board.scene<ui::NavigationController>("SignInNavigation").rootViewController("SignInScreen");
        board.scene<ui::TabBarController>("Tabs").viewControllers({ "SignInNavigation", "WelcomeScreen" });
        // Defining this scene succeeds although its root does not exist. The failure appears as a
        // null result when the scene is instantiated.
        board.scene<ui::NavigationController>("Broken").rootViewController("NoSuchScene");
        board.setInitialScene("SignInNavigation");

        ui::Nib::registerView<BadgeView>("BadgeView", [](auto& view, ui::SceneBuilder& b) {
            view.setFrame({ 0, 0, 40, 20 });
            view.countLabel = b.add<ui::Label>("countLabel", { 0, 0, 40, 20 });
        });
    }
    // Both registries are reached through static functions and outlive the fixture, so the entries
    // are taken out here to keep one test's scenes from showing in another.
    ~Storyboards() override
    {
        ui::Storyboard::remove("TestSignIn");
        ui::Nib::remove("BadgeView");
    }

    // As a member, the clock is in place before the constructor body registers anything and stays
    // until the destructor body has finished.
    test::ManualClockScope clock;
};

// A failed lookup gives null in each case here: wrong class, unknown scene, unknown board or a
// broken relationship. Callers have to check the result before using it.
TEST_F(Storyboards, instantiateChecksTheClassOfTheScene)
{
    EXPECT_NE(ui::instantiate<SignInScreen>("TestSignIn", "SignInScreen"), nullptr);
    EXPECT_NE(ui::instantiate<ui::ViewController>("TestSignIn", "SignInScreen"), nullptr) << "a base class matches";
    EXPECT_EQ(ui::instantiate<WelcomeScreen>("TestSignIn", "SignInScreen"), nullptr) << "another class yields nothing";
    EXPECT_EQ(ui::instantiate<SignInScreen>("TestSignIn", "Missing"), nullptr);
    EXPECT_EQ(ui::instantiate<SignInScreen>("NoSuchBoard", "SignInScreen"), nullptr);
    // No particular class is asked for and the scene itself is registered, so the null can only
    // come from its missing root.
    EXPECT_EQ(ui::instantiate("TestSignIn", "Broken"), nullptr) << "a relationship to a missing scene";

    auto first = ui::instantiate<SignInScreen>("TestSignIn", "SignInScreen");
    auto second = ui::instantiate<SignInScreen>("TestSignIn", "SignInScreen");
    // Both controllers are held at once, so two different addresses prove two objects and not a
    // reused one.
    EXPECT_NE(first, second) << "a new controller per call";
    EXPECT_EQ(first->storyboard(), ui::Storyboard::named("TestSignIn"));
}

TEST_F(Storyboards, outletsAreConnectedWhenTheViewLoadsAndViewsWakeOnceTheSceneIsComplete)
{
    auto screen = ui::instantiate<SignInScreen>("TestSignIn", "SignInScreen");
    EXPECT_EQ(screen->titleLabel, nullptr) << "outlets wait for the view";
    screen->view();
    // The second call must return the view already loaded. If it built again, loads and the
    // probe's wakes would both reach 2.
    screen->view();
    EXPECT_EQ(screen->loads, 1);
    EXPECT_TRUE(screen->outletsConnectedAtLoad);
    EXPECT_EQ(screen->nameField->name, "nameField");
    EXPECT_EQ(screen->nameField->superview()->name, "form");
    EXPECT_EQ(screen->probe->wakes, 1);
    // Counts probe, titleLabel, form and nextButton; nameField sits inside the form. The probe was
    // added first, so seeing 4 shows that waking waits for the whole build function.
    EXPECT_EQ(screen->probe->siblingsWhenWoken, 4u);
}

TEST_F(Storyboards, relationshipsAreMadeWithTheContainer)
{
    // The initial controller comes back as a base class pointer, so it is cast here. The initial
    // scene is the navigation controller, which brings its root screen with it.
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(
        ui::Storyboard::named("TestSignIn")->instantiateInitialViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_NE(dynamic_cast<SignInScreen*>(navigation->topViewController()), nullptr);

    auto tabs = ui::instantiate<ui::TabBarController>("TestSignIn", "Tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->viewControllers().size(), 2u);
    // The tabs keep the order of the identifiers in the definition, so the navigation controller
    // is at index 0 and selected first.
    EXPECT_NE(dynamic_cast<ui::NavigationController*>(tabs->viewControllers()[0].get()), nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

TEST_F(Storyboards, everyRegisteredSceneBuildsWithItsView)
{
    // The list covers the boards of the whole process, so others are skipped. The broken scene is
    // left out because it yields null by design.
    for (auto const& [board, scene] : ui::allScenes()) {
        if (board != "TestSignIn" || scene == "Broken")
            continue;
        SCOPED_TRACE(board + "/" + scene);
        auto controller = ui::instantiate(board, scene);
        ASSERT_NE(controller, nullptr);
        // Asking for the view is what runs the build function; instantiating alone would not show
        // a fault in it.
        EXPECT_NE(controller->view(), nullptr);
    }
}

TEST_F(Storyboards, aTriggeredSegueAsksPreparesAndPushes)
{
    auto navigation = ui::instantiate<ui::NavigationController>("TestSignIn", "SignInNavigation");
    // Borrowed from the stack. It stays valid through the test because the navigation controller
    // keeps its root while other screens are pushed and popped.
    auto* screen = dynamic_cast<SignInScreen*>(navigation->topViewController());
    ui::Window window;
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    ui::testing::Driver driver(window);
    // Lets the window's pending work finish, so that the button can be found and tapped.
    driver.settle();

    screen->allowsSegues = false;
    // The tap itself succeeds because the button took it; only the segue is refused. The stack
    // stays at 1 and prepare is not reached.
    EXPECT_TRUE(driver.tap("Next"));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_TRUE(screen->prepared.empty());

    screen->allowsSegues = true;
    // The driver finds the same button by its title, as above, or by the name it was given in the
    // scene, as here.
    EXPECT_TRUE(driver.tap("nextButton"));
    EXPECT_EQ(screen->prepared, (std::vector<std::string> { "showWelcome" }));
    EXPECT_NE(dynamic_cast<WelcomeScreen*>(navigation->topViewController()), nullptr);

    // performSegue in code does not ask, and hands the sender to prepare.
    screen->allowsSegues = false;
    // Returns to the sign-in screen before presenting, so the next segue starts from the visible
    // screen.
    navigation->popViewController(false);
    driver.settle();
    // The std::string is spelled out because a bare literal would be stored in the std::any as a
    // char const*, and the type check in prepare would then pass it by.
    screen->performSegue("presentWelcome", std::string("from code"));
    driver.settle();
    EXPECT_EQ(screen->lastSender, "from code");
    EXPECT_NE(dynamic_cast<WelcomeScreen*>(screen->presentedViewController()), nullptr);
    // An unknown identifier does nothing and does not reach prepare, so the count stays at two:
    // showWelcome and presentWelcome.
    screen->performSegue("noSuchSegue");
    EXPECT_EQ(screen->prepared.size(), 2u);
}

TEST_F(Storyboards, nibViewsLoadWithTheirOutletsAndAClassCheck)
{
    auto badge = ui::Nib::load<BadgeView>("BadgeView");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->wokenWithLabel);
    EXPECT_EQ(badge->frame().size, (ui::Size { 40, 20 }));
    // The class check applies to nib views too: a registered BadgeView asked for as a Label gives
    // null, just as an unknown name does.
    EXPECT_EQ(ui::Nib::load<ui::Label>("BadgeView"), nullptr);
    EXPECT_EQ(ui::Nib::loadView("Missing"), nullptr);
    // The first badge is still held, so an unequal pointer shows that loading builds a new view
    // instead of sharing one.
    EXPECT_NE(ui::Nib::load<BadgeView>("BadgeView"), badge);
}

}

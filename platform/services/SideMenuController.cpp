/*
 * Runs a drawer: a main screen with a left menu that opens above it over a dimming button.
 * loadView builds the content and the button, but placeOpenMenu adds button and menu to the
 * window, or to the drawer's own view when it has no window. Opening and closing change the views
 * at once, then end the appearance transition and send the did-callbacks through the main queue.
 * The open flag steers placement, appearance and teardown alike.
 */
#include "platform/services/SideMenuController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <functional>

namespace services {

double SideMenuOptions::contentViewScale = 0.96;
double SideMenuOptions::leftViewWidth = 270;

SideMenuControllerDelegate::~SideMenuControllerDelegate() = default;
void SideMenuControllerDelegate::leftWillOpen() { }
void SideMenuControllerDelegate::leftDidOpen() { }
void SideMenuControllerDelegate::leftWillClose() { }
void SideMenuControllerDelegate::leftDidClose() { }

SideMenuController::SideMenuController(std::shared_ptr<ui::ViewController> mainViewController,
    std::shared_ptr<ui::ViewController> leftMenuViewController)
    : main_(std::move(mainViewController))
    , left_(std::move(leftMenuViewController))
{
    if (main_)
        attachChild(main_, 0);
    if (left_)
        attachChild(left_, 1);
}

SideMenuController::~SideMenuController()
{
    // An open menu drawn over the window leaves with the drawer.
    if (dimming_)
        dimming_->removeFromSuperview();
    if (ui::View* menu = isLeftMenuOpen_ && left_ ? left_->viewIfLoaded() : nullptr)
        menu->removeFromSuperview();
}

namespace {

// The drawer's own view tells it when it enters or leaves a window, so that an open menu's
// layer goes with it.
class DrawerView : public ui::View {
public:
    DrawerView(ui::Rect frame, std::function<void()> moved)
        : ui::View(frame)
        , moved_(std::move(moved))
    {
    }
    void didMoveToSuperview() override { moved_(); }

private:
    std::function<void()> moved_;
};

}

void SideMenuController::loadView()
{
    // Weak, because the controller holds this view: a strong pointer in the view's callback would
    // keep both alive forever.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto root = std::make_shared<DrawerView>(ui::Window::mainScreenBounds(), [weak] {
        if (auto drawer = std::static_pointer_cast<SideMenuController>(weak.lock()))
            drawer->placeOpenMenu();
    });
    setView(root);
    auto bounds = root->bounds();
    if (main_) {
        ui::View* content = main_->view();
        content->setFrame(bounds);
        root->addSubview(content->shared_from_this());
    }
    auto dimming = std::make_shared<ui::Button>(bounds);
    dimming->accessibilityIdentifier = "sideMenuDimming";
    dimming->setBackgroundColor(ui::Color::black().withAlphaComponent(0.5));
    dimming->addTarget(ui::ControlEvent::TouchUpInside, [this] { closeLeftMenu(); });
    // Kept without a superview until the menu opens; placeOpenMenu does nothing before this is
    // set.
    dimming_ = std::move(dimming);
}

void SideMenuController::placeOpenMenu()
{
    ui::View* menu = left_ ? left_->viewIfLoaded() : nullptr;
    if (!isLeftMenuOpen_ || !menu || !dimming_)
        return;
    // Over everything the window shows, the floating buttons included; a window-less drawer
    // keeps them in its own view.
    ui::View* root = view();
    ui::View* host = root->window() ? static_cast<ui::View*>(root->window()) : root;
    // When the drawer's view changes superview while the menu is open, the host may differ from
    // the current one, and both views then move to it.
    if (dimming_->superview() == host && menu->superview() == host)
        return;
    // The button goes in first so that the menu lies above it and is not dimmed.
    host->addSubview(dimming_);
    host->addSubview(menu->shared_from_this());
}

std::vector<ui::ViewController*> SideMenuController::childrenForAppearance() const
{
    std::vector<ui::ViewController*> shown;
    if (!isViewLoaded())
        return shown;
    if (main_)
        shown.push_back(main_.get());
    if (left_ && isLeftMenuOpen_)
        shown.push_back(left_.get());
    return shown;
}

void SideMenuController::openLeftMenu()
{
    if (isLeftMenuOpen_ || !left_)
        return;
    // Holds the drawer through the delegate's callbacks and until the queued block has run, even
    // if its owner lets go meanwhile.
    auto keep = std::static_pointer_cast<SideMenuController>(shared_from_this());
    if (auto listener = delegate.lock())
        listener->leftWillOpen();
    ui::View* root = view();
    auto bounds = root->bounds();
    ui::View* menu = left_->view();
    menu->setFrame({ 0, 0, SideMenuOptions::leftViewWidth, bounds.height() });
    // Set before placeOpenMenu, which returns early while the flag is false.
    isLeftMenuOpen_ = true;
    placeOpenMenu();
    mainViewScale_ = SideMenuOptions::contentViewScale;
    // Taken once and captured, so that the begin and end calls stay paired even if the drawer
    // leaves the screen before the block runs.
    bool visible = isOnScreen();
    if (visible)
        left_->beginAppearanceTransition(true, true);
    dispatch::MainQueue::main().async([keep, visible] {
        if (visible)
            keep->left_->endAppearanceTransition();
        if (auto listener = keep->delegate.lock())
            listener->leftDidOpen();
    });
}

void SideMenuController::closeLeftMenu()
{
    // Past this check left_ and dimming_ are used without a null test: openLeftMenu sets the flag
    // only after checking left_ and asking for the drawer's view.
    if (!isLeftMenuOpen_)
        return;
    auto keep = std::static_pointer_cast<SideMenuController>(shared_from_this());
    if (auto listener = delegate.lock())
        listener->leftWillClose();
    bool visible = isOnScreen();
    if (visible)
        left_->beginAppearanceTransition(false, true);
    // Cleared before the views are removed, so a placeOpenMenu call from here on cannot put them
    // back.
    isLeftMenuOpen_ = false;
    if (ui::View* menu = left_->viewIfLoaded())
        menu->removeFromSuperview();
    dimming_->removeFromSuperview();
    mainViewScale_ = 1;
    dispatch::MainQueue::main().async([keep, visible] {
        if (visible)
            keep->left_->endAppearanceTransition();
        if (auto listener = keep->delegate.lock())
            listener->leftDidClose();
    });
}

void SideMenuController::toggleLeftMenu()
{
    if (isLeftMenuOpen_)
        closeLeftMenu();
    else
        openLeftMenu();
}

}

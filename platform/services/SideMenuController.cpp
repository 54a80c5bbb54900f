#include "platform/services/SideMenuController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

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

SideMenuController::~SideMenuController() = default;

void SideMenuController::loadView()
{
    auto root = std::make_shared<ui::View>(ui::Window::mainScreenBounds());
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
    dimming->setHidden(true);
    dimming->addTarget(ui::ControlEvent::TouchUpInside, [this] { closeLeftMenu(); });
    dimmingButton_ = dimming.get();
    root->addSubview(std::move(dimming));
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
    auto keep = std::static_pointer_cast<SideMenuController>(shared_from_this());
    if (auto listener = delegate.lock())
        listener->leftWillOpen();
    ui::View* root = view();
    auto bounds = root->bounds();
    ui::View* menu = left_->view();
    menu->setFrame({ 0, 0, SideMenuOptions::leftViewWidth, bounds.height() });
    dimmingButton_->setHidden(false);
    root->addSubview(menu->shared_from_this());
    isLeftMenuOpen_ = true;
    mainViewScale_ = SideMenuOptions::contentViewScale;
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
    if (!isLeftMenuOpen_)
        return;
    auto keep = std::static_pointer_cast<SideMenuController>(shared_from_this());
    if (auto listener = delegate.lock())
        listener->leftWillClose();
    bool visible = isOnScreen();
    if (visible)
        left_->beginAppearanceTransition(false, true);
    if (ui::View* menu = left_->viewIfLoaded())
        menu->removeFromSuperview();
    dimmingButton_->setHidden(true);
    isLeftMenuOpen_ = false;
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

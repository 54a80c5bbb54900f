// SideMenuController.h - the drawer at the window's root: a main screen and a left menu.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
}

namespace services {

/// Options shared by every drawer, as the component keeps them.
struct SideMenuOptions {
    /// How much the main view is scaled while the left menu is open (1: not at all).
    static double contentViewScale;
    /// Width of the open left menu, in points.
    static double leftViewWidth;
};

/// Told when the left menu opens and closes; every callback does nothing by default.
class SideMenuControllerDelegate {
public:
    virtual ~SideMenuControllerDelegate();
    virtual void leftWillOpen();
    virtual void leftDidOpen();
    virtual void leftWillClose();
    virtual void leftDidClose();
};

/// Stands in for the side-menu drawer container: the main controller fills the view; the left
/// menu slides over its left edge when opened, with a dimmed strip over the rest of the main
/// view that closes the menu when tapped. The open menu and its dimming lie over everything the
/// window showed when it opened (floating buttons too); what comes up later (a progress
/// overlay, a toast, a presented screen) lies over them. Both controllers are its children. The left menu
/// appears and disappears (lifecycle callbacks) as it opens and closes; the did-callbacks
/// follow on the next turn of the main queue, as for every transition of the toolkit.
class SideMenuController : public ui::ViewController {
public:
    SideMenuController(std::shared_ptr<ui::ViewController> mainViewController,
        std::shared_ptr<ui::ViewController> leftMenuViewController);
    ~SideMenuController() override;

    ui::ViewController* mainViewController() const { return main_.get(); }
    ui::ViewController* leftViewController() const { return left_.get(); }

    void openLeftMenu();
    void closeLeftMenu();
    /// Opens a closed menu, closes an open one.
    void toggleLeftMenu();
    bool isLeftMenuOpen() const { return isLeftMenuOpen_; }
    /// The main view's scale while the menu is open (SideMenuOptions::contentViewScale then).
    double mainViewScale() const { return mainViewScale_; }

    std::weak_ptr<SideMenuControllerDelegate> delegate;

    void loadView() override;
    std::vector<ui::ViewController*> childrenForAppearance() const override;

private:
    std::shared_ptr<ui::ViewController> main_;
    std::shared_ptr<ui::ViewController> left_;
    /// Puts the open menu and its dimming over the window that shows the drawer (or over the
    /// drawer's own view, out of a window); takes them away with the drawer's view.
    void placeOpenMenu();

    std::shared_ptr<ui::Button> dimming_; // shown only while the menu is open
    bool isLeftMenuOpen_ = false;
    double mainViewScale_ = 1;
};

}

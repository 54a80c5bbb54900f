// SignedInDrawer.h - the drawer at the window's root while an investor is signed in.
#pragma once

#include "platform/services/SideMenuController.h"

namespace plenwick {

/// The side-menu drawer over the signed-in stack. Everything presented over the signed-in area
/// (a filter sheet, the transaction chooser's stack, an alert) is presented by it, so every
/// dismissal ends here: once the presented screens are gone, the floating transact button
/// follows the screens beneath (`applyFloatingButtonRule`). A sheet or an alert leaves its
/// presenter on screen and gives it no appearance to do that.
class SignedInDrawer : public services::SideMenuController {
public:
    using services::SideMenuController::SideMenuController;
    ~SignedInDrawer() override;

    void dismiss(bool animated, Completion completion = {}) override;
};

}

// ProfileEditAccDetailViewController.h - the investor's account details, with the way to the
// e-mail change.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

class DarkContentLabel;

/// Shows the e-mail address the opener copied in when its row was tapped; a later profile
/// fetch does not reach it.
class ProfileEditAccDetailViewController : public NoTabbarViewController, public ToastMessage {
public:
    ProfileEditAccDetailViewController();
    ~ProfileEditAccDetailViewController() override;

    ui::Outlet<DarkContentLabel> emalLabel { this, "emalLabel" };
    std::optional<std::string> email;
    std::optional<std::string> pan;

    void viewDidLoad() override;
    void backTapped();
    /// Opens the e-mail change; without a PAN it could send nothing, so it stays closed and a
    /// toast says so.
    void emailEditTapped();
};

}

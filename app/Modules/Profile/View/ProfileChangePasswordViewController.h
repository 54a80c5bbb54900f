// ProfileChangePasswordViewController.h - the investor changes the login password, then signs in again.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "app/Shell/Logout.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;

/// Old password, new password and its confirmation; an accepted change shows "Password Changed
/// Successfully", whose "OK" returns to the root and signs the investor out.
class ProfileChangePasswordViewController : public NoTabbarViewController,
                                            public Logout,
                                            public ToastMessage,
                                            public ui::TextFieldDelegate {
public:
    ProfileChangePasswordViewController();
    ~ProfileChangePasswordViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> changePasswordButton { this, "changePasswordButton" };
    ui::Outlet<ui::Button> backButton { this, "backButton" };
    ui::Outlet<CustomTextField> oldPasswordTextField { this, "oldPasswordTextField" };
    ui::Outlet<CustomTextField> newPasswordTextField { this, "newPasswordTextField" };
    ui::Outlet<CustomTextField> confirmPasswordTextField { this, "confirmPasswordTextField" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    void viewDidLoad() override;
    void backTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void dataBinding();
    void showSuccess();
};

}

// UnlockUserIDViewController.h - the first screen of the unlock-user-ID flow.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class UnlockUserIdViewModel;

/// The root of a stack presented over the login screen. The user ID with its registered e-mail
/// address or mobile number (a radio choice) asks for the unlock; the reply's "id" goes to the
/// unlock OTP screen.
class UnlockUserIDViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    UnlockUserIDViewController();
    ~UnlockUserIDViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> userIdTextField { this, "userIdTextField" };
    ui::Outlet<CustomTextField> emailTextField { this, "emailTextField" };
    ui::Outlet<CustomTextField> mobileNumTextField { this, "mobileNumTextField" };
    ui::Outlet<ui::Button> emailButton { this, "emailButton" };
    ui::Outlet<ui::Button> mobileNumButton { this, "mobileNumButton" };
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };
    ui::Outlet<ui::Button> emailSelectButton { this, "emailSelectButton" };
    ui::Outlet<ui::Button> mobileSelectButton { this, "mobileSelectButton" };

    std::unique_ptr<UnlockUserIdViewModel> viewModel;

    void viewDidLoad() override;
    /// Chooses the channel of the tapped radio button; the other channel's field is cleared.
    void radioButtonTapped(ui::Button& sender);
    /// Closes the flow.
    void cancelTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    /// Empties a field and lets its input know, so its message and its part in Submit go too.
    static void clear(CustomTextField& field);
};

}

// GenerateNewPinViewController.h - the set-PIN screen after a full sign-in.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Shell/Logout.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
class Label;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class LightContentLabel;
class TurquoiseBlueTextButton;

/// Lets an investor who has just signed in choose a four-digit device PIN, skip it, or log
/// out. A saved PIN stores "PinState" = true; Skip removes it; both then store "AppState" =
/// "sessionActive" and push the profile fetch. The screen is pushed by the login screen, or is
/// the root of the PIN stack when the stored state is "loggedIn".
class GenerateNewPinViewController : public ui::ViewController,
                                     public ToastMessage,
                                     public Logout,
                                     public ui::TextFieldDelegate {
public:
    GenerateNewPinViewController();
    ~GenerateNewPinViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };
    ui::Outlet<LightContentLabel> descriptionLabel { this, "descriptionLabel" };
    ui::Outlet<ui::Label> helloLabel { this, "helloLabel" };
    ui::Outlet<CustomTextField> firstPinTextField { this, "firstPinTextField" };
    ui::Outlet<CustomTextField> secondPinTextField { this, "secondPinTextField" };
    ui::Outlet<CustomTextField> thirdPinTextField { this, "thirdPinTextField" };
    ui::Outlet<CustomTextField> fourthPinTextField { this, "fourthPinTextField" };
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<TurquoiseBlueTextButton> logoutButton { this, "logoutButton" };
    ui::Outlet<ui::Button> skipButton { this, "skipButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };

    void viewDidLoad() override;

    /// The Logout button's action: asks, then logs out.
    virtual void logoutButtonAction();
    /// The Skip button's action: continues without a PIN.
    virtual void skipButtonAction();
    /// Stores the signed-in state and pushes the profile fetch.
    virtual void profileInfoView();

    /// The PIN box rule; always false, as the rule applies the change itself.
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void signedIn(bool success, std::string const& message);
};

}

// PanViewController.h - the second factor by PAN, after a sign-in with a login OTP.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/2FA/ViewModel/PANViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
class Label;
}

namespace plenwick {

class CustomTextField;
class PANSuccessProtocol;

/// Takes the investor's PAN and exchanges it, with the secret link of the OTP sign-in just
/// made, for the investor's tokens. On success the screen dismisses itself without animation
/// and then tells its delegate; Cancel dismisses it, animated, without a word to the delegate.
///
/// The login screen takes it from the "TwoFactorAuthentication" storyboard, sets `delegate`,
/// `userID`, `secretKey` and `message`, and presents it.
class PanViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    PanViewController();
    ~PanViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> investerPanTxtField { this, "investerPanTxtField" };
    ui::Outlet<ui::Button> verifyBtnOutlet { this, "verifyBtnOutlet" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicatorViewOutlet { this, "activityIndicatorViewOutlet" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };
    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };

    /// Not owning: the opener owns the presentation.
    std::weak_ptr<PANSuccessProtocol> delegate;
    /// Built when the view loads.
    std::optional<PANViewModel> viewModel;
    std::optional<std::string> userID;
    /// The secret link of the OTP sign-in that this PAN completes.
    std::optional<std::string> secretKey;
    /// The header text.
    std::string message;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    /// The Cancel control's action.
    void cancelAction();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void validationOnField();
    void subscribeProperties();
};

}

// KYCStatusViewController.h - the first registration step: PAN, date of birth, terms, KYC check.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationStepState.h"
#include "app/Modules/LoginAndRegistration/ViewModel/RegistrationViewModel.h"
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
class DatePicker;
class View;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class KYCStatusViewModel;
struct KYCOutcome;

/// Implemented by the registration container.
class KYCStatusViewControllerDelegate {
public:
    virtual ~KYCStatusViewControllerDelegate();
    virtual void updateRegistrationView(RegistrationStepState step, std::optional<RegistrationViewModel> const& viewModel,
        std::optional<std::string> const& userId, std::optional<std::string> const& panNumber) = 0;
    /// True while a request of the step runs.
    virtual void verifyKYCInProgress(bool status) = 0;
};

/// The PAN is checked while it is typed, the date of birth comes from a date picker and must
/// lie 18 whole years back, and the terms must be ticked before Verify. A verified new investor
/// gets the success view, whose Create Account asks for a user ID and hands over to the
/// container; anyone else is sent away by an alert.
class KYCStatusViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    KYCStatusViewController();
    ~KYCStatusViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> panTextField { this, "panTextField" };
    ui::Outlet<CustomTextField> dobTextField { this, "dobTextField" };
    ui::Outlet<BlueButton> verifyKYCButton { this, "verifyKYCButton" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };
    ui::Outlet<BlueButton> createAccountButton { this, "createAccountButton" };
    ui::Outlet<ui::Button> calenderButton { this, "calenderButton" };
    ui::Outlet<ui::View> successView { this, "successView" };
    ui::Outlet<ui::ActivityIndicatorView> createAccountActivityIndicator { this, "createAccountActivityIndicator" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::Button> termsButton { this, "termsButton" };

    /// The container; not owning.
    std::weak_ptr<KYCStatusViewControllerDelegate> delegate;
    std::unique_ptr<KYCStatusViewModel> viewModel;
    /// The verified KYC reply, kept for Create Account.
    std::optional<RegistrationViewModel> registrationViewModel;

    void viewDidLoad() override;

    void dobDidBeginEditing();
    void handleDatePicker(ui::DatePicker& sender);
    void dobDidEndEditing(ui::TextField& sender);
    void termsButtonTapped();
    void termsLinkClicked();
    void cancelButtonAction();
    void createAccountTapped();
    /// Acts on a successful KYC outcome.
    void kycResponse(KYCOutcome const& outcome);
    /// Enters (true) or leaves (false) the Create Account progress state.
    void manageView(bool status);

    bool textFieldShouldReturn(ui::TextField& textField) override;
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    void generateUserId();
    void leaveRegistration();

    // The PAN and date the kept reply was given for.
    std::string verifiedPan_;
    std::string verifiedDob_;
};

}

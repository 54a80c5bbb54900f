// RegistrationViewController.h - the new-investor registration container.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/View/ConfirmationViewController.h"
#include "app/Modules/LoginAndRegistration/View/CreateAccountViewController.h"
#include "app/Modules/LoginAndRegistration/View/KYCStatusViewController.h"
#include "app/Modules/LoginAndRegistration/View/RegistrationStepState.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class View;
}

namespace plenwick {

/// Carries a new investor through the KYC, create-account and confirmation steps, one step
/// screen at a time in its page area, with a step indicator and Home. The steps move only
/// forward, each when its screen reports it. Pushed on the signed-out stack by the login
/// screen's "Register".
class RegistrationViewController : public ui::ViewController,
                                   public KYCStatusViewControllerDelegate,
                                   public CreateAccountViewControllerDelegate,
                                   public ConfirmationViewControllerDelegate,
                                   public ToastMessage {
public:
    RegistrationViewController();
    ~RegistrationViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::Button> homeButton { this, "homeButton" };
    ui::Outlet<ui::View> pageView { this, "pageView" };
    ui::Outlet<ui::Label> kycStatusLabel { this, "kycStatusLabel" };
    ui::OptionalOutlet<ui::Label> createAccountLabel { this, "createAccountLabel" };
    ui::OptionalOutlet<ui::Label> confirmationLabel { this, "confirmationLabel" };
    ui::OptionalOutlet<ui::ImageView> kycStatusStepImage { this, "kycStatusStepImage" };
    ui::OptionalOutlet<ui::ImageView> createAccountStepImage { this, "createAccountStepImage" };
    ui::OptionalOutlet<ui::ImageView> confirmationStepImage { this, "confirmationStepImage" };

    RegistrationStepState registrationStep = RegistrationStepState::kycStatusStep;

    void viewDidLoad() override;

    /// Back to the first signed-out screen.
    void homeAction();

    void updateRegistrationView(RegistrationStepState step, std::optional<RegistrationViewModel> const& viewModel,
        std::optional<std::string> const& userId, std::optional<std::string> const& panNumber) override;
    void updateRegistrationView(RegistrationStepState step, std::optional<std::string> const& panNumber,
        std::optional<std::string> const& registrationId) override;
    void verifyKYCInProgress(bool status) override;

    /// The step's screen with what it needs, or none (with a toast when a value is missing).
    std::shared_ptr<ui::ViewController> childVCForState(RegistrationStepState step,
        std::optional<RegistrationViewModel> const& viewModel, std::optional<std::string> const& userId,
        std::optional<std::string> const& panNumber, std::optional<std::string> const& registrationId);
    /// Redraws the step indicator for `registrationStep`.
    void updateLabelFonts();
    /// Puts a step screen into the page area in place of the previous one.
    void addInPageView(std::shared_ptr<ui::ViewController> const& childVC);

private:
    void show(RegistrationStepState step, std::optional<RegistrationViewModel> const& viewModel,
        std::optional<std::string> const& userId, std::optional<std::string> const& panNumber,
        std::optional<std::string> const& registrationId);
};

}

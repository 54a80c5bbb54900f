/*
 * Runs a one-field form by wiring streams rather than handling taps. The field's text and Submit's
 * taps go into the view model; validation results, button states and the busy flag come back out
 * and are bound to the controls, and the reply stream leads to the OTP screen or a toast. The view
 * model has to be built before anything is bound to it, and the subscriptions all end with
 * disposeBag.
 */
#include "app/Modules/LoginAndRegistration/View/ForgetFolioViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/ForgetFolioDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"
#include "app/Modules/LoginAndRegistration/ViewModel/ForgetFolioViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

// Defined here, where ForgetFolioViewModel is a complete type: the header only forward-declares
// it, and the unique_ptr member needs the full type to delete it.
ForgetFolioViewController::ForgetFolioViewController() = default;
ForgetFolioViewController::~ForgetFolioViewController() = default;

void ForgetFolioViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Waits for the view to load, because the bindings read the outlets.
    dataBinding();
}

void ForgetFolioViewController::dataBinding()
{
    viewModel = std::make_unique<ForgetFolioViewModel>(ForgetFolioViewModel::Input { emailTextField->rx().text(), submitButton->rx().tap() },
        ForgetFolioViewModel::Dependency { std::make_shared<ForgetFolioDataController>(), Validation::sharedValidationService() });
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void ForgetFolioViewController::bindProperties()
{
    viewModel->validatedEmailId.bind(validationResult(emailTextField->warningLabel)).disposed(disposeBag);
}

void ForgetFolioViewController::subscribeProperties()
{
    bindFormButtons(*viewModel, *this, *activityIndicator, *submitButton, *cancelButton, disposeBag);
    // A refused request arrives as a reply with success false and is toasted inside
    // pushOtpWithSecretKey(); toastError() handles the stream itself failing.
    viewModel->submited
        .subscribe(
            [this](ForgetFolioReply const& reply) { pushOtpWithSecretKey<ForgetFolioOtpViewController>(*this, reply); },
            toastError(*this))
        .disposed(disposeBag);
}

void ForgetFolioViewController::cancelTapped()
{
    dismiss(true);
}

bool ForgetFolioViewController::textFieldShouldReturn(ui::TextField& textField)
{
    // Return only puts the keyboard away; it does not submit the form.
    textField.resignFirstResponder();
    return true;
}

}

/*
 * Collects a user ID plus an e-mail address or mobile number, and passes the reply on to the OTP
 * screen. Loading the view connects fields and button to the view model, whose results return to
 * the warning labels. The radio buttons decide which of the two contact fields is enabled, and
 * tell the view model through isEmailSelected, so they depend on viewDidLoad having created it.
 */
#include "app/Modules/LoginAndRegistration/View/UnlockUserIDViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/DataController/UnlockUserDataController.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/RecoveryOtpViewControllers.h"
#include "app/Modules/LoginAndRegistration/ViewModel/UnlockUserIdViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

UnlockUserIDViewController::UnlockUserIDViewController() = default;
UnlockUserIDViewController::~UnlockUserIDViewController() = default;

void UnlockUserIDViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void UnlockUserIDViewController::dataBinding()
{
    viewModel = std::make_unique<UnlockUserIdViewModel>(
        UnlockUserIdViewModel::Input { rx::Variable<bool>(true), userIdTextField->rx().text(), emailTextField->rx().text(),
            mobileNumTextField->rx().text(), submitButton->rx().tap() },
        UnlockUserIdViewModel::Dependency { std::make_shared<UnlockUserDataController>(), Validation::sharedValidationService() });
    bindProperties();
    subscribeProperties();
    endEditingOnTap(*this);
}

void UnlockUserIDViewController::bindProperties()
{
    viewModel->validatedUserId.bind(validationResult(userIdTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedEmailId.bind(validationResult(emailTextField->warningLabel)).disposed(disposeBag);
    viewModel->validatedMobile.bind(validationResult(mobileNumTextField->warningLabel)).disposed(disposeBag);
}

void UnlockUserIDViewController::subscribeProperties()
{
    bindFormButtons(*viewModel, *this, *activityIndicator, *submitButton, *cancelButton, disposeBag);
    // The reply is handed on whole, without a look at its contents here; errors of the stream
    // become a toast.
    viewModel->submited
        .subscribe(
            [this](UnlockReply const& reply) { pushOtpWithSecretKey<UnlockUserIdOtpViewController>(*this, reply); },
            toastError(*this))
        .disposed(disposeBag);
}

void UnlockUserIDViewController::clear(CustomTextField& field)
{
    // The text has to be emptied before the event goes out, since listeners read the field when
    // they are notified.
    field.setText("");
    field.sendActions(ui::ControlEvent::ValueChanged);
}

void UnlockUserIDViewController::radioButtonTapped(ui::Button& sender)
{
    // Both are switched off first so that one button at most is left selected. The branches read
    // the buttons rather than sender; a sender that is neither leaves both off and changes no
    // field.
    emailButton->setSelected(false);
    mobileNumButton->setSelected(false);
    sender.setSelected(true);
    if (emailButton->isSelected()) {
        emailTextField->setEnabled(true);
        mobileNumTextField->setEnabled(false);
        clear(*mobileNumTextField);
        // Set after the mobile field is emptied, so no old number is left in it when the choice
        // changes.
        viewModel->isEmailSelected.setValue(true);
        emailTextField->becomeFirstResponder();
    } else if (mobileNumButton->isSelected()) {
        emailTextField->setEnabled(false);
        clear(*emailTextField);
        mobileNumTextField->setEnabled(true);
        viewModel->isEmailSelected.setValue(false);
        // The field must be enabled by now, as a disabled one does not take the focus.
        mobileNumTextField->becomeFirstResponder();
    }
}

void UnlockUserIDViewController::cancelTapped()
{
    dismiss(true);
}

bool UnlockUserIDViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

}

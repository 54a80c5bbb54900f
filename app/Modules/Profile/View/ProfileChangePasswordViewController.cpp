/*
 * Turns three password fields and a button into a change request and reacts to its reply. A view
 * model built on load checks the fields and sends the request; its streams feed the warning
 * labels, the busy state and the outcome. A refusal or an error leaves the investor on the form
 * with a toast, while success leads through an alert to the root screen and a logout.
 */
#include "app/Modules/Profile/View/ProfileChangePasswordViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/View/FormBindings.h"
#include "app/Modules/Profile/ViewModel/ProfileChangePasswordViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ProfileChangePasswordViewController::ProfileChangePasswordViewController() = default;
ProfileChangePasswordViewController::~ProfileChangePasswordViewController() = default;

void ProfileChangePasswordViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    dataBinding();
}

void ProfileChangePasswordViewController::dataBinding()
{
    // The view model is a local and is gone when this method returns. What lives on are the
    // subscriptions in disposeBag, so each stream used must be bound here.
    ProfileChangePasswordViewModel viewModel({ oldPasswordTextField->rx().text(), newPasswordTextField->rx().text(),
                                                 confirmPasswordTextField->rx().text(), changePasswordButton->rx().tap() },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    // Each field owns its warning label, so a bad confirmation is reported under the confirmation
    // and not under the new password.
    viewModel.validatedOldPassword.bind(validationResult(oldPasswordTextField->warningLabel)).disposed(disposeBag);
    viewModel.validatedNewPassword.bind(validationResult(newPasswordTextField->warningLabel)).disposed(disposeBag);
    viewModel.validatedConfirmPassword.bind(validationResult(confirmPasswordTextField->warningLabel)).disposed(disposeBag);
    bindFormState(*this, disposeBag, { viewModel.submiting, viewModel.submitEnabled, viewModel.otherBtnEnabled },
        *activityIndicator, *changePasswordButton, *backButton);
    // Two kinds of failure arrive by different ways: a reply with success false carries its own
    // message, while a stream error goes to toastError.
    viewModel.submited
        .subscribe(
            [this](StatusReply const& reply) {
                if (reply.success)
                    showSuccess();
                else
                    showToastMessage(reply.message);
            },
            toastError(*this))
        .disposed(disposeBag);
    endEditingOnTap(*this);
}

void ProfileChangePasswordViewController::showSuccess()
{
    auto alert = std::make_shared<ui::AlertController>("", "Password Changed Successfully", ui::AlertControllerStyle::Alert);
    // The alert can outlive this screen: it reaches it through a weak reference.
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default,
        [weak = weakSelfAs<ProfileChangePasswordViewController>()](
            ui::AlertAction&) {
            // The locked reference keeps the screen alive to the end of this handler. That matters
            // because the pop takes the screen off the stack before logoutAPI is called on it.
            auto self = weak.lock();
            if (!self)
                return;
            if (auto* navigation = self->navigationController())
                navigation->popToRootViewController(true);
            self->logoutAPI();
        }));
    // Nothing is popped yet; the form stays beneath the alert until "OK" is tapped.
    present(alert, true);
}

void ProfileChangePasswordViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

bool ProfileChangePasswordViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

}

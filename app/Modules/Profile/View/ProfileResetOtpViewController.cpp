/*
 * Runs the OTP step of a contact change for both the e-mail and the mobile screen. On load it
 * builds a set of streams from the code field and the submit and resend buttons, and binds them to
 * the view. Submitting and resending report separately, each with its own spinner and reply. Only
 * an accepted submit leads on, through an alert, to leaveAfterConfirmation; derived screens can
 * replace that step and the source of the streams.
 */
#include "app/Modules/Profile/View/ProfileResetOtpViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/ViewModel/ProfileResetOtpViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

ProfileResetOtpViewController::ProfileResetOtpViewController() = default;
ProfileResetOtpViewController::~ProfileResetOtpViewController() = default;
ProfileResetEmailViewController::ProfileResetEmailViewController() = default;
ProfileResetEmailViewController::~ProfileResetEmailViewController() = default;
ProfileResetMobileViewController::ProfileResetMobileViewController() = default;
ProfileResetMobileViewController::~ProfileResetMobileViewController() = default;

void ProfileResetOtpViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    // This content type lets the system offer a code received by message above the keyboard.
    enterOtpTextField->textContentType = "oneTimeCode";
    dataBinding();
}

void ProfileResetOtpViewController::dataBinding()
{
    // A virtual call, made while the view loads and not in the constructor, where a derived
    // override would not yet be reached.
    auto viewModel = makeViewModel();

    viewModel.validatedOtp.bind(validationResult(enterOtpTextField->warningLabel)).disposed(disposeBag);
    // The keyboard is closed on each value of the stream, so it goes both when a submit starts and
    // when it ends.
    viewModel.submiting
        .subscribe([this](bool busy) {
            showActivity(*submitActivityIndicator, busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel.resending
        .subscribe([this](bool busy) {
            showActivity(*resendActivityIndicator, busy);
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    // The resend button follows otherBtnEnabled, not submitEnabled, so it does not depend on the
    // same stream as the submit button.
    viewModel.submitEnabled.subscribe([this](bool enabled) { setSubmitButton(*submitButton, enabled); }).disposed(disposeBag);
    viewModel.otherBtnEnabled.subscribe([this](bool enabled) { setSecondaryButton(*resendButton, enabled); }).disposed(disposeBag);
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
    // A resend shows the reply's message whether it succeeded or not, and the screen stays open
    // for the code.
    viewModel.resent
        .subscribe([this](StatusReply const& reply) { showToastMessage(reply.message); }, toastError(*this))
        .disposed(disposeBag);
    endEditingOnTap(*this);
}

OtpConfirmStreams ProfileResetOtpViewController::makeViewModel()
{
    // The tap streams are taken from the outlets, so this can run only once the view tree is
    // loaded.
    return ProfileResetOtpViewModel({ enterOtpTextField->rx().text(), submitButton->rx().tap(), resendButton->rx().tap() },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });
}

void ProfileResetOtpViewController::leaveAfterConfirmation(ui::NavigationController& navigation)
{
    navigation.popToRootViewController(true);
}

void ProfileResetOtpViewController::showSuccess()
{
    auto alert = std::make_shared<ui::AlertController>("",
        "Your Change of Contact Details request has been updated successfully", ui::AlertControllerStyle::Alert);
    // The alert can outlive this screen: it reaches the stack through a weak reference.
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default,
        [weak = weakSelfAs<ProfileResetOtpViewController>()](ui::AlertAction&) {
            // If the screen is gone or is in no stack, the pointer is null and "OK" merely closes
            // the alert.
            auto self = weak.lock();
            if (auto* navigation = self ? self->navigationController() : nullptr)
                self->leaveAfterConfirmation(*navigation);
        }));
    present(alert, true);
}

void ProfileResetOtpViewController::backTapped()
{
    // Going back drops only this screen and returns to the form, unlike a confirmed change, which
    // goes to the root.
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

bool ProfileResetOtpViewController::textFieldShouldReturn(ui::TextField& textField)
{
    textField.resignFirstResponder();
    return true;
}

}

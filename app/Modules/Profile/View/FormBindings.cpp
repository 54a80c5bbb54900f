/*
 * Subscribes a form's controls to its view model's streams. bindContactChange adds the verdict,
 * the replies and the tap that ends editing to what bindFormState sets up. The handlers keep
 * references to the screen and its controls, so these must last as long as the subscriptions in
 * `bag`.
 */
#include "app/Modules/Profile/View/FormBindings.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "platform/json/Dict.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

void bindFormState(ui::ViewController& screen, rx::DisposeBag& bag, FormState const& state,
    ui::ActivityIndicatorView& indicator, BlueButton& submit, ui::Button& other)
{
    // Runs at both ends of a request: the indicator follows the flag, while the keyboard is
    // dismissed either way.
    state.submiting
        .subscribe([&screen, &indicator](bool busy) {
            showActivity(indicator, busy);
            screen.view()->endEditing(true);
        })
        .disposed(bag);
    state.submitEnabled.subscribe([&submit](bool enabled) { setSubmitButton(submit, enabled); }).disposed(bag);
    state.otherBtnEnabled.subscribe([&other](bool enabled) { setSecondaryButton(other, enabled); }).disposed(bag);
}

void bindContactChange(ui::ViewController& screen, ToastMessage& toaster, rx::DisposeBag& bag, ContactChange const& change,
    CustomTextField& field, ui::ActivityIndicatorView& indicator, BlueButton& submit, ui::Button& back,
    std::function<std::shared_ptr<ui::ViewController>()> otpScreen)
{
    change.validated.bind(validationResult(field.warningLabel)).disposed(bag);
    bindFormState(screen, bag, change.state, indicator, submit, back);
    change.submited
        .subscribe(
            [&screen, &toaster, otpScreen = std::move(otpScreen)](ProfileDataReply const& reply) {
                // A refusal stops here with its toast and leaves the form open for another try;
                // errors of the stream go to toastError instead.
                if (!reply.success) {
                    toaster.showToastMessage(reply.message);
                    return;
                }
                // The maker is called for each accepted reply, so a second change gets a new
                // screen. Without a screen or a navigation controller nothing is pushed.
                auto otp = otpScreen();
                if (auto* navigation = screen.navigationController(); otp && navigation)
                    navigation->pushViewController(otp, true);
            },
            toastError(toaster))
        .disposed(bag);
    endEditingOnTap(screen);
}

}

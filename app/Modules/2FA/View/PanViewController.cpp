/*
 * Runs the PAN screen. Loading the view builds the view model from the field, the verify button
 * and the opener's values, then binds its streams to the controls. A tap on verify comes back from
 * the view model as a reply, which either shows a toast or dismisses the screen and informs the
 * opener. The subscriptions are kept in disposeBag, so they end with the screen.
 */
#include "app/Modules/2FA/View/PanViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Modules/2FA/DataController/TwoFactorDataController.h"
#include "app/Modules/2FA/View/AttributedString.h"
#include "app/Modules/2FA/View/PANSuccessProtocol.h"
#include "platform/rx/Error.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace plenwick {

PANSuccessProtocol::~PANSuccessProtocol() = default;

PanViewController::PanViewController() = default;
PanViewController::~PanViewController() = default;

void PanViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    validationOnField();
    investerPanTxtField->delegate = selfAs<ui::TextFieldDelegate>();
    investerPanTxtField->autocapitalizationType = ui::AutocapitalizationType::AllCharacters;
}

void PanViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    headerLabel->setAttributedText(AttributedString().attribbutedTitle(message));
}

void PanViewController::viewDidAppear(bool animated)
{
    ui::ViewController::viewDidAppear(animated);
    investerPanTxtField->becomeFirstResponder();
}

void PanViewController::cancelAction()
{
    dismiss(true);
}

bool PanViewController::textFieldShouldReturn(ui::TextField& textField)
{
    // Return only puts the keyboard away; the PAN is sent by the verify button alone.
    textField.resignFirstResponder();
    return true;
}

void PanViewController::validationOnField()
{
    // The user ID and secret link are copied into the variables here, so the opener must set both
    // before the view loads; a later change to the members does not reach the requests.
    viewModel.emplace(PANViewModel::Input { investerPanTxtField->rx().text(), rx::Variable<std::string>(userID.value_or("")),
                          rx::Variable<std::string>(secretKey.value_or("")), verifyBtnOutlet->rx().tap() },
        PANViewModel::Dependency { std::make_shared<TwoFactorDataController>(), Validation::sharedValidationService() });
    viewModel->validatedPanNo.bind(validationResult(investerPanTxtField->warningLabel)).disposed(disposeBag);
    viewModel->verifying.bind(activityIndicatorViewOutlet->rx().isAnimating()).disposed(disposeBag);
    subscribeProperties();
}

void PanViewController::subscribeProperties()
{
    viewModel->verifyButtonEnabled.bind(enabledLook(*verifyBtnOutlet)).disposed(disposeBag);
    viewModel->otherButtonEnabled.bind(enabledLook(*cancelButton)).disposed(disposeBag);
    viewModel->verifying
        .subscribe([this](bool busy) {
            activityIndicatorViewOutlet->setHidden(!busy);
            // Runs for each value of the stream, so the keyboard is put away when a verification
            // starts and again when it ends.
            view()->endEditing(true);
        })
        .disposed(disposeBag);
    viewModel->verified
        .subscribe(
            [this](TwoFactorReply const& reply) {
                auto const& [success, replyMessage, _] = reply;
                // A failed reply leaves the screen and its subscriptions in place, so the user can
                // correct the text and tap verify again.
                if (!success) {
                    showToastMessage(replyMessage);
                    return;
                }
                // The login screen continues only once this screen is gone.
                dismiss(false, [delegate = delegate] {
                    // The callback holds its own weak copy of the delegate and not this screen; an
                    // opener that is already gone is skipped.
                    if (auto opener = delegate.lock())
                        opener->panVerificatiedSuccessfully();
                });
            },
            [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
}

}

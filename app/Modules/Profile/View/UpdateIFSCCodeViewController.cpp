/*
 * Sends a corrected IFSC code and carries the accepted one back into the bank entry. Loading the
 * view builds the view model from the field, the button and the opener's values, then ties its
 * streams to the warning label, the control states and the reply handling. An accepted reply goes
 * through showSuccessAlert, which updates the entry before the alert whose OK pops the screen; a
 * refused one only shows a toast.
 */
#include "app/Modules/Profile/View/UpdateIFSCCodeViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/View/FormBindings.h"
#include "app/Modules/Profile/ViewModel/UpdateIFSCCodeViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

UpdateIFSCCodeViewController::UpdateIFSCCodeViewController() = default;
UpdateIFSCCodeViewController::~UpdateIFSCCodeViewController() = default;

void UpdateIFSCCodeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    dataBinding();
}

void UpdateIFSCCodeViewController::dataBinding()
{
    // The account and the folio number are read once, here, so the opener must set both before the
    // view loads; a later change is not sent. An absent one goes out as an empty string.
    std::string accountNumber = modelObj ? modelObj->accountNumber.value_or("") : "";
    UpdateIFSCCodeViewModel viewModel({ ifscCodeField->rx().text(), submitButton->rx().tap(),
                                          rx::Variable<std::string>("MINOR"),
                                          rx::Variable<std::string>(folioNumber.value_or("")),
                                          rx::Variable<std::string>(accountNumber) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });

    // The view model is a local variable: what lasts beyond this method are the subscriptions kept
    // in disposeBag.
    viewModel.validatedIFSCCode.bind(validationResult(ifscCodeField->warningLabel)).disposed(disposeBag);
    bindFormState(*this, disposeBag, { viewModel.submiting, viewModel.submitEnabled, viewModel.otherBtnEnabled },
        *submitActivityIndicator, *submitButton, *backButton);
    viewModel.submited
        .subscribe(
            [this](IFSCUpdateReply const& reply) {
                // A refusal leaves the bank entry and the screen as they are.
                if (reply.success)
                    showSuccessAlert(reply.payload.value_or(""));
                else
                    showToastMessage(reply.message);
            },
            toastError(*this))
        .disposed(disposeBag);
    endEditingOnTap(*this);
}

void UpdateIFSCCodeViewController::showSuccessAlert(std::string const& ifscCode)
{
    // Written before the alert goes up, so the shared entry already holds the new code when OK is
    // tapped. Without an entry the alert still appears.
    if (modelObj)
        modelObj->ifscCode = ifscCode;
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString("IFSC code updated successfully."),
        ui::AlertControllerStyle::Alert);
    // The alert can outlive this screen: it reaches the stack through a weak reference.
    alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default,
        [weak = weak_from_this()](ui::AlertAction&) {
            auto self = weak.lock();
            // If the screen is gone or has no navigation controller, OK pops nothing.
            if (auto* navigation = self ? self->navigationController() : nullptr)
                navigation->popViewController(true);
        }));
    present(alert, true);
}

void UpdateIFSCCodeViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}

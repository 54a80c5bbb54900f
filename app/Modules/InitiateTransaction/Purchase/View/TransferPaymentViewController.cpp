/*
 * Runs a transfer payment screen whose fields and view model come from a derived class. On load
 * the fields' texts and Proceed's taps go into the view model, and its validation results come
 * back as warnings beside the same fields. Proceed looks enabled only while the form is valid and
 * the declaration is ticked, so both the validity subscription and the tick handler recompute it.
 * An approval's outcome leads to the success screen or a failure notice. The view model must be
 * set before the view loads, otherwise nothing is bound.
 */
#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/PurchaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PaymentSuccess.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/TransferPaymentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "app/Shell/CancelAction.h"
#include "platform/rx/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <algorithm>

namespace plenwick {

// The form is kept by reference, so it must outlive the screen.
TransferPaymentViewController::TransferPaymentViewController(TransferForm const& form)
    : API(std::make_shared<PurchaseDataController>())
    , form_(form)
{
}

TransferPaymentViewController::~TransferPaymentViewController() = default;

void TransferPaymentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    auto self = selfAs<ui::TextFieldDelegate>();
    // Only name fields get this delegate, since they alone have their typing filtered.
    for (auto* field : fields()) {
        if (isNameField(*field))
            field->delegate = self;
    }
    setProceedEnabled(false);
    if (transferViewModel()) {
        bindFields();
        subscribeProperties();
    }
    view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([this](ui::TapGestureRecognizer&) {
        view()->endEditing(true);
    }));
}

void TransferPaymentViewController::bindFields()
{
    auto& model = *transferViewModel();
    // Position ties everything together: text, validation result and warning label with the same
    // index belong to one field, so fields() must keep the form's order.
    auto shown = fields();
    std::vector<rx::Observable<std::string>> texts;
    for (auto* field : shown)
        texts.push_back(field->rx().text());
    model.bind(texts, proceedButton->rx().tap(), { API, Validation::sharedValidationService() });
    // The loop stops at the shorter list, so seven fields with five results bind the first five
    // warnings.
    for (std::size_t index = 0; index < shown.size() && index < model.validated.size(); ++index)
        model.validated[index].bind(validationResult(shown[index]->warningLabel)).disposed(disposeBag);
}

// Finds the field by address and reads the rule at the same index: the sixth field is a name field
// when form_.fields[5] has the name rule. An unknown field, or one past the form's end, is not a
// name field.
bool TransferPaymentViewController::isNameField(ui::TextField const& textField) const
{
    auto shown = fields();
    auto found = std::ranges::find(shown, &textField);
    auto index = static_cast<std::size_t>(found - shown.begin());
    return found != shown.end() && index < form_.fields.size() && form_.fields[index].rule == TransferField::Rule::name;
}

void TransferPaymentViewController::subscribeProperties()
{
    auto* model = transferViewModel();
    model->proceedEnabled->subscribe([this, model](bool valid) {
        // Kept because a later tick of the declaration needs the last validity without a new
        // emission.
        model->isValid = valid;
        setProceedEnabled(valid && checkButton->isSelected());
    }).disposed(disposeBag);
    overlayWhileBusy(*model->approving).disposed(disposeBag);
    disableWhileBusy({ proceedButton }, { *model->approving }).disposed(disposeBag);
    model->apiSucceeded->subscribe(
        [this](PaymentOutcome const& outcome) {
            if (outcome.success)
                successView(outcome.value);
            else
                showApprovalFailure(*this, outcome.message);
        },
        [this](std::exception_ptr error) { showToastMessage(rx::localizedDescription(error)); })
        .disposed(disposeBag);
}

void TransferPaymentViewController::setProceedEnabled(bool enabled)
{
    setEnabledLook(*proceedButton, enabled);
}

// Flips the tick, then combines it with the stored validity: ticking an invalid form leaves
// Proceed disabled, and unticking a valid one disables it.
void TransferPaymentViewController::declarationButtonChecked()
{
    checkButton->setSelected(!checkButton->isSelected());
    auto* model = transferViewModel();
    setProceedEnabled(checkButton->isSelected() && model && model->isValid);
}

void TransferPaymentViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(false);
}

void TransferPaymentViewController::cancelAction()
{
    askToLeaveFlow(shared_from_this());
}

void TransferPaymentViewController::cancel()
{
    leaveFlow(*this);
}

// A missing transaction id is passed on as empty text, and without a view model the purchase
// counts as not from a favorite.
void TransferPaymentViewController::successView(std::optional<std::string> const& transactionId)
{
    auto* model = transferViewModel();
    pushPurchaseSuccess(*this, transactionId.value_or(""), model && model->requestModel.isFromFavorite);
}

// The range is ignored, so the verdict rests on the replacement text alone; fields without the
// name rule accept every edit.
bool TransferPaymentViewController::shouldChangeCharactersIn(ui::TextField& textField, ui::Range,
    std::string const& replacementString)
{
    if (!isNameField(textField))
        return true;
    return acceptsNameReplacement(replacementString);
}

}

#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/EstimatedExitLoad.h"
#include "app/Modules/InitiateTransaction/Common/View/SelectValuePageImpl.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "platform/rx/Error.h"

namespace plenwick {

template class SelectValuePage<SelectAmountViewModel>;

SelectAmountViewController::SelectAmountViewController()
    : API(std::make_shared<SwitchDataController>())
{
}

SelectAmountViewController::~SelectAmountViewController() = default;

void SelectAmountViewController::initViewModel(std::optional<SelectAmountModel> modelObj)
{
    if (!viewModel)
        viewModel = std::make_shared<SelectAmountViewModel>(std::move(modelObj));
}

void SelectAmountViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initViewModel(std::nullopt);
    allUnits->setSelected(false);
    showSavedChoice(viewModel->isAmountSelected());
    dataBinding();
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
}

void SelectAmountViewController::prepare(SwitchModel const& request)
{
    transactionType = TransactType::switchTrans;
    initViewModel(request.selectAmountModel);
    viewModel->prepare(request, targetLimits ? targetLimits() : std::nullopt);
}

void SelectAmountViewController::collect(SwitchModel& request)
{
    if (viewModel)
        viewModel->collect(request);
    else
        request.selectAmountModel.reset();
}

rx::Observable<bool> SelectAmountViewController::validity()
{
    return validity_.asObservable();
}

void SelectAmountViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (viewModel) // the target's limits may have changed since the last check
        viewModel->validateValue(viewModel->valueString.value());
    validity_.setValue(isValid);
    if (!isWebViewOpen)
        getSourceValidation();
    isWebViewOpen = false;
}

void SelectAmountViewController::getSourceValidation()
{
    if (!viewModel)
        return;
    auto weak = weakSelfAs<SelectAmountViewController>();
    validationRequest_.setDisposable(viewModel->schemeValidations(API, transactionType.value_or(TransactType::switchTrans))
        .subscribe(
            [weak](SchemeValidationViewReply const& reply) {
                auto self = weak.lock();
                if (!self || !self->viewModel)
                    return;
                // Without the source's limits no amount passes: the investor is told why.
                if (!reply.success)
                    self->showToastMessage(reply.message);
                else if (reply.payload)
                    self->viewModel->validateValue(self->valueTextField ? self->valueTextField->text() : self->viewModel->valueString.value());
            },
            [weak](std::exception_ptr const& error) {
                if (auto self = weak.lock())
                    self->showToastMessage(rx::localizedDescription(error));
            }));
}

void SelectAmountViewController::buttonSelectionAction(ui::Button* sender)
{
    selectModeButton(sender);
    if (viewModel)
        viewModel->setAmountSelected(amountButton && amountButton->isSelected());
    setTextField(sender);
}

void SelectAmountViewController::setTextField(ui::Button* sender)
{
    if (!viewModel)
        return;
    // The flag goes before the clear, so the emptied value is not kept as "all free units".
    viewModel->isAllFreeUnit = false;
    setValueText("");
    fillValueField(sender, viewModel->schemeValue() ? viewModel->schemeValue()->freeValueUnits.value_or(0) : 0);
}

void SelectAmountViewController::exitLoadClicked()
{
    isWebViewOpen = true;
    showEstimatedExitLoad(*this, viewModel ? viewModel->folio().value_or("") : "", viewModel ? viewModel->sourceSchemeCode().value_or("") : "");
}

}

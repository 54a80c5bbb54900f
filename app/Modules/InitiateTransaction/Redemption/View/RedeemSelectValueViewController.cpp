/*
 * Runs the redemption's value page between the wizard, which calls prepare and collect, and the
 * view model, which holds the value and the scheme's limits. An appearance after a change of
 * scheme asks for new limits, and their reply triggers another check of the value. The mode
 * buttons switch between amount and units and reset the field. The reply handlers hold the page
 * weakly, so a late answer does nothing once the page is gone.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"

#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/EstimatedExitLoad.h"
#include "app/Modules/InitiateTransaction/Common/View/SelectValuePageImpl.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "platform/rx/Error.h"

namespace plenwick {

// The one instantiation that the header's extern template declaration relies on; without it the
// members of the template could be left undefined at link time.
template class SelectValuePage<RedeemSelectValueViewModel>;

RedeemSelectValueViewController::RedeemSelectValueViewController()
    : API(std::make_shared<RedemptionDataController>())
{
}

RedeemSelectValueViewController::~RedeemSelectValueViewController() = default;

void RedeemSelectValueViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // A page loaded without a call to prepare gets an empty view model here, because the lines
    // below dereference it.
    if (!viewModel)
        viewModel = std::make_shared<RedeemSelectValueViewModel>(std::nullopt);
    showSavedChoice(viewModel->redeemSelectAmountModel.isAmount);
    dataBinding();
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
}

void RedeemSelectValueViewController::prepare(RedeemModel const& request)
{
    transactionType = TransactType::redeem;
    if (!viewModel)
        viewModel = std::make_shared<RedeemSelectValueViewModel>(request.selectAmountModel);
    viewModel->prepare(request);
}

void RedeemSelectValueViewController::collect(RedeemModel& request)
{
    // Without a view model the request's value is cleared, so no earlier value stays behind in it.
    if (viewModel)
        viewModel->collect(request);
    else
        request.selectAmountModel.reset();
}

rx::Observable<bool> RedeemSelectValueViewController::validity()
{
    return validity_.asObservable();
}

void RedeemSelectValueViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (!viewModel)
        return;
    if (viewModel->takeSchemeChange())
        getSourceValidation();
    // Checks the value without waiting for the limits just asked for; the reply handler checks it
    // again once they have come.
    viewModel->validateValue(viewModel->valueString.value());
}

void RedeemSelectValueViewController::getSourceValidation()
{
    auto weak = weakSelfAs<RedeemSelectValueViewController>();
    validationRequest_.setDisposable(viewModel->redeemValidation(API, transactionType.value_or(TransactType::redeem))
        .subscribe(
            [weak](StatusReply const& reply) {
                auto self = weak.lock();
                if (!self || !self->viewModel)
                    return;
                // Without the scheme's limits no value passes: the investor is told why.
                if (!reply.success)
                    self->showToastMessage(reply.message);
                // The text field comes first because its text may have changed while the request
                // was out; valueString stands in when there is no field.
                self->viewModel->validateValue(self->valueTextField ? self->valueTextField->text() : self->viewModel->valueString.value());
            },
            [weak](std::exception_ptr const& error) {
                if (auto self = weak.lock())
                    self->showToastMessage(rx::localizedDescription(error));
            }));
}

void RedeemSelectValueViewController::buttonSelectionAction(ui::Button* sender)
{
    // The buttons must switch first, since isAmount is read from amountButton's new state.
    selectModeButton(sender);
    if (viewModel)
        viewModel->redeemSelectAmountModel.isAmount = amountButton && amountButton->isSelected();
    setTextField(sender);
}

void RedeemSelectValueViewController::setTextField(ui::Button* sender)
{
    if (!viewModel)
        return;
    // The flag and the text are reset before the field is filled, so a figure is not carried into
    // another mode: 5000 typed as an amount does not become 5000 units. Unknown free units count
    // as 0.
    viewModel->isAllFreeUnit = false;
    setValueText("");
    fillValueField(sender, viewModel->schemeValueModel() ? viewModel->schemeValueModel()->freeValueUnits.value_or(0) : 0);
}

void RedeemSelectValueViewController::exitLoadClicked()
{
    showEstimatedExitLoad(*this, viewModel ? viewModel->folioNumber().value_or("") : "",
        viewModel ? viewModel->schemeCode().value_or("") : "");
}

}

/*
 * Lets the investor choose a target scheme and an amount, and asks the server for the limits of
 * that choice. `prepare` supplies the view model and the source's details before the view loads,
 * and `collect` copies the result back into the request. A scheme picked by hand, a reopened plan
 * and a return to the page all lead to `schemeValidations`. The view model holds the state these
 * paths share, and its streams drive the warning, the amount section and the validity told to the
 * wizard.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexTargetViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/AmountWords.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchListViewModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexTargetViewModel.h"
#include "platform/rx/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

#include <utility>

namespace plenwick {

FlexIndexTargetViewController::FlexIndexTargetViewController()
    : API(std::make_shared<FlexIndexDataController>())
{
}

FlexIndexTargetViewController::~FlexIndexTargetViewController()
{
    // Ends the subscriptions first, while the members that their closures reach through `this`
    // still exist.
    disposeBag = rx::DisposeBag();
}

void FlexIndexTargetViewController::initViewModel(std::optional<PurchaseSchemeModel> const& modelObj)
{
    viewModel = std::make_shared<FlexIndexTargetViewModel>(modelObj);
}

void FlexIndexTargetViewController::prepare(FlexIndexRequestModel const& request)
{
    auto const& source = request.sourceSchemeModel;
    transactionType = TransactType::flexIndex;
    isDistributor = goesThroughDistributor(request.distributorModel);
    folioNumber = source ? source->folioNumber : std::nullopt;
    // Only the first request fills the view model, so a target and amount already entered survive
    // a later `prepare`.
    if (!viewModel)
        initViewModel(request.purchaseSchemeModel);
    // Set outside the guard, so that a source changed on an earlier page also reaches a view model
    // that already exists.
    viewModel->sourceSchemeCode = source ? source->schemeCode : std::nullopt;
}

void FlexIndexTargetViewController::collect(FlexIndexRequestModel& request)
{
    // Hands over a copy, or clears the request's part when the page was not prepared.
    request.purchaseSchemeModel = viewModel ? std::optional(viewModel->purchaseSchemeModel) : std::nullopt;
}

rx::Observable<bool> FlexIndexTargetViewController::validity()
{
    return validity_.asObservable();
}

void FlexIndexTargetViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    amountTextField->delegate = selfAs<ui::TextFieldDelegate>();
    connectSchemeField();
    if (!viewModel)
        return;
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    // The saved amount goes into the field before `dataBinding` connects the field's text to the
    // view model.
    amountTextField->setText(viewModel->amount.value());
    // Placed now, so that the field's first drawing (when the amount section first shows)
    // does not wipe a message the limits gave a reopened plan's amount.
    amountTextField->showWarningLabelWithString("");
    dataBinding();
    // A code present at loading belongs to a reopened plan. The list is fetched to find the
    // scheme's full row, and the limits are asked for once it is found.
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
}

void FlexIndexTargetViewController::viewWillAppear(bool animated)
{
    SchemePickPage::viewWillAppear(animated);
    // `std::exchange` yields the old flag while setting it, so the first appearance makes no check
    // here and later ones may. It stands first in the condition so that the flag is set even
    // without a view model.
    if (std::exchange(shownBefore_, true) && viewModel && viewModel->needsCheckAgain(folioNumber))
        schemeValidations();
}

void FlexIndexTargetViewController::dataBinding()
{
    auto& vm = *viewModel;
    // The amount is passed as a live stream, but the scheme name as a variable holding the field's
    // present text. Later names come from the view model and are written to the field and the
    // label below.
    vm.bind({
        .amount = amountTextField ? amountTextField->rx().text().asObservable() : rx::just(std::string()),
        .schemeName = rx::Variable<std::string>(schemeTextField ? schemeTextField->text() : std::string()),
    });
    vm.validatedAmountObservable->bind(validationResult(amountTextField->warningLabel)).disposed(disposeBag);
    showAmountWords(vm.spelledOut.asObservable(), *amountTextField, *spellAmountLabel, *amountTextField->warningLabel).disposed(disposeBag);
    vm.schemeName.asObservable()
        .subscribe([this](std::string const& name) {
            if (schemeTextField)
                schemeTextField->setText(name);
            schemeNameLabel->setText(name);
        })
        .disposed(disposeBag);
    reportValidity(*vm.allFieldValid);
    // The amount section follows the limits: it is hidden while there are no valid ones, so an
    // amount is asked for only for an accepted target.
    vm.isValidationModelValid.asObservable()
        .subscribe([this](bool valid) {
            amountView->setHidden(!valid);
        })
        .disposed(disposeBag);
}

void FlexIndexTargetViewController::didSelectScheme(SchemeModel const& scheme)
{
    if (!viewModel)
        return;
    // The scheme is stored before the check, because `schemeValidations` takes the code from the
    // view model.
    viewModel->updateSchemeData(scheme);
    schemeValidations();
    // A new target starts without an amount: 5000 typed for the former one is dropped. The view
    // model is emptied separately because setting a field's text is not an edit.
    amountTextField->setText("");
    viewModel->emptyAmount();
}

void FlexIndexTargetViewController::schemeValidations()
{
    // Without a chosen target there is nothing to ask the server, so no request is made.
    if (!viewModel || viewModel->schemeCode.value().empty())
        return;
    // A missing type falls back to flex index and a missing folio to an empty text. The work is
    // tracked in `activity`, which the overlay set up in `viewDidLoad` follows.
    underOverlay<FlexIndexValidationReply>(*this,
        viewModel->schemeValidations(API, transactionType.value_or(TransactType::flexIndex), folioNumber.value_or("")), viewModel->activity,
        [this](FlexIndexValidationReply const& reply) {
            // A refused target (the source itself, say) keeps Next grey; the investor is told why.
            if (!reply.success)
                showToastMessage(reply.message);
        },
        disposeBag);
}

void FlexIndexTargetViewController::listTargetScheme()
{
    SwitchListViewModel lookup;
    // A failure can arrive as an unsuccessful reply or as a stream error. Both show a message and
    // leave the reopened plan's target as it was.
    trackRequest(lookup.targetSchemeList(transactionAPI, false, transactionType.value_or(TransactType::flexIndex)), viewModel->activity)
        .subscribe(
            [this](SchemeRowsReply const& reply) {
                if (!reply.success) {
                    showToastMessage(reply.message);
                    return;
                }
                // A successful reply without a payload changes nothing and shows no message.
                if (reply.payload)
                    filterSchemeViewModel(*reply.payload);
            },
            [this](std::exception_ptr const& error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void FlexIndexTargetViewController::filterSchemeViewModel(std::vector<SchemeCellViewModel> const& schemeCellVMs)
{
    auto scheme = FlexIndexTargetViewModel::filterSchemeWithSchemeCode(schemeCellVMs, viewModel->schemeCode.value());
    // A saved target that is no longer in the list leaves the view model untouched, and no limits
    // are requested from here.
    if (!scheme)
        return;
    // The reopened plan's own target: it keeps the amount saved with it.
    viewModel->updateSchemeData(*scheme, /*chosenNow=*/false);
    // Follows the update, so that the limits are asked for the scheme just stored; unlike
    // `didSelectScheme`, nothing here empties the amount.
    schemeValidations();
}

}

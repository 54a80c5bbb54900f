/*
 * Lets the investor pick the target scheme of an STP and has the server check it. `prepare` takes
 * over the source details, loading the view binds the controls, and a picked scheme goes to the
 * view model and then to `schemeValidations`, whose reply is either passed to the view model or
 * shown as a message. A reopened plan's target is first looked up in the scheme list and then
 * checked in the same way. `collect` writes the target back into the request, and the transfer
 * page reads the limits and the change flag from here.
 */
#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeOptionBindings.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

#include <utility>

namespace plenwick {

STPTargetSchemeViewController::STPTargetSchemeViewController()
    : API(std::make_shared<STPDataController>())
{
}

STPTargetSchemeViewController::~STPTargetSchemeViewController()
{
    // The bindings call into the view model, which goes before the page's bag.
    disposeBag = rx::DisposeBag();
}

void STPTargetSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<STPTargetSchemeViewModel>(std::nullopt);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    connectSchemeField();
    dataBinding();
    // A code at this point came with the request's target, which may have been read back without a
    // name, so the full scheme is looked up in the list. A fresh plan has no code and waits for a
    // pick.
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
}

void STPTargetSchemeViewController::viewWillAppear(bool animated)
{
    TargetSchemePage::viewWillAppear(animated);
    // The exchange stands first so that the page is marked as shown whatever the other conditions
    // say. It gives false at the first appearance, which ends the test there, and true from the
    // second on.
    if (std::exchange(shownBefore_, true) && viewModel && viewModel->needsCheckAgain(folioNumber, sourceSchemeCode))
        schemeValidations();
}

void STPTargetSchemeViewController::prepare(STPRequestModel const& request)
{
    transactionType = request.transactionType;
    isDistributor = goesThroughDistributor(request.distributorModel);
    folioNumber = request.sourceSchemeModel ? request.sourceSchemeModel->folioNumber : std::nullopt;
    sourceSchemeCode = request.sourceSchemeModel ? request.sourceSchemeModel->schemeCode : std::nullopt;
    // A later call renews the type, folio and source above but keeps this view model, so going
    // back to change the source does not lose the picked target.
    if (!viewModel)
        viewModel = std::make_shared<STPTargetSchemeViewModel>(request.targetSchemeModel);
}

void STPTargetSchemeViewController::collect(STPRequestModel& request)
{
    // Without a view model this clears a target that the request already had.
    request.targetSchemeModel = viewModel ? std::optional(viewModel->targetSchemeModel()) : std::nullopt;
}

rx::Observable<bool> STPTargetSchemeViewController::validity()
{
    return validity_.asObservable();
}

std::optional<STPSchemeValidationModel> STPTargetSchemeViewController::schemeLimits() const
{
    return viewModel ? viewModel->schemeValidationModel : std::nullopt;
}

bool STPTargetSchemeViewController::takeSchemeChange()
{
    // After one pick the first call gives true and the next gives false, until another scheme is
    // taken.
    return std::exchange(isTargetSchemeChanged, false);
}

void STPTargetSchemeViewController::dataBinding()
{
    // A missing button is replaced by a stream that never emits or completes, so the view model
    // can be bound in the same way without it.
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    viewModel->bind({
        .schemeName = rx::Variable<std::string>(schemeTextField ? schemeTextField->text() : std::string()),
        .reinvestTape = tap(reinveestButton),
        .payoutTaps = tap(payoutButton),
    });
    auto& vm = *viewModel;
    bindSchemeOptions(vm, { dividentView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel }, disposeBag);
    reportValidity(*vm.allFieldValid);
}

std::optional<std::string> STPTargetSchemeViewController::listFolio() const
{
    return folioNumber;
}

void STPTargetSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    // Set without comparing codes, so taking the same scheme again also counts as a change.
    isTargetSchemeChanged = true;
    viewModel->updateSchemeData(scheme);
    schemeValidations();
}

void STPTargetSchemeViewController::schemeValidations()
{
    // Leaves silently when there is nothing to ask about. The folio is required here even though
    // the controller does not send it.
    if (!viewModel || viewModel->schemeCode.value().empty() || !folioNumber || folioNumber->empty())
        return;
    // Flex STP targets have the plain STP limits.
    underOverlay<STPSchemeValidationViewReply>(*this,
        viewModel->schemeValidations(API, TransactType::stp, viewModel->schemeCode.value(), *folioNumber, sourceSchemeCode),
        viewModel->activity,
        [this](STPSchemeValidationViewReply const& reply) {
            // A refused target (the source itself, say) keeps Next grey; the investor is told why.
            if (reply.success)
                viewModel->validate(reply.payload);
            else
                showToastMessage(reply.message);
        },
        disposeBag);
}

void STPTargetSchemeViewController::listTargetScheme()
{
    // The list is asked for the plan's own type, or plain STP when `prepare` has not set one,
    // unlike the limits, which are asked for as plain STP.
    findTargetScheme(
        *this, transactionAPI, transactionType.value_or(TransactType::stp), viewModel->activity,
        [this](std::vector<SchemeCellViewModel> const& rows) {
            // The code is read when the rows arrive, not when the search starts.
            return STPTargetSchemeViewModel::filterSchemeWithSchemeCode(rows, viewModel->schemeCode.value());
        },
        [this](SchemeModel const& scheme) {
            // The reopened plan's own target: it and the transfer page keep what was saved with it.
            viewModel->updateSchemeData(scheme, /*chosenNow=*/false);
            // The limits are not part of the request, so a reopened target has to fetch them again
            // before the transfer page can use them.
            schemeValidations();
        },
        disposeBag);
}

}

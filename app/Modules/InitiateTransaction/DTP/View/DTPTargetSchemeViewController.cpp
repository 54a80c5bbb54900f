/*
 * Lets the user pick a DTP target scheme and keeps the dividend buttons in step with what that
 * scheme allows. A scheme arrives from didSelectScheme or, when the request already names one,
 * from a list lookup at load; both paths store it in the view model and then ask for its
 * properties. A successful reply goes to validate, whose observables drive the buttons through the
 * subscriptions made in dataBinding. prepare brings in the request's target and collect writes the
 * page's target back.
 */
#include "app/Modules/InitiateTransaction/DTP/View/DTPTargetSchemeViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/DTP/Model/DTPRequestModel.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPTargetSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

DTPTargetSchemeViewController::DTPTargetSchemeViewController()
    : API(std::make_shared<DTPDataController>())
{
}

DTPTargetSchemeViewController::~DTPTargetSchemeViewController()
{
    // The bindings call into the view model, which goes before the page's bag.
    disposeBag = rx::DisposeBag();
}

void DTPTargetSchemeViewController::initViewModel(std::optional<TargetSchemeModel> modelObj)
{
    viewModel = std::make_shared<DTPTargetSchemeViewModel>(std::move(modelObj));
}

void DTPTargetSchemeViewController::prepare(DTPRequestModel const& request)
{
    // The type and the distributor flag are refreshed on each call, but an existing view model
    // stays, so a second call does not throw away what was chosen on the page.
    transactionType = TransactType::dtp;
    isDistributor = goesThroughDistributor(request.distributorModel);
    if (!viewModel)
        initViewModel(request.targetSchemeModel);
}

void DTPTargetSchemeViewController::collect(DTPRequestModel& request)
{
    // Without a view model the request's target is cleared, not left as it was.
    request.targetSchemeModel = viewModel ? std::optional(viewModel->targetSchemeModel()) : std::nullopt;
}

rx::Observable<bool> DTPTargetSchemeViewController::validity()
{
    return validity_.asObservable();
}

void DTPTargetSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // A page loaded without prepare starts from an empty target, since the steps below dereference
    // the view model.
    if (!viewModel)
        initViewModel(std::nullopt);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    connectSchemeField();
    dataBinding();
    // A scheme already named by the request is looked up in the list again, which then fetches its
    // properties; without a code there is nothing to look up.
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
}

void DTPTargetSchemeViewController::dataBinding()
{
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    viewModel->bind({
        .schemeName = rx::Variable<std::string>(schemeTextField ? schemeTextField->text() : std::string()),
        .reinvestTape = tap(reinveestButton),
        .payoutTaps = tap(payoutButton),
    });
    auto& vm = *viewModel;
    auto shown = outlets();
    shown.bind(*vm.payoutObserverable, *vm.reinvestObserverable, vm.dividendViewShowObservable.asObservable(),
        vm.schemeName.asObservable(), disposeBag);
    // A closed-ended scheme allows payout alone.
    vm.isPayoutObservable.asObservable()
        .subscribe([shown](bool closed) {
            shown.selectPayout(closed);
            if (shown.payoutButton)
                shown.payoutButton->setEnabled(!closed);
            if (shown.reinveestButton)
                shown.reinveestButton->setEnabled(!closed);
        })
        .disposed(disposeBag);
    // An ELSS scheme: payout shown and sent, reinvest not offered. The rule above has set the
    // buttons of any other scheme already.
    vm.elssObserverable.asObservable()
        .subscribe([shown](bool elss) {
            // This depends on validate setting isPayoutObservable before elssObserverable. For an
            // open-ended ELSS dividend scheme the rule above first enables reinvest and deselects
            // payout, and this one then reverses both; in the other order reinvest would be
            // offered again.
            if (!elss)
                return;
            if (shown.reinveestButton)
                shown.reinveestButton->setEnabled(false);
            shown.selectPayout(true);
        })
        .disposed(disposeBag);
    reportValidity(*vm.allFieldValid);
}

void DTPTargetSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    // The scheme is stored before its properties are requested, because the request takes its code
    // from the view model.
    viewModel->updateSchemeData(scheme);
    schemeValidations();
}

void DTPTargetSchemeViewController::schemeValidations()
{
    if (!viewModel || viewModel->schemeCode.value().empty())
        return;
    underOverlay<DTPSchemeValidationViewReply>(*this, viewModel->schemeValidations(API, transactionType.value_or(TransactType::dtp)),
        viewModel->activity,
        [this](DTPSchemeValidationViewReply const& reply) {
            // A failed reply leaves the view model as it was. A successful reply without a payload
            // still reaches validate, which then marks the properties as not valid.
            if (reply.success)
                viewModel->validate(reply.payload);
        },
        disposeBag);
}

void DTPTargetSchemeViewController::listTargetScheme()
{
    findTargetScheme(
        *this, transactionAPI, transactionType.value_or(TransactType::dtp), viewModel->activity,
        [this](std::vector<SchemeCellViewModel> const& rows) {
            // The code is read when the rows are filtered, not when the lookup starts.
            return DTPTargetSchemeViewModel::filterSchemeWithSchemeCode(rows, viewModel->schemeCode.value());
        },
        [this](SchemeModel const& scheme) {
            // A scheme found by the lookup takes the same two steps as one picked by hand.
            viewModel->updateSchemeData(scheme);
            schemeValidations();
        },
        disposeBag);
}

}

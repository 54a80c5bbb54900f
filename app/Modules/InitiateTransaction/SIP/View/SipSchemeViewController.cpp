/*
 * Lets the investor choose the scheme of a SIP and has that scheme validated for it. `prepare`
 * brings in the folio, the distributor flag and the scheme already in the request, and `collect`
 * writes the current scheme back. A scheme comes either from a pick in the list or from the lookup
 * of a saved code, and both paths update the view model first and then ask for the validation.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SavedSchemeLookup.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeOptionBindings.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

SipSchemeViewController::SipSchemeViewController()
    : API(std::make_shared<SIPDataController>())
{
}

SipSchemeViewController::~SipSchemeViewController()
{
    // The bag is inherited, so left alone it would outlive this class's own members. Emptying it
    // here ends the subscriptions while the view model and outlets they use still exist.
    disposeBag = rx::DisposeBag();
}

void SipSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // A page opened without `prepare` starts with no scheme, and the code below can then use the
    // view model unchecked.
    if (!viewModel)
        viewModel = std::make_shared<SipSchemeViewModel>(std::nullopt);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    connectSchemeField();
    // Hidden before the bindings are made, since they are handed this view and may show it.
    dividendView->setHidden(true);
    dataBinding();
    if (!viewModel->schemeCode.value().empty())
        schemeList();
}

void SipSchemeViewController::prepare(SipRequestModel const& request)
{
    transactionType = TransactType::sip;
    folioNumber = request.folioId;
    isDistributor = goesThroughDistributor(request.distributorModel);
    // Made only once: a second `prepare` refreshes the folio and the distributor flag but keeps
    // the scheme chosen on this page.
    if (!viewModel)
        viewModel = std::make_shared<SipSchemeViewModel>(request.schemeModel);
}

void SipSchemeViewController::collect(SipRequestModel& request)
{
    request.schemeModel = viewModel ? std::optional(viewModel->schemeModel) : std::nullopt;
}

rx::Observable<bool> SipSchemeViewController::validity()
{
    return validity_.asObservable();
}

std::optional<SipSchemeValidationModel> SipSchemeViewController::schemeLimits() const
{
    return viewModel ? viewModel->schemeValidationModel : std::nullopt;
}

void SipSchemeViewController::dataBinding()
{
    auto tap = [](ui::Button* button) { return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(); };
    viewModel->bind({
        .schemeName = rx::Variable<std::string>(schemeTextField ? schemeTextField->text() : std::string()),
        .reinvestTape = tap(reinveestButton),
        .payoutTaps = tap(payoutButton),
    });
    auto& vm = *viewModel;
    bindSchemeOptions(vm, { dividendView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel }, disposeBag);
    reportValidity(*vm.allFieldValid);
}

void SipSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    viewModel->updateSchemeData(scheme);
    schemeValidations();
}

void SipSchemeViewController::schemeValidations()
{
    if (viewModel->schemeCode.value().empty())
        return;
    // A missing transaction type counts as a SIP, and a missing folio is passed as an empty
    // string.
    underOverlay<SipSchemeValidationReply>(*this,
        viewModel->schemeValidations(API, transactionType.value_or(TransactType::sip), folioNumber.value_or("")), viewModel->activity,
        [](SipSchemeValidationReply const&) { }, disposeBag);
}

void SipSchemeViewController::schemeList()
{
    // The saved scheme is looked up among the direct schemes, whatever the distributor choice.
    lookUpSavedScheme(*this, disposeBag, viewModel->activity, transactionAPI, transactionType.value_or(TransactType::sip), viewModel->schemeCode.value(),
        [this](SchemeModel const& scheme) {
            viewModel->updateSchemeData(scheme);
            schemeValidations();
        });
}

}

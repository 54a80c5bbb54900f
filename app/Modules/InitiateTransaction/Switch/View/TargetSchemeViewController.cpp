#include "app/Modules/InitiateTransaction/Switch/View/TargetSchemeViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeOptionBindings.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SwitchModel.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

#include <utility>

namespace plenwick {

TargetSchemeViewController::TargetSchemeViewController()
    : API(std::make_shared<SwitchDataController>())
{
}

TargetSchemeViewController::~TargetSchemeViewController()
{
    // The bindings call into the view model, which goes before the page's bag.
    disposeBag = rx::DisposeBag();
}

void TargetSchemeViewController::initViewModel(std::optional<TargetSchemeModel> modelObj)
{
    if (!viewModel)
        viewModel = std::make_shared<SwitchTargetSchemeViewModel>(std::move(modelObj));
}

void TargetSchemeViewController::prepare(SwitchModel const& request)
{
    transactionType = TransactType::switchTrans;
    isDistributor = goesThroughDistributor(request.distributorModel);
    initViewModel(request.targetSchemeModel);
    viewModel->prepare(request);
}

void TargetSchemeViewController::collect(SwitchModel& request)
{
    if (viewModel)
        viewModel->collect(request);
    else
        request.targetSchemeModel.reset();
}

rx::Observable<bool> TargetSchemeViewController::validity()
{
    return validity_.asObservable();
}

void TargetSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initViewModel(std::nullopt);
    overlayWhileBusy(viewModel->activity).disposed(disposeBag);
    connectSchemeField();
    dataBinding();
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
}

void TargetSchemeViewController::viewWillAppear(bool animated)
{
    TargetSchemePage::viewWillAppear(animated);
    if (std::exchange(shownBefore_, true) && viewModel && viewModel->needsCheckAgain())
        schemeValidations();
}

void TargetSchemeViewController::dataBinding()
{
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

std::optional<std::string> TargetSchemeViewController::listFolio() const
{
    return viewModel ? viewModel->folio() : std::nullopt;
}

void TargetSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    takeScheme(scheme, /*chosenNow=*/true);
}

void TargetSchemeViewController::takeScheme(SchemeModel const& scheme, bool chosenNow)
{
    isValid = false;
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    viewModel->updateSchemeData(scheme, chosenNow);
    schemeValidations();
}

void TargetSchemeViewController::schemeValidations()
{
    if (!viewModel)
        return;
    underOverlay<SchemeValidationViewReply>(*this, viewModel->schemeValidations(API, transactionType.value_or(TransactType::switchTrans)),
        viewModel->activity,
        [this](SchemeValidationViewReply const& reply) {
            // A refused target (the source itself, say) keeps Next grey; the investor is told why,
            // as the value pages tell a refused limits read.
            if (reply.success)
                viewModel->validate(reply.payload);
            else
                showToastMessage(reply.message);
        },
        disposeBag);
}

void TargetSchemeViewController::listTargetScheme()
{
    findTargetScheme(
        *this, transactionAPI, transactionType.value_or(TransactType::switchTrans), viewModel->activity,
        [this](std::vector<SchemeCellViewModel> const& rows) {
            return SwitchTargetSchemeViewModel::filterSchemeWithSchemeCode(rows, viewModel->schemeCode.value());
        },
        // The reopened switch's own target, with the dividend option saved with it.
        [this](SchemeModel const& scheme) { takeScheme(scheme, /*chosenNow=*/false); }, disposeBag);
}

}

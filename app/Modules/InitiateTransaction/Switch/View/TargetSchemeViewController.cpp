#include "app/Modules/InitiateTransaction/Switch/View/TargetSchemeViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchTargetSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

TargetSchemeViewController::TargetSchemeViewController()
    : API(std::make_shared<SwitchDataController>())
    , transactionAPI(std::make_shared<TransactionDataController>())
{
}

TargetSchemeViewController::~TargetSchemeViewController() = default;

void TargetSchemeViewController::initViewModel(std::optional<TargetSchemeModel> modelObj)
{
    if (!viewModel)
        viewModel = std::make_shared<SwitchTargetSchemeViewModel>(std::move(modelObj));
}

void TargetSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    initViewModel(std::nullopt);
    if (schemeTextField) {
        schemeTextField->delegate = std::dynamic_pointer_cast<TargetSchemeViewController>(shared_from_this());
        schemeTextField->addTarget(ui::ControlEvent::EditingDidBegin, [this] { openSchemeList(); });
    }
    dataBinding();
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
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
    outlets().bind(*vm.payoutObserverable, *vm.reinvestObserverable, vm.dividendViewShowObservable.asObservable(),
        vm.schemeName.asObservable(), disposeBag);
    auto property = [this](rx::Variable<bool> const& source, ui::Button* button, void (ui::Button::*set)(bool)) {
        source.asObservable()
            .subscribe([button, set](bool value) {
                if (button)
                    (button->*set)(value);
            })
            .disposed(disposeBag);
    };
    property(vm.dividendPayoutApplicable, payoutButton, &ui::Button::setEnabled);
    property(vm.dividendReinvestmentApplicable, reinveestButton, &ui::Button::setEnabled);
    property(vm.isPayoutObservable, payoutButton, &ui::Button::setSelected);
    property(vm.isReinvestObservable, reinveestButton, &ui::Button::setSelected);
    vm.allFieldValid
        ->subscribe([this](bool valid) {
            isValid = valid;
            if (auto container = delegate.lock())
                container->nextButtonEnable(isValid);
        })
        .disposed(disposeBag);
}

TargetSchemeOutlets TargetSchemeViewController::outlets() const
{
    return { dividentView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel };
}

void TargetSchemeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
}

void TargetSchemeViewController::listButtonTapped()
{
    openSchemeList();
}

void TargetSchemeViewController::openSchemeList()
{
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    if (auto container = delegate.lock())
        container->nextButtonEnable(false);
    pushTargetSchemeList(*this, isDistributor, viewModel ? viewModel->folio : std::nullopt, transactionType, transactionAPI);
}

void TargetSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    isValid = false;
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    viewModel->updateSchemeData(scheme);
    schemeValidations();
}

void TargetSchemeViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == schemeTextField)
        textField.resignFirstResponder();
}

void TargetSchemeViewController::schemeValidations()
{
    if (!viewModel)
        return;
    underOverlay<SchemeValidationViewReply>(*this, viewModel->schemeValidations(API, transactionType.value_or(TransactType::switchTrans)),
        [this](SchemeValidationViewReply const& reply) {
            if (reply.success)
                viewModel->validate(reply.payload);
        },
        disposeBag);
}

void TargetSchemeViewController::listTargetScheme()
{
    findTargetScheme(
        *this, transactionAPI, transactionType.value_or(TransactType::switchTrans),
        [this](std::vector<SchemeCellViewModel> const& rows) {
            return SwitchTargetSchemeViewModel::filterSchemeWithSchemeCode(rows, viewModel->schemeCode.value());
        },
        [this](SchemeModel const& scheme) { didSelectScheme(scheme); }, disposeBag);
}

}

#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "app/Modules/InitiateTransaction/STP/DataController/STPDataController.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTargetSchemeViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

STPTargetSchemeViewController::STPTargetSchemeViewController()
    : API(std::make_shared<STPDataController>())
    , transactionAPI(std::make_shared<TransactionDataController>())
{
}

STPTargetSchemeViewController::~STPTargetSchemeViewController() = default;

void STPTargetSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<STPTargetSchemeViewModel>(std::nullopt);
    if (schemeTextField) {
        schemeTextField->delegate = std::dynamic_pointer_cast<STPTargetSchemeViewController>(shared_from_this());
        schemeTextField->addTarget(ui::ControlEvent::EditingDidBegin, [this] { openSchemeList(); });
    }
    dataBinding();
    if (!viewModel->schemeCode.value().empty())
        listTargetScheme();
}

void STPTargetSchemeViewController::dataBinding()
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

TargetSchemeOutlets STPTargetSchemeViewController::outlets() const
{
    return { dividentView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel };
}

void STPTargetSchemeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
}

void STPTargetSchemeViewController::listButtonTapped()
{
    openSchemeList();
}

void STPTargetSchemeViewController::openSchemeList()
{
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    if (auto container = delegate.lock())
        container->nextButtonEnable(false);
    pushTargetSchemeList(*this, isDistributor, folioNumber, transactionType, transactionAPI);
}

void STPTargetSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    isTargetSchemeChanged = true;
    viewModel->updateSchemeData(scheme);
    schemeValidations();
}

void STPTargetSchemeViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == schemeTextField)
        textField.resignFirstResponder();
}

void STPTargetSchemeViewController::schemeValidations()
{
    if (!viewModel || viewModel->schemeCode.value().empty() || !folioNumber || folioNumber->empty())
        return;
    // Flex STP targets have the plain STP limits.
    underOverlay<STPSchemeValidationViewReply>(*this, viewModel->schemeValidations(API, TransactType::stp, viewModel->schemeCode.value(), *folioNumber),
        [this](STPSchemeValidationViewReply const& reply) {
            if (reply.success)
                viewModel->validate(reply.payload);
        },
        disposeBag);
}

void STPTargetSchemeViewController::listTargetScheme()
{
    findTargetScheme(
        *this, transactionAPI, transactionType.value_or(TransactType::stp),
        [this](std::vector<SchemeCellViewModel> const& rows) {
            return STPTargetSchemeViewModel::filterSchemeWithSchemeCode(rows, viewModel->schemeCode.value());
        },
        [this](SchemeModel const& scheme) {
            isTargetSchemeChanged = true;
            viewModel->updateSchemeData(scheme);
            schemeValidations();
        },
        disposeBag);
}

}

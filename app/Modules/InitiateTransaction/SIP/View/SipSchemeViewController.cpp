#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"

#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/SavedSchemeLookup.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeOptionBindings.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

SipSchemeViewController::SipSchemeViewController()
    : API(std::make_shared<SIPDataController>())
    , transactionAPI(std::make_shared<TransactionDataController>())
{
}

SipSchemeViewController::~SipSchemeViewController() = default;

void SipSchemeViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<SipSchemeViewModel>(std::nullopt);
    if (schemeTextField) {
        schemeTextField->delegate = std::dynamic_pointer_cast<SipSchemeViewController>(shared_from_this());
        schemeTextField->addTarget(ui::ControlEvent::EditingDidBegin, [this] { openSchemeList(); });
    }
    if (dividendView)
        dividendView->setHidden(true);
    dataBinding();
    if (!viewModel->schemeCode.value().empty())
        schemeList();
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
    vm.allFieldValid
        ->subscribe([this](bool valid) {
            isValid = valid;
            if (auto container = delegate.lock())
                container->nextButtonEnable(isValid);
        })
        .disposed(disposeBag);
}

void SipSchemeViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
}

void SipSchemeViewController::listButtonTapped()
{
    openSchemeList();
}

void SipSchemeViewController::openSchemeList()
{
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    if (auto container = delegate.lock())
        container->nextButtonEnable(false);
    auto list = instantiate<SchemeListViewController>(AppStoryboard::switchStory);
    if (!list)
        return;
    list->isDistributor = isDistributor;
    list->isSource = false;
    list->delegate = std::dynamic_pointer_cast<SchemeListProtocol>(shared_from_this());
    list->transactionType = transactionType;
    list->API = transactionAPI;
    if (auto* navigation = navigationController())
        navigation->pushViewController(list, true);
}

void SipSchemeViewController::didSelectScheme(SchemeModel const& scheme)
{
    viewModel->updateSchemeData(scheme);
    schemeValidations();
}

void SipSchemeViewController::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == schemeTextField)
        textField.resignFirstResponder();
}

void SipSchemeViewController::schemeValidations()
{
    if (viewModel->schemeCode.value().empty())
        return;
    services::ProgressHUD::show();
    viewModel->schemeValidations(API, transactionType.value_or(TransactType::sip), folioNumber.value_or(""))
        .subscribe([](SipSchemeValidationReply const&) { },
            [this](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(disposeBag);
}

void SipSchemeViewController::schemeList()
{
    // The saved scheme is looked up among the direct schemes, whatever the distributor choice.
    lookUpSavedScheme(*this, disposeBag, transactionAPI, transactionType.value_or(TransactType::sip), viewModel->schemeCode.value(),
        [this](SchemeModel const& scheme) {
            viewModel->updateSchemeData(scheme);
            schemeValidations();
        });
}

}

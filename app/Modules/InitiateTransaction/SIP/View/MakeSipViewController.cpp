#include "app/Modules/InitiateTransaction/SIP/View/MakeSipViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipInstallmentViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SipSchemeViewController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/MakeSipViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipInstallmentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipReviewViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipSchemeViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

MakeSipViewController::MakeSipViewController()
    : API(std::make_shared<SIPDataController>())
{
}

MakeSipViewController::~MakeSipViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeSipViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        return;
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeSipViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(first)) {
        distributor->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        distributor->initViewModel(viewModel->requestModel.distributorModel);
        distributor->folioNumber = viewModel->requestModel.folioId;
        distributor->isSavedTransaction = isSavedTransaction;
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeSipViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeSipViewController::nextViewController()
{
    if (!viewModel)
        return nullptr;
    auto page = viewModel->currentVC();
    auto const& request = viewModel->requestModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    if (auto scheme = std::dynamic_pointer_cast<SipSchemeViewController>(page)) {
        scheme->delegate = self;
        scheme->transactionType = transactionType;
        scheme->folioNumber = request.folioId;
        scheme->isDistributor = !(request.distributorModel && request.distributorModel->euinOpted == std::optional<std::string>("N"));
        if (!scheme->viewModel)
            scheme->viewModel = std::make_shared<SipSchemeViewModel>(request.schemeModel);
    } else if (auto instalments = std::dynamic_pointer_cast<SipInstallmentViewController>(page)) {
        instalments->delegate = self;
        auto schemeCode = request.schemeModel ? request.schemeModel->schemeCode : std::nullopt;
        if (instalments->viewModel) {
            // Back from the scheme page: the dates of the scheme chosen now.
            instalments->fetchNonBusinessDatesList(schemeCode);
        } else {
            instalments->viewModel = std::make_shared<SipInstallmentViewModel>(request.transferOptionModel);
            instalments->paymentViewModel = std::make_shared<SipPaymentViewModel>(request.paymentInfoModel);
        }
        if (auto scheme = std::dynamic_pointer_cast<SipSchemeViewController>(viewModel->previousVC()))
            instalments->viewModel->schemeValidationModel = scheme->viewModel ? scheme->viewModel->schemeValidationModel : std::nullopt;
        if (auto const& payment = instalments->paymentViewModel) {
            payment->transactionType = transactionType;
            payment->folioNumber = request.folioId;
            payment->investAmount = request.transferOptionModel ? request.transferOptionModel->amount : std::nullopt;
            payment->sipStartDate = request.transferOptionModel ? request.transferOptionModel->startDate : std::nullopt;
        }
        instalments->viewModel->folioNumber = request.folioId;
        instalments->viewModel->schemeCode = schemeCode;
    }
    return page;
}

void MakeSipViewController::popUpConditon()
{
    auto review = instantiate<SipReviewViewController>(AppStoryboard::sipStory);
    if (!review || !viewModel)
        return;
    review->initViewModel(viewModel->requestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeSipViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->requestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

#include "app/Modules/InitiateTransaction/SWP/View/MakeSWPViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/SWPDataController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPReviewViewController.h"
#include "app/Modules/InitiateTransaction/SWP/View/SWPTransferOptionViewController.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPReviewViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/SWPTransferOptionViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

MakeSWPViewController::MakeSWPViewController()
    : API(std::make_shared<SWPDataController>())
{
}

MakeSWPViewController::~MakeSWPViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeSWPViewController::initViewModel(std::optional<SWPRequestModel> model)
{
    viewModel = std::make_shared<MakeSWPViewModel>(std::move(model));
}

void MakeSWPViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeSWPViewModel>(std::nullopt);
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeSWPViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(first)) {
        source->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        source->transactionType = transactionType;
        source->initViewModel(viewModel->swpRequestModel.sourceSchemeModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeSWPViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeSWPViewController::nextViewController()
{
    if (!viewModel || !viewModel->orderedViewControllers)
        return nullptr;
    auto const& request = viewModel->swpRequestModel;
    auto const& source = request.sourceSchemeModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    auto page = viewModel->currentVC();
    if (auto transfer = std::dynamic_pointer_cast<SWPTransferOptionViewController>(page)) {
        transfer->delegate = self;
        transfer->transactionType = transactionType;
        transfer->isValidationAPICalled = false;
        transfer->schemeCode = source ? source->schemeCode : std::nullopt;
        if (!transfer->transferOptionViewModel)
            transfer->transferOptionViewModel = std::make_shared<SWPTransferOptionViewModel>(request.transferOptionModel);
    } else if (auto bank = std::dynamic_pointer_cast<SelectBankViewController>(page)) {
        if (!bank->viewModel)
            bank->viewModel = SelectBankViewModel(request.bankModel);
        auto& model = *bank->viewModel;
        auto code = source ? source->schemeCode : std::nullopt;
        auto folio = source ? source->folioNumber : std::nullopt;
        // A bank belongs to its folio: another folio with the same scheme needs its own list.
        if (code)
            model.isSchemeValueChanged = !model.schemeCode || *model.schemeCode != *code || model.folioNumber != folio;
        model.schemeCode = code;
        model.folioNumber = folio;
        bank->delegate = self;
    }
    return page;
}

void MakeSWPViewController::popUpConditon()
{
    auto review = instantiate<SWPReviewViewController>(AppStoryboard::swpStory);
    if (!review || !viewModel)
        return;
    review->initViewModel(viewModel->swpRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeSWPViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->swpRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

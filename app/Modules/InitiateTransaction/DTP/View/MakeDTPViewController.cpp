#include "app/Modules/InitiateTransaction/DTP/View/MakeDTPViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPReviewViewController.h"
#include "app/Modules/InitiateTransaction/DTP/View/DTPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPReviewViewModel.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/MakeDTPViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

MakeDTPViewController::MakeDTPViewController()
    : API(std::make_shared<DTPDataController>())
{
}

MakeDTPViewController::~MakeDTPViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeDTPViewController::initViewModel(std::optional<DTPRequestModel> model)
{
    viewModel = std::make_shared<MakeDTPViewModel>(std::move(model));
}

void MakeDTPViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt);
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeDTPViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto distributor = std::dynamic_pointer_cast<DistributorOptionViewController>(first)) {
        distributor->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        distributor->initViewModel(viewModel->dtpRequestModel.distributorModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeDTPViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeDTPViewController::nextViewController()
{
    if (!viewModel || !viewModel->orderedViewControllers)
        return nullptr;
    auto const& request = viewModel->dtpRequestModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    bool isDistributor = isThroughDistributor(request.distributorModel);
    auto page = viewModel->currentVC();
    if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        prepareSourcePage(*source, transactionType, isDistributor, request.sourceSchemeModel);
    } else if (auto target = std::dynamic_pointer_cast<DTPTargetSchemeViewController>(page)) {
        target->delegate = self;
        target->transactionType = transactionType;
        target->isDistributor = isDistributor;
        if (!target->viewModel)
            target->initViewModel(request.targetSchemeModel);
    }
    return page;
}

void MakeDTPViewController::popUpConditon()
{
    auto review = instantiate<DTPReviewViewController>(AppStoryboard::dtpStory);
    if (!review || !viewModel)
        return;
    review->initViewModel(viewModel->dtpRequestModel);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeDTPViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->dtpRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

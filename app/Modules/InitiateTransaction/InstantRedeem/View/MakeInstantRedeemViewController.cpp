#include "app/Modules/InitiateTransaction/InstantRedeem/View/MakeInstantRedeemViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/DataController/InstantRedemptionDataController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemAmountViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/View/InstantRedeemSourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/InstantRedeemSelectValueViewModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/ViewModel/MakeInstantRedeemViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

MakeInstantRedeemViewController::MakeInstantRedeemViewController()
    : API(std::make_shared<InstantRedemptionDataController>())
{
}

MakeInstantRedeemViewController::~MakeInstantRedeemViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeInstantRedeemViewController::initViewModel(std::optional<InstantRedeemModel> model)
{
    viewModel = std::make_shared<MakeInstantRedeemViewModel>(std::move(model));
}

void MakeInstantRedeemViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        initViewModel(std::nullopt);
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeInstantRedeemViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto source = std::dynamic_pointer_cast<InstantRedeemSourceSchemeViewController>(first)) {
        source->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        source->transactionType = TransactType::instantRedeem;
        source->initViewModel(viewModel->redeemRequestModel.sourceSchemeModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeInstantRedeemViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel, /*showsSaveProgress=*/false);
}

std::shared_ptr<ui::ViewController> MakeInstantRedeemViewController::nextViewController()
{
    if (!viewModel)
        return nullptr;
    auto page = viewModel->currentVC();
    auto const& request = viewModel->redeemRequestModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    if (auto amount = std::dynamic_pointer_cast<InstantRedeemAmountViewController>(page)) {
        amount->transactionType = TransactType::instantRedeem;
        if (!amount->viewModel)
            amount->viewModel = std::make_shared<InstantRedeemSelectValueViewModel>(request.selectAmountModel);
        auto const& source = request.sourceSchemeModel;
        amount->viewModel->schemeCode = source ? source->schemeCode : std::nullopt;
        amount->viewModel->folioNumber = source ? source->folioNumber : std::nullopt;
        amount->viewModel->setMaxValue(viewModel->maxAmount());
        amount->isOnClickOfNext = true;
        amount->delegate = self;
    } else if (auto bank = std::dynamic_pointer_cast<SelectBankViewController>(page)) {
        bank->isFromInstantRedeem = true;
        auto rows = viewModel->bankViewModels();
        if (!bank->viewModel) {
            bank->viewModel = SelectBankViewModel(viewModel->redeemRequestModel.bankModel);
        } else if (bank->viewModel->bankModel.bankName) {
            // Another folio brings other banks: a choice that is not among them is no choice.
            bank->viewModel->bankModel = MakeInstantRedeemViewModel::matchingBank(bank->viewModel->bankModel, rows).value_or(BankModel {});
        }
        bank->setBankViewModels(std::move(rows));
        bank->delegate = self;
    }
    return page;
}

void MakeInstantRedeemViewController::popUpConditon()
{
    summaryView();
}

void MakeInstantRedeemViewController::summaryView()
{
    auto review = instantiate<InstantRedeemReviewViewController>(AppStoryboard::instantRedeem);
    if (!review)
        return;
    review->initViewModel(viewModel ? std::optional(viewModel->redeemRequestModel) : std::nullopt);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeInstantRedeemViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->redeemRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

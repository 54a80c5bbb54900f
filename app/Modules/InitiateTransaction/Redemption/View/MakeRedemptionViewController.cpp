#include "app/Modules/InitiateTransaction/Redemption/View/MakeRedemptionViewController.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/NavApplicableDay.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemReviewViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/SelectBankViewController.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

MakeRedemptionViewController::MakeRedemptionViewController()
    : API(std::make_shared<RedemptionDataController>())
{
}

MakeRedemptionViewController::~MakeRedemptionViewController()
{
    // The host's bindings call into the view model, which goes first as a member of this class.
    disposeBag = rx::DisposeBag();
}

void MakeRedemptionViewController::viewDidLoad()
{
    WizardPageHost::viewDidLoad();
    if (!viewModel)
        viewModel = std::make_shared<MakeRedemptionViewModel>(std::nullopt);
    viewModel->viewControllers();
    initializePageViewController();
    dataBinding();
}

void MakeRedemptionViewController::initializePageViewController()
{
    auto first = viewModel->orderedViewControllers->empty() ? nullptr : viewModel->orderedViewControllers->front();
    if (auto source = std::dynamic_pointer_cast<SourceSchemeViewController>(first)) {
        source->delegate = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
        source->transactionType = TransactType::redeem;
        if (!source->viewModel)
            source->initViewModel(viewModel->redeemRequestModel.sourceSchemeModel);
    }
    WizardPageHost::initializePageViewController(first);
}

void MakeRedemptionViewController::dataBinding()
{
    viewModel->bind(wizardInput(), API);
    bindWizard(*viewModel);
}

std::shared_ptr<ui::ViewController> MakeRedemptionViewController::nextViewController()
{
    if (!viewModel)
        return nullptr;
    auto page = viewModel->currentVC();
    auto const& request = viewModel->redeemRequestModel;
    auto const& source = request.sourceSchemeModel;
    auto self = std::dynamic_pointer_cast<NextValidationProtocol>(shared_from_this());
    if (auto sourcePage = std::dynamic_pointer_cast<SourceSchemeViewController>(page)) {
        sourcePage->delegate = self;
        if (!sourcePage->viewModel)
            sourcePage->initViewModel(source);
    } else if (auto value = std::dynamic_pointer_cast<RedeemSelectValueViewController>(page)) {
        value->transactionType = TransactType::redeem;
        value->delegate = self;
        if (!value->viewModel)
            value->viewModel = std::make_shared<RedeemSelectValueViewModel>(request.selectAmountModel);
        auto& model = *value->viewModel;
        model.setSchemeCode(source ? source->schemeCode : std::nullopt);
        model.folioNumber = source ? source->folioNumber : std::nullopt;
        model.schemeValueModel = source ? std::optional<SchemeValueModel>(source->schemeValue) : std::nullopt;
    } else if (auto bank = std::dynamic_pointer_cast<SelectBankViewController>(page)) {
        if (!bank->viewModel)
            bank->viewModel = SelectBankViewModel(request.bankModel);
        auto& model = *bank->viewModel;
        auto code = source ? source->schemeCode : std::nullopt;
        if (code)
            model.isSchemeValueChanged = !model.schemeCode || *model.schemeCode != *code;
        model.schemeCode = code;
        model.folioNumber = source ? source->folioNumber : std::nullopt;
        bank->delegate = self;
    }
    return page;
}

void MakeRedemptionViewController::popUpConditon()
{
    auto notice = cutOffNotice(TransactType::redeem,
        viewModel && viewModel->isLiquidTargetScheme() ? std::optional<std::string>("LIQUID") : std::nullopt,
        NavApplicableDay().isShowNAVApplicabelDayPopUp());
    presentCutOffNoticeOr(notice, [this] { summaryView(); });
}

void MakeRedemptionViewController::okButtonClicked()
{
    summaryView();
}

void MakeRedemptionViewController::summaryView()
{
    auto review = instantiate<RedeemReviewViewController>(AppStoryboard::redemption);
    if (!review)
        return;
    review->viewModel = std::make_shared<RedeemReviewViewModel>(viewModel ? std::optional(viewModel->redeemRequestModel) : std::nullopt);
    // An id the review's Save obtains is the wizard's too, so a later Save here updates that record.
    std::weak_ptr<MakeRedemptionViewModel> wizard = viewModel;
    review->viewModel->savedTransactionIdTaken = [wizard](std::string const& transactionId) {
        if (auto shown = wizard.lock())
            shown->redeemRequestModel.transactionId = transactionId;
    };
    if (auto* navigation = navigationController())
        navigation->pushViewController(review, true);
}

}

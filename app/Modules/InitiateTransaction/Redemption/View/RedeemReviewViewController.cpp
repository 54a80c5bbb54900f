#include "app/Modules/InitiateTransaction/Redemption/View/RedeemReviewViewController.h"

#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTable.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseFlowExit.h"
#include "app/Modules/InitiateTransaction/Redemption/DataController/RedemptionDataController.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedemptionReviewSupport.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemReviewViewModel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

RedeemReviewViewController::RedeemReviewViewController()
    : API(std::make_shared<RedemptionDataController>())
{
}

RedeemReviewViewController::~RedeemReviewViewController() = default;

void RedeemReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    registerCell();
    if (tableView)
        setUpReviewTable(*tableView, std::dynamic_pointer_cast<RedeemReviewViewController>(shared_from_this()));
}

void RedeemReviewViewController::registerCell()
{
    if (tableView)
        registerRedemptionReviewCells(*tableView);
}

int RedeemReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return 3;
}

std::shared_ptr<ui::TableViewCell> RedeemReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto const* request = viewModel ? &viewModel->redeemRequestModel : nullptr;
    if (indexPath.row == 0) {
        if (auto cell = table.dequeue<ReviewSourceTableViewCell>("ReviewSourceTableViewCell", indexPath)) {
            if (cell->sourceDetailHeader)
                cell->sourceDetailHeader->setText(store::localizedString("Scheme Details"));
            if (cell->sourceSchemeTitle)
                cell->sourceSchemeTitle->setText(store::localizedString("Scheme"));
            if (request && request->sourceSchemeModel)
                cell->configureCellFor(std::optional<SourceSchemeViewModel>(SourceSchemeViewModel { *request->sourceSchemeModel }));
            return cell;
        }
    } else if (indexPath.row == 1) {
        if (auto cell = table.dequeue<RedeemAmountTableViewCell>("RedeemAmountTableViewCell", indexPath)) {
            if (request && request->selectAmountModel)
                cell->configureCell(*request->selectAmountModel);
            return cell;
        }
    } else if (indexPath.row == 2) {
        if (auto cell = table.dequeue<ReviewBankTableViewCell>("ReviewBankTableViewCell", indexPath)) {
            if (request && request->bankModel)
                cell->configureCellFor(BankViewModel { *request->bankModel });
            return cell;
        }
    }
    return std::make_shared<ui::TableViewCell>();
}

double RedeemReviewViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    return redemptionReviewRowHeight(table, indexPath.row);
}

void RedeemReviewViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void RedeemReviewViewController::saveTapped()
{
    save();
}

void RedeemReviewViewController::save()
{
    if (!viewModel)
        return;
    runReviewRequest(*this, viewModel->saveTransaction(API), disposeBag, [this](StatusReply const& reply) { showToastMessage(reply.message); });
}

void RedeemReviewViewController::submitTapped()
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    popUp->delegate = std::dynamic_pointer_cast<TermsPopupDelegate>(shared_from_this());
    present(popUp, true);
}

void RedeemReviewViewController::agreeButtonClicked()
{
    submit();
}

void RedeemReviewViewController::submit()
{
    if (!viewModel)
        return;
    runReviewRequest(*this, viewModel->approveTransaction(API), disposeBag, [this](StatusReply const& reply) {
        if (reply.success)
            showSuccessView();
        else
            showToastMessage(reply.message);
    });
}

void RedeemReviewViewController::showSuccessView()
{
    auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
    if (!success || !viewModel)
        return;
    auto const& request = viewModel->redeemRequestModel;
    success->initilazeViewModel(request.transactionId.value_or(""), TransactType::redeem, request.isFromFavorite);
    if (auto* navigation = navigationController())
        navigation->pushViewController(success, true);
}

void RedeemReviewViewController::cancelTaped()
{
    askToLeavePurchaseFlow(shared_from_this());
}

void RedeemReviewViewController::cancel()
{
    leavePurchaseFlow(*this);
}

}

#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexReviewViewController.h"

#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TermsPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/FlexIndexDataController.h"
#include "app/Modules/InitiateTransaction/FlexIndex/View/Cell/InvestmentDetailTableViewCell.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexReviewViewModel.h"
#include "app/Modules/InitiateTransaction/Purchase/View/PurchaseFlowExit.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Nib.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

namespace {

constexpr char const* rowIdentifiers[] = { "ReviewDistributorTableViewCell", "ReviewSourceTableViewCell",
    "ReviewTargetTableViewCell", "InvestmentDetailTableViewCell" };

}

FlexIndexReviewViewController::FlexIndexReviewViewController()
    : API(std::make_shared<FlexIndexDataController>())
{
}

FlexIndexReviewViewController::~FlexIndexReviewViewController() = default;

void FlexIndexReviewViewController::initViewModel(std::optional<FlexIndexRequestModel> const& modelObj)
{
    viewModel = std::make_shared<FlexIndexReviewViewModel>(modelObj);
}

void FlexIndexReviewViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    registerCell();
    if (tableView) {
        tableView->dataSource = std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this());
        tableView->delegate = std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this());
        tableView->setTableFooterView(std::make_shared<ui::View>());
        tableView->estimatedRowHeight = 100;
        tableView->rowHeight = ui::TableView::automaticDimension;
    }
    dataBinding();
}

void FlexIndexReviewViewController::registerCell()
{
    if (!tableView)
        return;
    tableView->registerCell(rowIdentifiers[0], [] { return ui::Nib::load<ReviewDistributorTableViewCell>(rowIdentifiers[0]); });
    tableView->registerCell(rowIdentifiers[1], [] { return ui::Nib::load<ReviewSourceTableViewCell>(rowIdentifiers[1]); });
    tableView->registerCell(rowIdentifiers[2], [] { return ui::Nib::load<ReviewTargetTableViewCell>(rowIdentifiers[2]); });
    tableView->registerCell(rowIdentifiers[3], [] { return ui::Nib::load<InvestmentDetailTableViewCell>(rowIdentifiers[3]); });
}

void FlexIndexReviewViewController::dataBinding()
{
    if (!viewModel)
        return;
    viewModel->bind(saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never(), API);
    viewModel->saveObserverable->subscribe([this](StatusReply const& reply) { showToastMessage(reply.message); }).disposed(disposeBag);
    viewModel->inProgress
        ->subscribe([](bool busy) {
            if (busy)
                services::ProgressHUD::show();
            else
                services::ProgressHUD::flash(0);
        })
        .disposed(disposeBag);
}

int FlexIndexReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return 4;
}

std::shared_ptr<ui::TableViewCell> FlexIndexReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (auto cell = reviewCell(&table, indexPath))
        return cell;
    return std::make_shared<ui::TableViewCell>();
}

std::shared_ptr<ui::TableViewCell> FlexIndexReviewViewController::reviewCell(ui::TableView* table, ui::IndexPath indexPath)
{
    // Without a table, a cell of its own to measure.
    auto make = [&]<class Cell>(char const* identifier) {
        return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
    };
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0:
        if (auto cell = make.template operator()<ReviewDistributorTableViewCell>(rowIdentifiers[0])) {
            if (vm)
                cell->configureCellFor(vm->distributorViewModel());
            return cell;
        }
        break;
    case 1:
        if (auto cell = make.template operator()<ReviewSourceTableViewCell>(rowIdentifiers[1])) {
            if (vm)
                cell->configureCellFor(vm->sourceSchemeViewModel());
            return cell;
        }
        break;
    case 2:
        if (auto cell = make.template operator()<ReviewTargetTableViewCell>(rowIdentifiers[2])) {
            if (vm)
                cell->configureCellForFlexIndex(vm->schemeCellViewModel());
            return cell;
        }
        break;
    case 3:
        if (auto cell = make.template operator()<InvestmentDetailTableViewCell>(rowIdentifiers[3])) {
            if (vm)
                cell->configureCell(vm->investmentCellViewModel());
            return cell;
        }
        break;
    default:
        break;
    }
    return nullptr;
}

double FlexIndexReviewViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // Hidden rows (a direct purchase's distributor codes) take no place.
    auto cell = reviewCell(nullptr, indexPath);
    return cell ? reviewCellHeight(*cell) : table.estimatedRowHeight;
}

void FlexIndexReviewViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void FlexIndexReviewViewController::cancelTaped()
{
    askToLeavePurchaseFlow(shared_from_this());
}

void FlexIndexReviewViewController::cancel()
{
    leavePurchaseFlow(*this);
}

void FlexIndexReviewViewController::submitTapped()
{
    auto popUp = instantiate<TermsPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    popUp->delegate = std::dynamic_pointer_cast<TermsPopupDelegate>(shared_from_this());
    present(popUp, true);
}

void FlexIndexReviewViewController::agreeButtonClicked()
{
    initiatTransaction();
}

void FlexIndexReviewViewController::initiatTransaction()
{
    if (!viewModel)
        return;
    services::ProgressHUD::show();
    viewModel->initiateTransaction(API)
        .subscribe(
            [this](StatusReply const& reply) {
                services::ProgressHUD::flash(0);
                if (reply.success)
                    successView();
                else
                    showToastMessage(reply.message);
            },
            [this](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                showToastMessage(rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(disposeBag);
}

void FlexIndexReviewViewController::successView()
{
    auto success = instantiate<TransactionSuccessViewController>(AppStoryboard::switchStory);
    if (!success || !viewModel)
        return;
    auto const& request = viewModel->flexIndexRequestModel;
    success->initilazeViewModel(request.transactionId.value_or(""), TransactType::flexIndex, request.isFromFavorite);
    if (auto* navigation = navigationController())
        navigation->pushViewController(success, true);
}

}

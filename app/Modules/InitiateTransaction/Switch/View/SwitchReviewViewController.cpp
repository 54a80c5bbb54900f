#include "app/Modules/InitiateTransaction/Switch/View/SwitchReviewViewController.h"

#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/SwitchDataController.h"
#include "app/Modules/InitiateTransaction/Switch/View/Cell/ReviewAmountTableViewCell.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SwitchReviewViewModel.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

SwitchReviewViewController::SwitchReviewViewController()
    : API(std::make_shared<SwitchDataController>())
{
}

SwitchReviewViewController::~SwitchReviewViewController() = default;

void SwitchReviewViewController::initViewModel(std::optional<SwitchModel> model)
{
    viewModel = std::make_shared<SwitchReviewViewModel>(std::move(model));
}

void SwitchReviewViewController::viewDidLoad()
{
    RedemptionReviewScreen::viewDidLoad();
    tableView->registerCell("ReviewDistributorTableViewCell",
        [] { return ui::Nib::load<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell"); });
    tableView->registerCell("ReviewAmountTableViewCell", [] { return ui::Nib::load<ReviewAmountTableViewCell>("ReviewAmountTableViewCell"); });
    tableView->registerCell("ReviewTargetTableViewCell", [] { return ui::Nib::load<ReviewTargetTableViewCell>("ReviewTargetTableViewCell"); });
}

int SwitchReviewViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return 4;
}

std::shared_ptr<ui::TableViewCell> SwitchReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (auto cell = reviewCell(&table, indexPath))
        return cell;
    return std::make_shared<ui::TableViewCell>();
}

std::shared_ptr<ui::TableViewCell> SwitchReviewViewController::reviewCell(ui::TableView* table, ui::IndexPath indexPath) const
{
    // Without a table, a cell of its own to measure.
    auto make = [&]<class Cell>(char const* identifier) {
        return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
    };
    auto const* vm = viewModel.get();
    switch (indexPath.row) {
    case 0: {
        auto cell = make.template operator()<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell");
        if (cell && vm)
            cell->configureCellFor(vm->distributorViewModel());
        return cell;
    }
    case 1: {
        auto cell = make.template operator()<ReviewSourceTableViewCell>("ReviewSourceTableViewCell");
        if (cell && vm)
            cell->configureCellFor(std::optional<SourceSchemeViewModel>(vm->sourceSchemeViewModel()));
        return cell;
    }
    case 2: {
        auto cell = make.template operator()<ReviewTargetTableViewCell>("ReviewTargetTableViewCell");
        if (cell && vm)
            cell->configureCell(vm->targetSchemeViewModel());
        return cell;
    }
    case 3: {
        auto cell = make.template operator()<ReviewAmountTableViewCell>("ReviewAmountTableViewCell");
        if (cell && vm && vm->switchRequestModel().selectAmountModel)
            cell->configureCell(*vm->switchRequestModel().selectAmountModel);
        return cell;
    }
    default:
        return nullptr;
    }
}

double SwitchReviewViewController::heightForRowAt(ui::TableView&, ui::IndexPath indexPath)
{
    auto cell = reviewCell(nullptr, indexPath);
    return cell ? reviewCellHeight(*cell) : 0;
}

std::optional<rx::Observable<StatusReply>> SwitchReviewViewController::saveRequest()
{
    return viewModel ? std::optional(viewModel->saveTransaction(API)) : std::nullopt;
}

std::optional<rx::Observable<StatusReply>> SwitchReviewViewController::approveRequest()
{
    return viewModel ? std::optional(viewModel->approveTransaction(API)) : std::nullopt;
}

std::optional<RedemptionReviewScreen::Outcome> SwitchReviewViewController::outcome() const
{
    if (!viewModel)
        return std::nullopt;
    auto const& request = viewModel->switchRequestModel();
    return Outcome { request.transactionId.value_or(""), TransactType::switchTrans, request.isFromFavorite };
}

}

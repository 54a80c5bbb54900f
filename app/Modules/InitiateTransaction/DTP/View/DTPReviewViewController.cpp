#include "app/Modules/InitiateTransaction/DTP/View/DTPReviewViewController.h"

#include "app/Modules/InitiateTransaction/DTP/DataController/DTPDataController.h"
#include "app/Modules/InitiateTransaction/DTP/ViewModel/DTPReviewViewModel.h"

namespace plenwick {

DTPReviewViewController::DTPReviewViewController()
    : PlanReviewScreen(std::make_shared<DTPDataController>())
{
}

DTPReviewViewController::~DTPReviewViewController() = default;

std::shared_ptr<ui::TableViewCell> DTPReviewViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (auto cell = planCard(table, indexPath))
        return cell;
    auto const* vm = viewModel.get();
    if (indexPath.row == 2) {
        return card<ReviewTargetTableViewCell>(table, indexPath, "ReviewTargetTableViewCell", [vm](auto& cell) {
            if (vm)
                cell.configureCell(vm->targetSchemeViewModel());
        });
    }
    return std::make_shared<ui::TableViewCell>();
}

void DTPReviewViewController::successView()
{
    if (viewModel)
        pushTransactionSuccess(*this, viewModel->dtpRequestModel.transactionId, TransactType::dtp, viewModel->dtpRequestModel.isFromFavorite);
}

}

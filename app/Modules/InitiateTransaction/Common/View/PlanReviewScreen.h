// PlanReviewScreen.h - the review of a plan that moves money from one scheme to another (DTP,
// STP): the distributor, source and target cards, the review's Save and its approval.
#pragma once

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewTargetTableViewCell.h"

#include <memory>
#include <optional>
#include <utility>

namespace plenwick {

/// Over a `ViewModel` of a copy of the flow's `Request` with `bind(saveTaps, API)`, its
/// `saveObserverable`, `inProgress` and `activity`, `distributorViewModel()`, `sourceSchemeViewModel()` and
/// `initiateTransaction(API)`. The flow fills in its target card (row 2), any rows after it and
/// its success screen.
template<class Request, class ViewModel, class Api>
class PlanReviewScreen : public TransactionReviewHost {
public:
    explicit PlanReviewScreen(std::shared_ptr<Api> api)
        : API(std::move(api))
    {
    }

    std::shared_ptr<ViewModel> viewModel;
    /// Where the save and the approval go.
    std::shared_ptr<Api> API;

    void initViewModel(std::optional<Request> modelObj) { viewModel = std::make_shared<ViewModel>(std::move(modelObj)); }

    void viewDidLoad() override
    {
        ui::ViewController::viewDidLoad();
        registerCell();
        setUpReviewTable(*this, tableView);
        dataBinding();
    }

    /// The distributor, source and target rows; a flow with more registers them after these.
    virtual void registerCell()
    {
        registerDistributorAndSourceRows();
        registerRow<ReviewTargetTableViewCell>("ReviewTargetTableViewCell");
    }

    /// Opens the shared success screen for the approved plan.
    virtual void successView() = 0;

protected:
    /// The distributor and source cards (rows 0 and 1); nullptr for the flow's own rows.
    std::shared_ptr<ui::TableViewCell> planCard(ui::TableView& table, ui::IndexPath indexPath) const
    {
        auto const* vm = viewModel.get();
        switch (indexPath.row) {
        case 0:
            return distributorCard(table, indexPath, vm ? std::optional(vm->distributorViewModel()) : std::nullopt);
        case 1:
            return sourceCard(table, indexPath, vm ? std::optional(vm->sourceSchemeViewModel()) : std::nullopt);
        default:
            return nullptr;
        }
    }

    void initiatTransaction() override
    {
        if (viewModel)
            runApproval(*this, viewModel->initiateTransaction(API), [this] { successView(); }, viewModel->activity, disposeBag);
    }

private:
    void dataBinding()
    {
        if (!viewModel)
            return;
        viewModel->bind(saveTaps(), API);
        bindReviewSave(*this, *viewModel->saveObserverable, *viewModel->inProgress, disposeBag);
        overlayWhileBusy(viewModel->activity).disposed(disposeBag);
        disableWhileBusy({ saveButton, submitButton }, { *viewModel->inProgress, viewModel->activity.asObservable() }).disposed(disposeBag);
    }
};

}

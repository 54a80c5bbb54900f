/*
 * Runs what review screens have in common: a table of cards, the ways out, and the path to
 * submission. `rowHeights_` decides how many rows there are and supplies their listed heights,
 * while `fittedHeights_` is told of each card as it is displayed and is asked whenever a height is
 * needed. Submitting only presents the terms pop-up; the transaction starts from
 * `agreeButtonClicked`.
 */
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewHost.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionReviewScreen.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SourceSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewDistributorTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Shell/CancelAction.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

TransactionReviewHost::TransactionReviewHost() = default;
TransactionReviewHost::~TransactionReviewHost() = default;

// The section is ignored, so a table with two sections would show the whole set of rows twice.
int TransactionReviewHost::numberOfRowsInSection(ui::TableView&, int)
{
    return static_cast<int>(rowHeights_.size());
}

double TransactionReviewHost::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    // With three listed heights, rows 0 to 2 pass and row 3 gets the table's estimate. The test
    // against zero comes first because a negative row cast to `size_t` would become a huge index.
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(rowHeights_.size()))
        return fittedHeights_.height(indexPath.row, rowHeights_[static_cast<size_t>(indexPath.row)]);
    return table.estimatedRowHeight;
}

void TransactionReviewHost::willDisplay(ui::TableView& table, ui::TableViewCell& cell, ui::IndexPath indexPath)
{
    // This feeds the same object that `heightForRowAt` consults, with the row number as the key in
    // both places.
    fittedHeights_.cardShown(table, cell, indexPath.row);
}

void TransactionReviewHost::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void TransactionReviewHost::cancelTaped()
{
    // Asks first, whereas `cancel` leaves the flow directly. The screen must be owned by a
    // `shared_ptr` for `shared_from_this` to work.
    askToLeaveFlow(shared_from_this());
}

void TransactionReviewHost::cancel()
{
    leaveFlow(*this);
}

void TransactionReviewHost::submitTapped()
{
    presentTermsPopUp(*this, weakCall(&TransactionReviewHost::agreeButtonClicked));
}

void TransactionReviewHost::agreeButtonClicked()
{
    initiatTransaction();
}

rx::Observable<rx::Unit> TransactionReviewHost::saveTaps() const
{
    // Without a button the stream neither emits nor completes, so subscribers need no case of
    // their own for a screen that lacks one.
    return saveButton ? saveButton->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
}

// The identifiers must stay the same as those in `distributorCard` and `sourceCard`, which ask for
// cells by these strings.
void TransactionReviewHost::registerDistributorAndSourceRows()
{
    registerRow<ReviewDistributorTableViewCell>("ReviewDistributorTableViewCell");
    registerRow<ReviewSourceTableViewCell>("ReviewSourceTableViewCell");
}

std::shared_ptr<ui::TableViewCell> TransactionReviewHost::distributorCard(ui::TableView& table, ui::IndexPath indexPath,
    std::optional<DistributorViewModel> const& viewModel)
{
    // The callback refers to the caller's `viewModel`, so it may only run during this call and
    // must not be stored.
    return card<ReviewDistributorTableViewCell>(table, indexPath, "ReviewDistributorTableViewCell",
        [&viewModel](ReviewDistributorTableViewCell& cell) { cell.configureCellFor(viewModel); });
}

std::shared_ptr<ui::TableViewCell> TransactionReviewHost::sourceCard(ui::TableView& table, ui::IndexPath indexPath,
    std::optional<SourceSchemeViewModel> const& viewModel)
{
    return card<ReviewSourceTableViewCell>(table, indexPath, "ReviewSourceTableViewCell",
        [&viewModel](ReviewSourceTableViewCell& cell) { cell.configureCellFor(viewModel); });
}

}

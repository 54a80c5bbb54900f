/*
 * Lays a list of nominees over three fixed places in a review cell. Names are taken by position
 * from the list and shares from the view model's ready texts, then the inherited showListRows
 * receives the groups and the nominee count.
 */
#include "app/Modules/FolioCreation/View/Cell/ReviewNomineeDetailTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "platform/ui/StackView.h"

namespace plenwick {

void ReviewNomineeDetailTableViewCell::configureCellFor(std::optional<NomineeDetailCellViewModel> const& viewModel)
{
    if (!viewModel)
        return;
    auto const& nominees = viewModel->nomineeDetailsModelArray;
    DarkContentLabel* const names[] = { nomineeName1Label, nomineeName2Label, nomineeName3Label };
    DarkContentLabel* const shares[] = { allocation1Label, allocation2Label, allocation3Label };
    std::string const proportions[] = { viewModel->allocatedPropotion1(), viewModel->allocatedPropotion2(),
        viewModel->allocatedPropotion3() };
    for (std::size_t k = 0; k < 3; ++k) {
        // With two nominees, k = 2 is past the end, so the third name is blanked instead of read
        // out of range.
        names[k]->setText(k < nominees.size() ? nominees[k].nomineeName.value_or("") : "");
        shares[k]->setText(proportions[k]);
    }
    showListRows({ nominee1View, nominee2View, nominee3View }, nominees.size(), nomineeName1TitleLabel1, "First Nominee Name");
    // Hidden separately because the first group also carries the "NA" row, which has no share to
    // show.
    firstAllocatedProportionView->setHidden(nominees.empty());
}

}

/*
 * Fills a nominee's row from its view model and then its index. The value labels are written by
 * the first setter and the heading by the second, which reads the view model stored before it.
 */
#include "app/Modules/Profile/View/FolioDetailCell/NomineeDetailTableViewCell.h"

#include "app/Modules/Profile/ViewModel/FolioRowText.h"
#include "platform/ui/Label.h"

namespace plenwick {

NomineeDetailTableViewCell::NomineeDetailTableViewCell() = default;
NomineeDetailTableViewCell::NomineeDetailTableViewCell(ui::Coder const& coder)
    : FolioRowCell(coder)
{
}
NomineeDetailTableViewCell::~NomineeDetailTableViewCell() = default;

void NomineeDetailTableViewCell::setViewModel(std::optional<ProfileNomineeViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
    // Points into viewModel_, so it is taken only after the move above has replaced the stored
    // value.
    auto const* nominee = viewModel_ ? &viewModel_->nomineeDetailsModel : nullptr;
    relationshipLabel->setText(nominee ? valueOrNA(nominee->relation) : "");
    propotionLabel->setText(nominee ? std::to_string(nominee->percentage.value_or(0)) : "");
    // Written even without a view model, when the other value labels are emptied.
    dobLabel->setText(notAvailable());
    addressLabel->setText(viewModel_ ? viewModel_->nomineeAddress() : "");
}

void NomineeDetailTableViewCell::setIndex(int index)
{
    index_ = index;
    nomineeNameLabel->setText(viewModel_ ? viewModel_->firstNameWithIndex(index) : "");
}

}

/*
 * Fills a joint holder's row in two steps: the view model sets the value labels, then the index
 * sets the numbered heading. Both setters blank what they write when there is no view model.
 */
#include "app/Modules/Profile/View/FolioDetailCell/JointHolderTableViewCell.h"

#include "app/Modules/Profile/ViewModel/FolioRowText.h"
#include "platform/ui/Label.h"

namespace plenwick {

JointHolderTableViewCell::JointHolderTableViewCell() = default;
JointHolderTableViewCell::JointHolderTableViewCell(ui::Coder const& coder)
    : FolioRowCell(coder)
{
}
JointHolderTableViewCell::~JointHolderTableViewCell() = default;

void JointHolderTableViewCell::setViewModel(std::optional<JointHolderViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
    dobLabel->setText(viewModel_ ? notAvailable() : "");
    taxStatusLabel->setText(viewModel_ ? valueOrNA(viewModel_->jointHolderModel.kycstatus) : "");
    aadharStatusLabel->setText(viewModel_ ? viewModel_->aadharStatus() : "");
    panLabel->setText(viewModel_ ? viewModel_->pan() : "");
}

// Builds the heading from the stored view model, so call it after setViewModel, which leaves the
// previous heading in place.
void JointHolderTableViewCell::setIndex(int index)
{
    index_ = index;
    nameLabel->setText(viewModel_ ? viewModel_->firstNameWithIndex(index) : "");
}

}

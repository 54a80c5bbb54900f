/*
 * Fills a mandate's row: the view model supplies the value labels, and the index that follows
 * supplies the numbered heading. Without a view model both setters write empty text, so a reused
 * row keeps no old values.
 */
#include "app/Modules/Profile/View/FolioDetailCell/OTMDetailTableViewCell.h"

#include "app/CustomViews/CardHeadingLabel.h"
#include "app/Modules/Profile/ViewModel/FolioRowText.h"
#include "platform/ui/Label.h"

namespace plenwick {

OTMDetailTableViewCell::OTMDetailTableViewCell() = default;
OTMDetailTableViewCell::OTMDetailTableViewCell(ui::Coder const& coder)
    : FolioRowCell(coder)
{
}
OTMDetailTableViewCell::~OTMDetailTableViewCell() = default;

void OTMDetailTableViewCell::setViewModel(std::optional<OTMViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
    auto const* otm = viewModel_ ? &viewModel_->otmModel : nullptr;
    // Takes a pointer to a member, so one rule serves every optional string field: empty text
    // without a mandate, otherwise valueOrNA of the field.
    auto show = [otm](ui::Label* label, std::optional<std::string> OTMModel::* field) {
        label->setText(otm ? valueOrNA(otm->*field) : "");
    };
    show(bankName, &OTMModel::bankName);
    show(accountType, &OTMModel::accountType);
    show(accountNumber, &OTMModel::accountNumber);
    show(registrationDate, &OTMModel::registrationDate);
    show(otmStartDate, &OTMModel::startDate);
    show(otmExpiryDate, &OTMModel::expiredDate);
    show(umrNumber, &OTMModel::umrNumber);
    otmAmount->setText(viewModel_ ? viewModel_->maxAmount() : "");
}

// Call after setViewModel, since the heading is made from the stored view model.
void OTMDetailTableViewCell::setIndex(int index)
{
    index_ = index;
    nameLabel->setText(viewModel_ ? viewModel_->firstNameWithIndex(index) : "");
}

}

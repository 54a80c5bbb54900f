/*
 * Shows a scheme's name and passes a tap on to the delegate as the scheme's code. The row holds
 * the delegate weakly, so a tap after the delegate has gone does nothing.
 */
#include "app/Modules/Profile/View/FolioDetailCell/RUDDetailTableViewCell.h"

#include "app/Modules/Profile/View/FolioDetailCell/RUDViewDelegate.h"
#include "platform/ui/Label.h"

namespace plenwick {

RUDViewDelegate::~RUDViewDelegate() = default;

RUDDetailTableViewCell::RUDDetailTableViewCell() = default;
RUDDetailTableViewCell::RUDDetailTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
RUDDetailTableViewCell::~RUDDetailTableViewCell() = default;

void RUDDetailTableViewCell::setViewModel(std::optional<SchemeViewModel> viewModel)
{
    // Stored as well as shown, because viewTapped later reads the scheme code from it.
    viewModel_ = std::move(viewModel);
    schemeNameLabel->setText(viewModel_ ? viewModel_->schemeModel.schemeName.value_or("") : "");
}

void RUDDetailTableViewCell::viewTapped()
{
    if (!viewModel_)
        return;
    if (auto target = delegate.lock())
        target->viewTapped(viewModel_->schemeModel.schemeCode.value_or(""));
}

}

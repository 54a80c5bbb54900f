/*
 * Fills a radio row for one of three filters. Each overload sets the title, then selects the
 * button by comparing the row's value with the choice held in the view model. Nothing is written
 * back to the filter from here.
 */
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/Favourites/ViewModel/FavouriteFilterViewModel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCFilterViewModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"
#include "platform/ui/Button.h"

namespace plenwick {

FilterRadioTableViewCell::~FilterRadioTableViewCell() = default;

void FilterRadioTableViewCell::configureCell(TransactionFilterViewModel const& filterViewModel, std::string const& title, std::string const& value,
    ui::IndexPath indexPath)
{
    titleLabe->setText(title);
    // A reused cell still carries its last row's mark, so each branch sets the button to true or
    // false instead of only switching it on.
    if (indexPath.section == 2)
        radioButton->setSelected(value == filterViewModel.transactionStatus);
    else if (indexPath.section == 3)
        radioButton->setSelected(value == filterViewModel.transactionType);
}

void FilterRadioTableViewCell::configureCell(FavouriteFilterViewModel const& filterViewModel, std::string const& title, std::string const& value,
    ui::IndexPath indexPath)
{
    titleLabe->setText(title);
    if (indexPath.section == 1)
        radioButton->setSelected(value == filterViewModel.transactionType);
}

void FilterRadioTableViewCell::configureCell(SCFilterViewModel const& filterViewModel, std::string const& title, std::string const& value, ui::IndexPath)
{
    titleLabe->setText(title);
    // The index path plays no part here, so a row in whatever section is compared with the same
    // field.
    radioButton->setSelected(value == filterViewModel.statusType);
}

}

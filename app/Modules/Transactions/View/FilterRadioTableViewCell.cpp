#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCFilterViewModel.h"
#include "platform/ui/Button.h"

namespace plenwick {

FilterRadioTableViewCell::~FilterRadioTableViewCell() = default;

void FilterRadioTableViewCell::configureCell(SCFilterViewModel const& filterViewModel, std::string const& title, std::string const& value, ui::IndexPath)
{
    if (titleLabe)
        titleLabe->setText(title);
    if (radioButton)
        radioButton->setSelected(value == filterViewModel.statusType);
}

}

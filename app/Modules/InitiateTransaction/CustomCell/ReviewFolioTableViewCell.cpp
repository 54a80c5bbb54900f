#include "app/Modules/InitiateTransaction/CustomCell/ReviewFolioTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

ReviewFolioTableViewCell::ReviewFolioTableViewCell() = default;
ReviewFolioTableViewCell::ReviewFolioTableViewCell(ui::Coder const& coder)
    : ui::TableViewCell(coder)
{
}
ReviewFolioTableViewCell::~ReviewFolioTableViewCell() = default;

void ReviewFolioTableViewCell::configureCell(std::optional<std::string> const& folioId)
{
    if (!folioId)
        return;
    folioNumberLabel->setText(*folioId);
    transactionTypeLabel->setText(store::localizedString("SIP"));
}

}

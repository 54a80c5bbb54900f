/*
 * Writes the folio number and a fixed localized "SIP"; a folio that is present but empty still
 * sets both labels.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewFolioTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

void ReviewFolioTableViewCell::configureCell(std::optional<std::string> const& folioId)
{
    if (!folioId)
        return;
    folioNumberLabel->setText(*folioId);
    transactionTypeLabel->setText(store::localizedString("SIP"));
}

}

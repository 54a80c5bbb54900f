// ReviewFolioTableViewCell.h - the folio line of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "platform/ui/Outlet.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewFolioTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    ui::Outlet<DarkContentLabel> transactionTypeLabel { this, "transactionTypeLabel" };
    ui::Outlet<DarkContentLabel> folioNumberLabel { this, "folioNumberLabel" };

    /// The request's folio number; with none both labels keep their nib text.
    void configureCell(std::optional<std::string> const& folioId);
};

}

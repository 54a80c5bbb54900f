// TrnxDetailTableViewCell.h - the detail's one row: folio, type, investment type and status.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace plenwick {

// Declares the cell whose labels are connected by outlet name and filled in one call, configCell.
// The label classes are only declared here, which keeps their headers out of the files that
// include this one.
class DarkContentLabel;
class GridHeadingLabel;
struct TransactionSummaryViewModel;

class TrnxDetailTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    // Defined in the source file, where the label classes are complete types.
    ~TrnxDetailTableViewCell() override;

    ui::Outlet<DarkContentLabel> folioLabel { this, "folioLabel" };
    ui::Outlet<DarkContentLabel> investmentTypeLabel { this, "investmentTypeLabel" };
    ui::Outlet<DarkContentLabel> transactionTypeLabel { this, "transactionTypeLabel" };
    ui::Outlet<GridHeadingLabel> statusLabel { this, "statusLabel" };

    /// Nothing changes without a summary.
    virtual void configCell(std::optional<TransactionSummaryViewModel> const& cellViewModel);
};

}

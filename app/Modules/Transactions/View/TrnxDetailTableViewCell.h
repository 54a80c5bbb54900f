// TrnxDetailTableViewCell.h - the detail's one row: folio, type, investment type and status.
#pragma once

#include "platform/ui/TableViewCell.h"

#include <optional>

namespace plenwick {

class DarkContentLabel;
class GridHeadingLabel;
struct TransactionSummaryViewModel;

class TrnxDetailTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~TrnxDetailTableViewCell() override;

    DarkContentLabel* folioLabel = nullptr;
    DarkContentLabel* investmentTypeLabel = nullptr;
    DarkContentLabel* transactionTypeLabel = nullptr;
    GridHeadingLabel* statusLabel = nullptr;

    /// Nothing changes without a summary.
    virtual void configCell(std::optional<TransactionSummaryViewModel> const& cellViewModel);
};

}

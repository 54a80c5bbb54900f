// RolloverHistoryTableViewCell.h - one rollover request of a folio's history.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

class CardHeadingLabel;
class DarkContentLabel;
struct RolloverDetailViewModel;

class RolloverHistoryTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~RolloverHistoryTableViewCell() override;

    ui::Outlet<CardHeadingLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<DarkContentLabel> modelLabel { this, "modelLabel" };
    ui::Outlet<DarkContentLabel> amountOrUnitLabel { this, "amountOrUnitLabel" };
    ui::Outlet<DarkContentLabel> transactionIdLabel { this, "transactionIdLabel" };
    ui::Outlet<DarkContentLabel> transactionDateLabel { this, "transactionDateLabel" };

    /// Writes all five labels, each text as received ("" for an absent one), so nothing of
    /// an earlier row stays.
    void configureCell(RolloverDetailViewModel const& viewModel);

    /// The card spans the row's width, the labels with it.
    void layoutSubviews() override;

    /// The laid-out row's height: the table's rows take their content's height.
    static constexpr double contentHeight = 162;
};

}

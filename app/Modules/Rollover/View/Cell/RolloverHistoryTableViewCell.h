// RolloverHistoryTableViewCell.h - one rollover request of a folio's history.
#pragma once

#include "platform/ui/TableViewCell.h"

namespace plenwick {

class CardHeadingLabel;
class DarkContentLabel;
struct RolloverDetailViewModel;

class RolloverHistoryTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~RolloverHistoryTableViewCell() override;

    CardHeadingLabel* schemeNameLabel = nullptr;
    DarkContentLabel* modelLabel = nullptr;
    DarkContentLabel* amountOrUnitLabel = nullptr;
    DarkContentLabel* transactionIdLabel = nullptr;
    DarkContentLabel* transactionDateLabel = nullptr;

    /// Writes all five labels, each text as received ("" for an absent one), so nothing of
    /// an earlier row stays.
    void configureCell(RolloverDetailViewModel const& viewModel);

    /// The card spans the row's width, the labels with it.
    void layoutSubviews() override;

    /// The laid-out row's height: the table's rows take their content's height.
    static constexpr double contentHeight = 150;
};

}

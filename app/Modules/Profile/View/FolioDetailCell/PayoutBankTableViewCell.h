// PayoutBankTableViewCell.h - one payout bank of a folio, with its IFSC update and payout change.
#pragma once

#include "app/Modules/Profile/ViewModel/BankListCellViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
class LayoutConstraint;
}

namespace plenwick {

class BluishTextButton;
class CardHeadingLabel;
class PayoutBankDelegate;

/// Shows the bank's values ("NA" for a missing one) under its numbered heading. The two buttons
/// are offered on a folio that allows the changes ("cobmEnabled" true) for every bank but the
/// default one; elsewhere they are hidden and take no width. Set `viewModel`, then `index`,
/// then `cobmEnabled`.
class PayoutBankTableViewCell : public ui::TableViewCell {
public:
    PayoutBankTableViewCell();
    explicit PayoutBankTableViewCell(ui::Coder const& coder);
    ~PayoutBankTableViewCell() override;

    // Outlets, into the row's own view tree.
    ui::LayoutConstraint* updateWidthConstraint = nullptr;
    ui::LayoutConstraint* changeWidthConstraint = nullptr;
    BluishTextButton* changeButton = nullptr;
    BluishTextButton* updateButton = nullptr;
    CardHeadingLabel* bankName = nullptr;
    ui::Label* accountType = nullptr;
    ui::Label* accountNumber = nullptr;
    ui::Label* branchName = nullptr;
    ui::Label* branchLocation = nullptr;
    ui::Label* ifsc = nullptr;
    ui::Label* payoutMechanism = nullptr;
    ui::Label* micrNumber = nullptr;
    /// Not owning: the screen that lists the rows.
    std::weak_ptr<PayoutBankDelegate> delegate;

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<bool> cobmEnabled() const { return cobmEnabled_; }
    void setCobmEnabled(std::optional<bool> cobmEnabled);
    std::optional<BankListCellViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<BankListCellViewModel> viewModel);

    void updateTapped();
    void changeTapped();

    void awakeFromNib() override;
    /// The buttons take the widths their constraints hold.
    void layoutSubviews() override;

private:
    void applyButtonRule();

    int index_ = 0;
    std::optional<bool> cobmEnabled_;
    std::optional<BankListCellViewModel> viewModel_;
    double updateLaidOutWidth_ = 0;
    double changeLaidOutWidth_ = 0;
};

}

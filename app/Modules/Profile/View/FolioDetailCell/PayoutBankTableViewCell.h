// PayoutBankTableViewCell.h - one payout bank of a folio, with its IFSC update and payout change.
#pragma once

#include "app/Modules/Profile/View/FolioDetailCell/FolioRowCell.h"
#include "app/Modules/Profile/ViewModel/BankListCellViewModel.h"
#include "platform/ui/Outlet.h"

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
class PayoutBankTableViewCell : public FolioRowCell {
public:
    PayoutBankTableViewCell();
    explicit PayoutBankTableViewCell(ui::Coder const& coder);
    ~PayoutBankTableViewCell() override;

    // Outlets, into the row's own view tree.
    ui::Outlet<ui::LayoutConstraint> updateWidthConstraint { this, "updateWidthConstraint" };
    ui::Outlet<ui::LayoutConstraint> changeWidthConstraint { this, "changeWidthConstraint" };
    ui::Outlet<BluishTextButton> changeButton { this, "changeButton" };
    ui::Outlet<BluishTextButton> updateButton { this, "updateButton" };
    ui::Outlet<CardHeadingLabel> bankName { this, "bankName" };
    ui::Outlet<ui::Label> accountType { this, "accountType" };
    ui::Outlet<ui::Label> accountNumber { this, "accountNumber" };
    ui::Outlet<ui::Label> branchName { this, "branchName" };
    ui::Outlet<ui::Label> branchLocation { this, "branchLocation" };
    ui::Outlet<ui::Label> ifsc { this, "ifsc" };
    ui::Outlet<ui::Label> payoutMechanism { this, "payoutMechanism" };
    ui::Outlet<ui::Label> micrNumber { this, "micrNumber" };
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

// OTMDetailTableViewCell.h - one one-time mandate of a folio.
#pragma once

#include "app/Modules/Profile/View/FolioDetailCell/FolioRowCell.h"
#include "app/Modules/Profile/ViewModel/OTMViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class CardHeadingLabel;

/// The mandate's bank, account, dates as the server sent them, maximum amount and UMRN under
/// the numbered heading; "NA" for a missing value.
class OTMDetailTableViewCell : public FolioRowCell {
public:
    OTMDetailTableViewCell();
    explicit OTMDetailTableViewCell(ui::Coder const& coder);
    ~OTMDetailTableViewCell() override;

    ui::Outlet<CardHeadingLabel> nameLabel { this, "nameLabel" };
    ui::Outlet<ui::Label> bankName { this, "bankName" };
    ui::Outlet<ui::Label> accountType { this, "accountType" };
    ui::Outlet<ui::Label> accountNumber { this, "accountNumber" };
    ui::Outlet<ui::Label> registrationDate { this, "registrationDate" };
    ui::Outlet<ui::Label> otmStartDate { this, "otmStartDate" };
    ui::Outlet<ui::Label> otmExpiryDate { this, "otmExpiryDate" };
    ui::Outlet<ui::Label> otmAmount { this, "otmAmount" };
    ui::Outlet<ui::Label> umrNumber { this, "umrNumber" };

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<OTMViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<OTMViewModel> viewModel);

private:
    int index_ = 0;
    std::optional<OTMViewModel> viewModel_;
};

}

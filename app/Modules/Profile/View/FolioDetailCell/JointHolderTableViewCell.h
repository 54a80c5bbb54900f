// JointHolderTableViewCell.h - one joint holder of a folio.
#pragma once

#include "app/Modules/Profile/View/FolioDetailCell/FolioRowCell.h"
#include "app/Modules/Profile/ViewModel/JointHolderViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

/// The holder's KYC status, Aadhaar status and masked PAN under the numbered heading; the
/// entry has no date of birth, so that label always reads "NA".
class JointHolderTableViewCell : public FolioRowCell {
public:
    JointHolderTableViewCell();
    explicit JointHolderTableViewCell(ui::Coder const& coder);
    ~JointHolderTableViewCell() override;

    ui::Outlet<ui::Label> dobLabel { this, "dobLabel" };
    ui::Outlet<ui::Label> aadharStatusLabel { this, "aadharStatusLabel" };
    ui::Outlet<ui::Label> taxStatusLabel { this, "taxStatusLabel" };
    ui::Outlet<ui::Label> panLabel { this, "panLabel" };
    ui::Outlet<ui::Label> nameLabel { this, "nameLabel" };

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<JointHolderViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<JointHolderViewModel> viewModel);

private:
    int index_ = 0;
    std::optional<JointHolderViewModel> viewModel_;
};

}

// NomineeDetailTableViewCell.h - one nominee of a folio.
#pragma once

#include "app/Modules/Profile/View/FolioDetailCell/FolioRowCell.h"
#include "app/Modules/Profile/ViewModel/ProfileNomineeViewModel.h"
#include "platform/ui/Outlet.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

/// The nominee's relation, share (0 when missing, no "%") and address under the numbered
/// heading; the entry has no date of birth, so that label always reads "NA".
class NomineeDetailTableViewCell : public FolioRowCell {
public:
    NomineeDetailTableViewCell();
    explicit NomineeDetailTableViewCell(ui::Coder const& coder);
    ~NomineeDetailTableViewCell() override;

    ui::Outlet<ui::Label> nomineeNameLabel { this, "nomineeNameLabel" };
    ui::Outlet<ui::Label> relationshipLabel { this, "relationshipLabel" };
    ui::Outlet<ui::Label> propotionLabel { this, "propotionLabel" };
    ui::Outlet<ui::Label> dobLabel { this, "dobLabel" };
    ui::Outlet<ui::Label> addressLabel { this, "addressLabel" };

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<ProfileNomineeViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<ProfileNomineeViewModel> viewModel);

private:
    int index_ = 0;
    std::optional<ProfileNomineeViewModel> viewModel_;
};

}

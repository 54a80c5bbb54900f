// JointHolderTableViewCell.h - one joint holder of a folio.
#pragma once

#include "app/Modules/Profile/ViewModel/JointHolderViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

/// The holder's KYC status, Aadhaar status and masked PAN under the numbered heading; the
/// entry has no date of birth, so that label always reads "NA".
class JointHolderTableViewCell : public ui::TableViewCell {
public:
    JointHolderTableViewCell();
    explicit JointHolderTableViewCell(ui::Coder const& coder);
    ~JointHolderTableViewCell() override;

    ui::Label* dobLabel = nullptr;
    ui::Label* aadharStatusLabel = nullptr;
    ui::Label* taxStatusLabel = nullptr;
    ui::Label* panLabel = nullptr;
    ui::Label* nameLabel = nullptr;

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<JointHolderViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<JointHolderViewModel> viewModel);

private:
    int index_ = 0;
    std::optional<JointHolderViewModel> viewModel_;
};

}

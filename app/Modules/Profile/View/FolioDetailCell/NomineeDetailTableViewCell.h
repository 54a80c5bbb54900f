// NomineeDetailTableViewCell.h - one nominee of a folio.
#pragma once

#include "app/Modules/Profile/ViewModel/ProfileNomineeViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

/// The nominee's relation, share (0 when missing, no "%") and address under the numbered
/// heading; the entry has no date of birth, so that label always reads "NA".
class NomineeDetailTableViewCell : public ui::TableViewCell {
public:
    NomineeDetailTableViewCell();
    explicit NomineeDetailTableViewCell(ui::Coder const& coder);
    ~NomineeDetailTableViewCell() override;

    ui::Label* nomineeNameLabel = nullptr;
    ui::Label* relationshipLabel = nullptr;
    ui::Label* propotionLabel = nullptr;
    ui::Label* dobLabel = nullptr;
    ui::Label* addressLabel = nullptr;

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<ProfileNomineeViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<ProfileNomineeViewModel> viewModel);

private:
    int index_ = 0;
    std::optional<ProfileNomineeViewModel> viewModel_;
};

}

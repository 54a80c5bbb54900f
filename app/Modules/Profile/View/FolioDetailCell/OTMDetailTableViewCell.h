// OTMDetailTableViewCell.h - one one-time mandate of a folio.
#pragma once

#include "app/Modules/Profile/ViewModel/OTMViewModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class CardHeadingLabel;

/// The mandate's bank, account, dates as the server sent them, maximum amount and UMRN under
/// the numbered heading; "NA" for a missing value.
class OTMDetailTableViewCell : public ui::TableViewCell {
public:
    OTMDetailTableViewCell();
    explicit OTMDetailTableViewCell(ui::Coder const& coder);
    ~OTMDetailTableViewCell() override;

    CardHeadingLabel* nameLabel = nullptr;
    ui::Label* bankName = nullptr;
    ui::Label* accountType = nullptr;
    ui::Label* accountNumber = nullptr;
    ui::Label* registrationDate = nullptr;
    ui::Label* otmStartDate = nullptr;
    ui::Label* otmExpiryDate = nullptr;
    ui::Label* otmAmount = nullptr;
    ui::Label* umrNumber = nullptr;

    int index() const { return index_; }
    void setIndex(int index);
    std::optional<OTMViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<OTMViewModel> viewModel);

private:
    int index_ = 0;
    std::optional<OTMViewModel> viewModel_;
};

}

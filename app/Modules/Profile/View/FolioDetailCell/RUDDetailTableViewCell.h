// RUDDetailTableViewCell.h - one scheme of a folio that may hold unclaimed amounts.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeViewModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class RUDViewDelegate;

/// The scheme's name; its view button asks the screen to open the scheme's unclaimed amounts.
class RUDDetailTableViewCell : public ui::TableViewCell {
public:
    RUDDetailTableViewCell();
    explicit RUDDetailTableViewCell(ui::Coder const& coder);
    ~RUDDetailTableViewCell() override;

    ui::Outlet<ui::Label> schemeNameLabel { this, "schemeNameLabel" };
    /// Not owning: the screen that lists the rows.
    std::weak_ptr<RUDViewDelegate> delegate;

    std::optional<SchemeViewModel> const& viewModel() const { return viewModel_; }
    void setViewModel(std::optional<SchemeViewModel> viewModel);

    /// Hands the scheme's code ("" when it has none); nothing without a view model.
    void viewTapped();

private:
    std::optional<SchemeViewModel> viewModel_;
};

}

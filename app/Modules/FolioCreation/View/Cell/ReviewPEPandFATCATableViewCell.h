// ReviewPEPandFATCATableViewCell.h - the PEP and FATCA part of the folio review.
#pragma once

#include "app/Modules/FolioCreation/ViewModel/ReviewFolioCellViewModels.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace plenwick {

class DarkContentLabel;

/// The PEP declaration, the country and city of birth and the address type. With no view model the cell is left as it was.
class ReviewPEPandFATCATableViewCell : public ui::TableViewCell {
public:
    ReviewPEPandFATCATableViewCell();
    explicit ReviewPEPandFATCATableViewCell(ui::Coder const& coder);
    ~ReviewPEPandFATCATableViewCell() override;

    ui::Outlet<DarkContentLabel> pepStatusLabel { this, "pepStatusLabel" };
    ui::Outlet<DarkContentLabel> countryLabel { this, "countryLabel" };
    ui::Outlet<DarkContentLabel> cityLabel { this, "cityLabel" };
    ui::Outlet<DarkContentLabel> addressTypeLabel { this, "addressTypeLabel" };

    void configureCellFor(std::optional<PepAndFatcaCellViewModel> const& viewModel);
};

}

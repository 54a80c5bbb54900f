// ProfileFatcaTableViewCell.h - one tax residency of the investor outside India.
#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <memory>
#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

class FatcaCellProtocol;

/// Whoever dequeues the row fills its labels and sets `indexPath`.
class ProfileFatcaTableViewCell : public ui::TableViewCell {
public:
    ProfileFatcaTableViewCell();
    explicit ProfileFatcaTableViewCell(ui::Coder const& coder);
    ~ProfileFatcaTableViewCell() override;

    ui::OptionalOutlet<ui::Label> taxCountryLabel { this, "taxCountryLabel" };
    ui::OptionalOutlet<ui::Label> taxIdentificationNumberLabel { this, "taxIdentificationNumberLabel" };
    ui::OptionalOutlet<ui::Label> taxIdentificationTypeLabel { this, "taxIdentificationTypeLabel" };
    /// Not owning: the screen that lists the rows.
    std::weak_ptr<FatcaCellProtocol> delegate;
    std::optional<ui::IndexPath> indexPath;

    /// Asks the delegate to delete the row's residency; nothing without a delegate or a row.
    void deleteFatcaTapped();
};

}

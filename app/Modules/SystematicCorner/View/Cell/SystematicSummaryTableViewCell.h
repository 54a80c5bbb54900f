// SystematicSummaryTableViewCell.h - one row of a plan's cancellation summary.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <string>

namespace plenwick {

// Only named here: the labels' full types are needed where their methods are called, in the source
// file.
class DarkContentLabel;
class LightContentLabel;

class SystematicSummaryTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SystematicSummaryTableViewCell() override;

    ui::Outlet<LightContentLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<DarkContentLabel> detailLabel { this, "detailLabel" };

    // Overwrites both texts each time, so a reused row shows neither of its old ones.
    void configureCell(std::string const& title, std::string const& detail);
};

}

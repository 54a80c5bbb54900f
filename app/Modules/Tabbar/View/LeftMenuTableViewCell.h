// LeftMenuTableViewCell.h - a row of the side menu: icon and title.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

/// Made from its nib; the outlets point into the cell's own tree.
class LeftMenuTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~LeftMenuTableViewCell() override;

    ui::Outlet<ui::View> selectedHighlightView { this, "selectedHighlightView" };
    ui::Outlet<ui::ImageView> iconImageView { this, "iconImageView" };
    ui::Outlet<ui::Label> titleLable { this, "titleLable" };

    /// Title in "Roboto-Regular" 12, white.
    void awakeFromNib() override;
    /// Hides the highlight view.
    void prepareForReuse() override;
};

}

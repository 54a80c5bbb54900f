// LeftMenuTableViewCell.h - a row of the side menu: icon and title.
#pragma once

#include "platform/ui/TableViewCell.h"

namespace plenwick {

/// Made from its nib; the outlets point into the cell's own tree.
class LeftMenuTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~LeftMenuTableViewCell() override;

    ui::View* selectedHighlightView = nullptr;
    ui::ImageView* iconImageView = nullptr;
    ui::Label* titleLable = nullptr;

    /// Title in "Roboto-Regular" 12, white.
    void awakeFromNib() override;
    /// Hides the highlight view.
    void prepareForReuse() override;
};

}

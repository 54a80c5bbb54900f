// NomineeTableViewCell.h - one row of the nominee list: name, rank, share, edit and delete.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <functional>

namespace plenwick {

class CardHeadingLabel;
class LightContentLabel;
class TitleLabel;

/// The callbacks get the cell's tag, which the page sets to the row.
class NomineeTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~NomineeTableViewCell() override;

    std::function<void(int)> deleteButtonTapped;
    std::function<void(int)> editButtonTapped;
    ui::Outlet<LightContentLabel> proportionLabel { this, "proportionLabel" };
    ui::Outlet<TitleLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<CardHeadingLabel> headingLabel { this, "headingLabel" };

    void deleteAction();
    void editAction();
};

}

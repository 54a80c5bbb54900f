// TaxResidencyTableViewCell.h - one row of the tax residency list: the country, edit and delete.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <functional>

namespace plenwick {

class TitleLabel;

/// The callbacks get the cell's tag, which the page sets to the row.
class TaxResidencyTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~TaxResidencyTableViewCell() override;

    std::function<void(int)> deleteButtonTapped;
    std::function<void(int)> editButtonTapped;
    ui::Outlet<TitleLabel> titleLabel { this, "titleLabel" };

    void deleteAction();
    void editAction();
};

}

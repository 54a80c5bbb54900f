// NomineeTableViewCell.h - one row of the nominee list: name, rank, share, edit and delete.
#pragma once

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
    LightContentLabel* proportionLabel = nullptr;
    TitleLabel* titleLabel = nullptr;
    CardHeadingLabel* headingLabel = nullptr;

    void deleteAction();
    void editAction();
};

}

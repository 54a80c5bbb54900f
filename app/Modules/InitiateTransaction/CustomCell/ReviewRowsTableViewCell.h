// ReviewRowsTableViewCell.h - the review screens' rows cell: a column of caption-and-value rows.
#pragma once

#include "platform/ui/TableViewCell.h"

namespace ui {
class StackView;
class Label;
}

namespace plenwick {

class DarkContentLabel;
class LightContentLabel;

/// A review cell: its nib lays out a column of caption-and-value rows (so that a hidden row
/// takes no place) and connects the derived cell's outlets; configuring fills the values. With
/// no view model a cell is left as it was; an absent value shows as an empty text.
class ReviewRowsTableViewCell : public ui::TableViewCell {
public:
    ReviewRowsTableViewCell();
    explicit ReviewRowsTableViewCell(ui::Coder const& coder);
    ~ReviewRowsTableViewCell() override;
};

}

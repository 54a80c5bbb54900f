// ReviewRowsTableViewCell.h - the review screens' rows cell: a column of caption-and-value rows.
#pragma once

#include "platform/ui/TableViewCell.h"

#include <cstddef>
#include <initializer_list>
#include <string>

namespace ui {
class StackView;
class Label;
class View;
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

protected:
    /// A list of `count` entries over `rows`, one row (or group of rows) an entry: the rows past
    /// the entries hide but the first, whose caption reads "NA" when there is no entry and
    /// `firstTitle` otherwise.
    static void showListRows(std::initializer_list<ui::View*> rows, std::size_t count, ui::Label* firstCaption,
        std::string const& firstTitle);
};

}

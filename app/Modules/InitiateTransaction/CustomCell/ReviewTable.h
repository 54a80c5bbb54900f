// ReviewTable.h - how every review screen sets up its table of rows.
#pragma once

#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

#include <memory>

namespace plenwick {

/// `screen` answers the table's rows; no separators below the last row, an estimated row
/// height of 100 points and automatic heights.
template<class Screen>
void setUpReviewTable(ui::TableView& tableView, std::shared_ptr<Screen> const& screen)
{
    tableView.dataSource = screen;
    tableView.delegate = screen;
    tableView.setTableFooterView(std::make_shared<ui::View>());
    tableView.estimatedRowHeight = 100;
    tableView.rowHeight = ui::TableView::automaticDimension;
}

/// A review row's cell: dequeued from `table` for the row, or, without a table, loaded on its
/// own from its nib (to be measured).
template<class Cell>
std::shared_ptr<Cell> reviewRowCell(ui::TableView* table, char const* identifier, ui::IndexPath indexPath)
{
    return table ? table->dequeue<Cell>(identifier, indexPath) : ui::Nib::load<Cell>(identifier);
}

}

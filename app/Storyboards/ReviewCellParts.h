// ReviewCellParts.h - the rows every review cell's nib is laid out with: a column of
// caption-and-value rows, so that a hidden row takes no place. Included only by nib files.
#pragma once

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace plenwick::reviewCells {

inline constexpr double rowHeight = 24;
inline constexpr double captionWidth = 150;

// Nibs have no scene to measure: the rows span the phone's width.
inline double rowWidth()
{
    return ui::Window::mainScreenBounds().width() - 32;
}

/// The cell's column of rows, below an optional heading.
inline ui::StackView* column(ui::TableViewCell& cell, ui::SceneBuilder& b, int rows, double top = 8)
{
    cell.setFrame({ 0, 0, rowWidth() + 32, top + rows * (rowHeight + 4) + 8 });
    auto* stack = b.add<ui::StackView>("rowsView", { 16, top, rowWidth(), rows * (rowHeight + 4) }, cell.contentView());
    stack->setAxis(ui::LayoutAxis::Vertical);
    stack->setSpacing(4);
    return stack;
}

/// The column's foot: it takes the room the rows leave but asks for none, so that the column (and
/// the card measured from it) is as tall as its shown rows, whatever room the foot last took.
class ColumnFoot final : public ui::View {
public:
    using ui::View::View;
    ui::Size intrinsicContentSize() const override { return { noIntrinsicMetric, 0 }; }
};

/// Ends a column: the space hidden rows leave goes below the rows, not into the last one.
inline void endColumn(ui::SceneBuilder& b, ui::StackView* column)
{
    auto* spacer = b.add<ColumnFoot>("spacer", { 0, 0, rowWidth(), 0 }, column);
    column->addArrangedSubview(spacer->shared_from_this());
}

template<class Caption = LightContentLabel>
struct Row {
    ui::StackView* view = nullptr;
    Caption* caption = nullptr;
    DarkContentLabel* value = nullptr;
};

/// One caption-and-value row of the column; `rowName` names the row for its outlet.
template<class Caption = LightContentLabel>
Row<Caption> addRow(ui::SceneBuilder& b, ui::StackView* column, std::string const& rowName, std::string const& caption,
    std::string const& captionName, std::string const& valueName)
{
    auto* row = b.add<ui::StackView>(rowName, { 0, 0, rowWidth(), rowHeight }, column);
    column->addArrangedSubview(row->shared_from_this());
    row->setSpacing(8);
    row->setDistribution(ui::StackViewDistribution::FillEqually);
    auto* captionLabel = b.add<Caption>(captionName, { 0, 0, captionWidth, rowHeight }, row);
    captionLabel->setText(caption);
    // A caption wider than its half of the row (a 320-point phone's "Tax Residency Country 1")
    // takes the lines it needs, and the row their height.
    double const half = (rowWidth() - 8) / 2;
    double const height = std::max(rowHeight, std::ceil(ui::textSize(caption, captionLabel->font(), half).height));
    if (height > rowHeight) {
        captionLabel->setNumberOfLines(0);
        row->setFrame({ 0, 0, rowWidth(), height });
        captionLabel->setFrame({ 0, 0, captionWidth, height });
    }
    row->addArrangedSubview(captionLabel->shared_from_this());
    auto* value = b.add<DarkContentLabel>(valueName, { captionWidth + 8, 0, rowWidth() - captionWidth - 8, height }, row);
    value->setNumberOfLines(0);
    row->addArrangedSubview(value->shared_from_this());
    return { row, captionLabel, value };
}

/// One row of a cell's nib and the cell's outlets it connects (any of them may be left out).
template<class Cell>
struct RowOutlets {
    char const* rowName;
    char const* caption;
    char const* captionName;
    char const* valueName;
    ui::Outlet<DarkContentLabel> Cell::*value = nullptr;
    ui::Outlet<ui::StackView> Cell::*view = nullptr;
    ui::Outlet<LightContentLabel> Cell::*captionLabel = nullptr;
};

/// Adds the rows to the column, top to bottom, and connects their outlets.
template<class Cell>
void addRows(Cell& cell, ui::SceneBuilder& b, ui::StackView* column, std::initializer_list<RowOutlets<Cell>> rows)
{
    for (auto const& row : rows) {
        auto made = addRow(b, column, row.rowName, row.caption, row.captionName, row.valueName);
        if (row.value)
            cell.*row.value = made.value;
        if (row.view)
            cell.*row.view = made.view;
        if (row.captionLabel)
            cell.*row.captionLabel = made.caption;
    }
}

/// A cell that is its column of rows and nothing else.
template<class Cell>
void layoutRows(Cell& cell, ui::SceneBuilder& b, std::initializer_list<RowOutlets<Cell>> rows)
{
    auto* stack = column(cell, b, static_cast<int>(rows.size()));
    addRows(cell, b, stack, rows);
    endColumn(b, stack);
}

}

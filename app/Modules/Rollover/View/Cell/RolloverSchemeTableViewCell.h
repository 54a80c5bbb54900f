// RolloverSchemeTableViewCell.h - a scheme open for rollover, by its name.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

class LightContentLabel;
struct RolloverSchemeViewModel;

class RolloverSchemeTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~RolloverSchemeTableViewCell() override;

    ui::Outlet<LightContentLabel> schemeNameLabel { this, "schemeNameLabel" };

    /// The scheme's name; "" when it has none.
    void configureCell(RolloverSchemeViewModel const& viewModel);

    /// The card spans the row's width, the labels with it.
    void layoutSubviews() override;

    /// The laid-out row's height: the table's rows take their content's height.
    static constexpr double contentHeight = 66;
};

}

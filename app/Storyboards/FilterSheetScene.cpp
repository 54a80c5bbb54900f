/*
 * Builds the sheet on which a list is filtered and hands its table back to the caller, who fills
 * the rows and keeps the outlet. The caller also supplies what Done and Close do, so nothing here
 * knows a particular controller. Both row kinds are registered on the table before it is returned,
 * under their class names, and a row asked for later is loaded from its nib if there is one.
 */
#include "app/Storyboards/FilterSheetScene.h"

#include "app/CustomViews/BlueButton.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "app/Storyboards/SheetBarScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// Without a loaded view the table still gets a cell, built by the default constructor, so the
// maker never returns null. Such a cell has had no nib layout applied, so its outlets may be
// unset.
template<class Cell>
void registerRow(ui::TableView& table)
{
    table.registerCell(unqualifiedClassName<Cell>(), []() -> std::shared_ptr<ui::TableViewCell> {
        if (auto cell = getView<Cell>())
            return cell;
        return std::make_shared<Cell>();
    });
}

}

ui::TableView* layoutFilterSheet(ui::SceneBuilder& b, std::function<void()> done, std::function<void()> close, SheetBarItem left)
{
    auto bounds = b.root().bounds();
    double width = bounds.width();
    double height = bounds.height();
    b.root().setBackgroundColor(ui::Color::white());
    layoutSheetBar(b, "headerView", "navigationTitleLabel", "Filter", std::move(left), { "closeButton", "Close", std::move(close) });
    // The 72 points at the foot hold a gap of 12, the 48 high Done button and 12 below it.
    auto* table = b.add<ui::TableView>("fileterTableView", { 0, 88, width, height - 88 - 72 });
    table->rowHeight = 48;
    table->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    registerRow<FilterRadioTableViewCell>(*table);
    registerRow<FilterTextViewTableViewCell>(*table);
    auto* doneButton = b.add<BlueButton>("doneButton", { 24, height - 60, width - 48, 48 });
    doneButton->setTitle("Done", ui::ControlState::Normal);
    doneButton->addTarget(ui::ControlEvent::TouchUpInside, std::move(done));
    return table;
}

}

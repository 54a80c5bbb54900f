#include "app/Storyboards/FilterSheetScene.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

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

FilterSheetOutlets layoutFilterSheet(ui::SceneBuilder& b, std::function<void()> done, std::function<void()> close)
{
    auto bounds = b.root().bounds();
    double width = bounds.width();
    double height = bounds.height();
    b.root().setBackgroundColor(ui::Color::white());
    FilterSheetOutlets outlets;
    outlets.header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* heading = b.add<NavTitleLabel>("navigationTitleLabel", { 72, 44, width - 144, 44 }, outlets.header);
    heading->setText("Filter");
    heading->setTextAlignment(ui::TextAlignment::Center);
    auto* closeButton = b.add<ui::Button>("closeButton", { width - 80, 44, 72, 44 }, outlets.header);
    closeButton->setTitle("Close", ui::ControlState::Normal);
    closeButton->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    closeButton->addTarget(ui::ControlEvent::TouchUpInside, std::move(close));
    outlets.table = b.add<ui::TableView>("fileterTableView", { 0, 88, width, height - 88 - 72 });
    outlets.table->rowHeight = 48;
    outlets.table->separatorStyle = ui::TableViewCellSeparatorStyle::None;
    registerRow<FilterRadioTableViewCell>(*outlets.table);
    registerRow<FilterTextViewTableViewCell>(*outlets.table);
    auto* doneButton = b.add<BlueButton>("doneButton", { 24, height - 60, width - 48, 48 });
    doneButton->setTitle("Done", ui::ControlState::Normal);
    doneButton->addTarget(ui::ControlEvent::TouchUpInside, std::move(done));
    return outlets;
}

}

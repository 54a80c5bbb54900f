#include "app/Storyboards/SheetBarScene.h"

#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Storyboards/SceneParts.h"

namespace plenwick {

namespace {

// The row under the status-bar band, and the item's width at each side of it.
constexpr double sheetRowTop = 44;
constexpr double sheetRowHeight = scenes::headerHeight - sheetRowTop;
constexpr double sheetItemWidth = 72;
constexpr double sheetEdgeGap = 8;
// The title takes the row between the items, so even on two lines it keeps clear of theirs.
constexpr double sheetTitleInset = sheetEdgeGap + sheetItemWidth;

ui::Button* sheetBarButton(ui::SceneBuilder& b, NavHeaderView* header, SheetBarItem item, double x)
{
    if (!item.action)
        return nullptr;
    auto* button = scenes::barButton(b, header, std::move(item.name), std::move(item.title), { x, sheetRowTop, sheetItemWidth, sheetRowHeight });
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(item.action));
    return button;
}

}

SheetBarOutlets layoutSheetBar(ui::SceneBuilder& b, std::string headerName, std::string titleName, std::string const& title,
    SheetBarItem left, SheetBarItem right)
{
    double width = scenes::widthOf(b);
    SheetBarOutlets outlets;
    outlets.header = b.add<NavHeaderView>(std::move(headerName), { 0, 0, width, scenes::headerHeight });
    outlets.title = b.add<NavTitleLabel>(std::move(titleName), { sheetTitleInset, sheetRowTop, width - 2 * sheetTitleInset, sheetRowHeight }, outlets.header);
    outlets.title->setText(title);
    outlets.title->setTextAlignment(ui::TextAlignment::Center);
    outlets.left = sheetBarButton(b, outlets.header, std::move(left), sheetEdgeGap);
    outlets.right = sheetBarButton(b, outlets.header, std::move(right), width - sheetEdgeGap - sheetItemWidth);
    return outlets;
}

}

// The "Notifications" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Notifications/View/NotificationsTableCell.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// Makes one cell for a table `width` points wide. The rows are stacked by hand inside its 120
// points: title 10 to 32, description 36 to 88, date 92 to 112, so a taller row means moving those
// below it and raising the cell's height.
std::shared_ptr<ui::TableViewCell> makeNotificationCell(double width)
{
    auto cell = std::make_shared<NotificationsTableCell>(ui::Coder { "NotificationsTableCell" });
    cell->setFrame({ 0, 0, width, 120 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<CardHeadingLabel>("titleLabel", { 16, 10, width - 32, 22 }, cell->contentView());
    cell->descriptionLabel = b.add<PageHeadingLabel>("descriptionLabel", { 16, 36, width - 32, 52 }, cell->contentView());
    cell->descriptionLabel->setNumberOfLines(0);
    cell->createdDateLabel = b.add<ui::Label>("createdDateLabel", { 16, 92, width - 32, 20 }, cell->contentView());
    b.finish();
    // Last, because the cell may touch its outlets once it wakes: all three labels must be set by
    // then.
    cell->awakeFromNib();
    return cell;
}

}

void registerNotificationsStoryboard()
{
    auto& board = ui::Storyboard::define("Notifications");
    board.scene<NotificationsViewController>("NotificationsViewController", [](NotificationsViewController& vc, ui::SceneBuilder& b) {
        layoutMinimalScreen(vc, b, "Notifications");
        double width = b.root().bounds().width();
        // The table starts at 88, the foot of the header that `layoutMinimalScreen` has just
        // added.
        vc.notificationsTableView = addListAboveTabBar(b, "notificationsTableView", 88);
        // The width is captured by value, so the factory does not depend on the builder after this
        // layout returns.
        vc.notificationsTableView->registerCell("NotificationsTableCell", [width] { return makeNotificationCell(width); });
    });
}

}

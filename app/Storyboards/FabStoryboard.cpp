// The "Fab" storyboard: its scenes and their outlets, and the chooser's row nib.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"
#include "app/Modules/FAB/View/SelectTransactionViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

// The title keeps 88 points free at both sides so that it stays centred on the screen. The close
// button starts 72 points from the right edge, so 16 points separate the two.
void layoutSelectTransaction(SelectTransactionViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto phone = b.root().bounds();
    double width = phone.width();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* title = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, header);
    title->setText("Transact");
    title->setTextAlignment(ui::TextAlignment::Center);
    auto* close = b.add<ui::Button>("dismissButton", { width - 72, 44, 64, 44 }, header);
    close->setTitle("Close", ui::ControlState::Normal);
    close->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    close->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.dismissButtonTapped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, width, phone.height() - 88 });
    // Has to equal the cell's height in the nib below, where the label fills 8 + 40 + 8 = 56.
    vc.tableView->rowHeight = 56;
}

}

void registerFabStoryboard()
{
    // The row comes from a nib registered by class name, while the scene's layout registers no
    // cell maker on the table.
    ui::Nib::registerView<SelectTransactionTableViewCell>("SelectTransactionTableViewCell",
        [](SelectTransactionTableViewCell& cell, ui::SceneBuilder& b) {
            // The builder here is for a lone cell, with no table or screen around it to measure,
            // so the width is taken from the main screen. The table spans the phone's full width,
            // so the two agree.
            double width = ui::Window::mainScreenBounds().width();
            cell.setFrame({ 0, 0, width, 56 });
            cell.titleLabel = b.add<ui::Label>("titleLabel", { 16, 8, width - 32, 40 }, cell.contentView());
            cell.titleLabel->setFont(AppFonts::regular(16));
            cell.titleLabel->setTextColor(AppColors::darkBlue);
        });
    auto& board = ui::Storyboard::define("Fab");
    board.scene<SelectTransactionViewController>("SelectTransactionViewController", layoutSelectTransaction);
}

}

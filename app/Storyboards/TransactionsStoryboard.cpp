// The "Transactions" storyboard: its scenes and their outlets, and the filter sheets' radio row.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/Transactions/View/FilterRadioTableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

namespace plenwick {

void registerTransactionsStoryboard()
{
    ui::Nib::registerView<FilterRadioTableViewCell>("FilterRadioTableViewCell", [](FilterRadioTableViewCell& cell, ui::SceneBuilder& b) {
        double width = ui::Window::mainScreenBounds().width();
        cell.setFrame({ 0, 0, width, 48 });
        cell.bgImage = b.add<ui::ImageView>("bgImage", { 8, 0, width - 16, 48 }, cell.contentView());
        cell.radioButton = b.add<ui::Button>("radioButton", { 24, 10, 28, 28 }, cell.contentView());
        cell.radioButton->setTitle("○", ui::ControlState::Normal);
        cell.radioButton->setTitle("●", ui::ControlState::Selected);
        cell.radioButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
        cell.radioButton->setUserInteractionEnabled(false); // the row takes the tap
        cell.titleLabe = b.add<DarkContentLabel>("titleLabe", { 64, 7, width - 88, 34 }, cell.contentView());
    });
    ui::Storyboard::define("Transactions");
}

}

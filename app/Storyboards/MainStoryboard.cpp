// The "Main" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Maintenance/View/MaintenanceViewController.h"
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// The operator's title and message in the middle of a plain page; nothing to tap.
void layoutMaintenance(MaintenanceViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* brand = b.add<ui::Label>("brandLabel", { 24, 200, 327, 28 });
    brand->setText("Plenwick Investors");
    brand->setFont(AppFonts::medium(16));
    brand->setTextColor(AppColors::blue);
    brand->setTextAlignment(ui::TextAlignment::Center);
    vc.titleLabel = b.add<PageHeadingLabel>("titleLabel", { 24, 300, 327, 64 });
    vc.titleLabel->setNumberOfLines(2);
    vc.titleLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.meesageLabel = b.add<ui::Label>("meesageLabel", { 24, 376, 327, 160 });
    vc.meesageLabel->setNumberOfLines(0);
    vc.meesageLabel->setFont(AppFonts::regular(16));
    vc.meesageLabel->setTextColor(AppColors::darkGrey);
    vc.meesageLabel->setTextAlignment(ui::TextAlignment::Center);
}

}

void registerMainStoryboard()
{
    auto& board = ui::Storyboard::define("Main");
    board.scene<TutorialPageViewController>("TutorialPageViewController");
    board.scene<MaintenanceViewController>("MaintenanceViewController", layoutMaintenance);
    board.setInitialScene("TutorialPageViewController");
}

}

// The "Switch" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

void layoutTransactionSuccess(TransactionSuccessViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* done = b.add<ui::Label>("successTitleLabel", { 16, 160, 343, 32 });
    done->setText("Thank You!");
    done->setFont(AppFonts::medium(24));
    done->setTextAlignment(ui::TextAlignment::Center);
    vc.transactionLabel = b.add<ui::Label>("transactionLabel", { 24, 210, 327, 80 });
    vc.transactionLabel->setNumberOfLines(0);
    vc.transactionLabel->setFont(AppFonts::regular(16));
    vc.transactionLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.markFavoriteView = b.add<ui::View>("markFavoriteView", { 16, 320, 343, 150 });
    auto* offer = b.add<ui::Label>("markFavoriteLabel", { 8, 0, 327, 60 }, vc.markFavoriteView);
    offer->setText("Would you like to save this transaction as a favourite, to place it again in a few taps?");
    offer->setNumberOfLines(0);
    offer->setFont(AppFonts::regular(14));
    offer->setTextAlignment(ui::TextAlignment::Center);
    vc.markFavButton = b.add<BlueButton>("markFavButton", { 8, 76, 327, 48 }, vc.markFavoriteView);
    vc.markFavButton->setTitle("Mark as Favourite", ui::ControlState::Normal);
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { 167, 490, 40, 40 });
    vc.activityIndicator->setHidden(true);
    vc.homeButton = b.add<BluishTextButton>("homeButton", { 16, 700, 343, 48 });
    vc.homeButton->setTitle("Home", ui::ControlState::Normal);
    vc.homeButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.homeTapped(); });
}

}

void registerSwitchStoryboard()
{
    auto& board = ui::Storyboard::define("Switch");
    board.scene<MakeSwitchViewController>("MakeSwitchViewController", [](MakeSwitchViewController& vc, ui::SceneBuilder& b) {
        vc.holdingLabel = layoutFlowEntry(b, "Switch", [&vc] { vc.cancelAction(); }, [&vc] { vc.homeAction(); }).holdingLabel;
    });
    board.scene<TransactionSuccessViewController>("TransactionSuccessViewController", layoutTransactionSuccess);
}

}

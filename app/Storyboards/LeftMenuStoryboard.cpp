// The "LeftMenu" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/LeftMenu/View/FAQsViewController.h"
#include "app/Modules/LeftMenu/View/LearnViewController.h"
#include "app/Modules/LeftMenu/View/RUDDetailViewController.h"
#include "app/Modules/LeftMenu/View/RUDViewController.h"
#include "app/Storyboards/MinimalScenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/WebView.h"

namespace plenwick {

namespace {

void layoutFAQs(FAQsViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    auto* back = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, header);
    back->setTitle("Back", ui::ControlState::Normal);
    back->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    back->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonTapped(); });
    vc.headerLabel = b.add<NavTitleLabel>("headerLabel", { 88, 44, 199, 44 }, header);
    vc.headerLabel->setTextAlignment(ui::TextAlignment::Center);
    // The bottom bar is 74 high when shown; the screen sizes it and the page when it loads.
    vc.webView = b.add<ui::WebView>("webView", { 0, 88, 375, 650 });
    vc.bottomView = b.add<BottomView>("bottomView", { 0, 738, 375, FAQsViewController::bottomViewHeight });
    vc.chatButton = b.add<BlueButton>("chatButton", { 24, 13, 327, 48 }, vc.bottomView);
    vc.chatButton->setTitle("Chat with us", ui::ControlState::Normal);
}

}

void registerLeftMenuStoryboard()
{
    auto& board = ui::Storyboard::define("LeftMenu");
    board.scene<RUDViewController>("RUDViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "RUD Details"); });
    board.scene<RUDDetailViewController>("RUDDetailViewController",
        [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Unclaimed Amounts"); });
    board.scene<LearnViewController>("LearnViewController", [](ui::ViewController& vc, ui::SceneBuilder& b) { layoutMinimalScreen(vc, b, "Learn"); });
    board.scene<FAQsViewController>("FAQsViewController", layoutFAQs);
}

}

/*
 * Builds the common top of a scene with a `SceneBuilder` and hands back, as raw pointers, the
 * views a caller still has to fill or wire. The two screen layouts paint the page white and add
 * the header before its buttons and title, since those are placed inside it. The list helper puts
 * its table's foot on the tab bar's top edge, which is why it can call the inset helper with the
 * default offset of 0.
 */
#include "app/Storyboards/MinimalScenes.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/services/FloatingActionButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <algorithm>

namespace plenwick {

ui::Label* layoutMinimalScreen(ui::ViewController& vc, ui::SceneBuilder& b, std::string const& title)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = b.root().bounds().width();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* back = scenes::barButton(b, header, "backButton", "Back", { 8, 44, 72, 44 });
    back->addTarget(ui::ControlEvent::TouchUpInside, [&vc] {
        auto* navigation = vc.navigationController();
        // With one screen on the stack, or no stack at all, there is nothing to pop; a screen that
        // was not presented either ignores the tap.
        if (navigation && navigation->viewControllers().size() > 1)
            navigation->popViewController(true);
        else if (vc.presentingViewController())
            vc.dismiss(true);
    });
    // Back ends at 8 + 72 = 80, and the same 80 is left free on the right, so the title is centred
    // on the page: 215 points wide on a 375-point one.
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 80, 44, width - 160, 44 }, header);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return heading;
}

ui::TableView* addListAboveTabBar(ui::SceneBuilder& b, std::string const& name, double top)
{
    auto bounds = b.root().bounds();
    auto* table = b.add<ui::TableView>(name, { 0, top, bounds.width(), bounds.height() - top - ui::TabBar::height });
    keepClearOfFloatingButton(*table);
    return table;
}

void keepClearOfFloatingButton(ui::ScrollView& list, double footAboveTabBar)
{
    // The button keeps its margin over the tab bar; a small gap more so no control touches it.
    services::FloatingActionButtonConfiguration button;
    double reach = button.margin + button.size + 8;
    auto inset = list.contentInset();
    // A foot above the button's reach needs no room, hence the floor of 0. A foot 49 points below
    // the tab bar's top passes -49 and gets 49 points more. The old bottom inset is replaced, the
    // other sides are kept.
    inset.bottom = std::max(0.0, reach - footAboveTabBar);
    list.setContentInset(inset);
}

FlowEntryOutlets layoutFlowEntry(ui::SceneBuilder& b, std::string const& title, std::function<void()> cancel,
    std::function<void()> home)
{
    b.root().setBackgroundColor(ui::Color::white());
    // The frames count on a page 375 points wide: the title spans 88 to 287 and Home 295 to 367.
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    scenes::barButton(b, header, "cancelButton", "Cancel", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, std::move(cancel));
    scenes::barButton(b, header, "homeButton", "Home", { 295, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, std::move(home));
    FlowEntryOutlets outlets;
    outlets.titleLabel = b.add<NavTitleLabel>("titleLabel", { 88, 44, 199, 44 }, header);
    outlets.titleLabel->setText(title);
    outlets.titleLabel->setTextAlignment(ui::TextAlignment::Center);
    outlets.holdingLabel = b.add<DarkContentLabel>("holdingLabel", { 16, 104, 343, 40 });
    return outlets;
}

}

// ReviewScene.h - the layout the redemption and instant-redemption reviews share.
#pragma once

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Storyboards/ReviewTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

#include <string>

namespace plenwick {

/// The header (Back, "Review", Cancel), the rows, and the bar with Save over Submit, wired to
/// the review's `backAction`, `cancelTaped`, `saveTapped` and `submitTapped`.
template<class Review>
void layoutReviewScene(Review& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    // Every frame below is computed once from the root's bounds, so the root must have its size
    // before this runs.
    double const width = b.root().bounds().width();
    double const height = b.root().bounds().height();
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    // Captures the builder by reference, which is sound only because the lambda is used within
    // this function.
    auto headerButton = [&b, header](std::string name, std::string title, ui::Rect frame) {
        auto* button = b.add<ui::Button>(std::move(name), frame, header);
        button->setTitle(std::move(title), ui::ControlState::Normal);
        button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
        return button;
    };
    // The handlers hold the review by reference, so it must outlive its buttons.
    headerButton("backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backAction(); });
    headerButton("cancelButton", "Cancel", { width - 80, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelTaped(); });
    // Insets of 88 on both sides keep the title centred on the screen and 8 points clear of the
    // buttons, which end 80 points in.
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, header);
    heading->setText("Review");
    heading->setTextAlignment(ui::TextAlignment::Center);
    // The table fills what the header and bar leave: on a 667-point screen it is 490 high and ends
    // at 578, where the bar starts.
    vc.tableView = scenes::reviewTable(b, { 0, 88, width, height - 88 - 89 });
    // The bar's 89 points are Save's 40, a one-point gap and Submit's 48; the table's height above
    // subtracts the same 89.
    auto* bar = b.add<ui::View>("bottomView", { 0, height - 89, width, 89 });
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, bar);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    vc.saveButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.saveTapped(); });
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bar);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitTapped(); });
}

}

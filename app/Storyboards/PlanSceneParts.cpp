/*
 * Builds the plan scenes' header, whose button names follow from their titles: "Back" and "Cancel"
 * give `backButton` and `cancelButton`.
 */
#include "app/Storyboards/PlanSceneParts.h"

namespace plenwick::scenes {

NavTitleLabel* planHeader(ui::SceneBuilder& b, std::string const& title, std::string const& left, std::function<void()> leftAction,
    std::string const& right, std::function<void()> rightAction)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = b.root().bounds().width();
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto button = [&](std::string name, std::string const& text, double x, std::function<void()> action) {
        // An empty title adds no button, and its action is dropped with it.
        if (text.empty())
            return;
        auto* item = b.add<ui::Button>(std::move(name), { x, 44, 72, 44 }, bar);
        item->setTitle(text, ui::ControlState::Normal);
        item->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
        item->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    };
    // A left title other than "Back" is named `cancelButton`, whatever it says.
    button(left == "Back" ? "backButton" : "cancelButton", left, 8, std::move(leftAction));
    button(right == "Cancel" ? "cancelButton" : "rightButton", right, width - 80, std::move(rightAction));
    // 88 points stay free on both sides even without buttons, so the title keeps its place.
    auto* heading = b.add<NavTitleLabel>("headerLabel", { 88, 44, width - 176, 44 }, bar);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return heading;
}

}

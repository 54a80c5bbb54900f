// MinimalScenes.h - the layouts shared by the scenes of screens that show little yet.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Label;
class SceneBuilder;
class ScrollView;
class TableView;
class ViewController;
}

namespace plenwick {

/// A dark header with `title` and a back button, over a white page. Back pops the screen, or
/// dismisses the stack it is the root of. Returns the title label.
ui::Label* layoutMinimalScreen(ui::ViewController& vc, ui::SceneBuilder& b, std::string const& title);

/// A pushed list's table from `top` down to the tab bar, which stays over pushed screens; its
/// end scrolls the last row clear of the floating transact button.
ui::TableView* addListAboveTabBar(ui::SceneBuilder& b, std::string const& name, double top);

/// Gives `list`, whose foot lies `footAboveTabBar` points over the top of the tab bar (negative:
/// below it, as for a list that reaches the foot of the screen), room at its end to scroll its
/// last row, and the controls on it, clear of the floating transact button.
void keepClearOfFloatingButton(ui::ScrollView& list, double footAboveTabBar = 0);

/// A transaction flow's first screen: a dark header with Cancel, `title` and Home, and a line
/// for the pre-filled holding below it ("holdingLabel").
struct FlowEntryOutlets {
    ui::Label* titleLabel = nullptr;
    ui::Label* holdingLabel = nullptr;
};
FlowEntryOutlets layoutFlowEntry(ui::SceneBuilder& b, std::string const& title, std::function<void()> cancel,
    std::function<void()> home);

}

// MinimalScenes.h - the layouts shared by the scenes of screens that show little yet.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Label;
class SceneBuilder;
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

/// A transaction flow's first screen: a dark header with Cancel, `title` and Home, and a line
/// for the pre-filled holding below it ("holdingLabel").
struct FlowEntryOutlets {
    ui::Label* titleLabel = nullptr;
    ui::Label* holdingLabel = nullptr;
};
FlowEntryOutlets layoutFlowEntry(ui::SceneBuilder& b, std::string const& title, std::function<void()> cancel,
    std::function<void()> home);

}

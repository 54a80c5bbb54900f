// SIPTopUpScreen.h - where the plan list finds the top-up form of a running SIP.
#pragma once

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

namespace plenwick {

struct SCListTableCellViewModel;

/// Makes the top-up form of a running SIP for one plan row, ready to push (nullptr when the
/// form cannot be made). The SIP flow gives it when its storyboard is registered; the plan
/// list only reads it, so neither module needs the other's screens.
using SIPTopUpScreenFactory = std::function<std::shared_ptr<ui::ViewController>(SCListTableCellViewModel const& row)>;

/// Replaces the factory (an empty one: a SIP's top-up does nothing).
void registerSIPTopUpScreen(SIPTopUpScreenFactory factory);
/// The form for `row`, or nullptr while no factory is registered.
std::shared_ptr<ui::ViewController> makeSIPTopUpScreen(SCListTableCellViewModel const& row);

}

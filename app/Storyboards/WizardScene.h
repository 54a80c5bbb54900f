// WizardScene.h - the layout every transaction wizard's scene shares.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Label;
class SceneBuilder;
}

namespace plenwick {

class WizardPageHost;

/// Lays out a wizard scene around its pages: the dark header (Cancel, `title`, Home, wired to
/// the host's cancel and home actions), the page area between header and bar (filled by the
/// host's page container when its view loads), and the bottom bar with Save on the left and
/// Previous | Next on the right (Previous hidden and Next across the bar until the host binds).
/// Sets every outlet of `WizardPageHost`; returns the title label.
ui::Label* layoutWizardScene(WizardPageHost& host, ui::SceneBuilder& b, std::string const& title);

/// The header of the screens after a wizard (reviews, payment): Back on the left, `title`, and
/// Cancel on the right, over a white scene.
void backCancelHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel);

}

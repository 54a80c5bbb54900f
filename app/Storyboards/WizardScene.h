// WizardScene.h - the layout every transaction wizard's scene shares.
#pragma once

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

}

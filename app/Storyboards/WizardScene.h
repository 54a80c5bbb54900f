// WizardScene.h - the layout every transaction wizard's scene shares.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Button;
class Label;
class SceneBuilder;
class View;
struct Rect;
}

namespace plenwick {

class CustomTextField;
class WizardPageHost;

/// Lays out a wizard scene around its pages: the dark header (Cancel, `title`, Home, wired to
/// the host's cancel and home actions), the page area between header and bar (filled by the
/// host's page container when its view loads), and the bottom bar with Save on the left and
/// Previous | Next on the right (Previous hidden and Next across the bar until the host binds).
/// Sets every outlet of `WizardPageHost`; returns the title label.
ui::Label* layoutWizardScene(WizardPageHost& host, ui::SceneBuilder& b, std::string const& title);

/// A wizard page's text field with its placeholder.
CustomTextField* pageField(ui::SceneBuilder& b, std::string name, std::string placeholder, ui::Rect frame,
    ui::View* parent = nullptr);
/// A wizard page's radio choice: "○" before the title, "●" when selected.
ui::Button* pageChoiceButton(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame,
    ui::View* parent = nullptr);

/// The header of the screens after a wizard (reviews, payment): Back on the left, `title`, and
/// Cancel on the right, over a white scene.
void backCancelHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel);

}

// FixtureScene.h - a small screen of every kind of control, for the presenter's tests.
#pragma once

#include <memory>

namespace ui {
class Window;
}

namespace presenter::testing {

/// Registers the "PresenterFixture" storyboard: one scene with a title label, a name field that
/// takes letters only, a secure PIN field of four digits, a field that picks a plan from a
/// picker in place of the keyboard, a button that asks with an alert and a second that shows a
/// toast, a greeting label, and a table of twenty funds whose rows set the greeting.
void registerFixtureStoryboard();

/// A visible window whose root is the fixture scene.
std::shared_ptr<ui::Window> makeFixtureWindow();

}

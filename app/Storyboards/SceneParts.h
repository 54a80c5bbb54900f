// SceneParts.h - small pieces scenes of every flow are laid out with (the screen's measures, labels,
// text buttons, the buttons on a dark header). Included only by scene files.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"

#include <string>

namespace plenwick::scenes {

inline constexpr double margin = 24;

inline double widthOf(ui::SceneBuilder& b)
{
    return b.root().bounds().width();
}

inline double heightOf(ui::SceneBuilder& b)
{
    return b.root().bounds().height();
}

/// The height of the dark header across a screen's top.
inline constexpr double headerHeight = 88;

/// The width inside the 24-point margins on both sides of the screen.
inline double contentWidth(ui::SceneBuilder& b)
{
    return widthOf(b) - 2 * margin;
}

/// A label of class `L` showing `text`.
template<class L = ui::Label>
L* textLabel(ui::SceneBuilder& b, std::string name, std::string text, ui::Rect frame, ui::View* parent = nullptr)
{
    auto* made = b.add<L>(std::move(name), frame, parent);
    made->setText(std::move(text));
    return made;
}

/// A button drawn as its title alone, in `color`.
inline ui::Button* textButton(ui::SceneBuilder& b, std::string name, std::string title, ui::Rect frame, ui::View* parent = nullptr,
    ui::Color color = AppColors::blue)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, parent);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(color, ui::ControlState::Normal);
    return button;
}

/// A white-titled button on a dark header `bar`.
inline ui::Button* barButton(ui::SceneBuilder& b, ui::View* bar, std::string name, std::string title, ui::Rect frame)
{
    return textButton(b, std::move(name), std::move(title), frame, bar, ui::Color::white());
}

}

// SceneParts.h - small pieces scenes of every flow are laid out with (the screen's measures, labels,
// text buttons, the buttons on a dark header). Included only by scene files.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/LightContentLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/StackView.h"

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

/// A row added to `list`: a two-line caption (`title`) and a value label of class `Value` beside
/// it, each half of the row less `gap`; the value takes the lines it needs and the row grows with
/// it (`FormRows`). Returns the value; the row and the caption go to the outlets asked for.
template<class Value>
Value* captionValueRow(ui::SceneBuilder& b, ui::StackView* list, std::string const& name, std::string const& title, double gap,
    ui::Outlet<ui::StackView>* rowOut = nullptr, ui::Outlet<LightContentLabel>* captionOut = nullptr)
{
    double width = list->bounds().width();
    double half = (width - gap) / 2;
    auto* line = b.add<ui::StackView>(name + "Row", { 0, 0, width, 40 }, list);
    line->setDistribution(ui::StackViewDistribution::FillEqually);
    // The gap stays between caption and value; a caption wider than its half takes a second line.
    line->setSpacing(gap);
    auto* caption = b.add<LightContentLabel>(name + "Caption", { 0, 0, half, 40 }, line);
    caption->setText(title);
    caption->setNumberOfLines(2);
    line->addArrangedSubview(caption->shared_from_this());
    auto* value = b.add<Value>(name, { half + gap, 0, half, 40 }, line);
    value->setNumberOfLines(0);
    line->addArrangedSubview(value->shared_from_this());
    list->addArrangedSubview(line->shared_from_this());
    if (rowOut)
        *rowOut = line;
    if (captionOut)
        *captionOut = caption;
    return value;
}

}

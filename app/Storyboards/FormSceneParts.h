// FormSceneParts.h - the pieces the signed-out form scenes are laid out with (headers, fields,
// buttons, links, indicators). Included only by scene files.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace plenwick::scenes {

inline ui::Button* headerButton(ui::SceneBuilder& b, std::string name, std::string title, double x, std::function<void()> action)
{
    auto* button = b.add<ui::Button>(std::move(name), { x, 44, 72, 44 });
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
    button->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    return button;
}

inline void heading(ui::SceneBuilder& b, std::string const& text, double y)
{
    auto* title = b.add<PageHeadingLabel>("titleLabel", { margin, y, widthOf(b) - 2 * margin, 36 });
    title->setText(text);
}

// The title centred in the header row, between the header buttons; a title too long for that
// room on a narrow phone takes a second line of the row rather than losing its end.
inline void headerTitle(ui::SceneBuilder& b, std::string const& text)
{
    auto* title = b.add<PageHeadingLabel>("titleLabel", { 92, 44, widthOf(b) - 184, 44 });
    title->setNumberOfLines(2);
    title->setText(text);
    title->setTextAlignment(ui::TextAlignment::Center);
}

template<class Delegate>
CustomTextField* field(ui::SceneBuilder& b, Delegate& owner, std::string name, std::string placeholder, double y,
    double width = 0, ui::View* parent = nullptr)
{
    double full = (parent ? parent->bounds().width() : widthOf(b)) - 2 * margin;
    auto* text = b.add<CustomTextField>(std::move(name), { margin, y, width > 0 ? width : full, 40 }, parent);
    text->setPlaceholder(std::move(placeholder));
    text->autocorrectionType = ui::AutocorrectionType::No;
    text->delegate = owner.template selfAs<ui::TextFieldDelegate>();
    return text;
}

inline BlueButton* mainButton(ui::SceneBuilder& b, std::string name, std::string title, double y, ui::View* parent = nullptr)
{
    double width = (parent ? parent->bounds().width() : widthOf(b)) - 2 * margin;
    auto* button = b.add<BlueButton>(std::move(name), { margin, y, width, 48 }, parent);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    return button;
}

/// Ends a form's content `below` points under its lowest row, as laid out with every row shown,
/// so that scrolled to its end it stops there rather than over a white band.
inline void endContentAtLowestRow(ui::ScrollView& form, double below = 24)
{
    double lowest = 0;
    for (auto const& row : form.subviews())
        lowest = std::max(lowest, row->frame().maxY());
    form.setContentSize({ form.bounds().width(), lowest + below });
}

inline ui::Button* link(ui::SceneBuilder& b, std::string name, std::string title, ui::Rect frame, ui::View* parent = nullptr)
{
    auto* button = b.add<TurquoiseBlueTextButton>(std::move(name), frame, parent);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    return button;
}

inline ui::ActivityIndicatorView* spinner(ui::SceneBuilder& b, std::string name, ui::Rect frame, ui::View* parent = nullptr)
{
    auto* indicator = b.add<ui::ActivityIndicatorView>(std::move(name), frame, parent);
    indicator->setHidden(true);
    return indicator;
}

inline ui::Label* line(ui::SceneBuilder& b, std::string name, ui::Rect frame, double size = 14, ui::View* parent = nullptr)
{
    auto* label = b.add<ui::Label>(std::move(name), frame, parent);
    label->setFont(AppFonts::regular(size));
    label->setTextColor(AppColors::darkGrey);
    label->setNumberOfLines(0);
    return label;
}

}

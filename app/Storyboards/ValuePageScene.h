// ValuePageScene.h - the layout the redemption's value page and the switch's amount page share.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"

#include <cmath>
#include <string>

namespace plenwick::scenes {

/// A caption, the three modes (Amount, Units, All Units) across the width, the value field, the
/// amount in words and the "Estimated Exit Load" link, wired to `buttonSelectionAction` and
/// `exitLoadClicked`.
template<class Page>
void layoutValuePage(Page& vc, ui::SceneBuilder& b, std::string const& caption)
{
    b.root().setBackgroundColor(ui::Color::white());
    double const width = b.root().bounds().width() - 48;
    double const third = std::floor(width / 3);
    auto modeButton = [&b](std::string name, std::string const& title, ui::Rect frame) {
        auto* button = b.add<ui::Button>(std::move(name), frame);
        button->setTitle("○  " + title, ui::ControlState::Normal);
        button->setTitle("●  " + title, ui::ControlState::Selected);
        button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
        return button;
    };
    b.add<DarkContentLabel>("byLabel", { 24, 16, width, 30 })->setText(caption);
    vc.amountButton = modeButton("amountButton", "Amount", { 24, 52, third, 40 });
    vc.unitButton = modeButton("unitButton", "Units", { 24 + third, 52, third, 40 });
    vc.allUnits = modeButton("allUnits", "All Units", { 24 + 2 * third, 52, width - 2 * third, 40 });
    for (auto* button : { vc.amountButton.get(), vc.unitButton.get(), vc.allUnits.get() })
        button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.buttonSelectionAction(button); });
    vc.valueTextField = b.add<CustomTextField>("valueTextField", { 24, 108, width, 44 });
    vc.valueTextField->setPlaceholder("Enter Amount");
    vc.valueTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room; the link follows that room.
    vc.amoutSpellLabel = amountWordsRow(b, "amoutSpellLabel", *vc.valueTextField, 24, width, amountWordsHeight);
    auto* exitLoad = b.add<ui::Button>("exitLoadButton", { 24, vc.amoutSpellLabel->frame().maxY() + FormRows::gap, width, 36 });
    exitLoad->setTitle("Estimated Exit Load", ui::ControlState::Normal);
    exitLoad->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    exitLoad->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.exitLoadClicked(); });
}

}

// The "ChangeDividend" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"
#include "app/Storyboards/WizardScene.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/ChangeDividend/View/ChangeDividendViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

// Leaves 24 free on either side: on a root 375 wide the field is 375 - 48 = 327 wide. Only `y`
// differs between the fields.
CustomTextField* dividendField(ui::SceneBuilder& b, std::string name, std::string placeholder, double y)
{
    auto* textField = b.add<CustomTextField>(std::move(name), { 24, y, b.root().bounds().width() - 48, 44 });
    textField->setPlaceholder(std::move(placeholder));
    return textField;
}

/// A radio: a hollow mark before its title, filled while selected; greyed while disabled.
ui::Button* radio(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame)
{
    auto* button = b.add<ui::Button>(std::move(name), frame);
    // The mark is part of the title, so selecting the button swaps the mark and keeps the words.
    // Both titles must therefore be built from the same `title`.
    button->setTitle("○  " + title, ui::ControlState::Normal);
    button->setTitle("●  " + title, ui::ControlState::Selected);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    button->setTitleColor(ui::Color::gray(), ui::ControlState::Disabled);
    return button;
}

// Builds the screen from top to bottom and leaves the controls its controller works with in `vc`.
// The second field is placed from the first, and all that follows from the second, so moving the
// first field carries the rest along.
void layoutChangeDividend(ChangeDividendViewController& vc, ui::SceneBuilder& b)
{
    double const width = b.root().bounds().width();
    b.root().setBackgroundColor(ui::Color::white());
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    // Placed in the lower 44 of the bar's 88, as the heading is. The bar is the parent of both and
    // starts at 0, 0, so their frames read the same as on the root.
    auto* back = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, bar);
    back->setTitle("Back", ui::ControlState::Normal);
    back->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    // The controller is captured by reference and not kept alive by the button, so it has to exist
    // whenever the button can be tapped. The same goes for Submit below.
    back->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backButtonClicked(); });
    // Starts 88 from the left and ends 88 from the right, which centres the text on the whole bar
    // and clears the back button, whose right edge is at 80.
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, bar);
    heading->setText("Change Dividend Option");
    heading->setTextAlignment(ui::TextAlignment::Center);

    vc.folioTextField = dividendField(b, "folioTextField", "Select Folio", 112);
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes.
    vc.schemeTextField = dividendField(b, "schemeTextField", "Select Scheme", nextFieldTop(*vc.folioTextField));
    // The top of everything below the fields; the offsets that follow count from here. The scheme
    // name takes 44, so the information line at 50 starts 6 below it.
    double name = belowWarningRoom(*vc.schemeTextField);
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, name, width - 48, 44 });
    vc.schemeNameLabel->setNumberOfLines(0);
    vc.currentDividendInfoLabel = b.add<ui::Label>("currentDividendInfoLabel", { 24, name + 50, width - 48, 24 });
    b.add<DarkContentLabel>("optionCaption", { 24, name + 88, width - 48, 24 })->setText("Dividend Option");
    // On a width of 375 each radio is 187.5 - 32 = 155.5 wide. The first runs from 24 to 179.5 and
    // the second from 195.5 to 351, with 16 between them and 24 left at the right edge.
    vc.reinvestButton = radio(b, "reinvestButton", "Re-Invest", { 24, name + 118, width / 2 - 32, 36 });
    vc.payoutButton = radio(b, "payoutButton", "Payout", { width / 2 + 8, name + 118, width / 2 - 32, 36 });
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 24, name + 188, width - 48, 48 });
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitButtonClicked(); });
}

}

void registerChangeDividendStoryboard()
{
    // Both strings are lookup keys: this one must equal what `storyboardName` gives for
    // `changeDivident`, and the scene's must equal the unqualified name of its class. Renaming the
    // class without the scene would make `instantiate` return null.
    auto& board = ui::Storyboard::define("ChangeDividend");
    board.scene<ChangeDividendViewController>("ChangeDividendViewController", layoutChangeDividend);
}

}

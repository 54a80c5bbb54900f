// PlanSceneParts.h - the pieces the systematic-plan scenes (STP, DTP) are laid out with.
// Included only by scene files.
#pragma once

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Storyboards/ReviewTable.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/TableView.h"

#include <cmath>
#include <functional>
#include <string>

namespace plenwick::scenes {

/// A radio-style button: an empty circle, a filled one when selected.
template<class Button = ui::Button>
Button* choiceButton(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame, ui::View* parent)
{
    auto* button = b.add<Button>(std::move(name), frame, parent);
    button->setTitle("○  " + title, ui::ControlState::Normal);
    button->setTitle("●  " + title, ui::ControlState::Selected);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    return button;
}

inline CustomTextField* planField(ui::SceneBuilder& b, std::string name, std::string placeholder, ui::Rect frame,
    ui::View* parent = nullptr)
{
    auto* textField = b.add<CustomTextField>(std::move(name), frame, parent);
    textField->setPlaceholder(std::move(placeholder));
    return textField;
}

/// The ₹ sign before an amount `field`, at the glyph's own size, centred in a clear holder on
/// the field's line (which the rows rule moves with the field).
inline ui::ImageView* rupeeSign(ui::SceneBuilder& b, std::string name, CustomTextField const& field, ui::View* parent = nullptr)
{
    auto image = ui::Image::named("ic_rupee");
    auto size = image ? image->size() : ui::Size { 16, 16 };
    auto line = field.frame();
    auto* holder = b.add<ui::View>(name + "Holder", { line.minX() - size.width - 4, line.minY(), size.width, line.height() }, parent);
    auto* sign = b.add<ui::ImageView>(std::move(name), { 0, (line.height() - size.height) / 2, size.width, size.height }, holder);
    sign->setImage(image);
    sign->setContentMode(ui::ContentMode::Center);
    return sign;
}

/// A dark header with a title and a button on each side; a side without a title has none.
NavTitleLabel* planHeader(ui::SceneBuilder& b, std::string const& title, std::string const& left, std::function<void()> leftAction,
    std::string const& right, std::function<void()> rightAction);

/// A target page: the scheme field with its list button and name, and the hidden dividend
/// area with reinvest and payout. `Page` has the outlets of the STP and DTP target pages.
template<class Page>
void layoutDividendTarget(Page& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double const width = b.root().bounds().width();
    double const content = width - 48;
    vc.schemeTextField = planField(b, "schemeTextField", "Select Target Scheme", { 24, 24, content - 40, 44 });
    vc.listButton = b.add<ui::Button>("listButton", { width - 64, 24, 40, 44 });
    vc.listButton->setTitle("▾", ui::ControlState::Normal);
    vc.listButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.listButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, 84, content, 40 });
    vc.schemeNameLabel->setNumberOfLines(2);
    wordsInWarningRoom(*vc.schemeTextField, *vc.schemeNameLabel);
    vc.dividentView = b.add<ui::View>("dividentView", { 0, 132, width, 90 });
    vc.dividentView->setHidden(true);
    auto* option = b.add<DarkContentLabel>("dividendOptionLabel", { 24, 0, content, 30 }, vc.dividentView);
    option->setText("Dividend Option");
    double const half = std::floor((content - 12) / 2);
    vc.reinveestButton = choiceButton(b, "reinveestButton", "Re-Invest", { 24, 36, half, 40 }, vc.dividentView);
    vc.payoutButton = choiceButton(b, "payoutButton", "Payout", { width - 24 - half, 36, half, 40 }, vc.dividentView);
}

/// A review: Back, `title`, Cancel; the table; Save over Submit. Returns the title label.
template<class Review>
NavTitleLabel* layoutPlanReview(Review& vc, ui::SceneBuilder& b, std::string const& title)
{
    auto* heading = planHeader(b, title, "Back", [&vc] { vc.backAction(); }, "Cancel", [&vc] { vc.cancelTaped(); });
    // The phone's size: the bar stays at the bottom of a short screen too.
    double width = b.root().bounds().width();
    double height = b.root().bounds().height();
    vc.tableView = reviewTable(b, { 0, 88, width, height - 177 });
    auto* bar = b.add<ui::View>("bottomView", { 0, height - 89, width, 89 });
    vc.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, bar);
    vc.saveButton->setTitle("Save", ui::ControlState::Normal);
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 41, width, 48 }, bar);
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitTapped(); });
    return heading;
}

}

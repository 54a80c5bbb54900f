#include "app/Storyboards/WizardScene.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/SceneBuilder.h"

#include <cmath>

namespace plenwick {

namespace {

ui::Button* headerButton(ui::SceneBuilder& b, ui::View* header, std::string name, std::string title, ui::Rect frame)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, header);
    button->setTitle(std::move(title), ui::ControlState::Normal);
    button->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    return button;
}

ui::LayoutConstraint* leading(ui::View* bar, ui::View* next, ui::View* to, ui::LayoutAttribute attribute, bool active)
{
    auto constraint = std::make_shared<ui::LayoutConstraint>(next, ui::LayoutAttribute::Leading, ui::LayoutRelation::Equal,
        to, attribute);
    constraint->setActive(active);
    auto* raw = constraint.get();
    bar->addConstraint(std::move(constraint));
    return raw;
}

}

CustomTextField* pageField(ui::SceneBuilder& b, std::string name, std::string placeholder, ui::Rect frame, ui::View* parent)
{
    auto* textField = b.add<CustomTextField>(std::move(name), frame, parent);
    textField->setPlaceholder(std::move(placeholder));
    return textField;
}

ui::Button* pageChoiceButton(ui::SceneBuilder& b, std::string name, std::string const& title, ui::Rect frame, ui::View* parent)
{
    auto* button = b.add<ui::Button>(std::move(name), frame, parent);
    button->setTitle("○  " + title, ui::ControlState::Normal);
    button->setTitle("●  " + title, ui::ControlState::Selected);
    button->setTitleColor(AppColors::nearBlack, ui::ControlState::Normal);
    return button;
}

void backCancelHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    headerButton(b, header, "backButton", "Back", { 8, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, std::move(back));
    headerButton(b, header, "cancelButton", "Cancel", { 295, 44, 72, 44 })->addTarget(ui::ControlEvent::TouchUpInside, std::move(cancel));
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, 199, 44 }, header);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
}

ui::Label* layoutWizardScene(WizardPageHost& host, ui::SceneBuilder& b, std::string const& title)
{
    b.root().setBackgroundColor(ui::Color::white());
    // Laid out for the screen the scene is made on, so a small phone shows the whole bar.
    double const width = b.root().bounds().width();
    double const height = b.root().bounds().height();
    double const half = std::floor(width / 2);
    host.navHeaderView = b.add<NavHeaderView>("navHeaderView", { 0, 0, width, 88 });
    headerButton(b, host.navHeaderView, "cancelButton", "Cancel", { 8, 44, 72, 44 })
        ->addTarget(ui::ControlEvent::TouchUpInside, [&host] { host.cancelAction(); });
    headerButton(b, host.navHeaderView, "homeButton", "Home", { width - 80, 44, 72, 44 })
        ->addTarget(ui::ControlEvent::TouchUpInside, [&host] { host.homeAction(); });
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, width - 176, 44 }, host.navHeaderView);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);

    host.bottomView = b.add<BottomView>("bottomView", { 0, height - 89, width, 89 });
    host.bottomView->setBackgroundColor(ui::Color::white());
    host.saveButton = b.add<TurquoiseBlueTextButton>("saveButton", { 0, 0, width, 40 }, host.bottomView);
    host.saveButton->setTitle("Save", ui::ControlState::Normal);
    host.previousButton = b.add<BluishTextButton>("previousButton", { 0, 41, half, 48 }, host.bottomView);
    host.previousButton->setTitle("<  Previous", ui::ControlState::Normal);
    host.previousButton->setHidden(true);
    host.separatorImageView = b.add<ui::ImageView>("separatorImageView", { half, 49, 1, 32 }, host.bottomView);
    host.separatorImageView->setBackgroundColor(ui::Color::lightGray());
    host.separatorImageView->setHidden(true);
    host.nextButton = b.add<BluishTextButton>("nextButton", { 0, 41, width, 48 }, host.bottomView);
    host.nextButton->setTitle("Next  >", ui::ControlState::Normal);
    host.nextLeadingWithBottomViewConstraint = leading(host.bottomView, host.nextButton, host.bottomView,
        ui::LayoutAttribute::Leading, true);
    host.nextLeadingWithSeparatorConstraint = leading(host.bottomView, host.nextButton, host.separatorImageView,
        ui::LayoutAttribute::Trailing, false);
    return heading;
}

}

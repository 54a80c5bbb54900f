/*
 * Builds the view of an alert or an action sheet from a title, a message, text fields and actions,
 * and turns a tap into a dismissal followed by the action's handler. The setters store their value
 * and call rebuild(), which does nothing until loadView() has made the box and from then on lays
 * the whole box out again. Actions and fields are owned here, while the buttons are plain pointers
 * into the box, matched to the actions by index. An action reaches back through its changed_
 * callback, which only refreshes the enabled state of the buttons.
 */
#include "platform/ui/AlertController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

AlertController::AlertController(std::string title, std::string message, AlertControllerStyle preferredStyle)
    : message_(std::move(message))
    , preferredStyle_(preferredStyle)
{
    // The base setter is named so that construction just stores the title, without a rebuild.
    ViewController::setTitle(std::move(title));
    // An alert dims the screen it covers; the presenter stays on screen.
    modalPresentationStyle = ModalPresentationStyle::OverFullScreen;
    modalTransitionStyle = ModalTransitionStyle::CrossDissolve;
}

AlertController::~AlertController()
{
    for (auto& action : actions_)
        action->changed_ = nullptr;
}

void AlertController::setTitle(std::string title)
{
    ViewController::setTitle(std::move(title));
    rebuild();
}

void AlertController::setMessage(std::string message)
{
    message_ = std::move(message);
    rebuild();
}

void AlertController::setAttributedMessage(std::optional<AttributedString> attributedMessage)
{
    attributedMessage_ = std::move(attributedMessage);
    rebuild();
}

void AlertController::setValue(AttributedString value, std::string_view forKey)
{
    // Other keys are ignored silently. A value given here always sets the optional, so clearing
    // the styled message takes setAttributedMessage(std::nullopt).
    if (forKey == attributedMessageKey)
        setAttributedMessage(std::move(value));
}

void AlertController::addAction(std::shared_ptr<AlertAction> action)
{
    if (!action)
        return;
    // The action may outlive the alert; the destructor clears this.
    action->changed_ = [this] { refreshButtons(); };
    actions_.push_back(std::move(action));
    // Runs after the push, so the new action gets the last index and the lowest button.
    rebuild();
}

AlertAction* AlertController::actionWithTitle(std::string const& title) const
{
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](auto const& each) { return each->title() == title; });
    return it == actions_.end() ? nullptr : it->get();
}

void AlertController::addTextField(std::function<void(TextField&)> configurationHandler)
{
    if (preferredStyle_ != AlertControllerStyle::Alert)
        return; // the platform allows fields in alerts only
    auto field = std::make_shared<TextField>();
    // The count before the push is the index: the first field is alertTextField0, the next
    // alertTextField1.
    field->name = "alertTextField" + std::to_string(textFields_.size());
    field->borderStyle = TextBorderStyle::RoundedRect;
    textFields_.push_back(field);
    // The field is already in textFields() when the handler runs; the rebuild that follows puts it
    // in the box.
    if (configurationHandler)
        configurationHandler(*field);
    rebuild();
}

std::vector<TextField*> AlertController::textFields() const
{
    std::vector<TextField*> result;
    for (auto const& field : textFields_)
        result.push_back(field.get());
    return result;
}

Button* AlertController::buttonForAction(AlertAction const& action) const
{
    // Both sizes bound the loop because buttons_ is empty until the view is loaded, and it is one
    // short between the push in addAction() and the end of its rebuild.
    for (size_t index = 0; index < actions_.size() && index < buttons_.size(); ++index) {
        if (actions_[index].get() == &action)
            return buttons_[index];
    }
    return nullptr;
}

bool AlertController::tapAction(AlertAction& action)
{
    // Checking for a running dismissal keeps a second tap from running a handler twice.
    if (!action.isEnabled() || isBeingDismissed())
        return false;
    // Matches by identity, so another action with the same title is not taken for this one.
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](auto const& each) { return each.get() == &action; });
    if (it == actions_.end())
        return false;
    // The closure shares ownership, so the action lives until its handler has run even if the
    // alert is gone by then.
    auto tapped = *it;
    auto runHandler = [tapped] {
        if (tapped->handler())
            tapped->handler()(*tapped);
    };
    // With no presenter there is no dismissal to wait for. Queueing still keeps the handler from
    // running inside this call, as in the presented case.
    if (!presentingViewController()) {
        dispatch::MainQueue::main().async(runHandler);
        return true;
    }
    dismiss(/*animated=*/true, runHandler);
    return true;
}

void AlertController::refreshButtons()
{
    for (auto const& action : actions_) {
        if (Button* button = buttonForAction(*action))
            button->setEnabled(action->isEnabled());
    }
}

void AlertController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    root->name = "alert";
    root->setBackgroundColor(Color::black().withAlphaComponent(0.4));
    auto box = std::make_shared<View>();
    box->name = "alertBox";
    box->setBackgroundColor(Color::white());
    box->layer().cornerRadius = 13;
    // The plain pointer is taken before the move; the root view owns the box from here on.
    box_ = box.get();
    root->addSubview(std::move(box));
    // The view must be set before the rebuild, which reads its bounds through viewIfLoaded().
    setView(root);
    rebuild();
}

// Stacks everything from the top with a running y, which ends as the height of the box. The
// subview list is copied before the loop because removing a view changes the original.
void AlertController::rebuild()
{
    if (!box_)
        return;
    // Fields stay in place: one may be editing.
    for (auto const& subview : std::vector(box_->subviews())) {
        if (!dynamic_cast<TextField*>(subview.get()))
            subview->removeFromSuperview();
    }
    // These point at the buttons just removed, so they must go before new ones are added.
    buttons_.clear();

    bool isSheet = preferredStyle_ == AlertControllerStyle::ActionSheet;
    Rect bounds = viewIfLoaded() ? viewIfLoaded()->bounds() : Window::mainScreenBounds();
    // A sheet spans the screen less 8 points a side; an alert keeps 270 where the screen allows.
    double width = isSheet ? bounds.width() - 16 : std::min(270.0, bounds.width() - 32);
    double y = 16;
    auto addLabel = [&](std::string const& text, std::string const& name, Font font) -> Label* {
        auto label = std::make_shared<Label>();
        label->name = name;
        label->setText(text);
        label->setFont(font);
        label->setNumberOfLines(0);
        label->setTextAlignment(TextAlignment::Center);
        Size size = label->sizeThatFits({ width - 32, 10000 });
        label->setFrame({ 16, y, width - 32, size.height });
        y += size.height + 4;
        Label* raw = label.get();
        box_->addSubview(std::move(label));
        return raw;
    };
    titleLabel_ = title().empty() ? nullptr : addLabel(title(), "alertTitle", Font::boldSystemFont(17));
    messageLabel_ = nullptr;
    // A styled message that is set but empty falls through to the plain one.
    if (attributedMessage_ && !attributedMessage_->empty()) {
        // Sized with the larger face styled messages use; the runs then bring their own.
        messageLabel_ = addLabel(attributedMessage_->string(), "alertMessage", Font::systemFont(16));
        messageLabel_->setTextAlignment(TextAlignment::Left);
        messageLabel_->setAttributedText(attributedMessage_);
    } else if (!message_.empty()) {
        messageLabel_ = addLabel(message_, "alertMessage", Font::systemFont(13));
    }
    y += 8;
    for (auto const& field : textFields_) {
        field->setFrame({ 16, y, width - 32, 28 });
        // A field is 28 high with a gap of 8 below it.
        y += 36;
        box_->addSubview(field);
    }
    for (auto const& action : actions_) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->name = "alertAction";
        button->accessibilityIdentifier = action->title();
        button->setTitle(action->title(), ControlState::Normal);
        if (action->style() == AlertActionStyle::Destructive)
            button->setTitleColor(Color::rgb255(255, 59, 48), ControlState::Normal);
        button->setEnabled(action->isEnabled());
        button->setFrame({ 0, y, width, 44 });
        y += 44;
        AlertAction* tapped = action.get();
        // The button lives in our view, so it may point at us.
        button->addTarget(ControlEvent::TouchUpInside, [this, tapped] { tapAction(*tapped); });
        buttons_.push_back(button.get());
        box_->addSubview(std::move(button));
    }
    // On a 320 by 568 screen, one action and no texts or fields give y = 16 + 8 + 44 = 68. An
    // alert is then 270 wide at x 25 and top 250; a sheet is 304 wide at x 8 and top 466, leaving
    // 34 below it.
    double top = isSheet ? bounds.height() - y - 34 : (bounds.height() - y) / 2;
    box_->setFrame({ (bounds.width() - width) / 2, top, width, y });
}

}

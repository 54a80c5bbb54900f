/*
 * Keeps a control's three state flags and its list of actions, and runs the actions when an event
 * is sent. A flag that really changes asks for a new layout pass, where subclasses can pick up the
 * new state. A tap goes through the same sendActions that code can call directly.
 */
#include "platform/ui/Control.h"

#include <algorithm>

namespace ui {

Control::Control() = default;

Control::Control(Rect frame)
    : View(frame)
{
}

Control::Control(Coder const& coder)
    : View(coder)
{
}

Control::~Control() = default;

void Control::setEnabled(bool enabled)
{
    if (enabled == isEnabled_)
        return;
    isEnabled_ = enabled;
    setNeedsLayout();
}

void Control::setSelected(bool selected)
{
    if (selected == isSelected_)
        return;
    isSelected_ = selected;
    setNeedsLayout();
}

void Control::setHighlighted(bool highlighted)
{
    if (highlighted == isHighlighted_)
        return;
    isHighlighted_ = highlighted;
    setNeedsLayout();
}

ControlState Control::state() const
{
    if (!isEnabled_)
        return ControlState::Disabled;
    if (isHighlighted_)
        return ControlState::Highlighted;
    if (isSelected_)
        return ControlState::Selected;
    return ControlState::Normal;
}

int Control::addTarget(ControlEvent event, Action action)
{
    // Tokens count up from 1 and are not handed out again after a removal, so a stale token
    // removes nothing.
    int token = nextToken_++;
    // The shared pointer lets a running closure outlive its entry in targets_ when it removes
    // itself.
    targets_.push_back({ token, event, std::make_shared<Action>(std::move(action)) });
    return token;
}

void Control::removeTarget(int token)
{
    std::erase_if(targets_, [token](Target const& target) { return target.token == token; });
}

void Control::removeTargets(ControlEvent event)
{
    std::erase_if(targets_, [event](Target const& target) { return target.event == event; });
}

size_t Control::actionCount(ControlEvent event) const
{
    return static_cast<size_t>(std::count_if(targets_.begin(), targets_.end(), [event](Target const& target) { return target.event == event; }));
}

void Control::sendActions(ControlEvent event)
{
    // Snapshot: an action may add or remove targets, or release this control's owner.
    std::vector<std::shared_ptr<Action>> actions;
    // An action removed by an earlier one still runs in this round; one added during the round
    // waits for the next event.
    for (auto const& target : targets_) {
        if (target.event == event)
            actions.push_back(target.action);
    }
    for (auto const& action : actions) {
        // Calling an empty std::function would throw, so empty actions are skipped.
        if (*action)
            (*action)();
    }
}

bool Control::canReceiveTouches() const { return isEnabled_ && View::canReceiveTouches(); }

bool Control::handleTap(int, std::optional<Point>)
{
    if (!isEnabled_)
        return false;
    auto self = weak_from_this();
    sendActions(ControlEvent::TouchDown);
    setHighlighted(true);
    sendActions(ControlEvent::TouchUpInside);
    if (!self.expired())
        setHighlighted(false);
    return true;
}

}

// Control.h - the base of controls: state and target-actions by event.
#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <vector>

namespace ui {

enum class ControlEvent {
    TouchDown,
    TouchUpInside,
    ValueChanged,
    EditingDidBegin,
    EditingChanged,
    EditingDidEnd,
    EditingDidEndOnExit,
};

/// The states a control's per-state properties (titles, images) are kept for.
enum class ControlState { Normal, Highlighted, Selected, Disabled };

/// Stands in for the platform control. Actions are closures registered per event; they run in
/// the order they were added. A closure stored here may capture its owner (the control is a
/// child of the owner's view).
class Control : public View {
public:
    using Action = std::function<void()>;

    Control();
    explicit Control(Rect frame);
    explicit Control(Coder const& coder);
    ~Control() override;

    /// Reactive extensions (Reactive.h).
    Reactive<Control> rx();

    bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return isSelected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return isHighlighted_; }
    virtual void setHighlighted(bool highlighted);
    /// The state per-state properties are looked up for: disabled, then highlighted, then selected.
    ControlState state() const;

    /// Registers an action for an event; returns a token for removeTarget.
    int addTarget(ControlEvent event, Action action);
    /// Same as addTarget, under the name the platform's closure-based API uses.
    int addAction(ControlEvent event, Action action) { return addTarget(event, std::move(action)); }
    void removeTarget(int token);
    void removeTargets(ControlEvent event);
    size_t actionCount(ControlEvent event) const;
    /// Runs the actions registered for the event, as the control does when it happens.
    void sendActions(ControlEvent event);

    bool canReceiveTouches() const override;
    /// A tap: touch-down, highlight, touch-up-inside, unhighlight.
    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;

private:
    struct Target {
        int token;
        ControlEvent event;
        std::shared_ptr<Action> action;
    };

    bool isEnabled_ = true;
    bool isSelected_ = false;
    bool isHighlighted_ = false;
    std::vector<Target> targets_;
    int nextToken_ = 1;
};

}

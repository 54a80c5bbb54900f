// TapGestureRecognizer.h - a tap recogniser attached to a view.
#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <functional>

namespace ui {

/// Stands in for the platform tap gesture recogniser: a record of its action, the taps it
/// needs and whether it is enabled. A tap on its view (or on a view inside it) fires it.
class TapGestureRecognizer {
public:
    using Action = std::function<void(TapGestureRecognizer&)>;

    explicit TapGestureRecognizer(Action action = {});

    void addTarget(Action action) { action_ = std::move(action); }
    /// The view it is attached to; set by View::addGestureRecognizer.
    View* view() const { return view_; }

    int numberOfTapsRequired = 1;
    bool isEnabled = true;
    bool cancelsTouchesInView = true;

    /// Runs the action if enabled; returns whether it ran.
    bool fire();
    /// Where the last tap landed, in the coordinates of `view` (the root's when nullptr).
    Point location(View const* view) const;

private:
    friend class View;
    Action action_;
    Point location_; // in root coordinates
    View* view_ = nullptr; // back reference: the view owns the recogniser
};

}

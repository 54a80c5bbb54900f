// DrawnControls.h - what a press at each point of one drawing of the screen would have reached.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>
#include <vector>

namespace presenter {

/// A point of the screen, in points from its top left.
struct ScreenPoint {
    double x = 0;
    double y = 0;
};

/// The controls of one screen as the presenter sent it, as the page's hit test meets them:
/// every view that takes touches (or, a disabled control, swallows them), in the order drawn,
/// clipped by the scroll views and clipping views around it, the keyboard's place on top.
/// A control is named by its view's id; one inside a row of a list also by that row (its list,
/// index and texts), since a list reloaded may show another row in the same cell.
class DrawnControls {
public:
    explicit DrawnControls(Dict const& screen);

    /// The control a press at `point` reaches; empty where nothing takes touches.
    std::string controlAt(ScreenPoint point) const;

private:
    struct Area {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        std::string control;
    };
    void add(Dict const& view, Area clip, std::string const& row);

    std::vector<Area> areas_;
};

}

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

/// What a press at a point reaches: the control, as named across drawings, and its view's id.
/// A control outside any list is named by its view's id. A row of a list is named by its list,
/// its place and its words, and a control inside it by the row and its place in the row's cell:
/// a reloaded list hands its rows to other cells, so a cell's id names no row.
struct DrawnControl {
    std::string name;
    std::string view;
    bool inRow = false;
};

/// The controls of one screen as the presenter sent it, as the page's hit test meets them:
/// every view that takes touches (or, a disabled control, swallows them), in the order drawn,
/// clipped by the scroll views and clipping views around it, the keyboard's place on top.
class DrawnControls {
public:
    explicit DrawnControls(Dict const& screen);

    /// The control a press at `point` reaches; an empty name where nothing takes touches.
    DrawnControl controlAt(ScreenPoint point) const;

private:
    struct Area {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        DrawnControl control;
    };
    // `name`: the view's name inside a row, empty outside every row (its id names it).
    void add(Dict const& view, Area clip, std::string const& name);

    std::vector<Area> areas_;
};

}

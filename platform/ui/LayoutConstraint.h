// LayoutConstraint.h - layout constraints as records that screens toggle and adjust.
#pragma once

#include "platform/ui/Forward.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

enum class LayoutAttribute { NotAnAttribute, Left, Right, Top, Bottom, Leading, Trailing, Width, Height, CenterX, CenterY };
enum class LayoutRelation { LessThanOrEqual, Equal, GreaterThanOrEqual };

/// Stands in for the platform layout constraint. Nothing solves constraints here: a constraint
/// is a record of what it ties together, and of the `isActive` and `constant` that screens set
/// to switch between layouts. Setting either schedules a layout pass of the views it ties.
class LayoutConstraint {
public:
    LayoutConstraint() = default;
    LayoutConstraint(View* firstItem, LayoutAttribute firstAttribute, LayoutRelation relation, View* secondItem,
        LayoutAttribute secondAttribute, double multiplier = 1, double constant = 0);

    /// Records a visual-format constraint set as one constraint holding its format and views.
    static std::shared_ptr<LayoutConstraint> visualFormat(std::string format, std::map<std::string, View*> views,
        std::map<std::string, double> metrics = {});

    bool isActive() const { return isActive_; }
    void setActive(bool active);
    double constant() const { return constant_; }
    void setConstant(double constant);

    std::string identifier;
    View* firstItem = nullptr;  // not owning: the views own their constraints
    View* secondItem = nullptr; // not owning
    LayoutAttribute firstAttribute = LayoutAttribute::NotAnAttribute;
    LayoutAttribute secondAttribute = LayoutAttribute::NotAnAttribute;
    LayoutRelation relation = LayoutRelation::Equal;
    double multiplier = 1;
    float priority = 1000;
    std::string format; // visual-format constraints only
    std::map<std::string, View*> views;
    std::map<std::string, double> metrics;

private:
    void invalidateLayout();

    bool isActive_ = true;
    double constant_ = 0;
};

}

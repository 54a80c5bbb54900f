/*
 * Records layout constraints without solving them: a change to the active flag or the constant is
 * stored first, then marks the views around the tied items as needing layout.
 */
#include "platform/ui/LayoutConstraint.h"

#include "platform/ui/View.h"

namespace ui {

LayoutConstraint::LayoutConstraint(View* firstItem, LayoutAttribute firstAttribute, LayoutRelation relation,
    View* secondItem, LayoutAttribute secondAttribute, double multiplier, double constant)
    : firstItem(firstItem)
    , secondItem(secondItem)
    , firstAttribute(firstAttribute)
    , secondAttribute(secondAttribute)
    , relation(relation)
    , multiplier(multiplier)
    , constant_(constant)
{
}

std::shared_ptr<LayoutConstraint> LayoutConstraint::visualFormat(std::string format, std::map<std::string, View*> views,
    std::map<std::string, double> metrics)
{
    auto constraint = std::make_shared<LayoutConstraint>();
    constraint->format = std::move(format);
    constraint->views = std::move(views);
    constraint->metrics = std::move(metrics);
    return constraint;
}

void LayoutConstraint::setActive(bool active)
{
    // Setting the state it already has schedules nothing, so a screen may repeat the call during
    // layout without asking for another pass.
    if (active == isActive_)
        return;
    isActive_ = active;
    invalidateLayout();
}

void LayoutConstraint::setConstant(double constant)
{
    if (constant == constant_)
        return;
    constant_ = constant;
    invalidateLayout();
}

void LayoutConstraint::invalidateLayout()
{
    // Either item may be null, as the second is for a fixed width. An item without a superview is
    // marked itself; two siblings mark their shared superview twice.
    for (View* item : { firstItem, secondItem }) {
        if (item)
            (item->superview() ? item->superview() : item)->setNeedsLayout();
    }
}

}

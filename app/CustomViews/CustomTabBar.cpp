/*
 * Hands construction and sizing straight to the platform's tab bar, passing its size through
 * unchanged.
 */
#include "app/CustomViews/CustomTabBar.h"

namespace plenwick {

CustomTabBar::CustomTabBar(ui::TabBarController& controller)
    : ui::TabBar(controller)
{
}

CustomTabBar::~CustomTabBar() = default;

ui::Size CustomTabBar::sizeThatFits(ui::Size size) const { return ui::TabBar::sizeThatFits(size); }

}

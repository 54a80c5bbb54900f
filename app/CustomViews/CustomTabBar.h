// CustomTabBar.h - the tab bar class the tabbed area's scene names.
#pragma once

#include "platform/ui/TabBar.h"

namespace plenwick {

/// A plain tab bar: the size it asks for is exactly the platform's; it adds no style.
class CustomTabBar : public ui::TabBar {
public:
    explicit CustomTabBar(ui::TabBarController& controller);
    ~CustomTabBar() override;

    ui::Size sizeThatFits(ui::Size size) const override;
};

}

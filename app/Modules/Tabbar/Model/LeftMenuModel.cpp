/*
 * Maps each menu item to its fixed English title. The views point at string literals, so they stay
 * valid after the row is gone.
 */
#include "app/Modules/Tabbar/Model/LeftMenuModel.h"

namespace plenwick {

std::string_view LeftMenuModel::title() const
{
    switch (leftMenuItem) {
    case LeftMenuItem::rudDetails:
        return "RUD Details";
    case LeftMenuItem::accountStatement:
        return "Statement";
    case LeftMenuItem::learn:
        return "Learn";
    case LeftMenuItem::aboutUs:
        return "About Us";
    case LeftMenuItem::helpAndSupport:
        return "Help & Support";
    case LeftMenuItem::fAQs:
        return "FAQs";
    case LeftMenuItem::shareApp:
        return "Share App";
    case LeftMenuItem::logout:
        return "Logout";
    }
    // Reached only by a value outside the listed items, which gets an empty title.
    return {};
}

}

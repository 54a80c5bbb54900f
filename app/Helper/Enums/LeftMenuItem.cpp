/*
 * Maps a side menu row to an icon name through two parallel switches, one for each selection
 * state. A new row needs an entry in both, or the switch without it returns an empty name.
 */
#include "app/Helper/Enums/LeftMenuItem.h"

namespace plenwick {

std::string_view selectedImageName(LeftMenuItem item)
{
    switch (item) {
    case LeftMenuItem::rudDetails:
        return "icNavDividendPressed";
    // The names follow no single rule, so "Pressed" cannot be added or removed by code to get from
    // one state to the other.
    case LeftMenuItem::accountStatement:
        return "icAccStatement";
    case LeftMenuItem::learn:
        return "ic_knowledge";
    case LeftMenuItem::aboutUs:
        return "icAbout";
    case LeftMenuItem::helpAndSupport:
        return "icHelpPressed";
    case LeftMenuItem::fAQs:
        return "icFaqPressed";
    case LeftMenuItem::shareApp:
        return "icSharePressed";
    case LeftMenuItem::logout:
        return "icLogout";
    }
    return {};
}

std::string_view deSelectedImageName(LeftMenuItem item)
{
    switch (item) {
    case LeftMenuItem::rudDetails:
        return "icNavDividend";
    case LeftMenuItem::accountStatement:
        return "icAccStatementPressed";
    case LeftMenuItem::learn:
        return "ic_knowledge";
    case LeftMenuItem::aboutUs:
        return "icAboutPressed";
    case LeftMenuItem::helpAndSupport:
        return "icHelp";
    case LeftMenuItem::fAQs:
        return "icFaq";
    case LeftMenuItem::shareApp:
        return "icShare";
    // Same asset as in the selected state, so the icon alone does not show that this row is
    // selected.
    case LeftMenuItem::logout:
        return "icLogout";
    }
    return {};
}

}

/*
 * Builds the menu's rows from the stored app state, read once per call, so a list already returned
 * doesn't follow a later sign-in or sign-out.
 */
#include "app/Modules/Tabbar/ViewModel/LeftMenuViewModel.h"

#include "app/Helper/AppState.h"
#include "app/Helper/ZORVUserDefault.h"

namespace plenwick {

std::vector<LeftMenuModel> LeftMenuViewModel::leftMenuDataArray() const
{
    std::vector<LeftMenuModel> rows = {
        { LeftMenuItem::learn, false },
        { LeftMenuItem::aboutUs, false },
        { LeftMenuItem::helpAndSupport, false },
        { LeftMenuItem::fAQs, false },
        { LeftMenuItem::shareApp, false },
    };
    if (ZORVUserDefault::getAppState() == rawValue(AppState::sessionActive)) {
        // Both rows go in front in one insert, keeping their order: Learn moves from row 0 to row
        // 2, and Logout becomes row 7.
        rows.insert(rows.begin(), { { LeftMenuItem::rudDetails, false }, { LeftMenuItem::accountStatement, false } });
        rows.push_back({ LeftMenuItem::logout, false });
    }
    return rows;
}

}

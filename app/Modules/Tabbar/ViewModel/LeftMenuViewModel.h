// LeftMenuViewModel.h - which rows the side menu shows.
#pragma once

#include "app/Modules/Tabbar/Model/LeftMenuModel.h"

#include <vector>

namespace plenwick {

struct LeftMenuViewModel {
    /// Learn, About Us, Help & Support, FAQs and Share App; while the stored app state is
    /// exactly "sessionActive", RUD Details and Statement come first and Logout last.
    std::vector<LeftMenuModel> leftMenuDataArray() const;
};

}

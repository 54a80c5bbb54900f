// SelectedProfileTab.h - the two tabs of the profile screen's table.
#pragma once

namespace plenwick {

enum class SelectedProfileTab {
    basicInfo = 0,
    folioDetails = 1,
};

}

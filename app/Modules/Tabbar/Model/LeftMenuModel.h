// LeftMenuModel.h - one row of the side menu.
#pragma once

#include "app/Helper/Enums/LeftMenuItem.h"

#include <optional>
#include <string_view>

namespace plenwick {

struct LeftMenuModel {
    LeftMenuItem leftMenuItem;
    /// Every row starts unselected.
    std::optional<bool> isSelected = false;

    /// The row's title, not localised ("RUD Details", "Help & Support"...).
    std::string_view title() const;

    bool operator==(LeftMenuModel const&) const = default;
};

}

// LeftMenuItem.h - the rows of the side menu and their icons.
#pragma once

#include <string_view>

namespace plenwick {

enum class LeftMenuItem {
    rudDetails,
    accountStatement,
    learn,
    aboutUs,
    helpAndSupport,
    fAQs,
    shareApp,
    logout,
};

/// The image asset of a selected row. For `accountStatement` and `aboutUs` it is the asset
/// without "Pressed", for the others the one with it; `learn` and `logout` use one asset.
std::string_view selectedImageName(LeftMenuItem);
/// The image asset of a row that is not selected.
std::string_view deSelectedImageName(LeftMenuItem);

}

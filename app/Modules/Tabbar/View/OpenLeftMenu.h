// OpenLeftMenu.h - what the menu buttons of the tabs' root screens do.
#pragma once

namespace plenwick {

/// Opens the side menu of the application delegate's drawer; nothing without one.
void openLeftMenu();

}

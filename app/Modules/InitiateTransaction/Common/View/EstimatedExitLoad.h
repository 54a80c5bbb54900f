// EstimatedExitLoad.h - the estimated exit load of a holding, as the value pages open it.
#pragma once

#include <string>

namespace ui {
class ViewController;
}

namespace plenwick {

/// Presents, from `screen`'s navigation controller, the "Estimated Exit Load" PDF of a folio's
/// scheme; nothing without a navigation controller.
void showEstimatedExitLoad(ui::ViewController& screen, std::string const& folioNumber, std::string const& schemeCode);

}

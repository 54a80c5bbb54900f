#include "app/Modules/UserPin/View/ValidatePinViewController.h"

namespace plenwick {

ValidatePinViewController::ValidatePinViewController() = default;
ValidatePinViewController::~ValidatePinViewController() = default;

}

#include "app/Modules/UserPin/View/GenerateNewPinViewController.h"

namespace plenwick {

GenerateNewPinViewController::GenerateNewPinViewController() = default;
GenerateNewPinViewController::~GenerateNewPinViewController() = default;

}

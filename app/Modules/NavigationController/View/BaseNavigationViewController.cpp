#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"

namespace plenwick {

BaseNavigationViewController::BaseNavigationViewController() = default;
BaseNavigationViewController::~BaseNavigationViewController() = default;

}

#include "app/Modules/Tabbar/View/LeftMenuViewController.h"

namespace plenwick {

LeftMenuViewController::LeftMenuViewController() = default;
LeftMenuViewController::~LeftMenuViewController() = default;

}

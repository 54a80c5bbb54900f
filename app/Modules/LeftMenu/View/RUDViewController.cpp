#include "app/Modules/LeftMenu/View/RUDViewController.h"

namespace plenwick {

RUDViewController::RUDViewController() = default;
RUDViewController::~RUDViewController() = default;

}

#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"

namespace plenwick {

LandingViewController::LandingViewController() = default;
LandingViewController::~LandingViewController() = default;

}

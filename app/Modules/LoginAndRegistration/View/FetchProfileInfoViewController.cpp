#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"

namespace plenwick {

FetchProfileInfoViewController::FetchProfileInfoViewController() = default;
FetchProfileInfoViewController::~FetchProfileInfoViewController() = default;

}

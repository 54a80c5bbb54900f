#include "app/Modules/Dashboard/View/ContributorChangeViewController.h"

namespace plenwick {

ContributorChangeViewController::ContributorChangeViewController() = default;
ContributorChangeViewController::~ContributorChangeViewController() = default;

}

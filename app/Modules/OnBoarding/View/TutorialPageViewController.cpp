#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"

namespace plenwick {

TutorialPageViewController::TutorialPageViewController() = default;
TutorialPageViewController::~TutorialPageViewController() = default;

}

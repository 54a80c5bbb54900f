#include "app/Modules/LeftMenu/View/LearnViewController.h"

namespace plenwick {

LearnViewController::LearnViewController() = default;
LearnViewController::~LearnViewController() = default;

}

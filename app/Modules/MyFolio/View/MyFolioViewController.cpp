#include "app/Modules/MyFolio/View/MyFolioViewController.h"

namespace plenwick {

MyFolioViewController::MyFolioViewController() = default;
MyFolioViewController::~MyFolioViewController() = default;

}

/*
 * Gives the otherwise empty container class its out-of-line destructor.
 */
#include "app/Modules/PageContainer/View/PageViewController.h"

namespace plenwick {

PageViewController::~PageViewController() = default;

}

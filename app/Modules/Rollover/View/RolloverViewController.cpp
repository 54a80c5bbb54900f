#include "app/Modules/Rollover/View/RolloverViewController.h"

namespace plenwick {

RolloverViewController::RolloverViewController() = default;
RolloverViewController::~RolloverViewController() = default;

}

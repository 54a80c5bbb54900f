// RolloverViewController.h - rollover requests and their history.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The rollover screen; the chooser sets nothing on it: it chooses its folio itself.
class RolloverViewController : public ui::ViewController {
public:
    RolloverViewController();
    ~RolloverViewController() override;
};

}

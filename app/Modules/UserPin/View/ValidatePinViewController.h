// ValidatePinViewController.h - the PIN check at start.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The PIN check at start.
class ValidatePinViewController : public ui::ViewController {
public:
    ValidatePinViewController();
    ~ValidatePinViewController() override;
};

}

// GenerateNewPinViewController.h - the set-PIN screen.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The set-PIN screen.
class GenerateNewPinViewController : public ui::ViewController {
public:
    GenerateNewPinViewController();
    ~GenerateNewPinViewController() override;
};

}

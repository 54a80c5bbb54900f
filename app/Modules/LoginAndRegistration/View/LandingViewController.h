// LandingViewController.h - the landing screen at the root of the signed-out stack.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The landing screen at the root of the signed-out stack.
class LandingViewController : public ui::ViewController {
public:
    LandingViewController();
    ~LandingViewController() override;
};

}

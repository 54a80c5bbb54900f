// RUDViewController.h - the unclaimed redemption and dividend entry screen of the side menu.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The unclaimed redemption and dividend entry screen; opened from the side menu with nothing set on it.
class RUDViewController : public ui::ViewController {
public:
    RUDViewController();
    ~RUDViewController() override;
};

}

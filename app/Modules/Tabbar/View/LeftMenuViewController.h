// LeftMenuViewController.h - the side menu.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The side menu.
class LeftMenuViewController : public ui::ViewController {
public:
    LeftMenuViewController();
    ~LeftMenuViewController() override;
};

}

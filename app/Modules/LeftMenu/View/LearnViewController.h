// LearnViewController.h - the learning topics list of the side menu.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The learning topics list; opened from the side menu with nothing set on it.
class LearnViewController : public ui::ViewController {
public:
    LearnViewController();
    ~LearnViewController() override;
};

}

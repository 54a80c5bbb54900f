// TutorialPageViewController.h - the onboarding tutorial, the main storyboard's first screen.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The onboarding tutorial, the main storyboard's first screen.
class TutorialPageViewController : public ui::ViewController {
public:
    TutorialPageViewController();
    ~TutorialPageViewController() override;
};

}

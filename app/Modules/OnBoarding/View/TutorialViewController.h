// TutorialViewController.h - one picture page of the onboarding tutorial.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

namespace ui {
class ImageView;
class Label;
}

namespace plenwick {

/// One page of the tutorial. Its texts come with the scene; the code only picks the picture.
class TutorialViewController : public ui::ViewController {
public:
    TutorialViewController();
    ~TutorialViewController() override;

    ui::Outlet<ui::Label> firstLabelOutlet { this, "firstLabelOutlet" };
    ui::Outlet<ui::Label> secondLabelOutlet { this, "secondLabelOutlet" };
    ui::Outlet<ui::Label> thirdLabelOutlet { this, "thirdLabelOutlet" };
    ui::Outlet<ui::ImageView> firstImageViewOutlet { this, "firstImageViewOutlet" };
    /// Set before the view loads.
    int pageIndex = 0;

    void viewDidLoad() override;
    /// Shows "ic_welcomeBg1" on page 0, "ic_welcomeBg2" on page 1 and "ic_welcomeBg3" on any other.
    virtual void updateViews();
};

}

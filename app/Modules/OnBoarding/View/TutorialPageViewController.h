// TutorialPageViewController.h - the onboarding tutorial, the main storyboard's first screen.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {
class Button;
class PageControl;
}

namespace plenwick {

class TutorialViewController;

/// Three picture pages side by side in a horizontally paged scroll view. Skip ends the
/// introduction from any page; OK, shown only on the last page, leads on to the welcome screen
/// (a transition of the scene). The page control stays hidden and only keeps the current page.
class TutorialPageViewController : public ui::ViewController, public ui::ScrollViewDelegate {
public:
    static constexpr int numberOfPages = 3;

    TutorialPageViewController();
    ~TutorialPageViewController() override;

    ui::Outlet<ui::Button> okButtonOutlet { this, "okButtonOutlet" };
    ui::Outlet<ui::Button> skipNowButtonOutlet { this, "skipNowButtonOutlet" };
    ui::Outlet<ui::PageControl> pageControl { this, "pageControl" };
    ui::Outlet<ui::ScrollView> scrollView { this, "scrollView" };

    void viewDidLoad() override;
    /// Builds the pages afresh each time, replacing any built before.
    void viewWillAppear(bool animated) override;

    /// Stores that onboarding is completed and installs the signed-out root.
    void skipNowAction();

    /// Shows OK only on the last page and Skip only on the others.
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

    /// The pages now in the scroll view, in order.
    std::vector<std::shared_ptr<TutorialViewController>> const& pages() const { return pages_; }

private:
    void buildPages();

    std::vector<std::shared_ptr<TutorialViewController>> pages_;
};

}

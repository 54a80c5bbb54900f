// DashboardViewController.h - the dashboard, root of the second tab: a pager of three pages.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

/// The investment overview, the transaction status and the contributor change, in this order,
/// with a dot per page. The pages load their own data; the dashboard sends nothing.
class DashboardViewController : public ui::ViewController,
                                public ui::PageViewControllerDataSource,
                                public ui::PageViewControllerDelegate {
public:
    DashboardViewController();
    ~DashboardViewController() override;

    ui::Outlet<ui::View> pageControllerView { this, "pageControllerView" };
    ui::Outlet<ui::PageControl> pageControl { this, "pageControl" };
    /// None until the view loads.
    std::optional<std::vector<std::shared_ptr<ui::ViewController>>> orderedViewControllers;

    /// Makes the pages; the pager follows on the next turn of the main queue.
    void viewDidLoad() override;
    void getWidgetAndSetPageView();
    void setupPageView();
    /// The page at `index`, its view tagged with the index (the dot it lights).
    std::shared_ptr<ui::ViewController> viewControllerAtIndex(int index);

    /// Opens the drawer's left menu; nothing without a drawer.
    void menuTapped();
    void notificationsButtonTapped();

    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, ui::ViewController& viewController) override;
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, ui::ViewController& viewController) override;
    void didFinishAnimating(ui::PageViewController& pageViewController, bool finished,
        std::vector<std::shared_ptr<ui::ViewController>> const& previousViewControllers, bool transitionCompleted) override;

private:
    int indexOf(ui::ViewController const& page) const;
};

}

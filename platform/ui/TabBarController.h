// TabBarController.h - tabs of controllers with a tab bar.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace ui {

class TabBar;

/// Told of a person's taps on tab items; a selection made in code tells it nothing.
class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate();
    /// Asked first; false leaves everything as it is. The base allows.
    virtual bool shouldSelect(TabBarController& tabBarController, ViewController& viewController);
    /// After the switch, also when the tapped tab was already selected.
    virtual void didSelect(TabBarController& tabBarController, ViewController& viewController);
};

/// Stands in for the platform tab bar controller. The tabs are its children; the selected
/// tab's view fills its view under the tab bar. A switch has no transition: the old tab's
/// viewWillDisappear and the new one's viewWillAppear, then both did-callbacks, run at once.
///
/// The tab bar hides while the selected tab is a navigation controller with a controller above
/// its root that hides the bottom bar when pushed (the bar stays hidden over it until it is
/// popped), as on the platform.
class TabBarController : public ViewController {
public:
    TabBarController();
    ~TabBarController() override;

    std::vector<std::shared_ptr<ViewController>> const& viewControllers() const { return children(); }
    /// Replaces the tabs; the selection stays at its index when that still exists, else 0.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers, bool animated = false);

    /// -1 when there are no tabs.
    int selectedIndex() const { return selectedIndex_; }
    /// Switches without asking or telling the delegate; an index out of range is ignored.
    /// Every selection made in code comes here, `setSelectedViewController` included.
    virtual void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    void setSelectedViewController(ViewController* viewController);

    TabBar* tabBar();
    std::weak_ptr<TabBarControllerDelegate> delegate;

    /// A person's tap on tab item `index`: shouldSelect, then the switch (on the selected tab, a
    /// navigation controller pops to its root), then didSelect. False when nothing happened
    /// (no such or disabled item, or refused).
    bool userTappedItem(int index);
    /// Shows or hides the tab bar for the selected tab's top controller.
    void updateTabBarVisibility();

    void loadView() override;
    std::vector<ViewController*> childrenForAppearance() const override;

private:
    void select(int index);
    void showSelectedView();

    std::shared_ptr<TabBar> tabBar_;
    int selectedIndex_ = -1;
};

}

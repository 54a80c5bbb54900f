// PageViewController.h - pages of controllers, turned by code or by a swipe.
#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

enum class PageViewControllerTransitionStyle { PageCurl, Scroll };
enum class PageViewControllerNavigationOrientation { Horizontal, Vertical };
enum class PageViewControllerNavigationDirection { Forward, Reverse };

/// Supplies the neighbours of a page when a person swipes.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource();
    /// The page before `viewController`; nullptr when there is none (the swipe does nothing).
    virtual std::shared_ptr<ViewController> viewControllerBefore(PageViewController& pageViewController,
        ViewController& viewController) = 0;
    virtual std::shared_ptr<ViewController> viewControllerAfter(PageViewController& pageViewController,
        ViewController& viewController) = 0;
};

/// Told of page turns made by a person (not of setViewControllers).
class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate();
    virtual void willTransitionTo(PageViewController& pageViewController,
        std::vector<std::shared_ptr<ViewController>> const& pendingViewControllers);
    virtual void didFinishAnimating(PageViewController& pageViewController, bool finished,
        std::vector<std::shared_ptr<ViewController>> const& previousViewControllers, bool transitionCompleted);
};

/// Stands in for the platform page view controller. The shown pages are its children, their
/// views fill its view. Turning pages swaps them like a navigation transition: the old page's
/// viewWillDisappear and the new one's viewWillAppear at once, the did-callbacks and the
/// completion on the next turn of the main queue.
class PageViewController : public ViewController {
public:
    using Completion = std::function<void(bool finished)>;

    PageViewController();
    PageViewController(PageViewControllerTransitionStyle transitionStyle,
        PageViewControllerNavigationOrientation navigationOrientation);
    ~PageViewController() override;

    PageViewControllerTransitionStyle transitionStyle() const { return transitionStyle_; }
    PageViewControllerNavigationOrientation navigationOrientation() const { return navigationOrientation_; }
    /// Storyboard scenes set the style and orientation here, before the view loads.
    void setTransitionStyle(PageViewControllerTransitionStyle style) { transitionStyle_ = style; }
    void setNavigationOrientation(PageViewControllerNavigationOrientation orientation) { navigationOrientation_ = orientation; }
    bool isDoubleSided = false;
    double interPageSpacing = 0;

    std::vector<std::shared_ptr<ViewController>> const& viewControllers() const { return children(); }
    /// Shows `viewControllers` (one page, or two when double-sided with page curl). The
    /// delegate hears nothing; `completion(true)` runs after the transition.
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers,
        PageViewControllerNavigationDirection direction, bool animated, Completion completion = {});

    std::weak_ptr<PageViewControllerDataSource> dataSource;
    std::weak_ptr<PageViewControllerDelegate> delegate;

    /// A person's swipe (Forward: to the next page). Asks the data source for the neighbour of
    /// the first shown page; with one, tells the delegate willTransitionTo, turns the page and
    /// tells it didFinishAnimating. False when there was no page to turn to.
    bool userSwiped(PageViewControllerNavigationDirection direction);

    void loadView() override;

private:
    void turn(std::vector<std::shared_ptr<ViewController>> pages, bool animated, std::function<void()> done);

    PageViewControllerTransitionStyle transitionStyle_ = PageViewControllerTransitionStyle::Scroll;
    PageViewControllerNavigationOrientation navigationOrientation_ = PageViewControllerNavigationOrientation::Horizontal;
};

}

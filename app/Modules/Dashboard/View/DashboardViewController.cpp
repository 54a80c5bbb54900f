/*
 * Builds the dashboard's pager: viewDidLoad makes the pages and sets the dot count at once, then
 * queues setupPageView, which shows the first page. From then on the pager asks this controller
 * for neighbours, found through a page's position in orderedViewControllers. Each page handed out
 * carries its position as its view's tag, and didFinishAnimating copies that tag to the dots. The
 * order of that vector therefore decides both the swipe order and which dot lights.
 */
#include "app/Modules/Dashboard/View/DashboardViewController.h"

#include "app/Modules/Dashboard/View/ContributorChangeViewController.h"
#include "app/Modules/Dashboard/View/InvestorOverviewViewController.h"
#include "app/Modules/Dashboard/View/TransactionStatusViewController.h"
#include "app/Modules/Notifications/View/NotificationsViewController.h"
#include "app/Shell/ShellServices.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageControl.h"

namespace plenwick {

DashboardViewController::DashboardViewController() = default;
DashboardViewController::~DashboardViewController() = default;

void DashboardViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    getWidgetAndSetPageView();
}

void DashboardViewController::getWidgetAndSetPageView()
{
    std::vector<std::shared_ptr<ui::ViewController>> pages;
    pages.push_back(instantiate<InvestorOverviewViewController>(AppStoryboard::dashboard));
    pages.push_back(instantiate<TransactionStatusViewController>(AppStoryboard::dashboard));
    pages.push_back(instantiate<ContributorChangeViewController>(AppStoryboard::dashboard));
    // Pages that could not be made are dropped before the count is taken, so dots and positions
    // match the pages that exist: with one null of three, two dots remain and the indices run 0 to
    // 1.
    std::erase(pages, nullptr);
    orderedViewControllers = std::move(pages);
    pageControl->setNumberOfPages(static_cast<int>(orderedViewControllers->size()));
    // The pager copies a frame from the view tree, so its setup waits for a later turn of the main
    // queue instead of running inside viewDidLoad. The weak reference lets the dashboard go away
    // in the meantime; the call then does nothing.
    dispatch::MainQueue::main().asyncAfter(0.001, [weak = weakSelfAs<DashboardViewController>()] {
        if (auto self = weak.lock())
            self->setupPageView();
    });
}

void DashboardViewController::setupPageView()
{
    if (!orderedViewControllers || orderedViewControllers->empty())
        return;
    auto pager = std::make_shared<ui::PageViewController>(ui::PageViewControllerTransitionStyle::Scroll,
        ui::PageViewControllerNavigationOrientation::Horizontal);
    // The frame is copied rather than the bounds because the pager's view is added to view(), not
    // inside pageControllerView, and so needs the position as well as the size.
    pager->view()->setFrame(pageControllerView->frame());
    auto self = selfAs<DashboardViewController>();
    pager->dataSource = self;
    pager->delegate = self;
    pager->setViewControllers({ orderedViewControllers->front() }, ui::PageViewControllerNavigationDirection::Forward, true);
    // Containment keeps this order: adopt the child, add its view, then tell it that the move is
    // done.
    addChild(pager);
    view()->addSubview(pager->view()->shared_from_this());
    pager->didMove(this);
    // The pager's view was added last and would lie over the dots, so they are raised again.
    view()->bringSubviewToFront(pageControl);
    pageControllerView->bringSubviewToFront(pageControl);
}

std::shared_ptr<ui::ViewController> DashboardViewController::viewControllerAtIndex(int index)
{
    if (!orderedViewControllers || index < 0 || index >= static_cast<int>(orderedViewControllers->size()))
        return nullptr;
    auto page = (*orderedViewControllers)[static_cast<size_t>(index)];
    page->view()->tag = index;
    return page;
}

// Compares addresses, so only the very objects held in the vector are found. No list and an
// unknown page both give -1, which the two neighbour methods treat as no neighbour.
int DashboardViewController::indexOf(ui::ViewController const& page) const
{
    if (!orderedViewControllers)
        return -1;
    for (size_t index = 0; index < orderedViewControllers->size(); ++index)
        if ((*orderedViewControllers)[index].get() == &page)
            return static_cast<int>(index);
    return -1;
}

std::shared_ptr<ui::ViewController> DashboardViewController::viewControllerBefore(ui::PageViewController&, ui::ViewController& viewController)
{
    int index = indexOf(viewController);
    // Index 0 and -1 both end here with null, so paging stops at the first page and does not wrap.
    return index > 0 ? viewControllerAtIndex(index - 1) : nullptr;
}

std::shared_ptr<ui::ViewController> DashboardViewController::viewControllerAfter(ui::PageViewController&, ui::ViewController& viewController)
{
    int index = indexOf(viewController);
    // The test for index >= 0 comes first for two reasons: -1 + 1 would otherwise yield page 0,
    // and a found index proves that the optional holds a list before it is dereferenced. With
    // three pages, index 1 gives page 2, while index 2 gives null because 3 < 3 fails.
    return index >= 0 && index + 1 < static_cast<int>(orderedViewControllers->size()) ? viewControllerAtIndex(index + 1) : nullptr;
}

void DashboardViewController::didFinishAnimating(ui::PageViewController& pageViewController, bool,
    std::vector<std::shared_ptr<ui::ViewController>> const&, bool transitionCompleted)
{
    // A swipe that was let go halfway leaves the old page showing, so the dot must stay; the empty
    // check protects front() below.
    if (!transitionCompleted || pageViewController.viewControllers().empty())
        return;
    pageControl->setCurrentPage(pageViewController.viewControllers().front()->view()->tag);
}

void DashboardViewController::menuTapped()
{
    openSideMenu();
}

void DashboardViewController::notificationsButtonTapped()
{
    auto notifications = instantiate<NotificationsViewController>(AppStoryboard::notifications);
    auto* navigation = navigationController();
    if (notifications && navigation)
        navigation->pushViewController(notifications, true);
}

}

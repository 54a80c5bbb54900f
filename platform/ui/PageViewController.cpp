/*
 * Turns pages by swapping child controllers in two phases. First turn() changes the parent links,
 * installs the views and begins the appearance transitions; later a block on the main queue ends
 * them, takes the old views out and runs the completion. Code and swipes share that path, but only
 * a swipe consults the data source and informs the delegate. Between the phases the old pages are
 * no longer children, though their views may still be in the tree.
 */
#include "platform/ui/PageViewController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

PageViewControllerDataSource::~PageViewControllerDataSource() = default;

PageViewControllerDelegate::~PageViewControllerDelegate() = default;
void PageViewControllerDelegate::willTransitionTo(PageViewController&, std::vector<std::shared_ptr<ViewController>> const&) { }
void PageViewControllerDelegate::didFinishAnimating(PageViewController&, bool, std::vector<std::shared_ptr<ViewController>> const&, bool) { }

PageViewController::PageViewController() = default;

PageViewController::PageViewController(PageViewControllerTransitionStyle transitionStyle,
    PageViewControllerNavigationOrientation navigationOrientation)
    : transitionStyle_(transitionStyle)
    , navigationOrientation_(navigationOrientation)
{
}

PageViewController::~PageViewController() = default;

void PageViewController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    setView(root);
    // Pages set before the view loaded were attached without their views, because turn() installs
    // views only once the root exists. They are put in place here.
    for (auto const& page : children()) {
        View* content = page->view();
        content->setFrame(root->bounds());
        root->addSubview(content->shared_from_this());
    }
}

void PageViewController::turn(std::vector<std::shared_ptr<ViewController>> pages, bool animated, std::function<void()> done)
{
    // Null pages are dropped first, since the loops below dereference each entry.
    std::erase(pages, nullptr);
    // This is a copy, because detachChild changes the child list while the loop walks the old
    // pages.
    auto old = children();
    bool visible = isOnScreen();
    std::vector<std::shared_ptr<ViewController>> leaving;
    for (auto const& page : old) {
        // A page that stays gets no move or appearance calls. Going from A, B to B, C, page A
        // leaves, C arrives, and B is only attached again at index 0.
        if (std::find(pages.begin(), pages.end(), page) != pages.end())
            continue;
        page->willMove(nullptr);
        if (visible)
            page->beginAppearanceTransition(false, animated);
        detachChild(page.get());
        leaving.push_back(page);
    }
    std::vector<std::shared_ptr<ViewController>> arriving;
    for (size_t index = 0; index < pages.size(); ++index) {
        auto const& page = pages[index];
        bool isNew = page->parent() != this;
        if (isNew) {
            // A page still held by another controller must leave it before it is attached here, so
            // that it never has two parents.
            if (page->parent())
                page->removeFromParent();
            page->willMove(this);
            arriving.push_back(page);
        }
        attachChild(page, index);
        if (View* root = viewIfLoaded()) {
            View* content = page->view();
            content->setFrame(root->bounds());
            root->addSubview(content->shared_from_this());
        }
        if (isNew && visible)
            page->beginAppearanceTransition(true, animated);
    }
    // The block holds the pages strongly, so a detached page lives until its last callbacks have
    // run. It does not capture this controller, which may be gone by then.
    dispatch::MainQueue::main().async([leaving, arriving, done = std::move(done)] {
        for (auto const& page : leaving) {
            if (View* content = page->viewIfLoaded())
                content->removeFromSuperview();
            page->endAppearanceTransition();
            page->didMove(nullptr);
        }
        for (auto const& page : arriving) {
            page->endAppearanceTransition();
            // Another turn may have detached the page before this block ran. It then has no
            // parent, and didMove is not called for an arrival that no longer holds.
            if (page->parent())
                page->didMove(page->parent());
        }
        if (done)
            done();
    });
}

void PageViewController::setViewControllers(std::vector<std::shared_ptr<ViewController>> viewControllers,
    PageViewControllerNavigationDirection, bool animated, Completion completion)
{
    turn(std::move(viewControllers), animated, [completion = std::move(completion)] {
        if (completion)
            completion(true);
    });
}

bool PageViewController::userSwiped(PageViewControllerNavigationDirection direction)
{
    auto source = dataSource.lock();
    if (!source || children().empty())
        return false;
    ViewController& current = *children().front();
    auto next = direction == PageViewControllerNavigationDirection::Forward ? source->viewControllerAfter(*this, current)
                                                                            : source->viewControllerBefore(*this, current);
    if (!next)
        return false;
    // Copied before turn() replaces the children, because the delegate is later told which pages
    // were shown before.
    auto previous = children();
    std::vector<std::shared_ptr<ViewController>> pending { next };
    if (auto watcher = delegate.lock())
        watcher->willTransitionTo(*this, pending);
    // A weak reference keeps the queued block from extending the controller's life. If the
    // controller is gone, the delegate hears no didFinishAnimating. The delegate is also looked up
    // afresh then, so one set in the meantime gets the call.
    std::weak_ptr<ViewController> weakSelf = weak_from_this();
    turn(pending, /*animated=*/true, [weakSelf, previous] {
        auto self = std::static_pointer_cast<PageViewController>(weakSelf.lock());
        if (!self)
            return;
        if (auto watcher = self->delegate.lock())
            watcher->didFinishAnimating(*self, true, previous, true);
    });
    return true;
}

}

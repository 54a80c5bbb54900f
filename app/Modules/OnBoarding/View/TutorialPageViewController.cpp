/*
 * Lays the tutorial pages side by side in a scroll view and keeps the page control and the two
 * buttons in step with the page on show. The pages are rebuilt at each appearance. The buttons
 * change only when a scroll comes to rest on a page other than the one the page control holds.
 */
#include "app/Modules/OnBoarding/View/TutorialPageViewController.h"

#include "app/Modules/OnBoarding/View/CompleteOnBoarding.h"
#include "app/Modules/OnBoarding/View/TutorialViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace plenwick {

TutorialPageViewController::TutorialPageViewController() = default;
TutorialPageViewController::~TutorialPageViewController() = default;

void TutorialPageViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    okButtonOutlet->setHidden(true);
    pageControl->setHidden(true);
}

void TutorialPageViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    buildPages();
}

void TutorialPageViewController::buildPages()
{
    pageControl->setNumberOfPages(numberOfPages);
    // A screen that appears again gets a fresh set, not a second one on top of the first.
    for (auto const& page : pages_) {
        page->willMove(nullptr);
        if (auto* shown = page->viewIfLoaded())
            shown->removeFromSuperview();
        page->removeFromParent();
    }
    pages_.clear();

    auto screen = ui::Window::mainScreenBounds();
    for (int index = 0; index < numberOfPages; ++index) {
        auto page = instantiate<TutorialViewController>(AppStoryboard::main);
        // A page that cannot be made leaves a gap at its offset, because the later frames are
        // still computed from index. pages_ is then shorter than numberOfPages, and a position in
        // it no longer equals pageIndex.
        if (!page)
            continue;
        page->pageIndex = index; // before the view loads: the scene and the picture depend on it
        // On a screen 390 wide, page 2 starts at x = 780 and the content ends at 1170.
        page->view()->setFrame({ index * screen.width(), screen.origin.y, screen.width(), screen.height() });
        addChild(page);
        scrollView->addSubview(page->view()->shared_from_this());
        page->didMove(this);
        pages_.push_back(std::move(page));
    }
    scrollView->setContentSize({ numberOfPages * screen.width(), screen.height() });
}

void TutorialPageViewController::skipNowAction()
{
    completeOnBoarding();
}

void TutorialPageViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrolled)
{
    auto width = static_cast<int>(scrolled.frame().width());
    // A width below 1 is cut to 0 and would divide by zero in the next step. With width 390, an
    // offset of 780 gives page 2.
    if (width <= 0)
        return;
    int page = static_cast<int>(scrolled.contentOffset().x) / width;
    if (page == pageControl->currentPage())
        return;
    pageControl->setCurrentPage(page);
    // Both buttons start shown but transparent; the branch below makes one opaque and hides the
    // other. Its literal 0 and 1 go with three pages, so a change of numberOfPages must change
    // that test too.
    skipNowButtonOutlet->setHidden(false);
    okButtonOutlet->setHidden(false);
    skipNowButtonOutlet->setAlpha(0);
    okButtonOutlet->setAlpha(0);
    // The toolkit draws nothing, so the 0.3 s fade is its end state, set at once.
    if (page == 0 || page == 1) {
        skipNowButtonOutlet->setAlpha(1);
        okButtonOutlet->setHidden(true);
    } else {
        okButtonOutlet->setAlpha(1);
        skipNowButtonOutlet->setHidden(true);
    }
}

}

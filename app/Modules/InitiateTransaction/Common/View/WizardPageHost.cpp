#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/BottomView.h"
#include "app/CustomViews/EnabledLook.h"
#include "app/CustomViews/FormAction.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Helper/Constants.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/View/CutOffPopUpViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/PageContainer/View/PageViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Reactive.h"

#include <functional>

namespace plenwick {

WizardPageHost::WizardPageHost() = default;
WizardPageHost::~WizardPageHost() = default;

void WizardPageHost::nextButtonEnable(bool status)
{
    setEnabledLook(*nextButton, status);
}

void WizardPageHost::cancelAction()
{
    cancelTapped(cancelTransactionMessage);
}

void WizardPageHost::homeAction()
{
    homeTapped();
}

void WizardPageHost::initializePageViewController(std::shared_ptr<ui::ViewController> const& firstPage)
{
    pageViewController = instantiate<PageViewController>(AppStoryboard::folio);
    if (!pageViewController)
        return;
    pageViewController->isDoubleSided = true;
    auto bounds = view()->bounds();
    double top = navHeaderView ? navHeaderView->frame().height() : 0;
    double bottom = bottomView ? bottomView->frame().height() : 0;
    pageViewController->view()->setFrame({ 0, top, bounds.width(), bounds.height() - top - bottom });
    if (firstPage) {
        pageViewController->setViewControllers({ firstPage }, ui::PageViewControllerNavigationDirection::Forward, true);
    }
    addChild(pageViewController);
    view()->addSubview(pageViewController->view()->shared_from_this());
    pageViewController->didMove(this);
    view()->bringSubviewToFront(bottomView);
    view()->bringSubviewToFront(navHeaderView);
}

TransactionWizardViewModel::Input WizardPageHost::wizardInput() const
{
    auto tap = [](ui::Button* button) {
        return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
    };
    // Next and Save take the page as it shows: the field being typed ends its editing first.
    auto formTap = [form = viewIfLoaded(), &tap](ui::Button* button) {
        return button && form ? formActionTaps(*button, *form) : tap(button);
    };
    return {
        .currentIndex = rx::Variable<int>(0),
        .nextTaps = formTap(nextButton),
        .previousTaps = tap(previousButton),
        .saveTaps = formTap(saveButton),
    };
}

void WizardPageHost::presentCutOffNoticeOr(std::optional<bool> notice, std::function<void()> const& summary)
{
    if (!notice) {
        if (summary)
            summary();
        return;
    }
    auto popUp = instantiate<CutOffPopUpViewController>(AppStoryboard::common);
    if (!popUp)
        return;
    popUp->isNoNLiquidPopup = *notice;
    popUp->onOk = [weak = weakSelfAs<WizardPageHost>(), summary] {
        if (weak.lock() && summary)
            summary();
    };
    // The notice covers the page: the field being typed under it gives up the keyboard.
    view()->endEditing(true);
    present(popUp, true);
}

void WizardPageHost::bindWizard(TransactionWizardViewModel& wizard, bool showsSaveProgress)
{
    // The flow prepared the page at the new index already: it shows as it is.
    wizard.nextObserverable
        ->subscribe([this, &wizard](bool wasLast) {
            if (wasLast) {
                popUpConditon();
                return;
            }
            showPage(wizard.currentVC(), ui::PageViewControllerNavigationDirection::Forward);
        })
        .disposed(disposeBag);
    wizard.previousObserverable
        ->subscribe([this, &wizard](bool) { showPage(wizard.currentVC(), ui::PageViewControllerNavigationDirection::Reverse); })
        .disposed(disposeBag);
    wizard.saveObserverable->subscribe([this](StatusReply const& reply) { showToastMessage(reply.message); }).disposed(disposeBag);
    wizard.previousButtonEnabled.asObservable().subscribe([this](bool enabled) { applyPreviousEnabled(enabled); }).disposed(disposeBag);
    wizard.nextButtonTitle.asObservable()
        .subscribe([this](std::string const& title) {
            nextButton->setTitle(title, ui::ControlState::Normal);
        })
        .disposed(disposeBag);
    if (wizard.nextEnabled)
        wizard.nextEnabled->subscribe([this](bool enabled) { nextButtonEnable(enabled); }).disposed(disposeBag);
    if (wizard.inProgress)
        disableWhileBusy({ saveButton }, { *wizard.inProgress }).disposed(disposeBag);
    if (!showsSaveProgress)
        return;
    // Held for the save alone: the first, idle value must not hide the overlay of a page's own
    // request (the distributor page's prefill).
    overlayWhileBusy(*wizard.inProgress).disposed(disposeBag);
}

void WizardPageHost::showPage(std::shared_ptr<ui::ViewController> const& page, ui::PageViewControllerNavigationDirection direction)
{
    if (pageViewController && page) {
        growToPage(*page);
        pageViewController->setViewControllers({ page }, direction, false);
        standPage(*page);
    }
}

void WizardPageHost::closeSaveRow()
{
    saveButton->setHidden(true);
    if (pageGrowth_ > 0 || !pageViewController)
        return;
    double row = previousButton->frame().minY();
    auto bar = bottomView->frame();
    bar.origin.y += row;
    bar.size.height -= row;
    bottomView->setFrame(bar);
    for (auto const& part : bottomView->subviews()) {
        auto frame = part->frame();
        frame.origin.y -= row;
        part->setFrame(frame);
    }
    pageGrowth_ = row;
    auto pages = pageViewController->view()->frame();
    pages.size.height += row;
    pageViewController->view()->setFrame(pages);
    for (auto const& page : pageViewController->children())
        growToPage(*page);
}

void WizardPageHost::growToPage(ui::ViewController& page)
{
    // A page is laid out for the container's first height: what reaches its foot grows with it.
    if (pageGrowth_ <= 0 || !pageViewController || !grownPages_.insert(&page).second)
        return;
    auto* root = page.view();
    double oldFoot = restingPagesHeight() - pageGrowth_;
    for (auto const& part : root->subviews()) {
        auto frame = part->frame();
        if (frame.maxY() < oldFoot - 1)
            continue;
        frame.size.height += pageGrowth_;
        part->setFrame(frame);
    }
    standPage(page);
}

double WizardPageHost::restingPagesHeight() const
{
    // From the header to the bar at rest, even while the bar rides over the keyboard.
    auto* root = bottomView ? bottomView->superview() : nullptr;
    if (!pageViewController || !root)
        return 0;
    return root->bounds().height() - pageViewController->view()->frame().minY() - bottomView->frame().height();
}

void WizardPageHost::standPage(ui::ViewController& page)
{
    // Its full height even while the container is cut short over the keyboard: the page keeps
    // its place, and its form (the keyboard manager lending it room) scrolls up out of the cut.
    if (pageViewController && page.viewIfLoaded())
        page.view()->setFrame({ 0, 0, pageViewController->view()->bounds().width(), restingPagesHeight() });
}

void WizardPageHost::applyPreviousEnabled(bool enabled)
{
    previousButton->setHidden(!enabled);
    previousButton->setEnabled(enabled);
    previousButton->setAlpha(enabled ? 1.0 : 0.5);
    nextLeadingWithBottomViewConstraint->setActive(!enabled);
    nextLeadingWithSeparatorConstraint->setActive(enabled);
    separatorImageView->setHidden(!enabled);
    // Nothing solves constraints here: Next takes the frame the active one stands for.
    auto bar = bottomView->bounds();
    double left = enabled ? bar.width() / 2 : 0;
    nextButton->setFrame({ left, nextButton->frame().origin.y, bar.width() - left, nextButton->frame().height() });
}

}

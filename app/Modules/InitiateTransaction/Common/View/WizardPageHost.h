// WizardPageHost.h - the screen half every transaction wizard shares: header, pages, bottom bar.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Shell/CancelAction.h"
#include "app/Shell/HomeAction.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace ui {
class ImageView;
class LayoutConstraint;
}

namespace plenwick {

class BluishTextButton;
class BottomView;
class NavHeaderView;
class PageViewController;
class TurquoiseBlueTextButton;

/// Base of every wizard screen (the `Make…ViewController`s and folio creation), laid out by
/// `layoutWizardScene`. It shows one page at a time in the "Folio" storyboard's
/// `PageViewController` between the header and the bottom bar; the container has no data
/// source, so a swipe turns nothing and pages change only through Next and Previous, without
/// animation. A wizard over a `WizardFlow` (WizardFlow.h):
///   1. makes its pages and hands them to its flow with `setPages`;
///   2. calls `openFlow(flow, API)`: the first page prepared and shown, the flow bound, and
///      `bindWizard(flow)`, which applies Previous's state, Next's title and enabled state (the
///      shown page's validity), the overlay and the save toast, and turns pages on Next and
///      Previous;
///   3. overrides `popUpConditon()` (what Next on the last page does: its cut-off test and review).
/// A wizard that owns its view model empties `disposeBag` in its destructor, since the bindings
/// outlive its own members.
class WizardPageHost : public ui::ViewController,
                       public CancelAction,
                       public HomeAction,
                       public ToastMessage {
public:
    WizardPageHost();
    ~WizardPageHost() override;

    ui::Outlet<TurquoiseBlueTextButton> saveButton { this, "saveButton" };
    ui::Outlet<BluishTextButton> nextButton { this, "nextButton" };
    ui::Outlet<BluishTextButton> previousButton { this, "previousButton" };
    ui::Outlet<NavHeaderView> navHeaderView { this, "navHeaderView" };
    ui::Outlet<BottomView> bottomView { this, "bottomView" };
    /// Next alone across the bar (first page).
    ui::Outlet<ui::LayoutConstraint> nextLeadingWithBottomViewConstraint { this, "nextLeadingWithBottomViewConstraint" };
    /// Next beside Previous, after the separator.
    ui::Outlet<ui::LayoutConstraint> nextLeadingWithSeparatorConstraint { this, "nextLeadingWithSeparatorConstraint" };
    ui::Outlet<ui::ImageView> separatorImageView { this, "separatorImageView" };
    std::shared_ptr<PageViewController> pageViewController;
    rx::DisposeBag disposeBag;

    /// Next enabled as the shown page's validity says, alpha 1.0 or 0.5.
    void nextButtonEnable(bool status);

    /// "Are you sure you want to cancel the Transaction?", YES goes back one screen.
    virtual void cancelAction();
    void homeAction();

protected:
    /// Makes the page container, shows `firstPage` forward, and places the container between
    /// header and bottom bar, both kept in front.
    void initializePageViewController(std::shared_ptr<ui::ViewController> const& firstPage);
    /// The input a wizard binds its view model with: the index at 0 and the bar's three taps.
    TransactionWizardViewModel::Input wizardInput() const;
    /// Binds the shared outputs of `wizard` (already bound by the wizard's own `bind`); the
    /// progress overlay covers each save unless `showsSaveProgress` is false.
    void bindWizard(TransactionWizardViewModel& wizard, bool showsSaveProgress = true);
    /// Prepares and shows the first page of `flow` (its pages set), binds it with the bar's taps
    /// and `API` (`flow.bind(input, API)`), then its outputs (`bindWizard`).
    template<class Flow, class API>
    void openFlow(Flow& flow, API const& api, bool showsSaveProgress = true)
    {
        flow.start();
        initializePageViewController(flow.currentVC());
        flow.bind(wizardInput(), api);
        bindWizard(flow, showsSaveProgress);
    }
    /// Next on the last page of a flow with a cut-off notice (`cutOffNotice`): presents the notice
    /// when there is one, its OK running `summary` while this screen lives; else runs `summary`.
    void presentCutOffNoticeOr(std::optional<bool> notice, std::function<void()> const& summary);
    /// Shows `page` without animation.
    void showPage(std::shared_ptr<ui::ViewController> const& page, ui::PageViewControllerNavigationDirection direction);

    /// Next on the last page.
    virtual void popUpConditon() = 0;

    /// Previous shown or hidden, Next beside it or across the bar.
    void applyPreviousEnabled(bool enabled);
    /// Hides Save and shrinks the bar to its row of Previous and Next; the pages, and the forms
    /// that reach their foot, take the room (call after `initializePageViewController`).
    void closeSaveRow();

private:
    void growToPage(ui::ViewController& page);
    /// The container's height with the bar at rest, and a page's root at that height.
    double restingPagesHeight() const;
    void standPage(ui::ViewController& page);

    /// What the pages gained when the Save row closed, and the pages grown by it.
    double pageGrowth_ = 0;
    std::set<ui::ViewController const*> grownPages_;
};

}

// WizardPageHost.h - the screen half every transaction wizard shares: header, pages, bottom bar.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"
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
class SourceSchemeViewController;
class TurquoiseBlueTextButton;

/// Base of every wizard screen (the `Make…ViewController`s and folio creation), laid out by
/// `layoutWizardScene`. It shows one page at a time in the "Folio" storyboard's
/// `PageViewController` between the header and the bottom bar; a swipe finds no page before or
/// after, so pages change only through Next and Previous, without animation. A wizard over a
/// `WizardFlow` (WizardFlow.h):
///   1. makes its pages and hands them to its flow with `setPages`;
///   2. calls `openFlow(flow, API)`: the first page prepared and shown, the flow bound, and
///      `bindWizard(flow)`, which applies Previous's state, Next's title and enabled state (the
///      shown page's validity), the overlay and the save toast, and turns pages on Next and
///      Previous;
///   3. overrides `popUpConditon()` (what Next on the last page does: its cut-off test and review).
/// A wizard not yet on the page contract also overrides `nextViewController()` (prepare the page
/// at the new index), and its pages report their validity through `nextButtonEnable(status:)`.
/// A wizard that owns its view model empties `disposeBag` in its destructor, since the bindings
/// outlive its own members.
class WizardPageHost : public ui::ViewController,
                       public NextValidationProtocol,
                       public ui::PageViewControllerDataSource,
                       public ui::PageViewControllerDelegate,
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

    /// Next enabled as the page says, alpha 1.0 or 0.5; the wizard itself never changes it.
    void nextButtonEnable(bool status) override;

    std::shared_ptr<ui::ViewController> viewControllerBefore(ui::PageViewController&, ui::ViewController&) override;
    std::shared_ptr<ui::ViewController> viewControllerAfter(ui::PageViewController&, ui::ViewController&) override;

    /// "Are you sure you want to cancel the Transaction?", YES goes back one screen.
    virtual void cancelAction();
    void homeAction();

protected:
    /// Makes the page container, shows `firstPage` forward, and places the container between
    /// header and bottom bar, both kept in front.
    void initializePageViewController(std::shared_ptr<ui::ViewController> const& firstPage);
    /// Whether a request with this distributor part goes through a distributor: only a page's
    /// "N" is direct; no answer yet counts as through one.
    static bool isThroughDistributor(std::optional<DistributorModel> const& distributor);
    /// The source page as a wizard shows it: this screen its delegate, the flow's type, the
    /// distributor flag, and (once) its view model over the request's source part.
    void prepareSourcePage(SourceSchemeViewController& page, TransactType transactionType, bool isDistributor,
        std::optional<SourceSchemeModel> const& source);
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
    /// when there is one, this screen (a `CutOffDelegate`) hearing its OK; else runs `summary`.
    void presentCutOffNoticeOr(std::optional<bool> notice, std::function<void()> const& summary);
    /// Shows `page` without animation.
    void showPage(std::shared_ptr<ui::ViewController> const& page, ui::PageViewControllerNavigationDirection direction);

    /// The page at the view model's new index, prepared; nullptr shows nothing new. A flow over
    /// the page contract prepared it already: the page at the index is shown as it is.
    virtual std::shared_ptr<ui::ViewController> nextViewController();
    /// Shows the page at the new index, backwards.
    virtual void previousView();
    /// Next on the last page.
    virtual void popUpConditon() = 0;

    /// Previous shown or hidden, Next beside it or across the bar.
    void applyPreviousEnabled(bool enabled);

private:
    /// Lifts the bottom bar over the keyboard while a field of `page` is edited, so that Save,
    /// Previous and Next stay in reach.
    void keepBarOverKeyboard(ui::ViewController& page);
    void placeBar(double keyboardHeight);

    TransactionWizardViewModel* wizard_ = nullptr; // not owning: the subclass owns its view model
    std::set<ui::View const*> watchedFields_;
};

}

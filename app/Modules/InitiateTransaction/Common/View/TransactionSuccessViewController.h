// TransactionSuccessViewController.h - the end of a transaction flow, with the favourite offer.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Label;
class View;
}

namespace plenwick {

class BlueButton;
class BluishTextButton;
class TransactionSuccessViewModel;

/// States what was initiated and offers to mark it as a favourite. The opener calls
/// `initilazeViewModel` before pushing it; a screen shown without that states nothing and
/// offers no favourite, and so does one without a transaction id.
class TransactionSuccessViewController : public ui::ViewController, public ToastMessage {
public:
    TransactionSuccessViewController();
    ~TransactionSuccessViewController() override;

    ui::Outlet<BlueButton> markFavButton { this, "markFavButton" };
    ui::Outlet<BluishTextButton> homeButton { this, "homeButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::Label> transactionLabel { this, "transactionLabel" };
    ui::Outlet<ui::View> markFavoriteView { this, "markFavoriteView" };

    std::unique_ptr<TransactionSuccessViewModel> viewModel;
    std::optional<TransactType> transType;
    bool isFromFav = false;

    void homeTapped();
    /// Dismisses a modal flow, or shows the floating button and pops to the stack's root.
    void cancel();
    void initilazeViewModel(std::string const& transactionId, TransactType transactionType, bool fromFav);
    void setupContentLabel();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void dataBinding();
    void bindProperties(TransactionSuccessViewModel const& viewModel);
    void subscribeProperties(TransactionSuccessViewModel const& viewModel);
    void showAlert(std::string const& msg);
    bool offersFavourite() const;

    rx::DisposeBag disposeBag;
};

}

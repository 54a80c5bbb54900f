// NetbankingPopupViewController.h - the advice, before a large payment online, that RTGS is
// an alternative.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>

namespace ui {
class View;
}

namespace plenwick {

class NetBankingPopupDelegate;

/// The advice text with a link to the addendum on the applicability of NAV, and one confirming
/// button: it tells the delegate first, then the pop-up dismisses itself.
class NetbankingPopupViewController : public ui::ViewController, public ui::TextViewDelegate {
public:
    NetbankingPopupViewController();
    ~NetbankingPopupViewController() override;

    ui::Outlet<ui::View> headerView { this, "headerView" };
    ui::Outlet<ui::View> footerView { this, "footerView" };
    ui::Outlet<ui::TextView> clickHereTextView { this, "clickHereTextView" };
    std::weak_ptr<NetBankingPopupDelegate> delegate;

    void viewDidLoad() override;
    void okAction();
    /// A tapped link opens outside the app; the pop-up stays.
    bool shouldInteractWith(ui::TextView& textView, std::string const& url, ui::Range characterRange) override;
};

/// The advice as the pop-up shows it: Roboto-Regular 14, near black, " Click here " a link to
/// the addendum.
ui::AttributedString rtgsAdviceText();

}

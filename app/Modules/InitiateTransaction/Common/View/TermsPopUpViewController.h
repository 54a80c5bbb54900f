// TermsPopUpViewController.h - asks for agreement to the terms before a transaction is approved.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Label;
class TapGestureRecognizer;
}

namespace plenwick {

class TermsPopupDelegate;

/// The agreement sentence links to the terms page: the SIP terms for a SIP registration, the
/// online terms for instant redemption, the general terms otherwise.
class TermsPopUpViewController : public ui::ViewController {
public:
    TermsPopUpViewController();
    ~TermsPopUpViewController() override;

    /// The review screen that opened the pop-up; not owning.
    std::weak_ptr<TermsPopupDelegate> delegate;
    /// What Agree runs, in place of the delegate when set.
    std::function<void()> onAgree;
    ui::Outlet<ui::Label> activeLabel { this, "activeLabel" };
    bool isSIPTransaction = false;
    /// Passed on to the terms page.
    std::optional<TransactType> transactionType;

    void viewDidLoad() override;

    /// Dismisses the pop-up, then tells the review screen (`onAgree`, else the delegate).
    void agreeBtnAction();
    /// Dismisses the pop-up; the delegate is not told.
    void cancelAction();
    void clickableLabel();
    /// Only a tap on the link text opens the terms page, presented over the pop-up.
    void tapLabel(ui::TapGestureRecognizer& recognizer);
};

}

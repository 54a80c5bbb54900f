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

/// The agreement sentence links to the terms page: the SIP terms for a SIP registration, the
/// online terms for instant redemption, the general terms otherwise.
class TermsPopUpViewController : public ui::ViewController {
public:
    TermsPopUpViewController();
    ~TermsPopUpViewController() override;

    /// What Agree runs, once the pop-up has left the screen: the review screen goes on.
    std::function<void()> onAgree;
    ui::Outlet<ui::Label> activeLabel { this, "activeLabel" };
    bool isSIPTransaction = false;
    /// Passed on to the terms page.
    std::optional<TransactType> transactionType;

    void viewDidLoad() override;

    /// Dismisses the pop-up, then tells the review screen (`onAgree`).
    void agreeBtnAction();
    /// Dismisses the pop-up; the review screen is not told.
    void cancelAction();
    void clickableLabel();
    /// Only a tap on the link text opens the terms page, presented over the pop-up.
    void tapLabel(ui::TapGestureRecognizer& recognizer);
};

}

// TransactionsViewController.h - the transaction list, root of the third tab.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The transactions tab's root screen (index 2: other screens select it by that index). Its menu button opens the side menu.
class TransactionsViewController : public ui::ViewController {
public:
    TransactionsViewController();
    ~TransactionsViewController() override;

    /// Opens the drawer's left menu; nothing without a drawer.
    void menuTapped();
};

}

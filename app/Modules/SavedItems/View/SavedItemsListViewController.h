// SavedItemsListViewController.h - saved transactions and unfinished folios.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// Saved (unfinished) transactions and unfinished folios; opened by the home screen's sixth tile
/// with nothing set on it.
class SavedItemsListViewController : public ui::ViewController {
public:
    SavedItemsListViewController();
    ~SavedItemsListViewController() override;
};

}

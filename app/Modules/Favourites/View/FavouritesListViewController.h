// FavouritesListViewController.h - favourite transactions.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The investor's favourite transactions; opened by the home screen's fifth tile with nothing set
/// on it.
class FavouritesListViewController : public ui::ViewController {
public:
    FavouritesListViewController();
    ~FavouritesListViewController() override;
};

}

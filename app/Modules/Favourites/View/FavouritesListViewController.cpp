#include "app/Modules/Favourites/View/FavouritesListViewController.h"

namespace plenwick {

FavouritesListViewController::FavouritesListViewController() = default;
FavouritesListViewController::~FavouritesListViewController() = default;

}

#include "app/Modules/SavedItems/View/SavedItemsListViewController.h"

namespace plenwick {

SavedItemsListViewController::SavedItemsListViewController() = default;
SavedItemsListViewController::~SavedItemsListViewController() = default;

}

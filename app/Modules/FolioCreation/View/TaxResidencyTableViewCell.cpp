/*
 * Turns edit and delete taps on a row into calls to the page's callbacks, and does nothing while a
 * callback is unset.
 */
#include "app/Modules/FolioCreation/View/TaxResidencyTableViewCell.h"

namespace plenwick {

TaxResidencyTableViewCell::~TaxResidencyTableViewCell() = default;

void TaxResidencyTableViewCell::deleteAction()
{
    if (deleteButtonTapped)
        deleteButtonTapped(tag);
}

void TaxResidencyTableViewCell::editAction()
{
    if (editButtonTapped)
        editButtonTapped(tag);
}

}

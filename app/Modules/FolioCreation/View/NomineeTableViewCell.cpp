/*
 * Forwards edit and delete taps to the page's callbacks with the cell's tag; an unset callback is
 * skipped.
 */
#include "app/Modules/FolioCreation/View/NomineeTableViewCell.h"

namespace plenwick {

NomineeTableViewCell::~NomineeTableViewCell() = default;

void NomineeTableViewCell::deleteAction()
{
    if (deleteButtonTapped)
        deleteButtonTapped(tag);
}

void NomineeTableViewCell::editAction()
{
    if (editButtonTapped)
        editButtonTapped(tag);
}

}

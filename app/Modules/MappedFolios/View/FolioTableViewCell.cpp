/*
 * Gives the folio row its out-of-line destructor; nothing else is defined here.
 */
#include "app/Modules/MappedFolios/View/FolioTableViewCell.h"

namespace plenwick {

FolioTableViewCell::~FolioTableViewCell() = default;

}

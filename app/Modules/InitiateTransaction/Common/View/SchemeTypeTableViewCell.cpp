/*
 * Gives the filter row its destructor; it has no other code here.
 */
#include "app/Modules/InitiateTransaction/Common/View/SchemeTypeTableViewCell.h"

namespace plenwick {

SchemeTypeTableViewCell::~SchemeTypeTableViewCell() = default;

}

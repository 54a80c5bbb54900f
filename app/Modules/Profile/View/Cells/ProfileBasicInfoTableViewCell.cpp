#include "app/Modules/Profile/View/Cells/ProfileBasicInfoTableViewCell.h"

namespace plenwick {

ProfileBasicInfoTableViewCell::~ProfileBasicInfoTableViewCell() = default;

}

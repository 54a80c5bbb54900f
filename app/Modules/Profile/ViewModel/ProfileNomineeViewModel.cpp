/*
 * Works out both row texts from the stored model at each call, leaving the wording to the shared
 * `FolioRowText` helpers.
 */
#include "app/Modules/Profile/ViewModel/ProfileNomineeViewModel.h"

#include "app/Modules/Profile/ViewModel/FolioRowText.h"

namespace plenwick {

std::string ProfileNomineeViewModel::firstNameWithIndex(int index) const
{
    return numberedHeading(index, nomineeDetailsModel.firstName);
}

std::string ProfileNomineeViewModel::nomineeAddress() const
{
    return nonEmptyOrNA(nomineeDetailsModel.nomineeAddress);
}

}

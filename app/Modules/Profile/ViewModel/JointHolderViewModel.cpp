/*
 * Formats a joint holder's fields for display, leaving the placeholder and numbering to the shared
 * row helpers.
 */
#include "app/Modules/Profile/ViewModel/JointHolderViewModel.h"

#include "app/Modules/Profile/ViewModel/FolioRowText.h"

namespace plenwick {

std::string JointHolderViewModel::firstNameWithIndex(int index) const
{
    return numberedHeading(index, jointHolderModel.firstName);
}

std::string JointHolderViewModel::aadharStatus() const
{
    return nonEmptyOrNA(jointHolderModel.aadharStatus);
}

std::string JointHolderViewModel::pan() const
{
    auto const& number = jointHolderModel.panNumber;
    if (!number)
        return notAvailable();
    if (number->size() != 10)
        return "";
    // "ABCDE1234F" gives "XXXX1234FX"; the length check above keeps substr within range.
    return "XXXX" + number->substr(5) + "X";
}

}

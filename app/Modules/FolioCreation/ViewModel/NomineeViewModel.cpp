/*
 * Keeps the nominee list and the sum of its shares together. Adding, editing and removing each
 * work on a copy of the list, adjust the total and finish in setNominees, which swaps the list in
 * and tells the listener.
 */
#include "app/Modules/FolioCreation/ViewModel/NomineeViewModel.h"

#include "app/Modules/FolioCreation/ViewModel/FolioNotice.h"

#include <array>

namespace plenwick {

NomineeViewModel::NomineeViewModel(std::optional<std::vector<NomineeDetailsModel>> modelsObj)
    : nomineeDetailsModels_(modelsObj ? std::move(*modelsObj) : std::vector<NomineeDetailsModel> {})
{
    // A missing share adds 0: shares of 60, none and 40 give 100.
    for (auto const& nominee : nomineeDetailsModels_)
        totalPercentage += nominee.percentage.value_or(0);
}

// Does not touch totalPercentage. Callers adjust the total first, so a listener reading it from
// nomineeUpdated gets the sum for the new list.
void NomineeViewModel::setNominees(std::vector<NomineeDetailsModel> nominees)
{
    nomineeDetailsModels_ = std::move(nominees);
    if (nomineeUpdated)
        nomineeUpdated(!nomineeDetailsModels_.empty());
}

NomineeCellTexts NomineeViewModel::titleAndHeadingOfCell(int index) const
{
    static constexpr std::array<char const*, 3> headings { "First Nominee", "Second Nominee", "Third Nominee" };
    // Checked against the headings as well as the list, because the list may hold more nominees
    // than there are headings: with four nominees, row 3 gives empty texts.
    if (index < 0 || index >= static_cast<int>(headings.size()) || static_cast<size_t>(index) >= nomineeDetailsModels_.size())
        return {};
    auto const& nominee = nomineeDetailsModels_[static_cast<size_t>(index)];
    return { nominee.nomineeName.value_or(""), headings[static_cast<size_t>(index)],
        "Proportion - " + std::to_string(nominee.percentage.value_or(0)) + "%" };
}

void NomineeViewModel::removeAddNomineeModel(int withIndex)
{
    if (withIndex < 0 || static_cast<size_t>(withIndex) >= nomineeDetailsModels_.size())
        return;
    auto nominees = nomineeDetailsModels_;
    totalPercentage -= nominees[static_cast<size_t>(withIndex)].percentage.value_or(0);
    nominees.erase(nominees.begin() + withIndex);
    setNominees(std::move(nominees));
}

// The total moves by newNomineePercentage, while a later edit or removal subtracts the share
// stored in the model. The two must agree, with 0 for a missing share, or the total drifts from
// the list.
void NomineeViewModel::updateNomineeModel(bool isEditNominee, int indexToEditNominee, long long newNomineePercentage,
    NomineeDetailsModel nomineeModel)
{
    auto nominees = nomineeDetailsModels_;
    if (isEditNominee) {
        if (indexToEditNominee < 0 || static_cast<size_t>(indexToEditNominee) >= nominees.size())
            return;
        auto& edited = nominees[static_cast<size_t>(indexToEditNominee)];
        // The old share has to be read before the next line overwrites it. Changing a share from
        // 40 to 25 takes a total of 100 to 85.
        totalPercentage += newNomineePercentage - edited.percentage.value_or(0);
        edited = std::move(nomineeModel);
    } else {
        totalPercentage += newNomineePercentage;
        nominees.push_back(std::move(nomineeModel));
    }
    setNominees(std::move(nominees));
}

ui::AttributedString NomineeViewModel::getAttributtedString()
{
    return emphasisedNotice("You can add maximum upto ", "3 nominees ", "& their allocated proportion should be equal to 100%");
}

}

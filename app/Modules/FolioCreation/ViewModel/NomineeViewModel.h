// NomineeViewModel.h - the nominees of the folio and the running total of their shares.
#pragma once

#include "app/Modules/FolioCreation/Model/NomineeDetailsModel.h"
#include "platform/ui/AttributedString.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// What one row of the nominee list shows.
struct NomineeCellTexts {
    std::string title;
    std::string heading;
    std::string proportion;
};

/// Holds the nominees in entry order; `totalPercentage` is the sum of their shares (a missing
/// share counts as 0). Every change of the list tells `nomineeUpdated` whether a nominee is left.
class NomineeViewModel {
public:
    explicit NomineeViewModel(std::optional<std::vector<NomineeDetailsModel>> modelsObj);

    long long totalPercentage = 0;
    std::function<void(bool)> nomineeUpdated;

    std::vector<NomineeDetailsModel> const& nomineeDetailsModels() const { return nomineeDetailsModels_; }

    /// The name, "First Nominee" to "Third Nominee" and "Proportion - 40%"; all empty for a row
    /// beyond the third or outside the list.
    NomineeCellTexts titleAndHeadingOfCell(int index) const;
    /// Drops the row's nominee and its share; a row outside the list changes nothing.
    void removeAddNomineeModel(int withIndex);
    /// Replaces the edited row's nominee (its old share leaves the total), or appends; an edit
    /// of a row outside the list changes nothing.
    void updateNomineeModel(bool isEditNominee, int indexToEditNominee, long long newNomineePercentage,
        NomineeDetailsModel nomineeModel);
    /// The rule shown when the page first loads.
    static ui::AttributedString getAttributtedString();

private:
    void setNominees(std::vector<NomineeDetailsModel> nominees);

    std::vector<NomineeDetailsModel> nomineeDetailsModels_;
};

}

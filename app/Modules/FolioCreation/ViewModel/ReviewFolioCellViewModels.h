// ReviewFolioCellViewModels.h - what each summary row of the folio review shows of its part.
#pragma once

#include "app/Modules/FolioCreation/Model/AddTaxResidencyModel.h"
#include "app/Modules/FolioCreation/Model/BankDetailsModel.h"
#include "app/Modules/FolioCreation/Model/FatcaDetailsModel.h"
#include "app/Modules/FolioCreation/Model/IncomeDetailsModel.h"
#include "app/Modules/FolioCreation/Model/NomineeDetailsModel.h"

#include <cstddef>
#include <string>
#include <vector>

namespace plenwick {

struct IncomeDetailCellViewModel {
    IncomeDetailsModel incomeDetailsModel;

    /// "₹ " and the whole number without grouping; 0 when there is none.
    std::string netWorth() const;
};

struct PepAndFatcaCellViewModel {
    FatcaDetailsModel fatcaDetailsModel;

    /// "Not Applicable" for "NONE", else the stored code (empty when there is none).
    std::string pepStaus() const;
};

struct TaxResidencyDetailCellViewModel {
    std::vector<AddTaxResidencyModel> addTaxResidencyModelArray;
};

struct NomineeDetailCellViewModel {
    std::vector<NomineeDetailsModel> nomineeDetailsModelArray;

    /// The share of the first, second and third nominee: "50 %" (0 when it has none), empty
    /// when there is no such nominee.
    std::string allocatedPropotion1() const { return allocatedPropotion(0); }
    std::string allocatedPropotion2() const { return allocatedPropotion(1); }
    std::string allocatedPropotion3() const { return allocatedPropotion(2); }

private:
    std::string allocatedPropotion(std::size_t index) const;
};

struct BankDetailCellViewModel {
    BankDetailsModel bankDetailsModel;
};

}

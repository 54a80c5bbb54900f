// CreateFolioModel.h - a new folio's application: the state of the whole folio wizard.
#pragma once

#include "app/Modules/FolioCreation/Model/AddTaxResidencyModel.h"
#include "app/Modules/FolioCreation/Model/BankDetailsModel.h"
#include "app/Modules/FolioCreation/Model/FatcaDetailsModel.h"
#include "app/Modules/FolioCreation/Model/IncomeDetailsModel.h"
#include "app/Modules/FolioCreation/Model/NomineeDetailsModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// One part per wizard page, rebuilt from a saved folio (the unfinished folio's reply, or a
/// saved item). `folioId` is the server's id of the unfinished folio, sent back with every
/// save. `folioNumber`, `brokerCode`, `holdmode` and `saveStep` are carried, never sent.
struct CreateFolioModel {
    std::optional<IncomeDetailsModel> incomeDetailsModel;
    std::optional<FatcaDetailsModel> fatcaDetailsModel;
    std::optional<BankDetailsModel> bankDetailsModel;
    std::optional<std::vector<AddTaxResidencyModel>> addTaxResidencyModels;
    std::optional<std::vector<NomineeDetailsModel>> nomineeDetailsModel;
    std::optional<std::string> folioId;
    std::optional<std::string> folioNumber;
    std::optional<std::string> brokerCode;
    std::optional<std::string> holdmode;
    std::optional<bool> newFolioComplete;
    std::optional<long long> saveStep;
    /// The wizard's own key (`ensureSaveKey`), sent with every save of this folio, so a save sent
    /// again after its answer was lost keeps to the draft the first one made. Never read from a
    /// saved folio.
    std::optional<std::string> saveKey;

    /// Always a model. A list with any element that is not an object is dropped whole.
    static CreateFolioModel fromDict(Dict const& dictValues);

    bool operator==(CreateFolioModel const&) const = default;
};

}

// SwitchDataController.h - the switch endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "platform/json/DictFwd.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class SwitchDataController : public MakeSwitchTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<SchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType transactionType,
        std::string const& folio, std::string const& sourceSchemeCode) override;
    rx::Observable<SaveSwitchReply> saveSwitch(SwitchModel const& switchModel) override;
    rx::Observable<ApproveSwitchReply> approveSwitch(SwitchModel const& switchModel) override;

    /// The save and approve body: "formType" "SWITCH", then each present field; the chosen
    /// number (amount or units) as sent, the other as 0; an absent field is left out.
    static Dict getParameters(SwitchModel const& model);
};

}

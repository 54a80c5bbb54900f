// PaymentTestSupport.h - what the payment screens' tests share: a purchase request, a bundle
// setting changed for one test, and a screen pushed above a root as the chooser would.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"

#include <optional>
#include <string>

namespace test {

/// A purchase of `amount` in a scheme of `schemeType` on folio "F1".
inline plenwick::PurchaseRequestModel purchaseOf(std::optional<double> amount, std::optional<std::string> schemeType)
{
    plenwick::PurchaseRequestModel request;
    request.distributorModel = plenwick::DistributorModel {};
    request.purchaseSchemeModel = plenwick::PurchaseSchemeModel {};
    request.purchaseSchemeModel->schemeCode = "EQ01G";
    request.purchaseSchemeModel->amount = amount;
    request.purchaseSchemeModel->schemeType = std::move(schemeType);
    request.folioId = "F1";
    return request;
}

/// Sets one bundle setting until the end of the scope.
class BundleSettingScope {
public:
    BundleSettingScope(std::string key, Dict value)
        : key_(std::move(key))
        , previous_(store::Bundle::main().object(key_))
    {
        store::Bundle::main().setValue(value, key_);
    }
    ~BundleSettingScope() { store::Bundle::main().setValue(previous_, key_); }

private:
    std::string key_;
    Dict previous_;
};

}

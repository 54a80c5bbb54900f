#include "app/Modules/InitiateTransaction/Switch/Model/SchemeValidationModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

std::optional<SchemeValidationModel> SchemeValidationModel::fromDict(Dict const& dictValues)
{
    SchemeValidationModel model;
    model.endingType = dict::string(dictValues, "endingType");
    model.investmentOption = dict::string(dictValues, "investmentOption");
    model.navValue = dict::number(dictValues, "navValue");
    model.schemeType = dict::string(dictValues, "schemeType");
    model.validationType = dict::string(dictValues, "validationType");
    model.switchAmtMultiples = dict::number(dictValues, "switchAmtMultiples");
    model.switchOutMinAmt = dict::number(dictValues, "switchOutMinAmt");
    model.switchOutMinUnit = dict::number(dictValues, "switchOutMinUnit");
    model.switchOutMaxUnit = dict::number(dictValues, "switchOutMaxUnit");
    model.switchOutMaxAmt = dict::number(dictValues, "switchOutMaxAmt");
    model.switchInMinUnit = dict::number(dictValues, "switchInMinUnit");
    model.switchInMaxAmt = dict::number(dictValues, "switchInMaxAmt");
    model.switchInMaxUnit = dict::number(dictValues, "switchInMaxUnit");
    model.switchInMinAmt = dict::number(dictValues, "switchInMinAmt");
    model.switchInUnitEnabled = dict::string(dictValues, "switchInUnitEnabled");
    model.switchInMinAddlPurchaseAmt = dict::number(dictValues, "switchInMinAddlPurchaseAmt");
    model.addlswitchInPurchase = dict::boolean(dictValues, "addlswitchInPurchase");
    model.dividendReinvestmentApplicable = dict::boolean(dictValues, "dividendReinvestmentApplicable");
    model.dividendPayoutApplicable = dict::boolean(dictValues, "dividendPayoutApplicable");
    return model;
}

}

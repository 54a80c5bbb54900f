/*
 * Answers the review row's questions from the distributor model at each call and caches nothing,
 * so a changed code shows at the next read.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/DistributorViewModel.h"

#include "app/Helper/Enums/ThroughDistributor.h"

namespace plenwick {

bool DistributorViewModel::isThroughDistributor() const
{
    auto const& code = distributorModel.euinOpted;
    // The presence test guards the dereference and makes a missing code read as direct.
    return code && *code != rawValue(ThroughDistributor::isNotThroughDistributor);
}

std::string DistributorViewModel::isThroughDistributorStr() const
{
    return isThroughDistributor() ? "Yes" : "No";
}

ui::Color DistributorViewModel::isThroughDistributorTextColor() const
{
    return isThroughDistributor() ? ui::Color::rgb255(57, 181, 74) : ui::Color::rgb255(242, 22, 22);
}

bool DistributorViewModel::isSelfDeclr() const
{
    // An absent code equals no value, so it yields false without a test of its own.
    return distributorModel.euinOpted == rawValue(ThroughDistributor::isSelfDeclare);
}

std::string DistributorViewModel::euinOptionText() const
{
    if (isSelfDeclr())
        return "Self Declaration";
    return distributorModel.euinName.value_or("") + "/" + distributorModel.euinCode.value_or("");
}

}

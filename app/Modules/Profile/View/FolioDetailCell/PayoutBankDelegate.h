// PayoutBankDelegate.h - what a payout-bank row asks of its screen.
#pragma once

#include <memory>

namespace plenwick {

class BankListModel;

/// Each call hands the row's own bank entry, or none when the row has no view model.
class PayoutBankDelegate {
public:
    virtual ~PayoutBankDelegate();
    virtual void updateIFSCTapped(std::shared_ptr<BankListModel> const& modelObj) = 0;
    virtual void chanegPayoutMechanismTapped(std::shared_ptr<BankListModel> const& modelObj) = 0;
};

}

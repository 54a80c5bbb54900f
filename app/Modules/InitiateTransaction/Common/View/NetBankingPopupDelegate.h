// NetBankingPopupDelegate.h - who hears that the RTGS advice was confirmed.
#pragma once

namespace plenwick {

class NetBankingPopupDelegate {
public:
    virtual ~NetBankingPopupDelegate();
    /// The investor confirmed the advice; the payment goes on to the gateway page.
    virtual void agreeClicked() = 0;
};

}

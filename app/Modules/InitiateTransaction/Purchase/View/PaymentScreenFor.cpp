#include "app/Modules/InitiateTransaction/Purchase/View/PaymentScreenFor.h"

#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

// The payment screens join here as they land: net banking and debit (the card-type screen with
// its payment type), NEFT/RTGS, the fund transfer, and the mandate (its view model's
// transaction type set to purchase).
std::shared_ptr<ui::ViewController> paymentScreenFor(PaymentType type, PurchaseRequestModel const& request)
{
    (void)request;
    switch (type) {
    case PaymentType::netbanking:
    case PaymentType::debit:
    case PaymentType::neft:
    case PaymentType::zorvFundTransfer:
    case PaymentType::otm:
    case PaymentType::imps:
    case PaymentType::none:
        break;
    }
    return nullptr;
}

}

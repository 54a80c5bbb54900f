// The flows' request models rebuilt from a flat dictionary (a holding, a saved or a past
// transaction): which key wins, and which values of the wrong kind are dropped.
#include "app/Modules/ChangeDividend/ViewModel/ChangeDividendViewModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/EuinModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/FolioModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/PreviousDistributorDetailsModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseRequestModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/BankViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/MakeRedemptionViewModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPRequestModel.h"
#include "app/Modules/InitiateTransaction/SWP/ViewModel/MakeSWPViewModel.h"
#include "platform/json/Dict.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Source and target are rebuilt from the same dictionary in each case. Both read the plain
// schemeCode, but each has further keys of its own, so one dictionary can give two different
// codes.
TEST(RequestModels, theLastSchemeCodeKeyHoldingTextWins)
{
    struct Case {
        char const* why;
        Dict dict;
        std::optional<std::string> source;
        std::optional<std::string> target;
    };
    Case const cases[] = {
        { "a holding's code", { { "schemeCode", "A" } }, "A", "A" },
        { "the source's own keys over the plain code", { { "sourceSchemeCode", "S" }, { "schemeCode", "A" }, { "sourceScheme", "B" } }, "B", "A" },
        { "a switch-out code under the plain code", { { "switchOutSchemeCode", "O" }, { "schemeCode", "A" } }, "A", "A" },
        { "the target's keys", { { "switchInSchemeCode", "I" }, { "targetScheme", "T" } }, std::nullopt, "T" },
        { "a number is no code", { { "schemeCode", 42 }, { "sourceSchemeCode", "S" }, { "switchInSchemeCode", "I" } }, "S", "I" },
        { "nothing", Dict::object(), std::nullopt, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SourceSchemeModel::fromDict(c.dict).schemeCode, c.source);
        EXPECT_EQ(TargetSchemeModel::fromDict(c.dict).schemeCode, c.target);
    }
    // The name and the maximum are left empty even when the dictionary has them, so whoever
    // rebuilds a source must fill them in from elsewhere.
    auto source = SourceSchemeModel::fromDict({ { "folioNumber", "F" }, { "schemeName", "Name" }, { "maxAmount", "9" } });
    EXPECT_EQ(source.folioNumber, "F");
    EXPECT_FALSE(source.schemeName) << "name and maximum are never read";
    EXPECT_FALSE(source.maxAmount);
    EXPECT_EQ(source.schemeValue, SchemeValueModel {});
}

TEST(RequestModels, aPurchaseRebuildsItsPartsFromTheSameDictionary)
{
    // An empty dictionary still gives a request with its parts in place, so code using it meets
    // empty fields and not missing parts.
    auto empty = PurchaseRequestModel::fromDict(Dict::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->distributorModel, DistributorModel {}) << "parts present, every field empty";
    EXPECT_EQ(empty->purchaseSchemeModel, PurchaseSchemeModel {});
    EXPECT_FALSE(empty->transactionId);
    EXPECT_FALSE(empty->folioId);
    EXPECT_FALSE(empty->isFromFavorite);

    // Two pairs compete here. FX under targetScheme wins over A under schemeCode, and 7000.5 under
    // amountForRegistration wins over the 5000 under amount.
    Dict saved = { { "id", "T9" }, { "folioNumber", "F1" }, { "schemeCode", "A" }, { "targetScheme", "FX" }, { "amount", 5000 },
        { "amountForRegistration", 7000.5 }, { "dividendOption", "Z" }, { "brokerCode", "ARN-123" }, { "subBrokerArn", "ARN-9" },
        { "euinOpted", "Y" } };
    auto purchase = PurchaseRequestModel::fromDict(saved);
    EXPECT_EQ(purchase->transactionId, "T9");
    EXPECT_EQ(purchase->folioId, "F1");
    EXPECT_EQ(purchase->purchaseSchemeModel->schemeCode, "FX") << "a flex-index record's target";
    EXPECT_EQ(purchase->purchaseSchemeModel->amount, 7000.5);
    // The letter Z is passed on as it came, without being checked against a set of known options.
    EXPECT_EQ(purchase->purchaseSchemeModel->dividendOption, "Z");
    EXPECT_EQ(purchase->distributorModel->arnNumber, "ARN-123");
    EXPECT_EQ(purchase->distributorModel->subBrokerARN, "ARN-9");
    EXPECT_EQ(purchase->distributorModel->euinOpted, "Y");
    EXPECT_FALSE(PurchaseSchemeModel::fromDict({ { "amount", "5000" } }).amount) << "text is no amount";
}

// Both id keys are present with different texts, so reading the wrong one shows at once. STP and
// instant redemption take "id", while the redemption takes "transactionId". A redemption rebuilt
// from a record with only "id" therefore has no id.
TEST(RequestModels, eachFlowReadsItsOwnIdKey)
{
    Dict dict = { { "id", "by-id" }, { "transactionId", "by-transactionId" }, { "amount", "25000" }, { "targetSchemeCode", "TG" } };
    auto stp = STPRequestModel::fromDict(dict);
    EXPECT_EQ(stp->transactionId, "by-id");
    // The dictionary names no type, so the STP model supplies its own.
    EXPECT_EQ(stp->transactionType, TransactType::stp);
    EXPECT_EQ(stp->targetSchemeModel->schemeCode, "TG");
    auto instant = InstantRedeemModel::fromDict(dict);
    EXPECT_EQ(instant->transactionId, "by-id");
    EXPECT_FALSE(instant->sourceSchemeModel->maxAmount) << "a saved amount is no maximum: the scheme list gives it";
    EXPECT_EQ(RedeemModel::fromDict(dict)->transactionId, "by-transactionId");
}

// Without a request the wizards build one with its parts present and empty, so their pages can
// write into it from the start.
TEST(RequestModels, wizardsWithoutARequestStartFromAnEmptyOne)
{
    MakeRedemptionViewModel redemption(std::nullopt);
    // Fatal, since the next line goes through this part.
    ASSERT_TRUE(redemption.redeemRequestModel.sourceSchemeModel);
    EXPECT_FALSE(redemption.redeemRequestModel.sourceSchemeModel->folioNumber);

    MakeSWPViewModel swp(std::nullopt);
    EXPECT_TRUE(swp.swpRequestModel.sourceSchemeModel && swp.swpRequestModel.transferOptionModel && swp.swpRequestModel.bankModel);
    EXPECT_EQ(swp.nextButtonTitle.value(), "Next  >");
    EXPECT_FALSE(swp.previousButtonEnabled.value());
    EXPECT_EQ(swp.currentIndex.value(), 0);

    ChangeDividendViewModel none(std::nullopt);
    EXPECT_EQ(none.schemeCodeAvailable, SchemeCodeAvailable::notAvailable);
    EXPECT_EQ(none.schemeCode.value(), "");
    // A dictionary with a folio but a code of the wrong kind. The holding counts as available
    // while its code reads as empty text, so one must not be taken as proof of the other.
    ChangeDividendViewModel holding(Dict { { "folioNumber", "F1" }, { "schemeCode", 7 } });
    EXPECT_EQ(holding.schemeCodeAvailable, SchemeCodeAvailable::available);
    EXPECT_EQ(holding.folioNumber.value(), "F1");
    EXPECT_EQ(holding.schemeCode.value(), "") << "a number is no code";
}

}

namespace {

// For the transaction id the first key holding text wins, the reverse of the scheme codes above. A
// value of the wrong kind counts as absent, so the number 12 lets "77" through, while the text
// "T1" keeps it out.
TEST(SharedTransactionModels, eachKeyCountsOnlyWithItsOwnType)
{
    auto save = [](Dict const& dict) { return SaveTransactionResponseModel::fromDict(dict).transactionId; };
    EXPECT_EQ(save({ { "trxnNo", "77" }, { "transactionId", 12 } }), "77") << "a numeric id is skipped";
    EXPECT_EQ(save({ { "data", "88" } }), "88");
    EXPECT_EQ(save({ { "transactionId", "T1" }, { "trxnNo", "77" } }), "T1") << "the first key holding text wins";
    EXPECT_EQ(SaveTransactionResponseModel::fromDict(Dict::object()), SaveTransactionResponseModel {});

    struct NameCase {
        char const* why;
        Dict dict;
        std::optional<std::string> name;
    };
    // The fallback depends on whether schemeName is present and not on whether it holds text. A
    // null there gives no name at all, although "Bond Fund" stands beside it, and only with both
    // keys absent is the name the empty text.
    NameCase const names[] = {
        { "the scheme key alone", { { "scheme", "Bond Fund" } }, "Bond Fund" },
        { "a null schemeName hides the scheme key", { { "schemeName", nullptr }, { "scheme", "Bond Fund" } }, std::nullopt },
        { "schemeName first", { { "schemeName", "Gilt Fund" }, { "scheme", "Bond Fund" } }, "Gilt Fund" },
        { "neither key gives the empty text", Dict::object(), "" },
    };
    for (auto const& c : names) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SchemeModel::fromDict(c.dict).schemeName, c.name);
    }

    // A number is not turned into text, so the folio 12345 is lost if it is not sent as a string.
    EXPECT_FALSE(FolioModel::fromDict({ { "folioNumber", 12345 } }).folioNumber);
    EXPECT_FALSE(FolioModel::fromDict({ { "activeFlag", "true" } }).activeFlag) << "text is no Boolean";
    EXPECT_EQ(FolioModel::fromDict(Dict::object()), FolioModel {});
    // One field of the wrong kind is left empty without giving up the rest of the entry.
    EXPECT_EQ(EuinModel::fromDict({ { "euinCode", "E1" }, { "euinName", 5 } }), (EuinModel { "E1", std::nullopt }));

    // The flag is read from the top level and the broker's details from the nested object, so each
    // of the two dictionaries fills only its own half.
    auto previous = PreviousDistributorDetailsModel::fromDict({ { "investThroughDistributor", true } });
    EXPECT_EQ(previous.investThroughDistributor, true);
    EXPECT_FALSE(previous.brokerCode);
    auto nested = PreviousDistributorDetailsModel::fromDict({ { "previousDistributorDetails",
        { { "brokerCode", "ARN-1" }, { "subBrokerArn", "ARN-2" }, { "subBrokerCode", "SB" }, { "brokerName", "XYZ" },
            { "euinDetailList", Dict::array({ "E1", "E2" }) } } } });
    EXPECT_FALSE(nested.investThroughDistributor);
    EXPECT_EQ(nested.brokerCode, "ARN-1");
    EXPECT_EQ(nested.subBrokerArn, "ARN-2");
    EXPECT_EQ(nested.subBrokerCode, "SB");
    EXPECT_EQ(nested.euinDetailList, (std::vector<std::string> { "E1", "E2" }));

    auto distributor = DistributorModel::fromDict({ { "brokerCode", "ARN-12345" }, { "euinOpted", "Z" } });
    EXPECT_EQ(distributor.arnNumber, "ARN-12345");
    EXPECT_EQ(distributor.euinOpted, "Z");
}

// Here accountNumber goes before bankAcNo. With both as text the result is "111", but the number
// 123 is passed over and "999" is used.
TEST(SharedTransactionModels, bankEntriesTakeTheAccountNumberFromTheFirstKeyHoldingText)
{
    struct Case {
        char const* why;
        Dict dict;
        std::optional<std::string> account;
    };
    Case const cases[] = {
        { "a number under accountNumber falls back", { { "accountNumber", 123 }, { "bankAcNo", "999" } }, "999" },
        { "bankAcNo alone", { { "bankAcNo", "555" } }, "555" },
        { "both as text", { { "accountNumber", "111" }, { "bankAcNo", "999" } }, "111" },
        { "neither", Dict::object(), std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BankNameModel::fromDict(c.dict).accountNumber, c.account);
    }
    // Text under primaryFlag and a number under maxAmount both come out empty, and the keys beside
    // them are still read.
    auto entry = BankNameModel::fromDict({ { "primaryFlag", "true" }, { "maxAmount", 50000 }, { "gateWayVendor", "PG1" },
        { "omUmrn", "U1" }, { "tpvEnableFlag", "Y" } });
    EXPECT_FALSE(entry.primaryFlag);
    EXPECT_FALSE(entry.maxAmount);
    EXPECT_FALSE(entry.bankName) << "an entry without a name shows as an empty row";
    EXPECT_EQ(entry.gateWayVendor, "PG1");
    EXPECT_EQ(entry.omUmrn, "U1");
    EXPECT_EQ(entry.tpvEnableFlag, "Y");

    // The payout bank's model keeps the number under bankAcNo itself, and an ifscCode sent as the
    // number 7 is dropped without affecting the other fields.
    auto payout = BankModel::fromDict({ { "bankAcNo", "999" }, { "primaryFlag", true }, { "ifscCode", 7 }, { "payoutDescription", "NEFT" } });
    EXPECT_EQ(payout.bankAcNo, "999");
    EXPECT_EQ(payout.primaryFlag, true);
    EXPECT_FALSE(payout.ifscCode);
    EXPECT_EQ(BankViewModel { payout }.bankModel.payoutDescription, "NEFT");
}

}

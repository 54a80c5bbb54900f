// FolioBankStore.h - the payout bank accounts of every folio: the stand-in server's one list,
// which every route that names a folio's banks reads.
#pragma once

#include "platform/json/Dict.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace server {

/// A folio's payout banks, the default first. The fixture folios' come from one fixture
/// (`folioBanks.json`, "folios" by folio number); any other folio's (one created in the app) from
/// the source set with `setCreatedFolioBanks`; changes made since (IFSC, payout method) are kept
/// for the life of the server. Safe from any thread.
///
/// Each bank is one record: "bankName", "bankCode" (the payment banks' code, for the TPV check),
/// "accountNumber", "accountType" ("Savings", "Current"), "branchName", "branchCity", "ifscCode",
/// "micrNumber", "payoutId", "payoutMethod" ("NEFT", "Cheque"…), "defaultBank" (bool),
/// "bankEligible" ("Y"/"N": open to instant redemption) and, for one that is not, "bankInfo".
/// The routes show it in their own words through `payoutBank` and `profileBank`.
class FolioBankStore {
public:
    /// The banks of a folio that is not a fixture's: a JSON array of bank records, or anything
    /// else for none.
    using CreatedFolioBanks = std::function<Dict(std::string const& folioNumber)>;

    /// `fixture` is folioBanks.json.
    void seed(Dict const& fixture);
    void setCreatedFolioBanks(CreatedFolioBanks source);

    /// The folio's banks, the default first; none for a folio nobody knows.
    std::vector<Dict> banks(std::string const& folioNumber) const;
    /// Runs `change` on the folio's bank of that account number; false when it has none such.
    bool update(std::string const& folioNumber, std::string const& accountNumber, std::function<void(Dict&)> const& change);

private:
    std::vector<Dict> unchanged(std::string const& folioNumber) const;

    mutable std::mutex mutex_;
    Dict fixtureFolios_ = Dict::object();
    CreatedFolioBanks created_;
    std::map<std::string, std::vector<Dict>> changed_;
};

/// A bank as the transaction flows read it ("/folio/scheme/bankList", instant redemption): the
/// account number masked but for its last four digits.
Dict payoutBank(Dict const& bank);
/// A bank as the folio's details list it (Profile, Payout Banks).
Dict profileBank(Dict const& bank);

}

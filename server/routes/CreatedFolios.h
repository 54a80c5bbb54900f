// CreatedFolios.h - a folio the investor made in the app, as the other routes serve a folio: its
// details, KYC and FATCA status, nominees and payout bank, all read from what its submission
// carried (the folio draft store's record of it).
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace server {

class StandInServer;

/// The folio as the profile's folio servicing keeps a folio: "details" (holding mode, tax status,
/// the investor's e-mail and mobile, its payout banks, the nominees, nothing held, no mandate or
/// joint holder), "fatcaStatus", "supplementaryKycFlag" and "savedKyc" as the submission carried
/// them. None for a folio this investor did not create here.
std::optional<Dict> createdFolioRecord(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// Whether `slab` is the code of an income slab the app lists (the folio fixture's "incomeSlabList").
bool isListedIncomeSlab(StandInServer const& server, std::string const& slab);

/// Keeps one of a folio's saved KYC values under `key`. An income slab the app does not list
/// (empty, blank, unknown) is no slab: it is not kept, and the folio's KYC values stand without
/// "annualIncomeSlab" (a net worth in its place).
void keepKycValue(StandInServer const& server, Dict& savedKyc, std::string const& key, std::string value);

/// The payout banks of a folio made here, as a JSON array of bank records: the bank the
/// submission carried, the default, with "bankName", "bankCode", "accountNumber", "accountType"
/// ("Savings"), "branchName", "branchCity", "ifscCode", "micrNumber", "payoutId", "payoutMethod"
/// ("NEFT"), "defaultBank" and "bankEligible". Empty for any other folio.
Dict createdFolioBanks(StandInServer const& server, std::string const& folioNumber);

/// What the investor's newest folio made here says of them, for the profile's Basic Info: its
/// "taxStatus" and "addressType" as a person reads them; an empty object without such a folio.
Dict createdFolioBasicInfo(StandInServer const& server, std::string const& userId);

/// The description of a tax status code of the folio fixture's lists; empty when unknown.
std::string folioTaxStatusDescription(StandInServer const& server, std::string const& code);

/// A draft's "holdmode" as a person reads it: "Single", "Joint"; "Single" without one.
std::string holdingModeText(Dict const& folio);

}

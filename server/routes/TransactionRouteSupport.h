// TransactionRouteSupport.h - what the transaction routes share: the investor's folios, their
// fixtures' messages, and dates as the app writes them.
#pragma once

#include "platform/json/DictFwd.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

class StandInServer;
struct Request;
struct Response;
struct StoredTransaction;

/// The member of an approve body that carries the key the app made for what it approves.
inline constexpr char const* approvalKeyMember = "idempotencyKey";
/// The member of a save body that carries the key the app made for the transaction it builds.
inline constexpr char const* saveKeyMember = approvalKeyMember;

/// The refusal of a save or an approve of a transaction that is approved already.
inline constexpr char const* alreadySubmittedMessage = "This transaction was already submitted. Please check your transaction history.";
/// The refusal of an approve whose key was used for another approval.
inline constexpr char const* otherApprovalUnderKeyMessage
    = "This transaction was already submitted with other details. Please check your transaction history.";

/// The refusal of a redemption, switch or rollover of units that are all locked in.
inline constexpr char const* lockedUnitsMessage = "The units of this scheme are locked in and cannot be redeemed or switched yet.";

/// The refusal of a take from a holding whose free units approvals still pending took.
inline constexpr char const* pendingUnitsMessage
    = "The units of this scheme are already in a pending transaction: none are free to redeem or switch now.";

/// The refusal of units given with more decimals than the folio keeps (three).
inline constexpr char const* finerUnitsMessage = "Please give the units with at most three decimals, as the folio keeps them.";

/// The refusal of a take that names neither an amount nor units, both, a negative one, or less
/// than a thousandth of a unit.
inline constexpr char const* oneValueMessage = "Please give either an amount or a number of units to transact, above zero.";

using InvestorHandler = std::function<Response(Request const&, std::string const& userId)>;
/// Whether the request may approve an approved transaction again.
using Reapproval = std::function<bool(Request const&, StoredTransaction const& approved)>;

/// An approve route that takes effect once per intent. An approve under the key of an earlier
/// successful one of the investor on this route gets that first answer again and records
/// nothing when it carries the same body, and is refused when it carries another. An approve of
/// a saved "id" that is approved already is refused unless `reapproval` allows it. A refused
/// approve is not remembered, so a corrected one may follow under the same key. Approves under
/// one key at once take effect once: the key's lookup, the approve and its note are one step of
/// the store's (`TransactionStore::approveOnce`).
InvestorHandler approvedOnce(StandInServer& server, std::string route, InvestorHandler approve, Reapproval reapproval = {});

/// An approval that takes units: takes what `amount` (or, with none, `units`) comes to from the
/// free units of the folio's scheme (`HoldingStore::take`), then runs `approve`; units given back
/// when it refuses. A holding with nothing free is refused with why (`pendingUnitsMessage`,
/// `lockedUnitsMessage`), more than is free with a message naming what is free (what pending
/// approvals took is not), units that are not whole thousandths with `finerUnitsMessage`, and both an
/// amount and units, a negative one, and a take of nothing with `oneValueMessage`; `approve` is
/// then not run.
/// Run inside `approvedOnce`, the take is in the step that notes the key.
Response approvedTaking(StandInServer& server, std::string const& folioNumber, std::string const& schemeCode, double amount,
    double units, std::function<Response()> const& approve);

/// Keeps a save's body as a record (`TransactionStore::keep`, under the save's key if it came
/// with one) and gives its id; none for an unknown or approved id.
using SaveKeeper = std::function<std::optional<std::string>(Dict const& body)>;
/// A save route's own part: it checks the request and makes or updates the record through `keep`.
using SaveHandler = std::function<Response(Request const&, std::string const& userId, SaveKeeper const& keep)>;

/// A save route that keeps one record per key. The first save under a key that names no "id"
/// keeps a record, and a later one under that key (its answer lost, say) saves to that record, as
/// a save naming its "id" would, and gets its id again; saves under one key at once make one
/// record, since `keep` looks the key up and notes it in the step that makes the record. The key
/// never reaches `save`, nor the record; a key whose record is gone (deleted from the saved
/// items) starts a new one.
InvestorHandler savedOnce(StandInServer& server, std::string route, SaveHandler save);

/// Whether the body names ("id") a transaction of the investor that is approved: a save of it is
/// refused with `alreadySubmittedMessage`.
bool alreadySubmitted(StandInServer& server, std::string const& userId, Dict const& body);

/// The investor's folios as the folio lookups read them: the demo investor's fixture folios (with
/// their previous distributor), then every other folio the user store maps to the user ID (one
/// created in the app, one checked at registration), active; each with its "holdings" from the
/// holding store. None for an unknown user. Their banks are `folioBanks`.
std::vector<Dict> investorFolios(StandInServer const& server, std::string const& userId);

/// Whether the investor signed in as `userId` holds the folio: one of `investorFolios`.
bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// The payout banks of the investor's folio, the default first (`FolioBankStore`, in its records'
/// words); none for a folio that is not theirs.
std::vector<Dict> folioBanks(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// Every bank account of the investor's folios once (the same account in two folios is one), folio
/// by folio, each folio's default first: the investor's own accounts.
std::vector<Dict> investorBanks(StandInServer const& server, std::string const& userId);

/// Whether the body's "payoutId" names a bank of the investor's folio "folioNumber" (one open to
/// instant redemption when `instant`).
bool paysToFolioBank(StandInServer const& server, std::string const& userId, Dict const& body, bool instant = false);

/// The demo investor's scheme of this code, or an empty object.
Dict investorScheme(StandInServer const& server, std::string const& schemeCode);
/// The investor's folio of that number (of `investorFolios`); else an empty object.
Dict investorFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// The server's day (UTC).
std::chrono::sys_days today();

/// "05-Dec-2026".
std::string dateText(std::chrono::sys_days day);
/// A "dd-MMM-yyyy" date; nothing for any other text.
std::optional<std::chrono::sys_days> parseDate(std::string const& text);

}

// TransactionRouteSupport.h - what the transaction routes share: the investor's folios, their
// fixtures' messages, and dates as the app writes them.
#pragma once

#include "platform/json/DictFwd.h"
#include "server/Units.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

/// The refusal of an amount with a digit past the paisa.
inline constexpr char const* paiseMessage = "Please give the amount in rupees and paise, with at most two decimals.";

/// Whether an amount sent is a finite positive number of whole paise, however large.
bool wholePaise(double amount);

/// "6,500.53": rupees as the app writes them, in lakhs and crores.
std::string rupees(double amount);
/// The message with its first `placeholder` ("{amount}") replaced by `value`.
std::string filledIn(std::string message, std::string_view placeholder, std::string const& value);

/// A figure of a limits record as the app reads it: a number, or a text that is one ("500").
std::optional<double> limitFigure(Dict const& limits, char const* key);

/// The member of an approved body that names the units its approval took from the holding.
inline constexpr char const* unitsTakenMember = "unitsTaken";

/// Why the folio's holding of the scheme has nothing free, in the words every approval uses
/// (`pendingUnitsMessage` before `lockedUnitsMessage`); none while some units are free. What a
/// person just did speaks before any limit: with nothing free, no figure could be taken.
std::optional<std::string> nothingFreeRefusal(StandInServer const& server, std::string const& folioNumber, std::string const& schemeCode);

/// A route's own limits of a take, judged once the store has said whether anything is free: its
/// refusal in the route's words, or none.
using TakeLimits = std::function<std::optional<std::string>()>;

/// An approval that takes units: takes what `amount` (or, with none, `units`) comes to from the
/// free units of the folio's scheme (`HoldingStore::take`), then runs `approve` with the units
/// taken; units given back when it refuses. In this order, `approve` then not run: both an
/// amount and units, neither, a negative one or one that is no finite number (`oneValueMessage`);
/// a holding with nothing free, with why (`pendingUnitsMessage`, `lockedUnitsMessage`); an amount
/// past the paisa (`paiseMessage`); what `limits` refuses; then the store's take: more than is
/// free (a message naming what is free; what pending approvals took is not), units that are not
/// whole thousandths (`finerUnitsMessage`), a take of nothing (`oneValueMessage`).
/// Run inside `approvedOnce`, the take is in the step that notes the key.
Response approvedTaking(StandInServer& server, std::string const& folioNumber, std::string const& schemeCode, double amount,
    double units, TakeLimits const& limits, std::function<Response(Thousandths taken)> const& approve);
/// The body to record for an approval that took `taken` units: the body as sent, with the units
/// taken under `unitsTakenMember`.
Dict withUnitsTaken(Dict body, Thousandths taken);

/// Keeps a save's body as a record (`TransactionStore::keep`, under the save's key if it came
/// with one) and gives its id; none for an unknown or approved id.
using SaveKeeper = std::function<std::optional<std::string>(Dict const& body)>;
/// A save route's own part: it checks the request and makes or updates the record through `keep`.
using SaveHandler = std::function<Response(Request const&, std::string const& userId, SaveKeeper const& keep)>;

/// The most a save's body may hold: a transaction's details are a few kilobytes.
inline constexpr std::size_t maxSavedBodyBytes = 64 * 1024;

/// The longest save key a save may carry, in characters: the app's are 36.
inline constexpr std::size_t maxSaveKeyCharacters = 128;
/// Whether a save key is longer than `maxSaveKeyCharacters` (UTF-8 characters, not bytes).
bool saveKeyTooLong(std::string_view key);

/// A save route that keeps one record per key. The first save under a key that names no "id"
/// keeps a record, and a later one under that key (its answer lost, say) saves to that record, as
/// a save naming its "id" would, and gets its id again; saves under one key at once make one
/// record, since `keep` looks the key up and notes it in the step that makes the record. The key
/// never reaches `save`, nor the record; a key whose record is gone (deleted from the saved
/// items) starts a new one. Refused before `save` runs, keeping nothing and changing no record: a
/// body larger than `maxSavedBodyBytes` (413), a body that is not a JSON object (400), a key
/// longer than `maxSaveKeyCharacters` (400), and a save that would start a record past the
/// investor's room (`TransactionStore::roomToSave`, 413); a save of a record kept already is not
/// held to the room. A "folioNumber" that is not text reaches `save` as an empty one, which no
/// investor holds.
InvestorHandler savedOnce(StandInServer& server, std::string route, SaveHandler save);

/// Whether the body names ("id") a transaction of the investor that is approved: a save of it is
/// refused with `alreadySubmittedMessage`.
bool alreadySubmitted(StandInServer& server, std::string const& userId, Dict const& body);

/// Whether a transfer's body names `targetCode` as the scheme it leaves (under `sourceMember`): a
/// move within one folio into the scheme it comes from, which would move nothing.
bool intoItsSource(Dict const& body, char const* sourceMember, std::string const& targetCode);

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

/// The folio's one-time mandates (`fixtures/purchase.json`'s "mandates"), each on one of its
/// accounts, whatever their status: what the folio details list. None for a folio that has none.
std::vector<Dict> oneTimeMandates(StandInServer const& server, std::string const& folioNumber);

/// What a one-time mandate is asked to pay: an amount it must cover (a purchase, a SIP's
/// instalment; a top-up is not held to it), the day it must last to (a SIP's end), and whether
/// it pays a daily SIP, which only a mandate paying as and when presented ("AWP") can.
struct MandateUse {
    std::optional<double> amount;
    std::optional<std::chrono::sys_days> lastDay;
    bool daily = false;
};

/// Why the folio's one-time mandate of that payout id cannot pay for `use`, in `purchase.json`'s
/// words: none of the folio's by that id; for every use one not "ACTIVE" or past its expiry
/// date; for a daily SIP one whose "otmFrequency" is not "AWP" (as the SIP page refuses it); an
/// amount above its maximum, or any amount when its maximum cannot be read; a last day after its
/// expiry. None when it can pay. The one judgement of a mandate, which the purchase, SIP and
/// top-up approvals and "/folio/otm" hold to.
std::optional<std::string> mandateRefusal(StandInServer const& server, std::string const& folioNumber, std::string const& payoutId,
    MandateUse const& use = {});

/// The folio's one-time mandates that can pay at all (`mandateRefusal` of no particular use): what
/// "/folio/otm" offers and a running SIP's top-up needs on its folio.
std::vector<Dict> usableMandates(StandInServer const& server, std::string const& folioNumber);

/// Whether the body's "payoutId" names a bank of the investor's folio "folioNumber" (one open to
/// instant redemption when `instant`).
bool paysToFolioBank(StandInServer const& server, std::string const& userId, Dict const& body, bool instant = false);

/// The demo investor's scheme of this code, or an empty object.
Dict investorScheme(StandInServer const& server, std::string const& schemeCode);
/// The investor's folio of that number (of `investorFolios`); else an empty object.
Dict investorFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber);

/// "05-Dec-2026".
std::string dateText(std::chrono::sys_days day);
/// A "dd-MMM-yyyy" date; nothing for any other text.
std::optional<std::chrono::sys_days> parseDate(std::string const& text);

}

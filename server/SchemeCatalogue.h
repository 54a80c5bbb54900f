// SchemeCatalogue.h - what the scheme catalogue opens each scheme to: the one rule by which the
// flows' scheme lists, their limits and approvals, and a holding's actions agree.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>
#include <string_view>

namespace server {

class StandInServer;

/// Whether the catalogue (investor.json's "schemes") opens the scheme to the kind of transaction,
/// as its "enabled" list names it: "purchase", "sip", "redemption", "swp", "switch", "stp",
/// "dtp", "flexStp", "flexIndex", "instantRedemption".
bool openFor(Dict const& scheme, std::string_view kind);

/// The catalogue's scheme of that code when it is open to `kind`; else an empty object.
Dict catalogueSchemeOpenFor(StandInServer const& server, std::string const& schemeCode, std::string_view kind);

/// The catalogue kind a folio's scheme list asks for: its "transactionType" as the app sends it
/// ("switch", "redemption", "flex-index-enabled"...), else the kind of the path after
/// "/folio/schemes/" ("dtp", "flex-index-enabled", "flex/stp"). Empty when it names none (every
/// held scheme); `flexIndexSourceKind` for the flex index's source.
std::string folioSchemesKind(std::string_view transactionType, std::string_view pathRemainder);

/// The flex index's source is not a catalogue kind: a folio's scheme with limits of its own.
inline constexpr std::string_view flexIndexSourceKind = "flexIndexSource";
/// The flex index limits of a folio's source scheme (flexIndex.json's "limits"); empty when the
/// scheme is no flex index source of that folio.
Dict flexIndexSourceLimits(StandInServer const& server, std::string const& folioNumber, std::string const& schemeCode);
/// Whether a folio's holding is a flex index source: one with limits in that folio and, as for
/// every kind that takes units, free units left.
bool flexIndexSource(StandInServer const& server, std::string const& folioNumber, Dict const& holding);
/// What a folio's scheme list answers for a kind it does not know.
inline constexpr std::string_view unknownKind = "unknown";

/// Whether a folio's holding of the scheme is a source of that kind: the catalogue opens its
/// scheme to it, a DTP's source pays dividends (the holding has a dividend option), and a source
/// the kind takes units from (redemption, switch, STP, SWP, instant redemption, flex STP) has
/// free units left.
bool holdingOpenFor(Dict const& scheme, Dict const& holding, std::string_view kind);

/// The actions the holdings list offers on a holding's Transact ("Purchase", "Switch", "Redeem",
/// "REDEMPTION" for instant redemption...): each kind `holdingOpenFor` opens it to, and "Change
/// Dividend Option" for a holding with a dividend option.
Dict holdingActions(Dict const& scheme, Dict const& holding);

}

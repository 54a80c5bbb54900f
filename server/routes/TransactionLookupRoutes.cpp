// TransactionLookupRoutes.cpp - the lookups of the transaction flows: folios, the schemes of a
// folio or enabled for a kind of transaction, holdings, scheme types, payout banks, EUINs of a
// distributor and a folio's previous distributor.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/FolioBankStore.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/routes/TransactionRouteSupport.h"

#include <map>
#include <string>
#include <vector>

namespace server {

namespace {

class Lookups {
public:
    explicit Lookups(StandInServer& server)
        : server_(server)
    {
    }

    /// The investor's folios: the demo investor's fixture folios and those the user store maps.
    std::vector<Dict> folios(std::string const& userId) const { return investorFolios(server_, userId); }

    // An empty object when the investor has no folio of that number, so another investor's folio
    // reads as one without holdings.
    Dict folio(std::string const& userId, std::string const& folioNumber) const { return investorFolio(server_, userId, folioNumber); }

    /// A scheme as the lists send it, without the fixture's "enabled" list.
    static Dict listed(Dict const& scheme)
    {
        Dict record = scheme;
        record.erase("enabled");
        return record;
    }

    std::vector<Dict> schemes() const { return dict::array(server_.fixture("investor.json"), "schemes"); }

    /// The schemes held in a folio that are sources of `kind` (`folioSchemesKind`): every one
    /// for none, `flexIndexSource` ones for the flex index's source, none for a kind the
    /// catalogue does not know.
    Dict heldSchemes(std::string const& userId, std::string const& folioNumber, std::string const& kind = {}) const
    {
        // Joins the folio's holdings with the catalogue by scheme code. The list follows the order
        // of the holdings, and a holding whose code the catalogue lacks is left out.
        auto list = Dict::array();
        for (auto const& holding : dict::array(folio(userId, folioNumber), "holdings")) {
            auto code = dict::string(holding, "schemeCode").value_or("");
            for (auto const& scheme : schemes()) {
                if (dict::string(scheme, "schemeCode") != code)
                    continue;
                // The flex index's source is judged by the folio and the holding alone; every
                // other named kind needs the catalogue's scheme and the holding together.
                bool source = kind.empty()
                    || (kind == flexIndexSourceKind ? flexIndexSource(server_, folioNumber, holding) : holdingOpenFor(scheme, holding, kind));
                if (source)
                    list.push_back(listed(scheme));
            }
        }
        return list;
    }

    std::string message(char const* key) const
    {
        return server_.message("transactions.json", key);
    }

    Dict transactions() const { return server_.fixture("transactions.json"); }

private:
    StandInServer& server_;
};

// The kind of list each enabled-schemes piece asks for, as the fixture's "enabled" names it.
std::string kindOfPiece(std::string const& piece)
{
    // Built once and shared by all calls. "sipenabled" gives "sip"; a piece that is not in the map
    // gives an empty string, which the route answers with not found.
    static std::map<std::string, std::string> const kinds = {
        { "sipenabled", "sip" }, { "purchaseenabled", "purchase" }, { "stpenabled", "stp" }, { "dtpenabled", "dtp" },
        { "switchenabled", "switch" }, { "flex-index-enabled", "flexIndex" }, { "flexstpenabled", "flexStp" },
        { "swpenabled", "swp" },
    };
    auto found = kinds.find(piece);
    return found == kinds.end() ? std::string() : found->second;
}

// Cuts at every slash and keeps empty parts, so the callers can check the shape of a path by
// counting: "a//b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> split(std::string const& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The "<=" lets a start just past a trailing slash run once more, so "a/" gives "a" and "" and
    // does not pass for the single part "a".
    while (start <= text.size()) {
        auto end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}

// The handlers share one Lookups through the shared pointer each of them copies, which keeps it
// alive after this function returns. Lookups itself holds only a reference, so the server must
// outlive its routes.
void addTransactionLookupRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    auto lookups = std::make_shared<Lookups>(server);

    router.add("GET", paths.data("/folio/active-list"), server.requireBearer([lookups](Request const&, std::string const& userId) {
        auto list = Dict::array();
        // Each folio is a copy, so the members erased below are missing from this answer only. The
        // holdings and the previous distributor have lookups of their own further down.
        for (auto folio : lookups->folios(userId)) {
            for (char const* key : { "holdings", "previousDistributor" })
                folio.erase(key);
            list.push_back(folio);
        }
        return success(Dict { { "folioList", list } }, lookups->message("success"));
    }));

    // The folio's schemes; DTP, flex index and flex STP ask under paths of their own. Each kind
    // lists only the holdings the catalogue opens to it, as their limits and approvals do.
    auto folioSchemes = server.requireBearer([lookups](Request const& request, std::string const& userId) {
        auto folio = request.param("folioNumber").value_or("");
        // The kind comes from the body's transactionType and the rest of the path together, which
        // lets one handler serve both the plain path and the paths below it.
        auto kind = folioSchemesKind(request.param("transactionType").value_or(""), request.pathRemainder);
        return success(Dict { { "schemes", lookups->heldSchemes(userId, folio, kind) } }, lookups->message("success"));
    });
    router.add("POST", paths.data("/folio/schemes"), folioSchemes);
    router.add("POST", paths.data("/folio/schemes/*"), folioSchemes);

    router.add("GET", paths.data("/scheme"), server.requireBearer([lookups](Request const&, std::string const&) {
        auto list = Dict::array();
        for (auto const& scheme : lookups->schemes())
            list.push_back(Lookups::listed(scheme));
        return success(Dict { { "schemeList", list } }, lookups->message("success"));
    }));
    // "/scheme/<folio>/instantRedemption": the folio's schemes open for instant redemption.
    router.add("GET", paths.data("/scheme/*"), server.requireBearer([&server, lookups](Request const& request, std::string const& userId) {
        auto parts = split(request.pathRemainder);
        // Exactly two parts are taken, as in "123/instantRedemption"; any other shape or last part
        // is not found.
        if (parts.size() != 2 || parts[1] != "instantRedemption")
            return Response::notFound();
        auto banks = Dict::array();
        // folioBanks and heldSchemes both look the folio up among the investor's own, so another
        // investor's number gives two empty lists under a success, not a refusal.
        for (auto const& bank : folioBanks(server, userId, parts[0]))
            banks.push_back(payoutBank(bank));
        return success(Dict { { "schemeList", lookups->heldSchemes(userId, parts[0], "instantRedemption") }, { "bankList", banks } },
            lookups->message("success"));
    }));
    // "/scheme/ALL/<piece>/<isMinor>/<isThroughDistributor>": every scheme enabled for the kind.
    router.add("GET", paths.data("/scheme/ALL/*"), server.requireBearer([lookups](Request const& request, std::string const&) {
        auto parts = split(request.pathRemainder);
        // The piece must be a known one and both flags must be present, but the values of the
        // flags are not read: "sipenabled/false/true" lists the same schemes as
        // "sipenabled/true/false".
        if (parts.size() != 3 || kindOfPiece(parts[0]).empty())
            return Response::notFound();
        auto list = Dict::array();
        for (auto const& scheme : lookups->schemes()) {
            // Asks the scheme alone, with no holding involved, since this list offers schemes the
            // investor may not hold yet.
            if (openFor(scheme, kindOfPiece(parts[0])))
                list.push_back(Lookups::listed(scheme));
        }
        return success(Dict { { "schemeList", list } }, lookups->message("success"));
    }));

    router.add("POST", paths.data("/transaction/folio/scheme-value"),
        server.requireBearer([lookups](Request const& request, std::string const& userId) {
            // Looked up under the bearer's user id. A folio that is not the investor's comes back
            // empty, so it ends in the same "noHoldings" answer as a scheme the folio does not
            // hold.
            auto folio = lookups->folio(userId, request.param("folioNo").value_or(""));
            auto code = request.param("schemeCode");
            for (auto const& holding : dict::array(folio, "holdings")) {
                if (dict::string(holding, "schemeCode") == code)
                    return success(holdingValue(holding), lookups->message("success"));
            }
            return failure(lookups->message("noHoldings"));
        }));

    router.add("POST", paths.data("/schemeType"), server.requireBearer([lookups](Request const&, std::string const&) {
        // Kept in a local because types points into it; calling member on the temporary would
        // leave that pointer dangling.
        auto transactions = lookups->transactions();
        auto const* types = dict::member(transactions, "schemeTypes");
        return success(Dict { { "schemeType", types ? *types : Dict::array() } }, lookups->message("success"));
    }));

    router.add("POST", paths.data("/folio/scheme/bankList"), server.requireBearer([&server, lookups](Request const& request, std::string const& userId) {
        auto banks = Dict::array();
        // Each bank goes through payoutBank, as in the instant redemption list, so the app gets
        // one shape of bank from both.
        for (auto const& bank : folioBanks(server, userId, request.param("folioNumber").value_or("")))
            banks.push_back(payoutBank(bank));
        return success(Dict { { "bankList", banks } }, lookups->message("success"));
    }));

    router.add("POST", paths.data("/folio/status/previous/transaction"),
        server.requireBearer([lookups](Request const& request, std::string const& userId) {
            auto folio = lookups->folio(userId, request.param("folioNo").value_or(""));
            // Only an object counts as a previous distributor. A null, a missing member or an
            // unknown folio falls through to the answer that the folio was not invested through
            // one, as do folios that come only from the user's folio map.
            if (auto const* previous = dict::member(folio, "previousDistributor"); previous && previous->is_object())
                return success(*previous, lookups->message("success"));
            return success(Dict { { "investThroughDistributor", false } }, lookups->message("success"));
        }));

    // "/getEuin/ARN-<arn>": the distributor's name and EUINs.
    router.add("GET", paths.data("/getEuin/*"), server.requireBearer([lookups](Request const& request, std::string const&) {
        std::string const prefix = "ARN-";
        auto const& remainder = request.pathRemainder;
        if (!remainder.starts_with(prefix))
            return failure(lookups->message("invalidArn"));
        // The fixture's distributors are keyed by the number without its prefix: "ARN-123" looks
        // up "123". An unknown number gives an empty object and is refused in the same words as a
        // missing prefix.
        auto distributor = dict::object(dict::object(lookups->transactions(), "distributors"), remainder.substr(prefix.size()));
        if (distributor.empty())
            return failure(lookups->message("invalidArn"));
        return success(distributor, lookups->message("success"));
    }));
}

}

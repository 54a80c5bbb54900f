// FolioCreationRoutes.cpp - a new investor's first folio: the unfinished folio kept per investor
// in the user store, its saves and submission, the wizard's reference lists and the cheque-leaf
// upload (kept in memory and served back).
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Pictures.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"

#include <algorithm>
#include <map>
#include <memory>

namespace server {

namespace {

constexpr std::string_view chequeLeafFilesPath = "/folio/chequeLeaf/files/";
constexpr std::string_view chequeLeafSuffix = "/bankDetails/chequeLeaf/upload";

struct ChequeLeaf {
    std::string userId;
    std::string contentType;
    std::string bytes;
};

// State beyond the user store: ids handed out and the uploaded pictures.
struct FolioState {
    explicit FolioState(StandInServer& server)
        : server(server)
    {
    }

    Dict fixture() const { return server.fixture("folio.json"); }
    std::string message(char const* key) const { return dict::string(fixture(), key).value_or(key); }

    // A reference list of the fixture, sent under the key the app reads.
    Response list(char const* key) const
    {
        auto lists = fixture();
        auto const* items = dict::member(lists, key);
        return success(Dict { { key, items && items->is_array() ? *items : Dict::array() } }, message("message"));
    }

    // The fixture's unfinished folios, kept once per server before the first folio request, so
    // that their cheque leaves are served from this server's own address.
    void seedSavedFolios()
    {
        if (seeded)
            return;
        seeded = true;
        for (auto const& saved : dict::array(server.fixture("savedFolio.json"), "savedFolios")) {
            auto userId = dict::string(saved, "userId").value_or("");
            auto user = server.users().find(userId);
            auto folio = dict::object(saved, "folio");
            if (!user || user->unfinishedFolio.is_object() || !folio.is_object())
                continue;
            auto bank = dict::object(folio, "bankDetails");
            auto name = dict::string(bank, "chequeLeaf");
            auto bytes = server.fixtureBytes(dict::string(saved, "chequeLeafFile").value_or(""));
            if (name && bytes) {
                chequeLeaves[*name] = { userId, "image/png", *bytes };
                folio["bankDetails"]["chequeLeaf"] = server.baseUrl() + server.paths().data(std::string(chequeLeafFilesPath) + *name);
            }
            server.users().setUnfinishedFolio(userId, folio);
        }
    }

    StandInServer& server;
    bool seeded = false;
    int nextFolioId = 1;
    long long nextFolioNumber = 0;
    int nextFile = 1;
    std::map<std::string, ChequeLeaf> chequeLeaves;
};

}

void addFolioCreationRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    auto state = std::make_shared<FolioState>(server);
    state->nextFolioNumber = dict::integer(state->fixture(), "firstFolioNumber").value_or(91100001);

    router.add("GET", paths.data("/folio/newInvestorFolio"), server.requireBearer([state](Request const&, std::string const& userId) {
        state->seedSavedFolios();
        auto user = state->server.users().find(userId);
        if (!user)
            return failure(state->message("notFound"));
        // Nothing saved yet is no failure: the wizard then starts on an empty folio.
        if (!user->unfinishedFolio.is_object())
            return envelope(true, state->message("noSavedFolio"), nullptr);
        return success(user->unfinishedFolio, state->message("message"));
    }));

    // The first save of a folio gets an id; a save that names the kept folio's id updates it.
    router.add("POST", paths.data("/folio/saveFolio"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto user = state->server.users().find(userId);
        if (!user)
            return failure(state->message("notFound"));
        if (!request.params.is_object())
            return failure(state->message("invalidFolio"));
        auto folio = request.params;
        auto kept = dict::string(user->unfinishedFolio, "id");
        auto given = dict::string(folio, "id");
        if (!given || given != kept)
            folio["id"] = "NF" + std::to_string(state->nextFolioId++);
        state->server.users().setUnfinishedFolio(userId, folio);
        return success(Dict { { "id", folio["id"] }, { "currStep", 1 } }, state->message("savedMessage"));
    }));

    // The submission names the kept folio; it becomes a folio mapped to the user ID, and the
    // investor's next sign-in goes to the tabs instead of folio creation.
    router.add("POST", paths.data("/folio/createNewFolio"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto user = state->server.users().find(userId);
        if (!user)
            return failure(state->message("notFound"));
        auto kept = dict::string(user->unfinishedFolio, "id");
        if (!kept || dict::string(request.params, "id") != kept)
            return failure(state->message("noSavedFolio"));
        auto folioNumber = std::to_string(state->nextFolioNumber++);
        state->server.users().mapFolio(userId, folioNumber);
        state->server.users().setUnfinishedFolio(userId, nullptr);
        state->server.users().update(userId, [](User& investor) { investor.profile["firstTimeLogin"] = false; });
        return success(Dict { { "id", *kept }, { "folioNumber", folioNumber } }, state->message("createdMessage"));
    }));

    router.add("POST", paths.data("/folio/tax-status"), server.requireBearer([state](Request const& request, std::string const&) {
        auto filter = request.param("taxStatusFilter").value_or("ADULT");
        auto statuses = dict::object(state->fixture(), "taxStatus");
        auto const* items = dict::member(statuses, filter == "MINOR" ? "MINOR" : "ADULT");
        return success(Dict { { "taxStatus", items ? *items : Dict::array() } }, state->message("message"));
    }));
    struct ListRoute {
        char const* method;
        char const* path;
        char const* key;
    };
    ListRoute const lists[] = {
        { "GET", "/folio/occupation", "investorOccupations" },
        { "GET", "/folio/income-slab", "incomeSlabList" },
        { "GET", "/folio/country-list", "countries" },
        { "POST", "/folio/address-type", "addressTypeResponses" },
        { "POST", "/folio/taxId-type", "taxIdTypeResponses" },
        { "GET", "/folio/bank-list", "bankList" },
        { "GET", "/folio/payout-mechanism", "payoutMechanisms" },
    };
    for (auto const& route : lists) {
        router.add(route.method, paths.data(route.path),
            server.requireBearer([state, key = route.key](Request const&, std::string const&) { return state->list(key); }));
    }
    // "/folio/bank/account-type-list/<tax status code>": an unknown code has no account types.
    router.add("GET", paths.data("/folio/bank/account-type-list/*"), server.requireBearer([state](Request const& request, std::string const&) {
        auto types = dict::object(state->fixture(), "bankAccountTypes");
        auto const* items = dict::member(types, request.pathRemainder);
        return success(Dict { { "bankAccountTypes", items ? *items : Dict::array() } }, state->message("message"));
    }));

    // "/folio/<id>/bankDetails/chequeLeaf/upload": the picture of the investor's unfinished folio;
    // no other path under "/folio/" counts as served.
    router.add("POST", paths.data("/folio/*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto const& rest = request.pathRemainder;
        auto folioId = rest.substr(0, rest.size() - chequeLeafSuffix.size());
        auto user = state->server.users().find(userId);
        if (!user || folioId.empty() || dict::string(user->unfinishedFolio, "id") != folioId)
            return failure(state->message("noSavedFolio"));
        auto file = std::find_if(request.files.begin(), request.files.end(), [](FilePart const& part) { return part.name == "file"; });
        if (file == request.files.end() || file->content.empty())
            return failure(state->message("uploadRefused"));
        if (auto refused = refusedPicture(file->content))
            return *refused;
        auto type = *pictureType(file->content);
        auto name = "leaf-" + std::to_string(state->nextFile++) + pictureExtension(type);
        state->chequeLeaves[name] = { userId, type, file->content };
        auto url = state->server.baseUrl() + state->server.paths().data(std::string(chequeLeafFilesPath) + name);
        return success(Dict { { "fileUrl", url } }, state->message("uploadMessage"));
    }), [](std::string_view rest) { return rest.ends_with(chequeLeafSuffix); });
    // The picture goes back to whoever uploaded it.
    router.add("GET", paths.data(std::string(chequeLeafFilesPath) + "*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto found = state->chequeLeaves.find(request.pathRemainder);
        if (found == state->chequeLeaves.end() || found->second.userId != userId)
            return Response::notFound();
        return pictureReply(found->second.bytes, found->second.contentType);
    }));
}

}

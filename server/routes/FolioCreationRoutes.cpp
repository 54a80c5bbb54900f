// FolioCreationRoutes.cpp - new folios: the drafts of the folio draft store (the fixture's among
// them), their saves, the saved-items list of them, their reopening, deletion and submission, the
// wizard's reference lists and the cheque-leaf upload (kept in memory and served back).
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/FolioBankStore.h"
#include "server/FolioDraftStore.h"
#include "server/Pictures.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"
#include "server/routes/CreatedFolios.h"
#include "server/routes/Placeholders.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace server {

namespace {

constexpr std::string_view chequeLeafFilesPath = "/folio/chequeLeaf/files/";
constexpr std::string_view chequeLeafSuffix = "/bankDetails/chequeLeaf/upload";

constexpr std::string_view chequeLeafPrefix = "leaf-";

// A folio's details are a few kilobytes; this bounds what each draft and folio holds.
constexpr std::size_t maxFolioBodyBytes = 64 * 1024;

// State beyond the stores: folio numbers handed out and the uploaded pictures.
struct FolioState {
    explicit FolioState(StandInServer& server)
        : server(server)
    {
    }

    Dict fixture() const { return server.fixture("folio.json"); }
    std::string message(char const* key) const { return server.message("folio.json", key); }

    // A reference list of the fixture, sent under the key the app reads.
    Response list(char const* key) const
    {
        auto lists = fixture();
        auto const* items = dict::member(lists, key);
        return success(Dict { { key, items && items->is_array() ? *items : Dict::array() } }, message("message"));
    }

    // The fixture's drafted folios, kept once per server before the first folio request (by
    // whichever worker asks first; the others wait), so that their cheque leaves are served from
    // this server's own address.
    void seedSavedFolios()
    {
        std::call_once(seeded, [this] {
            for (auto const& saved : dict::array(server.fixture("savedFolio.json"), "savedFolios"))
                seedSavedFolio(saved);
        });
    }

    void seedSavedFolio(Dict const& saved)
    {
        auto folio = dict::object(saved, "folio");
        DraftFolio draft { .id = dict::string(folio, "id").value_or(""), .userId = dict::string(saved, "userId").value_or("") };
        if (draft.id.empty() || draft.userId.empty())
            return;
        auto bank = dict::object(folio, "bankDetails");
        auto bytes = server.fixtureBytes(dict::string(saved, "chequeLeafFile").value_or(""));
        if (bank.contains("chequeLeaf") && bytes) {
            auto kept = server.pictures().keep(std::string(chequeLeafPrefix), FolioDraftStore::uploadSlot(draft.id), draft.userId,
                std::move(*bytes), "image/png");
            if (!kept.refusal)
                folio["bankDetails"]["chequeLeaf"] = server.baseUrl() + server.paths().data(std::string(chequeLeafFilesPath) + kept.name);
        }
        draft.folio = std::move(folio);
        draft.day = server.today() - std::chrono::days(dict::integer(saved, "daysAgo").value_or(0));
        server.folioDrafts().seed(std::move(draft));
    }

    // Where a kept leaf is served: on the host the app reached, so that the app sends its token for it.
    std::string leafUrl(Request const& request, std::string const& name) const
    {
        return ownOrigin(server, request) + server.paths().data(std::string(chequeLeafFilesPath) + name);
    }

    // A draft as answered: a fixture's leaf, kept before any request named a host, is named on the
    // host of this request.
    Dict answered(Dict folio, Request const& request) const
    {
        auto seededAt = server.baseUrl() + server.paths().data(std::string(chequeLeafFilesPath));
        auto leaf = dict::string(dict::object(folio, "bankDetails"), "chequeLeaf").value_or("");
        if (leaf.starts_with(seededAt))
            folio["bankDetails"]["chequeLeaf"] = leafUrl(request, leaf.substr(seededAt.size()));
        return folio;
    }

    // A body larger than any folio's details keeps nothing.
    std::optional<Response> tooLarge(Request const& request) const
    {
        if (request.body.size() <= maxFolioBodyBytes)
            return std::nullopt;
        return failureWithStatus(413, filled(message("folioTooLarge"), { { "{limit}", std::to_string(maxFolioBodyBytes / 1024) } }));
    }

    // No room for one more folio: the refusal names the folios that hold it.
    Response full(FolioCount const& count) const
    {
        auto const limit = std::to_string(count.saved + count.made);
        auto const saved = std::to_string(count.saved);
        auto const made = std::to_string(count.made);
        return failureWithStatus(413, filled(message(count.saved == 0 ? "folioRoomMade" : "folioRoomFull"),
                                          { { "{limit}", limit }, { "{saved}", saved }, { "{made}", made } }));
    }

    // A draft's row in the saved items: the applicant is the investor who saved it.
    Dict row(DraftFolio const& draft) const
    {
        auto detail = dict::object(draft.folio, "soleApplicantDetail");
        return Dict { { "folioId", draft.id }, { "lastModified", dateText(draft.day) }, { "holdingStatus", holdingModeText(draft.folio) },
            { "investorName", investorName(draft.userId) }, { "minor", dict::boolean(detail, "minor").value_or(false) },
            { "taxStatusDescription", folioTaxStatusDescription(server, dict::string(detail, "taxStatusCode").value_or("")) } };
    }

    // First and last name of the profile, as the wizard's header names the applicant.
    std::string investorName(std::string const& userId) const
    {
        auto user = server.users().find(userId);
        return profileName(user ? user->profile : Dict::object());
    }

    StandInServer& server;
    std::once_flag seeded;
    // Taken only under the draft store's lock (a submission's one step).
    long long nextFolioNumber = 0;
};

}

void addFolioCreationRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    auto state = std::make_shared<FolioState>(server);
    state->nextFolioNumber = dict::integer(state->fixture(), "firstFolioNumber").value_or(91100001);
    // A folio made here lists the bank its submission carried, in the one list of folio banks.
    server.folioBanks().setCreatedFolioBanks([&server](std::string const& folio) { return createdFolioBanks(server, folio); });

    // The investor's newest draft: the folio a first sign-in takes up.
    router.add("GET", paths.data("/folio/newInvestorFolio"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        if (!state->server.users().find(userId))
            return failure(state->message("notFound"));
        auto drafts = state->server.folioDrafts().drafts(userId);
        // Nothing saved yet is no failure: the wizard then starts on an empty folio.
        if (drafts.empty())
            return envelope(true, state->message("noSavedFolio"), nullptr);
        return success(state->answered(drafts.front().folio, request), state->message("message"));
    }));

    // The first save of a folio gets an id; a save that names one of the investor's drafts
    // updates it, and it leads the saved items.
    router.add("POST", paths.data("/folio/saveFolio"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        if (!state->server.users().find(userId))
            return failure(state->message("notFound"));
        if (!request.params.is_object())
            return failure(state->message("invalidFolio"));
        if (auto refused = state->tooLarge(request))
            return *refused;
        auto folio = request.params;
        auto key = dict::string(folio, saveKeyMember).value_or("");
        if (saveKeyTooLong(key))
            return failureWithStatus(400, filled(state->message("saveKeyTooLong"), { { "{limit}", std::to_string(maxSaveKeyCharacters) } }));
        folio.erase(saveKeyMember);
        auto kept = state->server.folioDrafts().keep(userId, std::move(folio), key);
        if (kept.full)
            return state->full(*kept.full);
        // A draft that is a folio already (its submission's answer was lost, say) is not saved
        // again: the answer names the folio, so that the app goes on to it.
        if (kept.folioNumber)
            return success(Dict { { "id", kept.id }, { "folioNumber", *kept.folioNumber } }, state->message("alreadyCreated"));
        return success(Dict { { "id", kept.id }, { "currStep", 1 } }, state->message("savedMessage"));
    }));

    // The submission names one of the investor's drafts; it becomes a folio mapped to the user
    // ID and leaves the drafts, and the investor's next sign-in goes to the tabs instead of
    // folio creation. The draft's id is its key: a submission sent again after its answer was
    // lost gets the folio the first one made.
    router.add("POST", paths.data("/folio/createNewFolio"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        if (!state->server.users().find(userId))
            return failure(state->message("notFound"));
        if (auto refused = state->tooLarge(request))
            return *refused;
        auto id = dict::string(request.params, "id").value_or("");
        auto submitted = request.params.is_object() ? request.params : Dict::object();
        submitted.erase(saveKeyMember);
        // Runs under the draft store's lock, which the user store never waits for in turn.
        auto folioNumber = state->server.folioDrafts().submit(userId, id, [&] {
            auto folioNumber = std::to_string(state->nextFolioNumber++);
            state->server.users().mapFolio(userId, folioNumber);
            state->server.users().update(userId, [](User& investor) { investor.profile["firstTimeLogin"] = false; });
            return folioNumber;
        }, submitted);
        if (!folioNumber)
            return failure(state->message("noSavedFolio"));
        return success(Dict { { "id", id }, { "folioNumber", *folioNumber } }, state->message("createdMessage"));
    }));

    // The saved items' drafted folios, newest first; one reopened, or deleted
    // ("/folio/unsaved/<id>/delete").
    router.add("POST", paths.data("/folio/unsaved"), server.requireBearer([state](Request const&, std::string const& userId) {
        state->seedSavedFolios();
        auto rows = Dict::array();
        for (auto const& draft : state->server.folioDrafts().drafts(userId))
            rows.push_back(state->row(draft));
        return success(Dict { { "folioDTOs", rows } }, state->message("message"));
    }));
    router.add("GET", paths.data("/folio/getSavedFolio/*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto draft = state->server.folioDrafts().find(userId, request.pathRemainder);
        if (!draft)
            return failure(state->message("noSavedFolio"));
        return success(state->answered(draft->folio, request), state->message("message"));
    }));
    router.add("POST", paths.data("/folio/unsaved/*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto const& rest = request.pathRemainder;
        if (!state->server.folioDrafts().remove(userId, rest.substr(0, rest.find('/'))))
            return failure(state->message("noSavedFolio"));
        return success(Dict::object(), state->message("folioDeletedMessage"));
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
        if (folioId.empty() || !state->server.folioDrafts().find(userId, folioId))
            return failure(state->message("noSavedFolio"));
        auto file = std::find_if(request.files.begin(), request.files.end(), [](FilePart const& part) { return part.name == "file"; });
        if (file == request.files.end() || file->content.empty())
            return failure(state->message("uploadRefused"));
        if (auto refused = refusedPicture(file->content))
            return *refused;
        // A new leaf takes the place of the last one uploaded for the draft, which stays only while
        // the saved draft names it. The draft is looked up again in the step that keeps the leaf:
        // one deleted or submitted since keeps nothing.
        auto kept = state->server.folioDrafts().keepUpload(userId, folioId, std::string(chequeLeafPrefix), file->content,
            *pictureType(file->content));
        if (!kept)
            return failure(state->message("noSavedFolio"));
        if (kept->refusal)
            return *kept->refusal;
        return success(Dict { { "fileUrl", state->leafUrl(request, kept->name) } }, state->message("uploadMessage"));
    }), [](std::string_view rest) { return rest.ends_with(chequeLeafSuffix); });
    // The picture goes back to whoever uploaded it.
    router.add("GET", paths.data(std::string(chequeLeafFilesPath) + "*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        state->seedSavedFolios();
        auto picture = request.pathRemainder.starts_with(chequeLeafPrefix) ? state->server.pictures().reply(request.pathRemainder, userId)
                                                                           : std::nullopt;
        return picture ? *picture : Response::notFound();
    }));
}

}

// The stand-in server's two picture uploads, the profile picture and a new folio's cheque leaf:
// only JPEG and PNG by their bytes, at most 5 MB, kept and served as what they are, and only to
// the investor who uploaded them; each kept while a profile, a saved draft or a folio names it,
// and an investor's pictures held to a bound.
#include "tests/unit/server/RouteTest.h"

#include "server/Pictures.h"

namespace {

std::string const jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, 'j');
std::string const png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(64, 'p');

class PictureUploadRoutesTest : public RouteTest {
protected:
    using RouteTest::RouteTest;

    struct Upload {
        std::string userId;
        std::string path;
        std::string urlKey; // of the reply's data
    };

    /// The profile picture of the demo investor, or the cheque leaf of the investor's saved folio.
    Upload profilePicture() { return { "demo.investor", server.paths().data("/profile/upload/logo"), "logoUrl" }; }
    Upload chequeLeaf()
    {
        auto id = dict::string(dict::object(get("/folio/newInvestorFolio", bearer("resume.investor")), "data"), "id").value_or("");
        EXPECT_FALSE(id.empty());
        return { "resume.investor", server.paths().data("/folio/" + id + "/bankDetails/chequeLeaf/upload"), "fileUrl" };
    }

    httplib::Result upload(Upload const& to, std::string const& bytes, std::string const& claimedType)
    {
        httplib::MultipartFormDataItems items { { "file", bytes, "picture", claimedType } };
        return client->Post(to.path, bearer(to.userId), items);
    }

    /// The address of the served picture from an accepted upload's reply.
    static std::string servedUrl(httplib::Result const& reply, Upload const& to)
    {
        auto body = reply ? dict::parse(reply->body).value_or(Dict()) : Dict();
        return dict::string(dict::object(body, "data"), to.urlKey).value_or("");
    }
    static std::string pathOf(std::string const& url)
    {
        auto scheme = url.find("://");
        return scheme == std::string::npos ? "" : url.substr(std::min(url.size(), url.find('/', scheme + 3)));
    }
    /// The path of the served picture from an accepted upload's reply.
    static std::string servedPath(httplib::Result const& reply, Upload const& to) { return pathOf(servedUrl(reply, to)); }

    /// A JPEG of `kilobytes`, told from others by `fill`.
    static std::string photo(char fill, std::size_t kilobytes = 64) { return jpeg.substr(0, 4) + std::string(kilobytes * 1024 - 4, fill); }

    /// A new empty draft of the investor.
    std::string newDraft(std::string const& userId)
    {
        auto id = dict::string(dict::object(post("/folio/saveFolio", { { "holdmode", "SINGLE" } }, bearer(userId)), "data"), "id").value_or("");
        EXPECT_FALSE(id.empty());
        return id;
    }
    Upload leafOf(std::string const& userId, std::string const& draftId)
    {
        return { userId, server.paths().data("/folio/" + draftId + "/bankDetails/chequeLeaf/upload"), "fileUrl" };
    }
    Upload profileOf(std::string const& userId) { return { userId, server.paths().data("/profile/upload/logo"), "logoUrl" }; }
    /// Where an accepted upload is served; empty when it was refused.
    std::string uploaded(Upload const& to, std::string const& bytes) { return servedUrl(upload(to, bytes, "image/jpeg"), to); }
    /// Saves the investor's draft with `url` as its cheque leaf.
    void saveWithLeaf(std::string const& userId, std::string const& draftId, std::string const& url)
    {
        Dict draft { { "id", draftId }, { "holdmode", "SINGLE" }, { "bankDetails", Dict { { "chequeLeaf", url } } } };
        EXPECT_EQ(post("/folio/saveFolio", draft, bearer(userId))["status"], true);
    }
    void deleteDraft(std::string const& userId, std::string const& draftId)
    {
        EXPECT_EQ(post("/folio/unsaved/" + draftId + "/delete", Dict::object(), bearer(userId))["status"], true);
    }
    /// The status of a GET of the picture at `url` by the investor.
    int served(std::string const& url, std::string const& userId = "new.investor")
    {
        auto reply = client->Get(pathOf(url), bearer(userId));
        return reply ? reply->status : 0;
    }
};

TEST_F(PictureUploadRoutesTest, aJpegOrPngIsKeptAndServedAsSuchToItsOwnerOnly)
{
    struct Case {
        char const* why;
        std::string bytes;
        char const* claimedType;
        char const* servedType;
    };
    Case const cases[] = {
        { "a JPEG", jpeg, "image/jpeg", "image/jpeg" },
        { "a PNG sent as a JPEG", png, "image/jpeg", "image/png" },
        { "a JPEG sent as HTML", jpeg, "text/html", "image/jpeg" },
    };
    for (auto const& to : { profilePicture(), chequeLeaf() }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(to.path + ": " + c.why);
            auto reply = upload(to, c.bytes, c.claimedType);
            ASSERT_TRUE(reply);
            ASSERT_EQ(reply->status, 200) << reply->body;
            auto path = servedPath(reply, to);
            ASSERT_FALSE(path.empty()) << reply->body;

            auto served = client->Get(path, bearer(to.userId));
            ASSERT_TRUE(served);
            EXPECT_EQ(served->status, 200);
            EXPECT_EQ(served->body, c.bytes);
            EXPECT_EQ(served->get_header_value("Content-Type"), c.servedType);
            EXPECT_EQ(served->get_header_value("X-Content-Type-Options"), "nosniff");
            EXPECT_EQ(client->Get(path)->status, 401) << "no token";
            EXPECT_EQ(client->Get(path, bearer("new.investor"))->status, 404) << "another investor";
        }
    }
}

TEST_F(PictureUploadRoutesTest, anythingButAPictureOfAtMostFiveMegabytesIsRefusedWithAReason)
{
    struct Case {
        char const* why;
        std::string bytes;
        char const* claimedType;
        int status;
        char const* message;
    };
    Case const cases[] = {
        { "HTML", "<html><script>alert(1)</script></html>", "image/jpeg", 415, "Only JPEG or PNG pictures can be uploaded." },
        { "SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>alert(1)</script></svg>", "image/svg+xml", 415,
          "Only JPEG or PNG pictures can be uploaded." },
        { "a JPEG over 5 MB", jpeg + std::string(server::maxPictureBytes, 'j'), "image/jpeg", 413,
          "The picture is larger than 5 MB. Please choose a smaller one." },
        { "a body over 8 MB", jpeg + std::string(9 * 1024 * 1024, 'j'), "image/jpeg", 413, "The request is larger than 8 MB." },
    };
    for (auto const& to : { profilePicture(), chequeLeaf() }) {
        for (auto const& c : cases) {
            SCOPED_TRACE(to.path + ": " + c.why);
            auto reply = upload(to, c.bytes, c.claimedType);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, c.status);
            auto body = dict::parse(reply->body).value_or(Dict());
            EXPECT_EQ(body["status"], false);
            EXPECT_EQ(dict::string(body, "message"), c.message);
        }
    }
    // On the host the app named, so that the app sends its token with it.
    auto headers = bearer("demo.investor");
    headers.emplace("Host", "localhost:" + std::to_string(server.port()));
    auto profile = dict::parse(client->Get(server.paths().data("/basicProfile"), headers)->body).value_or(Dict());
    EXPECT_EQ(dict::string(dict::object(profile, "data"), "profileImageUrl"),
        "http://localhost:" + std::to_string(server.port()) + server.paths().data("/profile/logo/files/default.png"))
        << "nothing refused was kept";
    // The picture of an investor who chose none is a neutral one, not a picture of the landing.
    auto neutral = client->Get(server.paths().data("/profile/logo/files/default.png"), bearer("demo.investor"));
    ASSERT_TRUE(neutral);
    EXPECT_EQ(neutral->status, 200);
    EXPECT_EQ(neutral->get_header_value("Content-Type"), "image/png");
    for (auto const* slide : { "carousel/slide-1.png", "carousel/slide-2.png", "carousel/slide-3.png" })
        EXPECT_NE(neutral->body, server.fixtureBytes(slide).value_or("")) << slide;
}

// Photographing the leaf again and leaving without saving keeps the leaf the saved draft names;
// the upload not saved is replaced by the next, and a folio submitted from the draft keeps the
// leaf it names while the rest goes.
TEST_F(PictureUploadRoutesTest, aDraftsLeafLivesWhileTheDraftOrItsFolioNamesIt)
{
    std::string const investor = "new.investor";
    auto id = newDraft(investor);
    auto before = server.pictures().bytesHeld();
    auto saved = uploaded(leafOf(investor, id), photo('a'));
    saveWithLeaf(investor, id, saved);
    auto unsaved = uploaded(leafOf(investor, id), photo('b'));
    auto latest = uploaded(leafOf(investor, id), photo('c'));
    ASSERT_FALSE(saved.empty() || unsaved.empty() || latest.empty());
    EXPECT_EQ(served(saved), 200) << "the saved draft names it";
    EXPECT_EQ(served(unsaved), 404) << "replaced before anything named it";
    EXPECT_EQ(served(latest), 200) << "the upload not yet saved";

    auto reopened = dict::object(get("/folio/getSavedFolio/" + id, bearer(investor)), "data");
    EXPECT_EQ(dict::string(dict::object(reopened, "bankDetails"), "chequeLeaf"), saved);
    auto submitted = post("/folio/createNewFolio", reopened, bearer(investor));
    ASSERT_EQ(submitted["status"], true);
    EXPECT_EQ(served(saved), 200) << "the folio names it";
    EXPECT_EQ(served(latest), 404) << "nothing names it once the draft is gone";
    EXPECT_EQ(server.pictures().bytesHeld(), before + photo('a').size());
}

// Drafts made with a saved leaf and one more upload each, then deleted, hold nothing.
TEST_F(PictureUploadRoutesTest, aDeletedDraftFreesItsLeaves)
{
    std::string const investor = "new.investor";
    newDraft(investor);
    auto before = server.pictures().bytesHeld();
    for (char fill : std::string("abcdefghij")) {
        SCOPED_TRACE(fill);
        auto id = newDraft(investor);
        auto saved = uploaded(leafOf(investor, id), photo(fill, 256));
        saveWithLeaf(investor, id, saved);
        auto unsaved = uploaded(leafOf(investor, id), photo(fill, 256));
        ASSERT_EQ(server.pictures().bytesHeld(), before + 2 * photo(fill, 256).size());
        deleteDraft(investor, id);
        EXPECT_EQ(served(saved), 404);
        EXPECT_EQ(served(unsaved), 404);
        EXPECT_EQ(server.pictures().bytesHeld(), before);
    }
}

// A profile picture that a draft names too stays until both let go, whichever goes first; a draft
// of another investor naming it keeps nothing.
TEST_F(PictureUploadRoutesTest, aPictureAProfileAndADraftNameLivesUntilBothLetGo)
{
    struct Case {
        char const* why;
        char const* draftOf;
        bool profileFirst; // the profile's picture is replaced before the draft is deleted
    };
    Case const cases[] = {
        { "the profile lets go first", demoInvestor, true },
        { "the draft lets go first", demoInvestor, false },
        { "another investor's draft names it", "new.investor", true },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto picture = uploaded(profileOf(demoInvestor), photo('p'));
        ASSERT_FALSE(picture.empty());
        auto id = newDraft(c.draftOf);
        saveWithLeaf(c.draftOf, id, picture);
        bool const ownDraft = c.draftOf == std::string(demoInvestor);
        if (c.profileFirst) {
            ASSERT_FALSE(uploaded(profileOf(demoInvestor), photo('q')).empty());
            EXPECT_EQ(served(picture, demoInvestor), ownDraft ? 200 : 404);
            deleteDraft(c.draftOf, id);
        } else {
            deleteDraft(c.draftOf, id);
            EXPECT_EQ(served(picture, demoInvestor), 200) << "the profile names it";
            ASSERT_FALSE(uploaded(profileOf(demoInvestor), photo('q')).empty());
        }
        EXPECT_EQ(served(picture, demoInvestor), 404);
    }
}

class PictureBoundTest : public PictureUploadRoutesTest {
protected:
    static constexpr std::size_t bound = 3 * 1024 * 1024;
    PictureBoundTest()
        : PictureUploadRoutesTest({ .https = false, .pictureBytesPerInvestor = bound })
    {
    }
};

// An investor's pictures stay within the bound: an upload past it is refused with a reason and
// nothing stored is lost; an upload that replaces one nothing else names, or one after a draft
// is deleted, has room again; another investor's room is their own.
TEST_F(PictureBoundTest, anUploadPastTheBoundIsRefusedAndNothingStoredIsLost)
{
    std::string const investor = "new.investor";
    auto first = newDraft(investor);
    auto second = newDraft(investor);
    auto third = newDraft(investor);
    auto unsavedLeaf = uploaded(leafOf(investor, first), photo('a', 1024));
    auto savedLeaf = uploaded(leafOf(investor, second), photo('b', 1024));
    saveWithLeaf(investor, second, savedLeaf);
    auto profile = uploaded(profileOf(investor), photo('c', 1024));
    ASSERT_FALSE(unsavedLeaf.empty() || savedLeaf.empty() || profile.empty());
    auto held = server.pictures().bytesHeld();

    struct Case {
        char const* why;
        Upload to;
    };
    Case const refused[] = {
        { "a leaf of another draft", leafOf(investor, third) },
        { "a leaf in place of one the draft names", leafOf(investor, second) },
    };
    for (auto const& c : refused) {
        SCOPED_TRACE(c.why);
        auto reply = upload(c.to, photo('x', 1024), "image/jpeg");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 413);
        auto body = dict::parse(reply->body).value_or(Dict());
        EXPECT_EQ(body["status"], false);
        EXPECT_EQ(dict::string(body, "message"),
            "Your pictures have reached their limit of 3 MB. Please delete a saved folio you no longer need, or choose a smaller picture.");
        EXPECT_EQ(server.pictures().bytesHeld(), held);
        for (auto const& kept : { unsavedLeaf, savedLeaf, profile })
            EXPECT_EQ(served(kept), 200) << kept;
    }

    auto replacement = uploaded(leafOf(investor, first), photo('d', 1024));
    EXPECT_FALSE(replacement.empty()) << "the upload it replaces is freed";
    EXPECT_EQ(served(unsavedLeaf), 404);
    EXPECT_FALSE(uploaded(leafOf("resume.investor", newDraft("resume.investor")), photo('e', 1024)).empty()) << "another investor";
    deleteDraft(investor, second);
    EXPECT_FALSE(uploaded(leafOf(investor, third), photo('f', 1024)).empty()) << "room again";
}

// The bound counts only what the investor can free: a folio made from a draft keeps its leaf for
// good, outside the bound, so the bound's room is the drafts' and their uploads', and deleting a
// saved folio, as the refusal says, makes room.
TEST_F(PictureBoundTest, aCreatedFoliosLeafIsNotCountedAgainstTheBound)
{
    std::string const investor = "new.investor";
    auto made = newDraft(investor);
    auto madeLeaf = uploaded(leafOf(investor, made), photo('m', 1024));
    saveWithLeaf(investor, made, madeLeaf);
    ASSERT_EQ(post("/folio/createNewFolio", { { "id", made } }, bearer(investor))["status"], true);

    std::vector<std::string> drafts;
    for (char fill : std::string("abc")) {
        SCOPED_TRACE(fill);
        drafts.push_back(newDraft(investor));
        auto leaf = uploaded(leafOf(investor, drafts.back()), photo(fill, 1024));
        ASSERT_FALSE(leaf.empty()) << "the folio's leaf takes none of the room";
        saveWithLeaf(investor, drafts.back(), leaf);
    }
    auto reply = upload(leafOf(investor, newDraft(investor)), photo('d', 1024), "image/jpeg");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 413) << "the drafts' leaves fill it";
    EXPECT_EQ(dict::string(dict::parse(reply->body).value_or(Dict()), "message"),
        "Your pictures have reached their limit of 3 MB. Please delete a saved folio you no longer need, or choose a smaller picture.");
    deleteDraft(investor, drafts.front());
    EXPECT_FALSE(uploaded(leafOf(investor, drafts.back()), photo('e', 1024)).empty()) << "a deleted saved folio made room";
    EXPECT_EQ(served(madeLeaf), 200) << "the folio keeps its leaf";
}

}

class FolioRoomTest : public PictureUploadRoutesTest {
protected:
    FolioRoomTest()
        : PictureUploadRoutesTest({ .https = false, .foliosPerInvestor = 3 })
    {
    }

    httplib::Result send(std::string const& path, std::string const& userId, std::string const& body)
    {
        return client->Post(server.paths().data(path), bearer(userId), body, "application/json");
    }
    /// A draft saved with a leaf of its own (and naming `alsoNamed` elsewhere), then submitted:
    /// the folio's number.
    std::string madeFolio(std::string const& userId, char fill, std::string const& alsoNamed = "")
    {
        auto id = newDraft(userId);
        auto leaf = uploaded(leafOf(userId, id), photo(fill, 256));
        EXPECT_FALSE(leaf.empty());
        Dict draft { { "id", id }, { "holdmode", "SINGLE" }, { "bankDetails", Dict { { "chequeLeaf", leaf } } },
            { "remarks", alsoNamed } };
        EXPECT_EQ(post("/folio/saveFolio", draft, bearer(userId))["status"], true);
        auto made = post("/folio/createNewFolio", { { "id", id } }, bearer(userId));
        EXPECT_EQ(made["status"], true) << made.dump();
        return dict::string(dict::object(made, "data"), "folioNumber").value_or("");
    }
    static void expectRefused(httplib::Result const& reply, std::string const& message)
    {
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 413);
        auto body = dict::parse(reply->body).value_or(Dict());
        EXPECT_EQ(body["status"], false);
        EXPECT_EQ(dict::string(body, "message"), message);
    }
};

// Folios made until refused: the save that would start one more is refused with what holds the
// room, keeps nothing, and leaves every folio and draft as it was; each made folio holds its own
// leaf and nothing else it names, so that what the investor's folios hold stays within the bounds.
TEST_F(FolioRoomTest, foliosAreMadeUntilTheInvestorsRoomIsFull)
{
    std::string const investor = "new.investor";
    auto profile = uploaded(profileOf(investor), photo('p', 256));
    std::vector<std::string> folios;
    for (char fill : std::string("abc"))
        folios.push_back(madeFolio(investor, fill, profile));
    ASSERT_EQ(folios.size(), 3u);
    // A folio that names the profile picture beside its leaf does not keep it.
    ASSERT_FALSE(uploaded(profileOf(investor), photo('q', 256)).empty());
    EXPECT_EQ(served(profile), 404);

    auto held = server.pictures().bytesHeld();
    expectRefused(send("/folio/saveFolio", investor, R"({"holdmode":"SINGLE","idempotencyKey":"k-4"})"),
        "You have made 3 folios here, the most one investor can.");
    EXPECT_EQ(server.pictures().bytesHeld(), held);
    EXPECT_TRUE(dict::array(dict::object(post("/folio/unsaved", Dict::object(), bearer(investor)), "data"), "folioDTOs").empty());
    auto const seeded = server.fixtureBytes("savedChequeLeaf.png").value_or("").size(); // the demo investor's draft
    EXPECT_EQ(server.pictures().bytesHeld(), seeded + 3 * photo('a', 256).size() + photo('q', 256).size());
    EXPECT_FALSE(uploaded(profileOf("resume.investor"), photo('r', 256)).empty()) << "another investor's room is their own";
}

// With saved folios among them, the refusal says so, a saved folio can still be saved again, and
// deleting one makes room.
TEST_F(FolioRoomTest, aSavedFolioDeletedMakesRoom)
{
    std::string const investor = "resume.investor"; // one saved folio already
    madeFolio(investor, 'a');
    auto draft = newDraft(investor);
    auto const full = "You keep 3 folios here (2 saved, 1 made), the most one investor can. Please delete a saved folio you no longer need.";
    expectRefused(send("/folio/saveFolio", investor, R"({"holdmode":"SINGLE"})"), full);
    EXPECT_EQ(post("/folio/saveFolio", { { "id", draft }, { "holdmode", "JOINT" } }, bearer(investor))["status"], true) << "a saved one";
    deleteDraft(investor, draft);
    EXPECT_FALSE(newDraft(investor).empty());
}

// A body larger than any folio's details is refused, as a save and as a submission.
TEST_F(FolioRoomTest, aFolioLargerThanItsDetailsCanBeIsRefused)
{
    std::string const investor = "new.investor";
    auto id = newDraft(investor);
    auto large = Dict { { "id", id }, { "holdmode", "SINGLE" }, { "remarks", std::string(64 * 1024, 'x') } }.dump();
    for (auto const* path : { "/folio/saveFolio", "/folio/createNewFolio" }) {
        SCOPED_TRACE(path);
        expectRefused(send(path, investor, large), "The folio's details are larger than 64 KB.");
    }
    EXPECT_EQ(dict::object(get("/folio/getSavedFolio/" + id, bearer(investor)), "data")["holdmode"], "SINGLE") << "still a draft";
}

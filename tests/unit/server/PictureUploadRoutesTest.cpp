// The stand-in server's two picture uploads, the profile picture and a new folio's cheque leaf:
// only JPEG and PNG by their bytes, at most 5 MB, kept and served as what they are, and only to
// the investor who uploaded them.
#include "tests/unit/server/RouteTest.h"

#include "server/Pictures.h"

namespace {

std::string const jpeg = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, 'j');
std::string const png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(64, 'p');

class PictureUploadRoutesTest : public RouteTest {
protected:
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

    /// The path of the served picture from an accepted upload's reply.
    std::string servedPath(httplib::Result const& reply, Upload const& to)
    {
        auto body = reply ? dict::parse(reply->body).value_or(Dict()) : Dict();
        auto url = dict::string(dict::object(body, "data"), to.urlKey).value_or("");
        auto scheme = url.find("://");
        return scheme == std::string::npos ? "" : url.substr(std::min(url.size(), url.find('/', scheme + 3)));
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

}

// Every address the stand-in hands the app (pictures, the payment page, the net-banking page) is
// on the host the request reached only when that host is a name or an IP literal with a port;
// anything else a client puts in Host never reaches a link.
#include "tests/unit/server/RouteTest.h"

#include <functional>

namespace {

// Gathers the routes whose replies contain an address and sends each one the same set of Host
// headers. A route is reduced to a function from headers to the address found, so a new one needs
// just one more entry in routes().
class AddressRoutesTest : public RouteTest {
protected:
    using Route = std::function<std::string(httplib::Headers const&)>;

    // Gives an empty string when the key is missing. Since no origin is a prefix of that, a reply
    // without an address fails the test.
    static std::string dataString(Dict const& reply, char const* key) { return dict::string(dict::object(reply, "data"), key).value_or(""); }

    /// Each route that names an address, with how its reply is read.
    std::vector<std::pair<char const*, Route>> routes()
    {
        auto const photo = std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, 'j');
        // Holds the photo by copy, because the closures built from it are returned and outlive
        // this function's locals.
        auto upload = [this, photo](std::string const& path, httplib::Headers const& with) {
            httplib::MultipartFormDataItems items { { "file", photo, "image.jpeg", "image/jpeg" } };
            return json(client->Post(server.paths().data(path), with, items));
        };
        auto leaf = [](Dict const& reply) {
            return dict::string(dict::object(dict::object(reply, "data"), "bankDetails"), "chequeLeaf").value_or("");
        };
        return {
            { "the carousel", [this](httplib::Headers const& with) {
                 auto urls = dict::array(dict::object(get("/carousel/images", with), "data"), "imageUrls");
                 // Checks for an empty list and a non-string entry before reading, so that a bad
                 // reply becomes an empty address and a failed expectation, not an exception.
                 return urls.empty() || !urls[0].is_string() ? std::string() : urls[0].get<std::string>();
             } },
            { "the profile picture", [this](httplib::Headers const& with) { return dataString(get("/basicProfile", with), "profileImageUrl"); } },
            { "an uploaded profile picture", [upload](httplib::Headers const& with) { return dataString(upload("/profile/upload/logo", with), "logoUrl"); } },
            { "a draft's leaf", [this, leaf](httplib::Headers const& with) { return leaf(get("/folio/getSavedFolio/NF-SAVED-1", with)); } },
            { "an uploaded leaf", [upload](httplib::Headers const& with) { return dataString(upload("/folio/NF-SAVED-1/bankDetails/chequeLeaf/upload", with), "fileUrl"); } },
            { "the e-mandate's net banking", [this](httplib::Headers const& with) {
                 // Takes the first bank's address as the sample for the whole list.
                 auto banks = dict::array(dict::object(get("/bank/list/sip", with), "data"), "bankList");
                 return banks.empty() ? std::string() : dict::string(banks[0], "netBankingUrl").value_or("");
             } },
            { "the payment page", [this](httplib::Headers const& with) {
                 // Every call approves another purchase. This route's address is the reply's
                 // "data" itself, not a field inside it.
                 Dict purchase { { "formType", "PURCHASE" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 5000.0 },
                     { "paymentInfo", Dict { { "paymentMode", "WEB" }, { "bankCode", "SUN" }, { "webMode", "BILLJUNCTION" } } } };
                 return dataString(post("/transaction/purchase/approve", purchase, with), "data");
             } },
        };
    }
};

TEST_F(AddressRoutesTest, anAddressIsOnTheHostReachedOnlyWhenThatIsAHost)
{
    auto const port = std::to_string(server.port());
    // The address expected whenever the Host given is not acceptable, the empty one included.
    auto const own = server.baseUrl();
    struct Case {
        std::string host;
        std::string origin; // where every address must start
    };
    // The first three are a name, an IPv4 and a bracketed IPv6 literal with the port, and come
    // back as sent. The others each break one form: user information, a path, quotes, a space,
    // percent signs, a second colon, a port above 65535, a leading hyphen, an empty label, or
    // labels longer than the 63 characters DNS allows.
    Case const cases[] = {
        { "localhost:" + port, "http://localhost:" + port },
        { "127.0.0.1:" + port, "http://127.0.0.1:" + port },
        { "[::1]:" + port, "http://[::1]:" + port },
        { "", own },
        { "attacker.example@localhost:" + port, own },
        { "localhost:" + port + "/evil", own },
        { "attacker.example/", own },
        { "\"localhost\"", own },
        { "local host", own },
        { "localhost%0D%0ASet-Cookie:%20a=b", own },
        { "localhost:" + port + ":1", own },
        { "localhost:99999", own },
        { "-localhost", own },
        { "a..b", own },
        { std::string(7 * 1024, 'a'), own },
        { "a." + std::string(63, 'b') + ".c.d.e.f." + std::string(200, 'g') + ".com", own },
    };
    for (auto const& [name, route] : routes()) {
        for (auto const& c : cases) {
            // Cut to 80 characters because one of the hosts is 7 KB long.
            SCOPED_TRACE(std::string(name) + " under Host " + c.host.substr(0, 80));
            // A copy per case, so that the fixture's headers stay as they were and Host values do
            // not pile up.
            auto with = headers;
            with.emplace("Host", c.host);
            auto address = route(with);
            // The added slash makes sure the host and port end there: without it, an origin ending
            // in port 8080 would also match an address on port 80801.
            EXPECT_TRUE(address.starts_with(c.origin + "/")) << address.substr(0, 200);
        }
    }
}

}

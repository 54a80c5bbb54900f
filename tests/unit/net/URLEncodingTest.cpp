/*
 * Fixes the exact text that parameters take in a URL or a request body, and how that text is read
 * back. It covers escaping single components, flattening nested values into form fields, joining a
 * query to a URL, decoding, and the choice Request::make takes between URL and body. The tests
 * share no state, and the tables name each case through SCOPED_TRACE, so a failure shows which row
 * broke.
 */
#include "platform/net/URLEncoding.h"

#include "platform/json/Dict.h"
#include "platform/net/ParameterEncoding.h"
#include "platform/net/Request.h"

#include <gtest/gtest.h>

namespace {

TEST(URLEncoding, escapesQueryComponentsAndPathSegments)
{
    struct Case {
        char const* why;
        std::string text;
        std::string query;
        std::string path;
    };
    // The two encoders differ on the slash and the question mark, which would end a path segment
    // but are allowed inside a query. Other bytes outside the unreserved set become %XX one by
    // one, so the three-byte character in the UTF-8 row becomes nine characters.
    Case const cases[] = {
        { "unreserved stay", "aZ09-._~", "aZ09-._~", "aZ09-._~" },
        { "space is %20, never +", "a b+c", "a%20b%2Bc", "a%20b%2Bc" },
        { "slash and question mark stay in a query, not in a segment", "1234567/89?x", "1234567/89?x", "1234567%2F89%3Fx" },
        { "delimiters", "a&b=c#d%e", "a%26b%3Dc%23d%25e", "a%26b%3Dc%23d%25e" },
        { "brackets and at", "k[]@:", "k%5B%5D%40%3A", "k%5B%5D%40%3A" },
        { "UTF-8 bytes, upper-case hex", "\xE2\x82\xB9", "%E2%82%B9", "%E2%82%B9" },
        { "empty", "", "", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(net::percentEncodeQueryComponent(c.text), c.query);
        EXPECT_EQ(net::percentEncodePathSegment(c.text), c.path);
    }
}

TEST(URLEncoding, formEncodesNestedValuesWithSortedKeys)
{
    struct Case {
        char const* why;
        Dict parameters;
        std::string expected;
    };
    // A key grows as the encoder goes down: an object adds [key] and an array adds []. The
    // brackets are then escaped, so {"f":[{"k":"v"}]} gives f[][k]=v and is written
    // f%5B%5D%5Bk%5D=v. Keys sort by byte value, which puts "C" before "a". A null still writes
    // its key, unlike an empty array or object, and a top-level array has no key to write, so it
    // gives nothing.
    Case const cases[] = {
        { "keys sorted", { { "b", "2" }, { "a", "1" }, { "C", "3" } }, "C=3&a=1&b=2" },
        { "booleans as 1 and 0", { { "yes", true }, { "no", false } }, "no=0&yes=1" },
        { "numbers: whole without fraction", { { "i", 42 }, { "f", 5000.0 }, { "d", 0.1 }, { "n", -7 } },
          "d=0.1&f=5000&i=42&n=-7" },
        { "arrays with brackets, escaped", { { "ids", { 1, 2 } } }, "ids%5B%5D=1&ids%5B%5D=2" },
        { "objects with their key", Dict::parse(R"({"user":{"name":"A B","age":3}})"),
          "user%5Bage%5D=3&user%5Bname%5D=A%20B" },
        { "objects in arrays", Dict::parse(R"({"f":[{"k":"v"}]})"), "f%5B%5D%5Bk%5D=v" },
        { "empty array and object add nothing", { { "a", Dict::array() }, { "o", Dict::object() }, { "z", "1" } }, "z=1" },
        { "null is an empty value", { { "n", nullptr } }, "n=" },
        { "values escaped", { { "q", "a&b=c" } }, "q=a%26b%3Dc" },
        { "no object, nothing", Dict::array({ 1, 2 }), "" },
        { "empty object", Dict::object(), "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(net::formEncode(c.parameters), c.expected);
    }
}

TEST(URLEncoding, appendsAQueryWhereItBelongs)
{
    // The separator depends on what the URL has already: "?" when there is no query, "&" after an
    // existing one, and nothing when the URL ends in "?". A fragment stays last, because text
    // after "#" is not part of the query. An empty query leaves the URL unchanged.
    EXPECT_EQ(net::appendingQuery("https://h/p", "a=1"), "https://h/p?a=1");
    EXPECT_EQ(net::appendingQuery("https://h/p?x=0", "a=1"), "https://h/p?x=0&a=1");
    EXPECT_EQ(net::appendingQuery("https://h/p?", "a=1"), "https://h/p?a=1");
    EXPECT_EQ(net::appendingQuery("https://h/p#top", "a=1"), "https://h/p?a=1#top");
    EXPECT_EQ(net::appendingQuery("https://h/p", ""), "https://h/p");
}

TEST(URLEncoding, decodesWhatItEncodesAndSurvivesBrokenEscapes)
{
    std::string text = "a b/c?d&e=f%g+h\xC3\xA9";
    EXPECT_EQ(net::percentDecode(net::percentEncodeQueryComponent(text)), text);
    EXPECT_EQ(net::percentDecode(net::percentEncodePathSegment(text)), text);
    EXPECT_EQ(net::percentDecode("a+b%2B"), "a+b+");
    // The flag turns a plus into a space, as form data needs. The plus that comes from %2B stays a
    // plus, so the two must not be handled one after the other on the same text.
    EXPECT_EQ(net::percentDecode("a+b%2B", true), "a b+");
    EXPECT_EQ(net::percentDecode("100%"), "100%");
    EXPECT_EQ(net::percentDecode("%4"), "%4");
    // An escape that is cut short or not hexadecimal is kept as text, and decoding goes on after
    // it: "%zz" stays while "%41" still becomes "A".
    EXPECT_EQ(net::percentDecode("%zz%41"), "%zzA");

    using Fields = std::vector<std::pair<std::string, std::string>>;
    // Fields are split before they are decoded, so the %26 becomes an "&" inside the value instead
    // of starting a new field. The empty piece between "&&" is dropped, "flag" gets an empty
    // value, "=v" keeps its empty name, and the order of the input is kept.
    EXPECT_EQ(net::formDecode("b=2&a=x+y%26z&&flag&=v"), (Fields { { "b", "2" }, { "a", "x y&z" }, { "flag", "" }, { "", "v" } }));
    // The fields come back with "id" first because formEncode sorts the keys.
    EXPECT_EQ(net::formDecode(net::formEncode(Dict { { "pin", "12 34" }, { "id", "a&b=c" } })),
        (Fields { { "id", "a&b=c" }, { "pin", "12 34" } }));
    EXPECT_TRUE(net::formDecode("").empty());
}

TEST(ParameterEncoding, placesParametersByMethodAndEncoding)
{
    Dict const parameters = { { "folio", "12/3" }, { "units", 5 } };
    struct Case {
        char const* why;
        std::string method;
        net::ParameterEncoding encoding;
        std::string url;
        std::string body;
        std::optional<std::string> contentType;
    };
    // With URL encoding the method decides: GET and DELETE put the parameters in the query, POST
    // and PUT in the body. With JSON they go in the body whatever the method. A nullopt content
    // type means the header must be absent.
    Case const cases[] = {
        { "GET: query", "GET", net::ParameterEncoding::URL, "https://h/p?folio=12/3&units=5", "", std::nullopt },
        { "DELETE: query", "DELETE", net::ParameterEncoding::URL, "https://h/p?folio=12/3&units=5", "", std::nullopt },
        { "POST: form body", "POST", net::ParameterEncoding::URL, "https://h/p", "folio=12/3&units=5",
          "application/x-www-form-urlencoded; charset=utf-8" },
        { "PUT: form body", "PUT", net::ParameterEncoding::URL, "https://h/p", "folio=12/3&units=5",
          "application/x-www-form-urlencoded; charset=utf-8" },
        { "POST: JSON body", "POST", net::ParameterEncoding::JSON, "https://h/p", R"({"folio":"12/3","units":5})",
          "application/json" },
        { "GET with JSON: the body carries it", "GET", net::ParameterEncoding::JSON, "https://h/p",
          R"({"folio":"12/3","units":5})", "application/json" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto request = net::Request::make(c.method, "https://h/p", &parameters, c.encoding, { { "app-type", "M" } });
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.url, c.url);
        EXPECT_EQ(request.body, c.body);
        EXPECT_EQ(request.headers.value("content-type"), c.contentType);
        EXPECT_EQ(request.headers.value("app-type"), "M");
    }
}

TEST(ParameterEncoding, keepsTheCallersContentTypeAndSurvivesBadText)
{
    // The byte FF cannot occur in valid UTF-8, so the JSON writer has to deal with it; the
    // expected body holds EF BF BD, the replacement character, in its place.
    Dict const parameters = { { "name", std::string("bad \xFF byte") } };
    auto request = net::Request::make("POST", "https://h/p", &parameters, net::ParameterEncoding::JSON,
                                      { { "Content-Type", "application/vnd.custom+json" } });
    EXPECT_EQ(request.headers.value("Content-Type"), "application/vnd.custom+json");
    EXPECT_EQ(request.body, "{\"name\":\"bad \xEF\xBF\xBD byte\"}"); // replaced, not thrown

    // With null parameters the JSON encoding has nothing to describe, so it must not add a content
    // type either.
    auto bare = net::Request::make("POST", "https://h/p", nullptr, net::ParameterEncoding::JSON);
    EXPECT_TRUE(bare.body.empty()) << "no parameters, no body";
    EXPECT_FALSE(bare.headers.contains("Content-Type"));
}

}

/*
 * Checks what the log masking lets through, by comparing exact output for tables of names,
 * headers, bodies and free text. Two tests decide alone: a secret name hides its value, and a PAN
 * is hidden by its name or by its shape. The later tables run whole bodies and header lists
 * through the same rules, so a change to the name matching shows up there too. Bodies that are not
 * taken apart are expected as a byte count instead of their content.
 */
#include "server/Masking.h"

#include <gtest/gtest.h>

using namespace server;

TEST(Masking, secretNames)
{
    struct Case {
        char const* name;
        bool isSecret;
    };
    // A short word such as "pin" must stand as a word of its own: "userPin" has it, while
    // "mapping" and "shipping" merely contain its letters. "panNumber" is false here because PAN
    // names are matched separately, by isPanName.
    Case const cases[] = {
        { "password", true }, { "newPassword", true }, { "refresh_token", true }, { "otp", true },
        { "loginOtp", true }, { "otpValue", true }, { "pin", true }, { "userPin", true },
        { "client_secret", true }, { "Authorization", true },
        { "userId", false }, { "grant_type", false }, { "mapping", false }, { "shipping", false },
        { "panNumber", false }, { "schemeCode", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSecretName(c.name), c.isSecret);
    }
}

TEST(Masking, headersKeepOnlyTheSchemeOfAnAuthorization)
{
    // Without a space there is no scheme to keep, so "opaque" is hidden whole. Names keep their
    // spelling and the list its order.
    auto masked = maskHeaders({ { "Authorization", "Bearer abc123" }, { "authorization", "opaque" },
                                { "app-type", "M" }, { "X-Refresh-Token", "r" } });
    EXPECT_EQ(masked, (std::vector<std::pair<std::string, std::string>> {
                          { "Authorization", "Bearer ***" }, { "authorization", "***" },
                          { "app-type", "M" }, { "X-Refresh-Token", "***" } }));
}

TEST(Masking, bodiesOfEachKind)
{
    struct Case {
        char const* why;
        std::string body;
        char const* contentType;
        std::string expected;
    };
    // JSON is parsed and written again, so its keys come out sorted, "auth" before "userId"; a
    // form keeps its order. The content type decides: "password=x" as an octet stream is not read
    // as a form but counted, 10 bytes. An empty body stays empty, with no count.
    Case const cases[] = {
        { "form", "grant_type=password&username=asha&password=Se%26cret&otp=123456", "application/x-www-form-urlencoded",
          "grant_type=password&username=asha&password=***&otp=***" },
        { "JSON at any depth", R"({"userId":"asha","auth":{"pin":"1234"},"list":[{"newPassword":"x"}]})", "application/json",
          R"({"auth":{"pin":"***"},"list":[{"newPassword":"***"}],"userId":"asha"})" },
        { "JSON without a content type", R"({"password":"x"})", "", R"({"password":"***"})" },
        { "multipart", "--b\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\nJPEG\r\n--b--", "multipart/form-data; boundary=b",
          "<multipart body of 63 bytes>" },
        { "plain text", "hello", "text/plain", "hello" },
        { "unknown bytes", "password=x", "application/octet-stream", "<body of 10 bytes>" },
        { "empty", "", "application/json", "" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(maskBody(c.body, c.contentType), c.expected);
    }
}

// A PAN goes into the log masked wherever it appears: under a PAN name, or as a PAN-shaped text
// in any other value.
TEST(Masking, pans)
{
    struct NameCase {
        char const* name;
        bool isPan;
    };
    // "pan" counts where a word begins and ends, by a capital, an underscore or a hyphen.
    // "PANNumber" splits before its last capital, while "spanId" has the letters inside "span".
    NameCase const names[] = {
        { "pan", true }, { "PAN", true }, { "panNumber", true }, { "panNo", true }, { "PANNumber", true },
        { "pan_number", true }, { "investorPan", true }, { "guardian-PAN", true },
        { "company", false }, { "panel", false }, { "japan", false }, { "expand", false }, { "spanId", false },
    };
    for (auto const& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPanName(c.name), c.isPan);
    }

    struct TextCase {
        char const* text;
        char const* expected;
    };
    // The shape is five letters, four digits and a letter, in either case, with no letter or digit
    // touching it. "XABCDE1234F" is therefore left alone, but a comma separates two PANs.
    TextCase const texts[] = {
        { "ABCDE1234F", "***" },
        { "abcde1234f", "***" },
        { "PAN ABCDE1234F of Asha", "PAN *** of Asha" },
        { "ABCDE1234F,PQRST6789Z", "***,***" },
        { "XABCDE1234F", "XABCDE1234F" },
        { "ABCDE1234FG", "ABCDE1234FG" },
        { "ABCD1234F", "ABCD1234F" },
        { "ABCDE12345", "ABCDE12345" },
        { "1029384756", "1029384756" },
    };
    for (auto const& c : texts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(maskPans(c.text), c.expected);
    }

    struct BodyCase {
        char const* why;
        std::string body;
        char const* contentType;
        std::string expected;
    };
    // In the form, "note" is decoded, masked and encoded again, so its asterisks become %2A; "pan"
    // is masked by name and gets them plain.
    BodyCase const bodies[] = {
        { "reset: user ID and PAN", R"({"userID":"demo.investor","panNumber":"ABCDE1234F"})", "application/json",
          R"({"panNumber":"***","userID":"demo.investor"})" },
        { "registration: a PAN under another name, deep down", R"({"holders":[{"id":"ABCDE1234F","name":"Asha"}]})", "application/json",
          R"({"holders":[{"id":"***","name":"Asha"}]})" },
        { "forgot user ID as a form", "emailID=a%40b.in&pan=ABCDE1234F&note=PAN%20abcde1234f", "application/x-www-form-urlencoded",
          "emailID=a%40b.in&pan=***&note=PAN%20%2A%2A%2A" },
        { "plain text", "verify ABCDE1234F", "text/plain", "verify ***" },
    };
    for (auto const& c : bodies) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(maskBody(c.body, c.contentType), c.expected);
    }

    // "x" is hidden for its name alone, and the value of "q" for its shape alone.
    EXPECT_EQ(maskItems({ { "panNumber", "x" }, { "q", "ABCDE1234F" }, { "folio", "12" } }),
        (std::vector<std::pair<std::string, std::string>> { { "panNumber", "***" }, { "q", "***" }, { "folio", "12" } }));
    EXPECT_EQ(maskHeaders({ { "X-Pan", "ABCDE1234F" }, { "X-Note", "for ABCDE1234F" }, { "app-type", "M" } }),
        (std::vector<std::pair<std::string, std::string>> { { "X-Pan", "***" }, { "X-Note", "for ***" }, { "app-type", "M" } }));
}

// The masking walks a value as deep as the parser lets one through (100 levels), without
// recursing.
TEST(Masking, aBodyNestedDeeperThanTheParserTakesIsSummarised)
{
    constexpr int maxNesting = 100;
    // One level over the limit: 101 brackets each way, so 202 bytes are reported.
    std::string deep(maxNesting + 1, '[');
    deep += std::string(maxNesting + 1, ']');
    EXPECT_EQ(maskBody(deep, "application/json"), "<body of " + std::to_string(deep.size()) + " bytes>");

    // Exactly 100 objects around one PAN, the deepest body still masked in place.
    std::string allowed = "\"ABCDE1234F\"";
    for (int level = 0; level < maxNesting; ++level)
        allowed = "{\"a\":" + allowed + "}";
    auto masked = maskBody(allowed, "application/json");
    EXPECT_EQ(masked.find("ABCDE1234F"), std::string::npos);
    // A summary would also lack the PAN; finding the quoted asterisks proves the value was reached
    // and replaced.
    EXPECT_NE(masked.find("\"***\""), std::string::npos);
}

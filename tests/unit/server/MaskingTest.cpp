#include "server/Masking.h"

#include <gtest/gtest.h>

using namespace server;

TEST(Masking, secretNames)
{
    struct Case {
        char const* name;
        bool isSecret;
    };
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

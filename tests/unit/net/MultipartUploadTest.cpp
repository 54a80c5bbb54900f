/*
 * Checks the bytes of an encoded multipart form, and how a session sends such a form. One test
 * encodes forms without a session. The other uploads a small and a large form over a fake
 * transport and compares the recorded body with encode() of the same form. Each upload is followed
 * by clock.runUntilIdle() before the recorded request is read, because the session's work goes
 * through the queue that the clock drives.
 */
#include "platform/net/MultipartFormData.h"

#include "platform/net/DataTask.h"
#include "platform/net/FakeTransport.h"
#include "platform/net/Response.h"
#include "platform/net/Session.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(MultipartFormData, encodesOnePartWithItsHeaders)
{
    net::MultipartFormData form("b0undary");
    // The explicit length of 7 keeps the zero byte; built from the bare literal, the string would
    // stop after two bytes.
    form.append(std::string("\xFF\xD8\x00jpeg", 7), "file", "image.jpeg", "image/jpeg");
    std::string expected = std::string("--b0undary\r\n"
                                       "Content-Disposition: form-data; name=\"file\"; filename=\"image.jpeg\"\r\n"
                                       "Content-Type: image/jpeg\r\n"
                                       "\r\n")
        + std::string("\xFF\xD8\x00jpeg", 7) + "\r\n--b0undary--\r\n";
    EXPECT_EQ(form.encode(), expected);
    EXPECT_EQ(form.contentLength(), expected.size());
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=b0undary");

    net::MultipartFormData hostile("b");
    hostile.append("x", "fi\"le", "a\r\nX-Injected: 1", "");
    EXPECT_EQ(hostile.encode().find("\r\nX-Injected"), std::string::npos) << "a file name cannot add a header line";
}

struct UploadTest : ::testing::Test {
    test::ManualClockScope clock;
    std::shared_ptr<net::FakeTransport> transport = std::make_shared<net::FakeTransport>();
    std::shared_ptr<net::Session> session = net::Session::make(smallThreshold(), transport);

    ~UploadTest() override
    {
        // The cancel comes first and the queue runs next, so completions it causes are delivered
        // while the clock and the transport still exist.
        session->invalidateAndCancel();
        clock.runUntilIdle();
    }
    static net::Configuration smallThreshold()
    {
        net::Configuration configuration;
        // A form built by form() adds 116 bytes of boundaries and headers to its data, so
        // form(100) encodes to 216 bytes, below 256, and form(1000) to 1116, above it.
        configuration.multipartMemoryThreshold = 256;
        return configuration;
    }
    static net::MultipartFormData form(size_t size)
    {
        net::MultipartFormData form("edge");
        form.append(std::string(size, 'j'), "file", "image.jpeg", "image/jpeg");
        return form;
    }
};

TEST_F(UploadTest, smallFormsGoFromMemoryLargeOnesFromATemporaryFileRemovedAfterwards)
{
    transport->enqueue(net::FakeReply::json(R"({"status":true})"));
    auto smallForm = form(100);
    std::optional<net::Response> smallReply;
    session->upload(smallForm, "https://h/upload", { { "Authorization", "Bearer t" } },
                    [&](net::Response const& response) { smallReply = response; });
    clock.runUntilIdle();
    ASSERT_TRUE(smallReply);
    auto const& small = transport->requests().at(0);
    EXPECT_EQ(small.method, "POST");
    EXPECT_EQ(small.body, smallForm.encode());
    EXPECT_TRUE(small.bodyFilePath.empty());
    EXPECT_EQ(small.headers.value("Content-Type"), "multipart/form-data; boundary=edge");
    EXPECT_EQ(small.headers.value("Authorization"), "Bearer t");

    // A reply that never comes keeps the upload running, so the temporary file can be examined
    // before the cancel.
    transport->enqueue(net::FakeReply::hang());
    auto largeForm = form(1000);
    std::optional<net::Response> largeReply;
    auto task = session->upload(largeForm, "https://h/upload", {}, [&](net::Response const& response) { largeReply = response; });
    clock.runUntilIdle();
    auto const& large = transport->requests().at(1);
    ASSERT_FALSE(large.bodyFilePath.empty());
    EXPECT_EQ(large.body, largeForm.encode());
    EXPECT_TRUE(std::filesystem::exists(large.bodyFilePath)) << "kept while the request runs";
    EXPECT_EQ(std::filesystem::status(large.bodyFilePath).permissions() & std::filesystem::perms::group_read,
              std::filesystem::perms::none);

    task->cancel();
    clock.runUntilIdle();
    ASSERT_TRUE(largeReply);
    EXPECT_FALSE(std::filesystem::exists(large.bodyFilePath));
}

}

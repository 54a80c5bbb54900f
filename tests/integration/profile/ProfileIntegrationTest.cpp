// Profile servicing over pinned HTTPS against the stand-in server: the password change, a
// contact change confirmed by OTP, the picture (over a slow link too), and a mapped folio's details.
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"
#include "platform/ui/Image.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"
#include "tests/support/ResettingRelay.h"
#include "tests/support/StandInAppTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace plenwick;

namespace {

class ProfileIntegrationTest : public test::StandInAppTest {
protected:
    ProfileIntegrationTest()
        : StandInAppTest({ .certificateName = "profile-pinned" })
    {
        // Kept in a named local because the call below takes a pointer to it.
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
    }

    ProfileDataController profile;
};

std::string bigEndian(std::uint32_t value)
{
    // Shifts bind tighter than the mask, so each byte is isolated first, highest first: 480
    // becomes 00 00 01 e0.
    return { char(value >> 24), char(value >> 16 & 0xff), char(value >> 8 & 0xff), char(value & 0xff) };
}

/// A square PNG of random pixels, stored without compression: its JPEG stays large too.
std::vector<std::uint8_t> noisyPng(std::uint32_t side)
{
    // The fixed seed gives the same pixels on every run, so the size of the upload does not vary
    // between runs.
    std::mt19937 random(7);
    std::string rows;
    for (std::uint32_t y = 0; y < side; ++y) {
        // Every row starts with this extra byte, so side 480 gives 480 * (1 + 1440) = 691680
        // bytes.
        rows.push_back('\0'); // no filter
        for (std::uint32_t x = 0; x < side * 3; ++x)
            rows.push_back(char(random() & 0xff));
    }
    std::string zlib = "\x78\x01";
    // A stored block holds its length in 16 bits, so the rows are cut at 65535 bytes. For side 480
    // that makes ten full blocks and a last one of 36330.
    for (size_t at = 0; at < rows.size(); at += 65535) {
        auto length = std::min<size_t>(65535, rows.size() - at);
        zlib.push_back(at + length == rows.size() ? 1 : 0); // a stored block, the last one or not
        // The length goes low byte first, unlike the PNG fields, followed by its complement, which
        // a decoder checks: 36330 is ea 8d, then 15 72.
        zlib += { char(length & 0xff), char(length >> 8), char(~length & 0xff), char(~length >> 8 & 0xff) };
        zlib.append(rows, at, length);
    }
    // The Adler-32 checksum that ends a zlib stream. It covers the uncompressed rows, not the
    // block headers, and the modulus keeps both sums within 16 bits so they can be packed into one
    // value.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : rows) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    zlib += bigEndian(b << 16 | a);
    auto chunk = [](std::string const& type, std::string const& data) {
        // CRC-32 taken bit by bit over the type and the data. The length in front is left out of
        // it, and the result is inverted when written.
        std::uint32_t crc = 0xffffffff;
        for (unsigned char c : type + data) {
            crc ^= c;
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        return bigEndian(std::uint32_t(data.size())) + type + data + bigEndian(~crc);
    };
    std::string png = "\x89PNG\r\n\x1a\n";
    // The explicit length 5 keeps the trailing zero bytes, which a plain literal conversion would
    // drop, leaving the header short of its 13 bytes.
    png += chunk("IHDR", bigEndian(side) + bigEndian(side) + std::string("\x08\x02\0\0\0", 5)); // 8-bit RGB
    png += chunk("IDAT", zlib);
    png += chunk("IEND", "");
    return { png.begin(), png.end() };
}

/// The app over a slow link: everything it sends reaches the server at 32 KB/s, and the
/// server's phase is a second.
class SlowLinkProfileTest : public test::StandInAppTest {
protected:
    // The base class is built before the members, so the server's port is already known when the
    // relay is given it.
    SlowLinkProfileTest()
        : StandInAppTest({ .certificateName = "profile-slow-pinned", .phaseTimeout = std::chrono::seconds(1) })
        , relay(stand->port())
    {
        auto tokens = stand->tokens().issue("demo.investor").toDict();
        ZORVUserDefault::authenticatedTokens(&tokens);
        relay.limitUploadRate(32 * 1024);
        // Sends the app to the relay's port, known only at run time; requests that went straight
        // to the server would miss the rate limit.
        store::Bundle::main().setValue("127.0.0.1:" + std::to_string(relay.port()), "HostURI");
    }

    // Declared before the controller, so it is destroyed after it.
    test::ResettingRelay relay;
    ProfileDataController profile;
};

TEST_F(ProfileIntegrationTest, thePasswordChangeChecksTheOldOneAndChangesTheOneSignInChecks)
{
    auto wrong = await(profile.changePassword("Not@1234", "New@5678"));
    EXPECT_FALSE(wrong.success);
    // Read from the server's store rather than the reply, so a refusal that still changed the
    // password would be caught.
    EXPECT_EQ(stand->users().find("demo.investor")->password, "Demo@1234");

    auto changed = await(profile.changePassword("Demo@1234", "New@5678"));
    EXPECT_TRUE(changed.success) << changed.message;
    EXPECT_EQ(stand->users().find("demo.investor")->password, "New@5678");
}

TEST_F(ProfileIntegrationTest, aMobileChangeShowsInTheProfileOnceItsOtpIsConfirmed)
{
    auto before = await(profile.basicProfile());
    // An ASSERT ends the test here, which protects the dereferences below from an empty payload.
    ASSERT_TRUE(before.payload && before.payload->basicInfo);
    EXPECT_EQ(before.payload->basicInfo->panNumber, "ABCDE1234F");
    EXPECT_EQ(before.payload->basicInfo->mobileNo, "9876543210");
    ASSERT_TRUE(before.payload->fatca && before.payload->fatca->outSideIndiaTaxDetails);
    EXPECT_EQ(before.payload->fatca->outSideIndiaTaxDetails->size(), 2u);

    EXPECT_FALSE(await(profile.changeMobile("9123456780", "ZZZZZ9999Z")).success) << "another PAN";
    EXPECT_TRUE(await(profile.changeMobile("9123456780", "ABCDE1234F")).success);
    EXPECT_TRUE(await(profile.resetRegenerateOtp()).success);
    // A wrong code must leave the change pending: the right one is still accepted below, without a
    // new request.
    EXPECT_FALSE(await(profile.resetVerifyOtp("000000")).success);
    EXPECT_EQ(await(profile.basicProfile()).payload->basicInfo->mobileNo, "9876543210") << "not before the OTP";

    auto confirmed = await(profile.resetVerifyOtp(stand->control().demoOtp()));
    EXPECT_TRUE(confirmed.success) << confirmed.message;
    EXPECT_EQ(await(profile.basicProfile()).payload->basicInfo->mobileNo, "9123456780");
}

TEST_F(ProfileIntegrationTest, aFolioContactChangeShowsInItsDetails)
{
    auto details = await(profile.profileFolioDetails("1029384756"));
    ASSERT_TRUE(details.payload && details.payload->bankDetails) << details.message;
    EXPECT_EQ(details.payload->bankDetails->size(), 3u);
    // The payload is the bare string, not an object with fields.
    EXPECT_EQ(await(profile.folioKyc("1029384756")).payload, Dict("Y"));
    EXPECT_FALSE(await(profile.profileFolioDetails("0000000000")).success) << "not mapped to this investor";

    EXPECT_TRUE(await(profile.changeFolioEmail("new@x.in", "", "5647382910")).success);
    EXPECT_TRUE(await(profile.resetFolioVerifyOtp(stand->control().demoOtp(), "5647382910")).success);
    EXPECT_EQ(await(profile.profileFolioDetails("5647382910")).payload->emailId, "new@x.in");
    // The other folio of the same investor keeps its address, so the change applies to the named
    // folio alone.
    EXPECT_EQ(await(profile.profileFolioDetails("1029384756")).payload->emailId, "asha.verma@example.com");
}

TEST_F(ProfileIntegrationTest, thePictureIsUploadedAndServedFromTheServersHost)
{
    auto image = ui::Image::filled({ 40, 20 }, ui::Color::white());
    // A list rather than a single optional, so that a callback without a URL can be told from one
    // that has not run yet.
    std::vector<std::optional<std::string>> logos;
    profile.updateImage(*image, [&](bool success, std::optional<std::string> const& logoUrl, std::string const&) {
        EXPECT_TRUE(success);
        logos.push_back(logoUrl);
    });
    ASSERT_TRUE(runUntil([&] { return !logos.empty(); }));
    ASSERT_TRUE(logos[0]);
    EXPECT_TRUE(baseDataController().isInvestorHost(*logos[0]));
    EXPECT_EQ(await(profile.basicProfile()).payload->profileImageUrl, logos[0]);
}

TEST_F(SlowLinkProfileTest, aPictureSentForSeveralPhasesIsStored)
{
    // Decoding yields null on malformed data, so the assertion below also guards the hand-built
    // PNG.
    auto image = ui::Image::fromData(noisyPng(480));
    ASSERT_NE(image, nullptr);
    std::vector<std::optional<std::string>> logos;
    auto start = std::chrono::steady_clock::now();
    profile.updateImage(*image, [&](bool success, std::optional<std::string> const& logoUrl, std::string const&) {
        EXPECT_TRUE(success);
        logos.push_back(logoUrl);
    });
    ASSERT_TRUE(runUntil([&] { return !logos.empty(); }));
    // At 32768 bytes a second, passing two seconds takes an upload of more than about 64 KB. That
    // is twice the one-second phase, so a server that gave the whole body a single phase would
    // have cut it off.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the upload outlasts the server's phase";
    ASSERT_TRUE(logos[0]);
    EXPECT_EQ(await(profile.basicProfile()).payload->profileImageUrl, logos[0]);
}

}

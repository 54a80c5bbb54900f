// The request pipeline against scripted replies: what is sent, and the one value each call yields.
#include "app/Modules/BaseDataController/BaseDataController.h"

#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/DataEnvironment.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/json/Dict.h"
#include "platform/net/Session.h"
#include "platform/store/Bundle.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/ui/Image.h"
#include "tests/support/Recorder.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::dataUrl;

namespace {

// Feeds scripted replies to BaseDataController and checks both ends of each call: the request that
// was recorded, and the value or callback that came back. A test scripts the reply first, starts
// the call, runs the shell until the call has ended and reads the records last. Data, token,
// upload and download calls have separate tables because they judge the same status or body
// differently. Stored tokens and recorded requests carry over between the rows of a table, so
// loops sign in again or count from the size they started with.
std::string const generic = "Some error occurred, Please try again.";
// Expected when reachability is off and nothing is sent. A request that was tried and then timed
// out or found no host gets the generic text instead.
std::string const offline = "No internet connection!!!";

// Puts the address together from the controller's own pieces. The token test compares the request
// sent there with the full literal address, so a wrong piece shows up in that test.
std::string tokenUrl()
{
    DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.loginEndPoint() + pieces.apiVersion()
        + endPointPath(EndPointUrl::login);
}

// Sets the status and the raw body and leaves the other fields at their defaults. The body is
// plain text so that rows can script broken JSON; failures without any status use
// FakeReply::failure instead.
net::FakeReply reply(int status, std::string body)
{
    net::FakeReply scripted;
    scripted.status = status;
    scripted.body = std::move(body);
    return scripted;
}

// googletest builds a new fixture for each test, so a test may treat the front of shell.requests()
// as its own first request. What a test installs outside the fixture, such as a data environment
// or default session, it has to put back itself.
class BaseDataControllerTest : public ::testing::Test {
protected:
    test::AppShellEnvironment shell;
    BaseDataController pipeline;
};

// Pins how a reply becomes a DataReply. Of the statuses tried, only 200 can succeed, and then only
// with a JSON true as status. Readable JSON without a usable message gives an empty message, while
// an unreadable body gives the generic one. A 413 with a failed envelope is the one error status
// whose message is kept.
TEST_F(BaseDataControllerTest, dataRequestYieldsOneValueForEachKindOfReply)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        bool success;
        std::string message;
        std::optional<Dict> data;
    };
    Dict folio = { { "folio", "123/45" } };
    // Two near neighbours show the split: {"message":5} parses, but has no status and no text
    // message, so it yields false and "". "<html>oops</html>" does not parse, so it yields false
    // and the generic text. A 201 fails even though its envelope says true.
    Case const cases[] = {
        { "envelope with data", reply(200, R"({"status":true,"message":"Done","data":{"folio":"123/45"}})"), true, "Done", folio },
        { "envelope without data", reply(200, R"({"status":true,"message":"Done"})"), true, "Done", std::nullopt },
        { "failed envelope keeps the server's message and data",
            reply(200, R"({"status":false,"message":"Folio is locked","data":{"folio":"123/45"}})"), false,
            "Folio is locked", folio },
        { "data that is no object", reply(200, R"({"status":true,"message":"Done","data":[1]})"), true, "Done", std::nullopt },
        { "status given as text", reply(200, R"({"status":"true","message":"Done"})"), false, "Done", std::nullopt },
        { "numeric message only", reply(200, R"({"message":5})"), false, "", std::nullopt },
        { "body is an array", reply(200, "[1,2]"), false, "", std::nullopt },
        { "body is a bare number", reply(200, "42"), false, "", std::nullopt },
        { "body is no JSON", reply(200, "<html>oops</html>"), false, generic, std::nullopt },
        { "empty body", reply(200, ""), false, generic, std::nullopt },
        { "201 with an envelope", reply(201, R"({"status":true,"message":"Created"})"), false, generic, std::nullopt },
        { "204", reply(204, ""), false, generic, std::nullopt },
        { "500 with the server's message", reply(500, R"({"status":false,"message":"Database down"})"), false, generic,
            std::nullopt },
        { "404", reply(404, R"({"error":"not found"})"), false, generic, std::nullopt },
        { "413 refused in the server's words, its data unread", reply(413, R"({"status":false,"message":"No room","data":{"folio":"1"}})"),
            false, "No room", std::nullopt },
        { "413 whose envelope claims success", reply(413, R"({"status":true,"message":"Done"})"), false, generic, std::nullopt },
        { "503", reply(503, ""), false, generic, std::nullopt },
        { "time-out", net::FakeReply::failure(net::Error::Kind::TimedOut), false, generic, std::nullopt },
        { "no route to host", net::FakeReply::failure(net::Error::Kind::CannotConnect), false, generic, std::nullopt },
        { "pinning refusal", net::FakeReply::failure(net::Error::Kind::ServerTrustFailed), false, untrustedConnectionMessage, std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Requests pile up over the rows, so each row measures its own growth: the sixth row
        // starts from 5 and must end at 6.
        auto sentBefore = shell.requests().size();
        shell.replies.push_back(c.scripted);
        Recorder<DataReply> events(pipeline.dataRequest(RequestMethod::post, dataUrl(EndPointUrl::folioList),
            Dict { { "pan", "ABCDE1234F" } }, RequestEncoding::JSONEncoding, pipeline.headerParams()));
        ASSERT_TRUE(shell.runUntil([&] { return events.completed(); }));
        // Completion alone does not show that the work is over. Running the clock until idle gives
        // a late retry the chance to appear before the requests are counted.
        shell.clock.runUntilIdle();
        // Fatal on purpose, since front() on an empty list is undefined.
        ASSERT_EQ(events.values().size(), 1u);
        auto const& [success, message, data] = events.values().front();
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(shell.requests().size(), sentBefore + 1) << "sent once, never again on failure";
    }
}

// Checks that the payload reader is called once when the status is true and the data is neither
// missing nor null, and not at all otherwise. A reader that finds nothing usable does not turn the
// success into a failure; the payload is merely empty.
TEST_F(BaseDataControllerTest, theTypedRequestReadsThePayloadOnlyFromASuccessWithData)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        Reply<std::string> expected;
        // Needed because the reply alone cannot tell the cases apart: {"folio":7} and null data
        // both give { true, "Done", nullopt }, but the reader ran once for the first and not at
        // all for the second.
        bool readerAsked;
    };
    // Unlike dataRequest, which drops data that is no object, the typed request hands the text "x"
    // on to the reader. The reader must therefore cope with any JSON type; here dict::string finds
    // no folio in it and returns nothing.
    Case const cases[] = {
        { "success with data", reply(200, R"({"status":true,"message":"Done","data":{"folio":"123/45"}})"),
            { true, "Done", "123/45" }, true },
        { "data the reader cannot use", reply(200, R"({"status":true,"message":"Done","data":{"folio":7}})"),
            { true, "Done", std::nullopt }, true },
        { "data of another JSON type reaches the reader", reply(200, R"({"status":true,"message":"Done","data":"x"})"),
            { true, "Done", std::nullopt }, true },
        { "null data", reply(200, R"({"status":true,"message":"Done","data":null})"), { true, "Done", std::nullopt }, false },
        { "no data", reply(200, R"({"status":true,"message":"Done"})"), { true, "Done", std::nullopt }, false },
        { "a failure with data", reply(200, R"({"status":false,"message":"No folios.","data":{"folio":"1"}})"),
            { false, "No folios.", std::nullopt }, false },
        { "body is no object", reply(200, "[1]"), { false, "", std::nullopt }, false },
        { "body is no JSON", reply(200, "<html>"), { false, generic, std::nullopt }, false },
        { "500", reply(500, R"({"status":true,"message":"x","data":{"folio":"1"}})"), { false, generic, std::nullopt }, false },
        { "time-out", net::FakeReply::failure(net::Error::Kind::TimedOut), { false, generic, std::nullopt }, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.replies.push_back(c.scripted);
        // A new counter for each row, held by shared ownership so that the reader stays valid for
        // as long as the pipeline keeps it.
        auto asked = std::make_shared<int>(0);
        Recorder<Reply<std::string>> events(pipeline.request<std::string>(
            { .endPoint = EndPointUrl::folioList, .method = RequestMethod::get, .encoding = RequestEncoding::URLEncoding },
            [asked](Dict const& data) {
                ++*asked;
                return dict::string(data, "folio");
            }));
        ASSERT_TRUE(shell.runUntil([&] { return events.completed(); }));
        // Comparing whole vectors also checks the number of values: a second value would fail even
        // if it equalled the first.
        EXPECT_EQ(events.values(), (std::vector<Reply<std::string>> { c.expected }));
        EXPECT_EQ(*asked, c.readerAsked ? 1 : 0);
    }
}

// Sorts failures by whether the server may have acted. A time-out, a cut connection, a refused
// redirect, a 500, an unreadable 200 and a 413 without a message leave the outcome open, and each
// kind of write has its own words for that. A readable refusal keeps the server's message. With no
// connection made, an approval says it was not sent, while a save gets the generic text.
TEST_F(BaseDataControllerTest, aKeyedWriteThatGotNoAnswerSaysWhetherItMayHaveTakenEffect)
{
    std::string const unknown = approvalOutcomeUnknownMessage;
    std::string const notSent = approvalNotSentMessage;
    std::string const maybeSaved = saveOutcomeUnknownMessage;
    struct Case {
        char const* why;
        net::FakeReply scripted;
        StatusReply approval;
        StatusReply save;
        // Defaults to false so that only the 503 rows need to name it.
        bool raisesMaintenance = false;
    };
    // The 413 rows show how much hangs on the message. With "No room" the server has plainly
    // refused, so both writes repeat those words. With {"status":false} alone the refusal is not
    // taken as certain, and each write reports an unknown outcome.
    Case const cases[] = {
        { "done", reply(200, R"({"status":true,"message":"Done"})"), { true, "Done", NoPayload {} }, { true, "Done", NoPayload {} } },
        { "refused: the server answered", reply(200, R"({"status":false,"message":"Not allowed"})"),
            { false, "Not allowed", std::nullopt }, { false, "Not allowed", std::nullopt } },
        { "time-out", net::FakeReply::failure(net::Error::Kind::TimedOut), { false, unknown, std::nullopt },
            { false, maybeSaved, std::nullopt } },
        { "cut after it went out", net::FakeReply::failure(net::Error::Kind::OutcomeUnknown), { false, unknown, std::nullopt },
            { false, maybeSaved, std::nullopt } },
        { "no connection made", net::FakeReply::failure(net::Error::Kind::CannotConnect), { false, notSent, std::nullopt },
            { false, generic, std::nullopt } },
        { "redirect refused: the server had it all and answered", net::FakeReply::failure(net::Error::Kind::RedirectRefused),
            { false, unknown, std::nullopt }, { false, maybeSaved, std::nullopt } },
        { "500", reply(500, R"({"status":false,"message":"Database down"})"), { false, unknown, std::nullopt },
            { false, maybeSaved, std::nullopt } },
        { "413: the server refused it in words", reply(413, R"({"status":false,"message":"No room"})"), { false, "No room", std::nullopt },
            { false, "No room", std::nullopt } },
        { "413 without words", reply(413, R"({"status":false})"), { false, unknown, std::nullopt }, { false, maybeSaved, std::nullopt } },
        { "503: the server did not serve it", reply(503, ""), { false, generic, std::nullopt }, { false, generic, std::nullopt },
            true },
        { "503 with a failed envelope", reply(503, R"({"status":false,"message":"Service unavailable"})"),
            { false, generic, std::nullopt }, { false, generic, std::nullopt }, true },
        { "body is no JSON", reply(200, "<html>"), { false, unknown, std::nullopt }, { false, maybeSaved, std::nullopt } },
        { "body is no envelope", reply(200, "[1]"), { false, unknown, std::nullopt }, { false, maybeSaved, std::nullopt } },
    };
    // Shared because the hook below is stored inside the installed environment and must not refer
    // to a local variable that could end before it.
    auto maintenanceAlerts = std::make_shared<int>(0);
    // Starts from a copy of the current environment, so replacing the one hook leaves the others
    // as they were.
    auto environment = dataEnvironment();
    environment.serviceUnavailable = [maintenanceAlerts] { ++*maintenanceAlerts; };
    auto const previous = installDataEnvironment(environment);
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row runs twice, so its reply is queued once per run. The alert counter goes back to
        // zero in between, or the save run of a 503 row would count 2 instead of 1.
        for (auto write : { KeyedWrite::approval, KeyedWrite::save }) {
            *maintenanceAlerts = 0;
            shell.replies.push_back(c.scripted);
            APIRequest request { .endPoint = EndPointUrl::redemptionApproveTransaction, .parameters = Dict::object() };
            // The only field that differs between the two runs, so a difference in wording can
            // come from nothing else.
            request.keyedWrite = write;
            Recorder<StatusReply> events(pipeline.request(request));
            ASSERT_TRUE(shell.runUntil([&] { return events.completed(); }));
            // Lets a late alert arrive before the count is read. Otherwise a row that expects none
            // could pass too early.
            shell.clock.runUntilIdle();
            EXPECT_EQ(events.values(), (std::vector<StatusReply> { write == KeyedWrite::approval ? c.approval : c.save }));
            EXPECT_EQ(*maintenanceAlerts, c.raisesMaintenance ? 1 : 0) << "the maintenance alert is kept";
        }
    }
    // Put back before the closing check, which needs no counting hook, and for the tests that run
    // afterwards in the same process.
    installDataEnvironment(previous);

    // The counterpart to the time-out row above: the same failure, but with keyedWrite left unset,
    // so the reply carries the generic text and no warning about the outcome.
    shell.replies.push_back(net::FakeReply::failure(net::Error::Kind::TimedOut));
    Recorder<StatusReply> lookup(pipeline.request(APIRequest { .endPoint = EndPointUrl::folioList, .parameters = Dict::object() }));
    ASSERT_TRUE(shell.runUntil([&] { return lookup.completed(); }));
    EXPECT_EQ(lookup.values(), (std::vector<StatusReply> { { false, generic, std::nullopt } }))
        << "a request that moves no money may simply be tried again";
}

// Each path segment is encoded on its own, so reserved characters inside a value cannot change the
// shape of the URL. "123/45" becomes "123%2F45" and stays one segment; "a b?#" becomes
// "a%20b%3F%23" and starts neither a query nor a fragment.
TEST_F(BaseDataControllerTest, theTypedRequestBuildsItsUrlFromTheEndpointAndEncodesPathSegments)
{
    // A handler answers whatever arrives, so the two requests can be under way together without a
    // queue of replies to keep in step.
    shell.handler = [](net::FakeTransport::Recorded const&) { return reply(200, R"({"status":true,"message":"ok"})"); };
    Recorder<StatusReply> withSegments(pipeline.request({ .endPoint = EndPointUrl::folioList,
        .method = RequestMethod::get,
        .encoding = RequestEncoding::URLEncoding,
        .extraHeaders = { { "login-type", "OTP" } },
        .pathSegments = { "123/45", "a b?#" } }));
    // Names no method. The parameters are expected in the body, as a form, and not in the query.
    Recorder<StatusReply> onLoginBase(pipeline.request({ .endPoint = EndPointUrl::twoFactorAuth,
        .parameters = Dict { { "grant_type", "password" } }, .encoding = RequestEncoding::URLEncoding }));
    ASSERT_TRUE(shell.runUntil([&] { return withSegments.completed() && onLoginBase.completed(); }));

    auto sent = shell.requests();
    // Fatal because the checks below index both entries. They also rely on the requests being
    // recorded in the order they were started.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, dataUrl(EndPointUrl::folioList) + "/123%2F45/a%20b%3F%23");
    EXPECT_EQ(sent[0].headers.value("login-type"), "OTP");
    EXPECT_EQ(sent[0].headers.value("app-type"), "M") << "the common headers with the extra ones";
    DataControllerProtocol pieces;
    EXPECT_EQ(sent[1].url, pieces.internetProtocol() + pieces.hostURI() + pieces.loginEndPoint()
            + endPointPath(EndPointUrl::twoFactorAuth))
        << "the login base, without the API version";
    EXPECT_EQ(sent[1].body, "grant_type=password");
    EXPECT_EQ(withSegments.values(), (std::vector<StatusReply> { { true, "ok", NoPayload {} } }));
}

// Covers the data, token and image calls while reachability is off. The replies are read before
// the clock has been run, which proves that they do not wait for a scheduled step.
TEST_F(BaseDataControllerTest, withoutAConnectionNothingIsSentAndNoSessionIsMade)
{
    shell.reachability->setReachable(false);
    Recorder<DataReply> data(pipeline.dataRequest(RequestMethod::get, dataUrl(EndPointUrl::folioList), std::nullopt,
        RequestEncoding::URLEncoding, pipeline.headerParams()));
    Recorder<OAuthReply> token(pipeline.oAuthRequest(RequestMethod::post, tokenUrl(), Dict { { "otp", "123456" } },
        RequestEncoding::URLEncoding, pipeline.headerParams()));
    // Starts as true so that the check below proves the callback ran. Starting from false, a
    // callback that was dropped would look the same as a failed download.
    bool downloaded = true;
    pipeline.downloadImageRequest("https://localhost:8443/logo.png", std::nullopt,
        [&](bool success, std::shared_ptr<ui::Image> image) { downloaded = success || image; });

    ASSERT_EQ(data.values().size(), 1u) << "delivered at once";
    EXPECT_EQ(data.values().front(), (DataReply { false, offline, std::nullopt }));
    EXPECT_TRUE(data.completed());
    EXPECT_EQ(token.values(), (std::vector<OAuthReply> { { false, offline } }));
    EXPECT_FALSE(downloaded);
    // Only now is the clock run, so that a session or request put off until later would show up in
    // the two checks that follow.
    shell.clock.runUntilIdle();
    EXPECT_EQ(shell.delegate->sessionManager, nullptr);
    EXPECT_TRUE(shell.transports.empty());
}

// Shows where URL-encoded parameters end up: in the query for GET and DELETE, in the body for
// PATCH. The PUT sends JSON instead. All four carry on over one session.
TEST_F(BaseDataControllerTest, requestsCarryTheCommonHeadersAndEncodeTheirParameters)
{
    shell.signIn("OLD");
    shell.handler = [](auto const&) { return net::FakeReply::json(R"({"status":true,"message":""})"); };
    auto headers = pipeline.headerParams();
    // Added to this copy of the headers only; the three other requests ask headerParams() for a
    // fresh set.
    headers["applicationPlatform"] = "IOS";
    Recorder<DataReply> query(pipeline.dataRequest(RequestMethod::get, dataUrl(EndPointUrl::folioList),
        Dict { { "type", "ALL" }, { "page", 2 } }, RequestEncoding::URLEncoding, headers));
    Recorder<DataReply> json(pipeline.dataRequest(RequestMethod::put, dataUrl(EndPointUrl::changeEmail),
        Dict { { "email", "a@b.in" } }, RequestEncoding::JSONEncoding, pipeline.headerParams()));
    Recorder<DataReply> form(pipeline.dataRequest(RequestMethod::delete_, dataUrl(EndPointUrl::deleteFavourite),
        Dict { { "id", "7" } }, RequestEncoding::URLEncoding, pipeline.headerParams()));
    Recorder<DataReply> patch(pipeline.dataRequest(RequestMethod::patch, dataUrl(EndPointUrl::deleteFatca),
        Dict { { "id", "7" } }, RequestEncoding::URLEncoding, pipeline.headerParams()));
    // Waits for the last request only. The count below then confirms that the three earlier ones
    // went out as well.
    ASSERT_TRUE(shell.runUntil([&] { return patch.completed(); }));

    auto sent = shell.requests();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].method, "GET");
    // The parameters were given as type, then page, but are expected in key order, with the number
    // 2 written as text.
    EXPECT_EQ(sent[0].url, "https://localhost:8443/api/v1/folio/list?page=2&type=ALL");
    EXPECT_EQ(sent[0].headers.value("Authorization"), "bearer OLD");
    EXPECT_EQ(sent[0].headers.value("app-type"), "M");
    EXPECT_EQ(sent[0].headers.value("appVersion"), store::Bundle::main().string("CFBundleShortVersionString"));
    EXPECT_EQ(sent[0].headers.value("applicationPlatform"), "IOS");
    EXPECT_EQ(sent[0].headers.value("User-Agent"),
        store::deploymentSecret(store::DeploymentSecret::UserAgentPrefix) + "/"
            + store::Bundle::main().string("CFBundleShortVersionString").value_or(""));
    EXPECT_EQ(sent[1].method, "PUT");
    EXPECT_EQ(dict::parse(sent[1].body), (Dict { { "email", "a@b.in" } }));
    EXPECT_EQ(sent[1].headers.value("Content-Type"), "application/json");
    EXPECT_EQ(sent[2].method, "DELETE");
    EXPECT_EQ(sent[2].url, "https://localhost:8443/api/v1/deleteFavouriteTransaction?id=7");
    EXPECT_EQ(sent[3].method, "PATCH");
    EXPECT_EQ(sent[3].body, "id=7");
    // Only the beginning is compared, since a content type may be followed by parameters such as a
    // charset.
    EXPECT_TRUE(sent[3].headers.value("Content-Type").value_or("").starts_with("application/x-www-form-urlencoded"));
    EXPECT_EQ(shell.transports.size(), 1u) << "one pinned session for all";
}

// A token reply counts as a success only if its access token and token type are both texts that
// are not empty; anything else must leave the stored pair untouched. No row may start a token
// refresh, not even the 401, because this call is itself the one that fetches tokens.
TEST_F(BaseDataControllerTest, tokenRequestStoresOnlyUsableTokens)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        OAuthReply expected;
        bool stores;
    };
    // The first row has no status member and still succeeds, so the tokens decide and not the
    // envelope. The two 503 rows differ in the body: an empty one gives the generic text, while
    // {"status":false} is read as an envelope without a message and gives "".
    Case const cases[] = {
        { "tokens", reply(200, R"({"access_token":"A2","refresh_token":"R2","token_type":"bearer","message":"Welcome"})"),
            { true, "Welcome", NoPayload {} }, true },
        { "failed envelope", reply(200, R"({"status":false,"message":"Wrong OTP"})"), { false, "Wrong OTP" }, false },
        { "no access token", reply(200, R"({"refresh_token":"R2","token_type":"bearer"})"), { false, generic }, false },
        { "empty token type", reply(200, R"({"access_token":"A2","refresh_token":"R2","token_type":""})"), { false, generic },
            false },
        { "token that is no text", reply(200, R"({"access_token":7,"token_type":"bearer"})"), { false, generic }, false },
        { "body is no object", reply(200, "[]"), { false, generic }, false },
        { "body is no JSON", reply(200, "tokens"), { false, generic }, false },
        { "401 starts no refresh", reply(401, R"({"error":"unauthorized"})"), { false, generic }, false },
        { "400", reply(400, R"({"error":"invalid_grant"})"), { false, generic }, false },
        { "503 without a body", reply(503, ""), { false, generic }, false },
        { "503 with a JSON body", reply(503, R"({"status":false})"), { false, "" }, false },
        { "transport error", net::FakeReply::failure(net::Error::Kind::CannotConnect), { false, generic }, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Repeated for each row because the first one stores A2 and R2. Without it the second row
        // would find A2 where it expects OLD.
        shell.signIn("OLD", "R1");
        auto sentBefore = shell.requests().size();
        shell.replies.push_back(c.scripted);
        Recorder<OAuthReply> result(pipeline.oAuthRequest(RequestMethod::post, tokenUrl(),
            Dict { { "otp", "123456" }, { "grant_type", "otp" } }, RequestEncoding::URLEncoding, pipeline.headerParams()));
        ASSERT_TRUE(shell.runUntil([&] { return result.completed(); }));
        EXPECT_EQ(result.values(), (std::vector<OAuthReply> { c.expected }));
        EXPECT_EQ(shell.requests().size(), sentBefore + 1);
        EXPECT_EQ(ZORVUserDefault::getAccessToken(), c.stores ? "A2" : "OLD");
        EXPECT_EQ(ZORVUserDefault::refreshToken(), c.stores ? "R2" : "R1");
        // Fatal because the next line dereferences the handler.
        ASSERT_NE(shell.oAuthHandler(), nullptr);
        EXPECT_FALSE(shell.oAuthHandler()->isRefreshing());
    }
    // The first row's request stands for all, as each row sends the same one. Its body again has
    // the keys in order: grant_type before otp, although otp was given first.
    auto sent = shell.requests().front();
    EXPECT_EQ(sent.url, "https://localhost:8443/auth/v1/oauth/token");
    EXPECT_EQ(sent.body, "grant_type=otp&otp=123456");
}

// The callback receives the parsed body and the error separately, and one does not rule out the
// other. The 400 delivers both, so a caller can show the server's message, while a 200 with the
// body "ok" delivers only an error.
TEST_F(BaseDataControllerTest, uploadSendsOneJpegPartAndPassesAnyReadableBody)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        bool success;
        bool hasBody;
        bool hasError;
    };
    Case const cases[] = {
        { "accepted", reply(200, R"({"status":true,"message":"Uploaded"})"), true, true, false },
        { "refused, with the server's message", reply(400, R"({"status":false,"message":"Too large"})"), false, true, true },
        { "body is no JSON", reply(200, "ok"), false, false, true },
        { "transport error", net::FakeReply::failure(net::Error::Kind::TimedOut), false, false, true },
    };
    auto image = ui::Image::filled({ 4, 4 }, ui::Color::gray());
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.replies.push_back(c.scripted);
        // These locals are captured by reference, so the callback has to run within this
        // iteration. Waiting for the first call and then running until idle sees to that, and also
        // exposes a second call.
        int calls = 0;
        bool success = false;
        std::optional<Dict> body;
        std::optional<net::Error> error;
        pipeline.uploadImageRequest(*image, dataUrl(EndPointUrl::updateProfileImage),
            [&](bool ok, std::optional<Dict> const& parsed, std::optional<net::Error> const& failure) {
                ++calls;
                success = ok;
                body = parsed;
                error = failure;
            });
        ASSERT_TRUE(shell.runUntil([&] { return calls > 0; }));
        shell.clock.runUntilIdle();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(body.has_value(), c.hasBody);
        EXPECT_EQ(error.has_value(), c.hasError);
        if (c.hasBody) {
            EXPECT_EQ(*body, *dict::parse(c.scripted.body));
        }
    }
    auto sent = shell.requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://localhost:8443/api/v1/profile/upload/logo");
    EXPECT_TRUE(sent.headers.value("Content-Type").value_or("").starts_with("multipart/form-data; boundary="));
    // Fragments are searched for because the multipart boundary is not known here, which rules out
    // comparing the whole body.
    EXPECT_NE(sent.body.find("Content-Disposition: form-data; name=\"file\"; filename=\"image.jpeg\""), std::string::npos);
    EXPECT_NE(sent.body.find("Content-Type: image/jpeg"), std::string::npos);
    EXPECT_NE(sent.body.find("\xFF\xD8\xFF"), std::string::npos) << "JPEG bytes";
    EXPECT_EQ(sent.headers.value("app-type"), "M");

    int calls = 0;
    auto png = ui::Image::filled({ 4, 4 }, ui::Color::gray())->pngData();
    // A view over the vector's own bytes, used only to find the chunk name. Changing one byte in
    // place keeps the view valid, whereas resizing the vector might not.
    std::string_view text(reinterpret_cast<char const*>(png.data()), png.size());
    // In a PNG the chunk's data follows its four-letter name, so +4 and +5 are the two-byte zlib
    // header and +6 is the first byte of compressed pixels. Flipping it spoils the pixels, while
    // the IHDR chunk with the size comes earlier and stays intact.
    png[text.find("IDAT") + 6] ^= 0xFF; // the size reads, the pixels do not
    auto undecodable = ui::Image::fromData(png);
    // The image must still load from the damaged bytes, or the upload below would never reach the
    // encoding step it is meant to test.
    ASSERT_NE(undecodable, nullptr);
    // No reply is queued, because the failure has to come from the pipeline itself before anything
    // is sent.
    pipeline.uploadImageRequest(*undecodable, dataUrl(EndPointUrl::updateProfileImage),
        [&](bool ok, std::optional<Dict> const&, std::optional<net::Error> const& failure) {
            ++calls;
            EXPECT_FALSE(ok);
            EXPECT_TRUE(failure.has_value());
        });
    shell.clock.runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shell.requests().size(), std::size(cases)) << "an image that cannot be encoded is not sent";
}

// The flag and the image answer different questions: success means that some bytes arrived, and
// the image is set only if they decode. A PNG with status 404 gives both, a web page gives success
// without an image, and an empty body gives neither.
TEST_F(BaseDataControllerTest, downloadReadsTheBytesWhateverTheStatus)
{
    // A transport of its own for the default session. Outside pictures are recorded here and
    // pinned requests in the shell, so each check can tell which route a download took.
    auto transport = std::make_shared<net::FakeTransport>();
    auto previous = net::Session::installDefaultSession(net::Session::make({}, transport));
    auto png = ui::Image::filled({ 3, 2 }, ui::Color::white())->pngData();
    struct Case {
        char const* why;
        net::FakeReply scripted;
        bool success;
        bool hasImage;
    };
    Case const cases[] = {
        { "an image", reply(200, std::string(png.begin(), png.end())), true, true },
        { "an image with an error status", reply(404, std::string(png.begin(), png.end())), true, true },
        { "a web page", reply(200, "<html></html>"), true, false },
        { "empty body", reply(200, ""), false, false },
        { "transport error", net::FakeReply::failure(net::Error::Kind::CannotConnect), false, false },
    };
    // Signed in first, so that there is a token which could be sent. Without one, the missing
    // Authorization header checked below would prove nothing.
    shell.signIn("OLD");
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        transport->enqueue(c.scripted);
        // Records each call as a pair, so the comparison fails if the callback runs twice or not
        // at all.
        std::vector<std::pair<bool, bool>> calls;
        pipeline.downloadImageRequest("https://images.example.test/logo.png", pipeline.headerParams(),
            [&](bool success, std::shared_ptr<ui::Image> image) { calls.emplace_back(success, image != nullptr); });
        shell.clock.runUntilIdle();
        EXPECT_EQ(calls, (std::vector<std::pair<bool, bool>> { { c.success, c.hasImage } }));
    }
    ASSERT_EQ(transport->requests().size(), std::size(cases));
    EXPECT_EQ(transport->requests().front().method, "GET");
    EXPECT_EQ(transport->requests().front().headers.value("app-type"), "M");
    EXPECT_FALSE(transport->requests().front().headers.contains("Authorization")) << "credentials stay with the investor host";
    EXPECT_TRUE(shell.transports.empty()) << "an outside image does not use the pinned session";

    // The investor's own pictures come over the pinned session, with the token, and a 401 there
    // starts no refresh.
    shell.replies.push_back(reply(401, ""));
    std::vector<bool> calls;
    // Passes the same headerParams() as the outside downloads, so it is the address that decides
    // about the session and the token. The result is false because the 401 has an empty body, just
    // like the empty 200 above.
    pipeline.downloadImageRequest(dataUrl(EndPointUrl::getCarouselImages) + "/1.png", pipeline.headerParams(),
        [&](bool success, std::shared_ptr<ui::Image>) { calls.push_back(success); });
    shell.clock.runUntilIdle();
    EXPECT_EQ(calls, (std::vector<bool> { false }));
    // One request and no more: the 401 does not cause the picture to be fetched again.
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests().front().headers.value("Authorization"), "bearer OLD");
    EXPECT_FALSE(shell.oAuthHandler()->isRefreshing());
    // Unchanged since the loop, so the investor's picture did not also go through the default
    // session.
    EXPECT_EQ(transport->requests().size(), std::size(cases));
    // The default session outlives this test, so the earlier one is put back; later tests would
    // otherwise talk to this fake transport.
    net::Session::installDefaultSession(previous);
}

}

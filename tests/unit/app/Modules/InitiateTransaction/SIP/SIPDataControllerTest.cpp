// The SIP endpoints on the wire: the SIP body, the paths and queries, and how replies are read.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace plenwick;
using test::Recorder;

namespace {

// Reading an empty object yields a request whose nested parts exist but hold nothing, unlike a
// default-constructed SipRequestModel, which has no instalment part. Tests rely on this when they
// write through distributorModel without creating it.
SipRequestModel emptyRequest()
{
    return *SipRequestModel::fromDict(Dict::object());
}

// The top-up flag has three states on the wire: left out when there is no instalment part, false
// when that part has no top-up, and true when it has one.
TEST(SipBodyTest, theEmptyRequestSendsOnlyTheFixedMembers)
{
    EXPECT_EQ(SIPDataController::requestDictionary(emptyRequest()),
        Dict::parse(R"({"formType":"SIP","primaryFlag":true,"isTillPerpetuityvm":true,"sipTopupEnabled":false})"));
    SipRequestModel bare;
    EXPECT_EQ(SIPDataController::requestDictionary(bare), Dict::parse(R"({"formType":"SIP","primaryFlag":true,"isTillPerpetuityvm":true})"))
        << "no instalment part, no top-up flag";
    // The presence of the top-up part decides, not its contents: an empty one still turns the flag
    // on and sends an empty topupDetails object.
    bare.transferOptionModel = SipTransferOptionModel { .sipTopUpModel = SIPTopUpModel {} };
    EXPECT_EQ(SIPDataController::requestDictionary(bare),
        Dict::parse(R"({"formType":"SIP","primaryFlag":true,"isTillPerpetuityvm":true,"sipTopupEnabled":true,"topupDetails":{}})"));
}

TEST(SipBodyTest, aFullRequestNestsTopUpAndMandateAndRebuildsWithoutThem)
{
    auto request = emptyRequest();
    request.transactionId = "T9";
    request.folioId = "1029384756";
    request.isFromFavorite = true;
    request.investorNameBasedOnFolio = "Asha";
    request.distributorModel->euinOpted = "N";
    request.schemeModel = TargetSchemeModel { .schemeCode = "EQ01G", .dividendOption = "Z", .investmentOption = "GROWTH",
        .schemeName = "Large Cap", .schemeType = "EQUITY" };
    // The instalment's names change on the wire: amount becomes installmentAmount, endDate toDate,
    // startDate sipDate and day sipDay. The top-up's own amount and frequency do not clash with
    // them because they are nested under topupDetails.
    request.transferOptionModel = SipTransferOptionModel { .amount = 2500, .endDate = "05-Dec-2040", .startDate = "05-Aug-2025",
        .frequency = "OM", .day = "5",
        .sipTopUpModel = SIPTopUpModel { .amount = 500, .frequency = "Y", .capAmount = 10000, .percentage = 10.1f } };
    // Starts from an empty payment part, so bankDetailsForECS can contain only what the following
    // lines set.
    request.paymentInfoModel = PaymentInfoModel {};
    request.paymentInfoModel->paymentMode = "EC";
    request.paymentInfoModel->bankName = "Harbour Bank";
    request.paymentInfoModel->accountNumber = "501";
    request.paymentInfoModel->payoutId = "E1";
    request.paymentInfoModel->netBankingUrl = "https://nb";
    request.paymentInfoModel->bankCode = "HDF";
    auto body = SIPDataController::requestDictionary(request);
    // Compared as parsed values, so neither key order nor the line breaks in the literal matter.
    EXPECT_EQ(body, Dict::parse(R"({"formType":"SIP","id":"T9","folioNumber":"1029384756","primaryFlag":true,
        "isTillPerpetuityvm":true,"euinOpted":"N","schemeCode":"EQ01G","dividendOption":"Z","investmentOption":"GROWTH",
        "schemeType":"EQUITY","installmentAmount":2500.0,"toDate":"05-Dec-2040","sipDate":"05-Aug-2025","sipDay":"5",
        "frequency":"OM","sipTopupEnabled":true,
        "topupDetails":{"amount":500.0,"frequency":"Y","capAmount":10000.0,"percentage":10.1},
        "bankDetailsForECS":{"accNumber":"501","bankName":"Harbour Bank","payoutId":"E1","paymentOption":"EC",
            "netBankingUrl":"https://nb"}})"))
        << "the percentage as the float's own text; no scheme name, flags or bank code";
    // Widening the float 10.1f to a double gives about 10.10000038, which would be written out
    // with those extra digits. Searching the text for 10.100000 catches this even if the
    // comparison of values were to be loosened.
    EXPECT_EQ(body.dump().find("10.100000"), std::string::npos);

    // Feeding the body back shows what a rebuilt request loses: the nested bank details and top-up
    // details are not read, so code that needs them must carry them over itself.
    auto rebuilt = SipRequestModel::fromDict(body);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->transactionId, "T9");
    EXPECT_EQ(rebuilt->folioId, "1029384756");
    EXPECT_FALSE(rebuilt->paymentInfoModel);
    ASSERT_TRUE(rebuilt->transferOptionModel);
    // Absent although the body had topupDetails. The instalment part's own reader does create a
    // top-up part, as the next test shows, so the result depends on which reader is used.
    EXPECT_FALSE(rebuilt->transferOptionModel->sipTopUpModel);
    EXPECT_EQ(rebuilt->transferOptionModel->amount, 2500);
    EXPECT_EQ(rebuilt->transferOptionModel->day, "5");
    // The body carries EQUITY under schemeType, yet the rebuilt scheme has no type.
    EXPECT_EQ(rebuilt->schemeModel->schemeType, std::nullopt);
}

TEST(SipModelsTest, readersKeepOnlyValuesOfTheirOwnType)
{
    // Each value has a type its field does not accept or a key that two parts read: the amount is
    // text, the day is a number, and frequency serves both the instalment and the top-up. Nothing
    // is converted, so "2500" does not become 2500.
    auto part = SipTransferOptionModel::fromDict(Dict::parse(R"({"installmentAmount":"2500","sipDay":5,"frequency":"OM",
        "percentage":10.5,"amount":100})"));
    EXPECT_EQ(part.amount, std::nullopt);
    EXPECT_EQ(part.day, std::nullopt);
    ASSERT_TRUE(part.sipTopUpModel) << "a part read from a record has a top-up part";
    EXPECT_EQ(part.sipTopUpModel->frequency, "OM") << "the two share the key";
    // 10.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(part.sipTopUpModel->percentage, 10.5f);

    // One kind of mismatch per key: text where a number belongs, a fraction where a count belongs,
    // text where a flag belongs, and null. Each leaves just its own field absent; the well-typed
    // neighbours are still read.
    auto rules = SipSchemeValidationModel::fromDict(Dict::parse(R"({"monMinAmt":"1000","dailyMinInstallmentNumber":30,
        "monMinInstallmentNumber":30.5,"quarterlyMinInstallmentNumber":"4","isGrowth":"true","dividendPayoutApplicable":null,
        "topupAmtMultiples":5,"topupPercentageMultples":5,"quarterlyMinAmt":1500})"));
    EXPECT_EQ(rules.monMinAmt, std::nullopt);
    EXPECT_EQ(rules.dailyMinInstallmentNumber, 30);
    EXPECT_EQ(rules.monMinInstallmentNumber, std::nullopt);
    EXPECT_EQ(rules.quarterlyMinInstallmentNumber, std::nullopt);
    EXPECT_EQ(rules.isGrowth, std::nullopt);
    EXPECT_EQ(rules.dividendPayoutApplicable, std::nullopt);
    EXPECT_EQ(rules.topupAmtMultples, std::nullopt) << "only the server's own spelling";
    EXPECT_EQ(rules.topupPercentageMultples, 5);
    EXPECT_EQ(rules.quarterlyMinAmt, 1500);
}

class SIPDataControllerTest : public ::testing::Test {
protected:
    // Runs once the members exist, so each test begins signed in before its first call.
    SIPDataControllerTest() { shell.signIn("TOKEN"); }

    // Subscribes to the call, runs the shell until it completes and returns only the requests made
    // meanwhile. A reply must be queued beforehand if the call goes to the network. Pass a vector
    // to receive the replies as well.
    template<class Reply>
    std::vector<net::FakeTransport::Recorded> send(rx::Observable<Reply> const& call, std::vector<Reply>* replies = nullptr)
    {
        // The shell's list keeps growing during a test, so the earlier length marks where this
        // call's requests begin.
        auto before = shell.requests().size();
        Recorder<Reply> recorder(call);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        if (replies)
            *replies = recorder.values();
        // Kept in one local so that both iterators below come from the same container.
        auto all = shell.requests();
        return { all.begin() + static_cast<long>(before), all.end() };
    }

    // Built from the app's own address pieces, so the cases spell out only the path and stay valid
    // whichever host is set up.
    static std::string base()
    {
        DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    // Declared before the controller, so it is constructed first and destroyed last.
    test::AppShellEnvironment shell;
    SIPDataController controller;
};

TEST_F(SIPDataControllerTest, eachOperationSendsItsMethodPathAndBody)
{
    struct Case {
        char const* why;
        // Stored as a function because the call may run only after the loop has queued its reply;
        // sending while the table is being built would find none.
        std::function<std::vector<net::FakeTransport::Recorded>()> send;
        std::string method;
        std::string path;
        Dict body; // null: no body
    };
    auto& c = controller;
    auto request = emptyRequest();
    request.folioId = "F1";
    // The extra key shows that this body goes out as given, without a model picking out the
    // members it knows.
    Dict topUp { { "folioNumber", "F1" }, { "anything", 1 } };
    Case const cases[] = {
        { "scheme rules with the caller's parameters", [&] { return send(c.schemeValidation(Dict { { "schemeCode", "S1" } }, TransactType::sip)); },
            "POST", "/schemeValidation/sip", Dict { { "schemeCode", "S1" } } },
        { "save", [&] { return send(c.saveSipTransaction(request)); }, "POST", "/transaction/sip/save",
            SIPDataController::requestDictionary(request) },
        { "approve", [&] { return send(c.approveSipTransaction(request)); }, "POST", "/transaction/sip/approve",
            SIPDataController::requestDictionary(request) },
        { "e-mandate banks", [&] { return send(c.bankList(TransactType::sip)); }, "GET", "/bank/list/sip", nullptr },
        { "non-business dates, the code a query value", [&] { return send(c.nonBusinessDays("A B&C=D")); }, "GET",
            "/nonBusinessDate?schemeCode=A%20B%26C%3DD", nullptr },
        { "a running SIP's top-up as given", [&] { return send(c.exstingTopUpSIPTransaction(topUp)); }, "POST",
            "/transaction/existing/sip/topup/approve", topUp },
    };
    for (auto const& item : cases) {
        SCOPED_TRACE(item.why);
        // One reply is queued for one expected request, so nothing is left over to answer the next
        // case.
        shell.replies.push_back(test::envelope(true, "OK", Dict::object()));
        auto sent = item.send();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, item.method);
        EXPECT_EQ(sent[0].url, base() + item.path);
        // The nullptr in the table becomes a null Dict, which stands for a request without a body;
        // empty text must not reach the parser.
        if (item.body.is_null())
            EXPECT_TRUE(sent[0].body.empty());
        else
            EXPECT_EQ(Dict::parse(sent[0].body), item.body);
    }
    EXPECT_EQ(controller.completeURLforBankList(EndPointUrl::bankListForPayment, TransactType::sip), base() + "/bank/list/sip");

    std::vector<NonBusinessDaysReply> noCode;
    // No reply is queued because none is needed: the observable completes by itself with a single
    // failed reply, so a caller still gets an answer to act on.
    EXPECT_TRUE(send(controller.nonBusinessDays(""), &noCode).empty()) << "nothing is sent without a scheme code";
    ASSERT_EQ(noCode.size(), 1u);
    EXPECT_FALSE(noCode[0].success);
}

TEST_F(SIPDataControllerTest, repliesAreReadIntoTheirModels)
{
    // Replies are used in the order they are queued, so the empty list goes to the first call and
    // the object without a list to the second. The model keeps the two apart: an empty vector
    // against no vector.
    shell.replies.push_back(test::envelope(true, "OK", Dict::parse(R"({"bankList":[]})")));
    shell.replies.push_back(test::envelope(true, "OK", Dict::object()));
    std::vector<SipBankListReply> empty, none;
    send(controller.bankList(TransactType::sip), &empty);
    send(controller.bankList(TransactType::sip), &none);
    EXPECT_EQ(empty, (std::vector<SipBankListReply> { { true, "OK", std::vector<BankNameModel> {} } }));
    EXPECT_EQ(none, (std::vector<SipBankListReply> { { true, "OK", std::nullopt } })) << "data without a list";

    // A date read in one zone and written in another can slip by a day: midnight on 07-Jun in
    // Kolkata is 18:30 on 06-Jun in UTC. Running both zones shows that reading and formatting
    // agree.
    for (auto zone : { "UTC", "Asia/Kolkata" }) {
        SCOPED_TRACE(zone);
        shell.clock.setTimeZone(zone);
        // Of the three entries only 07-Jun-2025 is a real date. The empty text and 31-Feb are
        // dropped one by one, without losing the rest of the list.
        shell.replies.push_back(test::envelope(true, "OK",
            Dict::parse(R"({"nonBuisnessDates":["","07-Jun-2025","31-Feb-2025"],"currentDate":"02-Jun-2025"})")));
        std::vector<NonBusinessDaysReply> days;
        send(controller.nonBusinessDays("S1"), &days);
        ASSERT_EQ(days.size(), 1u);
        ASSERT_TRUE(days[0].payload);
        DateFormatter check("dd-MMM-yyyy");
        ASSERT_EQ(days[0].payload->nonBuisessDates.size(), 1u);
        EXPECT_EQ(check.stringFrom(days[0].payload->nonBuisessDates[0]), "07-Jun-2025");
        ASSERT_TRUE(days[0].payload->currentDate);
        EXPECT_EQ(check.stringFrom(*days[0].payload->currentDate), "02-Jun-2025");
    }
    // A wrong type is treated more strictly than a bad date: the number 3 discards the whole list,
    // including the valid 07-Jun-2025 before it. The numeric currentDate is left absent too, so
    // the payload equals a default one.
    shell.replies.push_back(test::envelope(true, "OK", Dict::parse(R"({"nonBuisnessDates":["07-Jun-2025",3],"currentDate":5})")));
    std::vector<NonBusinessDaysReply> mixed;
    send(controller.nonBusinessDays("S1"), &mixed);
    ASSERT_TRUE(mixed.at(0).payload);
    EXPECT_EQ(*mixed[0].payload, NonBusinessDaysModel {}) << "a list with a number in it is no list of dates";

    // The refusal carries data on purpose, to show that an unsuccessful reply gives no payload
    // whatever it contains; only the flag and message get through.
    shell.replies.push_back(test::envelope(false, "Denied", Dict::parse(R"({"srnNo":"S"})")));
    std::vector<SipApproveReply> refused;
    send(controller.approveSipTransaction(emptyRequest()), &refused);
    EXPECT_EQ(refused, (std::vector<SipApproveReply> { { false, "Denied", std::nullopt } }));
}

}

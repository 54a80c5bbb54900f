// The folio details view model: what each reply stores, what the folio screens read from it,
// and which lookups share one request.
#include "app/Modules/Profile/ViewModel/FolioDetailViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Subjects.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/unit/app/Modules/Profile/FakeFolioDetail.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

class FolioDetailViewModelTest : public ::testing::Test {
protected:
    /// Runs one KYC lookup answered with `reply`.
    void kycReply(Reply<Dict> reply)
    {
        // The reply waits in the fake until the recorder below subscribes, so it has to be queued
        // first.
        api->kycReplies.push_back(rx::Observable<Reply<Dict>>::just(std::move(reply)));
        // The recorder is what starts the lookup, and it has to live until the clock has run. The
        // values it gathers are not needed here; the tests read the view model.
        Recorder<StatusReply> done(viewModel->folioKycDetails(api, "F1"));
        clock.runUntilIdle();
    }

    // Runs one details lookup that succeeds with a record parsed from `data`, by the same order of
    // steps as kycReply.
    void detailsReply(Dict const& data)
    {
        api->detailReplies.push_back(rx::Observable<FolioDetailReply>::just(
            FolioDetailReply { true, "ok", ProfileFolioDetailModel::fromDict(data) }));
        Recorder<StatusReply> done(viewModel->folioDetails(api, "F1"));
        clock.runUntilIdle();
    }

    // The first member, so the manual clock is in place before the API and the view model are
    // built.
    test::ManualClockScope clock;
    std::shared_ptr<test::FakeFolioDetail> api = std::make_shared<test::FakeFolioDetail>();
    std::shared_ptr<FolioDetailViewModel> viewModel = std::make_shared<FolioDetailViewModel>();
};

TEST_F(FolioDetailViewModelTest, beforeAnyReplyEveryReadHasItsDefault)
{
    EXPECT_EQ(viewModel->kycStatus(), "");
    // With no reply the colour is already the red of an incomplete KYC, although the text is still
    // empty.
    EXPECT_EQ(viewModel->kycStatusColor(), ui::Color::rgb255(242, 22, 22));
    EXPECT_EQ(viewModel->fatcaString(), "NA");
    EXPECT_EQ(viewModel->aadhaarStatus(), "NA");
    EXPECT_EQ(viewModel->guardianAadhaarStatus(), "NA");
    EXPECT_EQ(viewModel->emailId(), "");
    EXPECT_FALSE(viewModel->isGuardianDetailAvailable());
    // Not known yet is kept apart from false.
    EXPECT_EQ(viewModel->cobmEnabled(), std::nullopt);
    EXPECT_TRUE(viewModel->payoutBankVMS().empty());
    EXPECT_TRUE(viewModel->nomineesVMs().empty());
}

TEST_F(FolioDetailViewModelTest, theKycFlagReadsCompleteOnlyForExactlyY)
{
    struct Case {
        char const* why;
        // A Dict and not a string, so that one case can send a number.
        Dict flag;
        char const* status;
        ui::Color color;
    };
    auto const green = ui::Color::rgb255(57, 181, 74);
    auto const red = ui::Color::rgb255(242, 22, 22);
    Case const cases[] = {
        { "Y", "Y", "Complete", green },
        { "small y", "y", "Incomplete", red },
        { "a blank before", " Y", "Incomplete", red },
        { "empty", "", "Incomplete", red },
        { "a number stores nothing: the empty flag stays", 1, "Incomplete", red },
    };
    // One view model goes through all the cases, so their order counts: the number comes after the
    // empty flag and leaves that in place. Straight after "Y" it would read Complete.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        kycReply({ true, "ok", c.flag });
        EXPECT_EQ(viewModel->kycStatus(), c.status);
        EXPECT_EQ(viewModel->kycStatusColor(), c.color);
    }
    // Back to Complete first, so a failed lookup that wiped the flag would show.
    kycReply({ true, "ok", "Y" });
    kycReply({ false, "Server busy", std::nullopt });
    EXPECT_EQ(viewModel->kycStatus(), "Complete") << "a failed lookup keeps what the last one said";
}

TEST_F(FolioDetailViewModelTest, aRecordGivesTheTextsAndRowsAndANewOneReplacesItWhole)
{
    detailsReply(Dict {
        { "folioHoldingMode", "Single" },
        { "contactDetails", Dict { { "emailId", "a@x.in" }, { "mobileNumber", 9876543210 } } },
        { "guardianDetails", Dict { { "name", "G" } } },
        { "bankDetails", Dict::array({ Dict { { "bankName", "Alpha" } } }) },
        { "nominees", Dict::array({ Dict { { "firstName", "N" } } }) },
        { "cobmEnabled", true },
    });
    EXPECT_EQ(viewModel->folioHoldingMode(), "Single");
    EXPECT_EQ(viewModel->emailId(), "a@x.in");
    // The record carries the mobile as a JSON number, which is not turned into text.
    EXPECT_EQ(viewModel->mobileNumber(), "") << "a number is no mobile text";
    EXPECT_TRUE(viewModel->isGuardianDetailAvailable());
    EXPECT_EQ(viewModel->guardianName(), "G");
    EXPECT_EQ(viewModel->guardianDOB(), "");
    EXPECT_EQ(viewModel->guardianAadhaarStatus(), "NA");
    EXPECT_EQ(viewModel->cobmEnabled(), true);
    ASSERT_EQ(viewModel->payoutBankVMS().size(), 1u);
    EXPECT_EQ(viewModel->payoutBankVMS()[0].bankModel, viewModel->profileFolioDetails->bankDetails->at(0))
        << "a bank row holds the record's own entry";

    // This second record names only the Aadhaar status, so any guardian, nominee or flag still
    // read afterwards would be left over from the first.
    detailsReply(Dict { { "aadharStatus", "Linked" } });
    EXPECT_FALSE(viewModel->isGuardianDetailAvailable());
    EXPECT_EQ(viewModel->guardianName(), "");
    EXPECT_EQ(viewModel->aadhaarStatus(), "Linked");
    EXPECT_TRUE(viewModel->nomineesVMs().empty());
    EXPECT_EQ(viewModel->cobmEnabled(), std::nullopt);
}

TEST_F(FolioDetailViewModelTest, theFatcaTextIsTheStatusTextOfTheReply)
{
    api->fatcaReplies.push_back(rx::Observable<Reply<Dict>>::just({ true, "ok", Dict { { "fatcaStatus", "Compliant" } } }));
    Recorder<StatusReply> replies(viewModel->folioFatcaDetails(api, "F1"));
    clock.runUntilIdle();
    EXPECT_EQ(viewModel->fatcaString(), "Compliant");
    // Subscribers get success and message only; the status text itself is read from the view
    // model.
    EXPECT_EQ(replies.values(), (std::vector<StatusReply> { { true, "ok", std::nullopt } }));
}

TEST_F(FolioDetailViewModelTest, lookupsShareOneRequestWhileDetailsSendOnePerSubscription)
{
    // A publish subject does not replay, so both recorders have to subscribe before the value is
    // sent.
    rx::PublishSubject<Reply<Dict>> kyc;
    api->kycReplies.push_back(kyc.asObservable());
    auto lookup = viewModel->folioKycDetails(api, "F1");
    Recorder<StatusReply> first(lookup);
    Recorder<StatusReply> second(lookup);
    kyc.onNext({ true, "ok", "Y" });
    kyc.onCompleted();
    clock.runUntilIdle();
    // Only one reply was queued, and the second subscriber caused no second request.
    EXPECT_EQ(api->calls, (std::vector<std::string> { "folioKyc F1" }));
    EXPECT_EQ(second.values().size(), 1u);

    auto reply = FolioDetailReply { false, "No such folio", std::nullopt };
    // Two replies, because each of the two subscriptions below sends its own request.
    api->detailReplies = { rx::Observable<FolioDetailReply>::just(reply), rx::Observable<FolioDetailReply>::just(reply) };
    auto details = viewModel->folioDetails(api, "F2");
    Recorder<StatusReply> a(details);
    Recorder<StatusReply> b(details);
    clock.runUntilIdle();
    // One shared KYC call and two details calls make three.
    EXPECT_EQ(api->calls.size(), 3u);
    EXPECT_EQ(a.values(), (std::vector<StatusReply> { { false, "No such folio", std::nullopt } }));
}

}

// The value pages of a redemption and a switch ask for the scheme's limits under the overlay: a
// newer check replaces the one still out, and the overlay goes with the last answer or the page;
// a failed answer is told, since without the limits no value passes.
#include "app/Modules/InitiateTransaction/Redemption/DataController/MakeRedeemTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Redemption/View/RedeemSelectValueViewController.h"
#include "app/Modules/InitiateTransaction/Switch/DataController/MakeSwitchTransactionAPI.h"
#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"
#include "platform/rx/Subjects.h"
#include "platform/services/ProgressHUD.h"
#include "tests/support/NotExpected.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

using namespace plenwick;
using services::ProgressHUD;

namespace {

/// Requests that wait for the test's answer; counts the ones still subscribed.
template<class Reply>
class HeldRequests {
public:
    rx::Observable<Reply> request()
    {
        return rx::Observable<Reply>::create([this](rx::Observer<Reply> const& observer) {
            ++live;
            auto subscription = replies.asObservable().take(1).subscribe(observer);
            return rx::Disposable::create([this, subscription] {
                subscription.dispose();
                --live;
            });
        });
    }

    int live = 0;
    rx::PublishSubject<Reply> replies;
};

class HeldRedeemAPI final : public MakeRedeemTransactionAPI, public HeldRequests<RedeemValidationReply> {
public:
    rx::Observable<RedeemValidationReply> redeemValidation(std::string const&, TransactType) override { return request(); }
    rx::Observable<SaveRedeemReply> saveRedeem(RedeemModel const&) override { return test::notExpected<SaveRedeemReply>("saveRedeem"); }
    rx::Observable<ApproveRedeemReply> approveRedeem(RedeemModel const&) override
    {
        return test::notExpected<ApproveRedeemReply>("approveRedeem");
    }
};

class HeldSwitchAPI final : public MakeSwitchTransactionAPI, public HeldRequests<SchemeValidationReply> {
public:
    rx::Observable<SchemeValidationReply> schemeValidation(std::string const&, TransactType, std::string const&, std::string const&) override
    {
        return request();
    }
    rx::Observable<SaveSwitchReply> saveSwitch(SwitchModel const&) override { return test::notExpected<SaveSwitchReply>("saveSwitch"); }
    rx::Observable<ApproveSwitchReply> approveSwitch(SwitchModel const&) override
    {
        return test::notExpected<ApproveSwitchReply>("approveSwitch");
    }
};

class ValuePageLimitsRequestTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    /// Shows `page` with `api`, has `check` ask for the limits three times over and answers: one
    /// request is out at a time and the overlay goes with its answer.
    template<class Page, class API>
    void checkRepeatedValidations(std::shared_ptr<Page> page, std::shared_ptr<API> const& api, void (*check)(Page&))
    {
        page->API = api;
        showRoot(page);
        settle();
        for (int time = 0; time < 3; ++time)
            check(*page);
        EXPECT_EQ(api->live, 1) << "a newer check replaces the one still out";
        EXPECT_TRUE(ProgressHUD::isVisible());

        api->replies.onNext({ false, "No limits for this scheme.", std::nullopt });
        settle();
        EXPECT_EQ(api->live, 0);
        EXPECT_FALSE(ProgressHUD::isVisible());
        EXPECT_TRUE(isToastShown("No limits for this scheme."));

        // A check still out when the page goes ends with it, and so does its overlay.
        check(*page);
        EXPECT_TRUE(ProgressHUD::isVisible());
        showRoot(std::make_shared<ui::ViewController>());
        page.reset();
        settle();
        EXPECT_EQ(api->live, 0);
        EXPECT_FALSE(ProgressHUD::isVisible());
    }
};

TEST_F(ValuePageLimitsRequestTest, theRedemptionPageKeepsOneLimitsRequestOut)
{
    checkRepeatedValidations(instantiate<RedeemSelectValueViewController>(AppStoryboard::redemption), std::make_shared<HeldRedeemAPI>(),
        +[](RedeemSelectValueViewController& page) { page.getSourceValidation(); });
}

TEST_F(ValuePageLimitsRequestTest, theSwitchPageKeepsOneLimitsRequestOut)
{
    // The switch page asks again on each appearance.
    checkRepeatedValidations(instantiate<SelectAmountViewController>(AppStoryboard::switchStory), std::make_shared<HeldSwitchAPI>(),
        +[](SelectAmountViewController& page) { page.viewWillAppear(false); });
}

}

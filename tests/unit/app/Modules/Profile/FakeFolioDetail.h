// FakeFolioDetail.h - a folio-servicing API whose replies the test hands out.
#pragma once

#include "app/Modules/Profile/DataController/FolioDetail.h"
#include "platform/json/Dict.h"
#include "tests/support/NotExpected.h"

#include <deque>
#include <string>
#include <vector>

namespace test {

/// Answers the folio lookups from queues of streams; any other call fails the test. `calls`
/// records each request (subscription) with its folio.
class FakeFolioDetail final : public plenwick::FolioDetail {
public:
    template<class T>
    using Reply = plenwick::Reply<T>;

    // Nothing is taken from the queue or recorded when this is called; both happen when the result
    // is subscribed to.
    rx::Observable<Reply<Dict>> folioKyc(std::string const& folioNumber) override
    {
        return take(kycReplies, "folioKyc " + folioNumber);
    }
    rx::Observable<Reply<Dict>> folioFatca(std::string const& folioNumber) override
    {
        return take(fatcaReplies, "folioFatca " + folioNumber);
    }
    rx::Observable<plenwick::FolioDetailReply> profileFolioDetails(std::string const& folioNumber) override
    {
        return take(detailReplies, "profileFolioDetails " + folioNumber);
    }
    rx::Observable<Reply<Dict>> changeFolioEmail(std::string const&, std::string const&, std::string const&) override
    {
        return notExpected<Reply<Dict>>("changeFolioEmail");
    }
    rx::Observable<Reply<Dict>> changeFolioMobile(std::string const&, std::string const&, std::string const&) override
    {
        return notExpected<Reply<Dict>>("changeFolioMobile");
    }
    rx::Observable<plenwick::StatusReply> resetFolioVerifyOtp(std::string const&, std::string const&) override
    {
        return notExpected<plenwick::StatusReply>("resetFolioVerifyOtp");
    }
    rx::Observable<plenwick::StatusReply> resetFolioRegenerateOtp(std::string const&) override
    {
        return notExpected<plenwick::StatusReply>("resetFolioRegenerateOtp");
    }
    rx::Observable<plenwick::CompleteFatcaReply> completeFatcaDetails(std::string const&) override
    {
        return notExpected<plenwick::CompleteFatcaReply>("completeFatcaDetails");
    }
    rx::Observable<plenwick::StatusReply> updateKYC(Dict const&) override { return notExpected<plenwick::StatusReply>("updateKYC"); }
    rx::Observable<plenwick::StatusReply> updateIFSCCode(Dict const&) override
    {
        return notExpected<plenwick::StatusReply>("updateIFSCCode");
    }
    rx::Observable<plenwick::PayoutMechanismReply> payoutMechanismList() override
    {
        return notExpected<plenwick::PayoutMechanismReply>("payoutMechanismList");
    }
    rx::Observable<plenwick::StatusReply> updatePayoutMechanism(Dict const&) override
    {
        return notExpected<plenwick::StatusReply>("updatePayoutMechanism");
    }

    // Queue one stream for each expected subscription, in the order they will happen; they are
    // handed out from the front. A stream may be a subject, so that the test decides when the
    // reply arrives.
    std::deque<rx::Observable<Reply<Dict>>> kycReplies;
    std::deque<rx::Observable<Reply<Dict>>> fatcaReplies;
    std::deque<rx::Observable<plenwick::FolioDetailReply>> detailReplies;
    // Entries read like "folioKyc F1": the method's name, a space and the folio number.
    std::vector<std::string> calls;

private:
    /// Like the data controller, each subscription is one request.
    template<class T>
    rx::Observable<T> take(std::deque<rx::Observable<T>>& queue, std::string call)
    {
        // The closure keeps this object and a reference to its queue, so the fake must outlive the
        // returned stream. The call text is copied. Subscribing twice to one result records two
        // calls and uses up two queued replies.
        return rx::Observable<T>::deferred([this, &queue, call] {
            // Recorded before the queue is looked at, so a request with no reply waiting also
            // shows in the list.
            calls.push_back(call);
            // With no reply left the request counts as unexpected, and the failure names the call
            // with its folio.
            if (queue.empty())
                return notExpected<T>(call);
            // Copied before the pop, which would leave a reference to the front element dangling.
            auto next = queue.front();
            queue.pop_front();
            return next;
        });
    }
};

}

/*
 * Turns four text-box streams into one PIN state and, from it, the button flags and the sign-in
 * result. The boxes are joined into a completeness flag with the PIN, and each change of that flag
 * either starts a request or gives an empty failure. The outputs share that one state stream, so
 * they agree on when the PIN is complete.
 */
#include "app/Modules/UserPin/ViewModel/ValidatePinViewModel.h"

#include "app/Modules/UserPin/Model/DevicePin.h"
#include "platform/rx/ActivityIndicator.h"

#include <utility>

namespace plenwick {

namespace {

// Whether the boxes are complete, with the PIN they hold.
using BoxesState = std::pair<bool, std::string>;

// Joins the boxes in order, so "1", "2", "3", "4" gives { true, "1234" }; with an empty fourth box
// it gives { false, "123" }.
BoxesState boxesState(std::string const& first, std::string const& second, std::string const& third, std::string const& fourth)
{
    auto pin = first + second + third + fourth;
    return { isValidDevicePin(pin), pin };
}

PinSignInOutcome outcome(LoginReply const& reply)
{
    auto const& [success, message, model] = reply;
    if (!model)
        return { success, message, "", "" };
    // The data's message wins only on success and only when it is not empty; a failed reply keeps
    // the envelope's message even if its data carries one.
    auto explanation = success && model->message && !model->message->empty() ? *model->message : message;
    return { success, explanation, model->secretLink.value_or(""), model->userId.value_or("") };
}

}

ValidatePinViewModel::ValidatePinViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    rx::ActivityIndicator activity;
    // Only a change between complete and incomplete counts: editing a filled box sends nothing.
    auto state = rx::combineLatest(input.pin1, input.pin2, input.pin3, input.pin4, boxesState)
                     .distinctUntilChanged([](BoxesState const& a, BoxesState const& b) { return a.first == b.first; })
                     .shareReplay(1);

    signinEnabled = state.map([](BoxesState const& boxes) { return boxes.first; }).shareReplay(1);
    signingIn = activity.asObservable();
    otherBtnEnabled = signingIn.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
    // The lambda holds copies of `api` and `activity`, not `this`, so the stream does not depend
    // on the view model's lifetime. Clearing a box while a request is due switches to the empty
    // failure, and the late reply is dropped.
    signedIn = state
                   .flatMapLatest([api, activity](BoxesState const& boxes) {
                       if (!boxes.first)
                           return rx::just(PinSignInOutcome { false, "", "", "" });
                       return api->validatePin(boxes.second)
                           .observeOn(rx::MainScheduler::instance)
                           .trackActivity(activity)
                           .map(outcome);
                   })
                   .shareReplay(1);
}

}

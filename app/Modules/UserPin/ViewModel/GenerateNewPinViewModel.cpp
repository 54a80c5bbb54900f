/*
 * Joins the four box texts into one PIN stream, which decides whether Submit is enabled and
 * supplies what a tap saves. A single activity indicator tracks the save and feeds both signingIn
 * and its inverse. The lambdas capture the API pointer and the indicator, not the view model, so
 * the object itself may go out of scope once its outputs are subscribed to.
 */
#include "app/Modules/UserPin/ViewModel/GenerateNewPinViewModel.h"

#include "app/Modules/UserPin/Model/DevicePin.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"

namespace plenwick {

namespace {

std::string joined(std::string const& first, std::string const& second, std::string const& third, std::string const& fourth)
{
    return first + second + third + fourth;
}

}

GenerateNewPinViewModel::GenerateNewPinViewModel(Input const& input, Dependency const& dependency)
{
    auto api = dependency.API;
    rx::ActivityIndicator activity;
    // Emits nothing until each box has delivered a text, then again on each change.
    auto pin = rx::combineLatest(input.pin1, input.pin2, input.pin3, input.pin4, joined);

    signinEnabled = pin.map([](std::string const& text) { return isValidDevicePin(text); })
        .distinctUntilChanged()
        .shareReplay(1);
    signingIn = activity.asObservable();
    otherBtnEnabled = signingIn.map([](bool busy) { return !busy; }).distinctUntilChanged().shareReplay(1);
    // A tap takes the PIN as it stands at that moment; later typing sends nothing. The shared
    // replay keeps a second subscriber from sending a second save.
    signedIn = input.submitTaps
        .withLatestFrom(pin)
        .flatMapLatest([api, activity](std::string const& text) {
            return api->saveUserPin(text)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(activity)
                .map([](SaveUserPinReply const& reply) { return SavePinOutcome { reply.success, reply.message }; });
        })
        .shareReplay(1);
}

}

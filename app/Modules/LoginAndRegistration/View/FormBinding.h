// FormBinding.h - the recovery forms' shared bindings: busy indicator, Submit and the secondary
// button from the view model, and the push of the OTP screen a secret key opens.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

/// While `busy` is true the indicator turns; every change ends editing.
void bindBusy(rx::Observable<bool> const& busy, ui::ViewController& screen, ui::ActivityIndicatorView& indicator,
    rx::DisposeBag& bag);

/// The indicator, Submit and the secondary button follow the model's `submiting`,
/// `submitEnabled` and `otherBtnEnabled`.
template<class Model>
void bindFormButtons(Model& model, ui::ViewController& screen, ui::ActivityIndicatorView& indicator, BlueButton& submit,
    ui::Button& other, rx::DisposeBag& bag)
{
    bindBusy(model.submiting, screen, indicator, bag);
    model.submitEnabled.subscribe([&submit](bool enabled) { setSubmitButton(submit, enabled); }).disposed(bag);
    model.otherBtnEnabled.subscribe([&other](bool enabled) { setSecondaryButton(other, enabled); }).disposed(bag);
}

/// A reply carrying the secret key pushes `OtpScreen` with it; a failure or a reply without a
/// key is a toast.
template<class OtpScreen, class Reply, class Screen>
void pushOtpWithSecretKey(Screen& screen, Reply const& reply)
{
    if (!reply.success) {
        screen.showToastMessage(reply.message);
        return;
    }
    if (!reply.payload) {
        screen.showToastMessage("Secret key is not found");
        return;
    }
    auto otp = instantiate<OtpScreen>(AppStoryboard::loginAndRegistration);
    auto* navigation = screen.navigationController();
    if (!otp || !navigation)
        return;
    otp->secretKey = reply.payload;
    navigation->pushViewController(otp, true);
}

}

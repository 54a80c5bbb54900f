#include "app/Modules/Profile/View/FormBindings.h"

#include "app/CustomViews/BlueButton.h"
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

void bindFormState(ui::ViewController& screen, rx::DisposeBag& bag, FormState const& state,
    ui::ActivityIndicatorView& indicator, BlueButton& submit, ui::Button& other)
{
    state.submiting
        .subscribe([&screen, &indicator](bool busy) {
            showActivity(indicator, busy);
            screen.view()->endEditing(true);
        })
        .disposed(bag);
    state.submitEnabled.subscribe([&submit](bool enabled) { setSubmitButton(submit, enabled); }).disposed(bag);
    state.otherBtnEnabled.subscribe([&other](bool enabled) { setSecondaryButton(other, enabled); }).disposed(bag);
}

}

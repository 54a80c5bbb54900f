/*
 * Holds the small pieces the form screens build on: two button states, the indicator, the closing
 * tap and the error toast. bindBusy() joins a busy stream to showActivity() and ends editing on
 * each value. The functions keep references or plain pointers to the screen and its controls, so
 * whatever they return or subscribe must not outlive the screen.
 */
#include "app/Modules/LoginAndRegistration/View/FormScreen.h"
#include "app/Modules/LoginAndRegistration/View/FormBinding.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/Error.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

void setSubmitButton(BlueButton& button, bool enabled, ui::Color disabledColor)
{
    button.setEnabled(enabled);
    button.setAlpha(enabled ? 1.0 : 0.5);
    button.bgColor = enabled ? AppColors::blue : disabledColor;
    // The colour has only been stored so far; the layout request lets the button take it up.
    button.setNeedsLayout();
}

void setSecondaryButton(ui::Button& button, bool enabled)
{
    button.setEnabled(enabled);
    button.setAlpha(enabled ? 1.0 : 0.5);
}

void showActivity(ui::ActivityIndicatorView& indicator, bool busy)
{
    if (busy)
        indicator.startAnimating();
    else
        indicator.stopAnimating();
    indicator.setHidden(!busy);
}

void endEditingOnTap(ui::ViewController& screen)
{
    // The recogniser lives in the screen's view, so it may point at it.
    ui::View* view = screen.view();
    // Each call adds another recogniser, so a screen calls this once, during its setup.
    view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([view](ui::TapGestureRecognizer&) {
        view->endEditing(true);
    }));
}

std::function<void(std::exception_ptr)> toastError(ToastMessage& screen)
{
    // The returned handler refers to the screen, so its subscription belongs in that screen's
    // disposeBag.
    return [&screen](std::exception_ptr error) { screen.showToastMessage(rx::localizedDescription(error)); };
}

void bindBusy(rx::Observable<bool> const& busy, ui::ViewController& screen, ui::ActivityIndicatorView& indicator,
    rx::DisposeBag& bag)
{
    // Ends editing on false as well as true, so a field focused during a request loses focus when
    // the request finishes.
    busy.subscribe([&screen, &indicator](bool on) {
            showActivity(indicator, on);
            screen.view()->endEditing(true);
        })
        .disposed(bag);
}

}

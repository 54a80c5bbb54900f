// EnabledLook.h - one binder for how a button looks when it is enabled or not.
#pragma once

#include "platform/rx/Binder.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Color.h"
#include "platform/ui/Forward.h"

#include <initializer_list>
#include <optional>

namespace plenwick {

/// A button's background in each state of its enabled look.
struct EnabledColors {
    ui::Color enabled;
    ui::Color disabled;
};

/// Sets a button's enabled look at once: enabled or not, alpha 1.0 or 0.5 and, with `colors`,
/// its background (for the app's filled buttons, the fill their next layout applies).
void setEnabledLook(ui::Button& button, bool enabled, std::optional<EnabledColors> const& colors = std::nullopt);

/// Binds a stream of Booleans to a button's enabled look, set by setEnabledLook for each value.
/// The button is held weakly.
///
///     viewModel.submitEnabled.bind(enabledLook(*submitButton, EnabledColors { AppColors::blue, ui::Color::gray() }))
///         .disposed(disposeBag);
rx::Binder<bool> enabledLook(ui::Button& button, std::optional<EnabledColors> colors = std::nullopt);
/// The same look, without colours, for several buttons that one stream enables together.
rx::Binder<bool> enabledLook(std::initializer_list<ui::Button*> buttons);

/// Keeps `buttons` disabled, with the disabled look, while any stream of `busy` last said true:
/// the tap that sends a save or an approval cannot send it again before its reply has been
/// handled (bind the request's activity, which a tracked request raises at the tap). The enabled
/// look asked for meanwhile (setEnabledLook, enabledLook) is kept and shown when the hold ends;
/// disposing ends it too. Buttons are held weakly.
rx::Disposable disableWhileBusy(std::initializer_list<ui::Button*> buttons, std::initializer_list<rx::Observable<bool>> busy);

}

// SchemeOptionBindings.h - the option controls a target scheme page shows from its view model.
// Included only by the scheme pages' .cpp files.
#pragma once

#include "platform/rx/DisposeBag.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <string>

namespace plenwick {

/// The controls of a scheme page that show the scheme and its dividend choice.
struct SchemeOptionOutlets {
    ui::View* dividendView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    ui::TextField* schemeTextField = nullptr;
    ui::Label* schemeNameLabel = nullptr;
};

/// Mirrors a scheme page view model (purchase or SIP: the same option outputs) into its
/// controls: the option taps select one button, the rules show the dividend view and enable and
/// select the buttons, and the scheme's name fills field and label. Subscriptions go to `bag`.
template<class SchemeViewModel>
void bindSchemeOptions(SchemeViewModel& vm, SchemeOptionOutlets outlets, rx::DisposeBag& bag)
{
    auto select = [outlets](bool payout) {
        if (outlets.payoutButton)
            outlets.payoutButton->setSelected(payout);
        if (outlets.reinveestButton)
            outlets.reinveestButton->setSelected(!payout);
    };
    vm.payoutObserverable->subscribe([select](bool b) { select(b); }).disposed(bag);
    vm.reinvestObserverable->subscribe([select](bool b) { select(!b); }).disposed(bag);
    vm.dividendViewShowObservable.asObservable()
        .subscribe([view = outlets.dividendView](bool show) {
            if (view)
                view->setHidden(!show);
        })
        .disposed(bag);
    auto property = [&bag](auto const& source, ui::Button* button, void (ui::Button::*set)(bool)) {
        source.asObservable()
            .subscribe([button, set](bool value) {
                if (button)
                    (button->*set)(value);
            })
            .disposed(bag);
    };
    property(vm.dividendPayoutApplicable, outlets.payoutButton, &ui::Button::setEnabled);
    property(vm.dividendReinvestmentApplicable, outlets.reinveestButton, &ui::Button::setEnabled);
    property(vm.isPayoutObservable, outlets.payoutButton, &ui::Button::setSelected);
    property(vm.isReinvestObservable, outlets.reinveestButton, &ui::Button::setSelected);
    vm.schemeName.asObservable()
        .subscribe([field = outlets.schemeTextField, label = outlets.schemeNameLabel](std::string const& name) {
            if (field)
                field->setText(name);
            if (label)
                label->setText(name);
        })
        .disposed(bag);
}

}

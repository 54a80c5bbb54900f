/*
 * Runs the page on which the shares and index levels of a plan are entered. `prepare` has to
 * supply the view model before the view loads, because `viewDidLoad` fills the fields from it,
 * then binds them, and leaves the page unbound without it. Texts and taps go to the view model as
 * streams, and its results come back as warnings, the look of the chosen mode and one validity
 * flag. That flag is kept in `isValid` and passed through `validity_` to the wizard, which fetches
 * the entries with `collect`.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/View/FlexIndexInvestmentViewController.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexRequestModel.h"
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/services/KeyboardManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/ScrollView.h"

#include <array>

namespace plenwick {

namespace {

// An absent field yields one empty text, so a rule that combines several fields still gets a value
// for it.
rx::Observable<std::string> textOf(CustomTextField* field)
{
    return field ? field->rx().text().asObservable() : rx::just(std::string());
}

// An absent button stays silent, since any element sent here would count as a tap.
rx::Observable<rx::Unit> tapOf(ui::Button* button)
{
    return button ? button->rx().tap().asObservable() : rx::Observable<rx::Unit>::never();
}

}

FlexIndexInvestmentViewController::FlexIndexInvestmentViewController() = default;
FlexIndexInvestmentViewController::~FlexIndexInvestmentViewController() = default;

void FlexIndexInvestmentViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The collapsing row is made only when the label lies directly in a scroll view; otherwise
    // `sumRow_` stays empty and `fitSumRule` just hides or shows the label.
    if (auto* page = warningLabel ? dynamic_cast<ui::ScrollView*>(warningLabel->superview()) : nullptr)
        sumRow_.emplace(*page, std::vector<ui::View*> { warningLabel.get() });
    // The sum tells why Save stays grey: it shows whole once the keyboard goes from any field.
    if (warningLabel) {
        // The shared manager may keep this closure longer than the page lives, so the page is held
        // weakly and the answer is false once it is gone.
        services::KeyboardManager::shared().nameRule(*warningLabel, [weak = weakSelfAs<FlexIndexInvestmentViewController>()] {
            auto page = weak.lock();
            return page && !page->isValid;
        });
    }
    // Comes before the return below, so that the label is fitted even on a page with no view
    // model.
    fitSumRule();
    if (!viewModel || !viewModel->flexIndexInvestmentModel)
        return;
    auto const& model = *viewModel->flexIndexInvestmentModel;
    std::array<CustomTextField*, 4> shares { firstPercentTextField, secondPercentTextField, thirdPercentTextField,
        fourthPercentTextField };
    std::array<CustomTextField*, 4> levels { firstValueTextField, secondValueTextField, thirdValueTextField,
        fourthValueTextField };
    for (int index = 0; index < 4; ++index) {
        auto const* entry = model.entry(index);
        auto text = [](std::optional<double> value) { return value ? doubleText(*value) : std::string(); };
        if (auto* field = shares[static_cast<size_t>(index)])
            field->setText(entry && *entry ? text((*entry)->switchPercentage) : "");
        if (auto* field = levels[static_cast<size_t>(index)])
            field->setText(entry && *entry ? text((*entry)->sensexLevelForSwitch) : "");
    }
    // Any mode other than "F", a missing one included, is shown as flexible.
    bool isFixed = model.investmentMode == std::optional<std::string>("F");
    // Overwrites the shares filled in above: a fixed plan ends with 25 in each field, 4 × 25 =
    // 100, whatever the record held.
    updateUIBasedOnInvestmentMode(isFixed);
    if (!isFixed) {
        // A reopened flexible plan keeps its shares, which the mode look would have emptied.
        for (int index = 0; index < 4; ++index) {
            auto const* entry = model.entry(index);
            auto share = entry && *entry ? (*entry)->switchPercentage : std::nullopt;
            if (auto* field = shares[static_cast<size_t>(index)])
                field->setText(share ? doubleText(*share) : "");
        }
    }
    // `subscribe` looks at each optional result stream once and skips the empty ones, so the view
    // model has to be bound first.
    dataBinding();
    subscribe();
}

void FlexIndexInvestmentViewController::dataBinding()
{
    // Position carries the meaning: index 0 to 3 is the tranche in both lists, and in `tap` 0 is
    // fixed and 1 is flexible. The index levels travel under the name `amount`.
    viewModel->bind(
        {
            .percent = { textOf(firstPercentTextField), textOf(secondPercentTextField), textOf(thirdPercentTextField),
                textOf(fourthPercentTextField) },
            .amount = { textOf(firstValueTextField), textOf(secondValueTextField), textOf(thirdValueTextField),
                textOf(fourthValueTextField) },
            .tap = { tapOf(fixedButton), tapOf(flexibleButton) },
        },
        Validation::sharedValidationService());
}

void FlexIndexInvestmentViewController::subscribe()
{
    auto& vm = *viewModel;
    // A rule whose stream or label is missing is left out, and the others still show.
    auto show = [this](std::optional<rx::Observable<ValidationResult>> const& result, ui::Label* label) {
        if (result && label)
            result->bind(validationResult(*label)).disposed(disposeBag);
    };
    auto warning = [](CustomTextField* field) -> ui::Label* { return field ? field->warningLabel.get() : nullptr; };
    show(vm.validatedFirstPercent, warning(firstPercentTextField));
    show(vm.validatedSecondPercent, warning(secondPercentTextField));
    show(vm.validatedThirdPercent, warning(thirdPercentTextField));
    show(vm.validatedFourthPercent, warning(fourthPercentTextField));
    show(vm.validatedFirstAmount, warning(firstValueTextField));
    show(vm.validatedSecondAmount, warning(secondValueTextField));
    show(vm.validatedThirdAmount, warning(thirdValueTextField));
    show(vm.validatedFourthAmount, warning(fourthValueTextField));
    // The sum needs a binder of its own because its label also changes the page's layout. The text
    // is written first, since `fitSumRule` reads it to decide whether the label is hidden.
    if (vm.validatedSum && warningLabel) {
        vm.validatedSum
            ->bind(rx::Binder<ValidationResult>(warningLabel->selfAs<ui::Label>(), [this](ui::Label& label, ValidationResult const& result) {
                showValidationResult(label, result);
                fitSumRule();
            }))
            .disposed(disposeBag);
    }
    // Both streams end in the same method, so the flexible one is negated: true from it means
    // `isFixed` is false.
    if (vm.fixedObserverable)
        vm.fixedObserverable->subscribe([this](bool fixed) { updateUIBasedOnInvestmentMode(fixed); }).disposed(disposeBag);
    if (vm.flexibleObserverable)
        vm.flexibleObserverable->subscribe([this](bool flexible) { updateUIBasedOnInvestmentMode(!flexible); }).disposed(disposeBag);
    if (vm.allFieldValid) {
        vm.allFieldValid
            ->subscribe([this](bool valid) {
                // Stored before it is reported, because `reportValidity` sends the member; the
                // keyboard rule set in `viewDidLoad` reads it too.
                isValid = valid;
                reportValidity();
            })
            .disposed(disposeBag);
    }
}

// Shares typed by hand do not survive a change of mode: 40 entered under flexible becomes 25 under
// fixed, and an empty field on the way back.
void FlexIndexInvestmentViewController::updateUIBasedOnInvestmentMode(bool isFixed)
{
    fixedButton->setSelected(isFixed);
    flexibleButton->setSelected(!isFixed);
    typeLabel->setText(isFixed ? "Fixed" : "Flexible");
    for (auto* field : { firstPercentTextField.get(), secondPercentTextField.get(), thirdPercentTextField.get(), fourthPercentTextField.get() }) {
        if (!field)
            continue;
        field->setEnabled(!isFixed);
        field->setText(isFixed ? "25" : "");
    }
}

void FlexIndexInvestmentViewController::fitSumRule()
{
    if (!warningLabel)
        return;
    // A label with no text at all counts as empty. Its hidden state is settled before the row is
    // updated.
    warningLabel->setHidden(warningLabel->text().value_or("").empty());
    if (sumRow_)
        sumRow_->update();
}

void FlexIndexInvestmentViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    // Sends the current flag again on each appearance, so the wizard hears this page's state even
    // when nothing was edited since.
    reportValidity();
}

void FlexIndexInvestmentViewController::reportValidity()
{
    validity_.setValue(isValid);
}

void FlexIndexInvestmentViewController::prepare(FlexIndexRequestModel const& request)
{
    // The first request wins. Later calls keep the view model with what was entered, and do not
    // take over a changed investment part.
    if (!viewModel)
        viewModel = std::make_shared<FlexIndexInvestmentViewModel>(request.flexIndexInvestmentModel);
}

void FlexIndexInvestmentViewController::collect(FlexIndexRequestModel& request)
{
    // Overwrites the request's part in either case: a page that was not prepared clears it.
    request.flexIndexInvestmentModel = viewModel ? viewModel->flexIndexInvestmentModel : std::nullopt;
}

rx::Observable<bool> FlexIndexInvestmentViewController::validity()
{
    return validity_.asObservable();
}

}

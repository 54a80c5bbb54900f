/*
 * Gives the folio pages three stateless helpers that work on the controls passed in: one paints a
 * Yes/No pair, one asks before a deletion, and one ties validation results to a field's warning
 * label.
 */
#include "app/Modules/FolioCreation/View/FolioPageSupport.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/GreyButton.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "platform/rx/DisposeBag.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"

namespace plenwick {

namespace {

constexpr ui::Color chosenColor = ui::Color::rgb255(36, 133, 189);
// A white level of 96/255, about 0.38, is the same grey as RGB 96, 96, 96.
constexpr ui::Color otherColor = ui::Color::white(96.0 / 255.0, 1);

}

void showYesNoChoice(GreyButton* yesButton, BlueButton* noButton, bool isYes)
{
    // Either button may be null and is then skipped. `layoutIfNeeded` acts only on a pending
    // layout, so `setNeedsLayout` has to come first for the new colour to be laid out at once.
    if (yesButton) {
        yesButton->bgColor = isYes ? chosenColor : otherColor;
        yesButton->setNeedsLayout();
        yesButton->layoutIfNeeded();
    }
    if (noButton) {
        noButton->bgColor = isYes ? otherColor : chosenColor;
        // With `isYes` false the No button turns blue and selected; the selected state of the Yes
        // button is not touched here.
        noButton->setSelected(!isYes);
        noButton->setNeedsLayout();
        noButton->layoutIfNeeded();
    }
}

void confirmDelete(ui::ViewController& page, std::function<void()> remove)
{
    auto alert = std::make_shared<ui::AlertController>("", store::localizedString("Are you sure you want to delete?"),
        ui::AlertControllerStyle::Alert);
    // `remove` is called without a test, so it must not be empty.
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("YES"), ui::AlertActionStyle::Default,
        [remove = std::move(remove)](ui::AlertAction&) { remove(); }));
    alert->addAction(std::make_shared<ui::AlertAction>(store::localizedString("NO"), ui::AlertActionStyle::Cancel));
    page.present(alert, true);
}

void showRuleResults(std::optional<rx::Observable<ValidationResult>> const& results, CustomTextField* field, rx::DisposeBag& bag)
{
    // Without a result stream or a field nothing is bound.
    if (results && field)
        results->bind(validationResult(field->warningLabel)).disposed(bag);
}

}

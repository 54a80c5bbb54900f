#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpView.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/LabelValidationResult.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpViewDelegate.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpChecks.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <vector>

namespace plenwick {

SIPTopUpView::SIPTopUpView(ui::Coder const& coder)
    : ui::View(coder)
    , viewModel(std::make_shared<SIPTopUpViewModel>())
{
}

SIPTopUpView::~SIPTopUpView() = default;

void SIPTopUpView::awakeFromNib()
{
    ui::View::awakeFromNib();
    initialiseView();
}

namespace {

constexpr double firstRowTop = 8;
constexpr double rowGap = 8;

}

double SIPTopUpView::rowTop(ui::View const& row, double above) const
{
    // An amount's words lie in its field's warning room, where the warning would start.
    if (&row == sipAmountSpellLabel.get() || &row == sipCapAmountSpellLabel.get())
        return above - rowGap + CustomTextField::warningTop;
    // A field's floating caption stands 12 points above it, clear of the row before.
    return dynamic_cast<CustomTextField const*>(&row) ? above + 4 : above;
}

void SIPTopUpView::layoutSubviews()
{
    ui::View::layoutSubviews();
    double width = bounds().width();
    double y = firstRowTop;
    std::vector<ui::View*> hidden;
    for (auto const& row : subviews()) {
        if (row->isHidden()) {
            hidden.push_back(row.get());
            continue;
        }
        auto frame = row->frame();
        // A row keeps its side margins on any phone; what it holds keeps its proportions.
        double rowWidth = std::max(0.0, width - 2 * frame.origin.x);
        if (frame.size.width > 0 && rowWidth != frame.size.width) {
            double scale = rowWidth / frame.size.width;
            for (auto const& part : row->subviews()) {
                auto partFrame = part->frame();
                partFrame.origin.x *= scale;
                partFrame.size.width *= scale;
                part->setFrame(partFrame);
            }
            frame.size.width = rowWidth;
        }
        frame.origin.y = rowTop(*row, y);
        row->setFrame(frame);
        y = frame.maxY() + rowGap;
    }
    // The form stacks its shown rows itself: a hidden one waits under the last, where it leaves
    // the rows no band of its own to close up.
    for (auto* row : hidden) {
        auto frame = row->frame();
        frame.origin.y = y;
        row->setFrame(frame);
    }
    // The warnings take their room under the rows just placed (their labels first take the
    // height of their new texts); the rule then tells the host the form's height.
    layoutIfNeeded();
    FormRows::update(*this);
}

double SIPTopUpView::formHeight() const
{
    return std::max(rowsHeight(), FormRows::footOfRows(*this) + rowGap);
}

double SIPTopUpView::rowsHeight() const
{
    double y = firstRowTop;
    ui::View const* last = nullptr;
    for (auto const& row : subviews()) {
        if (!row->isHidden()) {
            y = rowTop(*row, y) + row->frame().height() + rowGap;
            last = row.get();
        }
    }
    // The last field keeps its warning's room whether or not it shows: the rows under the form
    // stay put as the warning comes and goes.
    if (dynamic_cast<CustomTextField const*>(last))
        y += CustomTextField::warningTop + CustomTextField::warningHeight;
    return y;
}

void SIPTopUpView::initialiseView()
{
    auto self = selfAs<SIPTopUpView>();
    // Every warning that comes, goes or changes under a row moves the rows below it, and the
    // form is as tall as its rows and warnings then, whoever set the warning.
    FormRows::whenRowsPlaced(*this, [this] {
        if (rowsHeightChanged)
            rowsHeightChanged(formHeight());
    });
    for (auto* field : { endDateTextField.get(), sipAmountTextField.get(), sipCapAmountTextField.get(), sipPercentageTextField.get() }) {
        if (field)
            field->delegate = self;
    }
    sipAmountTextField->setText(viewModel->sipAmount());
    sipCapAmountTextField->setText(viewModel->sipCapAmount());
    updateUIControlls();
    enableAllFields(false);
    viewModel->updateUI = [weak = std::weak_ptr<SIPTopUpView>(self)] {
        if (auto view = weak.lock())
            view->updateUIControlls();
    };
    auto months = viewModel->diffrenceFromTwoDaysInMonths();
    viewModel->setFrequencyType(months && *months >= 12 ? FrequencyType::yearly : FrequencyType::halfYearly);
}

void SIPTopUpView::updateUIControlls()
{
    auto const& vm = *viewModel;
    // A field a choice empties (a cap month chosen empties the cap amount) gives up the
    // keyboard: what was typed there is gone, and its keyboard and bar would hide the form.
    auto show = [](CustomTextField* field, std::string const& text) {
        if (!field)
            return;
        bool emptied = text.empty() && !field->text().empty();
        field->setText(text);
        if (emptied && field->isFirstResponder())
            field->resignFirstResponder();
    };
    show(sipAmountTextField, vm.sipAmount());
    show(sipCapAmountTextField, vm.sipCapAmount());
    show(sipPercentageTextField, vm.percentage().value_or(""));
    auto const& cap = vm.capMonthYear();
    auto date = cap && !cap->empty() ? DateFormatter("dd-MMM-yyyy").dateFrom(*cap) : std::nullopt;
    endDateTextField->setText(date ? DateFormatter("MMM-yyyy").stringFrom(*date) : std::string());
    bool hasPercentage = vm.percentage() && !vm.percentage()->empty();
    if (!vm.sipFrequency || vm.sipFrequency == FrequencyType::monthly) {
        auto months = vm.diffrenceFromTwoDaysInMonths();
        bool longSip = months && *months >= 12;
        halfYearlyButton->setHidden(longSip && hasPercentage);
        yearlyButton->setHidden(!longSip);
    } else {
        halfYearlyButton->setHidden(true);
        yearlyButton->setHidden(false);
    }
    yearlyButton->setSelected(vm.frequencyType() == FrequencyType::yearly);
    halfYearlyButton->setSelected(vm.frequencyType() != FrequencyType::yearly);
    if (auto host = delegate.lock())
        host->sipTopUpUIUpdate();
}

void SIPTopUpView::showChecks(SIPTopUpCheckResults const& results)
{
    auto place = [](CustomTextField* field, ValidationResult const& result) {
        if (field && field->warningLabel)
            showValidationResult(*field->warningLabel, result);
    };
    place(sipAmountTextField, results.amount);
    place(sipPercentageTextField, results.percentage);
    place(sipCapAmountTextField, results.capAmount);
    if (viewModel) {
        viewModel->sipAmountSpell = results.amountWords;
        viewModel->sipCapAmountSpell = results.capAmountWords;
    }
    sipAmountSpellLabel->setText(results.amountWords);
    sipCapAmountSpellLabel->setText(results.capAmountWords);
    // The rows make room for the messages, and the form grows or shrinks with them.
    setNeedsLayout();
}

void SIPTopUpView::enableAllFields(bool enable)
{
    for (ui::Control* control : std::initializer_list<ui::Control*> { sipCapAmountTextField, endDateTextField, sipAmountTextField,
             sipPercentageTextField, yearlyButton, halfYearlyButton }) {
        if (control)
            control->setEnabled(enable);
    }
    if (enable)
        yearlyEnabled();
}

void SIPTopUpView::yearlyEnabled()
{
    bool yearly = viewModel->frequencyType() == FrequencyType::yearly;
    percentageContainerView->setHidden(!yearly);
    setNeedsLayout();
    yearlyButton->setHidden(!yearly);
    if (!yearly)
        viewModel->setPercentage(std::nullopt);
}

double SIPTopUpView::heightAccordingToPercentageView(bool isQuaterly) const
{
    if (isQuaterly)
        return 0;
    return formHeight();
}

void SIPTopUpView::sipAmountEditingChanged()
{
    viewModel->setSipAmount(sipAmountTextField ? sipAmountTextField->text() : std::string());
}

void SIPTopUpView::sipCapAmountEditingChanged()
{
    viewModel->setSipCapAmount(sipCapAmountTextField ? sipCapAmountTextField->text() : std::string());
}

void SIPTopUpView::percentageEditingChanged()
{
    viewModel->setPercentage(sipPercentageTextField ? sipPercentageTextField->text() : std::string());
}

void SIPTopUpView::yearlyButtonClicked()
{
    viewModel->setFrequencyType(FrequencyType::yearly);
}

void SIPTopUpView::halfYearlyButtonClicked()
{
    viewModel->setFrequencyType(FrequencyType::halfYearly);
}

bool SIPTopUpView::textFieldShouldBeginEditing(ui::TextField& textField)
{
    if (&textField != endDateTextField)
        return true;
    // The cap month is chosen on the host's month picker: the field never edits, so no
    // keyboard comes up for it.
    if (auto host = delegate.lock())
        host->textFieldBeginEditing();
    return false;
}

}

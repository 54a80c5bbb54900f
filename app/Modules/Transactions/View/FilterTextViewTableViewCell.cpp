/*
 * Runs the text row of a filter sheet, from filling the field to reporting the finished edit. The
 * field's tag ties the steps together: configuring sets it, the start of an edit reads it to
 * decide on a date wheel, each change reads it to decide on the amount check, and the sheet reads
 * it to know which value was edited. Tag 0 marks a plain field, which gets neither wheel nor
 * check.
 */
#include "app/Modules/Transactions/View/FilterTextViewTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/Favourites/ViewModel/FavouriteFilterViewModel.h"
#include "app/Modules/Transactions/View/FilterTextFieldDelegate.h"
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/ui/DatePicker.h"

namespace plenwick {

FilterTextViewTableViewCell::~FilterTextViewTableViewCell() = default;

void FilterTextViewTableViewCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    clearFieldKind();
}

void FilterTextViewTableViewCell::clearFieldKind()
{
    // Date and amount rows share the cell: a wheel left by a date row would take an amount row's
    // keys, and its tag would file the amount as a date.
    if (!textField)
        return;
    textField->inputView.reset();
    textField->keyboardType = ui::KeyboardType::Default;
    textField->tag = 0;
    textField->setPlaceholder(std::nullopt);
}

bool FilterTextViewTableViewCell::configureDate(std::string const& title, std::string const& value, ui::IndexPath indexPath,
    std::string const& fromDate, std::string const& toDate)
{
    // Also cleared here, not only on reuse, so that configuring the same cell twice cannot leave
    // the earlier wheel or tag behind.
    clearFieldKind();
    titleLabel->setText(title);
    textField->setText(value);
    textField->delegate = selfAs<ui::TextFieldDelegate>();
    // The row picks both the text and the tag: row 0 shows the start date with tag 1, row 1 the
    // end date with tag 2. Other rows keep the plain value set above and tag 0.
    if (indexPath.section == 0 && (indexPath.row == 0 || indexPath.row == 1)) {
        textField->setPlaceholder("DD-MMM-YYYY");
        textField->setText(indexPath.row == 0 ? fromDate : toDate);
        textField->tag = indexPath.row == 0 ? 1 : 2;
    }
    return true;
}

void FilterTextViewTableViewCell::configureCell(TransactionFilterViewModel const& filterViewModel, std::string const& title,
    std::string const& value, ui::IndexPath indexPath)
{
    if (!configureDate(title, value, indexPath, filterViewModel.fromDate, filterViewModel.toDate))
        return;
    // Runs after the date step and overrides its plain text. The two steps test different
    // sections, so a row is set up as a date or as an amount, not both.
    if (indexPath.section == 1 && (indexPath.row == 0 || indexPath.row == 1)) {
        auto amount = indexPath.row == 0 ? filterViewModel.fromAmount : filterViewModel.toAmount;
        textField->setPlaceholder("Amount");
        textField->keyboardType = ui::KeyboardType::NumberPad;
        // An amount of 0 leaves the text empty, so the placeholder is seen instead of a figure.
        textField->setText(amount >= 1 ? std::to_string(amount) : std::string());
        textField->tag = indexPath.row == 0 ? 3 : 4;
    }
}

void FilterTextViewTableViewCell::configureCell(FavouriteFilterViewModel const& filterViewModel, std::string const& title,
    std::string const& value, ui::IndexPath indexPath)
{
    configureDate(title, value, indexPath, filterViewModel.fromDate, filterViewModel.toDate);
}

void FilterTextViewTableViewCell::textFieldDidBeginEditing(ui::TextField& field)
{
    if (field.tag != 1 && field.tag != 2)
        return;
    auto picker = std::make_shared<ui::DatePicker>();
    picker->name = "filterDatePicker";
    picker->datePickerMode = ui::DatePickerMode::Date;
    DateFormatter formatter("dd-MMM-yyyy");
    auto now = dispatch::MainQueue::main().clock().now();
    if (field.text().empty()) {
        picker->setMaximumDate(now);
        picker->setDate(now);
        // Written at once, so closing the wheel without turning it still leaves today's date in
        // the field.
        field.setText(formatter.stringFrom(now));
    } else {
        // A text that cannot be read opens the wheel on today.
        picker->setDate(formatter.dateFrom(field.text()).value_or(now), /*animated=*/false);
    }
    // The handler takes a plain pointer because a shared one would make the picker own itself
    // through its own handler and never be freed.
    ui::DatePicker* raw = picker.get();
    // The picker belongs to the field, which belongs to this cell.
    picker->addTarget(ui::ControlEvent::ValueChanged, [this, raw] { handleDatePicker(*raw); });
    field.inputView = std::move(picker);
}

void FilterTextViewTableViewCell::handleDatePicker(ui::DatePicker& sender)
{
    // Must use the same pattern that textFieldDidBeginEditing parses with, or the next edit would
    // not find the chosen date again.
    textField->setText(DateFormatter("dd-MMM-yyyy").stringFrom(sender.date()));
}

bool FilterTextViewTableViewCell::shouldChangeCharactersIn(ui::TextField& field, ui::Range range, std::string const& replacementString)
{
    if (field.tag != 3 && field.tag != 4)
        return true;
    // The field gives the range within its text.
    std::string edited = field.text();
    // Builds the text as it would be after the change and tests that whole. With "150", replacing
    // one character at position 1 by "2" tests "120"; a text that filterAmount cannot read is
    // refused and the field stays as it was.
    edited.replace(range.location, range.length, replacementString);
    return filterAmount(edited).has_value();
}

void FilterTextViewTableViewCell::textFieldDidEndEditing(ui::TextField& field)
{
    // The cell holds the sheet weakly, so an edit that ends after the sheet is gone is dropped.
    if (auto sheet = delegate.lock())
        sheet->textFieldDidEndEditing(field);
}

}

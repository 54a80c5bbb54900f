/*
 * Shows one payout bank and passes taps on its two buttons to the delegate, together with the
 * row's bank entry. The nib's button widths are saved on waking; the button rule later writes
 * either those widths or 0 into the constraints, and layout copies the constraints into the button
 * frames. The rule reads both the view model and the flag but runs only when the flag is set, so
 * the flag must come last.
 */
#include "app/Modules/Profile/View/FolioDetailCell/PayoutBankTableViewCell.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/Modules/Profile/Model/ProfileFolioDetailModel.h"
#include "app/Modules/Profile/View/FolioDetailCell/PayoutBankDelegate.h"
#include "app/Modules/Profile/ViewModel/FolioRowText.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"

namespace plenwick {

PayoutBankDelegate::~PayoutBankDelegate() = default;

PayoutBankTableViewCell::PayoutBankTableViewCell() = default;
PayoutBankTableViewCell::PayoutBankTableViewCell(ui::Coder const& coder)
    : FolioRowCell(coder)
{
}
PayoutBankTableViewCell::~PayoutBankTableViewCell() = default;

void PayoutBankTableViewCell::awakeFromNib()
{
    // The widths must be read before applyButtonRule first runs, because it may overwrite the
    // constants with 0.
    FolioRowCell::awakeFromNib();
    // What the nib lays out is the width a shown button gets back on a reused row.
    updateLaidOutWidth_ = updateWidthConstraint->constant();
    changeLaidOutWidth_ = changeWidthConstraint->constant();
}

void PayoutBankTableViewCell::setViewModel(std::optional<BankListCellViewModel> viewModel)
{
    viewModel_ = std::move(viewModel);
    // Null without a view model and also when the view model holds no bank entry; the labels are
    // emptied in both cases.
    auto const* bank = viewModel_ ? viewModel_->bankModel.get() : nullptr;
    auto show = [bank](ui::Label* label, std::optional<std::string> BankListModel::* field) {
        if (label)
            label->setText(bank ? valueOrNA(bank->*field) : "");
    };
    show(accountType, &BankListModel::accountType);
    show(accountNumber, &BankListModel::accountNumber);
    show(branchName, &BankListModel::branchName);
    show(branchLocation, &BankListModel::branchCity);
    show(ifsc, &BankListModel::ifscCode);
    show(payoutMechanism, &BankListModel::payoutMethod);
    show(micrNumber, &BankListModel::micrNumber);
}

void PayoutBankTableViewCell::setIndex(int index)
{
    index_ = index;
    bankName->setText(viewModel_ ? viewModel_->bankNameWithIndex(index) : "");
}

void PayoutBankTableViewCell::setCobmEnabled(std::optional<bool> cobmEnabled)
{
    cobmEnabled_ = cobmEnabled;
    applyButtonRule();
}

void PayoutBankTableViewCell::applyButtonRule()
{
    // With the flag or the view model missing, the buttons keep their present state, including one
    // left from an earlier use of the row.
    if (!cobmEnabled_ || !viewModel_)
        return;
    auto const& bank = viewModel_->bankModel;
    // A missing entry or a missing defaultBank counts as not default. With the flag true,
    // defaultBank true gives offered false and widths of 0, while an unset defaultBank shows both
    // buttons.
    bool offered = *cobmEnabled_ && !(bank && bank->defaultBank.value_or(false));
    updateButton->setHidden(!offered);
    changeButton->setHidden(!offered);
    updateWidthConstraint->setConstant(offered ? updateLaidOutWidth_ : 0);
    changeWidthConstraint->setConstant(offered ? changeLaidOutWidth_ : 0);
    setNeedsLayout();
}

void PayoutBankTableViewCell::layoutSubviews()
{
    // The base class lays out first, so the widths set below are the ones that last.
    FolioRowCell::layoutSubviews();
    auto fit = [](ui::View* button, ui::LayoutConstraint const* width) {
        if (!button || !width)
            return;
        auto frame = button->frame();
        frame.size.width = width->constant();
        button->setFrame(frame);
    };
    fit(updateButton, updateWidthConstraint);
    fit(changeButton, changeWidthConstraint);
}

void PayoutBankTableViewCell::updateTapped()
{
    // The locked pointer keeps the delegate alive during the call; when it is already gone, the
    // tap does nothing.
    if (auto target = delegate.lock())
        target->updateIFSCTapped(viewModel_ ? viewModel_->bankModel : nullptr);
}

void PayoutBankTableViewCell::changeTapped()
{
    if (auto target = delegate.lock())
        target->chanegPayoutMechanismTapped(viewModel_ ? viewModel_->bankModel : nullptr);
}

}

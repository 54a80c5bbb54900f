/*
 * Connects a bank details form to an optional `BankDetailsModel`, which the getters and setters
 * reach through the helpers `field` and `store`. `bind` checks the typed fields and stores the
 * accepted ones, and `bindResult` joins them with the three picked values into one validity
 * stream. Picked values arrive as rows instead: a selection stores code and text and sets the
 * form's variable, and a loaded list finds the row that belongs to what is already saved. Without
 * a model the variables and validity still work, but nothing is stored. `bind` has to come before
 * rows can show in the form.
 */
#include "app/Modules/FolioCreation/ViewModel/BankDetailsViewModel.h"

#include "app/Modules/FolioCreation/ViewModel/FolioNotice.h"
#include "app/Modules/FolioCreation/ViewModel/ReferenceRows.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentFormSupport.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/Rx.h"

#include <algorithm>

namespace plenwick {

namespace {

// Used by `updateAccountType` when the record has no account type code yet.
constexpr char defaultAccountTypeCode[] = "SB";

// An empty list counts as valid, so callers must pass every result that matters.
bool allValid(std::vector<ValidationResult> const& results)
{
    return std::all_of(results.begin(), results.end(), [](ValidationResult const& result) { return result.isValid(); });
}

}

// No record is created when none is given; the view model then stays without one, and each write
// to it is dropped.
BankDetailsViewModel::BankDetailsViewModel(std::optional<BankDetailsModel> modelObj)
    : bankDetailsModel(std::move(modelObj))
{
}

// The pointer to member lets one function serve all the text fields. A missing record and a
// missing field both read as empty text, so a caller cannot tell them apart.
std::string BankDetailsViewModel::field(std::optional<std::string> BankDetailsModel::*member) const
{
    return bankDetailsModel ? ((*bankDetailsModel).*member).value_or("") : std::string();
}

void BankDetailsViewModel::store(std::optional<std::string> BankDetailsModel::*member, std::string value)
{
    // Without a record the value is discarded silently, and the matching getter goes on returning
    // empty text.
    if (bankDetailsModel)
        (*bankDetailsModel).*member = std::move(value);
}

void BankDetailsViewModel::show(std::optional<rx::Variable<std::string>> const& value,
    std::optional<std::string> BankDetailsModel::*member, std::string const& text)
{
    // The record is written before the variable, so a subscriber that reads the getter when the
    // variable changes finds the new text. The variable is unset until `bind` has run; then only
    // the record is updated.
    store(member, text);
    if (value)
        value->setValue(text);
}

// The code setters change the record only and leave the shown text alone; the `updateSelected`
// methods are what keep a code and its text together.
std::string BankDetailsViewModel::bankNameCode() const { return field(&BankDetailsModel::bankNameCode); }
void BankDetailsViewModel::setBankNameCode(std::string code) { store(&BankDetailsModel::bankNameCode, std::move(code)); }
std::string BankDetailsViewModel::accountTypeCode() const { return field(&BankDetailsModel::accountTypeCode); }
void BankDetailsViewModel::setAccountTypeCode(std::string code) { store(&BankDetailsModel::accountTypeCode, std::move(code)); }
std::string BankDetailsViewModel::payoutMechanismCode() const { return field(&BankDetailsModel::payoutMechanismCode); }
void BankDetailsViewModel::setPayoutMechanismCode(std::string code) { store(&BankDetailsModel::payoutMechanismCode, std::move(code)); }
std::string BankDetailsViewModel::bankNameStr() const { return field(&BankDetailsModel::bankName); }
std::string BankDetailsViewModel::accountTypeStr() const { return field(&BankDetailsModel::accountType); }
std::string BankDetailsViewModel::payoutMechanismStr() const { return field(&BankDetailsModel::payoutMechanism); }
std::string BankDetailsViewModel::micrNumberStr() const { return field(&BankDetailsModel::micrNumber); }
std::string BankDetailsViewModel::accountNumberStr() const { return field(&BankDetailsModel::accountNumber); }
std::string BankDetailsViewModel::verifyAccNumberStr() const { return field(&BankDetailsModel::verifyAccountNumber); }
std::string BankDetailsViewModel::ifscCodeStr() const { return field(&BankDetailsModel::ifscCode); }
std::string BankDetailsViewModel::branchLoactionStr() const { return field(&BankDetailsModel::branchLocation); }
std::string BankDetailsViewModel::branchNameStr() const { return field(&BankDetailsModel::branchName); }
std::string BankDetailsViewModel::chequeLeafStr() const { return field(&BankDetailsModel::chequeLeaf); }

void BankDetailsViewModel::bind(Input const& input, ValidationService const& validationService)
{
    // The screen's variables are kept so that rows can be shown through them. Bank, account type
    // and payout mechanism get no rule in `bind`; `bindResult` only asks that they are not empty.
    bankName = input.bankName;
    accountType = input.accountType;
    payoutMechanism = input.payoutMechanism;
    chequeLeaf = input.chequeLeaf;
    // The streams keep this address and `this`, so both the service and the view model must
    // outlive their use.
    auto const* rules = &validationService;
    using Rule = ValidationResult (ValidationService::*)(std::string const&) const;
    // Each value is checked once; a success is stored in the model field.
    auto validated = [this, rules](rx::Observable<std::string> const& text, Rule rule, std::optional<std::string> BankDetailsModel::*member) {
        // A refused value leaves the earlier one in the record, so the record alone does not tell
        // whether the form is valid. Sharing with a replay keeps the rule and the store from
        // running once per subscriber.
        return text
            .map([this, rules, rule, member](std::string const& value) {
                auto result = (rules->*rule)(value);
                if (result.isValid())
                    store(member, value);
                return result;
            })
            .shareReplay(1);
    };
    validatedChequeLeaf = validated(input.chequeLeaf.asObservable(), &ValidationService::validateTextLength, &BankDetailsModel::chequeLeaf);
    validatedBranchLocation = validated(input.branchLocation, &ValidationService::validateTextLength, &BankDetailsModel::branchLocation);
    validatedAccountNumber = validated(input.accountNumber, &ValidationService::validateBankAccountNo, &BankDetailsModel::accountNumber);
    // Both numbers feed this check, so editing the first one after the second was confirmed judges
    // the pair again. For example, 1234 typed twice and then changed to 12345 in the first field
    // is compared as 12345 against 1234.
    validatedVerifyAccNumber = rx::combineLatest(input.accountNumber, input.verifyAccNumber,
        [this, rules](std::string const& number, std::string const& verify) {
            auto result = confirmationResult(rules->validateAccountNumberLength(number, verify),
                rules->validateVerifyAccountNumber(number, verify));
            // Only the repeated number is stored here; the first one is stored by its own stream,
            // under its own rule.
            if (result.isValid())
                store(&BankDetailsModel::verifyAccountNumber, verify);
            return result;
        }).shareReplay(1);
    validatedMICRNumber = validated(input.micrNumber, &ValidationService::validateMICRNumber, &BankDetailsModel::micrNumber);
    validatedIFSCCode = validated(input.ifscCode, &ValidationService::validateIFSCCode, &BankDetailsModel::ifscCode);
    validatedBranchName = validated(input.branchName, &ValidationService::validateTextLength, &BankDetailsModel::branchName);
    bindResult();
}

void BankDetailsViewModel::bindResult()
{
    // `bind` sets the variables and all the checked streams before calling this, so the MICR
    // stream stands for the rest. Called earlier, the method leaves the combined streams unset.
    if (!bankName || !accountType || !payoutMechanism || !validatedMICRNumber)
        return;
    // The bank and the account type are read from the variables, so a selection made by code
    // counts just like one made on screen. There is no answer until each of the five sources has
    // delivered once.
    valuesValid1 = rx::combineLatest(bankName->asObservable(), accountType->asObservable(), *validatedMICRNumber,
        *validatedAccountNumber, *validatedVerifyAccNumber,
        [](std::string const& bank, std::string const& type, ValidationResult const& micr, ValidationResult const& account,
            ValidationResult const& verify) { return !bank.empty() && !type.empty() && allValid({ micr, account, verify }); })
                       .shareReplay(1);
    // The cheque leaf is judged by its text value like the other fields; the upload itself plays
    // no part in this answer.
    valuesValid2 = rx::combineLatest(payoutMechanism->asObservable(), *validatedIFSCCode, *validatedBranchName,
        *validatedBranchLocation, *validatedChequeLeaf,
        [](std::string const& payout, ValidationResult const& ifsc, ValidationResult const& branch, ValidationResult const& location,
            ValidationResult const& leaf) { return !payout.empty() && allValid({ ifsc, branch, location, leaf }); })
                       .shareReplay(1);
    // Both halves must have answered before the first value comes out; from then on a change in
    // either gives a new one.
    allValuesValid = rx::combineLatest(*valuesValid1, *valuesValid2, [](bool first, bool rest) { return first && rest; }).shareReplay(1);
}

ui::AttributedString BankDetailsViewModel::getAttributtedString()
{
    return emphasisedNotice("You are about to ", "Add Bank Details.", "This bank details would be used for payout / redeem purposes.");
}

void BankDetailsViewModel::updateBankName(std::vector<BankNameViewModel> const& bankNameVMs)
{
    // The bank is matched by its saved name, not by its code as the other two lists are.
    auto saved = bankNameStr();
    std::optional<std::string> shown;
    for (auto const& row : bankNameVMs) {
        auto name = row.bankNameModel.bankName.value_or("");
        if (name == saved)
            shown = std::move(name);
    }
    // The name found equals the one already in the record, so only the variable needs setting.
    // Without a match the form keeps what it shows.
    if (shown && bankName)
        bankName->setValue(*shown);
}

void BankDetailsViewModel::updateAccountType(std::vector<AccountTypeViewModel> const& accountTypeVMs)
{
    // The local code lets the default row be shown even when there is no record to store the code
    // in.
    std::string code = defaultAccountTypeCode;
    // A saved code wins over the default, and one that is present but empty counts as saved, so
    // the default does not return after `resetAccountTypeValue`. With no saved code the default is
    // stored only when the list has rows.
    if (bankDetailsModel && bankDetailsModel->accountTypeCode)
        code = *bankDetailsModel->accountTypeCode;
    else if (!accountTypeVMs.empty())
        setAccountTypeCode(defaultAccountTypeCode);
    std::optional<std::string> shown;
    for (auto const& row : accountTypeVMs) {
        if (row.accountTypeModel.accountTypeCode.value_or("") == code)
            shown = row.accountTypeModel.accountType.value_or("");
    }
    // Setting the variable after the loop means it changes at most once per list, to the last
    // matching row. Without a match, text and variable stay as they are.
    if (shown)
        show(accountType, &BankDetailsModel::accountType, *shown);
}

void BankDetailsViewModel::updatePayoutMechanism(std::vector<PayoutMechanismViewModel> const& payoutMechanismVMs)
{
    // There is no default here, unlike the account type: the payout text is filled in only from a
    // row that carries the record's code.
    auto code = payoutMechanismCode();
    std::optional<std::string> shown;
    for (auto const& row : payoutMechanismVMs) {
        if (row.payoutMechanismModel.payoutCode.value_or("") == code)
            shown = row.payoutMechanismModel.payoutDescription.value_or("");
    }
    if (shown)
        show(payoutMechanism, &BankDetailsModel::payoutMechanism, *shown);
}

void BankDetailsViewModel::updateSelectedBankDetail(BankNameViewModel const& bankNameVM)
{
    // The code goes in before `show` sets the variable, so a subscriber reacting to the new name
    // already reads the matching code. A row without a code stores empty text rather than keeping
    // the previous bank's code.
    setBankNameCode(bankNameVM.bankNameModel.bankCode.value_or(""));
    show(bankName, &BankDetailsModel::bankName, bankNameVM.bankNameModel.bankName.value_or(""));
}

void BankDetailsViewModel::updateSelectedAccountDetail(AccountTypeViewModel const& accountTypeVM)
{
    // As with the bank, the code is stored first; an account type picked here replaces the default
    // and is kept when the list is loaded again.
    setAccountTypeCode(accountTypeVM.accountTypeModel.accountTypeCode.value_or(""));
    show(accountType, &BankDetailsModel::accountType, accountTypeVM.accountTypeModel.accountType.value_or(""));
}

void BankDetailsViewModel::updateSelectedPayoutMechanismDetail(PayoutMechanismViewModel const& payoutMechanismVM)
{
    // Storing the code is what lets `updatePayoutMechanism` find this row again in a later list.
    setPayoutMechanismCode(payoutMechanismVM.payoutMechanismModel.payoutCode.value_or(""));
    show(payoutMechanism, &BankDetailsModel::payoutMechanism, payoutMechanismVM.payoutMechanismModel.payoutDescription.value_or(""));
}

void BankDetailsViewModel::resetAccountTypeValue()
{
    // Code and text are emptied together so that the old code cannot remain behind an empty field.
    // The empty variable makes `valuesValid1` false until an account type is set again.
    setAccountTypeCode("");
    show(accountType, &BankDetailsModel::accountType, "");
}

rx::Observable<BankNameRowsReply> BankDetailsViewModel::bankNameList(std::shared_ptr<CreateFolioAPI> const& API)
{
    // The rows are passed to `updateBankName` through `this`, so the view model must still exist
    // when the reply comes.
    return referenceRows<BankNameViewModel>(API->bankNameList(Dict { { "", "" } }),
        [](BankNameModel const& record) { return BankNameViewModel { record }; },
        [this](std::vector<BankNameViewModel> const& rows) { updateBankName(rows); });
}

rx::Observable<AccountTypeRowsReply> BankDetailsViewModel::accountTypeList(std::string const& taxStatusCode,
    std::shared_ptr<CreateFolioAPI> const& API)
{
    // This list depends on the tax status, so it has to be requested again when that changes; the
    // new rows then go through `updateAccountType`, which keeps a saved code.
    return referenceRows<AccountTypeViewModel>(API->accountTypeListWithTaxStatus(taxStatusCode),
        [](AccountTypeModel const& record) { return AccountTypeViewModel { record }; },
        [this](std::vector<AccountTypeViewModel> const& rows) { updateAccountType(rows); });
}

rx::Observable<PayoutMechanismRowsReply> BankDetailsViewModel::payoutMechanismList(std::shared_ptr<CreateFolioAPI> const& API)
{
    return referenceRows<PayoutMechanismViewModel>(API->payoutMechanismList(Dict { { "", "" } }),
        [](PayoutMechanismModel const& record) { return PayoutMechanismViewModel { record }; },
        [this](std::vector<PayoutMechanismViewModel> const& rows) { updatePayoutMechanism(rows); });
}

void BankDetailsViewModel::uploadChequeLeaf(std::shared_ptr<CreateFolioAPI> const& API, ui::Image const& chequeLeafImage,
    std::string const& folioNumber, CreateFolioAPI::UploadResponseBlock responseBlock)
{
    // The outcome goes to `responseBlock` alone: neither the record nor the `chequeLeaf` variable
    // is changed here, so the caller has to update the field.
    API->uploadChequeLeafForFolio(chequeLeafImage, folioNumber, std::move(responseBlock));
}

}

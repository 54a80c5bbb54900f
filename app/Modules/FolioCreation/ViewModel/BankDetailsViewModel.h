// BankDetailsViewModel.h - the payout bank of the folio: field rules, the three lists, the picked
// rows and the cheque-leaf upload.
#pragma once

#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "app/Modules/FolioCreation/Model/BankDetailsModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/AttributedString.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class ValidationService;

using BankNameRowsReply = Reply<std::vector<BankNameViewModel>>;
using AccountTypeRowsReply = Reply<std::vector<AccountTypeViewModel>>;
using PayoutMechanismRowsReply = Reply<std::vector<PayoutMechanismViewModel>>;

/// Writes into `bankDetailsModel` only while it exists, and a typed value only when its rule
/// accepts it: an emptied or refused field keeps the model's earlier value. The streams exist
/// once `bind` has run and capture the view model, so they must not outlive it.
class BankDetailsViewModel {
public:
    struct Input {
        rx::Variable<std::string> bankName;
        rx::Variable<std::string> accountType;
        rx::Variable<std::string> payoutMechanism;
        rx::Observable<std::string> micrNumber;
        rx::Observable<std::string> accountNumber;
        rx::Observable<std::string> verifyAccNumber;
        rx::Observable<std::string> ifscCode;
        rx::Observable<std::string> branchLocation;
        rx::Observable<std::string> branchName;
        rx::Variable<std::string> chequeLeaf;
    };

    explicit BankDetailsViewModel(std::optional<BankDetailsModel> modelObj);

    std::optional<BankDetailsModel> bankDetailsModel;
    std::optional<rx::Observable<ValidationResult>> validatedMICRNumber;
    std::optional<rx::Observable<ValidationResult>> validatedAccountNumber;
    /// A failure without a message while the verify number is shorter than the account number.
    std::optional<rx::Observable<ValidationResult>> validatedVerifyAccNumber;
    std::optional<rx::Observable<ValidationResult>> validatedIFSCCode;
    std::optional<rx::Observable<ValidationResult>> validatedBranchLocation;
    std::optional<rx::Observable<ValidationResult>> validatedBranchName;
    std::optional<rx::Observable<ValidationResult>> validatedChequeLeaf;
    std::optional<rx::Observable<bool>> valuesValid1;
    std::optional<rx::Observable<bool>> valuesValid2;
    /// Every field given and valid, the MICR number and an uploaded cheque leaf included.
    std::optional<rx::Observable<bool>> allValuesValid;
    /// The three wheel fields' texts and the cheque leaf's address, handed in by the page.
    std::optional<rx::Variable<std::string>> bankName;
    std::optional<rx::Variable<std::string>> accountType;
    std::optional<rx::Variable<std::string>> payoutMechanism;
    std::optional<rx::Variable<std::string>> chequeLeaf;

    std::string bankNameCode() const;
    void setBankNameCode(std::string code);
    std::string accountTypeCode() const;
    void setAccountTypeCode(std::string code);
    std::string payoutMechanismCode() const;
    void setPayoutMechanismCode(std::string code);
    std::string bankNameStr() const;
    std::string accountTypeStr() const;
    std::string payoutMechanismStr() const;
    std::string micrNumberStr() const;
    std::string accountNumberStr() const;
    std::string verifyAccNumberStr() const;
    std::string ifscCodeStr() const;
    std::string branchLoactionStr() const;
    std::string branchNameStr() const;
    std::string chequeLeafStr() const;

    void bind(Input const& input, ValidationService const& validationService);
    void bindResult();
    /// The page's opening message.
    static ui::AttributedString getAttributtedString();

    /// Show the saved choice again when a list arrives; the last matching row wins.
    void updateBankName(std::vector<BankNameViewModel> const& bankNameVMs);
    /// Without a saved code (absent, not empty) "SB" is taken and stored once the list has a row.
    void updateAccountType(std::vector<AccountTypeViewModel> const& accountTypeVMs);
    void updatePayoutMechanism(std::vector<PayoutMechanismViewModel> const& payoutMechanismVMs);
    /// A row the investor picked: its text shown, its code and text stored.
    void updateSelectedBankDetail(BankNameViewModel const& bankNameVM);
    void updateSelectedAccountDetail(AccountTypeViewModel const& accountTypeVM);
    void updateSelectedPayoutMechanismDetail(PayoutMechanismViewModel const& payoutMechanismVM);
    /// Empties the account type (code and text present but empty, so no default applies).
    void resetAccountTypeValue();

    /// Each: one reply on the main thread, its records as rows, the matching update run on them
    /// first. Shared with a replay of one; never errors.
    rx::Observable<BankNameRowsReply> bankNameList(std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<AccountTypeRowsReply> accountTypeList(std::string const& taxStatusCode, std::shared_ptr<CreateFolioAPI> const& API);
    rx::Observable<PayoutMechanismRowsReply> payoutMechanismList(std::shared_ptr<CreateFolioAPI> const& API);

    /// Sends the picture for the folio; the block gets the stored file's address on success, or
    /// the reason of any failure (never silent).
    void uploadChequeLeaf(std::shared_ptr<CreateFolioAPI> const& API, ui::Image const& chequeLeafImage,
        std::string const& folioNumber, CreateFolioAPI::UploadResponseBlock responseBlock);

private:
    std::string field(std::optional<std::string> BankDetailsModel::*member) const;
    void store(std::optional<std::string> BankDetailsModel::*member, std::string value);
    /// The text stored in the model and shown in its field.
    void show(std::optional<rx::Variable<std::string>> const& value, std::optional<std::string> BankDetailsModel::*member,
        std::string const& text);
};

}

// Validation.h - the app's field rules.
#pragma once

#include "app/Modules/Validation/ValidationService.h"

namespace plenwick {

/// The only implementation of the field rules; stateless, so any instance behaves the same.
class Validation final : public ValidationService {
public:
    /// One instance for the whole app, made on first use.
    static Validation const& sharedValidationService();

    // There are no fields to set up, so a separate instance may stand in for the shared one.
    Validation() = default;

    // Suits free text where only a leading blank matters.
    ValidationResult validateTextLength(std::string const& text) const override;
    ValidationResult validateUserId(std::string const& text) const override;
    ValidationResult validatePassword(std::string const& text) const override;
    // The order of the arguments matters: the original comes first, because its emptiness and
    // blanks are what decide the early results.
    ValidationResult validateConfirmPassword(std::string const& text, std::string const& confirmPassword) const override;
    ValidationResult validatePasswordLength(std::string const& text, std::string const& confirmPassword) const override;
    // Tests the form alone and asks no server; success here does not mean that the PAN exists.
    ValidationResult validatePAN(std::string const& text) const override;
    // Work starts when the stream is subscribed to, and each new subscription to a well-formed PAN
    // asks `API` again.
    rx::Observable<ValidationResult> validatePANWithDB(std::string const& text,
        std::shared_ptr<VerifyPan> API) const override;
    ValidationResult validateEmailId(std::string const& text) const override;
    ValidationResult validateOTP(std::string const& text) const override;
    ValidationResult validateFolioNo(std::string const& text) const override;
    ValidationResult validateMobileNo(std::string const& text) const override;
    ValidationResult validateBankAccountNo(std::string const& text) const override;
    // Same steps as validateConfirmPassword, with another mismatch message.
    ValidationResult validateVerifyAccountNumber(std::string const& text, std::string const& verifyAccNumber) const override;
    ValidationResult validateIFSCCode(std::string const& text) const override;
    ValidationResult validateAccountNumberLength(std::string const& text, std::string const& verifyAccNumber) const override;
    ValidationResult validateMICRNumber(std::string const& text) const override;
    // `percentage` itself passes: with 40, "40" succeeds and "41" fails.
    ValidationResult validateProportion(std::string const& text, int percentage) const override;
    ValidationResult validatePostalCode(std::string const& text) const override;
    ValidationResult validateARN(std::string const& text) const override;
    // Calls validateAmount, so a change to that rule changes this one too.
    ValidationResult validateMultipleAmount(std::string const& text, double min, double max, double multiple) const override;
    ValidationResult validateAmount(std::string const& text, double min, double max) const override;
    // For text typed by the user; use validateReceivedUnits for a value that came from the server,
    // whose notation is not tested.
    ValidationResult validateUnits(std::string const& text, double min, double max) const override;
    ValidationResult validateReceivedUnits(std::string const& text, double min, double max) const override;
    // Judges one share alone; the total of the shares is left to validatePercentSum.
    ValidationResult validatePercent(std::string const& text) const override;
    ValidationResult validateSensexValue(std::string const& text) const override;
    // The order of the four values makes no difference. Empty ones add nothing, so "60", "40", ""
    // and "" pass.
    ValidationResult validatePercentSum(std::string const& text, std::string const& value2, std::string const& value3, std::string const& value4) const override;
    ValidationResult validateBankReferenceNo(std::string const& text) const override;
    ValidationResult validateConfirmBankReferenceNo(std::string const& text, std::string const& confirmBankReferenceNo) const override;
    // Compares lengths and not content, so success here still leaves the match to
    // validateConfirmBankReferenceNo.
    ValidationResult validateBankReferenceNoLength(std::string const& text, std::string const& confirmBankReferenceNo) const override;
    ValidationResult validateRelationship(std::string const& text) const override;
    // The month is expected as a short name, as in "05-Jan-2000".
    ValidationResult verifyIfSelectedDateIsAbove18(std::string const& selectedDate) const override;
    ValidationResult validateNomineeName(std::string const& text) const override;
};

}

// ValidationService.h - the field rules every form checks typed text against.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"

#include "platform/rx/Observable.h"

#include <memory>
#include <string>

namespace plenwick {

class VerifyPan;

/// The field rules. Each returns at once: `empty` for empty text (except where noted),
/// otherwise the first test that applies. Messages are looked up in the localisation table
/// except a few that are returned as written; `Validation` marks them.
class ValidationService {
public:
    virtual ~ValidationService();

    /// Any text that does not start with a blank.
    virtual ValidationResult validateTextLength(std::string const& text) const = 0;
    /// 6 to 50 characters without white space.
    virtual ValidationResult validateUserId(std::string const& text) const = 0;
    /// 8 to 15 characters without white space, with a digit, a lower-case and an upper-case letter and one of @ $ ! _.
    virtual ValidationResult validatePassword(std::string const& text) const = 0;
    /// The confirmation equals the password (the confirmation itself is not tested).
    virtual ValidationResult validateConfirmPassword(std::string const& text, std::string const& confirmPassword) const = 0;
    /// The confirmation is at least as long as the password; no empty case. Forms use it before the mismatch rule, so a confirmation still being typed shows no mismatch.
    virtual ValidationResult validatePasswordLength(std::string const& text, std::string const& confirmPassword) const = 0;
    /// Five letters, four digits and a letter; a shorter text fails without a message while it is typed.
    virtual ValidationResult validatePAN(std::string const& text) const = 0;
    /// The PAN rule with the server's verdict: a text that fails the local tests gives one
    /// result (an 11-character text fails before the blank test here); a well-formed PAN gives
    /// `validating`, then one result per reply of `API`. An error of `API`'s stream passes
    /// through. `API` is kept until the stream ends.
    virtual rx::Observable<ValidationResult> validatePANWithDB(std::string const& text,
        std::shared_ptr<VerifyPan> API) const = 0;
    /// An e-mail address of at most 150 characters.
    virtual ValidationResult validateEmailId(std::string const& text) const = 0;
    /// Six digits; fewer fail without a message while they are typed.
    virtual ValidationResult validateOTP(std::string const& text) const = 0;
    /// At most 12 digits.
    virtual ValidationResult validateFolioNo(std::string const& text) const = 0;
    /// Exactly 10 digits; success carries the message " ".
    virtual ValidationResult validateMobileNo(std::string const& text) const = 0;
    /// At most 20 digits.
    virtual ValidationResult validateBankAccountNo(std::string const& text) const = 0;
    /// The confirmation equals the account number.
    virtual ValidationResult validateVerifyAccountNumber(std::string const& text, std::string const& verifyAccNumber) const = 0;
    /// Four letters, a zero and six letters or digits.
    virtual ValidationResult validateIFSCCode(std::string const& text) const = 0;
    /// The confirmation is at least as long as the account number; no empty case.
    virtual ValidationResult validateAccountNumberLength(std::string const& text, std::string const& verifyAccNumber) const = 0;
    /// Exactly 9 digits; a blank fails as a non-digit.
    virtual ValidationResult validateMICRNumber(std::string const& text) const = 0;
    /// Digits whose value is at most `percentage`.
    virtual ValidationResult validateProportion(std::string const& text, int percentage) const = 0;
    /// Exactly 6 digits; success carries the message " ".
    virtual ValidationResult validatePostalCode(std::string const& text) const = 0;
    /// At most 10 digits.
    virtual ValidationResult validateARN(std::string const& text) const = 0;
    /// Between min and max, with its whole part a multiple of the whole part of `multiple`, after `validateAmount`'s form check.
    virtual ValidationResult validateMultipleAmount(std::string const& text, double min, double max, double multiple) const = 0;
    /// Money that can be sent as typed (`typedQuantityFault`), then between min and max.
    virtual ValidationResult validateAmount(std::string const& text, double min, double max) const = 0;
    /// Units that can be sent as typed (`typedQuantityFault`), then between min and max (min
    /// itself passes).
    virtual ValidationResult validateUnits(std::string const& text, double min, double max) const = 0;
    /// Units the server sent, which go back as received: between min and max as `validateUnits`,
    /// and more than 0, with no test of how they are written.
    virtual ValidationResult validateReceivedUnits(std::string const& text, double min, double max) const = 0;
    /// A number from 10 to 70, read in single precision; text that is no number fails.
    virtual ValidationResult validatePercent(std::string const& text) const = 0;
    /// A whole part divisible by 100, read in single precision; text that is no number fails.
    virtual ValidationResult validateSensexValue(std::string const& text) const = 0;
    /// The four numbers (no number or empty counts as 0), each to the hundredth, add up to 100; no empty case.
    virtual ValidationResult validatePercentSum(std::string const& text, std::string const& value2, std::string const& value3, std::string const& value4) const = 0;
    /// Letters and digits only, any length.
    virtual ValidationResult validateBankReferenceNo(std::string const& text) const = 0;
    /// The confirmation equals the reference number.
    virtual ValidationResult validateConfirmBankReferenceNo(std::string const& text, std::string const& confirmBankReferenceNo) const = 0;
    /// The confirmation is at least as long as the reference number; no empty case.
    virtual ValidationResult validateBankReferenceNoLength(std::string const& text, std::string const& confirmBankReferenceNo) const = 0;
    /// At most 20 characters, not starting with a blank.
    virtual ValidationResult validateRelationship(std::string const& text) const = 0;
    /// A "dd-MMM-yyyy" date at least 18 whole years before now (the main queue's clock, device time zone); a date that cannot be read fails.
    virtual ValidationResult verifyIfSelectedDateIsAbove18(std::string const& selectedDate) const = 0;
    /// At most 60 characters, not starting with a blank.
    virtual ValidationResult validateNomineeName(std::string const& text) const = 0;
};

}

/*
 * Turns the text of a form field into a ValidationResult, one rule per field. Most rules climb the
 * same ladder: empty text, then blanks, then the kind of characters, then length or value. The
 * first test that applies decides, so the order of the tests also chooses the message. Steps that
 * several rules share sit in static helpers for digits, retyped fields and units. The rules keep
 * no state between calls; the PAN rule that asks the server answers with a stream, and the age
 * rule also depends on the current time.
 */
#include "app/Modules/Validation/Validation.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Protocol/VerifyPan.h"
#include "app/Modules/Validation/TextChecks.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/store/LocalizationTable.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace plenwick {

using namespace textChecks;

// The interface's only member that is not pure virtual. Derived destructors call it, so it needs a
// body even though it does nothing.
ValidationService::~ValidationService() = default;

// Messages passed through `localized` are keys of the localisation table; the others
// (`raw`) are shown as written.
static std::string localized(std::string const& key) { return store::localizedString(key); }
// The key itself is what gets looked up, so changing the wording in a rule also changes which
// table entry it finds.
static ValidationResult failedLocalized(std::string const& key) { return ValidationResult::failed(localized(key)); }
static ValidationResult spacesNotAllowed() { return failedLocalized("Spaces are not allowed"); }
static ValidationResult onlyNumbersAllowed() { return failedLocalized("Only numbers are allowed"); }

// Shared by both PAN rules so that they accept the same form. It has no anchors: callers must
// refuse 11 or more characters first, or "ABCDE1234FX" would pass on its first ten.
static constexpr char panPattern[] = R"([A-Za-z]{5}\d{4}[A-Za-z]{1})";

// A whole number truncated toward zero, when it fits 64 bits.
static std::optional<int64_t> truncated(double value)
{
    // The upper limit is exclusive because 2^63 is one more than int64_t holds, while -2^63 fits
    // exactly. Converting a value outside the range would be undefined behaviour, and NaN and
    // infinity stop at isfinite. 1500.75 gives 1500 and -2.7 gives -2.
    double whole = std::trunc(value);
    if (!std::isfinite(whole) || whole < -0x1p63 || whole >= 0x1p63)
        return std::nullopt;
    return static_cast<int64_t>(whole);
}

Validation const& Validation::sharedValidationService()
{
    // A function-local static is built once even when several threads call first, and the
    // reference stays good until the program exits.
    static Validation const shared;
    return shared;
}

// Sets no limit on length: "a b" passes, " a" is refused for its leading blank, and blanks further
// in are left alone.
ValidationResult Validation::validateTextLength(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (startsWithSpace(text))
        return spacesNotAllowed();
    return ValidationResult::success();
}

ValidationResult Validation::validateUserId(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    // Counted once in visible characters, not bytes, so an accented letter uses up one of the 50.
    // 5 fails, 6 and 50 pass, 51 fails.
    auto characters = length(text);
    if (characters <= 5)
        return failedLocalized("Minimum Length of User ID should be 6");
    if (characters >= 51)
        return failedLocalized("Maximum Length of User ID can be 50");
    return ValidationResult::success();
}

ValidationResult Validation::validatePassword(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    auto characters = length(text);
    if (characters <= 7)
        return failedLocalized("Minimum Length of Password should be 8");
    if (characters >= 16)
        return failedLocalized("Password must be 8 to 15 characteres long");
    // The lookaheads all start from the same place and consume nothing, so the four required kinds
    // may come in any order. "Passw0rd!" passes; "Passw0rd#" fails because # is not in the set.
    // Case must count here, otherwise one letter would satisfy both the lower-case and the
    // upper-case test.
    if (patternFound(R"(((?=.*\d)(?=.*[a-z])(?=.*[A-Z])(?=.*[@$!_]).{8,15}))", text, /*caseInsensitive=*/false))
        return ValidationResult::success();
    return failedLocalized("Please enter a valid password");
}

// The confirmation rules: only the first text is tested for emptiness and blanks.
static ValidationResult confirmation(std::string const& text, std::string const& confirmation, char const* mismatch)
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    if (canonicallyEqual(text, confirmation))
        return ValidationResult::success();
    return failedLocalized(mismatch);
}

// The length pre-checks of the confirmation rules: no empty case, no message.
static ValidationResult confirmationLength(std::string const& text, std::string const& confirmation)
{
    return length(confirmation) >= length(text) ? ValidationResult::success() : ValidationResult::failed();
}

ValidationResult Validation::validateConfirmPassword(std::string const& text, std::string const& confirmPassword) const
{
    return confirmation(text, confirmPassword, "Password mismatch");
}

ValidationResult Validation::validatePasswordLength(std::string const& text, std::string const& confirmPassword) const
{
    return confirmationLength(text, confirmPassword);
}

ValidationResult Validation::validatePAN(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    auto characters = length(text);
    if (characters >= 11)
        return ValidationResult::failed("Invalid PAN"); // raw
    if (patternFound(panPattern, text, /*caseInsensitive=*/true))
        return ValidationResult::success();
    // Ten characters are a finished entry, so a wrong form is now reported. "ABCD" falls through
    // to the silent failure below.
    if (characters == 10)
        return failedLocalized("Invalid PAN");
    return ValidationResult::failed(); // still being typed
}

// Repeats the local tests of validatePAN in another order, so that only a well-formed PAN reaches
// the server. The returned stream gives one local result, or `validating` followed by the server's
// verdict.
rx::Observable<ValidationResult> Validation::validatePANWithDB(std::string const& text,
    std::shared_ptr<VerifyPan> API) const
{
    auto once = [](ValidationResult result) { return rx::just(std::move(result)); };
    if (text.empty())
        return once(ValidationResult::empty());
    // Length comes before blanks here, so an 11-character text with a blank in it reports "Invalid
    // PAN", where validatePAN reports the blank.
    auto characters = length(text);
    if (characters >= 11)
        return once(ValidationResult::failed("Invalid PAN")); // raw
    if (containsWhitespace(text))
        return once(spacesNotAllowed());
    if (!patternFound(panPattern, text, /*caseInsensitive=*/true))
        return once(characters == 10 ? failedLocalized("Invalid PAN") : ValidationResult::failed());

    // Deferring delays the call until `validating` has gone out and the stream moves on to the
    // verdicts; creating the stream sends nothing. `text` and `API` are captured by value because
    // this function has returned by then.
    auto verdicts = rx::Observable<ValidationResult>::deferred([API, text] {
        return API->verifyPan(text).map([](VerifyPanReply const& reply) {
            auto const& [status, message, data] = reply;
            if (!status)
                return ValidationResult::failed(message); // the server's words, raw
            // A positive status is not enough: the flag must be present and true. Missing data or
            // a missing flag ends in "Invalid PAN".
            if (data && dict::boolean(*data, "panVerifiedFlag") == true)
                return ValidationResult::success(localized("Pan is valid"));
            return failedLocalized("Invalid PAN");
        });
    });
    return once(ValidationResult::validating()).concat(verdicts);
}

ValidationResult Validation::validateEmailId(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    if (length(text) > 150)
        return ValidationResult::failed("Email id should have maximum 150 characters"); // raw
    // Anchored at both ends, so the whole text must be an address. Its last part needs a dot and
    // at least two letters.
    if (patternFound(R"(^[_A-Za-z0-9-\+]+(\.[_A-Za-z0-9-]+)*@[A-Za-z0-9-]+(\.[A-Za-z0-9]+)*(\.[A-Za-z]{2,})$)", text,
            /*caseInsensitive=*/true))
        return ValidationResult::success();
    return failedLocalized("Email id is not valid");
}

// The digit rules share their first steps: empty, blanks, then digits only.
enum class Blanks { Anywhere, AtStart, NotTested };

// Returns a result when the rule is already decided, and nullopt when the text is non-empty and
// all digits, so the caller goes on to its own length or value test. `blanks` mostly chooses the
// message: "12 34" reports spaces under Anywhere, but "only numbers" under AtStart and NotTested,
// where the inner blank is caught as a non-digit.
static std::optional<ValidationResult> digitsPrecheck(std::string const& text, Blanks blanks)
{
    if (text.empty())
        return ValidationResult::empty();
    if ((blanks == Blanks::Anywhere && containsWhitespace(text)) || (blanks == Blanks::AtStart && startsWithSpace(text)))
        return spacesNotAllowed();
    if (containsNonDigit(text))
        return onlyNumbersAllowed();
    return std::nullopt;
}

ValidationResult Validation::validateOTP(std::string const& text) const
{
    if (auto early = digitsPrecheck(text, Blanks::Anywhere))
        return *early;
    auto digits = length(text);
    if (digits < 6)
        return ValidationResult::failed();
    if (digits == 6)
        return ValidationResult::success();
    // Reached from the seventh digit on. The double space is part of the lookup key.
    return failedLocalized("OTP  must be of 6 digits");
}

ValidationResult Validation::validateFolioNo(std::string const& text) const
{
    if (auto early = digitsPrecheck(text, Blanks::Anywhere))
        return *early;
    // There is no lower limit beyond the empty test, so a single digit passes.
    if (length(text) <= 12)
        return ValidationResult::success();
    return failedLocalized("Folio number should not be more than 12 numbers");
}

ValidationResult Validation::validateMobileNo(std::string const& text) const
{
    if (auto early = digitsPrecheck(text, Blanks::Anywhere))
        return *early;
    // Fewer digits fail with the message at once, unlike validateOTP, which stays silent until its
    // sixth digit.
    if (length(text) == 10)
        return ValidationResult::success(" ");
    return failedLocalized("Please enter valid mobile number(eg XXXXXXXXXX)");
}

ValidationResult Validation::validateBankAccountNo(std::string const& text) const
{
    if (auto early = digitsPrecheck(text, Blanks::Anywhere))
        return *early;
    if (length(text) <= 20)
        return ValidationResult::success();
    return failedLocalized("Bank account number should have maximum 20 digits");
}

ValidationResult Validation::validateVerifyAccountNumber(std::string const& text, std::string const& verifyAccNumber) const
{
    return confirmation(text, verifyAccNumber, "Account number mismatch");
}

ValidationResult Validation::validateIFSCCode(std::string const& text) const
{
    static constexpr char message[] = "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).";
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    // Too long and wrongly formed share one wording, but this case shows it as written and the
    // last one looks it up.
    if (length(text) > 11)
        return ValidationResult::failed(message); // raw
    // "ABCD0123456" passes: four letters, the zero in fifth place, six more. ICU's $ would also
    // match before a final line break, which the white-space test has already ruled out.
    if (patternFound("^[a-zA-Z]{4}[0][a-zA-Z0-9]{6}$", text, /*caseInsensitive=*/true))
        return ValidationResult::success();
    return failedLocalized(message);
}

ValidationResult Validation::validateAccountNumberLength(std::string const& text, std::string const& verifyAccNumber) const
{
    return confirmationLength(text, verifyAccNumber);
}

ValidationResult Validation::validateMICRNumber(std::string const& text) const
{
    if (auto early = digitsPrecheck(text, Blanks::NotTested))
        return *early;
    if (length(text) == 9)
        return ValidationResult::success();
    return ValidationResult::failed("MICR number should be 9 digits"); // raw
}

ValidationResult Validation::validateProportion(std::string const& text, int percentage) const
{
    // The number is joined in before the lookup, so a limit of 40 looks up the key "Proportion
    // should not be more than 40%", and each limit is a key of its own.
    auto tooMuch = [&] { return failedLocalized("Proportion should not be more than " + std::to_string(percentage) + "%"); };
    if (auto early = digitsPrecheck(text, Blanks::AtStart))
        return *early;
    // Digits of other scripts, or more than 64 bits hold, are no proportion at all.
    int64_t value = 0;
    for (char c : text) {
        // The last test runs before the multiplication, so `value` never overflows:
        // 9223372036854775807 is still read, while a final 8 in place of the 7 is refused. Leading
        // zeros are harmless, and "007" is 7.
        if (c < '0' || c > '9' || value > (INT64_MAX - (c - '0')) / 10)
            return tooMuch();
        value = value * 10 + (c - '0');
    }
    return value <= percentage ? ValidationResult::success() : tooMuch();
}

ValidationResult Validation::validatePostalCode(std::string const& text) const
{
    if (auto early = digitsPrecheck(text, Blanks::AtStart))
        return *early;
    if (length(text) == 6)
        return ValidationResult::success(" ");
    return failedLocalized("Pin code should be 6 digits");
}

// Makes its own tests instead of calling digitsPrecheck because its messages for blanks and
// non-digits name the ARN.
ValidationResult Validation::validateARN(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return failedLocalized("ARN can not contain blank space");
    if (containsNonDigit(text))
        return failedLocalized("ARN can only contain numbers");
    if (length(text) <= 10)
        return ValidationResult::success();
    return ValidationResult::failed("Max limit of ARN is 10 digits"); // raw
}

ValidationResult Validation::validateMultipleAmount(std::string const& text, double min, double max, double multiple) const
{
    // The form and the limits are settled first, and that result is returned unchanged, so the
    // multiple is reported only for an otherwise good amount.
    auto result = validateAmount(text, min, max);
    if (!result.isValid())
        return result;
    auto amount = truncated(readDecimal(text).value_or(0));
    auto step = truncated(multiple);
    // Only whole parts are compared: a value of 1500.75 with a multiple of 500 gives 1500 % 500 =
    // 0 and passes. A multiple below 1, such as 0.5, truncates to 0; testing for it avoids a
    // division by zero, and the amount fails.
    if (amount && step && *step != 0 && *amount % *step == 0)
        return ValidationResult::success();
    return failedLocalized("Please provide amount in multiple of ₹ " + doubleText(multiple));
}

ValidationResult Validation::validateAmount(std::string const& text, double min, double max) const
{
    if (text.empty())
        return ValidationResult::empty();
    // A fault comes back as a table key. This test goes before the limits, so a badly written
    // amount is reported for its form and not for its size.
    if (auto fault = typedQuantityFault(text, TypedQuantity::money))
        return failedLocalized(*fault);
    double value = readDecimal(text).value_or(0);
    // Both limits are inclusive: with 500 and 1000, the values 500 and 1000 pass.
    if (value > max)
        return failedLocalized("Maximum amount should be ₹ " + doubleText(max));
    if (value < min)
        return failedLocalized("Minimum amount should be ₹ " + doubleText(min));
    return ValidationResult::success();
}

// Common body of the two units rules; `source` only decides whether the way the number is written
// is tested. Text that does not read as a number counts as 0 and cannot pass, because of the last
// test.
static ValidationResult unitsWithin(std::string const& text, double min, double max, ValueSource source)
{
    if (text.empty())
        return ValidationResult::empty();
    if (auto fault = source == ValueSource::typed ? typedQuantityFault(text, TypedQuantity::units) : std::nullopt)
        return failedLocalized(*fault);
    double value = readDecimal(text).value_or(0);
    if (value > max)
        return failedLocalized("Exceeding available free units");
    if (value < min)
        return failedLocalized("Minimum units should be greater than " + doubleText(min));
    // Needed when `min` is 0 or less: 0 then gets past the test above and is stopped here. Written
    // as a negation so that NaN, for which every comparison is false, fails as well.
    if (!(value > 0))
        return failedLocalized("Units must be more than 0");
    return ValidationResult::success();
}

ValidationResult Validation::validateUnits(std::string const& text, double min, double max) const
{
    return unitsWithin(text, min, max, ValueSource::typed);
}

ValidationResult Validation::validateReceivedUnits(std::string const& text, double min, double max) const
{
    return unitsWithin(text, min, max, ValueSource::received);
}

ValidationResult Validation::validatePercent(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    auto value = readDecimalFloat(text);
    // Both ends pass: 10 and 70 are accepted, 9.5 and 70.5 are not.
    if (value && !(*value > 70) && !(*value < 10))
        return ValidationResult::success();
    return failedLocalized("Installment % should be of two digit");
}

ValidationResult Validation::validateSensexValue(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    // A level that reads as no number is no level: it must not let the tranche through without one.
    auto value = readDecimalFloat(text);
    auto whole = value ? truncated(*value) : std::nullopt;
    // 25000.5 is cut to 25000 and passes; 25050 leaves 50 and fails. Zero passes too, since it
    // leaves no remainder.
    if (whole && *whole % 100 == 0)
        return ValidationResult::success();
    return failedLocalized("Stage amount should be multiples of hundred");
}

ValidationResult Validation::validatePercentSum(std::string const& text, std::string const& value2,
    std::string const& value3, std::string const& value4) const
{
    // Summed in whole hundredths: shares such as 45.36 + 11.7 + 28.46 + 14.48 are 100, though
    // their binary sum is not.
    double hundredths = 0;
    // Here that is 4536 + 1170 + 2846 + 1448 = 10000. Each share is rounded before it is added, so
    // the sum is made of whole numbers and the exact comparison below is reliable.
    for (auto const* value : { &text, &value2, &value3, &value4 })
        hundredths += std::round(readDecimal(*value).value_or(0) * 100);
    if (hundredths == 10000)
        return ValidationResult::success();
    return failedLocalized("Sum of all installments should be 100");
}

ValidationResult Validation::validateBankReferenceNo(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (containsWhitespace(text))
        return spacesNotAllowed();
    // Runs after the blank test, so a space gets its own message and only other signs, such as "-"
    // or "/", reach this one.
    if (containsNonAlphanumeric(text))
        return failedLocalized("Only alphanumerics are allowed");
    return ValidationResult::success();
}

ValidationResult Validation::validateConfirmBankReferenceNo(std::string const& text,
    std::string const& confirmBankReferenceNo) const
{
    return confirmation(text, confirmBankReferenceNo, "Reference number mismatch");
}

ValidationResult Validation::validateBankReferenceNoLength(std::string const& text,
    std::string const& confirmBankReferenceNo) const
{
    return confirmationLength(text, confirmBankReferenceNo);
}

ValidationResult Validation::validateRelationship(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (startsWithSpace(text))
        return spacesNotAllowed();
    // Blanks after the first character are allowed and count towards the 20.
    if (length(text) <= 20)
        return ValidationResult::success();
    return failedLocalized("Maximum 20 characters are allowed");
}

ValidationResult Validation::verifyIfSelectedDateIsAbove18(std::string const& selectedDate) const
{
    static constexpr char minor[] = "Registration is not allowed for minor";
    if (selectedDate.empty())
        return ValidationResult::empty();
    if (startsWithSpace(selectedDate))
        return spacesNotAllowed();
    // A date that cannot be read proves no age, so it does not pass.
    auto birthDate = DateFormatter("dd-MMM-yyyy").dateFrom(selectedDate);
    if (!birthDate)
        return failedLocalized(minor);
    // Time comes from the main queue's clock, so the result follows that clock and the same date
    // can start to pass later.
    auto now = dispatch::MainQueue::main().now();
    // Compares completed years: a difference of 17 fails and 18 passes.
    if (DeviceCalendar::difference(CalendarUnit::year, *birthDate, now) < 18)
        return failedLocalized(minor);
    return ValidationResult::success();
}

ValidationResult Validation::validateNomineeName(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    if (startsWithSpace(text))
        return spacesNotAllowed();
    // Letters are not required: digits and punctuation pass as long as the length fits.
    if (length(text) <= 60)
        return ValidationResult::success();
    return failedLocalized("Maximum 60 characters are allowed");
}

}

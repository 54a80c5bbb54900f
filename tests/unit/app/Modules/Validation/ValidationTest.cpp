/*
 * Runs the local validation rules over tables of texts and expected results. Each table goes
 * through check(), which sets up a marked translation for the expected message, calls the rule and
 * compares kind and message together. A rule that localises must return the marked text, and one
 * that does not must return the plain text. Many cases sit on either side of a limit or break two
 * rules at once, which fixes the order of the tests inside a rule. The age tests also control the
 * clock and the time zone.
 */
#include "app/Modules/Validation/Validation.h"

#include "platform/store/LocalizationTable.h"
#include "tests/support/ValidationResultPrinter.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using plenwick::Validation;
using plenwick::ValidationResult;
using test::ManualClockScope;

// What a rule should answer. Every message is put in the localisation table with a marked
// translation, so a localised message comes back marked and a raw one as written.
struct Expect {
    ValidationResult::Kind kind;
    std::string message;
    // False is a claim too: the translation is in the table all the same, so a rule that localises
    // a message expected raw fails the case.
    bool localised = false;
};

// Without an argument the message is empty, and the rule must then give no text at all. Some rules
// succeed with a single blank instead, which has to be passed explicitly.
Expect success(std::string message = "") { return { ValidationResult::Kind::success, std::move(message) }; }
// Expects the raw message. With no argument it stands for a text that is merely unfinished, such
// as five digits of an OTP: it fails, but shows nothing.
Expect failed(std::string message = "") { return { ValidationResult::Kind::failed, std::move(message) }; }
Expect failedLocalised(std::string message) { return { ValidationResult::Kind::failed, std::move(message), true }; }
Expect empty() { return { ValidationResult::Kind::empty, "" }; }

std::string translated(std::string const& key) { return "[hi] " + key; }

Expect const spaces = failedLocalised("Spaces are not allowed");
Expect const numbers = failedLocalised("Only numbers are allowed");

// One row of a table. The reason appears in the trace of a failing case, which is needed because
// all rows share the same comparison.
struct Case {
    char const* why;
    std::string text;
    Expect expect;
};

class ValidationTest : public ::testing::Test {
protected:
    // check() leaves its last entry in the process-wide table, so it is emptied for the tests that
    // follow.
    void TearDown() override { store::LocalizationTable::main().setEntries({}); }

    // Takes the rule as a function of one text, so that rules with limits or several arguments can
    // be wrapped in a lambda that fixes the rest.
    void check(std::function<ValidationResult(std::string const&)> const& rule, std::vector<Case> const& cases)
    {
        for (auto const& c : cases) {
            SCOPED_TRACE(c.why);
            auto const& message = c.expect.message;
            // Replaces the whole table, so the expected message is the one entry that has a
            // translation. Should the rule pick a different message, it comes back unmarked and
            // the comparison fails on the text.
            store::LocalizationTable::main().setEntries({ { message, translated(message) } });
            // Built with the same factories the rules' callers see. An empty result takes no
            // message, so it is chosen before localisation is considered.
            ValidationResult const expected = c.expect.kind == ValidationResult::Kind::empty ? ValidationResult::empty()
                : c.expect.kind == ValidationResult::Kind::success
                ? ValidationResult::success(c.expect.localised ? translated(message) : message)
                : ValidationResult::failed(c.expect.localised ? translated(message) : message);
            EXPECT_EQ(rule(c.text), expected) << "text \"" << c.text << "\"";
        }
    }

    Validation const& rules = Validation::sharedValidationService();
};

// A blank further inside is allowed, and a leading tab passes because just the blank character is
// tested.
TEST_F(ValidationTest, textLengthRefusesOnlyALeadingBlank)
{
    check([&](auto const& t) { return rules.validateTextLength(t); },
        {
            { "empty", "", empty() },
            { "a blank inside", "two words", success() },
            { "a leading blank", " word", spaces },
            { "a leading tab is no blank", "\tword", success() },
        });
}

TEST_F(ValidationTest, userIdIsSixToFiftyCharactersWithoutWhiteSpace)
{
    // Both ends are included: 6 and 50 pass, 5 and 51 fail. The case in bytes holds six letters of
    // two bytes each, 12 in all, so length is counted in characters. Unlike the text length rule,
    // this one refuses white space anywhere, a line end included.
    check([&](auto const& t) { return rules.validateUserId(t); },
        {
            { "empty", "", empty() },
            { "a blank", "inv estor1", spaces },
            { "a line end", "investor\n", spaces },
            { "five", "abcde", failedLocalised("Minimum Length of User ID should be 6") },
            { "six", "abcdef", success() },
            { "six characters, more bytes", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", success() },
            { "fifty", std::string(50, 'a'), success() },
            { "fifty-one", std::string(51, 'a'), failedLocalised("Maximum Length of User ID can be 50") },
        });
}

TEST_F(ValidationTest, passwordNeedsEachKindOfCharacter)
{
    // Length is settled before the pattern: "Abc12!x" has every kind of character but seven in all
    // and gets the length message. From 8 to 15 characters the pattern decides, and one missing
    // kind or a special outside the accepted ones gives the same general message.
    check([&](auto const& t) { return rules.validatePassword(t); },
        {
            { "empty", "", empty() },
            { "a blank", "Abcd 12!", spaces },
            { "seven", "Abc12!x", failedLocalised("Minimum Length of Password should be 8") },
            { "eight with each kind", "Abcd12!x", success() },
            { "the other specials", "Abcd12@x", success() },
            { "dollar", "Abcd12$x", success() },
            { "underscore", "Abcd12_x", success() },
            { "fifteen", "Abcdefghij12!xy", success() },
            { "sixteen", "Abcdefghij12!xyz", failedLocalised("Password must be 8 to 15 characteres long") },
            { "a letter for the special", "Abcd12yx", failedLocalised("Please enter a valid password") },
            { "a hash is no special", "Abcd12#x", failedLocalised("Please enter a valid password") },
            { "no upper case", "abcd12!x", failedLocalised("Please enter a valid password") },
            { "no digit", "Abcdef!x", failedLocalised("Please enter a valid password") },
        });
}

// The three pairs of rules behave alike apart from the mismatch message, so one loop tests them
// all. In each pair one rule compares the texts and the other compares their lengths while the
// second is still being typed.
TEST_F(ValidationTest, confirmationsCompareOnlyAfterTheFirstTextPasses)
{
    struct Rule {
        char const* name;
        std::function<ValidationResult(std::string const&, std::string const&)> confirm;
        std::function<ValidationResult(std::string const&, std::string const&)> length;
        char const* mismatch;
    };
    // The lambdas capture by reference, which is fine because the array does not outlive the test
    // body.
    Rule const confirmationRules[] = {
        { "password", [&](auto const& a, auto const& b) { return rules.validateConfirmPassword(a, b); },
            [&](auto const& a, auto const& b) { return rules.validatePasswordLength(a, b); }, "Password mismatch" },
        { "account", [&](auto const& a, auto const& b) { return rules.validateVerifyAccountNumber(a, b); },
            [&](auto const& a, auto const& b) { return rules.validateAccountNumberLength(a, b); },
            "Account number mismatch" },
        { "reference", [&](auto const& a, auto const& b) { return rules.validateConfirmBankReferenceNo(a, b); },
            [&](auto const& a, auto const& b) { return rules.validateBankReferenceNoLength(a, b); },
            "Reference number mismatch" },
    };
    for (auto const& rule : confirmationRules) {
        SCOPED_TRACE(rule.name);
        // Here the first text varies and the second is fixed. "Secret1!" passes for an account
        // number too, so the confirmation tests the first text for emptiness and blanks but not
        // for digits.
        check([&](auto const& t) { return rule.confirm(t, "Secret1!"); },
            {
                { "empty first text", "", empty() },
                { "blank in the first text", "Secret 1!", spaces },
                { "equal", "Secret1!", success() },
                { "one letter differs", "Secret1?", failedLocalised(rule.mismatch) },
            });
        // Now the first text is fixed and the second varies. The first ends in one precomposed
        // character, the equal case in a plain e followed by a combining accent: different bytes,
        // the same text. An empty or blank-led second text is an ordinary mismatch.
        check([&](auto const& t) { return rule.confirm("Caf\xC3\xA9", t); },
            {
                { "canonically equal", "Cafe\xCC\x81", success() },
                { "the second text is not tested", " x", failedLocalised(rule.mismatch) },
                { "nor for emptiness", "", failedLocalised(rule.mismatch) },
            });
        // Compares lengths and nothing else: "12399" passes against "12345" although the digits
        // differ. A shorter text fails without a message, since the user may not have finished.
        check([&](auto const& t) { return rule.length("12345", t); },
            {
                { "shorter confirmation", "1234", failed() },
                { "as long", "12399", success() },
                { "longer", "123456", success() },
            });
        EXPECT_EQ(rule.length("", ""), ValidationResult::success()) << "the length rule has no empty case";
    }
}

TEST_F(ValidationTest, panIsFiveLettersFourDigitsAndALetter)
{
    // Nine characters fail silently, ten that do not match give a localised message, and eleven a
    // raw one. Blanks are tested before length here, so "ABCDE 1234F" is told about spaces,
    // whereas the rule that asks the server reports its length.
    check([&](auto const& t) { return rules.validatePAN(t); },
        {
            { "empty", "", empty() },
            { "upper case", "ABCDE1234F", success() },
            { "lower case", "abcde1234f", success() },
            { "nine characters still being typed", "ABCDE1234", failed() },
            { "ten that do not match", "ABCD12345F", failedLocalised("Invalid PAN") },
            { "eleven characters", "ABCDE1234FG", failed("Invalid PAN") },
            { "ten with a blank", "ABCDE 234F", spaces },
            { "eleven with a blank: blanks first", "ABCDE 1234F", spaces },
        });
}

TEST_F(ValidationTest, emailIdIsAnAddressOfAtMost150Characters)
{
    // 140 letters and the 11 characters of "@example.in" make 151, one too many. Dropping the
    // first letter below gives exactly 150, which passes.
    std::string const longAddress = std::string(140, 'a') + "@example.in";
    // The address pattern is narrower than common usage: a plus is accepted in
    // "first+mf.last_name" but not once a dot has come before it.
    check([&](auto const& t) { return rules.validateEmailId(t); },
        {
            { "empty", "", empty() },
            { "plain", "investor@example.com", success() },
            { "dots, plus and hyphen", "first+mf.last_name@mail-server.co.in", success() },
            { "upper case", "INVESTOR@EXAMPLE.COM", success() },
            { "a blank", "investor @example.com", spaces },
            { "no domain dot", "investor@example", failedLocalised("Email id is not valid") },
            { "two at signs", "a@b@example.com", failedLocalised("Email id is not valid") },
            { "a plus after a dot", "first.last+mf@example.com", failedLocalised("Email id is not valid") },
            { "a one-letter top domain", "investor@example.c", failedLocalised("Email id is not valid") },
            { "151 characters", longAddress, failed("Email id should have maximum 150 characters") },
            { "150 characters", longAddress.substr(1), success() },
        });
}

TEST_F(ValidationTest, digitRulesCheckBlanksThenDigitsThenLength)
{
    // "12a456" and "123 56" both have six characters, so it is the content and not the length that
    // refuses them. Five digits fail without a message because the entry may be unfinished. The
    // last case is six Arabic-Indic digits in twelve bytes: digits of any script count, and they
    // count as characters.
    check([&](auto const& t) { return rules.validateOTP(t); },
        {
            { "empty", "", empty() },
            { "five digits", "12345", failed() },
            { "six digits", "123456", success() },
            { "seven digits", "1234567", failedLocalised("OTP  must be of 6 digits") },
            { "a letter", "12a456", numbers },
            { "a blank", "123 56", spaces },
            { "other scripts' digits are digits", "\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xA5\xD9\xA6", success() },
        });
    // Twelve is an upper limit and not a required length; "1234 " is well below it and fails for
    // the blank alone.
    check([&](auto const& t) { return rules.validateFolioNo(t); },
        {
            { "twelve", "123456789012", success() },
            { "thirteen", "1234567890123", failedLocalised("Folio number should not be more than 12 numbers") },
            { "a slash", "1234/56", numbers },
            { "a trailing blank", "1234 ", spaces },
        });
    // Success carries a single blank as its message, which differs from an empty one in the
    // comparison. "+919876543" has ten characters, so the plus is refused as a non-digit and not
    // for length.
    check([&](auto const& t) { return rules.validateMobileNo(t); },
        {
            { "ten", "9876543210", success(" ") },
            { "nine", "987654321", failedLocalised("Please enter valid mobile number(eg XXXXXXXXXX)") },
            { "a plus", "+919876543", numbers },
        });
    // The limit is an upper one: 20 digits pass and 21 do not.
    check([&](auto const& t) { return rules.validateBankAccountNo(t); },
        {
            { "twenty", std::string(20, '1'), success() },
            { "twenty-one", std::string(21, '1'), failedLocalised("Bank account number should have maximum 20 digits") },
            { "empty", "", empty() },
        });
    // A blank is reported as such at the start only; inside the code it counts as a character that
    // is no digit. As with the mobile number, success carries a single blank.
    check([&](auto const& t) { return rules.validatePostalCode(t); },
        {
            { "six", "400001", success(" ") },
            { "five", "40000", failedLocalised("Pin code should be 6 digits") },
            { "leading blank", " 400001", spaces },
            { "inner blank is a non-digit", "400 001", numbers },
        });
    // There is no separate message for blanks: even a leading one is reported as a non-digit. The
    // length message is raw, unlike that of the postal code.
    check([&](auto const& t) { return rules.validateMICRNumber(t); },
        {
            { "nine", "400002011", success() },
            { "ten", "4000020111", failed("MICR number should be 9 digits") },
            { "a blank is a non-digit", " 40000201", numbers },
            { "empty", "", empty() },
        });
    // "ARN 1" holds both letters and a blank, and the blank is reported, so that test comes first.
    // The two content messages are localised while the length message is raw.
    check([&](auto const& t) { return rules.validateARN(t); },
        {
            { "ten", "1234567890", success() },
            { "eleven", "12345678901", failed("Max limit of ARN is 10 digits") },
            { "a blank", "ARN 1", failedLocalised("ARN can not contain blank space") },
            { "letters", "ARN12", failedLocalised("ARN can only contain numbers") },
        });
}

TEST_F(ValidationTest, proportionIsAtMostTheLimit)
{
    // The limit itself and 0 pass. Twenty-five nines do not fit in 64 bits and must count as too
    // large, not wrap round to a small number. The last case is 50 in Arabic-Indic digits: it
    // passes the digit test, yet is refused with the limit message.
    check([&](auto const& t) { return rules.validateProportion(t, 100); },
        {
            { "empty", "", empty() },
            { "the limit", "100", success() },
            { "zero", "0", success() },
            { "above", "101", failedLocalised("Proportion should not be more than 100%") },
            { "leading blank", " 50", spaces },
            { "a point", "50.5", numbers },
            { "too many digits for 64 bits", std::string(25, '9'), failedLocalised("Proportion should not be more than 100%") },
            { "other scripts' digits", "\xD9\xA5\xD9\xA0", failedLocalised("Proportion should not be more than 100%") },
        });
    // The limit is written into the message, so another limit needs its own translation key: 41
    // against 40 gives the text with "40%".
    check([&](auto const& t) { return rules.validateProportion(t, 40); },
        { { "another limit", "41", failedLocalised("Proportion should not be more than 40%") } });
}

TEST_F(ValidationTest, amountIsWithinItsBoundsAndNoNumberIsRefused)
{
    // Both bounds pass, and the message writes a whole bound with one decimal, "500.0". The last
    // four texts are forms that a C number parser accepts: 0x1F4 is 500 and 1e3 is 1000, both
    // within the bounds, and nan compares false with either bound, so a range test alone would not
    // stop it.
    check([&](auto const& t) { return rules.validateAmount(t, 500, 100000); },
        {
            { "empty", "", empty() },
            { "letters", "abc", failedLocalised("Only numbers are allowed") },
            { "the minimum", "500", success() },
            { "below", "499.99", failedLocalised("Minimum amount should be ₹ 500.0") },
            { "the maximum", "100000", success() },
            { "above", "100000.01", failedLocalised("Maximum amount should be ₹ 100000.0") },
            { "nan is no number", "nan", failedLocalised("Only numbers are allowed") },
            { "inf is no number", "inf", failedLocalised("Only numbers are allowed") },
            { "hexadecimal is no number", "0x1F4", failedLocalised("Only numbers are allowed") },
            { "an exponent is no number", "1e3", failedLocalised("Only numbers are allowed") },
        });
    // A minimum of 0 is the telling case: if unreadable text were taken as 0, "abc" would pass.
    // The second row shows that a bound keeps its fraction in the message.
    check([&](auto const& t) { return rules.validateAmount(t, 0, 2500.5); },
        {
            { "no number fails even against a minimum of 0", "abc", failedLocalised("Only numbers are allowed") },
            { "a bound with a fraction", "3000", failedLocalised("Maximum amount should be ₹ 2500.5") },
        });
}

TEST_F(ValidationTest, multipleAmountIgnoresTheFractionInTheMultipleTest)
{
    // The fraction is cut off before the remainder is taken: 1000.5 becomes 1000, which divides by
    // 100, while 150 leaves 50. An amount of 50 breaks both the minimum and the multiple, and the
    // minimum is reported, so the bounds are tested first.
    check([&](auto const& t) { return rules.validateMultipleAmount(t, 100, 10000, 100); },
        {
            { "empty", "", empty() },
            { "a multiple", "1000", success() },
            { "the fraction is ignored", "1000.5", success() },
            { "no multiple", "150", failedLocalised("Please provide amount in multiple of ₹ 100.0") },
            { "below the minimum first", "50", failedLocalised("Minimum amount should be ₹ 100.0") },
            { "above the maximum first", "10100", failedLocalised("Maximum amount should be ₹ 10000.0") },
        });
    // Guards the step to whole numbers. The multiple 0.5 is cut to 0, and an integer remainder by
    // zero is undefined in C++; so is the conversion of a value beyond the integer's range, here 1
    // followed by 30 zeros. The maximum of 1e300 lets that amount get past the bounds.
    check([&](auto const& t) { return rules.validateMultipleAmount(t, 0, 1e300, 0.5); },
        {
            { "a multiple that truncates to 0", "10", failedLocalised("Please provide amount in multiple of ₹ 0.5") },
            { "an amount beyond 64 bits", "1" + std::string(30, '0'),
                failedLocalised("Please provide amount in multiple of ₹ 0.5") },
        });
}

TEST_F(ValidationTest, unitsAreWithinTheFreeUnits)
{
    // "0.0001" is below the minimum and also has four decimals; the message about decimals is the
    // one given. 250.51 has two decimals and fails on the free units alone. A lone hyphen is a
    // character used in numbers but no number.
    check([&](auto const& t) { return rules.validateUnits(t, 0.001, 250.5); },
        {
            { "empty", "", empty() },
            { "the minimum passes", "0.001", success() },
            { "all free units", "250.5", success() },
            { "above", "250.51", failedLocalised("Exceeding available free units") },
            { "more than three decimals", "0.0001", failedLocalised("Units can have at most 3 decimals") },
            { "no number", "-", failedLocalised("Only numbers are allowed") },
        });
}

TEST_F(ValidationTest, percentIsTenToSeventy)
{
    // One message serves every refusal, whether the value is out of range or no number at all.
    Expect const twoDigits = failedLocalised("Installment % should be of two digit");
    // 10 and 70 pass, while 9.99 and 70.01 fail, so the value is compared with its fraction and
    // not cut first. A nan would slip through a test that merely looks for values outside the
    // range, because its comparisons are all false.
    check([&](auto const& t) { return rules.validatePercent(t); },
        {
            { "empty", "", empty() },
            { "ten", "10", success() },
            { "seventy", "70", success() },
            { "a fraction inside", "33.5", success() },
            { "below", "9.99", twoDigits },
            { "above", "70.01", twoDigits },
            { "no number fails", "abc", twoDigits },
            { "nan fails", "nan", twoDigits },
        });
}

TEST_F(ValidationTest, sensexValueIsAWholeMultipleOfHundred)
{
    Expect const hundreds = failedLocalised("Stage amount should be multiples of hundred");
    // 200.9 is cut to 200 and passes; 250.9 is cut to 250, leaves 50 and fails. The value with 30
    // zeros is a multiple of a hundred in arithmetic, but it does not fit in 64 bits and is
    // refused.
    check([&](auto const& t) { return rules.validateSensexValue(t); },
        {
            { "empty", "", empty() },
            { "no number fails", "abc", hundreds },
            { "hundreds", "200", success() },
            { "the fraction is dropped", "200.9", success() },
            { "not hundreds", "150", hundreds },
            { "not hundreds with a fraction", "250.9", hundreds },
            { "beyond 64 bits", "1" + std::string(30, '0'), hundreds },
        });
}

TEST_F(ValidationTest, percentSumIsExactlyHundred)
{
    Expect const sum = failedLocalised("Sum of all installments should be 100");
    // Fits a rule with four texts into check(), which passes one; that one is ignored. The four
    // are captured by value because the returned function is used after the arguments of this call
    // have gone.
    auto four = [&](std::string const& a, std::string const& b, std::string const& c, std::string const& d) {
        return [&rules = rules, a, b, c, d](std::string const&) { return rules.validatePercentSum(a, b, c, d); };
    };
    // The empty text in the row is a filler, and the shares come from four().
    check(four("25", "25", "25", "25"), { { "four quarters", "", success() } });
    check(four("50", "50", "", ""), { { "empty texts count as 0", "", success() } });
    // Four empty texts add up to 0 and fail. Unlike the single-field rules, this one has no empty
    // result.
    check(four("", "", "", ""), { { "four empty texts fail", "", sum } });
    // 50 + 0 + 0 + 50 is 100. The nan must count as 0 as well, because adding it would turn the
    // whole sum into nan.
    check(four("50", "abc", "nan", "50"), { { "no number counts as 0", "", success() } });
    // 30 + 30 + 30 + 9.99 is 99.99, so a gap of one hundredth is still refused and rounding to
    // whole numbers would be wrong.
    check(four("30", "30", "30", "9.99"), { { "short", "", sum } });
    // In decimals the shares give exactly 100, but as binary fractions they are rounded, and a
    // plain comparison of the sum with 100 would refuse a correct entry.
    check(four("45.36", "11.7", "28.46", "14.48"), { { "decimal shares whose binary sum is not 100", "", success() } });
}

TEST_F(ValidationTest, freeTextFieldsHaveTheirLimits)
{
    // A name may hold blanks inside but not in front. Sixty characters are the last accepted
    // length.
    check([&](auto const& t) { return rules.validateNomineeName(t); },
        {
            { "empty", "", empty() },
            { "sixty", std::string(60, 'a'), success() },
            { "sixty-one", std::string(61, 'a'), failedLocalised("Maximum 60 characters are allowed") },
            { "leading blank", " Asha", spaces },
            { "inner blank", "Asha Rao", success() },
        });
    check([&](auto const& t) { return rules.validateRelationship(t); },
        {
            { "twenty", std::string(20, 'a'), success() },
            { "twenty-one", std::string(21, 'a'), failedLocalised("Maximum 20 characters are allowed") },
            { "leading blank", " Son", spaces },
        });
    // The case from another script is a Devanagari letter with its vowel sign, so a combining mark
    // is accepted along with letters. The literal is split before the "1" because a hexadecimal
    // escape takes in every hexadecimal digit that follows it.
    check([&](auto const& t) { return rules.validateBankReferenceNo(t); },
        {
            { "empty", "", empty() },
            { "letters and digits", "UTR12345abc", success() },
            { "letters of other scripts", "\xE0\xA4\x95\xE0\xA4\xBF" "1", success() },
            { "a hyphen", "UTR-1", failedLocalised("Only alphanumerics are allowed") },
            { "a blank", "UTR 1", spaces },
        });
}

TEST_F(ValidationTest, ifscCodeIsFourLettersAZeroAndSixMore)
{
    // Shared by the cases for a wrong pattern, too few and too many characters; the length limit
    // differs from the other two in giving it raw.
    std::string const message = "Please enter 11 alphanumeric characters, Fifth character must be 0(zero).";
    // Four letters, a zero and six letters or digits make eleven characters. "ZORV 001234" is
    // eleven long as well, with the blank where the zero belongs, and is told about spaces, so
    // blanks are tested before the pattern.
    check([&](auto const& t) { return rules.validateIFSCCode(t); },
        {
            { "empty", "", empty() },
            { "upper case", "ZORV0001234", success() },
            { "lower case", "zorv0abc123", success() },
            { "fifth is not zero", "ZORV1001234", failedLocalised(message) },
            { "too short", "ZORV000123", failedLocalised(message) },
            { "too long", "ZORV00012345", failed(message) },
            { "a blank", "ZORV 001234", spaces },
        });
}

TEST_F(ValidationTest, ageIsCountedInWholeYearsOnTheDeviceCalendar)
{
    Expect const minor = failedLocalised("Registration is not allowed for minor");
    // At 10:00 UTC it is 15:30 in India, the same day in both places, so every row must give the
    // same answer in both zones.
    for (auto const* zone : { "Asia/Kolkata", "UTC" }) {
        SCOPED_TRACE(zone);
        ManualClockScope clock(ManualClockScope::utc(2026, 12, 1, 10), zone);
        // With today at 1 December 2026, a birth on 01-Dec-2008 makes 18 years that very day and
        // is accepted, while 02-Dec-2008 makes 17. A text that cannot be read as a date, or a date
        // out of range, is treated as a minor and not let through.
        check([&](auto const& t) { return rules.verifyIfSelectedDateIsAbove18(t); },
            {
                { "empty", "", empty() },
                { "exactly eighteen years", "01-Dec-2008", success() },
                { "a day short of eighteen", "02-Dec-2008", minor },
                { "long ago", "15-Aug-1970", success() },
                { "born today", "01-Dec-2026", minor },
                { "unreadable text fails", "2008-12-01", minor },
                { "letters fail", "yesterday", minor },
                { "a year the time type cannot hold proves no age", "31-Dec-9999", minor },
                { "leading blank", " 01-Dec-2000", spaces },
            });
    }
    // 01:30 on 1 December in India is still 30 November at Greenwich.
    ManualClockScope clock(ManualClockScope::utc(2026, 11, 30, 20), "Asia/Kolkata");
    // 20:00 UTC plus 5:30 is 01:30 on the next day, so on the device it is already 1 December and
    // the eighteenth year is complete.
    check([&](auto const& t) { return rules.verifyIfSelectedDateIsAbove18(t); },
        { { "the birthday has come in device time", "01-Dec-2008", success() } });
    // The instant stays the same and just the zone moves. It is 30 November again and the age
    // falls to 17, so the rule must read the zone at each call and not keep an earlier one.
    clock.setTimeZone("UTC");
    check([&](auto const& t) { return rules.verifyIfSelectedDateIsAbove18(t); },
        { { "not yet at Greenwich", "01-Dec-2008", minor } });
}

TEST(ValidationResult, describesItselfForTheMessageLabel)
{
    EXPECT_EQ(ValidationResult::success("ok").description(), "ok");
    EXPECT_EQ(ValidationResult::failed("bad").description(), "bad");
    EXPECT_EQ(ValidationResult::empty().description(), "");
    // The one kind without a message of its own choosing: it describes itself with a fixed text.
    EXPECT_EQ(ValidationResult::validating().description(), "validating ...");
    EXPECT_TRUE(ValidationResult::success().isValid());
    // Empty is neither valid nor failed, so a form with an untouched field does not count as
    // complete.
    EXPECT_FALSE(ValidationResult::empty().isValid());
    // Both have an empty message here. If equality looked at the text alone, a silent failure
    // would pass for a success in all the tables above.
    EXPECT_NE(ValidationResult::success(), ValidationResult::failed()) << "the kind counts, not only the message";
}

}

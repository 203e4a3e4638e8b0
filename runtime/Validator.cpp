/*
 * Checks a string against a StringRule. Length limits count grapheme clusters using an ICU
 * character break iterator, and the pattern is compiled case-insensitively and searched anywhere
 * in the text. Each failed check adds its kind to one error; only a pattern that will not compile
 * stops early, with a PatternError.
 */
#include "runtime/Validator.h"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

namespace QuorvaneRuntime {
namespace {

std::int64_t graphemeClusterCount(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // If the break iterator cannot be made, code points are counted instead, so a letter followed
    // by a combining accent counts 2 rather than 1.
    if (U_FAILURE(status)) return text.countChar32();
    iterator->setText(text);
    std::int64_t count = 0;
    // Each boundary after the start closes one cluster, so empty text gives 0.
    for (auto boundary = iterator->next(); boundary != icu::BreakIterator::DONE; boundary = iterator->next()) ++count;
    return count;
}

}  // namespace

std::expected<std::string, StringValidationFailure> Validator::validate(std::string value, const StringRule& rule) {
    ValidationError<StringValidationErrorKind> error;
    const auto text = icu::UnicodeString::fromUTF8(value);

    // Counting is skipped entirely when neither length limit is set.
    if (rule.minLength || rule.maxLength) {
        const auto length = graphemeClusterCount(text);
        if (rule.minLength && length < *rule.minLength) error.kinds.insert(StringValidationErrorKind::minLength);
        if (rule.maxLength && *rule.maxLength < length) error.kinds.insert(StringValidationErrorKind::maxLength);
    }
    if (rule.pattern) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexPattern> pattern(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(*rule.pattern), UREGEX_CASE_INSENSITIVE, status));
        // Any length kinds already found are dropped in favour of the PatternError.
        if (U_FAILURE(status)) return std::unexpected(PatternError{*rule.pattern, u_errorName(status)});
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
        // find(0) searches from the start, so a match anywhere passes. A matcher that could not be
        // made, or a search that errors, counts as a pattern failure rather than an engine error.
        if (U_FAILURE(status) || !matcher->find(0, status) || U_FAILURE(status)) {
            error.kinds.insert(StringValidationErrorKind::pattern);
        }
    }
    if (!error.kinds.empty()) return std::unexpected(StringValidationFailure(std::move(error)));
    return value;
}

}  // namespace QuorvaneRuntime

// The depth-bounded JSON parser against the library's own parser: it accepts exactly what the
// library accepts that nests no deeper than the bound, and gives the same value.

#include "fuzz/FuzzCheck.h"
#include "platform/foundation/BoundedJSON.h"

namespace {

// Depth by a walk of the text, for inputs too deep to parse without the bound.
std::size_t bracketDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = fuzz::textOf(data, size);
    // A small bound, so that the fuzzer reaches it with short inputs.
    constexpr std::size_t bound = 8;
    auto bounded = QuorvanePlatform::parseBoundedJSON(text, bound);
    auto deep = bracketDepth(text);
    if (deep > 1000) {
        // Refused, as too deep or for a fault the parser met before it reached the bound.
        FUZZ_CHECK(!bounded, "deep text accepted");
        return 0;
    }
    auto plain = nlohmann::json::parse(text, nullptr, false);
    if (plain.is_discarded()) {
        FUZZ_CHECK(!bounded, "accepted what the library refuses");
        return 0;
    }
    bool tooDeep = QuorvanePlatform::nestsDeeperThan(plain, bound);
    if (tooDeep) {
        FUZZ_CHECK(!bounded && bounded.error() == QuorvanePlatform::JSONParseError::tooDeep, "too deep accepted");
    } else {
        FUZZ_CHECK(bounded.has_value(), "refused what the library accepts within the bound");
        FUZZ_CHECK(*bounded == plain, "a different value than the library's");
        auto again = QuorvanePlatform::parseBoundedJSON(bounded->dump(), bound);
        FUZZ_CHECK(again && *again == plain, "its own text does not read back");
    }
    return 0;
}

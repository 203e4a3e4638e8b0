// Records as they arrive on both roads: REST bodies (dates as ISO 8601 text) and hub arguments
// (dates as reference seconds). What decodes is encoded again; that encoding decodes, encodes
// to the same bytes, and equal values hash and describe alike.

#include "QuorvaneAPIAcceptor/Models/AgentCoBrowseModel.h"
#include "QuorvaneAPIAcceptor/Models/Customer.h"
#include "QuorvaneAPIAcceptor/Models/CustomerTabModel.h"
#include "QuorvaneAPIAccess/Models/Organisation.h"
#include "fuzz/FuzzCheck.h"
#include "platform/foundation/BoundedJSON.h"
#include "runtime/HubCoding.h"
#include "runtime/JSONCoder.h"

namespace {

std::shared_ptr<const QuorvaneRuntime::DateFormatter> formatter() {
    static auto shared = std::make_shared<QuorvaneRuntime::OpenISO8601DateFormatter>();
    return shared;
}

// As the service clients set them up: formatted dates, pretty output.
const QuorvaneRuntime::JSONEncoder& restEncoder() {
    static const QuorvaneRuntime::JSONEncoder encoder = [] {
        QuorvaneRuntime::JSONEncoder made;
        made.options = {QuorvaneRuntime::DateEncodingStrategy::formatted, formatter()};
        made.prettyPrinted = true;
        return made;
    }();
    return encoder;
}

const QuorvaneRuntime::JSONDecoder& restDecoder() {
    static const QuorvaneRuntime::JSONDecoder decoder = [] {
        QuorvaneRuntime::JSONDecoder made;
        made.options = {QuorvaneRuntime::DateDecodingStrategy::formatted, formatter()};
        return made;
    }();
    return decoder;
}

template <typename T>
void checkEqualValues(const T& first, const T& second) {
    if (!(first == second)) return;
    FUZZ_CHECK(QuorvaneRuntime::hashValue(first) == QuorvaneRuntime::hashValue(second), "equal values hash apart");
    FUZZ_CHECK(QuorvaneRuntime::describe(first) == QuorvaneRuntime::describe(second), "equal values describe apart");
}

template <typename T>
void restRoundTrip(std::string_view text) {
    auto decoded = restDecoder().decode<T>(text);
    if (!decoded) return;
    auto encoded = restEncoder().encode(*decoded);
    if (!encoded) {
        // The one value a REST body can bring that cannot be written back: a date outside the
        // four-digit years, reached through a zone offset.
        FUZZ_CHECK(encoded.error().description().find("date formatter cannot write") != std::string::npos,
                   encoded.error().description());
        return;
    }
    auto again = restDecoder().decode<T>(*encoded);
    FUZZ_CHECK(again.has_value(), again.error().description());
    auto reencoded = restEncoder().encode(*again);
    FUZZ_CHECK(reencoded.has_value(), reencoded.error().description());
    FUZZ_CHECK(*reencoded == *encoded, "the encoding of a decoded encoding differs");
    checkEqualValues(*decoded, *again);
}

template <typename T>
void hubRoundTrip(std::string_view text) {
    auto json = QuorvanePlatform::parseBoundedJSON(text);
    if (!json) return;
    auto decoded = QuorvaneRuntime::decodeHubArgument<T>(*json);
    if (!decoded) return;
    auto encoded = QuorvaneRuntime::encodeHubArgument(*decoded);
    FUZZ_CHECK(encoded.has_value(), encoded.error().description());
    auto again = QuorvaneRuntime::decodeHubArgument<T>(*encoded);
    FUZZ_CHECK(again.has_value(), again.error().description());
    auto reencoded = QuorvaneRuntime::encodeHubArgument(*again);
    FUZZ_CHECK(reencoded.has_value(), reencoded.error().description());
    FUZZ_CHECK(*reencoded == *encoded, "the encoding of a decoded encoding differs");
    checkEqualValues(*decoded, *again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto text = fuzz::textOf(data + 1, size - 1);
    // The first byte chooses the record and the road.
    switch (data[0] % 8) {
    case 0: restRoundTrip<QuorvaneAPIAcceptor::Customer>(text); break;
    case 1: hubRoundTrip<QuorvaneAPIAcceptor::Customer>(text); break;
    case 2: restRoundTrip<QuorvaneAPIAcceptor::AgentCoBrowseModel>(text); break;
    case 3: hubRoundTrip<QuorvaneAPIAcceptor::AgentCoBrowseModel>(text); break;
    case 4: restRoundTrip<QuorvaneAPIAcceptor::CustomerTabModel>(text); break;
    case 5: hubRoundTrip<QuorvaneAPIAcceptor::CustomerTabModel>(text); break;
    case 6: restRoundTrip<QuorvaneAPIAccess::Organisation>(text); break;
    default: hubRoundTrip<QuorvaneAPIAccess::Organisation>(text); break;
    }
    return 0;
}

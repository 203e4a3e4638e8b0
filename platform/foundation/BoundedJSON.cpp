/*
 * Parses JSON through a subclass of nlohmann's SAX document builder, which counts the arrays and
 * objects that are open and stops the parse once that count passes the bound. It also checks the
 * depth of an already built value by recursion that stops at the bound.
 */
#include "platform/foundation/BoundedJSON.h"

namespace QuorvanePlatform {
namespace {

// The library's own document builder, stopped by a level deeper than the bound.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    DepthLimitedBuilder(nlohmann::json& root, std::size_t maxDepth)
        : json_sax_dom_parser(root, false), maxDepth_(maxDepth) {}

    bool start_object(std::size_t elements) { return enter() && json_sax_dom_parser::start_object(elements); }
    bool start_array(std::size_t elements) { return enter() && json_sax_dom_parser::start_array(elements); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool enter() {
        // Returning false from a SAX callback ends the parse at once; with maxDepth 2, the third
        // nested "[" stops it.
        if (++depth_ > maxDepth_) tooDeep_ = true;
        return !tooDeep_;
    }

    const std::size_t maxDepth_;
    std::size_t depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

std::expected<nlohmann::json, JSONParseError> parseBoundedJSON(std::string_view text, std::size_t maxDepth) {
    nlohmann::json result;
    DepthLimitedBuilder builder(result, maxDepth);
    bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    // This is checked before the parse result, because a stopped parse also reports failure and
    // must read as tooDeep.
    if (builder.tooDeep()) return std::unexpected(JSONParseError::tooDeep);
    if (!parsed || builder.is_errored()) return std::unexpected(JSONParseError::invalid);
    return result;
}

bool nestsDeeperThan(const nlohmann::json& value, std::size_t maxDepth) {
    if (!value.is_structured()) return false;
    // A structured value met with zero levels left is one level too deep; scalars never count.
    if (maxDepth == 0) return true;
    for (const auto& element : value) {
        if (nestsDeeperThan(element, maxDepth - 1)) return true;
    }
    return false;
}

}  // namespace QuorvanePlatform

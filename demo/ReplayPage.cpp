#include "demo/ReplayPage.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace QuorvaneDemo {
namespace {

std::expected<std::string, std::string> readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::unexpected("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// `text` made safe inside an HTML element that the first "</" + `tag` would close: each such
// "</" becomes "<\/", which means the same in a script, a JSON string and a style sheet.
std::string inlined(std::string text, std::string_view tag) {
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    std::string folded(text.size(), ' ');
    std::ranges::transform(text, folded.begin(), lower);
    std::string closing = "</" + std::string(tag);
    for (auto at = folded.rfind(closing); at != std::string::npos;
         at = at == 0 ? std::string::npos : folded.rfind(closing, at - 1)) {
        text.insert(at + 1, "\\");
    }
    return text;
}

}  // namespace

std::expected<void, std::string> ReplayPage::write(const std::filesystem::path& page,
                                                   const nlohmann::json& customerEvents,
                                                   const std::filesystem::path& playerDir) {
    auto style = readText(playerDir / "node_modules/rrweb/dist/style.css");
    auto player = readText(playerDir / "node_modules/rrweb/dist/rrweb.umd.min.cjs");
    auto agentView = readText(playerDir / "agent-view.js");
    for (const auto* part : {&style, &player, &agentView}) {
        if (!*part) return std::unexpected(part->error());
    }
    // ASCII only, so that the page reads the same whatever encoding a browser assumes, and no
    // "<" at all, so that no payload can close or otherwise upset the element that holds it.
    std::string events;
    for (char c : customerEvents.dump(-1, ' ', true)) {
        if (c == '<') {
            events += "\\u003c";
        } else {
            events += c;
        }
    }

    std::ofstream file(page, std::ios::binary | std::ios::trunc);
    file << "<!doctype html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Co-browse session replay</title>\n"
         << "<style>\n"
         << inlined(*style, "style") << "\nbody { margin: 0; }\n</style>\n"
         << "<script>\n"
         << inlined(*player, "script") << "\n</script>\n"
         << "<script>\n"
         << inlined(*agentView, "script") << "\n</script>\n"
         << "</head>\n<body>\n<div id=\"player\"></div>\n"
         << "<script type=\"application/json\" id=\"customer-events\">" << events << "</script>\n"
         << "<script>\nagentView.play(JSON.parse(document.getElementById(\"customer-events\").textContent),\n"
         << "  document.getElementById(\"player\"));\n</script>\n</body>\n</html>\n";
    file.close();
    if (!file) return std::unexpected("cannot write " + page.string());
    return {};
}

}  // namespace QuorvaneDemo

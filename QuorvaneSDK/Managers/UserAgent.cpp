/*
 * Builds the user-agent text from a snapshot of the running system. currentEnvironment reads the
 * host bundle's information, uname's machine, release and system name, the /etc/os-release ID and
 * VERSION_ID, and libcurl's version into an Environment. text only joins those fields, so it can
 * also format an Environment built by hand. When uname fails its fields stay empty, and os-release
 * replaces the system name and version only when it gives both.
 */
#include "QuorvaneSDK/Managers/UserAgent.h"

#include <fstream>
#include <map>

#include <curl/curl.h>
#include <sys/utsname.h>

namespace QuorvaneSDK {
namespace {

// uname's fields are zero-padded arrays; control characters at either end are dropped.
std::string trimmedField(const char* field, std::size_t capacity) {
    // strnlen stops at the array's end, so a field that fills its array without a NUL is still
    // read in bounds; "x86_64\n" comes out as "x86_64".
    std::string text(field, strnlen(field, capacity));
    auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
    while (!text.empty() && isControl(text.back())) text.pop_back();
    // Leading control characters are skipped by index and cut once, rather than erased one at a
    // time.
    std::size_t start = 0;
    while (start < text.size() && isControl(text[start])) ++start;
    return text.substr(start);
}

// The "KEY=value" lines of /etc/os-release, with quotes around values removed.
std::map<std::string, std::string> readOSRelease() {
    std::map<std::string, std::string> values;
    // A missing or unreadable file ends the loop at once and yields an empty map.
    std::ifstream file("/etc/os-release");
    std::string line;
    while (std::getline(file, line)) {
        // Only the first '=' splits the line, so a value may itself contain '='.
        auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string value = line.substr(equals + 1);
        // Quotes go only when both ends carry the same one: "\"22.04\"" becomes 22.04, while a
        // lone "\"" (size 1) is kept as it is.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        // A repeated key keeps its last value.
        values[line.substr(0, equals)] = value;
    }
    return values;
}

std::string infoValue(const QuorvanePlatform::InfoDictionary& info, const char* key) {
    auto found = info.find(key);
    // A missing key or a non-string value gives an empty string, so the application part can come
    // out as "/" or "Name/".
    return found != info.end() && found->second.is_string() ? found->second.get<std::string>() : std::string();
}

}  // namespace

UserAgent::Environment UserAgent::currentEnvironment() {
    Environment environment;
    environment.hostInfo = QuorvanePlatform::Bundle::main().infoDictionary();
    utsname names{};
    if (uname(&names) == 0) {
        environment.machine = trimmedField(names.machine, sizeof names.machine);
        environment.kernelRelease = trimmedField(names.release, sizeof names.release);
        environment.systemName = trimmedField(names.sysname, sizeof names.sysname);
        // The kernel release stands as the system version until os-release gives a better one.
        environment.systemVersion = environment.kernelRelease;
    }
    // The distribution names the system better than the kernel does, where it says.
    auto release = readOSRelease();
    // Both keys are required, so the name and the version always come from the same source.
    if (release.contains("ID") && release.contains("VERSION_ID")) {
        environment.systemName = release["ID"];
        environment.systemVersion = release["VERSION_ID"];
    }
    // Without curl version information the library version stays empty.
    if (const auto* curl = curl_version_info(CURLVERSION_NOW)) environment.networkLibraryVersion = curl->version;
    return environment;
}

std::string UserAgent::text(const Environment& environment) {
    std::string application;
    // Without host information the text starts directly with "-QuorvaneSDK"; with name "App" and
    // version "1.2" it starts "App/1.2-QuorvaneSDK".
    if (environment.hostInfo) {
        application = infoValue(*environment.hostInfo, "CFBundleName") + "/" +
                      infoValue(*environment.hostInfo, QuorvanePlatform::Bundle::shortVersionStringKey);
    }
    return application + "-QuorvaneSDK " + environment.machine + " " + environment.systemName + "/" +
           environment.systemVersion + " " + "CFNetwork/" + environment.networkLibraryVersion + " " + "Darwin/" +
           environment.kernelRelease;
}

}  // namespace QuorvaneSDK

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/NodeProcess.h"

namespace testsupport {

// The checks against official outside programs (the JavaScript client, the replay player)
// skip where those programs are not installed, as on a developer's machine; where
// QUORVANE_REQUIRE_ORACLES is set (CI), a missing one fails the check instead.
inline bool oraclesRequired() {
    const char* value = std::getenv("QUORVANE_REQUIRE_ORACLES");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

// What is missing of `packages` under `packageDir`/node_modules, of node itself and of
// `files`, one entry each; empty when everything is there.
inline std::vector<std::string> missingOracles(const std::string& packageDir, const std::vector<std::string>& packages,
                                               const std::vector<std::string>& files = {}) {
    namespace fs = std::filesystem;
    std::vector<std::string> missing;
    for (const auto& package : packages) {
        auto path = fs::path(packageDir) / "node_modules" / package;
        if (!fs::exists(path)) missing.push_back(path.string() + " (npm ci in " + packageDir + ")");
    }
    if (missing.empty() && !packages.empty() && !NodeProcess::available(packageDir, packages.front())) {
        missing.push_back("a node that runs (node --version failed)");
    }
    for (const auto& file : files) {
        if (!fs::exists(file)) missing.push_back(file);
    }
    return missing;
}

// "missing: a, b", or empty when nothing is missing.
inline std::string describeMissing(const std::vector<std::string>& missing) {
    if (missing.empty()) return {};
    std::string text = "missing: ";
    for (std::size_t i = 0; i < missing.size(); ++i) text += (i > 0 ? ", " : "") + missing[i];
    return text;
}

}  // namespace testsupport

// Ends the test when `missing` is not empty: a failure naming what is missing where the oracles
// are required, a skip otherwise.
#define QUORVANE_REQUIRE_ORACLES_OR_SKIP(missing)                                                   \
    do {                                                                                            \
        const auto missingOracles_ = ::testsupport::describeMissing(missing);                       \
        if (!missingOracles_.empty()) {                                                             \
            if (::testsupport::oraclesRequired()) {                                                 \
                FAIL() << "QUORVANE_REQUIRE_ORACLES is set, and the oracle is " << missingOracles_; \
            }                                                                                       \
            GTEST_SKIP() << missingOracles_;                                                        \
        }                                                                                           \
    } while (0)

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace QuorvaneSDK {

// The most of a name the service gives (the agent's) that the interface shows, in characters.
inline constexpr std::size_t maximumShownNameCharacters = 100;
// The most of the organisation's privacy notice that the dialog shows, in characters.
inline constexpr std::size_t maximumShownNoticeCharacters = 600;

// `text` cut after its first `maximumCharacters` characters (UTF-8), with "…" in place of the
// rest; a character is never split. Text from the service is shown through it, so that text of
// any length costs the interface no more than a long name does.
std::string shownText(std::string_view text, std::size_t maximumCharacters);

}  // namespace QuorvaneSDK

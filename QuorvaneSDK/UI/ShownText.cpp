/*
 * Counts UTF-8 lead bytes, so the cut always falls on a character boundary.
 */
#include "QuorvaneSDK/UI/ShownText.h"

namespace QuorvaneSDK {

std::string shownText(std::string_view text, std::size_t maximumCharacters) {
    std::size_t characters = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        bool startsCharacter = (static_cast<unsigned char>(text[index]) & 0xC0) != 0x80;
        // Fires on the lead byte of character maximum+1: "abcdef" with 3 gives "abc…". Text of
        // exactly 3 characters is returned whole.
        if (startsCharacter && characters++ == maximumCharacters) {
            return std::string(text.substr(0, index)) + "\u2026";
        }
    }
    return std::string(text);
}

}  // namespace QuorvaneSDK

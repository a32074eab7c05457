/*
 * Reads a hex colour into four channels from 0 to 1.
 */
#include "engine/Types.h"

#include <charconv>
#include <stdexcept>

namespace engine {

Color Color::Parse(std::string_view text) {
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    // from_chars stops at the first character that is not a hex digit, so "#12g456" fails the
    // pointer check.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        throw std::invalid_argument("Not a colour: " + std::string(text));
    }
    // Opaque by default: "#ff8000" becomes ff8000ff.
    if (!hasAlpha) packed = packed << 8 | 0xff;
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine

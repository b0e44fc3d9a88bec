/*
 * Convert walks the bytes, decodes one UTF-8 character at a time, lets Map change its case and
 * appends the result encoded again. Map works on one code point and gives back exactly one, so a
 * letter without a single-character partner in its ranges, such as the German sharp s, stays as it
 * is.
 */
#include "framework/localization/TextCase.h"

#include "engine/core/Utf8.h"

namespace framework {
namespace {
// Maps one code point; `upper` chooses the direction.
char32_t Map(char32_t c, bool upper) {
    // Ranges whose lower case lies a fixed offset above the upper case. 0 means "not in this
    // range", which lets the caller try the next one.
    auto pair = [&](char32_t lowerStart, char32_t lowerEnd, int offset) -> char32_t {
        if (upper && c >= lowerStart && c <= lowerEnd) return c - offset;
        if (!upper && c >= lowerStart - offset && c <= lowerEnd - offset) return c + offset;
        return 0;
    };
    // Alternating pairs: upper on even (or odd) code points, lower right after.
    auto alternating = [&](char32_t first, char32_t last, bool upperOnEven) -> char32_t {
        if (c < first || c > last) return 0;
        const bool isUpper = ((c % 2) == 0) == upperOnEven;
        if (upper && !isUpper) return c - 1;
        if (!upper && isUpper) return c + 1;
        return c;
    };
    if (auto m = pair(U'a', U'z', 32)) return m;
    // The multiplication and division signs sit among the letters exactly 32 apart; without this
    // test one would turn into the other.
    if (c != 0xF7 && c != 0xD7)
        if (auto m = pair(0xE0, 0xFE, 32)) return m;
    // The ranges leave out 0x130, 0x131, 0x138, 0x149 and 0x178, which do not fit the pairing, and
    // the parity flips after the last three.
    if (auto m = alternating(0x100, 0x12F, true)) return m;
    if (auto m = alternating(0x132, 0x137, true)) return m;
    if (auto m = alternating(0x139, 0x148, false)) return m;
    if (auto m = alternating(0x14A, 0x177, true)) return m;
    if (auto m = alternating(0x179, 0x17E, false)) return m;
    if (auto m = pair(0x430, 0x44F, 32)) return m;
    if (auto m = pair(0x450, 0x45F, 80)) return m;
    if (auto m = alternating(0x460, 0x481, true)) return m;
    if (auto m = alternating(0x48A, 0x4BF, true)) return m;
    return c;
}

std::string Convert(std::string_view s, bool upper) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow; 9 marks a byte that cannot start a character.
        const std::size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 9;
        bool valid = extra <= 3 && i + extra < s.size();
        // Keeps the payload bits of the lead byte. For the bytes D2 90, 0x12 shifted by 6 plus
        // 0x10 gives 0x490.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            valid = (cc >> 6) == 2;
            c = (c << 6) | (cc & 0x3F);
        }
        if (!valid) {  // not UTF-8: the byte goes through unchanged
            // Moves on by one byte only, so an intact character right after a broken one is still
            // converted.
            out += s[i++];
            continue;
        }
        engine::AppendUtf8(out, Map(c, upper));
        i += extra + 1;
    }
    return out;
}
}  // namespace

std::string TextCase::ToUpper(std::string_view utf8) { return Convert(utf8, true); }
std::string TextCase::ToLower(std::string_view utf8) { return Convert(utf8, false); }

}  // namespace framework

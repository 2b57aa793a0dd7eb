/*
 * Upper-cases UTF-8 text one code point at a time. ToUpperText drives the loop: Next decodes and
 * moves the index on, Upper maps the code point, and Append encodes it again. Malformed bytes
 * bypass the mapping and are copied as they are. The language matters only for the small i in
 * Turkish.
 */
#include "services/localization/TextCase.h"

namespace game {

namespace {

// Maps one code point to one code point, so a letter without a single capital here, such as
// U+00DF, comes back unchanged.
char32_t Upper(char32_t c, bool turkish) {
    if (c >= U'a' && c <= U'z') return turkish && c == U'i' ? U'\u0130' : c - 0x20;
    // 0xF7 is the division sign, which sits among the small letters and has no capital.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';  // dotless i
    // The three excluded code points do not fit the pairing and are returned unchanged. The parity
    // flips between ranges: 0x101 gives 0x100, but 0x13A gives 0x139.
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Pairs: even capital, odd small from U+0100 to U+0137; odd capital, even small after.
        if (c <= 0x137) return (c % 2 == 1) ? c - 1 : c;
        if (c >= 0x139 && c <= 0x148) return (c % 2 == 0) ? c - 1 : c;
        if (c >= 0x14A && c <= 0x177) return (c % 2 == 1) ? c - 1 : c;
        if (c >= 0x179 && c <= 0x17E) return (c % 2 == 0) ? c - 1 : c;
        return c;
    }
    if (c >= 0x218 && c <= 0x21B) return (c % 2 == 1) ? c - 1 : c;  // Romanian s and t with comma
    // Greek.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c == 0x3CA || c == 0x3CB) return c - 0x20;
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Reads one code point; a malformed byte reads as itself, so nothing is lost.
char32_t Next(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    // The leading bits of the first byte give the length; 0 marks a byte that cannot start a
    // character.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return 0xFFFFFFFF;  // copied through as the raw byte
    }
    // The mask keeps the payload bits of the lead byte. For C3 A9 it leaves 3, and the loop then
    // makes (3 << 6) | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFF;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

// Reverses Next: 0xC9, the capital of 0xE9, is written as C3 89.
void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ToUpperText(std::string_view text, LocalizationLanguageID language) {
    const bool turkish = language == LocalizationLanguageID::Turkish;
    std::string out;
    // Only an estimate, as lengths can change: the Turkish i grows from one byte to two, and the
    // dotless i shrinks from two to one.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Next moves i on, so the start is kept for copying a malformed byte.
        const std::size_t start = i;
        const char32_t c = Next(text, i);
        if (c == 0xFFFFFFFF)
            out += text[start];
        else
            Append(out, Upper(c, turkish));
    }
    return out;
}

}  // namespace game

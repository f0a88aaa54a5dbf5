// Code page 866: the program's single-byte character set. One table gives the
// Unicode character of every code, as the display draws it; the program's
// texts are written in the source as UTF-8 and turned into CP866 bytes at
// compile time, so every length and column counts cells, not UTF-8 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pitank {

// What the display shows for each code with its own font: the pictures for
// the control codes, ASCII, and the CP866 letters, lines and signs.
// clang-format off
inline constexpr std::array<char32_t, 256> cp866_unicode{
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'А', U'Б', U'В', U'Г', U'Д', U'Е', U'Ж', U'З', U'И', U'Й', U'К', U'Л', U'М', U'Н', U'О', U'П',
    U'Р', U'С', U'Т', U'У', U'Ф', U'Х', U'Ц', U'Ч', U'Ш', U'Щ', U'Ъ', U'Ы', U'Ь', U'Э', U'Ю', U'Я',
    U'а', U'б', U'в', U'г', U'д', U'е', U'ж', U'з', U'и', U'й', U'к', U'л', U'м', U'н', U'о', U'п',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'р', U'с', U'т', U'у', U'ф', U'х', U'ц', U'ч', U'ш', U'щ', U'ъ', U'ы', U'ь', U'э', U'ю', U'я',
    U'Ё', U'ё', U'Є', U'є', U'Ї', U'ї', U'Ў', U'ў', U'°', U'∙', U'·', U'√', U'№', U'¤', U'■', U'\u00A0',
};
// clang-format on

// How a text host shows the schematic symbols 0xF2-0xFF while the program's
// font is loaded.
inline constexpr std::array<char32_t, 14> schematic_unicode{
    U'╭', U'╮', U'₁', U'₂', U'‖', U'━', U'┷', U'═', U'╪', U'┘', U'┬', U'╲', U'╱', U'│',
};

// The character a text host shows for a code.
constexpr char32_t display_char(std::uint8_t code, bool font_loaded)
{
    if (font_loaded && code >= 0xF2) return schematic_unicode[code - 0xF2];
    return cp866_unicode[code];
}

// The CP866 code of a Unicode character: ASCII as itself, then the table.
constexpr int cp866_code(char32_t c)
{
    if (c < 0x80) return static_cast<int>(c);
    for (int code = 0x80; code < 0x100; ++code)
        if (cp866_unicode[code] == c) return code;
    for (int code = 1; code < 0x20; ++code)
        if (cp866_unicode[code] == c) return code;
    if (c == U'⌂') return 0x7F;
    return -1;
}

namespace cp866_detail {

template <std::size_t N>
struct Utf8Text {
    char bytes[N]{};
    constexpr Utf8Text(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

// Decodes one UTF-8 character at i and moves i past it.
constexpr char32_t decode(const char* s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : 1;
    char32_t c = b0 & (0x3F >> extra);
    ++i;
    for (; extra > 0; --extra, ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

template <std::size_t N>
constexpr std::size_t length(const Utf8Text<N>& t)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < N; ++n) decode(t.bytes, i);
    return n;
}

template <Utf8Text T>
struct Encoded {
    static constexpr std::size_t size = length(T);
    static constexpr std::array<char, size + 1> bytes = [] {
        std::array<char, size + 1> out{};
        std::size_t i = 0;
        for (std::size_t n = 0; n < size; ++n) {
            const int code = cp866_code(decode(T.bytes, i));
            if (code < 0) throw std::logic_error("character outside CP866");
            out[n] = static_cast<char>(code);
        }
        return out;
    }();
};

}  // namespace cp866_detail

// "Текст"_cp: the CP866 bytes of a UTF-8 literal, made at compile time.
template <cp866_detail::Utf8Text T>
constexpr std::string_view operator""_cp()
{
    using E = cp866_detail::Encoded<T>;
    return {E::bytes.data(), E::size};
}

// Appends the UTF-8 form of a character to a string-like buffer.
template <typename Out>
void append_utf8(Out& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The CP866 text as UTF-8, character for character (codes below 32 as the
// screen's pictures).
inline std::string utf8_of_cp866(std::string_view cp866)
{
    std::string out;
    for (char c : cp866) append_utf8(out, cp866_unicode[static_cast<unsigned char>(c)]);
    return out;
}

}  // namespace pitank

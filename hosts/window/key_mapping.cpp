#include "hosts/window/key_mapping.h"

#include <array>
#include <optional>

#include "platform/keys.h"
#include "text/cp866.h"

namespace pitank {

namespace {

struct NamedKey {
    SDL_Keycode sdl;
    ExtendedKey key;
};

constexpr std::array<NamedKey, 20> extended_keys{{
    {SDLK_UP, ExtendedKey::up},          {SDLK_DOWN, ExtendedKey::down},
    {SDLK_LEFT, ExtendedKey::left},      {SDLK_RIGHT, ExtendedKey::right},
    {SDLK_HOME, ExtendedKey::home},      {SDLK_END, ExtendedKey::end},
    {SDLK_PAGEUP, ExtendedKey::page_up}, {SDLK_PAGEDOWN, ExtendedKey::page_down},
    {SDLK_INSERT, ExtendedKey::insert},  {SDLK_DELETE, ExtendedKey::del},
    {SDLK_F1, ExtendedKey::f1},          {SDLK_F2, ExtendedKey::f2},
    {SDLK_F3, ExtendedKey::f3},          {SDLK_F4, ExtendedKey::f4},
    {SDLK_F5, ExtendedKey::f5},          {SDLK_F6, ExtendedKey::f6},
    {SDLK_F7, ExtendedKey::f7},          {SDLK_F8, ExtendedKey::f8},
    {SDLK_F9, ExtendedKey::f9},          {SDLK_F10, ExtendedKey::f10},
}};

// The keypad's keys without Num Lock, as the PC keypad's second meanings.
constexpr std::array<NamedKey, 10> keypad_keys{{
    {SDLK_KP_8, ExtendedKey::up},
    {SDLK_KP_2, ExtendedKey::down},
    {SDLK_KP_4, ExtendedKey::left},
    {SDLK_KP_6, ExtendedKey::right},
    {SDLK_KP_7, ExtendedKey::home},
    {SDLK_KP_1, ExtendedKey::end},
    {SDLK_KP_9, ExtendedKey::page_up},
    {SDLK_KP_3, ExtendedKey::page_down},
    {SDLK_KP_0, ExtendedKey::insert},
    {SDLK_KP_PERIOD, ExtendedKey::del},
}};

template <std::size_t N>
std::optional<ExtendedKey> find_key(const std::array<NamedKey, N>& table, SDL_Keycode sdl)
{
    for (const NamedKey& k : table)
        if (k.sdl == sdl) return k.key;
    return std::nullopt;
}

std::optional<std::uint8_t> plain_code(const SDL_Keysym& key)
{
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return key_enter;
        case SDLK_ESCAPE:
            return key_esc;
        case SDLK_BACKSPACE:
            return key_backspace;
        case SDLK_TAB:
            return key_tab;
        default:
            break;
    }
    // Ctrl with a letter types its control code, as on a terminal.
    const bool ctrl_only = (key.mod & KMOD_CTRL) != 0 && (key.mod & (KMOD_ALT | KMOD_GUI)) == 0;
    if (ctrl_only && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<std::uint8_t>(key.sym - SDLK_a + 1);
    return std::nullopt;
}

std::optional<ExtendedKey> extended_key(const SDL_Keysym& key)
{
    if (const auto k = find_key(extended_keys, key.sym)) return k;
    if ((key.mod & KMOD_NUM) == 0) return find_key(keypad_keys, key.sym);
    return std::nullopt;
}

// Decodes one UTF-8 character at i and moves i past it; a broken sequence
// gives U+FFFD.
char32_t next_character(std::string_view s, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'\uFFFD';
    char32_t c = lead & (0x3F >> extra);
    for (int n = 0; n < extra; ++n, ++i) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return c;
}

}  // namespace

void append_key_codes(const SDL_Keysym& key, std::vector<std::uint8_t>& codes)
{
    if (const auto code = plain_code(key)) {
        codes.push_back(*code);
    } else if (const auto k = extended_key(key)) {
        codes.push_back(0);
        codes.push_back(scan_code(*k));
    }
}

void append_text_codes(std::string_view utf8, std::vector<std::uint8_t>& codes)
{
    for (std::size_t i = 0; i < utf8.size();) {
        // A 0 would read as the start of an extended key.
        const int code = cp866_code(next_character(utf8, i));
        if (code > 0) codes.push_back(static_cast<std::uint8_t>(code));
    }
}

}  // namespace pitank

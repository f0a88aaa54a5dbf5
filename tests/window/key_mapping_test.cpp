// The window's keys as the program's codes, and the window's size.
#include "hosts/window/key_mapping.h"

#include <gtest/gtest.h>

#include "hosts/window/screen_window.h"

namespace pitank {
namespace {

using Codes = std::vector<std::uint8_t>;

Codes key(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
    SDL_Keysym k{};
    k.sym = sym;
    k.mod = mod;
    Codes codes;
    append_key_codes(k, codes);
    return codes;
}

Codes text(std::string_view utf8)
{
    Codes codes;
    append_text_codes(utf8, codes);
    return codes;
}

TEST(WindowKeys, NamedKeysGiveTheProgramsCodes)
{
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        Codes codes;
    } cases[] = {
        {SDLK_RETURN, KMOD_NONE, {13}},    {SDLK_KP_ENTER, KMOD_NUM, {13}},
        {SDLK_ESCAPE, KMOD_NONE, {27}},    {SDLK_BACKSPACE, KMOD_NONE, {8}},
        {SDLK_TAB, KMOD_NONE, {9}},        {SDLK_UP, KMOD_NONE, {0, 72}},
        {SDLK_DOWN, KMOD_NONE, {0, 80}},   {SDLK_LEFT, KMOD_NONE, {0, 75}},
        {SDLK_RIGHT, KMOD_NONE, {0, 77}},  {SDLK_HOME, KMOD_NONE, {0, 71}},
        {SDLK_DELETE, KMOD_NONE, {0, 83}}, {SDLK_F1, KMOD_NONE, {0, 59}},
        {SDLK_F10, KMOD_NONE, {0, 68}},    {SDLK_KP_8, KMOD_NONE, {0, 72}},
        {SDLK_KP_3, KMOD_NONE, {0, 81}},   {SDLK_KP_8, KMOD_NUM, {}},
        {SDLK_a, KMOD_LCTRL, {1}},         {SDLK_z, KMOD_RCTRL, {26}},
        {SDLK_a, KMOD_NONE, {}},           {SDLK_a, KMOD_LCTRL | KMOD_LALT, {}},
        {SDLK_SPACE, KMOD_NONE, {}},       {SDLK_F11, KMOD_NONE, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(key(c.sym, c.mod), c.codes) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
}

TEST(WindowKeys, TypedTextGivesCp866Codes)
{
    EXPECT_EQ(text("14.2"), (Codes{'1', '4', '.', '2'}));
    EXPECT_EQ(text(" "), (Codes{' '}));
    EXPECT_EQ(text("Ёж"), (Codes{0xF0, 0xA6}));
    EXPECT_EQ(text("€x"), (Codes{'x'})) << "no CP866 code, nothing typed";
    EXPECT_EQ(text("\xD0"), Codes{}) << "a broken character types nothing";
}

TEST(WindowSize, TwiceTheScreenWhenTheDisplayHasRoom)
{
    const struct {
        int width, height, scale;
    } cases[] = {
        {1920, 1080, 2}, {1280, 800, 2}, {3840, 2160, 2}, {1279, 800, 1},
        {1280, 799, 1},  {1024, 768, 1}, {600, 300, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(window_scale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace pitank

/*
 * Checks the two-way mapping between SDL keycodes and numeric engine codes, and the separate
 * mapping to phone keys. One table drives the first test: a key is turned into its code, the code
 * back into some key, and that key into the code again. The other tests cover keys and codes
 * without a counterpart, and the flag that lets Escape act as Back.
 */
#include "platform/host/KeyCodes.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

namespace platform::host {
namespace {

struct KeyCase {
    SDL_Keycode sdl;
    std::uint32_t code;
};

constexpr KeyCase keyCases[] = {
    {SDLK_a, 65},
    {SDLK_q, 81},
    {SDLK_z, 90},
    {SDLK_0, 48},
    {SDLK_1, 49},
    {SDLK_9, 57},
    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97},
    {SDLK_KP_9, 105},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_ESCAPE, 27},
    {SDLK_DELETE, 46},
    {SDLK_INSERT, 45},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_SPACE, 32},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},
    {SDLK_F1, 112},
    {SDLK_F12, 123},
    {SDLK_HOME, 36},
    {SDLK_END, 35},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

TEST(KeyCodes, SdlKeysMapToTheEngineCodesAndBack) {
    for (const auto& c : keyCases) {
        EXPECT_EQ(keyCodeOf(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
        // Injected keys go through the same table, so every code must find a key that gives it.
        const auto back = sdlKeyOf(c.code);
        // Stops the test when no key is found, because the next line dereferences the result.
        ASSERT_TRUE(back) << c.code;
        // Compares codes, not keys: both Enter keys give 13, so the key that comes back need not
        // be the one in the table row.
        EXPECT_EQ(keyCodeOf(*back), c.code);
    }
    // Both shift keys give 16, so the way back has to settle on one of them: the left.
    EXPECT_EQ(sdlKeyOf(16), SDLK_LSHIFT);
}

TEST(KeyCodes, KeysWithoutAnEngineCodeAreDropped) {
    for (const SDL_Keycode key : {SDLK_UNKNOWN, SDLK_F13, SDLK_AC_BACK, SDLK_AC_HOME, SDLK_MENU,
                                  SDLK_AC_SEARCH, SDLK_KP_EQUALS, SDLK_MUTE})
        EXPECT_FALSE(keyCodeOf(key)) << SDL_GetKeyName(key);
    for (const std::uint32_t code : {0u, 1u, 255u, 256u, 1000u}) EXPECT_FALSE(sdlKeyOf(code)) << code;
}

TEST(KeyCodes, PhoneKeys) {
    EXPECT_EQ(phoneKeyOf(SDLK_AC_BACK, false), PhoneKey::Back);
    EXPECT_EQ(phoneKeyOf(SDLK_AC_HOME, false), PhoneKey::Home);
    EXPECT_EQ(phoneKeyOf(SDLK_MENU, false), PhoneKey::Menu);
    EXPECT_EQ(phoneKeyOf(SDLK_AC_SEARCH, false), PhoneKey::Search);
    EXPECT_EQ(phoneKeyOf(SDLK_ESCAPE, true), PhoneKey::Back);
    // Escape counts as Back only with the flag set, and the flag does not turn an ordinary key
    // into a phone key.
    EXPECT_FALSE(phoneKeyOf(SDLK_ESCAPE, false));
    EXPECT_FALSE(phoneKeyOf(SDLK_a, true));
    for (const PhoneKey key : {PhoneKey::Back, PhoneKey::Home, PhoneKey::Menu, PhoneKey::Search})
        EXPECT_EQ(phoneKeyOf(sdlKeyOf(key), false), key);
}

}  // namespace
}  // namespace platform::host

/*
 * Translates between SDL keys and engine codes, and between SDL keys and phone keys, in both
 * directions. Runs of consecutive keys are converted by arithmetic and the rest by a linear search
 * of two tables. Both directions must agree, because an injected code is turned into an SDL key
 * and then back into a code.
 */
#include "platform/host/KeyCodes.h"

#include <utility>

namespace platform::host {

namespace {

// Keys outside the letter, digit and function-key runs; a code listed twice maps back to
// its first key.
constexpr std::pair<SDL_Keycode, std::uint32_t> specialKeys[] = {
    {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},           {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},      {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},         {SDLK_RCTRL, 17},        {SDLK_LALT, 18},
    {SDLK_RALT, 18},          {SDLK_PAUSE, 19},        {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, 27},        {SDLK_SPACE, 32},        {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},          {SDLK_HOME, 36},
    {SDLK_LEFT, 37},          {SDLK_UP, 38},           {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},          {SDLK_INSERT, 45},       {SDLK_DELETE, 46},
    {SDLK_KP_0, 96},          {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},  {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},       {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},       {SDLK_SLASH, 191},       {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},   {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},        {SDLK_LGUI, 91},         {SDLK_RGUI, 92},
};

// Apart from the engine codes: none of these keys has one, so keyCodeOf gives nothing for them.
constexpr std::pair<SDL_Keycode, PhoneKey> phoneKeys[] = {
    {SDLK_AC_BACK, PhoneKey::Back},
    {SDLK_AC_HOME, PhoneKey::Home},
    {SDLK_MENU, PhoneKey::Menu},
    {SDLK_AC_SEARCH, PhoneKey::Search},
};

}  // namespace

std::optional<std::uint32_t> keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::uint32_t(65 + (key - SDLK_a));
    // The digit 7 gives 48 + 7 = 55.
    if (key >= SDLK_0 && key <= SDLK_9) return std::uint32_t(48 + (key - SDLK_0));
    // SDL numbers the keypad 1…9 in a run, with 0 after it.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::uint32_t(97 + (key - SDLK_KP_1));
    // F5 gives 112 + 4 = 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return std::uint32_t(112 + (key - SDLK_F1));
    for (const auto& [sdl, code] : specialKeys)
        if (sdl == key) return code;
    return std::nullopt;
}

// Inverts each run of keyCodeOf, so 116 gives F5 again. Code 96, the keypad's 0, lies outside the
// keypad run here as well and comes from the table.
std::optional<SDL_Keycode> sdlKeyOf(std::uint32_t code) {
    if (code >= 65 && code <= 90) return SDL_Keycode(SDLK_a + (code - 65));
    if (code >= 48 && code <= 57) return SDL_Keycode(SDLK_0 + (code - 48));
    if (code >= 97 && code <= 105) return SDL_Keycode(SDLK_KP_1 + (code - 97));
    if (code >= 112 && code <= 123) return SDL_Keycode(SDLK_F1 + (code - 112));
    // The first match wins, so 13 gives SDLK_RETURN and not SDLK_KP_ENTER; the table's order
    // matters.
    for (const auto& [sdl, c] : specialKeys)
        if (c == code) return sdl;
    return std::nullopt;
}

std::optional<PhoneKey> phoneKeyOf(SDL_Keycode key, bool escapeIsBack) {
    // Escape keeps its engine code 27 in keyCodeOf; this adds a second meaning.
    if (escapeIsBack && key == SDLK_ESCAPE) return PhoneKey::Back;
    for (const auto& [sdl, phone] : phoneKeys)
        if (sdl == key) return phone;
    return std::nullopt;
}

// Back gives SDLK_AC_BACK and not Escape, so injecting it works whatever escapeIsBack says.
SDL_Keycode sdlKeyOf(PhoneKey key) {
    for (const auto& [sdl, phone] : phoneKeys)
        if (phone == key) return sdl;
    return SDLK_UNKNOWN;
}

}  // namespace platform::host

#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

namespace platform::host {

// The phone's hardware keys.
enum class PhoneKey { Back, Home, Menu, Search };

// The engine's key code (the common virtual-key numbers: letters 65–90, digits 48–57,
// numpad 96–105, arrows 37–40, …) of an SDL key, or nothing for a key without one.
// SDL's own codes are never handed on: they do not fit the engine's 256 key slots.
std::optional<std::uint32_t> keyCodeOf(SDL_Keycode key);

// The SDL key that yields the engine code (the left one where there are two), for injected keys.
std::optional<SDL_Keycode> sdlKeyOf(std::uint32_t code);

// The phone key an SDL key stands for. A desktop keyboard has no back key, so Escape may
// stand in for it.
std::optional<PhoneKey> phoneKeyOf(SDL_Keycode key, bool escapeIsBack);
SDL_Keycode sdlKeyOf(PhoneKey key);

}  // namespace platform::host

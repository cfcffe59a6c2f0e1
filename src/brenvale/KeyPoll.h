#pragma once

#include <bitset>
#include <cstdint>

namespace brenvale {

// The set of keys held down, one bit per key code 0-255. Codes outside that range are
// never held. Focus changes clear every bit.
class KeyPoll {
public:
    void keyDown(uint32_t code) {
        if (code < states.size()) states.set(code);
    }
    void keyUp(uint32_t code) {
        if (code < states.size()) states.reset(code);
    }
    void clearAll() { states.reset(); }

    bool isDown(uint32_t code) const { return code < states.size() && states.test(code); }
    bool isUp(uint32_t code) const { return !isDown(code); }

private:
    std::bitset<256> states;
};

}  // namespace brenvale

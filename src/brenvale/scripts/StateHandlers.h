#pragma once

#include <string>
#include <type_traits>

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::scripts {

// The handlers of one state that a script class defines; a missing one stays null.
template <class C>
struct StateHandlers {
    void (C::*entry)() = nullptr;
    void (C::*tick)() = nullptr;
    void (C::*exit)() = nullptr;
};

// Registers the handlers found by `find` (called with a null C*) under the machine's names.
template <class C, class Find>
void addStateHandlers(platform::reflect::ClassBuilder<C>& builder, const std::string& state, Find find) {
    const StateHandlers<C> found = find(static_cast<C*>(nullptr));
    if (found.entry) builder.method("FSM_I_" + state, found.entry);
    if (found.tick) builder.method("FSM_U_" + state, found.tick);
    if (found.exit) builder.method("FSM_E_" + state, found.exit);
}

}  // namespace brenvale::scripts

// Registers whichever of FSM_I_<state>, FSM_U_<state> and FSM_E_<state> the builder's class
// has, its bases' included:
//   ClassBuilder<Guard> b("scripts::Guard");
//   b.base<MonoBehaviour>();
//   BV_STATE(b, idle);
#define BV_STATE(builder, state)                                                        \
    ::brenvale::scripts::addStateHandlers(builder, #state, [](auto* script) {           \
        using C = std::remove_pointer_t<decltype(script)>;                              \
        ::brenvale::scripts::StateHandlers<C> found;                                    \
        if constexpr (requires { &C::FSM_I_##state; }) found.entry = &C::FSM_I_##state; \
        if constexpr (requires { &C::FSM_U_##state; }) found.tick = &C::FSM_U_##state;  \
        if constexpr (requires { &C::FSM_E_##state; }) found.exit = &C::FSM_E_##state;  \
        return found;                                                                   \
    })

#pragma once

namespace brenvale::systems {

// The frame's phases, used as system priorities; lower numbers run first.
struct SystemPriorities {
    static constexpr int preUpdate = 1;
    static constexpr int update = 2;
    static constexpr int move = 3;
    static constexpr int resolveCollisions = 4;
    static constexpr int stateMachines = 5;
    static constexpr int animate = 6;
    static constexpr int preRender = 7;
    static constexpr int render = 8;
    static constexpr int updateEnd = 9;
};

}  // namespace brenvale::systems

#pragma once

#include "platform/ecs/Signal.h"

namespace brenvale::utils {

// The frame tick: while started, every frame of the host dispatches `tick` with the
// elapsed seconds. Listeners are the engine's update, the removal drain and the
// script state machines, in that order.
class TickProvider {
public:
    platform::ecs::Signal<double> tick;

    void start() { running_ = true; }
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }
    // Called by the host's frame event.
    void onFrame(double elapsed) {
        if (running_) tick.dispatch(elapsed);
    }

private:
    bool running_ = false;
};

}  // namespace brenvale::utils

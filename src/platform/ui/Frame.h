#pragma once

#include <functional>
#include <vector>

namespace platform::ui {

// One drawing pass of the kit: collects the user's actions, which the Gui runs once the pass is over.
class Frame {
public:
    explicit Frame(std::vector<std::function<void()>>& pending) : pending_(pending) {}
    void post(std::function<void()> action) { pending_.push_back(std::move(action)); }

private:
    std::vector<std::function<void()>>& pending_;
};

}  // namespace platform::ui

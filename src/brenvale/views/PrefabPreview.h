#pragma once

#include <memory>
#include <string>

#include "platform/ecs/Signal.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Panel.h"

namespace brenvale::views {

// One tile of the prefab window: a black square with the prefab's picture fitted into it, a faint
// frame and the prefab's name; a red frame when highlighted. A click anywhere sends creationSignal.
class PrefabPreview : public platform::ui::Panel {
public:
    PrefabPreview(std::string name, double size);

    void highlight(bool on);
    bool highlighted() const { return highlight_->visible; }
    void dispose();

    const std::string name;
    platform::ecs::Signal<PrefabPreview*> creationSignal;

private:
    std::shared_ptr<platform::ui::Outline> highlight_;
};

}  // namespace brenvale::views

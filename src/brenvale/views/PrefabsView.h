#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Window.h"

namespace brenvale::views {

class PrefabPreview;

// The "Prefabs" window: every prefab template as a square tile, in a scrolling grid sorted by name.
// A click on a tile asks for an instance of that prefab; the tile of the selected entity's prefab is
// framed in red and scrolled to the top.
class PrefabsView : public platform::ui::Window {
public:
    PrefabsView();
    ~PrefabsView() override;

    // Builds the tiles anew from the templates of the moment; frames none.
    void update();
    void showEntityHandler(const std::shared_ptr<platform::ecs::Entity>& entity);
    void dispose();

    int previewSize = 75;
    // Tiles per row.
    int previewRows = 3;
    const std::map<std::string, std::shared_ptr<PrefabPreview>>& tiles() const { return tiles_; }
    PrefabPreview* framed() const { return framed_; }
    const std::shared_ptr<platform::ui::ScrollPane>& pane() const { return pane_; }

    platform::ecs::Signal<std::string> prefabCreationSignal;

private:
    void disposeTiles();

    std::map<std::string, std::shared_ptr<PrefabPreview>> tiles_;
    PrefabPreview* framed_ = nullptr;
    std::shared_ptr<platform::ui::ScrollPane> pane_;
    std::shared_ptr<platform::ui::Panel> grid_;
};

}  // namespace brenvale::views

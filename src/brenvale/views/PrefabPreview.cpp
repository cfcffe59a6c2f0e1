#include "brenvale/views/PrefabPreview.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/views/DrawablePicture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

namespace brenvale::views {

namespace {

// The prefab's look: its template's drawable, fitted into a square of the side, centred, keeping
// its proportions; the texture rectangle is the one its corners cover.
std::shared_ptr<platform::ui::Picture> picture(const std::string& name, double side, double tile) {
    auto shown = std::make_shared<platform::ui::Picture>();
    const auto templ = BrenApp::prefabManager ? BrenApp::prefabManager->templateOf(name) : nullptr;
    const auto sprite = templ ? templ->get<components::SpriteRenderer>() : nullptr;
    const auto& drawable = sprite ? sprite->drawable : nullptr;
    if (!drawable || !drawable->texture || drawable->rect.width <= 0 || drawable->rect.height <= 0)
        return shown;
    const double w = drawable->rect.width, h = drawable->rect.height;
    const double scale = w > h ? side / w : side / h;
    shown->setSize(w * scale, h * scale);
    shown->move((tile - shown->width) / 2, (tile - shown->height) / 2);
    showDrawable(*shown, *drawable);
    return shown;
}

std::shared_ptr<platform::ui::Label> caption(const std::string& text, double x, double y, double size,
                                             platform::ui::Colour colour) {
    auto label = std::make_shared<platform::ui::Label>(text);
    label->move(x, y);
    label->setSize(size, 14);
    label->centred = true;
    label->textColour = colour;
    return label;
}

}  // namespace

PrefabPreview::PrefabPreview(std::string prefabName, double s) : name(std::move(prefabName)) {
    setSize(s, s);
    auto ground = std::make_shared<platform::ui::Label>();
    ground->setSize(s, s);
    ground->background = 0x000000;
    addChild(ground);
    addChild(picture(name, s - 8, s));
    auto frame = std::make_shared<platform::ui::Outline>();
    frame->move(2, 2);
    frame->setSize(s - 4, s - 4);
    frame->alpha = 0.3f;
    addChild(frame);
    // The white name over a dark copy up and to its left, kept 2 px inside the tile so that the names of
    // neighbouring tiles never meet.
    addChild(caption(name, 1, s - 19, s - 4, 0x000000));
    addChild(caption(name, 2, s - 18, s - 4, 0xFFFFFF));
    highlight_ = std::make_shared<platform::ui::Outline>();
    highlight_->move(2, 2);
    highlight_->setSize(s - 4, s - 4);
    highlight_->colour = 0xFF0000;
    highlight_->thickness = 4;
    highlight_->visible = false;
    addChild(highlight_);
    auto area = std::make_shared<platform::ui::Picture>();
    area->setSize(s, s);
    area->pressSignal.add(this, [this](double, double) { creationSignal.dispatch(this); });
    addChild(area);
}

void PrefabPreview::highlight(bool on) {
    highlight_->visible = on;
}

void PrefabPreview::dispose() {
    creationSignal.removeAll();
    removeAllChildren();
}

}  // namespace brenvale::views

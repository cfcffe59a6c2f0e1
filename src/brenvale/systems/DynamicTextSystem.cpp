/*
 * Turns each text handler's text into a drawable and draws it through the sprite of its entity.
 * Joining the engine connects two paths: the handler's change signal lays the text out again and
 * stores the result in the handler, and the sprite's render signal later draws what is stored
 * there. The two paths meet only in the handler, so a draw never causes a layout. Between draws
 * the sprite rests hidden with its own drawable put back.
 */
#include "brenvale/systems/DynamicTextSystem.h"

#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Viewport.h"
#include "brenvale/systems/SpriteRendererSystem.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipLibrary.h"

namespace brenvale::systems {

using components::DynamicText;
using components::SpriteRenderer;
using components::Transform;
using components::Viewport;
using objects::TextHandler;

namespace {

constexpr const char* kFieldName = "text";

// Every backslash followed by "n" becomes a line break.
std::string withLineBreaks(const std::string& text) {
    // Only a backslash directly before an "n" counts: the four characters a, \, n, b come out as
    // three, while a backslash at the very end is copied as it is.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

platform::text::Align paragraphAlign(const std::string& align) {
    if (align == "right") return platform::text::Align::Right;
    if (align == "center") return platform::text::Align::Center;
    return platform::text::Align::Left;
}

// The sprite shows the text's drawable only while it is drawn, whatever happens in the draw.
class Borrowed {
public:
    // The sprite's own drawable is moved into own_ before the body puts the borrowed one in its
    // place; the destructor gives it back even when the draw throws.
    Borrowed(SpriteRenderer& sprite, std::shared_ptr<objects::RenderData> drawable)
        : sprite_(sprite), own_(std::move(sprite.drawable)) {
        sprite_.drawable = std::move(drawable);
        sprite_.visible = true;
    }
    ~Borrowed() {
        sprite_.visible = false;
        sprite_.drawable = std::move(own_);
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;

private:
    SpriteRenderer& sprite_;
    std::shared_ptr<objects::RenderData> own_;
};

}  // namespace

void DynamicTextSystem::nodeAdded(const NodePtr& node) {
    SpriteRenderer& sprite = *node->display;
    sprite.renderSignal().add(this, &DynamicTextSystem::render);
    sprite.forceDraw = true;
    sprite.visible = false;
    const auto& handler = node->text->textHandler;
    if (!handler) return;
    // A fresh signal leaves the listeners of the handler's earlier one behind, so a handler that
    // is filed again is not laid out twice per change.
    handler->textChangedSignal = std::make_shared<TextHandler::TextChangedSignal>();
    handler->textChangedSignal->add(this, &DynamicTextSystem::updateText);
    // The first layout happens here, since a text that never changes sends no signal.
    updateText(handler);
}

void DynamicTextSystem::nodeRemoved(const NodePtr& node) {
    // The sprite stays forced and hidden.
    node->display->renderSignal().remove(this);
    if (const auto& handler = node->text->textHandler; handler && handler->textChangedSignal)
        handler->textChangedSignal->remove(this);
}

void DynamicTextSystem::updateText(const std::shared_ptr<TextHandler>& handler) {
    if (!handler || handler->text.empty() || !BrenApp::assetManager) return;
    utils::AssetManager& assets = *BrenApp::assetManager;
    if (!handler->src) {
        handler->src = assets.clips().create();
        handler->src->addTextField(kFieldName);
    }
    utils::clips::TextField* const field = handler->textField();
    if (!field) return;

    // A reference, so the handler's own format is brought up to date as well as the field's.
    platform::text::TextStyle& format = handler->textFormat;
    format.font = handler->font;
    format.color = handler->color;
    format.size = handler->size;
    format.bold = handler->bold;
    format.italic = handler->italic;
    format.align = paragraphAlign(handler->align);

    // The field keeps a glow that code gave it; it grows from its left edge and never wraps.
    const platform::text::Glow glow = field->style.glow;
    // This assignment overwrites the whole style, so the glow has to be saved before it and the
    // wrap width cleared after it.
    field->style = format;
    field->style.glow = glow;
    field->style.wrapWidth = 0;
    field->x = 0;
    field->y = 0;
    field->width = 0;
    field->text = handler->html ? withLineBreaks(handler->text) : handler->text;

    handler->renderData = assets.makeCustomDataFromTextField(*handler->src, handler->renderData);
    objects::RenderData& drawable = *handler->renderData;
    // The paragraph alignment alone does not place the drawable on the entity; these offsets do.
    // With size 24 and a drawable 100 wide, each case moves it up by 12, and "right" moves it left
    // by 100, "center" by 50. Any other align string gets a left paragraph and no shift.
    const double lift = handler->size / 2.0;
    if (handler->align == "left") {
        drawable.offset.y -= lift;
    } else if (handler->align == "right") {
        drawable.offset.x -= drawable.rect.width;
        drawable.offset.y -= lift;
    } else if (handler->align == "center") {
        drawable.offset.x -= drawable.rect.width / 2;
        drawable.offset.y -= lift;
    }
}

void DynamicTextSystem::render(const EntityPtr& entity, const EntityPtr& viewportEntity) {
    if (!entity || !viewportEntity) return;
    const auto text = entity->get<DynamicText>();
    const auto sprite = entity->get<SpriteRenderer>();
    const auto transform = entity->get<Transform>();
    const auto cameraTransform = viewportEntity->get<Transform>();
    const auto viewport = viewportEntity->get<Viewport>();
    if (!text || !sprite || !transform || !cameraTransform || !viewport) return;
    const auto& handler = text->textHandler;
    if (!handler || handler->text.empty() || !handler->renderData) return;

    const Borrowed borrowed(*sprite, handler->renderData);
    SpriteRendererSystem::basicRender(*transform, *sprite, *cameraTransform, *viewport);
}

}  // namespace brenvale::systems

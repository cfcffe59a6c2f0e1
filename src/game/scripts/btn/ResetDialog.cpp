/*
 * Slides a dialog in and out by tweening the x of entities that already exist. Opening and closing
 * share one walk over the button and dynamic text nodes, which picks out the pieces by editor id.
 * No state is kept between calls.
 */
#include "game/scripts/btn/ResetDialog.h"

#include <functional>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/node/DynamicTextNode.h"
#include "game/nodes/ButtonNode.h"

namespace game::scripts::btn {

namespace {

using brenvale::BrenApp;
using brenvale::components::Transform;

struct Piece {
    const char* id;
    double from;  // where an opening slide starts
    double to;    // where it ends
};
// The ids must match the editor ids in the scene; a piece without a match just takes no part in
// the slide.
constexpr Piece kPieces[] = {{"reset_no", -100, 194}, {"reset_yes", -100, 111}, {"reset_progress", -200, 25}};
constexpr double kSlideTime = 0.3;
// Lies further left than the opening starts of -100 and -200.
constexpr double kClosedX = -300;

// Calls slide with each piece's transform; the pieces are buttons and a text.
void eachPiece(platform::ecs::Engine& engine,
               const std::function<void(const Piece&, const std::shared_ptr<Transform>&)>& slide) {
    auto visit = [&](const auto& entity, const std::shared_ptr<Transform>& transform) {
        const auto props = entity->template get<brenvale::components::EditorProperties>();
        if (!props) return;
        for (const Piece& piece : kPieces)
            if (props->id == piece.id) slide(piece, transform);
    };
    for (const auto& node : *engine.getNodeList<nodes::ButtonNode>()) visit(node->entity, node->transform);
    for (const auto& node : *engine.getNodeList<brenvale::node::DynamicTextNode>())
        visit(node->entity, node->transform);
}

}  // namespace

void ResetDialog::open(platform::ecs::Engine& engine) {
    eachPiece(engine, [](const Piece& piece, const std::shared_ptr<Transform>& t) {
        // The jump comes before the slide, so a piece caught at 50 returns to its start and
        // travels the full way again.
        BrenApp::tweens.set(t, {{&t->x, piece.from}});
        BrenApp::tweens.to(t, kSlideTime, {{&t->x, piece.to}});
    });
}

void ResetDialog::close(platform::ecs::Engine& engine) {
    eachPiece(engine, [](const Piece&, const std::shared_ptr<Transform>& t) {
        // The time is fixed whatever the distance, so the pieces arrive together.
        BrenApp::tweens.to(t, kSlideTime, {{&t->x, kClosedX}});
    });
}

}  // namespace game::scripts::btn

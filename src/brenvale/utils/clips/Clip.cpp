/*
 * Turns a shared clip definition into a live instance and keeps its written size, its scales and
 * its visible contents in step. The constructor makes one layer per definition item; visit() walks
 * the layers showing at the current frame and passes their boxes to callbacks. localBounds()
 * measures through that same walk, so measuring and drawing agree on what shows. sync() sits
 * between the two kinds of size: a changed width or height becomes a scale, then both are worked
 * out again from scale and contents.
 */
#include "brenvale/utils/clips/Clip.h"

#include <algorithm>
#include <cmath>

#include "brenvale/utils/clips/ClipError.h"
#include "platform/text/TextRenderer.h"

namespace brenvale::utils::clips {

namespace {

using objects::Rectangle;

const std::shared_ptr<const ClipDefinition>& emptyDefinition() {
    static const auto empty = std::make_shared<const ClipDefinition>();
    return empty;
}

// A rectangle with its width and height made positive, for mirrored scales.
Rectangle normalised(double left, double top, double width, double height) {
    // Left 10 with width -4 becomes left 6 with width 4: the same span, counted from its other
    // end.
    if (width < 0) left += width, width = -width;
    if (height < 0) top += height, height = -height;
    return {left, top, width, height};
}

class Union {
public:
    void add(const Rectangle& r) {
        // Only a box empty in both directions is left out; one with a width but no height still
        // stretches the union.
        if (r.width <= 0 && r.height <= 0) return;
        if (!any_) {
            box_ = r;
            any_ = true;
            return;
        }
        // The far edges are taken before x and y move, since they are computed from the old
        // origin. Joining 0..10 with -5..4 gives right 10, then x -5 and width 15.
        const double right = std::max(box_.x + box_.width, r.x + r.width);
        const double bottom = std::max(box_.y + box_.height, r.y + r.height);
        box_.x = std::min(box_.x, r.x);
        box_.y = std::min(box_.y, r.y);
        box_.width = right - box_.x;
        box_.height = bottom - box_.y;
    }
    Rectangle result() const { return any_ ? box_ : Rectangle{}; }

private:
    Rectangle box_;
    bool any_ = false;
};

}  // namespace

Clip::Clip(std::shared_ptr<const ClipResources> resources) : Clip(emptyDefinition(), std::move(resources)) {}

Clip::Clip(std::shared_ptr<const ClipDefinition> definition, std::shared_ptr<const ClipResources> resources)
    : definition_(std::move(definition)), resources_(std::move(resources)) {
    for (const auto& item : definition_->items) {
        Layer layer;
        if (const auto* picture = std::get_if<PictureDef>(&item)) {
            // Points into the definition's item list, which definition_ keeps alive and which is
            // const, so the pointer holds as long as the clip.
            layer.picture = picture;
            layer.on = picture->on;
        } else if (const auto* text = std::get_if<TextDef>(&item)) {
            layer.text = std::make_unique<TextField>(
                TextField{text->name, text->text, text->style, text->x, text->y, text->width, text->visible});
            layer.on = text->on;
        } else {
            const auto& def = std::get<ChildDef>(item);
            layer.child = std::make_unique<Clip>(def.clip, resources_);
            layer.child->name = def.name;
            layer.child->x = def.x;
            layer.child->y = def.y;
            layer.child->visible = def.visible;
            // Frame and scales are set directly, after the child has measured itself at frame 1
            // and scale 1. Its width still equals its synced width, so the next sync() keeps these
            // scales and derives new sizes from them.
            layer.child->frame_ = def.frame;
            layer.child->scaleX_ = def.scaleX;
            layer.child->scaleY_ = def.scaleY;
            layer.on = def.on;
        }
        layers_.push_back(std::move(layer));
    }
    sync();
}

double Clip::scaleX() {
    sync();
    return scaleX_;
}

double Clip::scaleY() {
    sync();
    return scaleY_;
}

void Clip::setScale(double newScaleX, double newScaleY) {
    scaleX_ = newScaleX;
    scaleY_ = newScaleY;
    // Marks the current sizes as already seen, so that sync() does not take a pending written
    // width or height for a newer wish and overwrite the scales just set.
    syncedWidth_ = width;
    syncedHeight_ = height;
    sync();
}

void Clip::gotoAndStop(int frame) {
    // A written width must become a scale against the old frame's contents before the frame
    // changes. With contents 50 wide and width set to 100 the scale is 2; a next frame 80 wide
    // then makes the width 160.
    sync();
    frame_ = std::clamp(frame, 1, totalFrames());
    sync();
}

void Clip::gotoAndStop(const std::string& label) {
    for (const auto& l : currentLabels())
        if (l.name == label) return gotoAndStop(l.frame);
    throw ClipError("clip \"" + name + "\" has no frame label \"" + label + "\"");
}

Clip* Clip::child(std::string_view childName) {
    for (auto& layer : layers_)
        if (layer.child && layer.child->name == childName) {
            layer.child->sync();
            return layer.child.get();
        }
    return nullptr;
}

TextField* Clip::textField(std::string_view fieldName) {
    for (auto& layer : layers_)
        if (layer.text && layer.text->name == fieldName) return layer.text.get();
    return nullptr;
}

TextField& Clip::addTextField(std::string fieldName) {
    Layer layer;
    layer.text = std::make_unique<TextField>();
    layer.text->name = std::move(fieldName);
    layers_.push_back(std::move(layer));
    // The field is held by pointer, so this reference stays good when later layers make the vector
    // reallocate.
    return *layers_.back().text;
}

bool Clip::shows(const Layer& layer) const {
    return layer.on.contains(frame_);
}

Rectangle Clip::textBox(const TextField& field) const {
    if (!resources_->fonts || field.text.empty()) return {field.x, field.y, 0, 0};
    const auto size = platform::text::measureText(*resources_->fonts, field.text, field.style);
    double left = field.x;
    if (field.width > 0) {
        // A text 60 wide in a width of 100 leaves 40, so centring moves it by 20. A text wider
        // than the field gives negative room and overhangs: both sides when centred, the left when
        // right-aligned.
        const double room = field.width - size.width;
        if (field.style.align == platform::text::Align::Center) left += room / 2;
        if (field.style.align == platform::text::Align::Right) left += room;
    }
    return {left, field.y, static_cast<double>(size.width), static_cast<double>(size.height)};
}

void Clip::visit(const Visitor& visitor) {
    for (auto& layer : layers_) {
        if (!shows(layer)) continue;
        if (layer.picture) {
            const PictureDef& def = *layer.picture;
            auto drawable = resources_->picture ? resources_->picture(def.key) : nullptr;
            if (!drawable) continue;
            // Movement counts from the item's first frame: shown from frame 3 with dx 4, the
            // picture stands 8 further right at frame 5.
            const int step = frame_ - def.on.first;
            const double left = def.x + def.dx * step + drawable->offset.x * def.scaleX;
            const double top = def.y + def.dy * step + drawable->offset.y * def.scaleY;
            const Rectangle box =
                normalised(left, top, drawable->rect.width * def.scaleX, drawable->rect.height * def.scaleY);
            if (visitor.picture) visitor.picture({std::move(drawable), box, def.alpha});
        } else if (layer.text) {
            if (layer.text->visible && !layer.text->text.empty() && visitor.text)
                visitor.text(*layer.text, textBox(*layer.text));
        } else if (layer.child->visible && visitor.enterChild && visitor.enterChild(*layer.child)) {
            layer.child->visit(visitor);
            if (visitor.leaveChild) visitor.leaveChild(*layer.child);
        }
    }
}

Rectangle Clip::localBounds() {
    Union all;
    Visitor measure;
    measure.picture = [&](const Picture& p) { all.add(p.box); };
    measure.text = [&](const TextField&, const Rectangle& box) { all.add(box); };
    measure.enterChild = [&](Clip& child) {
        // Must come before scaleX_ and scaleY_ are read, so that a size written to the child
        // counts in this measurement.
        child.sync();
        const Rectangle inner = child.localBounds();
        all.add(normalised(child.x + inner.x * child.scaleX_, child.y + inner.y * child.scaleY_,
                           inner.width * child.scaleX_, inner.height * child.scaleY_));
        // Keeps the walk out of the child: its contents were measured in its own coordinates just
        // above and would otherwise be added again unplaced.
        return false;
    };
    visit(measure);
    return all.result();
}

Rectangle Clip::bounds() {
    sync();
    return localBounds();
}

bool Clip::hasFilters() const {
    for (const auto& layer : layers_)
        if (layer.text && shows(layer) && layer.text->visible && layer.text->hasFilter()) return true;
    return false;
}

void Clip::sync() {
    const Rectangle natural = localBounds();
    // A difference from the last synced value is how a write is noticed. When nothing shows, the
    // natural width is 0, the scale stays as it was and the width goes back to 0.
    if (width != syncedWidth_ && natural.width > 0) scaleX_ = width / natural.width;
    if (height != syncedHeight_ && natural.height > 0) scaleY_ = height / natural.height;
    width = std::abs(scaleX_) * natural.width;
    height = std::abs(scaleY_) * natural.height;
    syncedWidth_ = width;
    syncedHeight_ = height;
}

}  // namespace brenvale::utils::clips

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "brenvale/BrenBar.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/utils/clips/ClipDefinition.h"
#include "platform/text/TextStyle.h"

namespace platform::text {
class FontLibrary;
}

namespace brenvale::utils::clips {

// What clips draw with: the asset manager's stored drawables (never made on demand, so a clip
// cannot ask for itself) and the run's fonts.
struct ClipResources {
    std::function<std::shared_ptr<const objects::RenderData>(const std::string& key)> picture;
    std::shared_ptr<platform::text::FontLibrary> fonts;
};

// A text field of a clip. Code may change every field; the next measure or drawing shows it.
struct TextField {
    std::string name;
    std::string text;
    platform::text::TextStyle style;  // a glow is the field's display filter
    double x = 0, y = 0;
    // Above 0: the box is placed inside this width by the alignment. 0: it grows from x.
    double width = 0;
    bool visible = true;

    bool hasFilter() const { return style.glow.thickness > 0; }
};

// One instance of a library clip: a timeline stopped at one frame, pictures from the atlases,
// named child clips and text fields. Children and fields belong to the instance, so code can
// resize, hide, stop or retitle them.
//
// width and height (of BarChild) are the clip's bounds in its parent's coordinates. Writing
// them rescales the clip, as a bar does; they are brought up to date, and written values
// turned into scales, whenever the clip is measured, drawn, stopped or fetched with child().
class Clip : public BarChild {
public:
    // An empty clip of one frame, for code to fill with text fields.
    explicit Clip(std::shared_ptr<const ClipResources> resources);
    Clip(std::shared_ptr<const ClipDefinition> definition, std::shared_ptr<const ClipResources> resources);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    std::string name;
    // Position in the parent; the clip's own drawing into a bitmap ignores it and the scale.
    double x = 0, y = 0;

    double scaleX();
    double scaleY();
    void setScale(double scaleX, double scaleY);

    int totalFrames() const { return definition_->totalFrames; }
    int currentFrame() const { return frame_; }
    // The frame labels in timeline order.
    const std::vector<FrameLabel>& currentLabels() const { return definition_->labels; }
    // Frames outside the timeline are held at its first or last frame.
    void gotoAndStop(int frame);
    // Throws ClipError for a label the timeline does not have.
    void gotoAndStop(const std::string& label);

    // The first child clip or text field of that name, or null.
    Clip* child(std::string_view childName);
    TextField* textField(std::string_view fieldName);
    // Appended on top of everything, on every frame.
    TextField& addTextField(std::string fieldName);

    // Bounds of what shows at the current frame, in the clip's own coordinates.
    objects::Rectangle bounds();
    // Whether a direct text field showing at the current frame has a display filter.
    bool hasFilters() const;

    // Drawing walks the items of the current frame back to front.
    struct Picture {
        std::shared_ptr<const objects::RenderData> drawable;
        objects::Rectangle box;  // in the clip's coordinates
        double alpha = 1;
    };
    struct Visitor {
        std::function<void(const Picture&)> picture;
        std::function<void(const TextField&, const objects::Rectangle& box)> text;
        // Returns whether to walk into the child.
        std::function<bool(Clip&)> enterChild;
        std::function<void(Clip&)> leaveChild;
    };
    void visit(const Visitor& visitor);

    const ClipResources& resources() const { return *resources_; }

private:
    struct Layer {
        const PictureDef* picture = nullptr;
        std::unique_ptr<Clip> child;
        std::unique_ptr<TextField> text;
        FrameRange on;
    };

    // Takes written sizes as new scales, then sizes from scales and the current bounds.
    void sync();
    objects::Rectangle localBounds();
    objects::Rectangle textBox(const TextField& field) const;
    bool shows(const Layer& layer) const;

    std::shared_ptr<const ClipDefinition> definition_;
    std::shared_ptr<const ClipResources> resources_;
    std::vector<Layer> layers_;
    int frame_ = 1;
    double scaleX_ = 1, scaleY_ = 1;
    double syncedWidth_ = 0, syncedHeight_ = 0;
};

}  // namespace brenvale::utils::clips

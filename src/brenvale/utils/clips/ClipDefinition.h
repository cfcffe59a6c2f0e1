#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/TextStyle.h"

namespace brenvale::utils::clips {

// Frames of a timeline an item is shown on, counted from 1.
struct FrameRange {
    int first = 1;
    int last = INT_MAX;
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// A drawable of the asset manager, its origin placed at (x, y) of the clip; from its first
// frame on it moves by (dx, dy) a frame.
struct PictureDef {
    std::string key;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double alpha = 1;
    double dx = 0, dy = 0;
    FrameRange on;
};

// A text field: its box starts at (x, y); with a width above 0 the box is placed inside that
// width by the alignment, otherwise it grows from its left edge.
struct TextDef {
    std::string name;
    std::string text;
    platform::text::TextStyle style;
    double x = 0, y = 0, width = 0;
    bool visible = true;
    FrameRange on;
};

struct ClipDefinition;

// A named child clip with a timeline of its own, stopped at `frame`.
struct ChildDef {
    std::string name;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    bool visible = true;
    int frame = 1;
    FrameRange on;
    std::shared_ptr<const ClipDefinition> clip;
};

using ItemDef = std::variant<PictureDef, TextDef, ChildDef>;

// A clip as its document describes it: a timeline of frames with labels, and the items drawn
// back to front in document order, each on the frames it names.
struct ClipDefinition {
    int totalFrames = 1;
    std::vector<FrameLabel> labels;  // in timeline order
    std::vector<ItemDef> items;
};

// Reads a clip document (root element <clip>). Throws ClipError naming what is wrong.
std::shared_ptr<const ClipDefinition> parseClipDefinition(std::string_view xml);

}  // namespace brenvale::utils::clips

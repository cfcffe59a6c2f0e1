#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gpu/Canvas.h"
#include "platform/gpu/Overlay.h"

namespace platform::gpu {

class Context;

// A retained vector drawing laid over the game's picture: a pen with a line style draws straight
// lines, which stay until the layer is cleared. Coordinates are pixels of the picture, from its
// top-left. While shown, the layer draws itself at every present of its context, above what the
// GPU drew and above the layers shown before it.
class VectorLayer {
public:
    struct Line {
        CanvasPoint from;
        CanvasPoint to;
        float width = 1;
        Colour colour;
    };

    // width, height: the picture's size. No context: the layer only records (tests, tools).
    VectorLayer(std::shared_ptr<Context> context, int width, int height);
    ~VectorLayer();
    VectorLayer(const VectorLayer&) = delete;
    VectorLayer& operator=(const VectorLayer&) = delete;

    // On top of every layer shown so far; showing a shown layer changes nothing.
    void show();
    void hide();
    bool shown() const { return shown_; }

    void clear();
    // rgb as 0xRRGGBB; alpha 0 to 1. Lines drawn from now on take this style.
    void lineStyle(double width, std::uint32_t rgb, double alpha);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    const std::vector<Line>& lines() const { return lines_; }

private:
    void present();

    std::shared_ptr<Context> context_;
    int width_;
    int height_;
    bool shown_ = false;
    std::vector<Line> lines_;
    float penWidth_ = 1;
    Colour penColour_{0, 0, 0, 1};
    CanvasPoint pen_;
    // The canvas is made on the first present that has something to draw.
    std::unique_ptr<Canvas> canvas_;
    bool dirty_ = true;
    Overlay overlay_;
};

}  // namespace platform::gpu

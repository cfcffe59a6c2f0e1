// Rasterising library clips and text clips into drawables.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipPainter.h"

namespace brenvale::utils {

namespace {

using platform::gpu::Image;

constexpr std::array<float, 12> kFrameUvs{0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1};

// Sizes of a frame image: the bounds plus the pad, rounded up; never empty.
struct FrameSize {
    int width = 0, height = 0;
};

FrameSize frameSize(const objects::Rectangle& bounds, double pad) {
    FrameSize size{static_cast<int>(std::ceil(bounds.width + pad)),
                   static_cast<int>(std::ceil(bounds.height + pad))};
    if (size.width == 0 || size.height == 0) size.width += 2, size.height += 2;
    return size;
}

// Frames are compared only at equal sizes: a smaller earlier frame whose pixels match the
// new one's top-left corner is a different picture, and sharing it would show it stretched.
bool samePixels(const Image& earlier, const Image& image) {
    return earlier.width == image.width && earlier.height == image.height && earlier.rgba == image.rgba;
}

struct LabelSpan {
    std::string name;
    int first = 1;  // timeline frame of the label's frame 0
    int count = 0;
};

// The labels in timeline order, each owning the frames up to the next; a clip without labels
// has one label "" owning every frame.
std::vector<LabelSpan> labelSpans(const clips::Clip& clip) {
    const auto& labels = clip.currentLabels();
    if (labels.empty()) return {{"", 1, clip.totalFrames()}};
    std::vector<LabelSpan> spans;
    for (size_t i = 0; i < labels.size(); ++i) {
        const int end = i + 1 < labels.size() ? labels[i + 1].frame : clip.totalFrames() + 1;
        spans.push_back({labels[i].name, labels[i].frame, end - labels[i].frame});
    }
    return spans;
}

}  // namespace

AssetManager::RenderDataPtr AssetManager::makeClipFrame(const std::string& asset,
                                                        const std::shared_ptr<Image>& image, double offsetX,
                                                        double offsetY) {
    const int w = image->width, h = image->height;
    const int side = textureSide(std::max(w, h));
    if (std::max(w, h) > side)
        throw std::runtime_error("a clip frame of \"" + asset + "\" exceeds 4096 pixels");
    // Uploaded into the top-left of a square texture; the rest stays transparent, so bilinear
    // sampling at the picture's edge blends with nothing.
    Image square{side, side, std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4, 0)};
    for (int y = 0; y < h; ++y)
        std::copy_n(&image->rgba[static_cast<size_t>(y) * w * 4], static_cast<size_t>(w) * 4,
                    &square.rgba[static_cast<size_t>(y) * side * 4]);

    auto d = std::make_shared<objects::RenderData>();
    d->asset = asset;
    d->rect = {0, 0, double(w), double(h)};
    d->offset = {offsetX, offsetY};
    d->texture = makeTexture(square, false);
    d->fragConsts = {static_cast<float>(double(side) / w), static_cast<float>(double(side) / h), 1, 0};
    const auto hw = static_cast<float>(w / 2.0), hh = static_cast<float>(h / 2.0);
    d->verteces = {-hw, hh, 0, -hw, -hh, 0, hw, -hh, 0, hw, hh, 0};
    d->uvs = kFrameUvs;
    return d;
}

void AssetManager::makeCustomDataFromMC(clips::Clip& clip, const std::string& key, bool force) {
    if (findRenderData(key) && !force) return;

    const std::vector<LabelSpan> spans = labelSpans(clip);
    auto controller = std::make_shared<objects::AnimController>();
    controller->asset = key;
    bool first = true;
    for (const LabelSpan& span : spans) {
        std::vector<RenderDataPtr> frames;
        // The label's frames' pixels, to find repeated frames: only while the label is painted. Drawn,
        // a frame is its texture; no copy stays on the CPU.
        std::vector<std::pair<std::shared_ptr<Image>, RenderDataPtr>> painted;
        for (int f = 0; f < span.count; ++f) {
            // Each label's frames are drawn from the label's own frame, so that a timeline whose
            // first label is not on frame 1 still shows every label its own pictures.
            clip.gotoAndStop(span.first + f);
            const double pad = clip.hasFilters() ? 10 : 1;
            const objects::Rectangle bounds = clip.bounds();
            const FrameSize size = frameSize(bounds, pad);
            const double left = std::floor(bounds.x - pad / 2), top = std::floor(bounds.y - pad / 2);
            auto image = std::make_shared<Image>(
                paintClip(clip, size.width, size.height, {1, 1, -left, -top}, &sheetHold_));

            const std::string frameKey = drawableKey(key, span.name, f);
            if (force) {
                if (const auto old = findRenderData(frameKey)) old->texture.reset();
            }

            RenderDataPtr drawable;
            if (key != "particles") {
                for (const auto& [pixels, earlier] : painted) {
                    if (!samePixels(*pixels, *image)) continue;
                    drawable = std::make_shared<objects::RenderData>(*earlier);
                    drawable->rect = {0, 0, double(size.width), double(size.height)};
                    drawable->offset = {left, top};
                    break;
                }
            }
            if (!drawable) {
                drawable = makeClipFrame(key, image, left, top);
                painted.emplace_back(image, drawable);
            }
            (*renderData_)[frameKey] = drawable;
            if (first) (*renderData_)[key] = drawable;
            first = false;
            frames.push_back(std::move(drawable));
        }
        if (clip.currentLabels().empty()) continue;
        objects::AnimLabel& label = controller->labels[span.name];
        label.label = span.name;
        label.lastFrame = span.count - 1;
        label.drawables = std::move(frames);
        controller->labelsLDS.push_back(span.name);
    }
    animControllers_[key] = controller;
}

AssetManager::RenderDataPtr AssetManager::makeCustomDataFromTextField(clips::Clip& clip,
                                                                      const RenderDataPtr& previous) {
    if (previous) {
        previous->texture.reset();
        previous->verteces = {};
        previous->uvs = {};
    }
    const double pad = clip.hasFilters() ? 5 : 0;
    const objects::Rectangle bounds = clip.bounds();
    const FrameSize size = frameSize(bounds, pad);
    const double left = std::floor(bounds.x), top = std::floor(bounds.y);
    const auto image =
        std::make_shared<Image>(paintClip(clip, size.width, size.height, {1, 1, -left, -top}, &sheetHold_));
    return makeClipFrame("", image, left, top);
}

}  // namespace brenvale::utils

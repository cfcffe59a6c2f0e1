// Registering sprite-sheet atlases and tilesets.
#include <pugixml.hpp>

#include <cstdlib>
#include <stdexcept>

#include "brenvale/utils/AssetManager.h"
#include "platform/gpu/GpuError.h"
#include "platform/gpu/Image.h"

namespace brenvale::utils {

namespace {

using platform::gpu::Image;

// Inclusive limit: decodeSheet accepts a side of exactly 4096 and throws from 4097 on.
constexpr int kLargestSide = 4096;

// Sides above the largest texture would silently land in a 2 × 2 texture.
Image decodeSheet(std::string_view bytes) {
    // The lambda runs at once, so the image is initialised in one step while a decoding error is
    // rethrown as a std::runtime_error that says what was being read.
    Image image = [&] {
        try {
            return platform::gpu::decodePng(bytes);
        } catch (const platform::gpu::GpuError& e) {
            throw std::runtime_error(std::string("a sprite sheet image: ") + e.what());
        }
    }();
    if (image.width > kLargestSide || image.height > kLargestSide)
        throw std::runtime_error("a sprite sheet image side exceeds " + std::to_string(kLargestSide) +
                                 " pixels");
    return image;
}

// Painters decode the sheet again from its bytes when they need it: the decoded pixels go once the
// texture is made.
std::shared_ptr<const objects::SheetPixels> sheetOf(std::string_view bytes, const Image& image) {
    return std::make_shared<const objects::SheetPixels>(bytes, image.width, image.height);
}

// asset "/" label "_" frame; an entry without label is frame 0 of the label "".
struct EntryName {
    std::string asset;
    std::string label;
    int frame = 0;
};

// "hero/run_fast_3" gives asset "hero", label "run_fast" and frame 3, because the last underscore
// splits off the number. "hero" and "hero/idle" have no usable underscore and keep label "" and
// frame 0; so does "my_hero/walk", whose underscore stands before the slash.
EntryName parseEntryName(const std::string& n) {
    EntryName name;
    const size_t slash = n.find('/');
    name.asset = n.substr(0, slash);
    if (slash == std::string::npos) return name;
    const size_t underscore = n.rfind('_');
    if (underscore == std::string::npos || underscore < slash) return name;
    name.label = n.substr(slash + 1, underscore - slash - 1);
    // Without a label the number names no frame.
    if (name.label.find('/') != std::string::npos) name.label.clear();
    if (name.label.empty()) return name;
    // atoi accepts leading zeros, so "_0007" is frame 7, and it gives 0 when no digits follow the
    // underscore.
    name.frame = std::atoi(n.c_str() + underscore + 1);
    return name;
}

// Four x, y, z corners of a quad centred on the origin. A 10 by 4 quad gives (-5, 2), (-5, -2),
// (5, -2), (5, 2), each with z 0. fillEntry numbers its uvs in this same order, so changing one
// without the other scrambles the picture.
std::array<float, 12> corners(double width, double height) {
    const auto w = static_cast<float>(width / 2), h = static_cast<float>(height / 2);
    return {-w, h, 0, -w, -h, 0, w, -h, 0, w, h, 0};
}

// The side platform::gpu::Texture allocates for a power-of-two texture.
int allocatedSide(int side) {
    // Finds the smallest power of two that is not below the side: 300 gives 512, 256 stays 256.
    // The limit checked in decodeSheet keeps the doubling far from integer overflow.
    int p = 1;
    while (p < side) p *= 2;
    return p;
}

// Atlas uvs are fractions of the image; a texture larger than the image (sides that are no
// power of two) is made up for in the divisors.
void fillEntry(objects::RenderData& d, double x, double y, double w, double h, bool turned,
               const Image& image, bool powerOfTwo) {
    d.rect = {x, y, w, h};
    d.turned = turned;
    const double iw = image.width, ih = image.height;
    // Writes the uv triple of corner number at, turning image pixels into fractions of the image.
    const auto uv = [&](double u, double v, int at) {
        d.uvs[at * 3] = static_cast<float>(u / iw);
        d.uvs[at * 3 + 1] = static_cast<float>(v / ih);
        d.uvs[at * 3 + 2] = 1;
    };
    // In a 200 by 100 image, an entry at x 50, y 0 of size 100 by 50 gives corner 0 the uv (0.25,
    // 0.5) and corner 2 the uv (0.75, 0).
    if (!turned) {
        d.verteces = corners(w, h);
        uv(x, y + h, 0), uv(x, y, 1), uv(x + w, y, 2), uv(x + w, y + h, 3);
    } else {
        // A turned entry lies in the sheet rotated by a quarter, with w and h measured there. The
        // quad therefore swaps its sides, and its left edge, corners 0 to 1, samples the stored
        // top edge of length w.
        d.verteces = corners(h, w);
        uv(x, y, 0), uv(x + w, y, 1), uv(x + w, y + h, 2), uv(x, y + h, 3);
        // The rect keeps its place in the sheet but reports the upright size: 80 by 30 in the
        // sheet becomes 30 by 80.
        d.rect.width = h;
        d.rect.height = w;
    }
    // A 300 by 200 image in a 512 by 256 texture gives the divisors 1.7067 and 1.28, so uv 1
    // becomes 300/512 across. Without power-of-two sides both divisors are 1.
    const double textureWidth = powerOfTwo ? allocatedSide(image.width) : iw;
    const double textureHeight = powerOfTwo ? allocatedSide(image.height) : ih;
    d.fragConsts = {static_cast<float>(textureWidth / iw), static_cast<float>(textureHeight / ih), 1, 0};
}

}  // namespace

// Works in two passes over the descriptor: the first makes and registers a drawable for each
// element, the second groups these by asset and label into animation controllers. Image and
// descriptor errors are thrown before either map is changed.
void AssetManager::makeCustomDataFromSpritesheet(std::string_view imageBytes,
                                                 std::string_view descriptorBytes) {
    const Image image = decodeSheet(imageBytes);
    const auto texture = makeTexture(image, true);
    const auto sheet = sheetOf(imageBytes, image);

    pugi::xml_document descriptor;
    if (!descriptor.load_buffer(descriptorBytes.data(), descriptorBytes.size()))
        throw std::runtime_error("a sprite sheet descriptor does not parse");

    struct Entry {
        EntryName name;
        RenderDataPtr drawable;
    };
    std::vector<Entry> entries;
    std::string previousAsset;
    // Needed because previousAsset starts empty: a first entry whose asset name is empty too would
    // otherwise not count as a new asset.
    bool first = true;
    for (const auto& element : descriptor.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        Entry entry{parseEntryName(element.attribute("n").as_string()),
                    std::make_shared<objects::RenderData>()};
        objects::RenderData& d = *entry.drawable;
        d.asset = entry.name.asset;
        // The drawables of one sheet share a single SheetPixels and a single texture.
        d.data = sheet;
        d.texture = texture;
        // Turns a corner offset into one from the centre of the untrimmed frame: oX 10 with oW 64
        // gives -22. Absent attributes read as 0.
        d.offset = {element.attribute("oX").as_double() - element.attribute("oW").as_double() / 2,
                    element.attribute("oY").as_double() - element.attribute("oH").as_double() / 2};
        fillEntry(d, element.attribute("x").as_double(), element.attribute("y").as_double(),
                  element.attribute("w").as_double(), element.attribute("h").as_double(),
                  std::string_view(element.attribute("r").as_string()) == "y", image, true);
        (*renderData_)[drawableKey(entry.name.asset, entry.name.label, entry.name.frame)] = entry.drawable;
        // The first drawable in a run of equal asset names also goes under the bare asset name, so
        // the asset can be looked up without label or frame.
        if (first || entry.name.asset != previousAsset) {
            (*renderData_)[entry.name.asset] = entry.drawable;
            renderDataLDS.push_back({entry.name.asset, entry.name.asset});
        }
        // Has to come before the move below, which empties the entry's strings.
        previousAsset = entry.name.asset;
        first = false;
        entries.push_back(std::move(entry));
    }

    for (const auto& entry : entries) {
        // The lookup inserts a null pointer for a new asset, which marks it as still to be made
        // and listed. A controller left by an earlier sheet is extended instead.
        auto& controller = animControllers_[entry.name.asset];
        if (!controller) {
            controller = std::make_shared<objects::AnimController>();
            controller->asset = entry.name.asset;
            animControllersLDS.push_back({entry.name.asset, entry.name.asset});
        }
        // An entry without label still gets its asset a controller, but adds no animation to it.
        if (entry.name.label.empty()) continue;
        auto [it, added] = controller->labels.try_emplace(entry.name.label);
        objects::AnimLabel& label = it->second;
        if (added) {
            label.label = entry.name.label;
            controller->labelsLDS.push_back(entry.name.label);
        }
        label.lastFrame = entry.name.frame;
        // Entries may skip numbers or come out of order: after frames 0 and 3 the list has four
        // slots, with 1 and 2 left empty.
        if (label.drawables.size() <= static_cast<size_t>(entry.name.frame))
            label.drawables.resize(static_cast<size_t>(entry.name.frame) + 1);
        label.drawables[static_cast<size_t>(entry.name.frame)] = entry.drawable;
    }
}

void AssetManager::makeCustomDataFromTileset(const std::string& asset, std::string_view imageBytes,
                                             int tileSize) {
    // Checked before anything is decoded, since the size is a divisor below.
    if (tileSize <= 0) throw std::runtime_error("tileset \"" + asset + "\": the tile size must be above 0");
    const Image image = decodeSheet(imageBytes);
    const auto texture = makeTexture(image, false);
    const auto sheet = sheetOf(imageBytes, image);
    // Integer division drops a partial tile at the edge: 100 pixels with tiles of 32 make 3
    // columns.
    const int columns = image.width / tileSize;
    // A sheet taller or shorter than wide keeps the tiles it really holds.
    const int rows = image.height / tileSize;

    auto controller = std::make_shared<objects::AnimController>();
    controller->asset = asset;
    objects::AnimLabel idle;
    idle.label = "idle";
    // Tiles are numbered row by row: with 3 columns of 32 pixels, tile 4 is column 1 of row 1, at
    // x 32, y 32.
    for (int n = 0; n < columns * rows; ++n) {
        auto d = std::make_shared<objects::RenderData>();
        d->asset = asset;
        d->data = sheet;
        d->texture = texture;
        fillEntry(*d, double(n % columns * tileSize), double(n / columns * tileSize), tileSize, tileSize,
                  false, image, false);
        (*renderData_)[drawableKey(asset, "idle", n)] = d;
        if (n == 0) {
            (*renderData_)[asset] = d;
            renderDataLDS.push_back({asset, asset});
        }
        idle.drawables.push_back(d);
    }
    // An image smaller than one tile leaves the drawables empty and lastFrame at -1.
    idle.lastFrame = columns * rows - 1;
    controller->labels["idle"] = std::move(idle);
    controller->labelsLDS.push_back("idle");
    // Replaces a controller already held under this asset, where the sprite-sheet path would add
    // to it.
    animControllers_[asset] = controller;
    animControllersLDS.push_back({asset, asset});
}

}  // namespace brenvale::utils

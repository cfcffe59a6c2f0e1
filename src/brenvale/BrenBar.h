#pragma once

#include <string>

namespace brenvale {

namespace utils::clips {
class Clip;
}

// The part of a clip that a bar resizes: its "status" child.
struct BarChild {
    double width = 0;
    double height = 0;
    bool visible = true;
};

// A progress bar over a clip's "status" child: horizontal when the child is wider than tall,
// vertical otherwise; its full size is the child's size at construction.
class BrenBar {
public:
    // The clip's child "status" is the bar, whatever the name. Throws utils::clips::ClipError when
    // the clip has none.
    BrenBar(utils::clips::Clip& clip, std::string name);

    const std::string type = "bar";
    std::string name;

    // setHorizontal or setVertical, as the bar lies.
    void setValue(double value, double max);
    // The child's width, or its height, := value / max of the full size, truncated; 0 for a value
    // of 0 or less. Values above max make the bar longer than full; nothing clamps them.
    void setHorizontal(double value, double max);
    void setVertical(double value, double max);
    void hide() { setValue(0, 1); }
    void show();
    bool horizontal() const { return horizontal_; }

private:
    // value / max of the full size in whole pixels.
    double share(double value, double max) const;

    BarChild& bar_;
    bool horizontal_;
    int mMaxPixels;
};

}  // namespace brenvale

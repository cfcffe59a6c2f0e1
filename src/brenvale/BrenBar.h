#pragma once

#include <string>

namespace brenvale {

// The part of a clip that a bar resizes: its "status" child.
struct BarChild {
    double width = 0;
    double height = 0;
    bool visible = true;
};

// A progress bar over a clip's "status" child: horizontal when the child is wider
// than tall, vertical otherwise; its full size is the child's size at construction.
class BrenBar {
public:
    BrenBar(BarChild& status, std::string name);

    const std::string type = "bar";
    std::string name;

    // Values above max make the bar longer than full; nothing clamps them.
    void setValue(double value, double max);
    void hide() { setValue(0, 1); }
    void show();
    bool horizontal() const { return horizontal_; }

private:
    BarChild& bar_;
    bool horizontal_;
    int mMaxPixels;
};

}  // namespace brenvale

#include "brenvale/BrenBar.h"

#include <cmath>

namespace brenvale {

BrenBar::BrenBar(BarChild& status, std::string barName)
    : name(std::move(barName)),
      bar_(status),
      horizontal_(status.width > status.height),
      mMaxPixels(static_cast<int>(horizontal_ ? status.width : status.height)) {}

void BrenBar::setValue(double value, double max) {
    // A zero or negative maximum would divide into infinity or NaN; such a bar is empty.
    double size = 0;
    if (value > 0 && max > 0) size = std::trunc(value / max * mMaxPixels);
    (horizontal_ ? bar_.width : bar_.height) = size;
}

void BrenBar::show() {
    setValue(1, 1);
    bar_.visible = true;
}

}  // namespace brenvale

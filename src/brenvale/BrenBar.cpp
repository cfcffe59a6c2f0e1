/*
 * Turns a ratio into the pixel length of a clip's "status" child. The constructor fixes the
 * direction and the full length, and later calls only rewrite the child's width or height through
 * the stored reference, so the child must outlive the bar.
 */
#include "brenvale/BrenBar.h"

#include <cmath>

#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipError.h"

namespace brenvale {

namespace {

BarChild& statusOf(utils::clips::Clip& clip) {
    utils::clips::Clip* status = clip.child("status");
    if (!status) throw utils::clips::ClipError("the clip \"" + clip.name + "\" has no child \"status\"");
    return *status;
}

}  // namespace

// bar_, horizontal_ and mMaxPixels are initialised in the order they are declared, each from the
// one before.
BrenBar::BrenBar(utils::clips::Clip& clip, std::string barName)
    : name(std::move(barName)),
      bar_(statusOf(clip)),
      horizontal_(bar_.width > bar_.height),
      mMaxPixels(static_cast<int>(horizontal_ ? bar_.width : bar_.height)) {}

void BrenBar::setValue(double value, double max) {
    if (horizontal_)
        setHorizontal(value, max);
    else
        setVertical(value, max);
}

void BrenBar::setHorizontal(double value, double max) {
    bar_.width = share(value, max);
}

void BrenBar::setVertical(double value, double max) {
    bar_.height = share(value, max);
}

double BrenBar::share(double value, double max) const {
    // A zero or negative maximum would divide into infinity or NaN; such a bar is empty.
    if (!(value > 0 && max > 0)) return 0;
    // With a full size of 100, 1 of 3 gives 33.
    return std::trunc(value / max * mMaxPixels);
}

void BrenBar::show() {
    setValue(1, 1);
    bar_.visible = true;
}

}  // namespace brenvale

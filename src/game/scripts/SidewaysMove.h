#pragma once

namespace game::scripts {

// The vertical speed of a sideways move that lasts `time` seconds at `speed` px/s: up or down with
// even chance, turned back when the foot line would end the move beyond the top of the field, or
// else beyond its bottom. Only the end of the move is tested, so a long move may still cross the
// other bound.
double sidewaysSpeed(double footLine, double time, double speed);

}  // namespace game::scripts

/*
 * Picks a random vertical direction and reverses it when the move would end off the field.
 */
#include "game/scripts/SidewaysMove.h"

#include "brenvale/utils/Random.h"
#include "game/App.h"

namespace game::scripts {

double sidewaysSpeed(double footLine, double time, double speed) {
    const FieldParams& field = App::current().tables().field;
    double v = brenvale::utils::Random::next() < 0.5 ? speed : -speed;
    // Ending exactly on a bound keeps the drawn direction.
    if (footLine + time * v < field.fieldTop) {
        v = -v;
    } else if (footLine + time * v > field.fieldBottom) {
        v = -v;
    }
    return v;
}

}  // namespace game::scripts

/*
 * Maps each per-day array to a named list in the configuration record. No copy is kept, so
 * instances on the same record read and write the same numbers, and the record must outlive them.
 */
#include "game/DayStatus.h"

#include "game/RecordLists.h"

namespace game {

int32_t DayStatus::garden(size_t plot) const {
    return listInteger(record_, "gardens_status", plot);
}
void DayStatus::setGarden(size_t plot, int32_t count) {
    setListInteger(record_, "gardens_status", plot, count);
}
int32_t DayStatus::gardenObjects(size_t plot) const {
    return listInteger(record_, "gardenObjects_status", plot);
}
void DayStatus::setGardenObjects(size_t plot, int32_t count) {
    setListInteger(record_, "gardenObjects_status", plot, count);
}
int32_t DayStatus::ammo(size_t gun) const {
    return listInteger(record_, "guns_status", gun);
}
void DayStatus::setAmmo(size_t gun, int32_t shots) {
    setListInteger(record_, "guns_status", gun, shots);
}

}  // namespace game

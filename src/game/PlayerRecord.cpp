/*
 * Forwards the player's named fields and list entries to the shared record helpers, so missing or
 * unusable values read 0 here too.
 */
#include "game/PlayerRecord.h"

#include "game/RecordLists.h"

namespace game {

int32_t PlayerRecord::integer(const std::string& key) const {
    return recordInteger(record_, key);
}

int32_t PlayerRecord::item(const std::string& list, size_t index) const {
    return listInteger(record_, list, index);
}

void PlayerRecord::setItem(const std::string& list, size_t index, int32_t level) {
    setListInteger(record_, list, index, level);
}

}  // namespace game

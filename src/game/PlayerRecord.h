#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/reflect/Record.h"

namespace game {

// The player's record ("playerStats" of the configuration) read and written by field. It is a
// view: what is set here is what the next save stores, and a save that is reloaded shows through.
// Levels follow the rules of GameTables; an index past a list reads 0 (locked, not owned).
class PlayerRecord {
public:
    static constexpr size_t kPlots = 5;
    static constexpr size_t kGuns = 5;      // pistol, uzi, shotgun, cannon, bfg
    static constexpr size_t kPartners = 4;  // sonic, fox, medved, wifu

    explicit PlayerRecord(platform::reflect::Record& record) : record_(record) {}

    // The day to play next, 0 to 21 (the boss day).
    int32_t curDay() const { return integer("curDay"); }
    void setCurDay(int32_t day) { record_.set("curDay", day); }
    int32_t coins() const { return integer("coins"); }
    void setCoins(int32_t coins) { record_.set("coins", coins); }
    int32_t walls() const { return integer("walls"); }
    void setWalls(int32_t level) { record_.set("walls", level); }

    int32_t garden(size_t plot) const { return item("gardens", plot); }
    void setGarden(size_t plot, int32_t level) { setItem("gardens", plot, level); }
    int32_t gun(size_t gun) const { return item("guns", gun); }
    void setGun(size_t gun, int32_t level) { setItem("guns", gun, level); }
    int32_t partner(size_t partner) const { return item("partners", partner); }
    void setPartner(size_t partner, int32_t level) { setItem("partners", partner, level); }

private:
    int32_t integer(const std::string& key) const;
    int32_t item(const std::string& list, size_t index) const;
    // Lengthens the list with zeros when it is too short for the index.
    void setItem(const std::string& list, size_t index, int32_t level);

    platform::reflect::Record& record_;
};

}  // namespace game

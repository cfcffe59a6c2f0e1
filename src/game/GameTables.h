#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/reflect/Record.h"

namespace game {

// Owned items have levels: 0 not owned; the wall, a gun or a partner at level 1 reads the row
// "vanilla" of its table and at 2 to 6 the row "up" + (level - 2); a plot at 1 is open and empty,
// at 2 to 6 planted with vegetable level - 2.
inline constexpr int32_t kMaxLevel = 6;

// The row a level reads ("vanilla", "up0" ... "up4"); "" for a level outside 1 to 6.
std::string upgradeRowName(int32_t level);

// The band of the field in which the bunny, the attackers, the vegetables and the partners move.
struct FieldParams {
    double fieldTop = 0, fieldBottom = 0, fieldLeft = 0, fieldRight = 0, wallX = 0, fieldSpawnArea = 0;
};

struct GardenRow {
    std::string id;  // the vegetable
    int32_t cost = 0;
    int32_t profit = 0;  // paid per vegetable left in the field at a win
};

struct WallRow {
    int32_t cost = 0;
    double health = 0;
};

// What an owned gun's or partner's five upgrades cost: up[0] buys level 2, up[4] level 6.
struct UpgradePrices {
    std::string id;
    std::array<int32_t, 5> up{};
};

struct PistolRow {
    int32_t clip_size = 0;
    double bullet_vel = 0, spread = 0, life = 0, reload_time = 0, crit = 0;
};
struct UziRow {
    int32_t clip_size = 0;
    double bullet_vel = 0, spread = 0, life = 0, reload_time = 0;
    int32_t ammo = 0;
};
struct ShotgunRow {
    double recoilTime = 0, recoilForce = 0;
    int32_t pellets = 0;
    double spread = 0, life = 0;
    int32_t ammo = 0;
    double damage = 0;
};
struct CannonRow {
    double recoilTime = 0, recoilForce = 0, area = 0, spread = 0;
    int32_t ammo = 0;
    double damage = 0;
};
struct BfgRow {
    double reload_time = 0, damage = 0;
    int32_t ammo = 0;
};
struct WifuRow {
    int32_t grenades = 0;
    double area = 0, damage = 0, reloadTime = 0;
};
struct FoxRow {
    int32_t bullets = 0;
    double area = 0, damage = 0, reloadTime = 0;
};
// The hedgehog's and the bear's rows.
struct PartnerRow {
    double area = 0, damage = 0, reloadTime = 0;
};

// The six rows of an upgrade table, by level.
template <class Row>
struct UpgradeTable {
    std::array<Row, kMaxLevel> rows{};
    // The row of an owned item at that level; null for 0 (not owned) and above 6.
    const Row* at(int32_t level) const {
        return level >= 1 && level <= kMaxLevel ? &rows[level - 1] : nullptr;
    }
};

// What a day introduces (an attacker or a partner, presented before the day) and the shop item it
// unlocks once it is won; "" for none.
struct UnlockRow {
    std::string start;
    std::string end;
};

// The game's rules data, parsed from the configuration at each configuration init. Every game
// script reads prices, upgrade rows and unlocks here; nothing changes them during a run.
struct GameTables {
    // The fourteen tables in the order they are parsed; each is "<name>_data" with its key list
    // "<name>_data_key", parsed into "<name>_stats".
    static constexpr std::array<const char*, 14> kNames = {
        "gardens", "walls", "partners", "guns", "pistol", "uzi",    "shotgun",
        "cannon",  "bfg",   "wifu",     "fox",  "sonic",  "medved", "unlocks"};

    // Parses each table's keyed flat list into the record "<name>_stats" of the configuration,
    // which the scripts' own records are read from. Throws std::runtime_error naming the first
    // table, row or value the configuration lacks.
    static GameTables parse(platform::reflect::Record& gameConfig);

    FieldParams field;
    std::vector<GardenRow> gardens;       // carrot, cabbage, nut, mushroom, berry
    UpgradeTable<WallRow> walls;          // by wall level
    std::vector<UpgradePrices> guns;      // pistol, uzi, shotgun, cannon, bfg
    std::vector<UpgradePrices> partners;  // sonic, fox, medved, wifu
    UpgradeTable<PistolRow> pistol;
    UpgradeTable<UziRow> uzi;
    UpgradeTable<ShotgunRow> shotgun;
    UpgradeTable<CannonRow> cannon;
    UpgradeTable<BfgRow> bfg;
    UpgradeTable<WifuRow> wifu;
    UpgradeTable<FoxRow> fox;
    UpgradeTable<PartnerRow> sonic;
    UpgradeTable<PartnerRow> medved;
    std::vector<UnlockRow> unlocks;  // by day, 0 to 21
    // Texts by an unlock's start name; a backslash and "n" stand for a line break.
    std::map<std::string, std::string> unlockDescriptions;

    // The vegetable of a plot at that level (2 to 6); null for a locked, empty or unknown level.
    const GardenRow* vegetable(int32_t plotLevel) const;
    // The day's unlocks; null outside the days.
    const UnlockRow* unlock(int32_t day) const;
};

}  // namespace game

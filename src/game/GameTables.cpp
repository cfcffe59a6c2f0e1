/*
 * Turns the configuration's flat lists into typed rules data and stops at the first thing missing.
 * GameTables::parse works in two passes: it parses the named tables into records stored back in
 * the configuration, then reads those records into the structs. In the second pass, stats finds a
 * table, row finds a row in it, and a RowReader takes out the values, carrying a description of
 * the row so that an exception says where the fault lies. The result holds its own data, while the
 * helpers work on references into the configuration, which must not change under them.
 */
#include "game/GameTables.h"

#include <cmath>
#include <stdexcept>

#include "brenvale/utils/GameConfig.h"

namespace game {

using platform::reflect::Record;
using platform::reflect::Value;

namespace {

// Every lookup names what it was looking for, so a fault in the configuration reads as one line.
const Record& stats(const Record& gameConfig, const std::string& table) {
    // For "gardens" this looks up "gardens_stats", which exists only after the first loop of
    // GameTables::parse has run.
    const Value* held = gameConfig.find(table + "_stats");
    if (!held || !held->isRecord())
        throw std::runtime_error("the configuration has no table \"" + table + "\"");
    return held->record();
}

const Record& row(const Record& table, const std::string& tableName, const std::string& rowName) {
    const Value* held = table.find(rowName);
    if (!held || !held->isRecord())
        throw std::runtime_error("the table \"" + tableName + "\" has no row \"" + rowName + "\"");
    return held->record();
}

// The table's row names in their order.
std::vector<std::string> rowNames(const Record& table, const std::string& tableName) {
    // The order comes from this list, which sits in the same record as the rows; walking the
    // record itself would meet the list as well.
    const Value* names = table.find("__numberToName");
    if (!names || !names->isList()) throw std::runtime_error("the table \"" + tableName + "\" lists no rows");
    std::vector<std::string> out;
    for (const Value& name : names->list()) out.push_back(name.toText());
    return out;
}

// Reads the named values of one row.
class RowReader {
public:
    RowReader(const Record& row, std::string where) : row_(row), where_(std::move(where)) {}

    double number(const std::string& key) const {
        const Value* held = row_.find(key);
        if (!held || !held->isNumeric() || !std::isfinite(held->toNumber()))
            throw std::runtime_error(where_ + " has no number \"" + key + "\"");
        return held->toNumber();
    }
    int32_t integer(const std::string& key) const {
        const double v = number(key);
        // number() has already refused NaN and infinity, so this needs to catch only fractions and
        // overflow: 2.5 and 2147483648 throw, -3.0 passes. The range check must come before the
        // cast, which is undefined for a double outside int32_t.
        if (v != std::trunc(v) || v < INT32_MIN || v > INT32_MAX)
            throw std::runtime_error(where_ + " holds no whole number \"" + key + "\"");
        return static_cast<int32_t>(v);
    }
    std::string text(const std::string& key) const {
        const Value* held = row_.find(key);
        if (!held || !held->isText()) throw std::runtime_error(where_ + " has no text \"" + key + "\"");
        return held->text();
    }

private:
    // A reference, not a copy: a reader must not outlive the record it was made from.
    const Record& row_;
    std::string where_;
};

// The six rows of an upgrade table, each read into its record by `fill`.
template <class Row, class Fill>
UpgradeTable<Row> upgradeTable(const Record& gameConfig, const std::string& name, Fill fill) {
    const Record& table = stats(gameConfig, name);
    UpgradeTable<Row> out;
    for (int32_t level = 1; level <= kMaxLevel; ++level) {
        // Level 1 reads "vanilla" into rows[0], level 2 "up0" into rows[1], and level 6 "up4" into
        // rows[5], the same shift that UpgradeTable::at undoes.
        const std::string rowName = upgradeRowName(level);
        fill(RowReader(row(table, name, rowName), "row \"" + rowName + "\" of \"" + name + "\""),
             out.rows[level - 1]);
    }
    return out;
}

std::vector<UpgradePrices> prices(const Record& gameConfig, const std::string& name) {
    const Record& table = stats(gameConfig, name);
    std::vector<UpgradePrices> out;
    for (const std::string& id : rowNames(table, name)) {
        const RowReader r(row(table, name, id), "row \"" + id + "\" of \"" + name + "\"");
        UpgradePrices p{.id = id};
        // Fills up[0] to up[4] from the columns "up0" to "up4". Here "up" names a column of an
        // item's row, while in the upgrade tables it names a row.
        for (size_t i = 0; i < p.up.size(); ++i) p.up[i] = r.integer("up" + std::to_string(i));
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace

// Level 4 gives "up2"; 0 and 7 give the empty string.
std::string upgradeRowName(int32_t level) {
    if (level == 1) return "vanilla";
    if (level >= 2 && level <= kMaxLevel) return "up" + std::to_string(level - 2);
    return {};
}

GameTables GameTables::parse(Record& config) {
    // All the tables are parsed before any is read, since the second pass finds them by their
    // "_stats" names. An empty key list is refused here, but an empty list of rows is not.
    for (const char* name : kNames) {
        const std::string data = std::string(name) + "_data";
        const Value rows = config.get(data), keys = config.get(data + "_key");
        if (!rows.isList() || !keys.isList() || keys.list().empty())
            throw std::runtime_error("the configuration has no table \"" + std::string(name) + "\"");
        config.set(std::string(name) + "_stats", brenvale::utils::GameConfig::parseRegularData(rows, keys));
    }

    GameTables t;

    const RowReader field(config, "the configuration");
    // The braces fill the struct by position, here and in the rows below, so the order must match
    // the declaration in the header. Swapping two doubles would compile unnoticed, but mixing up
    // integer() and number() would not, because braces refuse the narrowing. Values are read left
    // to right, so the leftmost missing one is reported.
    t.field = {field.number("fieldTop"),   field.number("fieldBottom"), field.number("fieldLeft"),
               field.number("fieldRight"), field.number("wallX"),       field.number("fieldSpawnArea")};

    const Record& gardens = stats(config, "gardens");
    for (const std::string& id : rowNames(gardens, "gardens")) {
        const RowReader r(row(gardens, "gardens", id), "row \"" + id + "\" of \"gardens\"");
        t.gardens.push_back({id, r.integer("cost"), r.integer("profit")});
    }
    t.walls = upgradeTable<WallRow>(config, "walls", [](const RowReader& r, WallRow& w) {
        w = {r.integer("cost"), r.number("health")};
    });
    t.partners = prices(config, "partners");
    t.guns = prices(config, "guns");

    t.pistol = upgradeTable<PistolRow>(config, "pistol", [](const RowReader& r, PistolRow& p) {
        p = {r.integer("clip_size"), r.number("bullet_vel"),  r.number("spread"),
             r.number("life"),       r.number("reload_time"), r.number("crit")};
    });
    t.uzi = upgradeTable<UziRow>(config, "uzi", [](const RowReader& r, UziRow& u) {
        u = {r.integer("clip_size"), r.number("bullet_vel"),  r.number("spread"),
             r.number("life"),       r.number("reload_time"), r.integer("ammo")};
    });
    t.shotgun = upgradeTable<ShotgunRow>(config, "shotgun", [](const RowReader& r, ShotgunRow& s) {
        s = {r.number("recoilTime"), r.number("recoilForce"), r.integer("pellets"), r.number("spread"),
             r.number("life"),       r.integer("ammo"),       r.number("damage")};
    });
    t.cannon = upgradeTable<CannonRow>(config, "cannon", [](const RowReader& r, CannonRow& c) {
        c = {r.number("recoilTime"), r.number("recoilForce"), r.number("area"),
             r.number("spread"),     r.integer("ammo"),       r.number("damage")};
    });
    t.bfg = upgradeTable<BfgRow>(config, "bfg", [](const RowReader& r, BfgRow& b) {
        b = {r.number("reload_time"), r.number("damage"), r.integer("ammo")};
    });
    t.wifu = upgradeTable<WifuRow>(config, "wifu", [](const RowReader& r, WifuRow& w) {
        w = {r.integer("grenades"), r.number("area"), r.number("damage"), r.number("reloadTime")};
    });
    t.fox = upgradeTable<FoxRow>(config, "fox", [](const RowReader& r, FoxRow& f) {
        f = {r.integer("bullets"), r.number("area"), r.number("damage"), r.number("reloadTime")};
    });
    // Shared by the two partners whose rows have the same three columns; wifu and fox have their
    // own readers because their rows start with a count.
    const auto partnerRow = [](const RowReader& r, PartnerRow& p) {
        p = {r.number("area"), r.number("damage"), r.number("reloadTime")};
    };
    t.sonic = upgradeTable<PartnerRow>(config, "sonic", partnerRow);
    t.medved = upgradeTable<PartnerRow>(config, "medved", partnerRow);

    // The record of day d is "l" + d.
    const Record& unlocks = stats(config, "unlocks");
    // Only the number of listed rows is used, and the names are built from the day, so unlocks[d]
    // is day d whatever order the list has. With 22 rows, "l0" to "l21" must exist; a gap in the
    // numbering throws.
    const size_t days = rowNames(unlocks, "unlocks").size();
    for (size_t day = 0; day < days; ++day) {
        const std::string name = "l" + std::to_string(day);
        const RowReader r(row(unlocks, "unlocks", name), "row \"" + name + "\" of \"unlocks\"");
        t.unlocks.push_back({r.text("start"), r.text("end")});
    }

    // Read directly as a record, since it is not one of the tables parsed above.
    const Value* descriptions = config.find("unlock_descriptions");
    if (!descriptions || !descriptions->isRecord())
        throw std::runtime_error("the configuration has no record \"unlock_descriptions\"");
    for (const auto& [name, text] : descriptions->record()) t.unlockDescriptions[name] = text.toText();
    return t;
}

const GardenRow* GameTables::vegetable(int32_t plotLevel) const {
    // Level 2 is index 0 and level 6 is index 4; level 1, an empty plot, gives -1 and so null. The
    // upper bound is the table's own size, not kMaxLevel.
    const int32_t index = plotLevel - 2;
    return index >= 0 && index < static_cast<int32_t>(gardens.size()) ? &gardens[index] : nullptr;
}

const UnlockRow* GameTables::unlock(int32_t day) const {
    // Days start at 0, so no shift is needed. The pointer leads into the vector and is good only
    // while these tables exist.
    return day >= 0 && day < static_cast<int32_t>(unlocks.size()) ? &unlocks[day] : nullptr;
}

}  // namespace game

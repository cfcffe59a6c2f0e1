/*
 * Turns the configuration text into one record, derives the screen fit, level records and
 * achievements from it, then lays the saved progress over them. init drives this in a fixed order:
 * the initial records and the achievements have to exist before the stores are read, because they
 * are the patterns that stored data is fitted to. The live records sit in gameConfig and
 * mAchievements and are changed in place, while the copies under the "Initial" keys serve resets
 * and fill gaps. Progress reaches the stores only through the save and reset methods, or through a
 * load that meets another version.
 */
#include "brenvale/utils/GameConfig.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/SaveRecordFit.h"
#include "brenvale/utils/ScreenFit.h"
#include "brenvale/utils/XMLOperations.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/host/UserDataFolder.h"

namespace brenvale::utils {

using platform::reflect::cloneRecord;
using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::RecordPtr;
using platform::reflect::Value;

namespace {

constexpr const char* kStatsStore = "ts";
constexpr const char* kLevelsEntry = "l$";
constexpr const char* kPlayerEntry = "pstats";
constexpr const char* kVersionEntry = "gameversion";
constexpr const char* kAchievementsStore = "a3126";
constexpr const char* kAchievementsEntry = "m$";
constexpr std::string_view kAchievementPrefix = "achievement_";
// Bounds the level records a hostile or mistyped numLevels could ask for.
constexpr size_t kMaxLevels = 1 << 16;

// An empty folder is passed on as it is, because joining it with the file name would give a
// relative path in the working directory.
std::filesystem::path defaultSavesFile() {
    const auto folder = platform::host::userDataFolder("brenvale", "bunny-garden");
    return folder.empty() ? folder : folder / "saves.db";
}

// The finite test matters for infinity, which equals its own truncation.
bool isIntegral(double value) {
    return std::isfinite(value) && std::trunc(value) == value;
}

// Whole results of whole operands stay ints, so stored records keep the kinds they started with.
Value numberOfKind(double value, bool wantInt) {
    // The range is tested before the cast, since converting a double outside int32_t is undefined.
    // With wantInt, 6 / 2 is stored as int 3, while 7 / 2 stays the double 3.5.
    if (wantInt && isIntegral(value) && value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max())
        return Value(static_cast<int32_t>(value));
    return Value(value);
}

// The new value of a stats field, or nothing when the method does not apply to it: an
// unknown method, arithmetic on a field or operand that is not a number, a division by zero.
std::optional<Value> applyMethod(const Value& field, int32_t method, const Value& operand) {
    // Setting takes the operand with its own kind, so it may turn a number field into a text. The
    // other methods need numbers on both sides.
    if (method == GameConfig::STATS_METHOD_SET) return operand;
    if (!field.isNumeric() || !operand.isNumeric()) return std::nullopt;
    const double a = field.toNumber();
    const double b = operand.toNumber();
    double result;
    switch (method) {
        case GameConfig::STATS_METHOD_ADD:
            result = a + b;
            break;
        case GameConfig::STATS_METHOD_DEC:
            result = a - b;
            break;
        case GameConfig::STATS_METHOD_MULT:
            result = a * b;
            break;
        case GameConfig::STATS_METHOD_DIV:
            if (b == 0) return std::nullopt;
            result = a / b;
            break;
        default:
            return std::nullopt;
    }
    return numberOfKind(result, field.isInt() && operand.isInt());
}

// Copies the record's fields into the slot's record, in place when the slot holds one, so
// that references to the game's records stay valid across loads and resets.
void copyInto(Value& slot, const Record& source) {
    // The copy is made before the target is cleared, so a source that is the slot's own record
    // survives, and the two never share nested values afterwards.
    const RecordPtr copy = cloneRecord(source);
    if (!slot.isRecord()) {
        slot = copy;
        return;
    }
    Record& target = slot.record();
    target.clear();
    for (const auto& [key, value] : *copy) target.set(key, value);
}

}  // namespace

// Only stores the inputs and opens the way to the saves: there are no level records or
// achievements until init has run. documents_ may point at this object's own table, which a copied
// object would not follow.
GameConfig::GameConfig(double width, double height, Callback configInitedHandler,
                       std::filesystem::path savesFile, Documents* documents)
    : gameConfig(std::make_shared<Record>()),
      materialPrefabs(std::make_shared<Record>()),
      width_(width),
      height_(height),
      documents_(documents ? documents : &ownDocuments_),
      stores_(savesFile.empty() ? defaultSavesFile() : savesFile) {
    if (configInitedHandler) configInitedSignal.add(this, std::move(configInitedHandler));
}

GameConfig::~GameConfig() = default;

// An embedded file that is not found counts as an empty text, so start-up goes on with the
// defaults.
void GameConfig::init(const Callback& onDone) {
    const auto config = platform::host::EmbeddedFiles::find(kConfigFile);
    const auto materials = platform::host::EmbeddedFiles::find(kMaterialsFile);
    init(config.value_or(std::string_view()), materials.value_or(std::string_view()), onDone);
}

void GameConfig::init(std::string_view configText, std::string_view materialsText, const Callback& onDone) {
    // A text that does not parse leaves its document empty: the configuration then holds
    // only what this class adds, and there are no presets.
    auto config = std::make_shared<pugi::xml_document>();
    XMLOperations::parse(configText, *config);
    auto materials = std::make_shared<pugi::xml_document>();
    XMLOperations::parse(materialsText, *materials);
    (*documents_)["config"] = std::move(config);
    (*documents_)["physMaterials"] = std::move(materials);

    // configInitedSignal fires inside this call, before the material presets are rebuilt. Code
    // that needs the new presets belongs in onDone, which runs after both steps.
    initGameConfig();
    initPhysMaterials();
    if (onDone) onDone();
}

void GameConfig::initGameConfig() {
    // A fresh record drops every value of the previous init, including numLevels, which
    // buildLevelRecords raises by one and would otherwise raise again on each reload.
    gameConfig = std::make_shared<Record>();
    gameConfig->set("width", Value(width_));
    gameConfig->set("height", Value(height_));
    if (const auto doc = documents_->find("config"); doc != documents_->end() && doc->second)
        DataOperations::setInstanceVariablesFromObject(XMLOperations::xmlTagsToObject(*doc->second).record(),
                                                       *gameConfig, true);

    // A renderWidth of 0 asks for the full size and replaces the height too, whatever renderHeight
    // says. An absent renderWidth is left absent.
    const Value renderWidth = gameConfig->get("renderWidth");
    if (!renderWidth.isNone() && renderWidth.looseEquals(Value(int32_t{0}))) {
        gameConfig->set("renderWidth", Value(width_));
        gameConfig->set("renderHeight", Value(height_));
    }
    // A reload of the resources keeps the first fit: the GPU set-up was made for it.
    if (!screenFitted_) {
        const ScreenFit fit = fitScreen(width_, height_, gameConfig->get("renderWidth").toNumber(),
                                        gameConfig->get("renderHeight").toNumber());
        realWidth = fit.realWidth;
        realHeight = fit.realHeight;
        viewScale = fit.viewScale;
        stageOffsetX = fit.stageOffsetX;
        screenFitted_ = true;
    }
    textureScale = 1;

    // Sets numLevels_ and the initial records, which loadGameStats below depends on.
    buildLevelRecords();
    // New signal objects take the place of the old ones, so listeners have to be added again after
    // each init. configInitedSignal is not replaced, which keeps the constructor's handler working
    // across reloads.
    levelStatsUpdatedSignal = StatsSignal();
    playerStatsUpdatedSignal = StatsSignal();
    buildAchievements();
    achievementTakenSignal = NameSignal();
    achievementUpdateSignal = NameSignal();

    // Needs the achievements built above: when the stored version differs, this call also rewrites
    // the achievements store from mAchievements.
    loadGameStats();
    loadAchievements();
    configInitedSignal.dispatch();
}

void GameConfig::buildLevelRecords() {
    const double documentLevels = gameConfig->get("numLevels").toNumber();
    // Negative, infinite and NaN counts become 0, and a fraction is cut off. The limit is one
    // below kMaxLevels because one record is added next: 10 gives 11 records at positions 0 to 10,
    // and a million gives 65536.
    const size_t levels = documentLevels >= 0 && std::isfinite(documentLevels)
                              ? static_cast<size_t>(std::min<double>(documentLevels, kMaxLevels - 1))
                              : 0;
    numLevels_ = levels + 1;
    gameConfig->set("numLevels", Value(static_cast<int32_t>(numLevels_)));

    // The document's records are the templates; without them the records start empty.
    for (const char* key : {"levelStats", "playerStats"})
        if (!gameConfig->get(key).isRecord()) gameConfig->set(key, Value::newRecord());
    // Cloned, so that play which edits levelStats and playerStats in place cannot alter what a
    // reset returns to.
    gameConfig->set("levelStatsInitial", cloneRecord(gameConfig->get("levelStats").record()));
    gameConfig->set("playerStatsInitial", cloneRecord(gameConfig->get("playerStats").record()));
    setInitialGameStats();
}

// Turns each record whose key has the prefix into an achievement, so "achievement_jump" becomes
// "jump". The name taken from the key overrides a name field in the document, and the clone keeps
// progress out of the configuration's own entry.
void GameConfig::buildAchievements() {
    mAchievements.clear();
    mAchievementIndexByName.clear();
    for (const auto& [key, value] : *gameConfig) {
        if (!key.starts_with(kAchievementPrefix) || !value.isRecord()) continue;
        RecordPtr record = cloneRecord(value.record());
        record->set("name", Value(key.substr(kAchievementPrefix.size())));
        addAchievementCustom(record);
    }
}

RecordPtr GameConfig::initialRecord(const std::string& key) const {
    const Value initial = gameConfig->get(key);
    return initial.isRecord() ? initial.recordPtr() : std::make_shared<Record>();
}

// Works on a clone because initialRecord hands out the shared template, and writing num there
// would change it for every level.
RecordPtr GameConfig::initialLevelRecord(size_t position) const {
    RecordPtr record = cloneRecord(*initialRecord("levelStatsInitial"));
    record->set("num", Value(static_cast<int32_t>(position)));
    return record;
}

// The returned reference stays valid after the local pointer is gone, because gameConfig shares
// ownership of the record it was just given.
Record& GameConfig::recordEntry(const std::string& key, const std::string& initialKey) {
    if (Value* held = gameConfig->find(key); held && held->isRecord()) return held->record();
    const RecordPtr record = cloneRecord(*initialRecord(initialKey));
    gameConfig->set(key, record);
    return *record;
}

Record& GameConfig::playerStats() {
    return recordEntry("playerStats", "playerStatsInitial");
}

Record& GameConfig::levelStats() {
    return recordEntry("levelStats", "levelStatsInitial");
}

// Repairs and lengthens the list but never shortens it. With 3 records held and numLevels_ at 5,
// it appends records with num 3 and 4.
List& GameConfig::levelsStats() {
    Value* held = gameConfig->find("levelsStats");
    if (!held || !held->isList()) {
        gameConfig->set("levelsStats", Value::newList());
        held = gameConfig->find("levelsStats");
    }
    List& levels = held->list();
    while (levels.size() < numLevels_) levels.emplace_back(initialLevelRecord(levels.size()));
    return levels;
}

// levelsStats has already made the list long enough, so the resize can only cut a surplus. Each
// record is then overwritten in place from its template.
void GameConfig::setInitialGameStats() {
    List& levels = levelsStats();
    levels.resize(numLevels_);
    for (size_t i = 0; i < numLevels_; ++i) copyInto(levels[i], *initialLevelRecord(i));
    copyInto((*gameConfig)["playerStats"], *initialRecord("playerStatsInitial"));
}

// ---- Store "ts" ----

void GameConfig::loadGameStats() {
    loadGameStatsOnce(true);
}

// A version mismatch takes a path of two calls: with mayReset true it resets both stores, and the
// second reset calls back here with false, which ends the recursion whatever the store returns.
void GameConfig::loadGameStatsOnce(bool mayReset) {
    const RecordPtr stored = stores_.read(kStatsStore);
    const Value version = gameConfig->get("gameVersion");
    const Value* storedVersion = stored->find(kVersionEntry);
    if (!storedVersion || !storedVersion->looseEquals(version)) {
        // A reset saves and loads once more. Should that save still not read back as this
        // version (a version that equals nothing, such as NaN), the initial records it set
        // stay in memory: resetting again would only repeat the same thing for ever.
        if (mayReset) {
            // Only the "ts" store carries a version, so a mismatch there decides for the
            // achievements as well.
            resetAchievementSaves();
            resetGameStatsSaves();
        } else {
            versionError_ = "the saves do not read back as version " + version.toText() +
                            ": progress is kept in memory only";
        }
        return;
    }
    // Reached only when the versions match, so an error left by an earlier failed reset stops
    // being reported.
    versionError_.clear();

    // A stored record keeps every field that fits; what it lacks or holds of another kind comes from
    // the start record, so a configuration that adds a field keeps the player's progress.
    const Value storedLevels = stored->get(kLevelsEntry);
    // Stored levels are matched by position. With 5 stored and 8 configured, the last 3 start
    // fresh; with 8 stored and 5 configured, the surplus is ignored and disappears at the next
    // save.
    const size_t storedCount = storedLevels.isList() ? storedLevels.list().size() : 0;
    List& levels = levelsStats();
    for (size_t i = 0; i < numLevels_; ++i) {
        const RecordPtr initial = initialLevelRecord(i);
        copyInto(levels[i], i < storedCount ? *fitToPattern(storedLevels.list()[i], *initial) : *initial);
    }
    copyInto((*gameConfig)["playerStats"],
             *fitToPattern(stored->get(kPlayerEntry), *initialRecord("playerStatsInitial")));
}

// Writes detached copies of the level and player records together with the current version,
// without which the next load would reset everything. A level entry that is no longer a record is
// saved as its initial one.
void GameConfig::saveGameStats() {
    List levels;
    levels.reserve(numLevels_);
    const List& current = levelsStats();
    for (size_t i = 0; i < numLevels_; ++i)
        levels.emplace_back(current[i].isRecord() ? cloneRecord(current[i].record()) : initialLevelRecord(i));
    Record entries;
    entries.set(kLevelsEntry, Value::newList(std::move(levels)));
    entries.set(kPlayerEntry, cloneRecord(playerStats()));
    entries.set(kVersionEntry, gameConfig->get("gameVersion"));
    stores_.write(kStatsStore, entries);
}

// The store is written as a whole, so the stored levels are first read back into memory and then
// saved again with the player record. Level changes that were not saved before this call are
// therefore lost in memory too. Positions beyond the stored list keep their values in memory.
void GameConfig::savePlayerStatsOnly() {
    // The stored level records win over the ones in memory: only the player record is saved.
    // A stored entry that is not a record leaves the one in memory.
    const Value storedLevels = stores_.read(kStatsStore)->get(kLevelsEntry);
    if (storedLevels.isList()) {
        List& levels = levelsStats();
        const List& stored = storedLevels.list();
        for (size_t i = 0; i < numLevels_ && i < stored.size(); ++i)
            if (stored[i].isRecord()) copyInto(levels[i], *fitToPattern(stored[i], *initialLevelRecord(i)));
    }
    saveGameStats();
}

// The order matters: the initial records must be in memory before the save, and the load
// afterwards proves that the written version can be read back.
void GameConfig::resetGameStatsSaves() {
    setInitialGameStats();
    saveGameStats();
    loadGameStatsOnce(false);
}

bool GameConfig::savesPersistent() const {
    return stores_.persistent() && versionError_.empty();
}

// The version error comes first, since it can be set even when the store itself reports no
// failure.
std::string GameConfig::saveError() const {
    return versionError_.empty() ? stores_.lastError() : versionError_;
}

// ---- Store "a3126" ----

RecordPtr GameConfig::achievement(const std::string& name) const {
    const auto found = mAchievementIndexByName.find(name);
    return found == mAchievementIndexByName.end() ? nullptr : mAchievements[found->second];
}

std::unordered_map<std::string, RecordPtr> GameConfig::storedAchievements() {
    // Matched by name, not by position: a configuration that lists its achievements in
    // another order must not hand one achievement's progress (and name) to another.
    std::unordered_map<std::string, RecordPtr> byName;
    const Value stored = stores_.read(kAchievementsStore)->get(kAchievementsEntry);
    if (!stored.isList()) return byName;
    // Items without a text name, and names the configuration no longer has, are dropped. Where a
    // name occurs twice, the later item wins.
    for (const Value& item : stored.list()) {
        if (!item.isRecord()) continue;
        const Value name = item.record().get("name");
        if (!name.isText()) continue;
        if (const RecordPtr current = achievement(name.text()))
            byName[name.text()] = fitToPattern(item, *current);
    }
    return byName;
}

void GameConfig::loadAchievements() {
    for (const auto& [name, stored] : storedAchievements()) {
        // Cannot be null, as storedAchievements returns only names that exist. Fields are set one
        // by one on the live record, so pointers to it held elsewhere see the loaded values.
        const RecordPtr current = achievement(name);
        for (const auto& [key, value] : *stored)
            current->set(key, value.isList() ? Value(platform::reflect::cloneList(value.list())) : value);
    }
}

void GameConfig::saveAchievements() {
    List records;
    records.reserve(mAchievements.size());
    for (const RecordPtr& a : mAchievements) records.emplace_back(cloneRecord(*a));
    Record entries;
    entries.set(kAchievementsEntry, Value::newList(std::move(records)));
    stores_.write(kAchievementsStore, entries);
}

// Memory supplies the named achievement and the store supplies the others, so their unsaved
// progress stays unsaved. With a, b and c configured and only b stored, saving a writes a from
// memory, b as stored and an empty record for c. That empty record has no name, so a later load
// skips it. An unknown name writes nothing new.
void GameConfig::saveSomeAchievement(const std::string& name) {
    const auto stored = storedAchievements();
    List records;
    records.reserve(mAchievements.size());
    for (const RecordPtr& a : mAchievements) {
        const std::string own = a->get("name").toText();
        const auto found = stored.find(own);
        if (own == name)
            records.emplace_back(cloneRecord(*a));
        else if (found != stored.end())
            records.emplace_back(cloneRecord(*found->second));
        else
            records.emplace_back(Value::newRecord());
    }
    Record entries;
    entries.set(kAchievementsEntry, Value::newList(std::move(records)));
    stores_.write(kAchievementsStore, entries);
}

void GameConfig::resetAchievementSaves() {
    // The save replaces the whole store in one transaction, which empties it as well.
    for (const RecordPtr& a : mAchievements) a->set("curValue", Value(int32_t{0}));
    // Saved before loading, because a load from the old store would bring the former progress
    // back.
    saveAchievements();
    loadAchievements();
}

// The record is shared with the caller, not copied. Its index is the list's size before the push,
// so these two steps cannot be swapped. A repeated name then finds the newest record, while the
// earlier one stays in the list.
void GameConfig::addAchievementCustom(const RecordPtr& record) {
    if (!record) return;
    mAchievementIndexByName[record->get("name").toText()] = mAchievements.size();
    mAchievements.push_back(record);
}

bool GameConfig::achievementExists(const std::string& name) const {
    return achievement(name) != nullptr;
}

// Equality is enough because getAchievement cuts an overshoot back to maxValue.
bool GameConfig::checkAchievement(const std::string& name) const {
    const RecordPtr a = achievement(name);
    return a && a->get("curValue").looseEquals(a->get("maxValue"));
}

std::vector<std::string> GameConfig::retrieveNonTakenAchievements() const {
    std::vector<std::string> names;
    for (const RecordPtr& a : mAchievements)
        if (a->get("curValue").toNumber() < a->get("maxValue").toNumber())
            names.push_back(a->get("name").toText());
    return names;
}

// Completed achievements keep their value; only partial progress goes back to 0.
void GameConfig::resetNonTakenAchievements() {
    for (const RecordPtr& a : mAchievements)
        if (a->get("curValue").toNumber() < a->get("maxValue").toNumber())
            a->set("curValue", Value(int32_t{0}));
}

// Completes the achievement without dispatching a signal, unlike getAchievement.
void GameConfig::takeAchievement(const std::string& name) {
    if (const RecordPtr a = achievement(name)) a->set("curValue", a->get("maxValue"));
}

void GameConfig::getAchievement(const std::string& name, double amount) {
    // Held here: a listener may rebuild the achievements while this one is being changed.
    const RecordPtr a = achievement(name);
    if (!a) return;
    const Value current = a->get("curValue");
    // Written as a negated comparison so that NaN also stops here. A completed achievement returns
    // too, which keeps the taken signal from firing again on later calls.
    if (!(a->get("maxValue").toNumber() > current.toNumber())) return;
    // From 4 of 5 with an amount of 3, the value becomes 7, and listeners of the update signal see
    // that 7 before it is cut to 5. An amount such as 0.5 turns a whole value into a double.
    a->set("curValue", numberOfKind(current.toNumber() + amount, current.isInt() && isIntegral(amount)));
    achievementUpdateSignal.dispatch(name);
    // Read again from the record, since a listener may have changed it during the dispatch.
    if (a->get("curValue").toNumber() >= a->get("maxValue").toNumber()) {
        a->set("curValue", a->get("maxValue"));
        const Value silent = a->get("silent");
        if (!(silent.isBool() && silent.asBool())) achievementTakenSignal.dispatch(name);
    }
}

double GameConfig::getAchievementPercentage(const std::string& name) const {
    const RecordPtr a = achievement(name);
    if (!a) return 0;
    const double maxValue = a->get("maxValue").toNumber();
    // Nothing to reach counts as reached, rather than a division by zero.
    if (!(maxValue > 0)) return 100;
    return 100 * a->get("curValue").toNumber() / maxValue;
}

void GameConfig::ungetAchievement(const std::string& name) {
    if (const RecordPtr a = achievement(name)) a->set("curValue", Value(int32_t{0}));
}

// ---- Stats records ----

void GameConfig::updateStats(Record& stats, StatsSignal& signal, const std::string& key, int32_t method,
                             const Value& value) {
    // An unknown key is ignored without a signal. For a known key the signal goes out even when
    // the method did not apply and the field kept its value, and it carries the operand, not the
    // result.
    const Value* field = stats.find(key);
    if (!field) return;
    if (auto changed = applyMethod(*field, method, value)) stats.set(key, std::move(*changed));
    signal.dispatch(key, method, value);
}

void GameConfig::updateLevelStats(const std::string& key, int32_t method, const Value& value) {
    updateStats(levelStats(), levelStatsUpdatedSignal, key, method, value);
}

void GameConfig::updatePlayerStats(const std::string& key, int32_t method, const Value& value) {
    updateStats(playerStats(), playerStatsUpdatedSignal, key, method, value);
}

// With keys [id, a, b] and data [x, 1, 2, y, 3], the table gets x with __number 0, a 1 and b 2,
// and y with __number 1 and a 3. The first key only marks the position of the record's name and
// never becomes a field.
RecordPtr GameConfig::parseRegularData(const List& data, const List& keys) {
    auto table = std::make_shared<Record>();
    Value names = Value::newList();
    // The table and names share one list, so values pushed in the loop below appear in the table
    // as well.
    table->set("__numberToName", names);
    const size_t n = keys.size();
    if (n == 0) return table;
    for (size_t i = 0; i < data.size(); i += n) {
        Value record = Value::newRecord();
        record.record().set("__number", Value(static_cast<int32_t>(i / n)));
        // A short last run leaves its missing fields out.
        for (size_t k = 1; k < n && i + k < data.size(); ++k)
            record.record().set(keys[k].toText(), data[i + k]);
        table->set(data[i].toText(), std::move(record));
        names.list().push_back(data[i]);
    }
    return table;
}

RecordPtr GameConfig::parseRegularData(const Value& data, const Value& keys) {
    static const List none;
    // The named empty list lets each choice bind by reference, so no list is copied; being static,
    // it also outlives the call.
    return parseRegularData(data.isList() ? data.list() : none, keys.isList() ? keys.list() : none);
}

}  // namespace brenvale::utils

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "brenvale/utils/LabelData.h"
#include "brenvale/utils/SaveStores.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Value.h"

namespace pugi {
class xml_document;
}

namespace brenvale::utils {

// The game's configuration, flattened into one record of typed values, the fit of the
// logical render area into the screen, the physics material presets, and the player's
// progress in two stores: "ts" (level records, player record, version) and "a3126"
// (achievements).
class GameConfig {
public:
    using Callback = std::function<void()>;
    using Documents = std::map<std::string, std::shared_ptr<pugi::xml_document>>;
    // (key, method, value)
    using StatsSignal = platform::ecs::Signal<std::string, int32_t, platform::reflect::Value>;
    using NameSignal = platform::ecs::Signal<std::string>;

    static constexpr int32_t STATS_METHOD_SET = 0;
    static constexpr int32_t STATS_METHOD_ADD = 1;
    static constexpr int32_t STATS_METHOD_DEC = 2;
    static constexpr int32_t STATS_METHOD_MULT = 3;
    static constexpr int32_t STATS_METHOD_DIV = 4;

    static constexpr std::string_view kConfigFile = "config/gameConfig.xml";
    static constexpr std::string_view kMaterialsFile = "config/physMaterials.xml";

    // savesFile: the database of the saves; empty for "saves.db" in the per-user data folder.
    // documents: where the parsed documents are kept ("config", "physMaterials"), such as the
    // application's document table; null for a table of the configuration's own.
    GameConfig(double width, double height, Callback configInitedHandler,
               std::filesystem::path savesFile = {}, Documents* documents = nullptr);
    ~GameConfig();
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // Reads the embedded documents, builds everything, then calls onDone.
    void init(const Callback& onDone);
    // The same with the documents' texts given.
    void init(std::string_view configText, std::string_view materialsText, const Callback& onDone);
    void initGameConfig();
    void initPhysMaterials();
    // The materials document becomes this one; the presets and their choice list are built anew.
    void replaceMaterials(std::shared_ptr<pugi::xml_document> document);
    std::shared_ptr<pugi::xml_document> serializeMaterials() const;

    // Store "ts".
    void loadGameStats();
    void saveGameStats();
    void savePlayerStatsOnly();
    void resetGameStatsSaves();

    // Store "a3126".
    void loadAchievements();
    void saveAchievements();
    void saveSomeAchievement(const std::string& name);
    void resetAchievementSaves();

    void addAchievementCustom(const platform::reflect::RecordPtr& achievement);
    bool achievementExists(const std::string& name) const;
    bool checkAchievement(const std::string& name) const;
    std::vector<std::string> retrieveNonTakenAchievements() const;
    void resetNonTakenAchievements();
    void takeAchievement(const std::string& name);
    void getAchievement(const std::string& name, double amount = 1);
    double getAchievementPercentage(const std::string& name) const;
    void ungetAchievement(const std::string& name);

    void updateLevelStats(const std::string& key, int32_t method, const platform::reflect::Value& value);
    void updatePlayerStats(const std::string& key, int32_t method, const platform::reflect::Value& value);

    // Records of a flat table: one record per run of keys.size() values, stored under its
    // first value, with `__number` (its run) and the remaining keys as fields; the first
    // values in order under `__numberToName`. No keys, or no list, give a table without records.
    static platform::reflect::RecordPtr parseRegularData(const platform::reflect::List& data,
                                                         const platform::reflect::List& keys);
    static platform::reflect::RecordPtr parseRegularData(const platform::reflect::Value& data,
                                                         const platform::reflect::Value& keys);

    // The records the game edits, held in gameConfig. A missing entry, or one of another
    // kind, is put back from the configuration's initial record first. Loads and resets
    // change them in place: references stay valid until the next init.
    platform::reflect::Record& playerStats();
    platform::reflect::Record& levelStats();
    platform::reflect::List& levelsStats();
    // Number of level records: the document's numLevels plus one.
    size_t numLevels() const { return numLevels_; }

    // False when the saves live in memory only (no folder, a refused write, a version that
    // does not read back); saveError() says why.
    bool savesPersistent() const;
    std::string saveError() const;

    const Documents& documents() const { return *documents_; }

    platform::reflect::RecordPtr gameConfig;  // never null; keys in document order
    double realWidth = 0;
    double realHeight = 0;
    double viewScale = 1;
    double stageOffsetX = 0;
    double textureScale = 1;
    platform::reflect::RecordPtr materialPrefabs;  // never null
    LabelDataList<std::string> materialPrefabsLDS;
    // The scene document last loaded as current; owned by whoever loaded it.
    const pugi::xml_document* curXML = nullptr;
    std::string curXMLfile;
    std::string loadedXMLfile;
    std::vector<platform::reflect::RecordPtr> mAchievements;
    std::unordered_map<std::string, size_t> mAchievementIndexByName;

    platform::ecs::Signal<> configInitedSignal;
    StatsSignal levelStatsUpdatedSignal;
    StatsSignal playerStatsUpdatedSignal;
    NameSignal achievementTakenSignal;
    NameSignal achievementUpdateSignal;

private:
    void buildLevelRecords();
    void buildAchievements();
    void loadGameStatsOnce(bool mayReset);
    void setInitialGameStats();
    // The configuration's initial record under the key (shared), or an empty one.
    platform::reflect::RecordPtr initialRecord(const std::string& key) const;
    platform::reflect::RecordPtr initialLevelRecord(size_t position) const;
    platform::reflect::Record& recordEntry(const std::string& key, const std::string& initialKey);
    platform::reflect::RecordPtr achievement(const std::string& name) const;
    // The stored achievement records by name, each fitted to its achievement.
    std::unordered_map<std::string, platform::reflect::RecordPtr> storedAchievements();
    void updateStats(platform::reflect::Record& stats, StatsSignal& signal, const std::string& key,
                     int32_t method, const platform::reflect::Value& value);

    double width_;
    double height_;
    bool screenFitted_ = false;
    size_t numLevels_ = 0;
    Documents ownDocuments_;
    Documents* documents_;
    SaveStores stores_;
    // Set when a reset's own save does not read back as the configuration's version.
    std::string versionError_;
};

}  // namespace brenvale::utils

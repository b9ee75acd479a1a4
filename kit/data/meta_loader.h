#pragma once
// The meta data file: the game's level and feature tables in one sectioned, comma-separated text. The loader
// reads it once at start-up and fires every data row at once on the hub as the record its owner collects, so the
// owners must have subscribed before LoadData runs.
//
// A section is a tag line ("[LEVEL DATA]"), a header line, data rows and an end row whose first cell is "[END]";
// the line after an end row is the next tag line. Cells are split at every ',' without quoting or trimming, list
// cells at every ';'. Sections with tags the loader does not know are read and dropped. The file is complete when
// each of the eleven known sections delivered at least one row.
//
// A row that breaks its section's rules, a missing file and an incomplete file raise MetaDataError, whose text
// names the file, the line and the reason; the rows before a bad row have been delivered by then.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/data/meta_loader_config.h"

namespace PellunKit::DataLoader {

struct MetaDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses one data row (its cells, column 0 first) and delivers what it makes.
using MetaRowParser = void (*)(const std::vector<std::string>& elements);
// One section: its tag and the parser of its rows.
using MetaTable = std::map<std::string, MetaRowParser>;

class MetaLoader {
  public:
    MetaLoader() = delete;

    static const MetaTable LevelMetaTable;
    static const MetaTable VipLevelIntervalMetaTable;
    static const MetaTable DailyChallengeMetaTable;
    static const MetaTable ZandrillLoadDailyChallengeRewardTable;
    static const MetaTable ZandrillMetaTable;
    static const MetaTable ZandrillChestTable;
    static const MetaTable ZandrillMiniLiveOpsSpecialTable;
    static const MetaTable ZandrillMiniLiveOpsTable;
    static const MetaTable QuorrelPropsUnlockMetaTable;
    static const MetaTable ZandrillHintTable;
    static const MetaTable TestGameMetaTable;

    // The configuration the file choice and the props-pack section use; nullptr goes back to the defaults.
    // The loader does not own it.
    static void SetConfig(IMetaLoaderConfig* config);

    // Chooses and reads the file and delivers every row; throws MetaDataError when the file is missing, a row is
    // bad or a section delivered no row. The first launch's choice is saved once its file loaded.
    static void LoadData();
    // Reads the file that LoadData would read, with `config` for the file choice and the props packs, and checks
    // every row; false, with the error's text naming the file, when LoadData would throw. The rows go out on the
    // hub as LoadData's do, so start-up calls it before any owner listens; the configuration is left as it was.
    static bool CheckData(const IMetaLoaderConfig& config, std::string& error);
    // Merges the eleven section tables into the loader's registry (again on every call, adding nothing new).
    static void BindMetaTables();
    // The text of the chosen file (the saved choice, else the one GetCurrentMetaFilePath gives); when that file
    // is missing, the text of "Files/metaData".
    static std::string LoadResourcesMetaFileData();
    // The path the first launch would choose from the configuration.
    static std::string GetCurrentMetaFilePath();
    // Reads every section of `data` and delivers its rows; true when each known section delivered one. A bad
    // row throws MetaDataError naming `fileName` and the line.
    static bool LoadDataUsingCSV(const std::string& data, const std::string& fileName = "meta data");
    // The tags of the known sections that delivered no row in the last LoadDataUsingCSV.
    static std::vector<std::string> MissingSections();

    // The row parsers, one per section.
    static void LoadLevelData(const std::vector<std::string>& elements);
    static void LoadVipLevelInterval(const std::vector<std::string>& elements);
    static void LoadDailyChallengeData(const std::vector<std::string>& elements);
    static void LoadDailyChallengeRewardData(const std::vector<std::string>& elements);
    static void LoadZandrillData(const std::vector<std::string>& elements);
    static void LoadChestData(const std::vector<std::string>& elements);
    static void LoadSpecialMiniLiveOpsData(const std::vector<std::string>& elements);
    static void LoadMiniLiveOpsData(const std::vector<std::string>& elements);
    static void LoadQuorrelPropsUnlockData(const std::vector<std::string>& elements);
    static void LoadHintData(const std::vector<std::string>& elements);
    static void LoadTestGameData(const std::vector<std::string>& elements);

  private:
    // Reads the chosen file and delivers every row; throws as LoadData does, and saves no choice.
    static void ReadChosenData();

    static MetaTable AllMetaTables;
    static std::vector<std::string> _missingSections;
    static IMetaLoaderConfig* _config;
};

}  // namespace PellunKit::DataLoader

/*
 * Reads the chosen sectioned text and hands each row to its receiver, by an event on EventManager
 * or, for props packs, by a write into the configuration. LoadData and CheckData both go through
 * ReadChosenData, which fetches the text and passes it to LoadDataUsingCSV; that finds the row
 * parser under the section's tag in AllMetaTables. The parsers convert cells with helpers that
 * raise MetaDataError, and LoadDataUsingCSV adds the file, line and tag to its text. The registry,
 * the missing sections and the configuration pointer are static, so a parser works with whichever
 * configuration is set while it runs.
 */
#include "kit/data/meta_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "kit/data/meta_level_records.h"
#include "kit/data/meta_loader_state.h"
#include "kit/events/event_manager.h"
#include "kit/util/utility.h"

namespace PellunKit::DataLoader {

namespace {

using Cells = std::vector<std::string>;
constexpr const char* kEndTag = "[END]";
constexpr const char* kDefaultFilePath = "Files/metaData";

// The lines of `text`; a line ends at "\n", "\r" or "\r\n", and a final line ending opens no empty line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Takes the "\n" of a "\r\n" pair along with its "\r"; otherwise each pair would add an
        // empty line, which would upset the section reading and the line numbers in errors.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

// The pieces between every `separator`, kept as they stand; a text without one is a single piece.
Cells Split(std::string_view text, char separator) {
    Cells cells;
    size_t start = 0;
    // Runs one step past the last character so that the final piece is closed like the others:
    // "5;7;" gives "5", "7" and "". An empty text gives one empty piece, so the result always has
    // a cell 0 and callers index it unchecked.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            cells.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

// Guards the unchecked c[n] accesses: each parser calls this for its fixed columns before it
// touches a cell. Surplus cells are accepted.
void Need(const Cells& c, size_t count) {
    if (c.size() < count)
        throw MetaDataError(fmt::format("a row needs at least {} cells, this one has {}", count, c.size()));
}

// Turns a conversion failure into MetaDataError, the type that LoadDataUsingCSV completes with the
// position and CheckData catches. `column` serves the message only and must match the cell passed
// in.
int IntOf(const std::string& text, size_t column) {
    try {
        return Utility::ToInt(text);
    } catch (const std::exception&) {
        throw MetaDataError(fmt::format("column {}: \"{}\" is not an integer", column, text));
    }
}

float FloatOf(const std::string& text, size_t column) {
    try {
        return Utility::ToFloat(text);
    } catch (const std::exception&) {
        throw MetaDataError(fmt::format("column {}: \"{}\" is not a number", column, text));
    }
}

// Only 1 is true; 0, 2 or -1 are false, while text that is no integer throws.
bool FlagOf(const std::string& text, size_t column) { return IntOf(text, column) == 1; }

::PropType PropTypeOf(int value, size_t column) {
    // The range is tested first because the cast itself would accept any number.
    if (value < static_cast<int>(::PropType::Simple) || value > static_cast<int>(::PropType::Premium))
        throw MetaDataError(fmt::format("column {}: {} is no prop type (0 to 11)", column, value));
    return static_cast<::PropType>(value);
}

// The ball-game columns that the level rows and the daily challenges share.
void ReadZandrillColumns(const Cells& c, ZandrillRecord& record) {
    // Reads up to column 4 without a check of its own; both callers have run Need with 6. Columns
    // 0 and 5 are left to them, as they go into the record's constructor.
    record.SetLevelTime(IntOf(c[1], 1));
    record.SetObjectsCount(IntOf(c[2], 2));
    record.SetPropType(PropTypeOf(IntOf(c[3], 3), 3));
    record.SetProximity(FloatOf(c[4], 4));
}

// Columns 3 to 5 are parallel lists, one entry per step: "10;20;", "1;2" and "5;6" give the steps
// (10, 1, 5) and (20, 2, 6). The model is fired only after the whole row was read, so a bad row
// delivers nothing of itself.
void LoadMiniLiveOpsRow(const Cells& c, bool special) {
    Need(c, 7);
    MiniLiveOpsEventModel model;
    const int eventId = IntOf(c[1], 1);
    if (eventId < static_cast<int>(MiniLiveOpsEvent::None) || eventId > static_cast<int>(MiniLiveOpsEvent::Christmas))
        throw MetaDataError(fmt::format("column 1: {} is no live-ops event (-1 to 7)", eventId));
    model.EventId = static_cast<MiniLiveOpsEvent>(eventId);
    model.EventDuration = IntOf(c[2], 2);
    model.EventStartDay = c[6];
    const Cells goals = Split(c[3], ';'), rewardIds = Split(c[4], ';'), amounts = Split(c[5], ';');
    for (size_t k = 0;; ++k) {
        // Column 3 alone decides the number of steps, and its first empty piece ends the loop.
        // "10;20" has no such piece, so k reaches 2 and the row is refused. Columns 4 and 5 may
        // hold more pieces than needed, such as the empty one after their own last ';'.
        if (k == goals.size()) throw MetaDataError("column 3: the list must end with ';' after its last number");
        if (goals[k].empty()) break;
        if (k >= rewardIds.size() || k >= amounts.size())
            throw MetaDataError(
                fmt::format("columns 4 and 5 need an entry for each of the {} steps of column 3", k + 1));
        model.MiniLiveOpsSubEventModel.emplace_back(IntOf(goals[k], 3), IntOf(rewardIds[k], 4), IntOf(amounts[k], 5));
    }
    if (special)
        EventManager::DoFireAddSpecialMiniLiveOpsData(std::move(model));
    else
        EventManager::DoFireAddMiniLiveOpsData(std::move(model));
}

// Has no props packs, so props rows are refused while it is in use. As ReadChosenData also refuses
// a text without such rows, LoadData needs a configuration from SetConfig first.
MetaLoaderConfig& DefaultConfig() {
    static MetaLoaderConfig config;
    return config;
}

// The known sections in their declaration order.
std::vector<const MetaTable*> SectionTables() {
    // Serves both BindMetaTables and the completeness test, so a table added here is parsed and
    // also becomes required. The order is that of the tags in MissingSections.
    return {&MetaLoader::LevelMetaTable,
            &MetaLoader::VipLevelIntervalMetaTable,
            &MetaLoader::DailyChallengeMetaTable,
            &MetaLoader::ZandrillLoadDailyChallengeRewardTable,
            &MetaLoader::ZandrillMetaTable,
            &MetaLoader::ZandrillChestTable,
            &MetaLoader::ZandrillMiniLiveOpsSpecialTable,
            &MetaLoader::ZandrillMiniLiveOpsTable,
            &MetaLoader::QuorrelPropsUnlockMetaTable,
            &MetaLoader::ZandrillHintTable,
            &MetaLoader::TestGameMetaTable};
}

// The path chosen at the first launch, or the one the first launch would choose.
std::string ChosenFilePath() {
    // A saved path wins over the configuration, so a changed version number has no effect once a
    // choice is stored.
    return DataLoaderState::IsFilePathSaved() ? DataLoaderState::SavedFilePath() : MetaLoader::GetCurrentMetaFilePath();
}

// The name of the file below the content folder that holds the asset at `path`, as it is found on disk.
std::string FileNameOf(const std::string& path) {
    std::string file = eng::Assets::Resolve<eng::TextAsset>(path);
    const std::string root = eng::Assets::Root() + "/";
    // Leaves the part below the content folder for messages; when nothing is left, the asset path
    // stands in.
    if (file.starts_with(root)) file.erase(0, root.size());
    return file.empty() ? path : file;
}

// The text of the chosen file, and in `file` the name of the file it was read from.
std::string ReadChosenFile(std::string& file) {
    std::string path = ChosenFilePath();
    eng::log::Info("metaFilePath : {}", path);
    try {
        auto asset = eng::Assets::Load<eng::TextAsset>(path);
        // Only a null asset leads to the default file. `path` is overwritten so that the messages
        // below name the file actually tried.
        if (!asset) {
            eng::log::Info("Loading default resources meta file");
            path = kDefaultFilePath;
            asset = eng::Assets::Load<eng::TextAsset>(path);
        }
        file = FileNameOf(path);
        if (!asset) throw MetaDataError(fmt::format("{}: the meta data file is missing", file));
        return asset->text;
    } catch (const eng::LoadError& e) {
        // A load that throws ends here without trying the default file.
        throw MetaDataError(fmt::format("{}: the meta data file cannot be read: {}", FileNameOf(path), e.what()));
    }
}

}  // namespace

// Tags are compared whole with the first cell of a tag line, so brackets, case and spaces count.
const MetaTable MetaLoader::LevelMetaTable{{"[LEVEL DATA]", &MetaLoader::LoadLevelData}};
const MetaTable MetaLoader::VipLevelIntervalMetaTable{{"[VIP LEVEL INTERVAL]", &MetaLoader::LoadVipLevelInterval}};
const MetaTable MetaLoader::DailyChallengeMetaTable{{"[DAILYCHALLENGE DATA]", &MetaLoader::LoadDailyChallengeData}};
const MetaTable MetaLoader::ZandrillLoadDailyChallengeRewardTable{
    {"[DAILYCHALLENGEREWARD DATA]", &MetaLoader::LoadDailyChallengeRewardData}};
const MetaTable MetaLoader::ZandrillMetaTable{{"[ZANDRILL DATA]", &MetaLoader::LoadZandrillData}};
const MetaTable MetaLoader::ZandrillChestTable{{"[CHEST DATA]", &MetaLoader::LoadChestData}};
const MetaTable MetaLoader::ZandrillMiniLiveOpsSpecialTable{
    {"[MINILIVEOPS SPECIAL DATA]", &MetaLoader::LoadSpecialMiniLiveOpsData}};
const MetaTable MetaLoader::ZandrillMiniLiveOpsTable{{"[MINILIVEOPS DATA]", &MetaLoader::LoadMiniLiveOpsData}};
const MetaTable MetaLoader::QuorrelPropsUnlockMetaTable{
    {"[QUORREL PROPS UNLOCK]", &MetaLoader::LoadQuorrelPropsUnlockData}};
const MetaTable MetaLoader::ZandrillHintTable{{"[TIPS DATA]", &MetaLoader::LoadHintData}};
const MetaTable MetaLoader::TestGameMetaTable{{"[TESTGAME DATA]", &MetaLoader::LoadTestGameData}};

// Empty until BindMetaTables runs; LoadDataUsingCSV calls that itself, so it can be used without
// earlier setup.
MetaTable MetaLoader::AllMetaTables;
std::vector<std::string> MetaLoader::_missingSections;
IMetaLoaderConfig* MetaLoader::_config = nullptr;

void MetaLoader::SetConfig(IMetaLoaderConfig* config) { _config = config; }

void MetaLoader::LoadData() {
    // Taken before the read and independent of the fallback: if "Files/AppleReviewMetaData" is
    // missing and "Files/metaData" is read instead, the first path is still the one saved, and the
    // next launch tries it first.
    const std::string chosen = ChosenFilePath();
    ReadChosenData();
    // The choice is kept once a file loaded, so a failed start leaves the player's store as it was.
    if (!DataLoaderState::IsFilePathSaved()) DataLoaderState::SetSavedFilePath(chosen);
}

bool MetaLoader::CheckData(const IMetaLoaderConfig& config, std::string& error) {
    // The props-pack rows set their levels in a copy of the configuration, so the check leaves the game's as it is.
    MetaLoaderConfig copy;
    // GetCurrentMetaFilePath reads these two through _config; they matter only while no path is
    // saved.
    copy.metaFileVersions = config.MetaFileVersions();
    copy.metaFileVersion = config.MetaFileVersion();
    // A negative count becomes 0, since converting it to size_t would ask for a huge list. Only
    // the number of packs is copied, as the parser checks against it and never reads the levels.
    copy.propsPacksLevelsToUnlock.assign(static_cast<size_t>(std::max(config.PropsPacksCount(), 0)), 0);
    IMetaLoaderConfig* const before = _config;
    _config = &copy;
    bool read = true;
    try {
        ReadChosenData();
    } catch (const MetaDataError& e) {
        // `error` is written only on failure and keeps its old text otherwise.
        error = e.what();
        read = false;
    }
    _config = before;
    return read;
}

void MetaLoader::ReadChosenData() {
    BindMetaTables();
    std::string file;
    const std::string text = ReadChosenFile(file);
    // Rows are fired while the text is read, so when this finds sections missing, the rows of the
    // others have already gone out.
    if (!LoadDataUsingCSV(text, file)) {
        std::string missing;
        for (const auto& tag : _missingSections) missing += (missing.empty() ? "" : ", ") + tag;
        throw MetaDataError(fmt::format("{}: Invalid or incomplete file: no rows in {}", file, missing));
    }
}

void MetaLoader::BindMetaTables() {
    for (const MetaTable* table : SectionTables()) AllMetaTables.insert(table->begin(), table->end());
}

// Returns the raw text without parsing it or firing anything; the file name is dropped. Throws
// MetaDataError when the default file is missing too.
std::string MetaLoader::LoadResourcesMetaFileData() {
    std::string path;
    return ReadChosenFile(path);
}

std::string MetaLoader::GetCurrentMetaFilePath() {
    const IMetaLoaderConfig& config = _config ? *_config : DefaultConfig();
    const std::vector<std::string> versions = config.MetaFileVersions();
    const int number = config.MetaFileVersion();
    // The number counts from 0: with the default configuration 0 gives
    // "Files/AppleReviewMetaData", while -1 or 2 falls through to the default path.
    if (number >= 0 && number < static_cast<int>(versions.size())) return "Files/" + versions[number];
    return kDefaultFilePath;
}

bool MetaLoader::LoadDataUsingCSV(const std::string& data, const std::string& fileName) {
    BindMetaTables();
    const std::vector<std::string> lines = SplitLines(data);
    std::set<std::string> delivered;
    size_t i = 0;
    while (i < lines.size()) {
        // Sections must follow each other directly. A blank line here would be taken as a tag and
        // the real tag line as its header, and the rows up to the next end row would be dropped.
        const std::string tag = Split(lines[i++], ',')[0];
        // Also covers a tag on the last line, where the first test keeps the second from reading
        // past the end, and an end row in the header's place, which closes the section without
        // rows.
        if (i == lines.size() || Split(lines[i++], ',')[0] == kEndTag) continue;  // the header
        // The end of the text closes a section as well, so the last one may lack its end row.
        while (i < lines.size()) {
            const size_t lineNumber = i + 1;
            const Cells cells = Split(lines[i++], ',');
            if (cells[0] == kEndTag) break;
            auto parser = AllMetaTables.find(tag);
            // Keeps consuming rows up to the end row; leaving the loop here would make the next
            // row be read as a tag.
            if (parser == AllMetaTables.end()) continue;
            delivered.insert(tag);
            try {
                parser->second(cells);
            } catch (const MetaDataError& e) {
                throw MetaDataError(fmt::format("{} line {}: {}: {}", fileName, lineNumber, tag, e.what()));
            }
        }
    }
    // Reached only when no row threw; after a bad row the list still holds the result of the last
    // read that got this far.
    _missingSections.clear();
    for (const MetaTable* table : SectionTables())
        for (const auto& [tag, parser] : *table)
            if (!delivered.contains(tag)) _missingSections.push_back(tag);
    return _missingSections.empty();
}

std::vector<std::string> MetaLoader::MissingSections() { return _missingSections; }

void MetaLoader::LoadLevelData(const std::vector<std::string>& c) {
    Need(c, 3);
    // Column 1 becomes the game type as it stands, without a check here.
    EventManager::DoFireAddLevelDataEvent(LevelDataModel(IntOf(c[0], 0), GameType{c[1]}, FlagOf(c[2], 2), false));
}

void MetaLoader::LoadVipLevelInterval(const std::vector<std::string>& c) {
    Need(c, 1);
    EventManager::DoFireSetVipGameIntevalEvent(IntOf(c[0], 0));
}

void MetaLoader::LoadDailyChallengeData(const std::vector<std::string>& c) {
    Need(c, 6);
    // Same column layout as LoadZandrillData, so a change to the shared columns affects both
    // sections.
    auto record = std::make_shared<Pellun::Casual::DailyChallenge::DailyChallengeData>(IntOf(c[0], 0), FlagOf(c[5], 5),
                                                                                       GameType{"Zandrill"});
    ReadZandrillColumns(c, *record);
    EventManager::DoFireAddDailyChallengeDataEvent(Pellun::Casual::DailyChallenge::DailyChallengeDataModel{record});
}

void MetaLoader::LoadDailyChallengeRewardData(const std::vector<std::string>& c) {
    Need(c, 4);
    const float propType = FloatOf(c[3], 3);
    // The cell is read as a decimal number, so "3.0" is accepted as 3. Truncation goes toward
    // zero, which makes -0.5 a 0 and 11.9 an 11; hence the open bounds -1 and 12. Column 0 is not
    // read.
    if (!(propType > -1.0f && propType < 12.0f))  // also NaN, before the truncation
        throw MetaDataError(fmt::format("column 3: \"{}\" is no prop type (0 to 11)", c[3]));
    EventManager::DoFireAddDailyChallengeRewardDataEvent(DailyChallengeRewardData(
        ValueRange(FloatOf(c[1], 1), FloatOf(c[2], 2)), PropTypeOf(static_cast<int>(std::trunc(propType)), 3)));
}

void MetaLoader::LoadZandrillData(const std::vector<std::string>& c) {
    Need(c, 6);
    auto record = std::make_shared<ZandrillLevelDataModel>(IntOf(c[0], 0), FlagOf(c[5], 5), GameType{"Zandrill"});
    ReadZandrillColumns(c, *record);
    // LoadTestGameData fires the same event with another record type inside the model.
    EventManager::DoFireAddGameLevelDataEvent(GameLevelDataModel{record});
}

void MetaLoader::LoadChestData(const std::vector<std::string>& c) {
    Need(c, 5);
    ChestData chest;
    chest.ChestType = static_cast<::ChestType>(IntOf(c[2], 2));  // unknown kinds are dropped by their owner
    chest.UnlockAmount = IntOf(c[3], 3);
    // Reward groups take four cells each from column 4: two range bounds, a count and a ';' list.
    // A row with one group has cells 4 to 7 filled and an empty cell 8 that stops the loop; an
    // empty cell 4 gives a chest without groups. Columns 0 and 1 are not read.
    for (size_t col = 4;; col += 4) {
        if (col >= c.size())
            throw MetaDataError("the row must end with an empty cell after its last reward group (a trailing comma)");
        if (c[col].empty()) break;
        // A row of seven cells stops here at column 4, because its list cell, column 7, does not
        // exist.
        if (col + 3 >= c.size())
            throw MetaDataError(fmt::format("the reward group from column {} needs four cells", col));
        ChestModelData group;
        group.CoinRewardRange = ValueRange(FloatOf(c[col], col), FloatOf(c[col + 1], col + 1));
        group.BoostCount = IntOf(c[col + 2], col + 2);
        // Every piece is converted, even an empty one after a closing ';', so this list is written
        // without the final ';' that the live-ops goals need.
        for (const std::string& entry : Split(c[col + 3], ';'))
            group.BoostProbability.push_back(FloatOf(entry, col + 3));
        chest.ChestModelDatas.push_back(std::move(group));
    }
    EventManager::DoFireAddChestDataEvent(std::move(chest));
}

void MetaLoader::LoadSpecialMiniLiveOpsData(const std::vector<std::string>& c) { LoadMiniLiveOpsRow(c, true); }

void MetaLoader::LoadMiniLiveOpsData(const std::vector<std::string>& c) { LoadMiniLiveOpsRow(c, false); }

void MetaLoader::LoadQuorrelPropsUnlockData(const std::vector<std::string>& c) {
    Need(c, 2);
    IMetaLoaderConfig& config = _config ? *_config : DefaultConfig();
    const int pack = IntOf(c[0], 0);
    const int count = config.PropsPacksCount();
    // Tested before the setter because MetaLoaderConfig answers a bad index with
    // std::out_of_range, which is no MetaDataError and would miss the handling in LoadDataUsingCSV
    // and CheckData.
    if (pack < 1 || pack > count)
        throw MetaDataError(
            fmt::format("column 0: pack {} is not among the {} props packs of the configuration", pack, count));
    // Packs count from 1 in the file and from 0 in the configuration: the row "2,15" sets index 1
    // to 15. During CheckData this writes to its copy.
    config.SetPropsPackLevelsToUnlock(pack - 1, IntOf(c[1], 1));
}

void MetaLoader::LoadHintData(const std::vector<std::string>& c) {
    Need(c, 3);
    std::string text = c[1];
    size_t col = 2;
    // Puts back the commas at which the line was split: "1,Hold, then release," becomes "Hold,
    // then release". The first empty cell ends the tip, so a tip cannot contain two commas in a
    // row.
    for (; col < c.size() && !c[col].empty(); ++col) text += "," + c[col];
    if (col == c.size()) throw MetaDataError("the row must end with an empty cell after the tip (a trailing comma)");
    EventManager::DoFireAddHintEvent(HintModel{std::move(text)});
}

void MetaLoader::LoadTestGameData(const std::vector<std::string>& c) {
    Need(c, 1);
    // Only column 0 comes from the row; the flag and the game type are fixed.
    EventManager::DoFireAddGameLevelDataEvent(
        GameLevelDataModel{std::make_shared<TestGameLevelDataModel>(IntOf(c[0], 0), false, GameType{"TestGame"})});
}

}  // namespace PellunKit::DataLoader

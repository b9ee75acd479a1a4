// The content check's look at the toys and at the data file's tables.
#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "kit/config/configs.h"
#include "kit/config/configs_meta_loader_config.h"
#include "kit/data/meta_level_records.h"
#include "kit/data/meta_loader.h"
#include "kit/events/event_manager.h"
#include "match/props/prop.h"
#include "match/props/prop_template_catalog.h"
#include "match/tray/tray_refs.h"
#include "meta/live_ops/mini_live_ops_schedule.h"
#include "tools/drive/content_check_parts.h"

namespace quorrel::drive {

using Pellun::Casual::Quorrel::Prop;
using Pellun::Casual::Quorrel::PropTemplate;
using Pellun::Casual::Quorrel::PropTemplateCatalog;
using PellunKit::Configurations::Configs;
using PellunKit::DataLoader::MetaLoader;
using PellunKit::Events::Bind;

namespace {

const std::string kZandrillFile = "Assets/ZandrillGameConfigs.json";
const std::string kZandrill = "Zandrill";  // the ball game's type, whose rows are the ball game's levels
constexpr int kRewardCoins = 5;            // reward ids 0 to 4 are booster kinds, 5 is coins
constexpr size_t kBoosterKinds = 5;        // one chance per booster kind on a chest page
constexpr int kMinDailyKinds = 3;          // the smallest daily puzzle the calendar is made for

int DistinctKinds(const std::vector<PropTemplate>& templates) {
    // Kinds are told apart by template path, so a toy listed in two packs counts once.
    std::set<std::string> paths;
    for (const PropTemplate& t : templates) paths.insert(t.ResourceFilePath());
    return static_cast<int>(paths.size());
}

// The kinds a level of `type` at 0-based `level` can draw from at the earliest moment it is played, and a few
// words saying where they come from. A pack counts once it can have been claimed: each one after the free pack
// takes its LevelsToUnlock won levels (at least one) from the level the one before it joined at.
struct Pool {
    int kinds = 0;
    std::string where;
};
// Tries the sources in order: a themed level draws from its theme's pack alone, an early level
// from the tutorial's toys, and any other from the free pack plus the packs and hidden packs
// reached by then. With LevelsToUnlock of 5, 0 and 10 after the free pack, the packs join at
// levels 5, 6 and 16, so level 6 draws from the free pack and the next two.
Pool PoolAt(int level, PropType type, bool tutorialApplies) {
    const ZandrillGameConfig& z = Configs::Zandrill();
    if (type != PropType::Simple) {
        // Themes are numbered from 1 because Simple has no entry in the list: theme 1 reads entry
        // 0. A theme beyond the list answers 0 kinds, which makes the caller report any row that
        // asks for at least one.
        const size_t entry = static_cast<size_t>(type) - 1;
        if (entry >= z.SpecialPropsPacksData.size()) return {0, "no themed pack of type " + eng::EnumName(type)};
        const int kinds = DistinctKinds(z.SpecialPropsPacksData[entry].SpecialProps);
        return {kinds, fmt::format("the {} pack holds {}", eng::EnumName(type), kinds)};
    }
    // The tutorial level itself is included. Daily puzzles pass false and go straight to the pool.
    if (tutorialApplies && level <= z.TutorialLevel) {
        const int kinds = DistinctKinds(z.TutorialProps);
        return {kinds, fmt::format("the tutorial holds {}", kinds)};
    }
    std::vector<PropTemplate> pool;
    if (!z.PropsPacksData.empty()) pool = z.PropsPacksData[0].PropsPrefabs;
    int joined = 0;
    for (size_t k = 1; k < z.PropsPacksData.size(); ++k) {
        joined += std::max(z.PropsPacksData[k].LevelsToUnlock, 1);
        // The joining levels only rise, so once one pack is out of reach the packs behind it are
        // too.
        if (joined > level) break;
        pool.insert(pool.end(), z.PropsPacksData[k].PropsPrefabs.begin(), z.PropsPacksData[k].PropsPrefabs.end());
    }
    for (const HiddenPropsPackData& hidden : z.HiddenPropsPackData) {
        // Stops at the first hidden pack still locked, so the list has to be sorted by rising
        // UnlockLevel. With 10, 30, 20 at level 25, the third pack would not be counted.
        if (hidden.UnlockLevel > level) break;
        pool.insert(pool.end(), hidden.PropsPrefabs.begin(), hidden.PropsPrefabs.end());
    }
    // Counted after everything has been joined, so a kind shared by two packs is not counted
    // twice. The text shows the level counted from 1, while the parameter counts from 0.
    const int kinds = DistinctKinds(pool);
    return {kinds, fmt::format("the pool holds {} at level {}", kinds, level + 1)};
}

// The model a toy template draws, or nullptr when it does not build; models are shared through the asset cache, so
// two templates drawing the same model answer the same pointer.
const eng::Model* ModelOf(const PropTemplate& t) {
    try {
        auto asset = eng::Assets::Load<eng::Template>(t.ResourceFilePath());
        if (!asset) return nullptr;
        auto root = eng::BuildDetached(asset->json, asset->file);
        const auto* renderer = root->GetComponentInChildren<eng::MeshRenderer>(true);
        return renderer ? renderer->model.get() : nullptr;
    } catch (const std::exception&) {
        return nullptr;  // reported with the other templates
    }
}

// Kinds that can be dealt into one level must not draw the same model: the player could not tell them apart.
void CheckLookAlikes(ContentReport& report, const std::string& file, const std::string& field,
                     const std::vector<PropTemplate>& group) {
    // Maps a model to the first template seen drawing it. The pointer serves only as an identity
    // and is never dereferenced here.
    std::map<const eng::Model*, std::string> firstWith;
    for (const PropTemplate& t : group) {
        const eng::Model* model = ModelOf(t);
        // Templates without a model are left out; otherwise two that fail to build would share the
        // null pointer and be reported as alike.
        if (!model) continue;
        auto [at, fresh] = firstWith.emplace(model, t.ResourceFilePath());
        // emplace keeps the first entry, so a clash is reported against the first template. The
        // same path listed again is no clash: for A, A, B with one model, only B is reported,
        // against A.
        if (!fresh && at->second != t.ResourceFilePath())
            report.Error(file, field,
                         fmt::format("'{}' and '{}' draw the same model and can meet in a level", at->second,
                                     t.ResourceFilePath()));
    }
}

// The rows of one data file, as its owners would collect them from the hub.
struct Rows {
    std::vector<LevelDataModel> levels;
    std::vector<int> vipIntervals;
    std::vector<std::shared_ptr<ILevelData>> daily;
    std::vector<DailyChallengeRewardData> rewards;
    std::vector<std::shared_ptr<ILevelData>> gameLevels;
    std::vector<ChestData> chests;
    std::vector<MiniLiveOpsEventModel> specialEvents, events;
    std::vector<HintModel> hints;

    // Subscribes this object to the events that carry the rows, so it must exist before the loader
    // runs. The handlers hold its address, so it must not be copied or moved while it is
    // subscribed.
    Rows() {
        EventManager::OnAddLevelData += Bind(this, &Rows::Level);
        EventManager::OnSetVipGameInteval += Bind(this, &Rows::Vip);
        EventManager::OnAddDailyChallengeData += Bind(this, &Rows::Daily);
        EventManager::OnAddDailyChallengeRewardData += Bind(this, &Rows::Reward);
        EventManager::OnAddGameLevelData += Bind(this, &Rows::GameLevel);
        EventManager::OnAddChestData += Bind(this, &Rows::Chest);
        EventManager::OnAddSpecialMiniLiveOpsData += Bind(this, &Rows::Special);
        EventManager::OnAddMiniLiveOpsData += Bind(this, &Rows::Event);
        EventManager::OnAddHintData += Bind(this, &Rows::Hint);
    }
    // The subscriptions must end with the object, or the rows of the next file would be delivered
    // to one that no longer exists.
    ~Rows() { EventManager::ClearAllListeners(); }
    // Rows are appended in the order they arrive, and the checks use the index in a list to name
    // the row in a report.
    void Level(LevelDataModel m) { levels.push_back(m); }
    void Vip(int v) { vipIntervals.push_back(v); }
    // Only the shared record is kept from the wrapper; its concrete class is found later by a
    // cast, since the list may hold rows of several game types.
    void Daily(Pellun::Casual::DailyChallenge::DailyChallengeDataModel m) { daily.push_back(m.Data); }
    void Reward(DailyChallengeRewardData m) { rewards.push_back(m); }
    void GameLevel(GameLevelDataModel m) { gameLevels.push_back(m.Data); }
    void Chest(ChestData m) { chests.push_back(m); }
    void Special(MiniLiveOpsEventModel m) { specialEvents.push_back(m); }
    void Event(MiniLiveOpsEventModel m) { events.push_back(m); }
    void Hint(HintModel m) { hints.push_back(m); }
};

// Gives the row's name in reports, counted from 0 in its own list: "[CHEST DATA][3]" is the fourth
// chest.
std::string Row(const char* section, size_t i) { return fmt::format("{}[{}]", section, i); }

// The player's level (counted from 0) on which each of the first `count` rows of `game` is played at the
// earliest. The level list says which game type each turn plays; a bonus turn does not move the player's level
// on, so the turns after it come on a lower level than their place. Past the list's end every turn may be of
// `game` and none is a bonus.
std::vector<int> FirstPlayedAt(const std::vector<LevelDataModel>& turns, const std::string& game, size_t count) {
    // For example, with three rows to place and the turns: this game, a bonus of another game,
    // another game, this game. The first row falls on level 0, the bonus leaves the level at 1,
    // the other game raises it to 2, and the second row falls on 2. The list then ends at level 3,
    // where the third row is placed, giving 0, 2, 3.
    std::vector<int> at;
    int level = 0;
    for (const LevelDataModel& turn : turns) {
        if (at.size() == count) break;
        if (turn.GameType.GameName == game) at.push_back(level);
        if (!turn.IsVIP) ++level;
    }
    while (at.size() < count) at.push_back(level++);
    // The result has exactly `count` entries, so callers may index it by row without a test.
    return at;
}

// A ball-game row: its clock, its spread, and its kinds against the pool it is dealt from.
void CheckLevelRow(ContentReport& report, const std::string& file, const std::string& row,
                   const ZandrillLevelData& level, int playedAt, bool daily) {
    // The checks of single values come first and let the row go on, so one row can give several
    // reports. playedAt counts levels from 0, as PoolAt expects.
    if (level.LevelTime() <= 0) report.Error(file, row + ".LevelTime", fmt::format("{} s", level.LevelTime()));
    if (level.Proximity() < 0 || level.Proximity() > 1)
        report.Error(file, row + ".Proximity", fmt::format("{} lies outside 0 to 1", level.Proximity()));
    const int type = static_cast<int>(level.PropType());
    // Premium is the upper limit and is itself excluded, since it is no theme a level can have.
    // The return is needed because the number serves below as an index into the themed packs.
    if (type < 0 || type >= static_cast<int>(PropType::Premium)) {
        report.Error(file, row + ".PropType", fmt::format("{} is no prop theme", type));
        return;
    }
    const int least = daily ? kMinDailyKinds : 1;
    if (level.ObjectsCount() < least)
        report.Error(file, row + ".ObjectsCount",
                     fmt::format("{} kinds, at least {} needed", level.ObjectsCount(), least));
    // The earliest moment of play has the smallest pool, so a row that fits then also fits later.
    // A row asking for 14 kinds when the pool holds 12 is reported with both numbers.
    const Pool pool = PoolAt(playedAt, level.PropType(), !daily);
    if (level.ObjectsCount() > pool.kinds)
        report.Error(file, row + ".ObjectsCount", fmt::format("{} kinds asked, {}", level.ObjectsCount(), pool.where));
    // The first level after a pack is claimed deals the new pack's kinds, whatever its theme.
    const ZandrillGameConfig& z = Configs::Zandrill();
    // Only a themed row with an existing pack goes on: an unthemed row's toys come from the
    // ordinary pool, which CheckProps compares as a whole. Theme numbers start at 1, so a number
    // equal to the list's size is still valid.
    if (daily || level.PropType() == PropType::Simple || static_cast<size_t>(type) > z.SpecialPropsPacksData.size())
        return;
    // Repeats the joining rule of PoolAt to find a pack that joins exactly on this level; the two
    // must be changed together. With LevelsToUnlock of 5 and 7 the packs join at 5 and 12: a row
    // played at 12 compares the third pack with its theme, and one played at 8 compares nothing.
    int joined = 0;
    for (size_t k = 1; k < z.PropsPacksData.size() && joined <= playedAt; ++k) {
        joined += std::max(z.PropsPacksData[k].LevelsToUnlock, 1);
        if (joined != playedAt) continue;
        // A copy, because the theme's toys are added to it and the configuration must stay as
        // loaded.
        std::vector<PropTemplate> dealt = z.PropsPacksData[k].PropsPrefabs;
        const auto& theme = z.SpecialPropsPacksData[static_cast<size_t>(type) - 1].SpecialProps;
        dealt.insert(dealt.end(), theme.begin(), theme.end());
        CheckLookAlikes(report, file, row + ".PropType", dealt);
    }
}

void CheckLevels(ContentReport& report, const std::string& file, const Rows& rows) {
    // Only the presence of a name is tested below. Both directions matter: the turns of the data
    // file and the games offered in the configuration must each name a type that has rows.
    std::map<std::string, int> recordsOf;
    for (const auto& record : rows.gameLevels) ++recordsOf[record->GameType().GameName];
    for (size_t i = 0; i < rows.levels.size(); ++i)
        if (!recordsOf.contains(rows.levels[i].GameType.GameName))
            report.Error(file, Row("[LEVEL DATA]", i) + ".GameType",
                         "'" + rows.levels[i].GameType.GameName + "' has no level rows");
    const auto& games = Configs::LevelConfigs->AvailableGames;
    for (size_t i = 0; i < games.size(); ++i)
        if (!recordsOf.contains(games[i].GameName))
            report.Error("Assets/LevelConfigs.json", fmt::format("AvailableGames[{}]", i),
                         "'" + games[i].GameName + "' has no level rows in " + file);
    // A game type's row i is first played as that type's level i, on the player's level that FirstPlayedAt
    // finds; past the list's end only rows already played come back.
    std::vector<const ZandrillLevelData*> zandrill;
    // Picks out the ball game's rows and keeps their order, so the index in a report counts
    // ball-game rows and not all level rows. The raw pointers stay valid because `rows` owns the
    // records throughout.
    for (const auto& record : rows.gameLevels)
        if (const auto* level = dynamic_cast<const ZandrillLevelData*>(record.get())) zandrill.push_back(level);
    const std::vector<int> playedAt = FirstPlayedAt(rows.levels, kZandrill, zandrill.size());
    for (size_t i = 0; i < zandrill.size(); ++i)
        CheckLevelRow(report, file, Row("[ZANDRILL DATA]", i), *zandrill[i], playedAt[i], false);
    // Every day of the longest month plays its own row.
    if (rows.daily.size() < 31)
        report.Error(file, "[DAILYCHALLENGE DATA]", fmt::format("{} rows for a month of 31 days", rows.daily.size()));
    // The setting counts levels from 1 and PoolAt from 0, so 10 becomes 9; a setting of 0 stays at
    // 0 instead of going negative. All daily rows are measured at this level, where their pool is
    // smallest.
    const int unlock = std::max(Configs::GameConfigs->DailyChallengeUnlockLevel - 1, 0);
    // Rows of another class are passed over, but the index still counts them, so the reported
    // number is the place in the full daily list.
    for (size_t i = 0; i < rows.daily.size(); ++i)
        if (const auto* level = dynamic_cast<const ZandrillLevelData*>(rows.daily[i].get()))
            CheckLevelRow(report, file, Row("[DAILYCHALLENGE DATA]", i), *level, unlock, true);
    for (size_t i = 0; i < rows.vipIntervals.size(); ++i)
        if (rows.vipIntervals[i] <= 0)
            report.Error(file, Row("[VIP LEVEL INTERVAL]", i), fmt::format("{} levels", rows.vipIntervals[i]));
}

void CheckRange(ContentReport& report, const std::string& file, const std::string& field, const ValueRange& range) {
    // Equal ends are allowed, so 0 to 0 and 50 to 50 pass, while 50 to 20 and -5 to 10 are
    // reported.
    if (range.MinValue < 0 || range.MinValue > range.MaxValue)
        report.Error(file, field, fmt::format("{} to {} is no range of coins", range.MinValue, range.MaxValue));
}

void CheckChests(ContentReport& report, const std::string& file, const Rows& rows) {
    // Counts the chests of the two kinds so that a kind with no chest at all can be reported after
    // the loop.
    int level = 0, star = 0;
    for (size_t i = 0; i < rows.chests.size(); ++i) {
        const ChestData& chest = rows.chests[i];
        const std::string row = Row("[CHEST DATA]", i);
        // A chest of an unknown type is reported but counted as neither, and the rest of its row
        // is still checked.
        if (chest.ChestType == ChestType::Level)
            ++level;
        else if (chest.ChestType == ChestType::Star)
            ++star;
        else
            report.Error(file, row + ".ChestType",
                         fmt::format("{} is neither a level nor a star chest", static_cast<int>(chest.ChestType)));
        if (chest.UnlockAmount <= 0) report.Error(file, row + ".UnlockAmount", fmt::format("{}", chest.UnlockAmount));
        for (size_t p = 0; p < chest.ChestModelDatas.size(); ++p) {
            const ChestModelData& page = chest.ChestModelDatas[p];
            const std::string field = fmt::format("{}.ChestModelDatas[{}]", row, p);
            CheckRange(report, file, field + ".CoinRewardRange", page.CoinRewardRange);
            if (page.BoostCount < 0) report.Error(file, field + ".BoostCount", fmt::format("{}", page.BoostCount));
            // The number of chances is tested first, and the values are looked at only when it is
            // right, so a page gives one report about its chances. Only negative values are
            // refused; the sum is not tested.
            if (page.BoostProbability.size() != kBoosterKinds)
                report.Error(
                    file, field + ".BoostProbability",
                    fmt::format("{} chances for {} booster kinds", page.BoostProbability.size(), kBoosterKinds));
            else if (std::any_of(page.BoostProbability.begin(), page.BoostProbability.end(),
                                 [](float c) { return c < 0; }))
                report.Error(file, field + ".BoostProbability", "a chance below 0");
        }
    }
    // These are about the file as a whole, so they name the section without a row number. An empty
    // section gives both.
    if (level == 0) report.Error(file, "[CHEST DATA]", "no level chest");
    if (star == 0) report.Error(file, "[CHEST DATA]", "no star chest");
}

void CheckEvents(ContentReport& report, const std::string& file, const char* section,
                 const std::vector<MiniLiveOpsEventModel>& events, bool dated) {
    const auto& themes = Configs::GameConfigs->MiniLiveOpsData;
    // A leap year is used so that an event starting on 29 February still finds its date; in an
    // ordinary year that day does not exist.
    const auto leapYear = eng::DateTime::ParseIso("2028-01-01T00:00:00");
    for (size_t i = 0; i < events.size(); ++i) {
        const MiniLiveOpsEventModel& event = events[i];
        const std::string row = Row(section, i);
        const int id = static_cast<int>(event.EventId);
        // The second test runs only for an id inside the enum's range, so the name printed there
        // belongs to a real event.
        if (id < 0 || id > static_cast<int>(MiniLiveOpsEvent::Christmas))
            report.Error(file, row + ".EventId", fmt::format("{} is no event", id));
        else if (std::none_of(themes.begin(), themes.end(),
                              [&](const MiniLiveOpsDataModel& t) { return t.MiniLiveOpsEvent == event.EventId; }))
            report.Error(file, row + ".EventId",
                         eng::EnumName(event.EventId) + " has no look in Assets/GameConfigs.json MiniLiveOpsData");
        if (event.EventDuration <= 0)
            report.Error(file, row + ".EventDuration", fmt::format("{} s", event.EventDuration));
        // A special event needs a calendar date and an ordinary one a day of the week, so the same
        // start day that passes in one section is reported in the other. The weekly test comes
        // first, and a date is worked out only for a start that is not weekly.
        if (dated && (MiniLiveOpsSchedule::IsWeekly(event) ||
                      !MiniLiveOpsSchedule::GetSpecialEventStartDateTime(event, *leapYear)))
            report.Error(file, row + ".EventStartDay", "'" + event.EventStartDay + "' is no month and day");
        if (!dated && !MiniLiveOpsSchedule::IsWeekly(event))
            report.Error(file, row + ".EventStartDay", "'" + event.EventStartDay + "' is no day of the week");
        // An event without steps is reported here, as the loop below then has nothing to look at.
        if (event.MiniLiveOpsSubEventModel.empty()) report.Error(file, row, "no steps");
        for (size_t s = 0; s < event.MiniLiveOpsSubEventModel.size(); ++s) {
            const MiniLiveOpsSubEventModel& step = event.MiniLiveOpsSubEventModel[s];
            const std::string field = fmt::format("{}.MiniLiveOpsSubEventModel[{}]", row, s);
            if (step.PropsToCollectCount <= 0)
                report.Error(file, field + ".PropsToCollectCount", fmt::format("{}", step.PropsToCollectCount));
            // Both ends are valid: 0 to 4 give boosters and 5 gives coins, so 6 is the first id
            // refused.
            if (step.RewardId < 0 || step.RewardId > kRewardCoins)
                report.Error(file, field + ".RewardId",
                             fmt::format("{} is neither a booster kind nor coins", step.RewardId));
            if (step.RewardAmount <= 0)
                report.Error(file, field + ".RewardAmount", fmt::format("{}", step.RewardAmount));
        }
    }
}

// Runs the row checks on one file's rows. The last argument of CheckEvents tells whether the
// section holds dated events or weekly ones.
void CheckRows(ContentReport& report, const std::string& file, const Rows& rows) {
    CheckLevels(report, file, rows);
    CheckChests(report, file, rows);
    CheckEvents(report, file, "[MINILIVEOPS DATA]", rows.events, false);
    CheckEvents(report, file, "[MINILIVEOPS SPECIAL DATA]", rows.specialEvents, true);
    for (size_t i = 0; i < rows.rewards.size(); ++i)
        CheckRange(report, file, Row("[DAILYCHALLENGEREWARD DATA]", i) + ".Coins", rows.rewards[i].Coins);
    const auto& packs = Configs::Zandrill().PropsPacksData;
    // Starts at the second pack, since the free one needs no unlocking. PoolAt counts a value of 0
    // as 1 to be able to go on, and this is where such a value gets reported. The message counts
    // packs from 1, so index 1 reads "pack 2".
    for (size_t i = 1; i < packs.size(); ++i)
        if (packs[i].LevelsToUnlock <= 0)
            report.Error(file, fmt::format("[QUORREL PROPS UNLOCK] pack {}", i + 1),
                         fmt::format("unlocks after {} levels", packs[i].LevelsToUnlock));
}

}  // namespace

KindCounts CheckProps(ContentReport& report) {
    const ZandrillGameConfig& z = Configs::Zandrill();
    std::map<int, std::string> owners;  // kind id -> the template that carries it
    // The toy type found in each template that could be built, by path, for the premium test after
    // the loop.
    std::map<std::string, ::PropType> types;
    for (const PropTemplate& t : PropTemplateCatalog::KnownTemplates()) {
        const std::string& path = t.ResourceFilePath();
        std::shared_ptr<eng::Template> asset;
        try {
            asset = eng::Assets::Load<eng::Template>(path);
            if (!asset) continue;  // the configuration's references are reported on their own
            auto root = eng::BuildDetached(asset->json, asset->file);
            const Prop* prop = root->GetComponent<Prop>();
            if (!prop) continue;
            // Recorded before the id is tested, so a toy with a bad id still takes part in the
            // premium test.
            types[path] = prop->PropType();
            // Negative means the id was not set, and such toys stay out of the map so that they do
            // not clash with each other. Otherwise the first template keeps the id: if A and B
            // both carry 7, B is reported as sharing it with A.
            if (prop->PropID() < 0) {
                report.Error(asset->file, "_PropId", "no kind id");
            } else if (auto [at, fresh] = owners.emplace(prop->PropID(), path); !fresh) {
                report.Error(asset->file, "_PropId",
                             fmt::format("{} is also the kind id of '{}'", prop->PropID(), at->second));
            }
            const auto* renderer = root->GetComponentInChildren<eng::MeshRenderer>(true);
            if (!renderer || !renderer->model) report.Error(asset->file, "", "no model to draw");
        } catch (const std::exception&) {
            // A template that does not build is reported with the other templates.
        }
    }
    const auto& premium = z.RvPurchaseProps.SpecialProps;
    for (size_t i = 0; i < premium.size(); ++i) {
        // A premium toy that could not be built has no entry here and is skipped, since its
        // failure is reported elsewhere.
        auto type = types.find(premium[i].ResourceFilePath());
        if (type != types.end() && type->second != PropType::Premium)
            report.Error(
                kZandrillFile, fmt::format("RvPurchaseProps.SpecialProps[{}]", i),
                "'" + premium[i].ResourceFilePath() + "' is of type " + eng::EnumName(type->second) + ", not Premium");
    }
    // More display models than premium kinds are accepted; fewer would leave a kind without one.
    if (z.PremiumPropsMenuObjects.size() < premium.size())
        report.Error(
            kZandrillFile, "PremiumPropsMenuObjects",
            fmt::format("{} display models for {} premium kinds", z.PremiumPropsMenuObjects.size(), premium.size()));
    if (z.PropsPacksData.size() < 2)
        report.Error(kZandrillFile, "PropsPacksData",
                     fmt::format("{} packs, the free one and one to unlock needed", z.PropsPacksData.size()));
    // A kind merges when PropsToMatch of it stand in the tray.
    try {
        auto root = eng::BuildDetached(eng::Assets::Require<eng::Template>("prefabs/match/Tray")->json, "Tray");
        const auto* tray = root->GetComponentInChildren<Pellun::Casual::Quorrel::TrayRefs>(true);
        // A tray without the component counts as having 0 slots, so every match size is then
        // reported.
        const int slots = tray ? static_cast<int>(tray->TraySlots.size()) : 0;
        // With 7 slots a match size from 2 to 7 passes. A larger one could never stand in the tray
        // complete, so nothing would merge.
        if (z.PropsToMatch < 2 || z.PropsToMatch > slots)
            report.Error(kZandrillFile, "PropsToMatch",
                         fmt::format("{} alike to merge in a tray of {} slots", z.PropsToMatch, slots));
    } catch (const std::exception&) {
        // The tray's template is reported with the other templates.
    }

    KindCounts counts;
    std::vector<PropTemplate> ordinary, themed;
    for (const auto& pack : z.PropsPacksData)
        ordinary.insert(ordinary.end(), pack.PropsPrefabs.begin(), pack.PropsPrefabs.end());
    for (const auto& pack : z.HiddenPropsPackData)
        ordinary.insert(ordinary.end(), pack.PropsPrefabs.begin(), pack.PropsPrefabs.end());
    for (const auto& pack : z.SpecialPropsPacksData)
        themed.insert(themed.end(), pack.SpecialProps.begin(), pack.SpecialProps.end());
    // A normal level deals from the pool and adds premium kinds won by video, whatever its theme.
    const auto withPremium = [&](std::vector<PropTemplate> kinds) {
        // The list is taken by value, so adding the premium kinds leaves `ordinary` and the
        // configuration unchanged, and the counts below stay right.
        kinds.insert(kinds.end(), premium.begin(), premium.end());
        return kinds;
    };
    // All ordinary packs form one group, because packs join the pool and stay in it, so toys from
    // any two of them can meet.
    CheckLookAlikes(report, kZandrillFile, "PropsPacksData", withPremium(ordinary));
    // Each theme is a group of its own, since a level has one theme; toys of two different themes
    // may therefore share a model.
    for (size_t i = 0; i < z.SpecialPropsPacksData.size(); ++i)
        CheckLookAlikes(report, kZandrillFile, fmt::format("SpecialPropsPacksData[{}]", i),
                        withPremium(z.SpecialPropsPacksData[i].SpecialProps));
    // Distinct within each group only: a toy listed both in an ordinary pack and in a theme counts
    // once in each number.
    counts.ordinary = DistinctKinds(ordinary);
    counts.themed = DistinctKinds(themed);
    counts.premium = DistinctKinds(premium);
    return counts;
}

TableCounts CheckTables(ContentReport& report) {
    PellunKit::Configurations::ConfigsMetaLoaderConfig config;
    // The loader is given the address of a local object, so it has to be taken back before this
    // function returns.
    MetaLoader::SetConfig(&config);
    // A copy, so that adding the fallback name does not change the loaded configuration.
    std::vector<std::string> names = Configs::GameConfigs->MetaFileVersions;
    names.push_back("metaData");  // the file every launch falls back to
    std::set<std::string> seen;
    // The path of the file the game would read now. All files are checked, but only this one gives
    // the counts in the summary.
    const std::string played = MetaLoader::GetCurrentMetaFilePath();
    TableCounts counts;
    for (size_t n = 0; n < names.size(); ++n) {
        const std::string path = "Files/" + names[n];
        // The configuration may list the fallback file itself or repeat a name; each path is
        // checked only once.
        if (!seen.insert(path).second) continue;
        const std::string resolved = eng::Assets::Resolve<eng::TextAsset>(path);
        if (resolved.empty()) {
            report.Error("Assets/GameConfigs.json", fmt::format("MetaFileVersions[{}]", n), "no data file at " + path);
            continue;
        }
        // The extension is taken from the resolved path so that reports name the real file: if
        // "Files/metaData" resolves to a path ending in ".csv", they say "Files/metaData.csv".
        const std::string file = path + resolved.substr(resolved.rfind('.'));
        // Made anew for each file and before the load, because the rows arrive by event during it.
        // It goes at the end of the turn, also through `continue`, so no rows carry over to the
        // next file.
        Rows rows;
        try {
            // A false result means that some sections had no rows. Each is reported, and the rows
            // that did arrive are still checked below.
            if (!MetaLoader::LoadDataUsingCSV(eng::Assets::Load<eng::TextAsset>(path)->text, file))
                for (const std::string& tag : MetaLoader::MissingSections()) report.Error(file, tag, "no rows");
        } catch (const std::exception& e) {
            report.LoadFailure(file, e.what());
            // After an exception the rows may be incomplete, and checking them would report gaps
            // that are not in the file.
            continue;
        }
        CheckRows(report, file, rows);
        if (path != played) continue;
        // Counts only the ball game's rows, though the list may hold other games' too. Both counts
        // stay 0 when the played file is not among those checked or could not be loaded.
        counts.levels =
            static_cast<int>(std::count_if(rows.gameLevels.begin(), rows.gameLevels.end(), [](const auto& r) {
                return dynamic_cast<const ZandrillLevelData*>(r.get()) != nullptr;
            }));
        counts.dailyLevels = static_cast<int>(rows.daily.size());
    }
    MetaLoader::SetConfig(nullptr);
    return counts;
}

}  // namespace quorrel::drive

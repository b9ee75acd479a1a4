#pragma once
// The level progression's asset, and the test game type's two assets, which hold nothing yet.
#include <vector>

#include "engine/core/reflect.h"
#include "kit/game/level_records.h"

// GameType comes from data by its name.
template <>
struct eng::Serializer<GameType> {
    static void Read(const Json& j, GameType& v, ReadContext&) { v.GameName = j.AsString(); }
    static Json Write(const GameType& v, const WriteContext&) { return Json(v.GameName); }
    static void Copy(const GameType& from, GameType& to, const CloneMap&) { to = from; }
};

class LevelConfig {
  public:
    float LevelWrappingPercentage = 0;     // share of a game type's level list replayed after its end
    std::vector<GameType> AvailableGames;  // game types that levels past the main list are drawn from
    ENG_FIELDS(LevelWrappingPercentage, AvailableGames)
};

class TestGameGameConfig {
  public:
    template <class V>
    void VisitFields(V&) {}
};

class TestGameViewConfig {
  public:
    template <class V>
    void VisitFields(V&) {}
};

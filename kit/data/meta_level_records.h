#pragma once
// The level records that the meta data file delivers: the interface every level record shares, the ball game's
// extension of it, and the rows of the ball game, the test game and the daily challenge. Callers that hold an
// ILevelData reach the ball game's fields with dynamic_cast<ZandrillLevelData*>.
#include <string>
#include <utility>

#include "kit/game/level_records.h"
#include "kit/game/level_types.h"

// A level record: a level of a game type or a daily challenge.
class ILevelData {
  public:
    virtual ~ILevelData() = default;
    // The level's number in its list.
    virtual int LevelId() const = 0;
    // Whether the level is marked hard.
    virtual bool IsHardLevel() const = 0;
    // The game type that plays the level.
    virtual ::GameType GameType() const = 0;
    // A normal level or a daily challenge.
    virtual ::LevelType LevelType() const = 0;
    // Marks the record as a normal level or a daily challenge.
    virtual void SetLevelType(::LevelType value) = 0;
};

// The ball game's part of a level record.
class ZandrillLevelData {
  public:
    virtual ~ZandrillLevelData() = default;
    // The level clock in seconds.
    virtual int LevelTime() const = 0;
    virtual void SetLevelTime(int value) = 0;
    // How many kinds of props fill the ball.
    virtual int ObjectsCount() const = 0;
    virtual void SetObjectsCount(int value) = 0;
    // The theme of the level's props.
    virtual ::PropType PropType() const = 0;
    virtual void SetPropType(::PropType value) = 0;
    // The share of kinds, 0..1, whose props spawn grouped by kind.
    virtual float Proximity() const = 0;
    virtual void SetProximity(float value) = 0;
};

// The fields of a ball-game record, shared by its level rows and the daily challenge.
class ZandrillRecord : public ZandrillLevelData, public ILevelData {
  public:
    // A record with the defaults that a data row overwrites: 720 seconds, 45 kinds, simple props.
    ZandrillRecord(int levelId, bool isHardLevel, ::GameType gameType, ::LevelType levelType)
        : _levelId(levelId), _gameType(std::move(gameType)), _levelType(levelType), _isHardLevel(isHardLevel) {}

    int LevelId() const override { return _levelId; }
    bool IsHardLevel() const override { return _isHardLevel; }
    ::GameType GameType() const override { return _gameType; }
    ::LevelType LevelType() const override { return _levelType; }
    void SetLevelType(::LevelType value) override { _levelType = value; }
    int LevelTime() const override { return _levelTime; }
    void SetLevelTime(int value) override { _levelTime = value; }
    int ObjectsCount() const override { return _objectsCount; }
    void SetObjectsCount(int value) override { _objectsCount = value; }
    ::PropType PropType() const override { return _propType; }
    void SetPropType(::PropType value) override { _propType = value; }
    float Proximity() const override { return _proximity; }
    void SetProximity(float value) override { _proximity = value; }

  private:
    int _levelId;
    ::GameType _gameType;
    int _levelTime = 720;
    int _objectsCount = 45;
    ::PropType _propType = ::PropType::Simple;
    float _proximity = 0;
    ::LevelType _levelType;
    bool _isHardLevel;
};

// One level of the ball game's list.
class ZandrillLevelDataModel : public ZandrillRecord {
  public:
    // A normal level with the defaults that its data row overwrites.
    ZandrillLevelDataModel(int levelId, bool isHardLevel, ::GameType gameType)
        : ZandrillRecord(levelId, isHardLevel, std::move(gameType), ::LevelType::Normal) {}
};

// One level of the test game's list.
class TestGameLevelDataModel : public ILevelData {
  public:
    // A normal level.
    TestGameLevelDataModel(int levelId, bool isHardLevel, ::GameType gameType)
        : _levelId(levelId), _gameType(std::move(gameType)), _isHardLevel(isHardLevel) {}

    int LevelId() const override { return _levelId; }
    bool IsHardLevel() const override { return _isHardLevel; }
    ::GameType GameType() const override { return _gameType; }
    ::LevelType LevelType() const override { return _levelType; }
    void SetLevelType(::LevelType value) override { _levelType = value; }

  private:
    int _levelId;
    ::GameType _gameType;
    ::LevelType _levelType = ::LevelType::Normal;
    bool _isHardLevel;
};

namespace Pellun::Casual::DailyChallenge {

// One daily challenge: a ball-game level that is marked new while the player has not started it yet.
class DailyChallengeData : public ZandrillRecord {
  public:
    // A daily challenge with the defaults that its data row overwrites.
    DailyChallengeData(int levelId, bool isHardLevel, ::GameType gameType)
        : ZandrillRecord(levelId, isHardLevel, std::move(gameType), ::LevelType::DailyChallenge) {}

    // Whether the challenge differs from the one saved as in progress.
    bool IsNewChallenge() const { return _isNewChallenge; }
    void SetIsNewChallenge(bool value) { _isNewChallenge = value; }

  private:
    bool _isNewChallenge = false;
};

}  // namespace Pellun::Casual::DailyChallenge

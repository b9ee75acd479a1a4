#pragma once
// The saved progress counters of the levels.
#include <map>
#include <string>
#include <utility>

// One saved counter under a fixed key.
class LevelState {
  public:
    // A counter under `key`; Load reads it.
    explicit LevelState(std::string key) : _key(std::move(key)) {}
    // Reads the saved value (0 when none is saved), within the levels a player can have won.
    void Load();
    // Adds one and saves.
    void Raise();
    // The value last loaded or raised.
    int Value() const { return _value; }
    // Saves the value as it is.
    void Save() const;

  private:
    std::string _key;
    int _value = 0;
};

// The passed-levels counters of the game types, each saved under its game type's name.
class GameLevelState {
  public:
    // The saved counter under `key` (0 when none is saved), within the levels a player can have won.
    int GetState(const std::string& key);
    // Adds one to the counter under `key` and saves it.
    void SaveState(const std::string& key);

  private:
    std::map<std::string, int> _values;
};

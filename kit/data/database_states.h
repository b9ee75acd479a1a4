#pragma once
// One saved value bound to one fixed key. An owner builds its states with their keys and keeps them; they hold
// no copy of the value, so every read sees the latest write.
#include <string>

#include "engine/time/date.h"
#include "kit/data/database_manager.h"

namespace PellunKit::Database {

class DatabaseIntState {
  public:
    explicit DatabaseIntState(std::string key) : key(std::move(key)) {}
    int GetState(int defaultValue = 0) const { return DatabaseManager::GetInt(key, defaultValue); }
    void SetState(int value) const { DatabaseManager::SetInt(key, value); }
    void RemoveState() const { DatabaseManager::RemoveKey(key); }
    std::string key;
};

class DatabaseBoolState {
  public:
    explicit DatabaseBoolState(std::string key) : key(std::move(key)) {}
    bool GetState(bool defaultValue = false) const { return DatabaseManager::GetBool(key, defaultValue); }
    void SetState(bool value) const { DatabaseManager::SetBool(key, value); }
    void RemoveState() const { DatabaseManager::RemoveKey(key); }
    std::string key;
};

class DatabaseStringState {
  public:
    explicit DatabaseStringState(std::string key) : key(std::move(key)) {}
    std::string GetState() const { return DatabaseManager::GetString(key, ""); }
    void SetState(const std::string& value) const { DatabaseManager::SetString(key, value); }
    void RemoveState() const { DatabaseManager::RemoveKey(key); }
    std::string key;
};

// A saved moment; while none is saved it reads as the current UTC time.
class DatabaseTimeState {
  public:
    explicit DatabaseTimeState(std::string key) : key(std::move(key)) {}
    eng::DateTime GetState() const { return DatabaseManager::GetTime(key, eng::Clock::UtcNow()); }
    void SetState(eng::DateTime value) const { DatabaseManager::SetTime(key, value); }
    bool HasKey() const { return DatabaseManager::HasKey(key + DatabaseManager::kTimeSuffix); }
    void RemoveState() const { DatabaseManager::RemoveKey(key + DatabaseManager::kTimeSuffix); }
    std::string key;
};

// The same, reading as the current local time while none is saved.
class DatabaseLocalTimeState : public DatabaseTimeState {
  public:
    using DatabaseTimeState::DatabaseTimeState;
    eng::DateTime GetState() const { return DatabaseManager::GetTime(key, eng::Clock::Now()); }
};

}  // namespace PellunKit::Database

/*
 * Carries the ad-test variables from the remote service into the shared ad configuration. Two
 * listeners form the chain: the start of mediation asks for the variables, and their update starts
 * one of two routines, chosen by whether a group text is already saved. One routine reads the
 * service and writes the database, the other only reads the database. Both wait until the
 * configuration object exists, change it in place, let a frame pass and then fire the signal.
 */
#include "services/remote_config/max_ab_test_configs_manager.h"

#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "kit/config/configs.h"
#include "kit/data/database_manager.h"
#include "kit/util/utility.h"
#include "platform/platform_services.h"

namespace Pellun::Casual::Ads {

using PellunKit::Configurations::Configs;
using PellunKit::Database::DatabaseManager;

namespace {
std::string SwitchText(bool on) { return on ? "1" : "0"; }

// A switch's text: on exactly when its whole number is 1; nothing when it is no number.
std::optional<bool> ParseSwitch(const std::string& text) {
    try {
        // A failed conversion becomes an empty optional instead of false, so callers can tell a
        // bad text from a plain "off".
        return Utility::ToInt(text) == 1;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Saves the switch `key` as received, or as it stays when the text received is no number.
bool TakeSwitch(const char* key, const std::string& text, bool current) {
    const std::optional<bool> on = ParseSwitch(text);
    // What gets saved can be read again later: "1.7" is saved as it came and still reads as on,
    // while "abc" with the switch now on is saved as "1".
    DatabaseManager::SetString(key, on ? text : SwitchText(current));
    return on.value_or(current);
}
}  // namespace

// Unlike TakeSwitch, this writes nothing to the database.
bool ReadSwitch(const std::string& text, bool current) { return ParseSwitch(text).value_or(current); }

void MaxAbTestConfigsManager::OnEnable() {
    auto& mediation = Pellun::Platform::AdMediation();
    auto& variables = Pellun::Platform::RemoteVariables();
    // An id of 0 means not subscribed, so enabling twice without a disable between adds no second
    // listener.
    if (!_initializedListener) _initializedListener = mediation.OnInitialized.AddListener([this] { SdkInitialized(); });
    if (!_updatedListener) _updatedListener = variables.OnVariablesUpdated.AddListener([this] { VariablesUpdated(); });
    // A service that started before this run's scenes (the game was reloaded) reports no start again.
    if (mediation.IsInitialized()) SdkInitialized();
}

// The listeners capture `this`, so they must go when the component is disabled. Zeroing the ids
// lets the next OnEnable subscribe again.
void MaxAbTestConfigsManager::OnDisable() {
    Pellun::Platform::AdMediation().OnInitialized.RemoveListener(_initializedListener);
    Pellun::Platform::RemoteVariables().OnVariablesUpdated.RemoveListener(_updatedListener);
    _initializedListener = _updatedListener = 0;
}

void MaxAbTestConfigsManager::SdkInitialized() { Pellun::Platform::RemoteVariables().LoadVariables(); }

// RemoteConfigs saves an empty group as empty, so a player without a group comes back to the
// remote branch at the next update.
void MaxAbTestConfigsManager::VariablesUpdated() {
    if (DatabaseManager::GetString(kExperimentGroup).empty())
        StartRoutine(RemoteConfigs());
    else
        StartRoutine(LocalConfigs());
}

eng::Routine MaxAbTestConfigsManager::RemoteConfigs() {
    while (!Configs::RemoteAppConfigs) co_await eng::NextFrame();
    // The pointer may be null when the routine starts, so it is dereferenced only after the wait.
    RemoteAppConfig& config = *Configs::RemoteAppConfigs;
    const auto& remote = Pellun::Platform::RemoteVariables();
    const std::string group = remote.GetString(kExperimentGroup, "");
    DatabaseManager::SetString(kExperimentGroup, group);
    config.AbTestExperimentGroup = group;
    eng::log::Info("[MaxAbTestConfigs] Experiment Group : {}", group);
    // The current value serves twice: as the default text handed to the lookup, and as the
    // fallback for a text that is no number. With the switch on, "0" turns it off and saves "0",
    // while "abc" leaves it on and saves "1".
    config.CanShowInterOnResume =
        TakeSwitch(kResumeInter, remote.GetString(kResumeInter, SwitchText(config.CanShowInterOnResume)),
                   config.CanShowInterOnResume);
    config.CanShowInLevelInterstitial =
        TakeSwitch(kInLevelInter, remote.GetString(kInLevelInter, SwitchText(config.CanShowInLevelInterstitial)),
                   config.CanShowInLevelInterstitial);
    co_await eng::NextFrame();
    OnRemoteConfigsUpdate.Invoke();
}

eng::Routine MaxAbTestConfigsManager::LocalConfigs() {
    eng::log::Info("[MaxAbTestConfigs] Loading local configs");
    while (!Configs::RemoteAppConfigs) co_await eng::NextFrame();
    RemoteAppConfig& config = *Configs::RemoteAppConfigs;
    // VariablesUpdated starts this routine only with a non-empty group saved, so the default name
    // matters only if that entry is gone by the time the wait ends.
    config.AbTestExperimentGroup = DatabaseManager::GetString(kExperimentGroup, "Local-Default");
    eng::log::Info("[MaxAbTestConfigs] Experiment Group : {}", config.AbTestExperimentGroup);
    config.CanShowInterOnResume = ReadSwitch(
        DatabaseManager::GetString(kResumeInter, SwitchText(config.CanShowInterOnResume)), config.CanShowInterOnResume);
    config.CanShowInLevelInterstitial =
        ReadSwitch(DatabaseManager::GetString(kInLevelInter, SwitchText(config.CanShowInLevelInterstitial)),
                   config.CanShowInLevelInterstitial);
    co_await eng::NextFrame();
    OnRemoteConfigsUpdate.Invoke();
}

}  // namespace Pellun::Casual::Ads

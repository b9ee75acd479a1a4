/*
 * Reads remote variables from a JSON file into a map and answers lookups from it. LoadVariables
 * reads at once but announces the result through a delayed call, and a generation counter lets
 * Reset silence a call still on its way.
 */
#include "platform/remote_config/local_remote_variables.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/tweens/tweens.h"

namespace Pellun::Platform {

std::string LocalRemoteVariables::Path() { return eng::Application::DataPath() + "/" + kFileName; }

// The new values can already be read when this returns; only the notification waits. Each call
// queues a notification of its own.
void LocalRemoteVariables::LoadVariables() {
    Read();
    const int generation = _generation;
    // As from a real service, the answer comes in a later frame; a reset launch hears nothing of it.
    eng::tween::DelayedCall(
        0,
        [this, generation] {
            if (generation == _generation) OnVariablesUpdated.Invoke();
        },
        true);
}

void LocalRemoteVariables::Read() {
    _variables.clear();
    std::error_code ec;
    if (!std::filesystem::exists(Path(), ec)) return;
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    try {
        const eng::Json json = eng::Json::Parse(text.str());
        if (!json.IsObject()) throw eng::JsonError("it holds no object");
        // Filled aside and moved over only when every value is text: {"a": "1", "b": 2} yields no
        // variables at all, not just \"a\".
        std::map<std::string, std::string> variables;
        for (const auto& [key, value] : json.AsObject()) {
            if (!value.IsString()) throw eng::JsonError("\"" + key + "\" is no text");
            variables[key] = value.AsString();
        }
        _variables = std::move(variables);
    } catch (const eng::JsonError& e) {
        eng::log::Warning("[RemoteVariables] {} is unreadable ({}); no remote variables", Path(), e.what());
    }
}

std::string LocalRemoteVariables::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = _variables.find(key);
    return found == _variables.end() ? defaultValue : found->second;
}

void LocalRemoteVariables::Reset() {
    // A load that captured generation 3 finds 4 when its delayed call runs, and so stays silent.
    ++_generation;
    _variables.clear();
    OnVariablesUpdated.RemoveAllListeners();
}

}  // namespace Pellun::Platform

/*
 * Offers the preferences as static calls over one process-wide store. Open must succeed before
 * values are read or changed; it also hooks commits into the end of a frame, pausing and quitting,
 * and closes the store at shutdown. Save commits at once.
 */
#include "engine/prefs/prefs.h"

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/systems.h"
#include "engine/prefs/prefs_store.h"

namespace eng {

namespace {
PrefsStore& Store() {
    static PrefsStore store;
    return store;
}

// Guards the calls that touch values; Close and the status queries go to Store directly, so they
// can be called while it is closed.
PrefsStore& Require() {
    if (!Store().IsOpen()) throw std::logic_error("the preference store is used before Prefs::Open");
    return Store();
}
}  // namespace

bool Prefs::Open(std::string& error, const std::string& folder) {
    std::string dir = folder.empty() ? Application::DataPath() : folder;
    // On failure no hooks are registered, and the caller gets the reason in error.
    if (!Store().Open(dir + "/prefs.db", error)) return false;
    auto save = [] { Store().Commit(); };
    Systems::Add(Phase::EndFrame, "prefs", save);
    Systems::Add(Phase::Pause, "prefs", save);
    Systems::Add(Phase::Shutdown, "prefs", [] { Store().Close(); });
    Application::OnQuit(save);
    return true;
}

void Prefs::Close() { Store().Close(); }
bool Prefs::IsOpen() { return Store().IsOpen(); }

std::string Prefs::Get(const std::string& key, const std::string& fallback) {
    const std::string* v = Require().Find(key);
    // The fallback is for a missing key; a stored empty string is returned as it is.
    return v ? *v : fallback;
}
void Prefs::Set(const std::string& key, const std::string& value) { Require().Set(key, value); }
bool Prefs::Has(const std::string& key) { return Require().Find(key) != nullptr; }
void Prefs::Delete(const std::string& key) { Require().Delete(key); }
void Prefs::DeleteAll() { Require().DeleteAll(); }
const std::map<std::string, std::string>& Prefs::Values() { return Require().Values(); }
bool Prefs::Save() { return Require().Commit(); }
bool Prefs::HasPendingWrites() { return Store().HasPending(); }
bool Prefs::WasRestored() { return Store().WasRestored(); }

}  // namespace eng

#pragma once
// The starters of three outside analytics services, called in turn once the ad-mediation service is up.
#include <atomic>

namespace Pellun::Casual::Analytics {

// The named-event service: ready only once its dependency check has succeeded; named events before that are
// dropped.
class FirebaseInit {
  public:
    // Asks for the dependency check; its answer may come later, on another thread.
    static void InitializeFirebase();
    static bool IsInitialized() { return _isInitialized.load(); }
    // A new run: not ready until checked again.
    static void Reset() { _isInitialized = false; }

  private:
    static inline std::atomic<bool> _isInitialized{false};
};

// The social SDK: started, then told the app was opened.
class FacebookInit {
  public:
    static void InitializeFacebook();
};

// The event-analytics service, for this install's identifier.
class DeltaDNAInit {
  public:
    static constexpr const char* kClientVersion = "1.0.0";
    static void InitializeDDNA();
};

}  // namespace Pellun::Casual::Analytics

/*
 * Holds text shared across screens, plus two storage keys, as static members that need no
 * instance. The std::string members are inline, so every source file including this header shares
 * one object of each; the constexpr members are plain pointers to literals, ready at compile time.
 * Code that runs during static initialization in another source file can count on the pointers,
 * but not on the strings being built yet.
 */
#pragma once
// The fixed interface texts that several screens share, and the saved keys of the music and sound switches.
// "\n" is a line break; "{0}" is filled by the screen that shows the text.
#include <string>

class Constants {
  public:
    // These values name stored settings, so changing one makes a switch saved under the old key
    // impossible to find.
    static inline const std::string PREFS_BACKGROUND_MUSIC_KEY = "PREFS_BACKGROUND_MUSIC_KEY";
    static inline const std::string PREFS_SOUND_EFFECT_KEY = "PREFS_SOUND_EFFECT_KEY";
};

class TextConstants {
  public:
    // Texts are separate even where they read alike: changing Retry leaves GiveUp as "RETRY", and
    // Ad and Free each hold their own "FREE".
    static inline const std::string LevelComplete = "LEVEL COMPLETE";
    static inline const std::string Continue = "CONTINUE";
    static inline const std::string LevelChestReady = "LEVEL CHEST IS READY,\nGO HOME TO CLAIM";
    static inline const std::string StarChestReady = "STAR CHEST IS READY,\nGO HOME TO CLAIM";
    static inline const std::string ChestsReady = "CHESTS ARE READY,\nGO HOME TO CLAIM";
    static inline const std::string DailyChallengeUnlocked = "DAILY PUZZLES UNLOCKED,\nGO HOME TO PLAY!";
    static inline const std::string MiniLiveOpsUnlocked = "NEW EVENT STARTED,\nCHECKOUT NOW!";
    static inline const std::string MiniLiveOpsRewardReady = "REWARDS ARE READY,\nGO HOME TO CLAIM!";
    static inline const std::string Home = "HOME";
    static inline const std::string LevelFail = "LEVEL FAILED";
    static inline const std::string Retry = "RETRY";
    static inline const std::string BuyRemoveAds = "REMOVE";
    static inline const std::string AllDailyChallengesCompleted = "COME BACK FOR MORE CHALLENGES TOMORROW";
    static inline const std::string DailyChallengesHeader = "DAILY PUZZLE";
    // With level 12 filled in, this reads "UNLOCKS AT LEVEL 12". The placeholder must survive any
    // rewording, or the number has nowhere to go.
    static inline const std::string DailyChallengesLocked = "UNLOCKS AT LEVEL {0}";
    static inline const std::string NextIn = "NEXT IN";
    static inline const std::string ItemsLeft = "{0} LEFT";
    static inline const std::string DAILYFREE = "DAILY FREE";
    static inline const std::string Get = "GET";
    // Unlike DailyChallengesLocked, this has no placeholder, so a level number has to be joined on
    // separately.
    static inline const std::string StreakUnlock = "Unlocks At Lvl";
    static inline const std::string SelectBoosters = "SELECT BOOSTERS";
    static inline const std::string TakeBoosters = "Hard level!\nmake sure you take some boosters!";
    // The two literals join into one string, and the space ending the first keeps "{0}" apart from
    // "coins". The size and color tags are nested, so they must close in reverse order.
    static inline const std::string PIGGY_BANK_DESCRIPTION =
        "Crack open the piggy bank to get all your accumulated coins.\n<size=38><color=#EBD383>(needs at-least {0} "
        "coins to open)</color></size>";
    static inline const std::string CurrentStreak = "Current Streak:";
    static inline const std::string GetCoins = "Out Of Coins";
    static inline const std::string GetLives = "Out Of Lives";
    static inline const std::string CheckOutPuzzles = "CHECK OUT TODAY'S PUZZLE";

    // From here on the members are const char*: == between two of them compares addresses, not
    // text.
    static constexpr const char* TapToStart = "PLAY";
    static constexpr const char* TapToResume = "RESUME";
    static constexpr const char* FullLives = "Full";
    static constexpr const char* RefillLives = "Time To Next Life";
    static constexpr const char* OutOfLives = "Get More Lives";
    // The infinity sign, which the font in use must contain.
    static constexpr const char* UnlimitedLives = "\u221e";
    static constexpr const char* Free = "FREE";
    static constexpr const char* Claim = "CLAIM";
    static constexpr const char* More = "MORE!";
    static constexpr const char* PowerBall = "POWER BALL";
    static constexpr const char* Ok = "OK";
    static constexpr const char* CrackOpen = "Crack Open";
    static constexpr const char* Ad = "FREE";
    static constexpr const char* GiveUp = "RETRY";
    static constexpr const char* SkipInfo = "Skip Level";
    static constexpr const char* SkipHeader = "Feeling Stuck?";
    static constexpr const char* Restart = "RESTART";
    static constexpr const char* Resume = "RESUME";
    static constexpr const char* Paused = "PAUSED";
    static constexpr const char* PiggyBank = "PIGGY BANK";
    static constexpr const char* RemoveAds = "REMOVE ADS";
    static constexpr const char* MiniTray = "MINI TRAY";
};

// The killed side of the kill harness: the bot's play, with trips home to the chests and the shop, reporting
// every frame's moment and every write of the saved state as it happens.
#include <fmt/format.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/zandrill/zandrill_controller.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "platform/ads/local_ads.h"
#include "platform/platform_services.h"
#include "tools/drive/bot.h"
#include "tools/drive/kills.h"

namespace quorrel::drive {

namespace {

using Pellun::Casual::Quorrel::ZandrillController;

constexpr const char* kShopCards[] = {"CoinsRow/CoinsSmall", "CoinsRow/CoinsMedium", "CoinsRow/CoinsLarge"};
constexpr const char* kPanel = "Market/Body/List/Content/";
constexpr const char* kSheetBuy = "TestPurchaseSheet/Popup/Container/BuyButton";
// A player with nothing to do for this long is out of lives, and comes back an hour later.
constexpr double kIdleSeconds = 60;

bool ScreenOpen(const char* name) {
    for (const std::string& screen : Driver::OpenScreens())
        if (screen == name) return true;
    return false;
}

class KillChild {
  public:
    // Going home and to the shop is likelier when the kill is aimed at a moment there.
    KillChild(uint64_t seed, const std::string& aim, std::ostream& out) : _out(out), _random(seed * 6151 + 3) {
        const bool shop = aim == "shop" || aim == "purchase";
        _homeChance = shop || aim == "home" || aim == "chest" ? 0.9 : 0.35;
        _shopChance = shop ? 1.0 : 0.6;
    }

    // Just before the store writes: the state about to be written, when it differs from the last one reported.
    void BeforeSave() {
        if (!eng::Prefs::IsOpen()) return;
        const uint64_t hash = SavedStateHash(eng::Prefs::Values());
        if (hash == _reported) return;
        _reported = hash;
        _unconfirmed = true;
        _out << "pending " << hash << std::endl;
    }

    // After each frame: the write is done, and the frame's moment is counted.
    void AfterFrame() {
        if (_unconfirmed) _out << "saved " << _reported << std::endl;
        _unconfirmed = false;
        const std::string phase = Phase();
        _out << "frame " << phase << " " << ++_framesIn[phase] << "\n";
        if (_driver && _driver->Errors() > _errors) {
            _errors = _driver->Errors();
            _out << "errors " << _errors << std::endl;
        }
        NoteLevelEnds();
    }

    int Run(Driver& driver) {
        _driver = &driver;
        _out << "start " << (eng::Prefs::WasRestored() ? 1 : 0) << " " << Driver::SavedValue("CurrentLevel")
             << std::endl;
        for (double idle = 0;;) {
            driver.Wait(0.9);
            if (Pellun::Platform::Local().Card()) {
                BotStep(driver);  // an ad over the way: closed first
            } else if (ShopDue()) {
                ShopTrip();
            } else if (_shopDue && (_homeWait += 0.9) < 10) {
                // On the way home, where the shop is.
            } else if (ScreenOpen("GameLivesBuyView")) {
                // Out of lives: the player comes back when they have come back.
                driver.Skip(1800);
                BotStep(driver);
            } else if (ChooseHome()) {
                std::string error;
                driver.Tap("LevelComplete/HomeButton", error);
                _shopDue = Chance(_shopChance);
                _homeWait = 0;
            } else if (BotStep(driver)) {
                idle = 0;
            } else if ((idle += 0.9) > kIdleSeconds) {
                driver.Skip(3600);
                idle = 0;
            }
        }
    }

  private:
    std::string Phase() const {
        if (_purchasing) return "purchase";
        if (_shopping) return "shop";
        if (Driver::FindActive("ChestRewardView")) return "chest";
        if (BotIsPlaying()) return "level";
        for (const char* end : {"LevelComplete", "OutOfTime", "SpaceFull", "LevelFail"})
            if (ScreenOpen(end)) return "level-end";
        if (ScreenOpen("GameMenu")) return "home";
        return "other";
    }

    void NoteLevelEnds() {
        auto* game = eng::SceneManager::FindObjectOfType<ZandrillController>();
        auto* flow = game ? game->Flow() : nullptr;
        if (BotIsPlaying()) _level = Driver::SavedValue("CurrentLevel");
        if (!flow) return;
        const int losses = flow->TimeOuts() + flow->FullTrays();
        if (flow->Wins() > _wins) _out << "won " << _level << std::endl;
        if (losses > _losses) _out << "lost " << _level << std::endl;
        _wins = flow->Wins();
        _losses = losses;
    }

    // Home alone, with a trip to the shop planned.
    bool ShopDue() const { return _shopDue && ScreenOpen("GameMenu") && Driver::FindActive("BarShop"); }

    // On a won level's end screen, now and then home instead of on to the next level.
    bool ChooseHome() {
        eng::Node* home = Driver::FindActive("LevelComplete/HomeButton");
        if (!home || home->LocalScale().x < 0.5f || !_driver->ScreenPointOf(*home)) return false;
        return Chance(_homeChance);
    }

    // Opens the shop, buys a coin pack through the store's test sheet, and goes home again.
    void ShopTrip() {
        _shopDue = false;
        _shopping = true;
        std::string error;
        Driver& d = *_driver;
        if (d.Tap("BarShop", error)) {
            d.Wait(1.2);
            const char* card = kShopCards[std::uniform_int_distribution<size_t>(0, std::size(kShopCards) - 1)(_random)];
            if (d.Tap(fmt::format("{}{}/Buy", kPanel, card), error)) {
                _purchasing = true;
                d.Wait(0.4);
                if (d.Tap(kSheetBuy, error)) _out << "bought " << card << std::endl;
                d.Wait(1.5);
                _purchasing = false;
                d.Wait(2);
            }
            d.Tap("BarHome", error);
            d.Wait(1);
        }
        _shopping = false;
    }

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }

    std::ostream& _out;
    std::mt19937_64 _random;
    Driver* _driver = nullptr;
    std::map<std::string, long> _framesIn;
    uint64_t _reported = 0;
    bool _unconfirmed = false;
    int _errors = 0;
    int _wins = 0;
    int _losses = 0;
    std::string _level;
    double _homeChance = 0;
    double _shopChance = 0;
    bool _shopDue = false;
    double _homeWait = 0;
    bool _shopping = false;
    bool _purchasing = false;
};

}  // namespace

uint64_t SavedStateHash(const std::map<std::string, std::string>& values) {
    // FNV-1a over each key and value with its length, so that no two states run together.
    uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](const std::string& text) {
        for (unsigned char c : std::to_string(text.size()) + ":" + text) hash = (hash ^ c) * 1099511628211ULL;
    };
    for (const auto& [key, value] : values) {
        mix(key);
        mix(value);
    }
    return hash;
}

int RunKillChild(Options options, const std::string& aim, std::ostream& out) {
    KillChild child(options.seed, aim, out);
    options.endOfFrame = [&child] { child.BeforeSave(); };
    options.afterFrame = [&child] { child.AfterFrame(); };
    Driver driver(std::move(options));
    std::string error;
    if (!driver.Launch(error)) {
        out << "cannot-start " << error << std::endl;
        return 1;
    }
    return child.Run(driver);
}

}  // namespace quorrel::drive

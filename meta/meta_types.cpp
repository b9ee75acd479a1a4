/*
 * Ties component classes to the string names under which the engine finds them. Each entry pairs a
 * class, given as the template argument, with a literal; the two are written out separately, so
 * nothing derives one from the other. Adding a type takes its header in the include list and an
 * entry in the function. Plain helper classes such as LivesAnimationController are absent, because
 * code builds them directly.
 */
#include "meta/meta_types.h"

#include "engine/scene/types.h"
#include "meta/chests/chest_reward_container_controller.h"
#include "meta/chests/chest_reward_view.h"
#include "meta/chests/chest_tutorial_view.h"
#include "meta/chests/chest_view.h"
#include "meta/daily_challenge/calendar_view.h"
#include "meta/daily_challenge/dail_challenge_reward_prop_view.h"
#include "meta/daily_challenge/daily_challenge_complete_view.h"
#include "meta/daily_challenge/daily_challenge_menu_view.h"
#include "meta/daily_challenge/daily_challenge_progress_view.h"
#include "meta/daily_challenge/daily_challenge_reward_view.h"
#include "meta/daily_challenge/daily_challenge_view.h"
#include "meta/daily_challenge/day.h"
#include "meta/daily_challenge/week.h"
#include "meta/home/boosts_reward_view.h"
#include "meta/home/game_menu_view.h"
#include "meta/home/leaderboard_view.h"
#include "meta/home/main_menu_view.h"
#include "meta/home/paged_scroll_rect.h"
#include "meta/home/team_view.h"
#include "meta/live_ops/mini_live_ops_info_view.h"
#include "meta/live_ops/mini_live_ops_reward_view.h"
#include "meta/live_ops/mini_live_ops_view.h"
#include "meta/lives/game_lives_buy_view.h"
#include "meta/lives/game_lives_confirm_view.h"
#include "meta/lives/game_lives_status_view.h"
#include "meta/lives/lives_reward_view.h"
#include "meta/lives/lives_view.h"
#include "meta/prompts/game_pause_for_offer.h"
#include "meta/prompts/rate_us_view.h"
#include "meta/streak/streak_info_view.h"
#include "meta/streak/streak_ufo.h"

// The names exist for the engine once this has run, so it has to come before loading content that
// refers to them. Content holds the string: renaming a class alone leaves that content valid,
// while changing a string means changing the content too.
void RegisterMetaTypes() {
    using namespace Pellun::Casual::GameLives;
    // One line per type; each feature adds its own here.
    eng::Types::Register<GameLivesBuyViewRefs>("GameLivesBuyViewRefs");
    eng::Types::Register<GameLivesBuyView>("GameLivesBuyView");
    // No refs entry goes with this one: the widget is a component that lists its own handles in
    // ENG_FIELDS.
    eng::Types::Register<GameLivesStatusView>("GameLivesStatusView");
    eng::Types::Register<GameLivesConfirmViewRefs>("GameLivesConfirmViewRefs");
    eng::Types::Register<GameLivesConfirmView>("GameLivesConfirmView");
    // This screen takes two entries, as its handles live in a refs class of their own, which is
    // the template argument of the view's base.
    eng::Types::Register<LivesViewRefs>("LivesViewRefs");
    eng::Types::Register<LivesView>("LivesView");
    eng::Types::Register<LivesRewardViewRefs>("LivesRewardViewRefs");
    eng::Types::Register<LivesRewardView>("LivesRewardView");
    eng::Types::Register<PagedScrollRect>("PagedScrollRect");
    eng::Types::Register<GameMenuViewRefs>("GameMenuViewRefs");
    eng::Types::Register<GameMenuView>("GameMenuView");
    eng::Types::Register<MainMenuViewRefs>("MainMenuViewRefs");
    eng::Types::Register<MainMenuView>("MainMenuView");
    eng::Types::Register<TeamViewRefs>("TeamViewRefs");
    eng::Types::Register<TeamView>("TeamView");
    eng::Types::Register<LeaderboardViewRefs>("LeaderboardViewRefs");
    eng::Types::Register<LeaderboardView>("LeaderboardView");
    eng::Types::Register<BoostsRewardViewRefs>("BoostsRewardViewRefs");
    eng::Types::Register<BoostsRewardView>("BoostsRewardView");
    // Spelled out in full because no using directive here opens the Streak namespace; the
    // registered string leaves the namespace out.
    eng::Types::Register<Pellun::Casual::Streak::StreakInfoViewRefs>("StreakInfoViewRefs");
    eng::Types::Register<Pellun::Casual::Streak::StreakInfoView>("StreakInfoView");
    eng::Types::Register<Pellun::Casual::Quorrel::StreakUfoRefs>("StreakUfoRefs");
    eng::Types::Register<Pellun::Casual::Prompts::RateUsViewRefs>("RateUsViewRefs");
    eng::Types::Register<Pellun::Casual::Offer::GamePauseForOfferViewRefs>("GamePauseForOfferViewRefs");
    eng::Types::Register<Pellun::Casual::Offer::GamePauseForOfferView>("GamePauseForOfferView");
    // The component with the resume rules, separate from the view it opens: its handle field
    // points at a GamePauseForOfferView, so the screen needs this entry as well as those of the
    // view and its refs.
    eng::Types::Register<Pellun::Casual::Offer::GamePauseForOffer>("GamePauseForOffer");
    eng::Types::Register<Pellun::Casual::Prompts::RateUsView>("RateUsView");
    // Level chests and star chests have classes of their own, for the view and the tutorial alike,
    // so there are four entries.
    eng::Types::Register<LevelChestView>("LevelChestView");
    eng::Types::Register<StarChestView>("StarChestView");
    eng::Types::Register<LevelChestTutorialView>("LevelChestTutorialView");
    eng::Types::Register<StarChestTutorialView>("StarChestTutorialView");
    eng::Types::Register<ChestRewardViewRefs>("ChestRewardViewRefs");
    eng::Types::Register<ChestRewardView>("ChestRewardView");
    eng::Types::Register<MiniLiveOpsViewRefs>("MiniLiveOpsViewRefs");
    eng::Types::Register<MiniLiveOpsView>("MiniLiveOpsView");
    eng::Types::Register<MiniLiveOpsInfoViewRefs>("MiniLiveOpsInfoViewRefs");
    eng::Types::Register<MiniLiveOpsInfoView>("MiniLiveOpsInfoView");
    eng::Types::Register<MiniLiveOpsRewardViewRefs>("MiniLiveOpsRewardViewRefs");
    eng::Types::Register<MiniLiveOpsRewardView>("MiniLiveOpsRewardView");
    eng::Types::Register<ChestRewardContainerRefs>("ChestRewardContainerRefs");
    eng::Types::Register<ChestRewardContainerController>("ChestRewardContainerController");
    using namespace Pellun::Casual::DailyChallenge;
    // The strings carry no namespace, so a short name such as Day has to stay unique across all
    // features. The using directive just above serves the unqualified names that follow it; the
    // calendar types sit in another namespace and are still qualified.
    eng::Types::Register<Pellun::Casual::CalendarSystem::Day>("Day");
    eng::Types::Register<Pellun::Casual::CalendarSystem::Week>("Week");
    eng::Types::Register<Pellun::Casual::CalendarSystem::CalendarView>("CalendarView");
    eng::Types::Register<DailyChallengeProgressView>("DailyChallengeProgressView");
    eng::Types::Register<DailyChallengeMenuView>("DailyChallengeMenuView");
    eng::Types::Register<DailyChallengeViewRefs>("DailyChallengeViewRefs");
    eng::Types::Register<DailyChallengeView>("DailyChallengeView");
    eng::Types::Register<DailyChallengeCompleteViewRefs>("DailyChallengeCompleteViewRefs");
    eng::Types::Register<DailyChallengeCompleteView>("DailyChallengeCompleteView");
    eng::Types::Register<DailyChallengeRewardViewRefs>("DailyChallengeRewardViewRefs");
    eng::Types::Register<DailyChallengeRewardView>("DailyChallengeRewardView");
    // Class and string share this spelling, and the string has to keep it for as long as content
    // uses it.
    eng::Types::Register<Pellun::Casual::Quorrel::DailChallengeRewardPropView>("DailChallengeRewardPropView");
}

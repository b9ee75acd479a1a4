#include "meta/meta_types.h"

#include "engine/scene/types.h"
#include "meta/lives/game_lives_buy_view.h"
#include "meta/lives/game_lives_confirm_view.h"
#include "meta/lives/game_lives_status_view.h"
#include "meta/lives/lives_reward_view.h"
#include "meta/lives/lives_view.h"

void RegisterMetaTypes() {
    using namespace Pellun::Casual::GameLives;
    // One line per type; each feature adds its own here.
    eng::Types::Register<GameLivesBuyViewRefs>("GameLivesBuyViewRefs");
    eng::Types::Register<GameLivesBuyView>("GameLivesBuyView");
    eng::Types::Register<GameLivesStatusView>("GameLivesStatusView");
    eng::Types::Register<GameLivesConfirmViewRefs>("GameLivesConfirmViewRefs");
    eng::Types::Register<GameLivesConfirmView>("GameLivesConfirmView");
    eng::Types::Register<LivesViewRefs>("LivesViewRefs");
    eng::Types::Register<LivesView>("LivesView");
    eng::Types::Register<LivesRewardViewRefs>("LivesRewardViewRefs");
    eng::Types::Register<LivesRewardView>("LivesRewardView");
}

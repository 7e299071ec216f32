// Server code 239: what a blow did to each fighter it touched (a miss, an art caption floating over the
// fighter, a mark the step and the presentation show for a while, a ticker notice, a turn towards the
// attacker). Only display fields are written here.
#include "battle/combat_effects.h"

#include <array>
#include <string>

#include "battle/battle_grid.h"
#include "battle/fight_state.h"
#include "battle/hero_actions.h"
#include "battle/receiver_shared.h"
#include "common/format.h"
#include "common/ranges.h"
#include "services/ticker.h"

namespace {

const std::string& MissText() {
  return GB("未命中");
}

// The art shown by effects 48..58.
const std::string& ArtCaption(int32_t index) {
  static const std::array<const std::string*, 11> captions = {
      &GB("金钟罩"),   &GB("铁布衫"),   &GB("凌波微步"), &GB("乾坤挪移"), &GB("狮子吼"),   &GB("易筋经"),
      &GB("吸星大法"), &GB("北冥神功"), &GB("太极拳"),   &GB("九阳神功"), &GB("独孤九剑"),
  };
  return *captions[static_cast<size_t>(index)];
}

// The art and what it did, for effects 70..83; 73 shows nothing.
const std::string& EffectCaption(int32_t index) {
  static const std::array<const std::string*, 14> captions = {
      &GB("回春诀[回复]"),   &GB("追魂掌[命中]"),   &GB("穿心剑[命中]"), &GB(""),
      &GB("破军拳[倍伤]"),   &GB("血影刀[吸血]"),   &GB("狂风刀[狂暴]"), &GB("金刚身[铁甲]"),
      &GB("不动明王[无敌]"), &GB("化血神功[化血]"), &GB("反震诀[反伤]"), &GB("五毒掌[毒气攻心]"),
      &GB("化功大法[化内]"), &GB("嗜血爪[吸血]"),
  };
  return *captions[static_cast<size_t>(index)];
}

// The eight-byte art name of effect 47.
const std::string& HorseArtCaption() {
  return GB("驯马神技");
}

// The ticker notices of effects 44..46.
const std::string& EffectNotice(int32_t effect) {
  switch (effect) {
    case 44:
      return GB("回春诀.回补精气神");
    case 45:
      return GB("金刚身.强化防御效果");
    default:
      return GB("狂风刀.强化攻击力");
  }
}

void StartMissCaption(Human& h) {
  h.BounceText.assign(MissText());
  h.BounceX = h.ScreenX + 110;
  h.BounceOffset = h.ScreenY - 12;
  h.BounceStep = 1;
}

void ApplyPersonEffect(Human& h, int32_t e) {
  const int32_t x = h.ScreenX, y = h.ScreenY;
  if (Within(e, 1, 19)) StartMissCaption(h);
  if (e == 47) {
    h.LiftTextB.assign(HorseArtCaption());
    h.LiftXB = x + 100;
    h.LiftOffsetB = y + 30;
    h.LiftStepB = 1;
  }
  if (Within(e, 48, 58)) {
    h.BlinkText.assign(ArtCaption(e - 48));
    h.BlinkX = x + 120;
    h.BlinkY = y + 30;
    h.BlinkStep = 1;
  }
  if (e == 70 || Within(e, 74, 83)) {
    h.LiftTextA.assign(EffectCaption(e - 70));
    h.LiftXA = x + 110;
    h.LiftOffsetA = y - 12;
    h.LiftStepA = 1;
  }
  if (e == 71 || e == 72) {
    h.LiftTextC.assign(EffectCaption(e - 70));
    h.LiftXC = x + 120;
    h.LiftOffsetC = y;
    h.LiftStepC = 1;
  }
  if (Within(e, 44, 46)) PostTicker(EffectNotice(e), 2);
  const uint8_t code = static_cast<uint8_t>(e);
  if (e == 17 || e == 19 || Within(e, 21, 33) || Within(e, 59, 62)) h.EffectMarkA = code;
  if (e == 18) h.IndicatorTimer1 = code;
  if (e == 20) {
    h.IndicatorPicture1 = code;
    h.HitToggle = 0;
  }
  if (Within(e, 34, 46) || e == 73) h.EffectMarkB = code;
}

void ApplyNpcEffect(Human& h, int32_t e) {
  if (Within(e, 1, 19)) StartMissCaption(h);
  const uint8_t code = static_cast<uint8_t>(e);
  if (e == 17) h.EffectMarkA = code;
  if (e == 18) h.IndicatorTimer1 = code;
  if (e == 19) h.IndicatorValue1 = code;
  if (e == 20) {
    h.IndicatorPicture1 = code;
    h.HitToggle = 0;
  }
}

}  // namespace

// 239: records of d fighter id, b effect code; a shorter tail is ignored.
void CombatEffects(TQM_Fight& fight, const std::string& body) {
  const BattleBody bytes(body);
  for (size_t k = 0; k < body.size() / 5; ++k) {
    const int32_t id = bytes.Int(5 * k);
    const uint8_t effect = bytes.Byte(5 * k + 4);
    if (effect == 0) continue;
    // An NPC slot outside the camp raises and ends the message; an id nobody carries is passed over.
    const FighterRef ref = ResolveFighter(fight, id);
    if (ref.camp == 1) {
      ApplyPersonEffect(fight.CampOne[static_cast<size_t>(ref.slot)], effect);
      TurnTowardsAttacker(fight, 0, effect, ref.slot, body);
    } else if (ref.camp == 2) {
      ApplyNpcEffect(fight.CampTwo[static_cast<size_t>(ref.slot)], effect);
      TurnTowardsAttacker(fight, 1, effect, ref.slot, body);
      MarkHorseCapture(fight, effect, ref.slot);
    }
  }
}

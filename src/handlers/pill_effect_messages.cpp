// Message 188's pill effects and small values (78, 91..95, 98, 99): the lottery draw number, the defence
// pills and the timed effects of the advanced-skill model, the exchange and trade points, the start of
// stone making, the study doubling pill's expiry and the tokens' remaining time.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "features/kit/high_level_skill.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/second_level_rows.h"
#include "platform/clock.h"
#include "services/growth_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

constexpr uint8_t kPillStarted = 1;
constexpr int32_t kPillDefenceGain = 200;
// The stone maker's pointer: its file and the system pointer slot (and kind) it is loaded into.
constexpr int32_t kStoneMakerCursorSlot = 15;
constexpr const char* kStoneMakerCursorFile = "cursor\\cur40_02.ani";
// Effects 2..5 exclude each other: starting one stops the others silently.
constexpr int32_t kFirstExclusiveEffect = 2;
constexpr int32_t kLastExclusiveEffect = 5;
// The longest study pill duration taken from the server, in days (about a hundred years); a longer or
// non-finite one is not a date.
constexpr double kPillMaxDays = 36500.0;

// The names of defence pills 1..4 and their start texts' gains.
const std::string& PillName(int32_t pill) {
  switch (pill) {
    case 1:
      return GB("烈日丹");
    case 2:
      return GB("月痕丹");
    case 3:
      return GB("星梦丹");
    default:
      return GB("寒冰丹");
  }
}

const std::string& PillGainText(int32_t pill) {
  switch (pill) {
    case 1:
      return GB(" 日防加200");
    case 2:
      return GB(" 月防加200");
    case 3:
      return GB(" 星防加200");
    default:
      return GB(" 冰防加200");
  }
}

// The start or end text of timed effect 1..17 (16 and 17 have none).
std::string TimedEffectText(int32_t effect, bool started) {
  const std::string& startText = GB("药效开始");
  const std::string& endText = GB("药效结束");
  const std::string& name = [effect]() -> const std::string& {
    static const std::string kNone;
    switch (effect) {
      case 1:
        return GB("自修加倍丹");
      case 2:
        return GB("海洋之心");
      case 3:
        return GB("圣洁之心");
      case 4:
        return GB("热血之心");
      case 5:
        return GB("涌泉之心");
      case 6:
        return GB("正露丸");
      case 7:
        return GB("战斗狼烟");
      case 8:
        return GB("朝阳无极丹");
      case 9:
        return GB("烈阳乾坤丹");
      case 10:
        return GB("炽阳扭转丹");
      case 11:
        return GB("幸运之星");
      case 12:
        return GB("无敌幸运之星");
      case 13:
        return GB("自修加倍丹(大)");
      default:
        return kNone;
    }
  }();
  if (effect == 14) return started ? GB("无极武卷开始使用") : GB("无极武卷结束使用");
  if (effect == 15) return started ? GB("无极铠卷开始使用") : GB("无极铠卷结束使用");
  if (name.empty()) return {};
  return name + (started ? startText : endText);
}

void HandleLotteryDrawNumber(THandlerContext& ctx, TBodyReader& reader) {
  ctx.stage.LotteryDrawNumber = reader.Named("draw number").Word();
}

// Pills 1..4 start (state 1) or end (any other state) their defence timer; pills 1..3 raise the sun,
// moon and star defence by 200 while they run. The defence changes only when the timer's state does, so
// a repeated start or end leaves the totals as they are. Other pill numbers are ignored.
void HandleDefencePillState(TBodyReader& reader) {
  const int32_t pill = reader.Named("pill").Byte();
  const bool started = reader.Named("pill state").Byte() == kPillStarted;
  if (pill < 1 || pill > Tmav_HighLevelSkill::kDefencePills) return;
  const auto index = static_cast<size_t>(pill - 1);
  uint32_t& timer = Tmav_HighLevelSkill::PillTicks[index];
  const bool wasRunning = timer != 0;
  timer = started ? std::max<uint32_t>(FrameTick, 1) : 0;
  if (pill <= 3 && started != wasRunning) {
    int32_t& total = Tmav_HighLevelSkill::DefenceTotals[index];
    total = static_cast<int32_t>(std::clamp<int64_t>(
        int64_t{total} + (started ? kPillDefenceGain : -kPillDefenceGain), INT32_MIN, INT32_MAX));
  }
  PostTicker(PillName(pill) + (started ? GB("药效开始") + PillGainText(pill) : GB("药效结束")));
}

void HandleExchangePoints(TBodyReader& reader) {
  const uint16_t points = reader.Named("points").Word();
  if (qo_Role != nullptr) qo_Role->ExchangePoints = points;
}

// The trade points of a side go to the open player trade while the trade may run (the trade switch on,
// the learning, practice, shop and composition windows closed).
void HandleTradePoints(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t role = reader.Named("role id").Long();
  const uint16_t points = reader.Named("points").Word();
  if (!TradeGateOpen(ctx, false) || VO_PlayerTradeHandle == nullptr) return;
  const bool own = qo_Role != nullptr && static_cast<uint32_t>(role) == qo_Role->OwnId;
  (own ? VO_PlayerTradeHandle->OwnTradePoints : VO_PlayerTradeHandle->PartnerTradePoints) = points;
}

// The server let stone making start: the stone maker (which the stone-making item opened) takes the tick
// and the pointer becomes the stone maker's. Without the window there is nothing to start.
void HandleStoneMakerStart(TBodyReader& /*reader*/) {
  if (GrowthServices == nullptr || !GrowthServices->StoneMakerExists()) return;
  GrowthServices->SetStoneMakerWorkTicks(FrameTick);
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kStoneMakerCursorSlot, kStoneMakerCursorFile);
}

void HandleTimedEffectState(TBodyReader& reader) {
  const int32_t effect = reader.Named("effect").Byte();
  const bool started = reader.Named("effect state").Byte() == kPillStarted;
  if (effect < 1 || effect > Tmav_HighLevelSkill::kTimedEffects) return;
  if (started) {
    if (effect >= kFirstExclusiveEffect && effect <= kLastExclusiveEffect) {
      for (int32_t other = kFirstExclusiveEffect; other <= kLastExclusiveEffect; ++other) {
        Tmav_HighLevelSkill::SetTimedEffectTick(other, 0);
      }
    }
    Tmav_HighLevelSkill::SetTimedEffectTick(effect, FrameTick);
  } else {
    Tmav_HighLevelSkill::ClearTimedEffect(effect);
  }
  // Effects 16 and 17 have no text to tell.
  const std::string text = TimedEffectText(effect, started);
  if (!text.empty()) PostTicker(text);
}

// The study doubling pill's expiry: now plus the duration in days. A duration that is not a finite
// number is refused; one beyond a century or below zero is held to that range.
void HandleStudyDoublingPill(TBodyReader& reader) {
  const double days = reader.Named("duration").Double();
  if (!std::isfinite(days)) return;
  const double now = SystemTimeToDateTime(GetLocalTime());
  Tmav_HighLevelSkill::StudyPillExpiry = now + std::clamp(days, 0.0, kPillMaxDays);
  Tmav_HighLevelSkill::StudyPillNoticeTick = FrameTick;
  // Effect 13 runs from now until the expiry; the model's tick ends it.
  Tmav_HighLevelSkill::SetTimedEffectTick(13, std::max<uint32_t>(FrameTick, 1));
  PostTicker(GB("自修加倍丹(大)期限至") + DateTimeToDisplayText(Tmav_HighLevelSkill::StudyPillExpiry));
}

void HandleEffectRemaining(TBodyReader& reader) {
  if (reader.AtEnd()) return;
  const uint8_t kind = reader.Byte();
  if (kind == 0 || kind > 2) return;
  const uint16_t minutes = reader.Named("minutes").Word();
  PostTicker((kind == 1 ? GB("根骨令牌") : GB("胆识令牌")) + GB("效果剩余约") + Format("%d", minutes / 60) +
             GB("小时") + Format("%d", minutes % 60) + GB("分"));
}

constexpr TSubCodeRow kPillEffectRows[] = {
    {78, "HandleLotteryDrawNumber", 1, AfterSubCode<HandleLotteryDrawNumber>},
    {91, "HandleDefencePillState", 1, AfterSubCode<HandleDefencePillState>},
    {92, "HandleExchangePoints", 1, AfterSubCode<HandleExchangePoints>},
    {93, "HandleTradePoints", 1, AfterSubCode<HandleTradePoints>},
    {94, "HandleStoneMakerStart", 1, AfterSubCode<HandleStoneMakerStart>},
    {95, "HandleTimedEffectState", 1, AfterSubCode<HandleTimedEffectState>},
    {98, "HandleStudyDoublingPill", 1, AfterSubCode<HandleStudyDoublingPill>},
    {99, "HandleEffectRemaining", 1, AfterSubCode<HandleEffectRemaining>},
};

}  // namespace

std::span<const TSubCodeRow> PillEffectRows() {
  return kPillEffectRows;
}

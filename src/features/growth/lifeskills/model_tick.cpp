// The advanced life-skill model's step once per main-loop tick: the porter's automatic deposits, the
// practice repetition, the reminder of the work item in use, the ends of the four defence timers and of
// the seventeen timed effects. Every step only compares stored ticks with the clock and acts when a time
// has run out.
#include <array>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "services/ticker.h"

namespace {

using TickSkill = Tmav_HighLevelSkill;

// The test against this is strict, so a porter round starts on the first tick more than 5000 ms
// after the previous one.
constexpr uint32_t kTickPorterRoundMs = 5000;
// Both the threshold and the amount sent: an entry with 120 free pieces qualifies and 50 are sent,
// while one with 49 is left alone.
constexpr int32_t kTickPorterBatch = 50;
constexpr uint8_t kTickPorterBankMode = 1;
constexpr uint8_t kTickPorterBankKind = 0;
constexpr uint32_t kTickReminderMs = 600000;
constexpr uint32_t kTickDefenceTimerMs = 1200000;
constexpr uint8_t kTickEndAction = 2;
// Effect 13 runs until the date-time StudyPillExpiry rather than for a fixed time.
constexpr int32_t kTickDatedEffect = 13;

// Effect n sits at index n - 1, and that number is also what goes to the server, so a row inserted
// in the middle would renumber the effects after it. The zero duration of row 13 is never
// compared, because that effect ends by date.
const std::array<TickSkill::TTimedEffectRow, TickSkill::kTimedEffects> kTickEffectRows = {{
    {7200000, true, true, "自修加倍丹药效结束"},
    {600000, true, true, "海洋之心药效结束"},
    {600000, true, true, "圣洁之心药效结束"},
    {600000, true, true, "热血之心药效结束"},
    {600000, true, true, "涌泉之心药效结束"},
    {180000, true, true, "正露丸药效结束"},
    {1800000, true, true, "战斗狼烟药效结束"},
    {1800000, true, true, "朝阳无极丹药效结束"},
    {900000, true, true, "烈阳乾坤丹药效结束"},
    {300000, true, true, "炽阳扭转丹药效结束"},
    {7200000, true, true, "幸运之星药效结束"},
    {43200000, true, true, "无敌幸运之星药效结束"},
    {0, false, true, "自修加倍丹(大)药效结束"},
    {600000, false, false, ""},
    {600000, false, false, ""},
    {1200000, false, true, ""},
    {1200000, false, true, ""},
}};

// PorterTick is both the hired flag and the start of the current round; zero means no porter. The
// unsigned subtraction survives a wrap of the clock: start 0xFFFFFF00 and now 0x1400 give 0x1500,
// that is 5376 ms.
void TickPorter(uint32_t now) {
  if (TickSkill::PorterTick == 0 || now - TickSkill::PorterTick <= kTickPorterRoundMs) return;
  // Stamped before the role is checked, so a round that finds no role is used up and the next try
  // comes a full interval later.
  TickSkill::PorterTick = now;
  if (qo_Role == nullptr) return;
  for (const TPorterEntry& entry : TickSkill::PorterEntries) {
    if (entry.item == 0 || qo_Role->CountFreeItem(entry.item) < kTickPorterBatch) continue;
    if (qo_MsgSender != nullptr) {
      if (TickSkill::PorterMode == kTickPorterBankMode) {
        qo_MsgSender->SendDepositItem(kTickPorterBankKind, entry.item, entry.secondValue, entry.grade,
                                      kTickPorterBatch);
      } else {
        qo_MsgSender->SendPorterStore(entry.item, entry.secondValue, entry.grade, kTickPorterBatch);
      }
    }
    PostTicker(GB("脚夫正在帮你存放东西"));
  }
}

void TickWorkReminder() {
  if (TickSkill::WorkItemNoticeTick == 0 || FrameTick - TickSkill::WorkItemNoticeTick <= kTickReminderMs)
    return;
  PostTicker(TickSkill::WorkItemName + GB(" 使用中"));
  // Restarting the tick makes the reminder repeat every ten minutes for as long as the tick stays
  // nonzero.
  TickSkill::WorkItemNoticeTick = FrameTick;
}

void TickDefenceTimers(uint32_t now) {
  for (int32_t timer = 1; timer <= TickSkill::kDefencePills; ++timer) {
    const uint32_t start = TickSkill::PillTicks[static_cast<size_t>(timer - 1)];
    // A timer that has run out asks for its end on every tick until the server's end notice clears it.
    if (start == 0 || now - start < kTickDefenceTimerMs) continue;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd74(static_cast<uint8_t>(timer), kTickEndAction);
  }
}

// The dated effect follows the local system clock and ignores start, though the caller still needs
// a nonzero start to get here. The others measure elapsed frame ticks.
bool TickEffectRanOut(int32_t effect, uint32_t start, uint32_t now) {
  if (effect == kTickDatedEffect) return SystemTimeToDateTime(GetLocalTime()) > TickSkill::StudyPillExpiry;
  return now - start > TickSkill::TimedEffectRow(effect).durationMs;
}

void TickTimedEffects(uint32_t now) {
  for (int32_t effect = 1; effect <= TickSkill::kTimedEffects; ++effect) {
    const uint32_t start = TickSkill::TimedEffectTick(effect);
    if (start == 0 || !TickEffectRanOut(effect, start, now)) continue;
    // Cleared before anything is sent or posted, so an effect ends once, unlike the defence
    // timers, which keep asking.
    TickSkill::ClearTimedEffect(effect);
    if (effect == kTickDatedEffect) TickSkill::StudyPillExpiry = 0;
    const TickSkill::TTimedEffectRow& row = TickSkill::TimedEffectRow(effect);
    if (row.sendsEnd && qo_MsgSender != nullptr) {
      qo_MsgSender->SendServiceCmd80(static_cast<uint8_t>(effect), kTickEndAction, 0, 0, 0);
    }
    if (row.postsNotice) PostTicker(Utf8ToGb(row.notice));
  }
}

}  // namespace

void Tmav_HighLevelSkill::Tick() {
  const uint32_t now = FrameTick;
  TickPorter(now);
  StepPractice();
  TickWorkReminder();
  TickDefenceTimers(now);
  TickTimedEffects(now);
}

// A number outside the table yields a default row with static lifetime, so callers can hold the
// reference without checking.
const Tmav_HighLevelSkill::TTimedEffectRow& Tmav_HighLevelSkill::TimedEffectRow(int32_t effect) {
  static const TTimedEffectRow kNone;
  if (effect < 1 || effect > kTimedEffects) return kNone;
  return kTickEffectRows[static_cast<size_t>(effect - 1)];
}

// The body is a run of byte pairs, code then level. Bytes 3, 5, 9 set entry 2 to level 5 and drop
// the unpaired 9. Codes of zero or beyond the array are skipped, and entries not named keep their
// level.
void Tmav_HighLevelSkill::ApplyBonusLevels(std::string_view body) {
  for (size_t at = 0; at + 1 < body.size(); at += 2) {
    const auto code = static_cast<uint8_t>(body[at]);
    if (code >= 1 && code <= ZoneBonusLevels.size())
      ZoneBonusLevels[code - 1] = static_cast<uint8_t>(body[at + 1]);
  }
}

bool Tmav_HighLevelSkill::PorterHired() {
  return PorterTick != 0;
}

// Zeroing the tick is what stops the rounds; entries and mode go with it so that nothing carries
// over to the next hire.
void Tmav_HighLevelSkill::ClearPorterState() {
  PorterTick = 0;
  PorterEntries = {};
  PorterMode = 0;
}

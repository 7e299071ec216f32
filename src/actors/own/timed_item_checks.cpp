// The own character's timed items: the per-frame check of the own person (the battle-state timer, the
// effects that ran out, the training pills that end on leaving the training cave) and the automatic use
// of the next training pill from the short-cut pages. The timers run on the frame tick, never on the calendar
// clock, so that a change of the system's date cannot end or prolong an effect.
#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "common/format.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "services/hud_services.h"
#include "services/ticker.h"

namespace {

constexpr uint16_t kTrainingPill = 28203;
constexpr uint16_t kInnerTrainingPill = 28204;
constexpr uint32_t kPillEffectMs = 7200u * 1000u;
constexpr uint16_t kFirstCaveScene = 13000;
constexpr uint16_t kLastCaveScene = 13185;

bool InTrainingCave(uint16_t scene) {
  return scene >= kFirstCaveScene && scene <= kLastCaveScene;
}

// One of the two pills: its item, effect timer, automatic-use flag and notices.
struct TPill {
  uint16_t item;
  size_t timer;
  bool Tqo_Role::*autoUse;
  const std::string& stopped;
  const std::string& started;
  const std::string& ranOut;
  const std::string& leftCave;
};

TPill TrainingPill() {
  return {kTrainingPill,
          1,
          &Tqo_Role::AutoTrainingPill,
          GB("停止,自动使用「练功丹」"),
          GB("「练功丹」药效开始"),
          GB("「练功丹」药效已过"),
          GB("离开练功山洞，「练功丹」药效结束")};
}

TPill InnerTrainingPill() {
  return {kInnerTrainingPill,
          2,
          &Tqo_Role::AutoInnerTrainingPill,
          GB("停止,自动使用「内力练功丹」"),
          GB("「内力练功丹」药效开始"),
          GB("「内力练功丹」药效已过"),
          GB("离开练功山洞，「内力练功丹」药效结束")};
}

bool PillOnBar(const Tqo_Role& role, uint16_t item) {
  return std::any_of(role.QuickBar.begin(), role.QuickBar.end(),
                     [item](const QuickBarEntry& entry) { return entry.item == item; });
}

// The short-cut pages are searched page by page: all eight entries of the bar shown are tested before
// the bar moves on, so that every page is looked at and the bar ends on the pill's page. Without a pill
// on any page automatic use ends; otherwise the first pill of the bar is used and taken off it.
void AutoUsePill(Tqo_Role& role, const TPill& pill) {
  bool found = PillOnBar(role, pill.item);
  for (int32_t pass = 1; pass < kShortcutPages && !found; ++pass) {
    if (HudServices == nullptr) break;
    HudServices->NextShortcutPage();
    found = PillOnBar(role, pill.item);
  }
  if (!found) {
    role.*pill.autoUse = false;
    PostTicker(pill.stopped);
  }
  for (int32_t index = 0; index < kQuickBarEntries; ++index) {
    const QuickBarEntry entry = role.QuickBar[static_cast<size_t>(index)];
    if (entry.item != pill.item) continue;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendUseItem(entry.item, entry.valueWord, entry.uses, 0, 1);
    role.EffectTimers[pill.timer].Start(kPillEffectMs);
    PostTicker(pill.started);
    role.RemoveFromQuickBar(index);
    return;
  }
}

// Steps 3 to 5 of the check for one pill.
void CheckPill(Tqo_Role& role, const TPill& pill, uint16_t scene) {
  const bool inCave = InTrainingCave(scene);
  if (role.*pill.autoUse && !inCave) {
    role.*pill.autoUse = false;
    PostTicker(pill.stopped);
  }
  KTime& timer = role.EffectTimers[pill.timer];
  if (role.*pill.autoUse && !timer.Running() && inCave) AutoUsePill(role, pill);
  if (!timer.Running()) return;
  if (timer.Due()) {
    PostTicker(pill.ranOut);
    timer.Stop();
  } else if (!inCave) {
    PostTicker(pill.leftCave);
    timer.Stop();
  }
}

}  // namespace

void Tqo_Role::AutoUseTrainingPill() {
  AutoUsePill(*this, TrainingPill());
}

void Tqo_Role::AutoUseInnerTrainingPill() {
  AutoUsePill(*this, InnerTrainingPill());
}

void Tqo_Man::CheckTimedItems() {
  if (qo_Role == nullptr || static_cast<uint32_t>(PersonId) != qo_Role->OwnId) return;
  if (IsHiddenKind()) return;
  CheckOwnTimedItems(*qo_Role, SceneId);
}

void CheckOwnTimedItems(Tqo_Role& role, uint16_t scene) {
  if (role.BattleStateTimer.Due()) {
    if (qo_Commute != nullptr) qo_Commute->QueueMessage(BattleStateOverRequest());
    role.BattleStateTimer.Stop();
  }
  KTime& evilPill = role.EffectTimers[0];
  if (evilPill.Due()) {
    PostTicker(GB("「煞气不减丹」药效已过"));
    evilPill.Stop();
  }
  CheckPill(role, TrainingPill(), scene);
  CheckPill(role, InnerTrainingPill(), scene);
}

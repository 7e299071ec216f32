// The automation panel's tick: automatic rest and item use by thresholds in battle, the two timed item
// rows, and the steps of the destination lock, auto compose and the batch card recharge window.
#include <cstdint>

#include "actors/own/own_role.h"
#include "battle/battle_commands.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "services/automation_services.h"
#include "services/scene_services.h"
#include "tools/plug_in.h"
#include "tools/plug_in_batchrecharge.h"

namespace {

// Passed to RunBattleCommand by the automatic rest in TickAutoUse.
constexpr uint8_t kRestCommand = 9;
// The arena battle in which the battle engine refuses rest.
constexpr uint8_t kArenaBattleKind = 12;
constexpr uint8_t kArenaBattleMode = 3;
constexpr int32_t kArenaBattleNumber = 100;
constexpr int32_t kArenaScene = 2807;
// Bag choices of UseItemOfId: bag 3 only; bag 3, then bag 4.
constexpr int32_t kThirdBag = 1;
constexpr int32_t kThirdThenFourthBag = 3;

// value / maximum below 0.2; a maximum of 0 (or less) counts as below.
bool BelowFifth(int32_t value, int32_t maximum) {
  // 19 of 100 gives 95 < 100 and is below; 20 of 100 gives 100 and is not. The product is taken in
  // 64 bits because five times a large value would overflow 32.
  return maximum <= 0 || 5 * static_cast<int64_t>(value) < maximum;
}

bool OwnSideFighting() {
  return QM_Fight != nullptr && QM_Fight->CampOneCount >= 1;
}

int32_t CurrentSceneNumber() {
  // Without the scene service the number is 0, which differs from kArenaScene, so RestAllowed then
  // permits rest.
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

}  // namespace

// References to the panel's own controls, so a change made through a row, such as unticking its
// box, reaches the panel itself.
struct TForm3::StatRowControls {
  TPanelCheckBox& box;
  TPanelComboBox& list;
  TPanelLabel& label;
  TPanelEdit& threshold;
};

TForm3::StatRowControls TForm3::Row(StatRow row) {
  constexpr int32_t kFirstBox = 2, kFirstList = 1, kFirstThreshold = 4;
  const int32_t r = static_cast<int32_t>(row);
  // Row value 0 gives CheckBox 2, ComboBox 1, lbl 1 and Edit 4; value 4 gives CheckBox 6, ComboBox
  // 5, lbl 5 and Edit 8.
  return {CheckBox(kFirstBox + r), ComboBox(kFirstList + r), lbl(1 + r), Edit(kFirstThreshold + r)};
}

namespace {
// The own character's value that a row watches.
int32_t WatchedValue(const Tqo_Role& role, TForm3::StatRow row) {
  // Row names and role fields do not pair up by name: kSpiritRow reads Energy, and Spirit belongs
  // to kGodRow.
  switch (row) {
    case TForm3::kLifeRow:
      return role.Health;
    case TForm3::kInnerPowerRow:
      return role.InnerForce;
    case TForm3::kKillRow:
      return role.KillingAura;
    case TForm3::kSpiritRow:
      return role.Energy;
    case TForm3::kGodRow:
      return role.Spirit;
  }
  return 0;
}
}  // namespace

void TForm3::Tick() {
  // A disabled panel stops every step below, including the one that unlocks the destination tree.
  if (PanelEnabled == 0) return;
  TickAutoUse();
  TickTeleportLock();
  TickCompose();
  if (Form4 != nullptr) Form4->Step();
}

void TForm3::TickAutoUse() {
  if (OwnSideFighting() && qo_Role != nullptr) {
    const Tqo_Role& role = *qo_Role;
    const int32_t detection = EditValue(Edit(1));
    // A negative interval is refused before the conversion to unsigned, where it would become a
    // very long wait.
    if (detection >= 0 && detectionTimer_.HasElapsed(static_cast<uint32_t>(detection))) {
      detectionTimer_.Restart();
      TPanelEdit& restLow = Edit(2);
      TPanelEdit& restHigh = Edit(3);
      if (CheckBox(1).checked && !restHigh.text.empty() && !restLow.text.empty() && RestAllowed()) {
        // An upper limit above MaxHealth is emptied. This pass still goes on, but the next one
        // finds the entry empty and skips rest until it is filled again.
        if (EditValue(restHigh) > role.MaxHealth) restHigh.text.clear();
        if (role.Health < EditValue(restLow)) {
          if (BelowFifth(role.Energy, role.MaxEnergy) || BelowFifth(role.Spirit, role.MaxSpirit)) {
            // With Energy or Spirit below a fifth, rest is switched off rather than postponed: the
            // player has to tick the box again.
            CheckBox(1).checked = false;
          } else if (restThrottle_.HasElapsed(kRestThrottleMs)) {
            // Restarted only when the command is really given, so the throttle measures the time
            // between two rest commands.
            restThrottle_.Restart();
            RunBattleCommand(kRestCommand, false);
          }
        }
      }
      // The rows are independent, so one pass can use several items. A row acts strictly below its
      // threshold: with 50 entered, 49 uses an item and 50 does not.
      for (StatRow row : {kLifeRow, kInnerPowerRow, kKillRow, kSpiritRow, kGodRow}) {
        const StatRowControls c = Row(row);
        if (c.box.checked && !c.threshold.text.empty() && WatchedValue(role, row) < EditValue(c.threshold))
          UseStatItem(row, true);
      }
    }
  }
  struct TimedRow {
    TvoTime_New& timer;
    int32_t interval;
    int32_t box;
  };
  // These two rows run outside battle as well. The timers are held by reference, so Restart acts
  // on the panel's own.
  const TimedRow timedRows[] = {{timedUseTimer1_, 10, 8}, {timedUseTimer2_, 11, 9}};
  for (int32_t r = 0; r < 2; ++r) {
    const TimedRow& t = timedRows[r];
    // Seconds to milliseconds in 64 bits: 5 becomes 5000, while 4294968 would exceed the timer's
    // 32 bits and the row is skipped.
    const int64_t interval = static_cast<int64_t>(EditValue(Edit(t.interval))) * 1000;
    if (interval < 0 || interval > UINT32_MAX || !t.timer.HasElapsed(static_cast<uint32_t>(interval)))
      continue;
    // Restarted even when the box is not ticked, so ticking it waits for the end of the running
    // interval.
    t.timer.Restart();
    if (CheckBox(t.box).checked && !Edit(t.interval).text.empty()) UseTimedItem(r + 1, true);
  }
}

bool TForm3::RestAllowed() const {
  if (QM_Fight == nullptr) return true;
  // All four conditions must hold to refuse rest; any other battle on the same scene allows it.
  return !(QM_Fight->WarKind == kArenaBattleKind && QM_Fight->ViewMode == kArenaBattleMode &&
           QM_Fight->BattleId == kArenaBattleNumber && CurrentSceneNumber() == kArenaScene);
}

// Shared by the stat rows and the timed rows. With use false it only brings the label and the box
// up to date.
void TForm3::UseRowItem(const TPanelComboBox& list, TPanelLabel& label, TPanelCheckBox& box,
                        int32_t bagChoice, bool use) {
  const int32_t item = ItemOfList(list);
  int32_t count = 0;
  if (item > 0 && qo_Role != nullptr) {
    count = qo_Role->CountItemSlots(static_cast<uint16_t>(item));
    if (use && count > 0) {
      UseItemOfId(*qo_Role, bagChoice, static_cast<uint16_t>(item));
      // The count is lowered here instead of being read again after the use.
      --count;
    }
  }
  ShowCount(label, count);
  // Using the last item, choosing none or having no role all give 0 and untick the row, so it
  // stops trying.
  if (count == 0) box.checked = false;
}

void TForm3::UseStatItem(StatRow row, bool use) {
  const StatRowControls c = Row(row);
  UseRowItem(c.list, c.label, c.box, kThirdBag, use);
}

void TForm3::UseTimedItem(int32_t row, bool use) {
  CheckRange(row, 1, 2);
  // Row 1 means ComboBox 6, lbl 6 and CheckBox 8; row 2 the next of each.
  UseRowItem(ComboBox(5 + row), lbl(5 + row), CheckBox(7 + row), kThirdThenFourthBag, use);
}

// Choosing an item uses nothing; it shows the new item's count and unticks the row when there is
// none.
void TForm3::ItemListChange(int32_t comboBox) {
  CheckRange(comboBox, 1, 7);
  if (comboBox <= kStatRows) {
    UseStatItem(static_cast<StatRow>(comboBox - 1), false);
  } else {
    UseTimedItem(comboBox - kStatRows, false);
  }
}

// Works without regard to the timer and the check box, and unlike UseRowItem leaves the box ticked
// after the last item.
void TForm3::UseTimedItemNow(int32_t row) {
  const int32_t item = ItemOfList(ComboBox(5 + row));
  if (item <= 0 || qo_Role == nullptr) return;
  const int32_t count = qo_Role->CountItemSlots(static_cast<uint16_t>(item));
  if (count <= 0) return;
  UseItemOfId(*qo_Role, kThirdThenFourthBag, static_cast<uint16_t>(item));
  ShowCount(lbl(5 + row), count - 1);
}

void TForm3::Button1Click() {
  UseTimedItemNow(1);
}

void TForm3::Button2Click() {
  UseTimedItemNow(2);
}

void TForm3::RunBattleCommand(uint8_t command, bool asHotKey) {
  if (QM_Fight == nullptr) return;
  // The battle state is filled in before ExecuteCommand receives it; only a hot key also sets the
  // selection.
  QM_Fight->LastCommand = command;
  if (asHotKey) QM_Fight->Selection[1] = command;
  ExecuteCommand(*QM_Fight, asHotKey ? 1 : 0);
}

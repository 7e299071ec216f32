// The item rows of things eaten, drunk or applied to the character: medicine kinds, timed pills and
// the timed-effect slots, battle-only and peace-only consumables, items limited by the character's
// values, and the effect items.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "common/format.h"
#include "common/timers.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "link/msg_sender.h"

namespace {

using R = TRowResult;

// Membership test for the short id and kind lists used below. It scans linearly and returns false
// for an empty list.
bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The pill timers: 28202 煞气不减丹 (1200 s), 28203 练功丹 and 28204 内力练功丹 (7200 s each).
struct TPillTimerRule {
  const char* running;
  const char* started;
  int32_t seconds;
};
// PillTimerOf's result is the index into this array, so the entries must stay in id order from
// 28202 on and keep pace with the range tested there.
constexpr std::array<TPillTimerRule, 3> kPillTimers = {{
    {"「煞气不减丹」药效时间未过，不能使用此物品", "「煞气不减丹」药效开始", 1200},
    {"「练功丹」药效时间未过，不能使用此物品", "「练功丹」药效开始", 7200},
    {"「内力练功丹」药效时间未过，不能使用此物品", "「内力练功丹」药效开始", 7200},
}};

// Maps an id to its timer number, e.g. 28203 gives 1; any id outside the range gives -1. Callers
// must test for 0 or more before indexing kPillTimers. A number of 1 or more picks out the two
// pills that can be used automatically.
int32_t PillTimerOf(uint16_t item) {
  return item >= 28202 && item <= 28204 ? item - 28202 : -1;
}

// The last text is the fallback for every kind not tested here, so callers check the battle kind
// against their own list first. From the in-battle rule it serves kinds 11, 13, 14, 15 and 19.
const char* TournamentRefusal(int32_t battleKind) {
  if (battleKind == 6 || battleKind == 18) return "武林大会,无法食用此丹药";
  if (battleKind == 10) return "门派比武,无法食用此丹药";
  if (battleKind == 32) return "模拟比武,无法食用此丹药";
  return "名门之战,无法食用此丹药";
}

// Both ends of the map range count as inside.
bool InTrainingCave(TItemUseWorld& w) {
  return w.OwnMap() >= 13000 && w.OwnMap() <= 13185;
}

// The in-battle rule of kinds 18, 19, 20 and 32: true when the ticket rule follows.
bool UseMedicineInBattle(TItemUse& use, uint8_t kind) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  // Kind 32 is not covered by this refusal; it applies to kinds 18 to 20 in these three battles of
  // kind 12.
  if (kind >= 18 && kind <= 20 && w.BattleKind() == 12 && w.BattleNumber() >= 9601 &&
      w.BattleNumber() <= 9603) {
    use.Notice("团体切磋模式不可使用");
    return false;
  }
  // Apart from 28351 to 28353, these are the ids for which UseMedicineInPeace starts a point reset
  // or a proficiency bonus, neither of which may begin during a battle.
  if (IsOneOf(id, {28165, 28176, 28201, 28275, 28351, 28352, 28353, 48025, 63555}) ||
      (id >= 28185 && id <= 28196)) {
    use.Notice("战斗中不能使用此物品");
    use.Hide();
    return false;
  }
  const int32_t timer = PillTimerOf(id);
  // This applies to the bar alone; the same pill clicked in the bag goes on to the timer check.
  if (use.FromBar() && id == 28202 && IsOneOf(w.BattleKind(), {6, 10, 32})) {
    use.Notice("此类战役，不能使用此物品");
    return false;
  }
  if (timer >= 0 && w.EffectTimerRunning(timer)) {
    use.Notice(kPillTimers[static_cast<size_t>(timer)].running);
    return false;
  }
  // Timers 1 and 2 are the training pills. From the bar they are refused outside the cave maps;
  // from the bag the map is not checked here.
  if (timer >= 1) {
    if (use.FromBar()) {
      if (!InTrainingCave(w)) {
        use.Notice(timer == 1 ? "此场景不能使用「练功丹」" : "此场景不能使用「内力练功丹」");
        return false;
      }
      w.SetAutoPill(timer, false, true);
    } else {
      w.SetAutoPill(timer, false, false);
    }
  }
  // Both pills need a minimum state: 28252 at least 10,000 hit points, 28253 at least half of the
  // maximum inner force. With a maximum of 9,001, a value of 4,500 doubles to 9,000 and is
  // refused, while 4,501 passes. The doubling is done in 64 bits so that it cannot overflow.
  if (id == 28252 || id == 28253) {
    if (id == 28252 && w.HitPoints() < 10000) {
      use.Notice("你的血量太低了, 先治疗一下吧!");
      return false;
    }
    if (id == 28253 && static_cast<int64_t>(w.InnerForce()) * 2 < w.MaxInnerForce()) {
      use.Notice("你的内力太少了, 先补充一下吧!");
      return false;
    }
    if (IsOneOf(w.BattleKind(), {6, 10, 11, 13, 14, 15, 18, 19, 32})) {
      use.Notice(TournamentRefusal(w.BattleKind()));
      return false;
    }
  }
  if (use.FromBar()) {
    // From the bar the click is dropped without a notice when the fighter is not ready or the
    // battle takes no commands.
    if (w.BattleSecondKind() == 6 || !w.OwnFighterReady() || !w.BattleTakesCommands()) return false;
    const int32_t scene = w.SceneNumber();
    // In these scenes the action is selected and the shortcut removed, but the function returns
    // false, so neither the bag slot is cleared nor the ticket rule reached.
    if ((scene >= 1741 && scene <= 1743) || scene == 1750 || scene == 1751) {
      w.SelectItemAction(id, use.second, use.grade);
      w.RemoveShortcutItem(id);
      return false;
    }
    // A bar entry whose item was not found is dropped from the bar instead of being used.
    if (!use.found) {
      w.DropQuickBarEntry(use.entry);
      return false;
    }
    w.RemoveFromQuickBar(use.entry);
  }
  w.SelectItemAction(id, use.second, use.grade);
  // The bag slot empties now: the combatant holds the item until the battle uses it.
  w.ClearBagSlot(use.bag, use.slot);
  use.Hide();
  return true;
}

// Returns the attribute's name and sets code for the seven attribute pills. For any other id it
// returns null and leaves code untouched, so code may be read only after a non-null result.
const char* AttributeName(uint16_t item, int32_t& code) {
  struct TPill {
    uint16_t item;
    int32_t code;
    const char* name;
  };
  static constexpr TPill kPills[] = {{28324, 32, "悟性"}, {28325, 33, "福缘"}, {28326, 35, "机敏"},
                                     {28327, 34, "定力"}, {28328, 31, "胆识"}, {28329, 30, "臂力"},
                                     {28330, 36, "根骨"}};
  for (const TPill& p : kPills)
    if (p.item == item) {
      code = p.code;
      return p.name;
    }
  return nullptr;
}

// Outside a battle (and kinds 21..24, 27 and 33 in it).
void UseMedicineInPeace(TItemUse& use) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  // The supply flag takes three values here: 31142 sets 0, 31128 sets 1 and 31129 sets 2.
  if (id == 31142) w.SetSupplyFlag(0);
  if (IsOneOf(id, {28252, 28253, 28331})) return use.Notice("此物品只能在战斗中使用...");
  // A reset needs at least 1,000 learning points and no reset already running. 63555 passes 2,500
  // to StartPointReset, the other two 250.
  if (IsOneOf(id, {28165, 28201, 63555})) {
    if (w.PointResetRunning()) return use.Notice("药效尚未消除 无法使用此物品");
    if (w.LearningPoints() < 1000) return use.Notice("学点不够 至少要1000点");
    w.StartPointReset(id, id == 63555 ? 2500 : 250);
    use.Notice("你现在是快速消点状态 快去消点吧!");
  }
  // Any bonus still running blocks a new one, whatever its value. The value starts at 3 and is
  // then overridden: 28176 gives 1, 48025 gives 2, 28196 and 28275 give 4, so 28185 to 28195 keep
  // 3.
  if (IsOneOf(id, {28176, 48025, 28275}) || (id >= 28185 && id <= 28196)) {
    if (w.ProficiencyDouble() != 0) return use.Notice("药效尚未消除 无法使用此物品");
    uint8_t value = 3;
    if (id == 28176) value = 1;
    if (id == 48025) value = 2;
    if (id == 28196 || id == 28275) value = 4;
    w.StartProficiencyDouble(value);
    use.Notice("你现在是熟练度加倍加成状态!");
  }
  if (id == 31128) {
    use.Notice("吃了法国面包 饱食度将维持一天");
    w.SetSupplyFlag(1);
  }
  if (id == 31129) {
    use.Notice("喝了矿泉水 饮水度度将维持一天");
    w.SetSupplyFlag(2);
  }
  if (id == 58258) w.StartFireShowCounter();
  const int32_t timer = PillTimerOf(id);
  // Without an effect timer for the pill the whole block is skipped and the plain use request
  // below is sent.
  if (timer >= 0 && w.HasEffectTimer(timer)) {
    const TPillTimerRule& t = kPillTimers[static_cast<size_t>(timer)];
    if (w.EffectTimerRunning(timer)) return use.Notice(t.running);
    w.StartEffectTimer(timer, t.seconds);
    use.Notice(t.started);
    // Using a training pill from the bar also switches on its automatic use; from the bag it
    // starts the timer alone.
    if (use.FromBar() && timer >= 1) {
      w.SetAutoPill(timer, true, true);
      use.Notice(timer == 1 ? "开始,自动使用「练功丹」" : "开始,自动使用「内力练功丹」");
    }
  }
  // Each of the two pills has its own slot, 15 or 16, and is refused while that slot is taken. The
  // two do not block each other.
  if (id == 28322 || id == 28323) {
    const int32_t slot = id == 28322 ? 15 : 16;
    if (!w.TimedEffectSlotFree(slot)) return use.NoticeGb(TimedEffectActiveText(slot));
    w.StartTimedEffect(slot, id, use.second, use.grade, FrameTick);
  }
  // An attribute pill is refused when the test over 0 to 100 reports the limit reached. The
  // message is joined from converted GB text, hence NoticeGb and not Notice.
  int32_t code = 0;
  if (const char* name = AttributeName(id, code)) {
    if (w.TestAttribute(code, 0, 100)) return use.NoticeGb(Utf8ToGb(name) + Utf8ToGb("已达上限"));
  }
  if (id == 28343 && w.ThirdFoodValue() == 0) return use.Notice("使用条件不符");
  use.UseRequest(true);
}

// --- Row rules.

R UseAndHide(TItemUse& use, const TItemRow&) {
  use.UseRequest();
  use.Hide();
  return R::Done;
}

// The row's text doubles as a switch: a null text lets the item be used in battle as well, and a
// set text turns battle use into that refusal.
R UseOnly(TItemUse& use, const TItemRow& row) {
  if (row.text != nullptr && use.InBattle()) {
    use.Notice(row.text);
    return R::Done;
  }
  use.UseRequest();
  return R::Done;
}

// Ends the click with no notice and no request, because Done keeps the kind rules from running.
R Nothing(TItemUse&, const TItemRow&) {
  return R::Done;
}

R HideByKind(TItemUse& use, const TItemRow&) {
  use.Hide();
  return R::ByKind;
}

// A refusal in battle (the row's text), otherwise by kind.
R PeaceByKind(TItemUse& use, const TItemRow& row) {
  if (!use.InBattle()) return R::ByKind;
  use.Notice(row.text);
  return R::Done;
}

// A refusal in battle (the row's text), otherwise the use request and hide.
R PeaceUse(TItemUse& use, const TItemRow& row) {
  if (use.InBattle()) {
    use.Notice(row.text);
    return R::Done;
  }
  use.UseRequest();
  use.Hide();
  return R::Done;
}

// Only in battle: by kind there, a notice outside.
R BattleByKind(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) return R::ByKind;
  use.Notice("非战斗中,无法使用");
  return R::Done;
}

// Three battle kinds swallow the click silently; everything else follows the battle-only rule.
R Item28272(TItemUse& use, const TItemRow& row) {
  if (use.InBattle() && IsOneOf(use.w.BattleKind(), {6, 10, 32})) return R::Done;
  return BattleByKind(use, row);
}

// The game rule's refusal with check kind a (in battle b when b is not negative).
R RuleRefusalByKind(TItemUse& use, const TItemRow& row) {
  const int32_t check = row.b >= 0 && use.InBattle() ? row.b : row.a;
  if (use.w.RefuseItemInBattle(check)) return R::Done;
  if (use.item == 28171 && use.w.RefuseItemInBattle(1)) return R::Done;
  return R::ByKind;
}

// Of the ids sharing this rule, 28268 alone is refused in battle kind 32, while kind 10 refuses
// them all. Outside a battle the click passes to the kind rules.
R Item28055(TItemUse& use, const TItemRow&) {
  if (use.InBattle() && use.item == 28268 && use.w.BattleKind() == 32) {
    use.Notice("模拟比武,无法使用");
    return R::Done;
  }
  if (use.InBattle() && use.w.BattleKind() == 10) {
    use.Notice("门派竞技中无法使用此道具");
    return R::Done;
  }
  return R::ByKind;
}

// Status value 12 must be non-zero, or the item is refused before any request.
R Item28169(TItemUse& use, const TItemRow&) {
  if (use.w.StatusValue(12) != 0) return R::ByKind;
  use.Notice("你身上没有护身符");
  return R::Done;
}

// A value of 30 in status 9 still passes; 31 refuses. The local status values are cleared here
// outside a battle only, before the kind rule sends the request.
R StatusCleaners(TItemUse& use, const TItemRow&) {
  if (use.w.StatusValue(9) > 30) {
    use.Notice("昏迷中......");
    return R::Done;
  }
  if (!use.InBattle()) use.w.ClearStatusValues();
  return R::ByKind;
}

// In battle the window is hidden but no request is sent and no notice shown.
R OutsideBattleUse(TItemUse& use, const TItemRow&) {
  if (!use.InBattle()) use.UseRequest();
  use.Hide();
  return R::Done;
}

// The map is checked here for bag and bar alike, in or out of battle, which is stricter than the
// bar-only check in UseMedicineInBattle.
R Item28203(TItemUse& use, const TItemRow&) {
  if (InTrainingCave(use.w)) return R::ByKind;
  use.Notice("此场景不能使用「练功丹」");
  return R::Done;
}

// Outside a battle the request goes out directly. In battle, game rule check 1 decides whether the
// click ends or goes on to the kind rules.
R Item48020(TItemUse& use, const TItemRow&) {
  if (!use.InBattle()) {
    use.UseRequest();
    use.Hide();
    return R::Done;
  }
  return use.w.RefuseItemInBattle(1) ? R::Done : R::ByKind;
}

// SkillUseRefusal answers with a GB text, and an empty one means the item may be used. The marker
// is set last, so a refused click leaves it as it was.
R MudDollItems(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (!use.InBattle()) {
    use.Notice("非战斗中,无法使用");
    return R::Done;
  }
  if (w.MudDollEffect()) {
    use.Notice("绝学泥偶效用仍在");
    return R::Done;
  }
  const std::string refusal = w.SkillUseRefusal(use.item);
  if (!refusal.empty()) {
    use.NoticeGb(refusal);
    return R::Done;
  }
  use.UseRequest();
  w.SetMudDollMarker(use.item);
  return R::Done;
}

R LightSmoke(TItemUse& use, const TItemRow&) {
  if (use.InBattle()) {
    use.Notice("战斗中无法使用轻盈之烟");
  } else if (use.w.Riding()) {
    use.Notice("骑马无法使用轻盈之烟");
  } else {
    use.UseRequest();
    use.Hide();
  }
  return R::Done;
}

// --- Timed pills and service pills.

// Service pills: running value k = a + (id - first); the message 158/74 with sub-code k + 1.
R ServicePill(TItemUse& use, const TItemRow& row) {
  static constexpr const char* kRunning[] = {"烈日丹药效中...", "月痕丹药效中...", "星梦丹药效中...",
                                             "寒冰丹药效中..."};
  const int32_t k = row.a + (use.item - row.first);
  if (use.w.ServiceRunning(k)) {
    use.Notice(kRunning[k]);
    return R::Done;
  }
  use.TakeEntry();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd74(static_cast<uint8_t>(k + 1), 1);
  use.Hide();
  return R::Done;
}

// The counter is kept per pill: 28220 gives k = 1 and a message body of one byte with value 2. Two
// pills eaten of that kind refuse a third.
R HallPill(TItemUse& use, const TItemRow& row) {
  const int32_t k = use.item - row.first;
  if (use.w.HallPillsEaten(k) == 2) {
    use.Notice("只能吃两颗唷");
    return R::Done;
  }
  use.TakeEntry();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(9, std::string(1, static_cast<char>(k + 1)));
  return R::Done;
}

// True means the notice has already been shown, so callers just stop.
bool SlotRunning(TItemUse& use, int32_t slot) {
  if (use.w.TimedEffectSlotFree(slot)) return false;
  use.NoticeGb(TimedEffectActiveText(slot));
  return true;
}

// Timed pills: slot s = a + (id - first) records the pill and the message 158/80 carries sub-code s + 1.
R TimedPill(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  const int32_t slot = row.a + (id - row.first);
  if (id >= 28249 && id <= 28251 && use.InBattle() && IsOneOf(w.BattleKind(), {6, 18, 10, 32})) {
    use.Notice(TournamentRefusal(w.BattleKind()));
    return R::Done;
  }
  if (id == 58515 && use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return R::Done;
  }
  if (id == 58524 && w.InParty()) {
    use.Notice("组队状态下不可使用此物品");
    return R::Done;
  }
  // 28256 uses slot 0 but is also blocked by slot 12, which Item28311 fills; Item28311 in turn
  // checks slot 0, so neither pill can be started over the other.
  if (SlotRunning(use, slot)) return R::Done;
  if (id == 28256 && SlotRunning(use, 12)) return R::Done;
  // 28249 to 28251 own slots 7 to 9 and exclude one another. The pill's own slot was tested above
  // with its specific text, so this general text appears when one of the other two is running.
  if (id >= 28249 && id <= 28251 &&
      (!w.TimedEffectSlotFree(7) || !w.TimedEffectSlotFree(8) || !w.TimedEffectSlotFree(9))) {
    use.Notice("丹药药效中...");
    return R::Done;
  }
  w.StartTimedEffect(slot, id, use.second, use.grade, FrameTick);
  use.TakeEntry();
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendServiceCmd80(static_cast<uint8_t>(slot + 1), 1, id, use.second, use.grade);
  use.Hide();
  return R::Done;
}

// The effect is recorded in slot 12 first, and the kind rules then send the use. With slot 0
// taken, nothing is recorded.
R Item28311(TItemUse& use, const TItemRow&) {
  if (SlotRunning(use, 0)) return R::Done;
  use.w.StartTimedEffect(12, use.item, use.second, use.grade, FrameTick);
  return R::ByKind;
}

// --- Values of the character.

// Fame (a = 0) or jianghu experience (a = 1) below 100,000,000.
R BelowHundredMillion(TItemUse& use, const TItemRow& row) {
  const int64_t value = row.a == 0 ? use.w.Fame() : use.w.JianghuExperience();
  if (value < 100000000) return UseAndHide(use, row);
  use.Notice(row.text);
  return R::Done;
}

// The online-time counter must reach 48 times the threshold a.
R OnlineTimeUse(TItemUse& use, const TItemRow& row) {
  if (static_cast<int64_t>(use.w.OnlineTime()) >= int64_t{48} * row.a) return UseAndHide(use, row);
  use.Notice("累计在线时间不足！");
  return R::Done;
}

// Room for a more weight: capacity below load + a refuses; b = 1 goes on with the next stage after the
// notice.
R LoadRoomUse(TItemUse& use, const TItemRow& row) {
  if (static_cast<int64_t>(use.w.MaxLoad()) < static_cast<int64_t>(use.w.CurrentLoad()) + row.a) {
    use.Notice("空间或负重不足");
    return row.b == 1 ? R::NextStage : R::Done;
  }
  return UseAndHide(use, row);
}

// The item is used here only while item 41004 is held; otherwise the search goes on to the next
// stage without a notice.
R Item37169(TItemUse& use, const TItemRow& row) {
  if (use.w.HoldsItem(41004)) return UseAndHide(use, row);
  return R::NextStage;
}

// Learning points put away or taken out: a the change on OK (negative: put away), b the limit, text the
// refusal, text2 the question.
R LearningPointsStore(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const int32_t points = w.LearningPoints();
  if (row.a < 0 ? points < row.b : points > row.b) {
    use.Notice(row.text);
  } else {
    TItemUseWorld* world = &w;
    const int32_t change = row.a;
    // The change is added to the points as they stand when the question is answered, not to the
    // value read before it. The callback keeps a pointer to the world, which must still exist by
    // then.
    use.AskThenUse(Utf8ToGb(row.text2),
                   [world, change] { world->SetLearningPoints(world->LearningPoints() + change); });
  }
  use.Hide();
  return R::Done;
}

// The full memory books: a = 1 stores 65,200 points (they become 0), a = 2 takes them back.
R LearningPointsFull(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const int32_t points = w.LearningPoints();
  TItemUseWorld* world = &w;
  if (row.a == 1) {
    if (points < 65200) {
      use.Notice("学点为65200才能记忆");
    } else {
      // The condition is tested again in the callback because the points may change while the
      // question is open; if it no longer holds, they are left alone.
      use.AskThenUse(GB("确定现在要记忆学点吗？"), [world] {
        if (world->LearningPoints() >= 65200) world->SetLearningPoints(0);
      });
    }
  } else if (points != 0) {
    use.Notice("学点为零才能使用");
  } else {
    use.AskThenUse(GB("确定现在要把学点取出？"), [world] {
      if (world->LearningPoints() == 0) world->SetLearningPoints(65200);
    });
  }
  use.Hide();
  return R::Done;
}

// Sha qi stored (a = -500,000) or taken out (a = 500,000).
R KillingAuraStore(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  const int32_t aura = w.KillingAura();
  if (row.a < 0 ? aura < 500000 : aura > 500000) {
    use.Notice(row.text);
  } else {
    TItemUseWorld* world = &w;
    const int32_t change = row.a;
    use.AskThenUse(Utf8ToGb(row.text2), [world, change] {
      world->SetKillingAura(static_cast<int32_t>(static_cast<int64_t>(world->KillingAura()) + change));
    });
  }
  use.Hide();
  return R::Done;
}

// The merchant tools: a holds the checks below, text the refusal of the wrong profession.
enum : int32_t {
  kMerchantsOnly = 1,     // a role that is not a merchant is refused
  kNoMerchants = 2,       // a merchant is refused
  kInUseRefused = 4,      // the merchant in-use flag refuses ("已经在使用中...")
  kWornToolInUse = 8,     // the worn special item 23062 counts as in use
  kProfessionFirst = 16,  // the profession is checked before the in-use flag
  kMarkInUse = 32,        // the in-use flag is set after the use request
  kHideAfter = 64,
};

// The order of the checks decides which notice a non-merchant sees while the in-use flag is set:
// the row of 58641 has kProfessionFirst and shows its own text, while 58593 lacks it and shows the
// in-use text.
R MerchantTool(TItemUse& use, const TItemRow& row) {
  const int32_t checks = row.a;
  const bool merchant = use.Merchant();
  // kMerchantsOnly takes precedence over kNoMerchants, and with neither bit set no profession is
  // wrong.
  const bool wrongProfession =
      (checks & kMerchantsOnly) ? !merchant : (checks & kNoMerchants) != 0 && merchant;
  // kWornToolInUse has an effect only together with kInUseRefused, which gates the whole test.
  const bool inUse =
      (checks & kInUseRefused) != 0 &&
      (use.w.MerchantInUse() || ((checks & kWornToolInUse) != 0 && use.w.WornSpecialItem() == 23062));
  const bool professionFirst = (checks & kProfessionFirst) != 0;
  if (professionFirst && wrongProfession) return use.Notice(row.text), R::Done;
  if (inUse) return use.Notice("已经在使用中..."), R::Done;
  if (wrongProfession) return use.Notice(row.text), R::Done;
  use.UseRequest();
  if (checks & kMarkInUse) use.w.SetMerchantInUse();
  if (checks & kHideAfter) use.Hide();
  return R::Done;
}

// Items 58372..58383 of kind 30 are a row of the bar only; the bag hands them to the kind rules.
R AdvancedEffectItem(TItemUse& use, const TItemRow&) {
  if (!use.FromBar()) return R::ByKind;
  const std::string name = use.w.AdvancedEffectName();
  if (name.empty()) {
    use.UseRequest(true);
  } else {
    use.AskThenUse(name + GB(" 使用中") + GB("确定要使用吗?"));
  }
  return R::Done;
}

// Shared by the rows that refuse in battle through their text column.
constexpr const char* kNoBattle = "战斗中不能使用此物品";

// Columns are first id, last id (inclusive), rule, a, b, text and text2. The meaning of a and b
// depends on the rule, so they must be read with the rule named in the same row. Rules that
// compute id - first also depend on where a range begins: splitting one shifts the slot or
// sub-code unless a is adjusted.
constexpr TItemRow kMedicineRows[] = {
    // Timed pills and service pills.
    {28216, 28218, ServicePill, 0},
    {28282, 28282, ServicePill, 3},
    {28219, 28221, HallPill},
    {28249, 28251, TimedPill, 7},
    {28254, 28254, TimedPill, 5},
    {28256, 28256, TimedPill, 0},
    {28311, 28311, Item28311},
    {58514, 58517, TimedPill, 1},
    {58524, 58524, TimedPill, 6},
    {58525, 58525, TimedPill, 10},
    {58372, 58383, AdvancedEffectItem},
    // Battle, peace and state conditions.
    {28011, 28011, RuleRefusalByKind, 1, -1},
    {28202, 28202, RuleRefusalByKind, 1, -1},
    {28054, 28054, HideByKind},
    {28164, 28164, HideByKind},
    {28390, 28390, HideByKind},
    {28055, 28056, Item28055},
    {28267, 28268, Item28055},
    {28331, 28331, Item28055},
    {28166, 28166, PeaceByKind, 0, 0, kNoBattle},
    {28178, 28184, PeaceByKind, 0, 0, kNoBattle},
    {28169, 28169, Item28169},
    {28171, 28171, RuleRefusalByKind, 0, -1},
    {28172, 28172, StatusCleaners},
    {31907, 31907, StatusCleaners},
    {28199, 28200, OutsideBattleUse},
    {48023, 48023, OutsideBattleUse},
    {48029, 48029, OutsideBattleUse},
    {28203, 28203, Item28203},
    {28206, 28215, Nothing},
    {31132, 31132, Nothing},
    {40331, 40331, Nothing},
    {40333, 40333, Nothing},
    {40515, 40515, Nothing},
    {40840, 40840, Nothing},
    {28270, 28271, BattleByKind},
    {30004, 30004, BattleByKind},
    {28272, 28272, Item28272},
    {48017, 48017, RuleRefusalByKind, 0, 2},
    {48020, 48020, Item48020},
    {58603, 58635, MudDollItems},
    {63040, 63043, PeaceUse, 0, 0, kNoBattle},
    {31134, 31134, LightSmoke},
    {63585, 63585, UseOnly, 0, 0, kNoBattle},
    {28062, 28062, UseOnly},
    {28269, 28269, UseOnly},
    {28273, 28273, UseOnly},
    {28388, 28388, UseOnly},
    {29018, 29018, UseOnly},
    {31082, 31082, UseOnly},
    {33035, 33035, UseOnly},
    {35053, 35053, UseOnly},
    {40295, 40295, UseOnly},
    {40332, 40332, UseOnly},
    {40781, 40781, UseOnly},
    {48008, 48008, UseOnly},
    {58241, 58242, UseOnly},
    {58596, 58602, UseOnly},
    {58637, 58637, UseOnly},
    {63010, 63010, UseOnly},
    {63031, 63035, UseOnly},
    {63044, 63044, UseOnly},
    {63531, 63531, UseOnly},
    {63536, 63536, UseOnly},
    {63538, 63538, UseOnly},
    {28276, 28279, UseOnly},
    {37113, 37113, UseOnly},
    {37117, 37121, UseOnly},
    {37126, 37129, UseOnly},
    {37132, 37135, UseOnly},
    // Values of the character.
    {28280, 28281, UseAndHide},
    {28289, 28298, UseAndHide},
    {28306, 28308, UseAndHide},
    {28310, 28310, UseAndHide},
    {37138, 37139, UseAndHide},
    {37142, 37145, UseAndHide},
    {37149, 37151, UseAndHide},
    {37157, 37157, UseAndHide},
    {37167, 37168, UseAndHide},
    {37173, 37173, UseAndHide},
    {37183, 37184, UseAndHide},
    {37193, 37196, UseAndHide},
    {37201, 37202, UseAndHide},
    {37214, 37214, UseAndHide},
    {28409, 28410, UseAndHide},
    {28421, 28421, UseAndHide},
    {37880, 37880, UseAndHide},
    {48040, 48040, UseAndHide},
    {48042, 48043, UseAndHide},
    {58523, 58523, UseAndHide},
    {58589, 58589, UseAndHide},
    {63025, 63025, UseAndHide},
    {63056, 63056, UseAndHide},
    {63532, 63532, UseAndHide},
    {63535, 63535, UseAndHide},
    {63551, 63552, UseAndHide},
    {63561, 63562, UseAndHide},
    {63578, 63578, UseAndHide},
    {63586, 63586, UseAndHide},
    {63592, 63592, UseAndHide},
    {63598, 63598, UseAndHide},
    {28283, 28283, BelowHundredMillion, 0, 0, "名声已达100000000!"},
    {28284, 28284, BelowHundredMillion, 1, 0, "江湖历练已达100000000!"},
    {28319, 28319, OnlineTimeUse, 2500},
    {28356, 28356, OnlineTimeUse, 2000},
    {31195, 31218, OnlineTimeUse, 1500},
    {37170, 37172, LoadRoomUse, 60},
    {63593, 63594, LoadRoomUse, 5},
    {58264, 58264, LearningPointsStore, -10000, 10000, "学点为10000以上才能记忆", "确定现在要记忆学点吗？"},
    {58265, 58265, LearningPointsStore, 10000, 55200, "学点为55200以下才能记忆", "确定现在要把学点取出？"},
    {63523, 63523, LearningPointsStore, -25000, 25000, "学点为25000以上才能记忆", "确定现在要记忆学点吗？"},
    {63524, 63524, LearningPointsStore, 25000, 40200, "学点为40200以下才能记忆", "确定现在要把学点取出？"},
    {48026, 48026, LearningPointsFull, 1},
    {58181, 58181, LearningPointsFull, 1},
    {48027, 48027, LearningPointsFull, 2},
    {58182, 58182, LearningPointsFull, 2},
    {58399, 58399, KillingAuraStore, -500000, 0, "煞气需大于500000才能储存", "确定现在要储存煞气吗？"},
    {58400, 58400, KillingAuraStore, 500000, 0, "煞气需小于500000才能使用", "确定现在要把煞气取出？"},
    {58593, 58593, MerchantTool, kMerchantsOnly | kInUseRefused | kHideAfter, 0, "非商人不能用..."},
    {58641, 58641, MerchantTool, kMerchantsOnly | kInUseRefused | kProfessionFirst | kMarkInUse, 0,
     "此角色无法使用..."},
    {58638, 58640, MerchantTool, kNoMerchants, 0, "此角色无法使用..."},
    {58642, 58642, MerchantTool, kNoMerchants, 0, "此角色无法使用..."},
    {63023, 63023, MerchantTool, kNoMerchants, 0, "此角色无法使用..."},
    {63522, 63522, MerchantTool, kNoMerchants, 0, "此角色无法使用..."},
    {63533, 63533, MerchantTool, kNoMerchants, 0, "此角色无法使用..."},
    {63583, 63584, MerchantTool, kNoMerchants, 0, "此角色无法使用..."},
};

// The third table: rows consulted before the flag-bound items.
constexpr TItemRow kEarlyMedicineRows[] = {
    {37169, 37169, Item37169},
    {37174, 37176, LoadRoomUse, 10, 1},
    {63062, 63062, LoadRoomUse, 10, 1},
    {37182, 37182, LoadRoomUse, 61, 1},
    {63537, 63537, UseAndHide},
    {63065, 63065, MerchantTool, kMerchantsOnly | kInUseRefused | kWornToolInUse | kHideAfter, 0,
     "非商人不能用..."},
};

}  // namespace

// The span points at a constant table with static storage, so callers may keep it.
std::span<const TItemRow> MedicineRows() {
  return kMedicineRows;
}

std::span<const TItemRow> EarlyMedicineRows() {
  return kEarlyMedicineRows;
}

// Kind 38 is handled completely in the first block. Other kinds take the battle path for 18, 19,
// 20 and 32 during a battle, and the peace path in all remaining cases.
TRowResult UseMedicineByKind(TItemUse& use, uint8_t kind) {
  TItemUseWorld& w = use.w;
  if (kind == 38) {
    // Outside a battle and in these four battle kinds the click ends without a notice.
    if (!use.InBattle() || IsOneOf(w.BattleKind(), {6, 9, 18, 32})) return R::Done;
    if (use.FromBar()) {
      if (w.BattleSecondKind() == 6 || !w.OwnFighterReady() || !w.BattleTakesCommands()) return R::Done;
      if (!use.found) {
        w.DropQuickBarEntry(use.entry);
        return R::Done;
      }
      use.UseRequest();
      w.NoteSummonItemUse(use.item);
      return R::Done;
    }
    // From the bag the pending fight command is cancelled after the request, and ByKind lets the
    // caller continue; the bar path above returns Done and does neither.
    use.UseRequest();
    w.CancelFightCommand();
    use.Hide();
    w.NoteSummonItemUse(use.item);
    return R::ByKind;
  }
  if (use.InBattle() && (kind == 18 || kind == 19 || kind == 20 || kind == 32))
    return UseMedicineInBattle(use, kind) ? R::ByKind : R::Done;
  UseMedicineInPeace(use);
  return R::Done;
}

// Two independent parts: the ids of the first need a battle, a ready fighter and unlocked input
// and are otherwise ignored silently, while 58424 works in or out of battle.
void UseBattleItemOfKindThirty(TItemUse& use) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  if (((id >= 58027 && id <= 58031) || id == 58179) && use.InBattle() && w.OwnFighterReady() &&
      !w.BattleInputLocked()) {
    // 58179 needs school 36 and one of the two arts at 50 or higher; having both is not required.
    // The other ids skip this test.
    if (id == 58179 && !(w.SchoolId() == 36 && (w.KnowsArtAtLeast(3607, 50) || w.KnowsArtAtLeast(3616, 50))))
      return use.Notice("资格不符,无法使用");
    if (w.BattleKind() == 5 && w.InBattleSafeZone())
      return use.Notice(id == 58179 ? "安全区内无法使用寒冰生死符" : "安全区内无法使用蛊雷");
    // The source is marked here, whereas the medicine path empties its bag slot.
    w.SelectItemAction(id, use.second, use.grade);
    use.MarkSource();
    use.Hide();
  }
  if (id == 58424) {
    w.StartFireShowAtMouse();
    w.StartFireShowCounter();
    use.Hide();
  }
}

// The item's UseClassValue selects the effect, whose kind then decides between opening a feature,
// asking before an overwrite and a plain request.
void UseEffectItem(TItemUse& use) {
  TItemUseWorld& w = use.w;
  if (use.item == 63024 && use.Merchant()) return use.Notice("此角色无法使用...");
  const int32_t number = ItemDefinitionOfId(use.item).UseClassValue;
  // A zero number never reaches EffectKind; it becomes -1 and shares the failure notice with a
  // negative kind.
  const int32_t kind = number == 0 ? -1 : w.EffectKind(number);
  if (kind < 0) return use.Notice("效果添加失败");
  // No notice is shown from here when the effect may not be added.
  if (!w.MayAddEffect(number)) return;
  // Kind 12 opens a feature for the item and sends no use request at this point.
  if (kind == 12) {
    w.OpenFeature(TItemFeature::DrillWugonArts, use.item);
    return use.Hide();
  }
  // For these kinds a running effect would be affected by the new one, so the player is asked
  // first. With none running the request goes out directly and the window is not hidden here.
  if (kind >= 13 && kind <= 15) {
    const TEffectEntryView running = w.RunningEffect(kind);
    if (!running.exists) return use.UseRequest();
    const std::string name = running.name.empty() ? GB("效果") : running.name;
    // Type 90 and item 28419 skip the question even though an effect of the kind is running.
    if (running.type == 90 || use.item == 28419) {
      use.UseRequest();
      return use.Hide();
    }
    // 28425 has its own question, saying that the existing time will be overwritten; the other
    // items get the general one.
    if (use.item == 28425) return use.AskThenUse(name + GB("现在使用覆盖原有时间"));
    return use.AskThenUse(name + GB(" 使用中") + GB("确定要使用吗?"));
  }
  use.UseRequest();
  use.Hide();
}

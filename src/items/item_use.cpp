// The item-use engine: the general guards of the bag cell and of the short-cut bar, the order in which
// the item tables are consulted, the wearing of equipment, the rules by item kind and the ticket rule.
#include "items/item_use.h"

#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "items/item_table.h"
#include "ui/window_manager.h"

namespace {

// Two entry points, one for a bag cell and one for a short-cut entry, fill a TItemUse with the
// item and its slot, run their guards from top to bottom and hand over to a dispatch function.
// Dispatch looks the item id up in row tables; a row's rule answers with a TRowResult that either
// ends the handling or passes it on, finally to the rules by item kind and the ticket rule. Items
// in bags 1 and 2 leave this path early, to be worn. Everything is read and done through the world
// pointer below; while it is null both entry points do nothing.
TItemUseWorld* currentWorld = nullptr;

// Inclusive: slot 514 is accepted, 515 is not.
constexpr int32_t kLastSlot = 514;
// Short-cut entries are 0..7, so this value can't be mistaken for one.
constexpr uint8_t kNoSource = 255;
// The limit itself still passes: a status value of 30 may use items, 31 may not.
constexpr int32_t kStunLimit = 30;
constexpr int32_t kJailMap = 1802;

struct TRange {
  uint16_t first, last;
};

// Both ends of a range count, so a single id is written as a pair of equal numbers.
bool InList(uint16_t id, std::initializer_list<TRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [id](const TRange& r) { return id >= r.first && id <= r.last; });
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The special scenes where nothing may be used (the bag adds the ranges 15904..15949 but 15934).
bool QuizScene(int32_t scene) {
  // The scene number alone refuses nothing; both callers also need the quiz event flag to be set.
  return IsOneOf(scene, {1300, 2800, 3300, 8100});
}

// Unlike the quiz scenes these need no flag. Scene 15920 is refused from the bag and passes from
// the bar, while 6457 is refused from both.
bool SpecialScene(int32_t scene, bool withEventRanges) {
  if ((scene >= 1741 && scene <= 1743) || scene == 6457) return true;
  return withEventRanges && scene >= 15904 && scene <= 15949 && scene != 15934;
}

// The items the link's restriction flag withholds.
bool RestrictedItem(uint16_t id) {
  return InList(id, {{37122, 37124}, {37162, 37163}});
}

// --- Wearing from bags 1 and 2.

bool RestrictedWeapon(uint16_t id) {
  return InList(id, {{11176, 11176},
                     {11180, 11184},
                     {12177, 12177},
                     {12181, 12185},
                     {13101, 13101},
                     {13105, 13109},
                     {14091, 14091},
                     {14095, 14099},
                     {15115, 15115},
                     {15119, 15123},
                     {15901, 15906},
                     {18116, 18116},
                     {18120, 18124},
                     {20085, 20085},
                     {22093, 22093},
                     {25082, 25082},
                     {27173, 27173},
                     {58591, 58592}});
}

bool UniformPiece(uint16_t id) {
  return IsOneOf(id,
                 {11128, 12122, 13062, 14050, 15073, 18057, 20047, 22055, 23032, 24026, 25045, 26062, 27123});
}

// Reached before the requirement, jail, merchant and stun guards of the bag cell, so none of those
// apply to wearing. A rule that must hold for equipment has to be added here or above the call.
void WearItem(TItemUse& use) {
  TItemUseWorld& w = use.w;
  if (w.RestrictionFlag() && RestrictedWeapon(use.item)) return;
  const int32_t scene = w.SceneNumber();
  // These two scenes test the fixed id list above, whereas the second-link rule further down asks
  // the world which ids belong to the uniform series. A new uniform piece concerns both.
  if ((scene == 1744 || scene == 1755) && !UniformPiece(use.item))
    return use.Notice("特殊场景,请装备统一装备");
  if (scene >= 1706 && scene <= 1721 && w.SceneForbidsEquipment(use.item))
    return use.Notice("特殊场景,不得装备此装备");
  // On the second link (not in contest mode) a uniform piece first takes off every other worn piece, and
  // another piece is refused while a uniform one is worn.
  if (w.SecondLink() && !w.RestrictionFlag()) {
    // The item's own id asks whether it is a uniform piece; the id 0 in the other branch asks
    // whether one is being worn.
    if (w.IsUniformSeries(use.item)) {
      w.TakeOffNonUniformPieces();
    } else if (w.IsUniformSeries(0)) {
      return use.Notice("请先卸下统一装备");
    }
  }
  const uint8_t position = ItemDefinitionOfId(use.item).EquipPosition;
  // Position 0 means the item can't be worn, and the call ends without a notice.
  if (position != 0) w.WearItem(position, use.bag, use.slot);
}

// --- Stages before the main tables.

// Stage 1: battle and party gates. True when the handling ends here.
bool BattleAndPartyGates(TItemUse& use) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  // These ids are decided here alone: in battle with status 10 not zero the use ends silently,
  // otherwise it goes on. The gates below name none of them, so returning early skips nothing.
  if (IsOneOf(id, {28046, 28094, 28095, 28143, 28172, 58084, 58085}))
    return use.InBattle() && w.StatusValue(10) != 0;
  if (InList(id, {{28285, 28310}, {40788, 40797}, {63026, 63027}}) && use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return true;
  }
  // The leader and a character without a party may go on; only ordinary members are refused.
  if ((id == 48013 || id == 48014) && w.InParty() && !w.PartyLeader()) {
    use.Notice("队员无法使用此物品");
    return true;
  }
  // Here the leader is refused too, unlike the gate above.
  if ((id == 58521 || id == 58523) && w.InParty()) {
    use.Notice("组队状态下不可使用此物品");
    return true;
  }
  return false;
}

// Stage 6: items bound to a flag or a counter. True when the handling ends here.
bool FlagBoundItems(TItemUse& use) {
  const uint16_t id = use.item;
  if (id >= 31701 && id <= 31708) {
    // 31705 still asks for flag 1, 31706 is the first to ask for flag 2.
    const int32_t flag = id <= 31705 ? 1 : 2;
    if (!use.w.EventItemFlag(flag)) {
      use.Notice("使用条件不符");
      return true;
    }
  }
  // Ends without a notice when the counter is 0 or less; from the bar the counter isn't looked at.
  if (id == 29017 && !use.FromBar() && use.w.FeedingCounter() < 1) return true;
  return false;
}

// Stage 8: place checks of consumables and work tools. True when refused.
bool PlaceChecks(TItemUse& use) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  if (IsOneOf(id, {28055, 28056, 28168, 28173, 28205, 28267, 28268, 28331, 48016})) {
    // Tests the character's map, not the scene number that the wearing rules compare with the same
    // two values.
    if (w.OwnMap() == 1744 || w.OwnMap() == 1755) {
      use.Notice("特殊场景,不能使用此物品");
      return true;
    }
    if (use.InBattle() && w.IsSpecialBattleNoItems()) {
      use.Notice("特殊战役不能使用此物品");
      return true;
    }
  }
  // Only a use from the bag is held back by an unmoored ship.
  if (!use.FromBar() && IsOneOf(id, {45001, 45002, 45018, 45033, 45037, 45211, 45405, 45425}) &&
      w.OnUnmooredShip()) {
    use.Notice("船必须停泊");
    return true;
  }
  // 45307 and 45359..45400 lie in neither group, so they skip both the party and the skill check.
  const bool workTool = (id >= 45201 && id <= 45306) || (id >= 45308 && id <= 45358);
  const bool specialTool = id >= 45401 && id <= 45440;
  if (workTool || specialTool) {
    // Asked before the skill, so a party member who also lacks the skill sees the party notice.
    if (w.InParty()) {
      use.Notice("组队中 不能工作");
      return true;
    }
    if (workTool ? !w.HasSkillForTool(id) : !w.HasSkillForSpecialTool(id)) {
      use.Notice("无此进阶技能 无法使用此工具");
      return true;
    }
  }
  return false;
}

// Runs the row of the tables that names the item; ByKind when none does.
TRowResult RunRows(TItemUse& use, std::initializer_list<std::span<const TItemRow>> tables) {
  // Tables are searched in the order given and the first match wins, so an id named in two tables
  // is served by the earlier one. A row's rule may itself answer ByKind, which callers treat just
  // like no match.
  for (const std::span<const TItemRow> rows : tables) {
    if (const TItemRow* row = FindItemRow(rows, use.item)) return row->rule(use, *row);
  }
  return TRowResult::ByKind;
}

// --- Kind rules and the ticket rule.

void TicketRule(TItemUse& use) {
  const ItemDefinition& d = ItemDefinitionOfId(use.item);
  if (d.UseClass != 1) return;
  // Must come before the two value tests: from the bar a ticket is always sent as a plain request,
  // even with value 3 or 4, which open a window from the bag.
  if (use.FromBar()) return use.UseRequest();
  if (d.UseClassValue == 3) return use.w.OpenFeature(TItemFeature::LotteryTicket, use.item);
  if (d.UseClassValue == 4) return use.w.OpenFeature(TItemFeature::ExchangeList, use.item);
  use.UseRequest();
}

bool TeamSparring(TItemUseWorld& w) {
  return w.BattleKind() == 12 && w.BattleNumber() >= 9601 && w.BattleNumber() <= 9603;
}

// Kind 6, throwing weapons: chosen as the own combatant's action, only in battle.
void UseThrowingWeapon(TItemUse& use) {
  TItemUseWorld& w = use.w;
  if (!use.InBattle()) return;
  const int32_t kind = w.BattleKind();
  // The bar covers more battle kinds than the bag: in kind 11 the zone value is checked for a
  // short-cut but not for a bag cell. Kind 5 and team sparring are checked for both.
  const bool guarded =
      use.FromBar() ? IsOneOf(kind, {5, 11, 13, 15}) || TeamSparring(w) : kind == 5 || TeamSparring(w);
  // A value of 89 still allows the throw, 90 refuses it.
  if (guarded && w.SafeZoneValue() > 89) return use.Notice("安全区内无法使用暗器");
  if (IsOneOf(use.item, {16013, 16016, 16017, 16020, 16050, 16051})) return;
  if (use.FromBar()) {
    if (!w.OwnFighterReady() || !w.BattleTakesCommands()) return;
    // The entry's item is no longer in a bag, so the entry is dropped and no action is chosen.
    if (!use.found) return w.DropQuickBarEntry(use.entry);
    w.RemoveFromQuickBar(use.entry);
  }
  // The action is chosen by item variant (id, second value, grade), not by bag slot.
  w.SelectItemAction(use.item, use.second, use.grade);
  use.Hide();
}

void KindRules(TItemUse& use) {
  // An id with table index 0 ends here, before its definition is read for a kind.
  if (ItemIndexOfId(use.item) == 0) return;
  const uint8_t kind = ItemDefinitionOfId(use.item).ItemKind;
  TItemUseWorld& w = use.w;
  switch (kind) {
    case 6:
      UseThrowingWeapon(use);
      // From the bag the handling goes on to the ticket rule, even when the throw was refused or
      // there is no battle; from the bar it stops.
      if (use.FromBar()) return;
      break;
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 27:
    case 32:
    case 33:
    case 38:
      switch (UseMedicineByKind(use, kind)) {
        case TRowResult::ByKind:
          // From the bar a medicine that no kind rule takes ends with nothing sent, as the ticket
          // rule is skipped.
          if (!use.FromBar()) TicketRule(use);
          return;
        case TRowResult::Done:
        case TRowResult::NextStage:  // the kind rules are the last stage: nothing follows
          return;
      }
      return;
    case 25:
      // The gap must exceed 5000; at exactly 5000 the book isn't read. The ticket rule below still
      // runs either way.
      if (w.Now() - w.LastBookUseTime() > 5000) w.ReadSkillBook(use.item, use.second, use.grade);
      break;
    case 30:
      // The check guards only the request. The battle rule on the next line runs whatever the
      // check answers.
      if (CheckSpecialItemUse(w, use.item, use.second, use.grade)) use.UseRequest(true);
      UseBattleItemOfKindThirty(use);
      break;
    case 34:
      if (!use.FromBar() && use.item >= 16121 && use.item <= 16125) UseWorkItemOfKind34(use);
      break;
    case 35:
      if (!use.FromBar() && use.item == 45030 && use.InBattle()) UseDevilInBattle(use);
      break;
    case 44:
      // Leaves the switch, not the function: a short-cut use still reaches the ticket rule and may
      // send a request.
      if (use.FromBar()) break;
      if (use.item >= 54001 && use.item <= 54106) return use.Notice("Q宝专用物品，请在Q宝页面使用");
      w.OpenFeature(TItemFeature::CardCollection, use.item);
      break;
    default:
      break;
  }
  TicketRule(use);
}

// Stages 1 to 10 of the bag's dispatch by item id.
void DispatchBagItem(TItemUse& use) {
  if (BattleAndPartyGates(use)) return;
  // The row's result is ignored here: a gate row ends the handling even if its rule answers ByKind
  // or NextStage.
  if (const TItemRow* row = FindItemRow(GateRows(), use.item)) {
    row->rule(use, *row);
    return;
  }
  // Stands before the other tables, so an item of use class 6 never reaches a medicine, tool, book
  // or feature row.
  if (ItemDefinitionOfId(use.item).UseClass == 6) return UseEffectItem(use);
  const TItemRow* early = FindItemRow(EarlyMedicineRows(), use.item);
  if (early == nullptr) early = FindItemRow(EarlyFeatureRows(), use.item);
  if (early != nullptr) {
    switch (early->rule(use, *early)) {
      // Jumps straight to the kind rules, past the flag and place checks below; a row that needs
      // those checks must answer NextStage.
      case TRowResult::ByKind:
        return KindRules(use);
      case TRowResult::Done:
        return;
      case TRowResult::NextStage:
        break;  // the flag-bound items and the later tables follow
    }
  }
  // The bar runs these two checks in the opposite order. No id is handled by both, so the outcome
  // is the same.
  if (FlagBoundItems(use)) return;
  if (PlaceChecks(use)) return;
  switch (RunRows(use, {MedicineRows(), ToolRows(), BookRows(), FeatureRows()})) {
    case TRowResult::ByKind:
      return KindRules(use);
    case TRowResult::Done:
    case TRowResult::NextStage:  // these tables are the last stage by id: nothing follows
      return;
  }
}

// The items of the bag's merchant refusal; the bar has its own list.
bool MerchantRefusedInBag(uint16_t id) {
  // Compared with the bar's list, only this one has 33788..33813, 37162..37163 and 37185..37191,
  // and only the bar's has 58494..58495, 63554 and 63576. A change to one list doesn't reach the
  // other.
  return InList(id, {{28285, 28310},
                     {33788, 33813},
                     {35001, 35054},
                     {37162, 37163},
                     {37185, 37191},
                     {40787, 40787},
                     {44001, 44400},
                     {45001, 45360},
                     {56001, 57999}});
}

bool MerchantRefusedOnBar(uint16_t id) {
  return InList(id, {{28285, 28310},
                     {35001, 35054},
                     {40787, 40787},
                     {44001, 44400},
                     {45001, 45360},
                     {56001, 57999},
                     {58494, 58495},
                     {63554, 63554},
                     {63576, 63576}});
}

// Books that the bar never uses.
bool BookNeverOnBar(uint16_t id) {
  // Refused without a notice, but after the merchant guard, so a merchant trying 56001 from the
  // bar still gets the merchant notice.
  return InList(id, {{33553, 33557}, {33624, 33635}, {56001, 56999}, {57001, 57499}, {57701, 57860}});
}

// Rows of the bag that do nothing from the bar.
bool IdleOnBar(uint16_t id) {
  return InList(
      id, {{23045, 23046}, {28206, 28215}, {31132, 31132}, {31134, 31134}, {40331, 40331}, {40333, 40333},
           {40515, 40515}, {40840, 40840}, {48024, 48024}, {48028, 48028}, {48030, 48032}, {48034, 48034},
           {48037, 48037}, {48041, 48041}, {58414, 58414}, {58518, 58520}, {58522, 58522}, {58536, 58538},
           {58636, 58636}, {63064, 63064}, {63553, 63553}, {63575, 63575}});
}

// Rows of the bag that the bar does not have: such items go to the kind rules.
bool BagOnlyRow(uint16_t id) {
  // A match skips the tables without ending the use: the kind rules and the ticket rule may still
  // send a request. Compare IdleOnBar, which ends it.
  return InList(
      id, {{28054, 28054}, {28164, 28164}, {28199, 28200}, {28263, 28263}, {28274, 28274}, {28278, 28281},
           {28283, 28310}, {28319, 28319}, {28344, 28344}, {28348, 28348}, {28356, 28356}, {28389, 28390},
           {28409, 28410}, {28421, 28421}, {29018, 29018}, {30004, 30004}, {31195, 31218}, {31907, 31907},
           {33550, 33552}, {33612, 33615}, {33620, 33622}, {33704, 33709}, {33719, 33719}, {33727, 33728},
           {33742, 33742}, {33780, 33780}, {33785, 33813}, {33818, 33819}, {33852, 33852}, {37122, 37124},
           {37126, 37129}, {37136, 37139}, {37142, 37145}, {37148, 37163}, {37167, 37176}, {37182, 37184},
           {37186, 37191}, {37193, 37199}, {37201, 37202}, {37214, 37214}, {37254, 37254}, {37257, 37257},
           {37284, 37284}, {37300, 37300}, {37333, 37333}, {37338, 37338}, {37368, 37368}, {37395, 37419},
           {37509, 37509}, {37512, 37515}, {37849, 37849}, {37880, 37880}, {40788, 40797}, {41004, 41004},
           {44069, 44069}, {45032, 45032}, {45307, 45307}, {45359, 45400}, {48012, 48012}, {48015, 48015},
           {48018, 48019}, {48021, 48021}, {48023, 48023}, {48029, 48029}, {48033, 48033}, {57901, 57950},
           {57967, 57981}, {58100, 58100}, {58116, 58116}, {58136, 58136}, {58204, 58204}, {58212, 58212},
           {58233, 58233}, {58276, 58276}, {58384, 58384}, {58451, 58452}, {58464, 58464}, {58513, 58513},
           {58521, 58521}, {58523, 58523}, {58526, 58526}, {58535, 58535}, {58652, 58922}, {58998, 58998},
           {63025, 63027}, {63036, 63036}, {63040, 63044}, {63056, 63056}, {63062, 63063}, {63065, 63067},
           {63182, 63511}, {63531, 63532}, {63534, 63537}, {63551, 63552}, {63554, 63554}, {63576, 63576},
           {63578, 63578}, {63586, 63586}, {63589, 63589}, {63592, 63594}, {63598, 63598}});
}

// The bar's dispatch: its own exclusions, then the shared rows, then the kind rules.
void DispatchBarItem(TItemUse& use) {
  TItemUseWorld& w = use.w;
  const uint16_t id = use.item;
  if (IsOneOf(id, {28046, 28094, 28095, 28143, 28172, 58084, 58085}) && use.InBattle() &&
      w.StatusValue(10) != 0)
    return;
  // The rows of 28283..28310 are the bag's, but their battle refusal holds on the bar as well.
  if (InList(id, {{28285, 28310}}) && use.InBattle()) return use.Notice("战斗中不能使用此物品");
  if ((id == 48013 || id == 48014) && w.InParty() && !w.PartyLeader())
    return use.Notice("队员无法使用此物品");
  // Clears the source left by an earlier use; it has to precede the rows, whose rules may mark
  // this entry through TakeEntry or MarkSource.
  w.SetShortcutSource(kNoSource);
  if (PlaceChecks(use)) return;
  if (FlagBoundItems(use)) return;
  // Catches the ids of this span that BookNeverOnBar lets through, such as 57600.
  if (id >= 56001 && id <= 57999) return;
  if (IdleOnBar(id)) return;
  const TRowResult result = BagOnlyRow(id)
                                ? TRowResult::ByKind
                                : RunRows(use, {MedicineRows(), ToolRows(), BookRows(), FeatureRows()});
  switch (result) {
    case TRowResult::Done:
      return;
    // The bar has no stage after its tables but the kind rules.
    case TRowResult::ByKind:
    case TRowResult::NextStage:
      return KindRules(use);
  }
}

}  // namespace

// --- The use in progress.

bool TItemUse::Merchant() {
  // Two separate bands, both ends included: 18 and 138 count, 19 and 137 don't.
  const uint8_t rank = w.FirstRankByte();
  return (rank >= 11 && rank <= 18) || (rank >= 138 && rank <= 145);
}

// For the literals of this source, which are converted to GB first. Text that is already GB must
// go through NoticeGb, or it would be converted twice.
void TItemUse::Notice(const char* utf8) {
  w.Notice(Utf8ToGb(utf8));
}

void TItemUse::NoticeGb(const std::string& text) {
  w.Notice(text);
}

void TItemUse::UseRequest(bool dropWhenMissing) {
  // Bag 4 is requested with mode 4 and any other bag with mode 3. From the bar the number of the
  // bag where the item was found is passed as it is.
  if (!FromBar()) return w.UseBagItem(bag == 4 ? 4 : 3, slot, 0);
  // Nothing is requested for a missing item. The flag only chooses how the entry goes: dropped
  // when true, cleared when false.
  if (!found) return dropWhenMissing ? w.DropQuickBarEntry(entry) : w.ClearQuickBarEntry(entry);
  w.RemoveFromQuickBar(entry);
  w.UseBagItem(bag, slot, 0);
}

void TItemUse::UseRequestBag4() {
  if (FromBar()) return UseRequest();
  // From a bag cell the mode is 4 whichever bag the item lies in; the bar keeps its ordinary
  // request.
  w.UseBagItem(4, slot, 0);
}

void TItemUse::UseRequestMode7() {
  if (FromBar()) return UseRequest();
  w.UseBagItem(7, slot, 0);
}

void TItemUse::Hide() {
  if (!FromBar()) w.HideWindow(window);
}

// Marks the entry as source even when the item wasn't found; only the removal depends on that.
void TItemUse::TakeEntry() {
  if (!FromBar()) return;
  if (found) w.RemoveFromQuickBar(entry);
  MarkSource();
}

void TItemUse::MarkSource() {
  if (FromBar()) w.SetShortcutSource(entry);
}

void TItemUse::SetState(uint8_t newState) {
  // Keeps the top bit of the old state: 0x81 with a new state of 2 becomes 0x82. The new state
  // should stay below 0x80, or it would set that bit itself.
  state = static_cast<uint8_t>((state & 0x80) | newState);
  w.SetSlotState(bag, slot, state);
}

// Clears the whole byte, including the top bit that SetState keeps.
void TItemUse::Release() {
  state = 0;
  w.SetSlotState(bag, slot, 0);
}

void TItemUse::RecordPending() {
  w.SetPendingItem(item, second, grade);
}

// From the bar the entry is removed before the question is shown, and answering no doesn't put it
// back here.
void TItemUse::AskThenUse(const std::string& text, std::function<void()> after, int32_t tag) {
  if (FromBar()) {
    if (!found) return w.DropQuickBarEntry(entry);
    w.RemoveFromQuickBar(entry);
  }
  // The answer may come after this TItemUse, a local of the entry points, is gone. The callback
  // therefore holds copies of the mode and slot and a plain pointer to the world, which must
  // outlive the question.
  TItemUseWorld* world = &w;
  const int32_t mode = bag == 4 ? 4 : 3;
  const int32_t tagSlot = slot;
  // A negative tag means the slot number serves as tag. On yes the request is sent first and
  // `after`, which may be empty, runs next.
  w.AskOkCancel(text, tag < 0 ? tagSlot : tag, [world, mode, tagSlot, after = std::move(after)](bool ok) {
    if (!ok) return;
    world->UseBagItem(mode, tagSlot, 0);
    if (after) after();
  });
}

// --- Tables and entries.

const TItemRow* FindItemRow(std::span<const TItemRow> rows, uint16_t item) {
  // The first match wins, so where ranges overlap the narrower row must stand first. The result
  // points into the caller's table and is valid only as long as that table.
  for (const TItemRow& row : rows)
    if (item >= row.first && item <= row.last) return &row;
  return nullptr;
}

TItemUseWorld* ItemUseWorld() {
  return currentWorld;
}

void SetItemUseWorld(TItemUseWorld* world) {
  // The world isn't owned here: whoever sets it keeps it alive, and passes null before destroying
  // it.
  currentWorld = world;
}

void UseItemFromBagCell(Tqo_GrBasic* window, int32_t bag, int32_t slot) {
  TItemUseWorld* world = ItemUseWorld();
  if (world == nullptr) return;
  TItemUseWorld& w = *world;
  TItemUse use(w, TUseSource::BagCell);
  use.window = window;
  if (w.BusyMarkSet()) return use.Notice("已经在使用中...");
  // Happens before the remaining guards, so the tag is cleared even when the use is then refused.
  w.ClearListTag();
  const int32_t scene = w.SceneNumber();
  if (QuizScene(scene) && w.QuizEventFlag()) return use.Notice("「智力大挑战活动尚未结束」");
  if (SpecialScene(scene, true)) return use.Notice("特殊场景不能使用此指令");
  // Must precede the slot read below, which takes both numbers as they are.
  if (bag < 1 || bag > 4 || slot < 0 || slot > kLastSlot) return;
  const TBagSlotView view = w.Slot(bag, slot);
  if (view.item == 0) return;
  use.bag = bag;
  use.slot = slot;
  use.item = view.item;
  use.second = view.secondValue;
  use.grade = view.grade;
  use.state = view.state;
  w.SetShortcutSource(kNoSource);
  if (use.item == 28408) return;
  // Has to stand before the wearing branch, which returns for bag 1 and would leave this guard
  // unreached.
  if (bag == 1 && use.InBattle() && w.WeaponAttributeEffectOn())
    return use.Notice("属性武器效果尚未结束,无法卸下此装备");
  if (bag <= 2) return WearItem(use);
  // The top bit is masked off, so it doesn't block a use. Any state but normal and reserved ends
  // silently.
  const uint8_t lowState = use.state & 0x7F;
  if (lowState != kUseStateNormal && lowState != kUseStateReserved) return;
  if (!ItemRequirementsMet(w, use.item)) return use.Notice("使用条件不符");
  if (w.OwnMap() == kJailMap) return use.Notice("狱中不能使用任何物品");
  if (w.RestrictionFlag() && RestrictedItem(use.item)) return;
  if (MerchantRefusedInBag(use.item) && use.Merchant()) return use.Notice("商人,不能使用此指令");
  if (use.InBattle() && w.MudDollEffect()) return use.Notice("绝学泥偶效用仍在,不得使用此指令");
  if (w.StatusValue(9) > kStunLimit) return use.Notice("昏迷状态下无法使用");
  // These three ids are refused in battle kind 25 only; in other battles the dispatch decides
  // about them.
  if (use.InBattle() && w.BattleKind() == 25 && IsOneOf(use.item, {48016, 63026, 63027}))
    return use.Notice("战斗中不能使用此物品");
  DispatchBagItem(use);
}

void UseItemFromShortcut(int32_t entry) {
  TItemUseWorld* world = ItemUseWorld();
  if (world == nullptr || entry < 0 || entry > 7) return;
  TItemUseWorld& w = *world;
  TItemUse use(w, TUseSource::ShortcutBar);
  use.entry = entry;
  if (w.BusyMarkSet()) return use.Notice("已经在使用中...");
  if (w.SceneMode() == 3) return;
  if (use.InBattle()) {
    // A locked battle input ends silently, and the doll effect is tested before the entry is read,
    // so its notice appears even for an empty entry.
    if (w.BattleInputLocked()) return;
    if (w.MudDollEffect()) return use.Notice("绝学泥偶效用仍在,不得使用此指令");
  }
  if (w.SharkRaceMenuShowing()) return;
  const int32_t scene = w.SceneNumber();
  if (QuizScene(scene) && w.QuizEventFlag()) return use.Notice("「智力大挑战活动尚未结束」");
  if (SpecialScene(scene, false)) return use.Notice("特殊场景不能使用此指令");
  const TBagSlotView view = w.QuickBarEntry(entry);
  if (view.item == 0) return;
  use.item = view.item;
  use.second = view.secondValue;
  use.grade = view.grade;
  // The bag slot that holds the entry's variant: the rows act on it.
  use.found = w.FindItemSlot(use.item, use.second, use.grade, use.bag, use.slot);
  if (use.found) use.state = w.Slot(use.bag, use.slot).state;
  if (!ItemRequirementsMet(w, use.item)) return use.Notice("使用条件不符");
  if (w.OwnMap() == kJailMap) return use.Notice("狱中不能使用任何物品");
  if (MerchantRefusedOnBar(use.item) && use.Merchant()) return use.Notice("商人,不能使用此指令");
  if (BookNeverOnBar(use.item)) return;
  if (w.StatusValue(9) > kStunLimit) return use.Notice("昏迷状态下无法使用");
  if (w.RestrictionFlag() && RestrictedItem(use.item)) return;
  DispatchBarItem(use);
}

TRowResult OpenAndHide(TItemUse& use, const TItemRow& row) {
  // From the bar the feature opens even if the item is no longer in a bag, as `found` isn't asked
  // here.
  use.TakeEntry();
  // The row's `a` is cast without a check, so a row using this rule must hold a TItemFeature value
  // there.
  use.w.OpenFeature(static_cast<TItemFeature>(row.a), use.item);
  use.Hide();
  return TRowResult::Done;
}

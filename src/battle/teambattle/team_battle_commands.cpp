// The team battle panel's input side: the hero's command keys and buttons, the armed command handed to
// the battle every frame, learning skills and the all-ability bonus, and using and dropping items
// (message 209).
#include <string>

#include "battle/battle_commands.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_numbers.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/teambattle/hero_definitions.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "hud/standard_dialogs.h"
#include "items/item_definition.h"
#include "items/item_table.h"
#include "services/actor_services.h"
#include "services/ticker.h"

namespace {

constexpr uint16_t kKeyA = 65, kKeyB = 66, kKeyD = 68, kKeyF = 70, kKeyG = 71, kKeyI = 73, kKeyO = 79,
                   kKeyS = 83, kKeyW = 87;
constexpr int32_t kPlainAttackArt = 801201;
constexpr uint8_t kPlainAttackShape = 8;
// Travels in the same learn message as skill slots 1..4, so it has to stay outside that range.
constexpr uint8_t kAllAbilityChoice = 5;
constexpr uint8_t kAllAbilityLimit = 15;
// An item cell whose count is at or above this ignores a left click: 198 can still be used, 199
// cannot.
constexpr uint8_t kCountNotUsable = 199;
constexpr uint16_t kMiniMapItem = 32229;
constexpr int32_t kDropSearchSteps = 5;

TQM_Fight* RunningTeamBattle() {
  // Null both when no battle exists and when the battle is of another kind. Methods that read
  // QM_Fight directly accept any kind of battle, so the two are not interchangeable.
  return QM_Fight != nullptr && QM_Fight->WarKind == kWarKindHeroBattle ? QM_Fight : nullptr;
}

int32_t CommandMap() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

int32_t OwnId() {
  return ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
}

void Queue(const std::string& message) {
  BattleSurroundings().QueueMessage(message);
}

// The skill slot 1..4 of a skill key, 0 for other keys.
int32_t SkillOfKey(uint16_t key) {
  switch (key) {
    case kKeyS:
      return 1;
    case kKeyD:
      return 2;
    case kKeyF:
      return 3;
    case kKeyG:
      return 4;
    default:
      return 0;
  }
}

// The command button 1..4 or skill icon 1..4 whose rectangle at `top` holds the point; 0 for none.
int32_t ButtonAt(int32_t x, int32_t y, int32_t top) {
  // Buttons are 38 wide and stand side by side from x 643: button 1 starts at 605 + 38 = 643 and
  // button 4 ends at 643 + 152 = 795. Callers pass 482 for the command row and 530 for the skill
  // icons.
  for (int32_t i = 1; i <= 4; ++i)
    if (TRect{605 + 38 * i, top, 643 + 38 * i, top + 38}.Contains(x, y)) return i;
  return 0;
}

}  // namespace

// Wipes the move, attack and zone marks of the whole grid and the shown path. Command changes call
// it first, so marks of the previous command do not stay behind under the new one.
void Tzeb_Warkind_19_Form::ClearBattleMarks() {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  // The grid's cells run 0..size-1: no cell one past the field is touched.
  const int32_t size = fight->GridSize;
  for (int32_t row = 0; row < size; ++row) {
    for (int32_t column = 0; column < size; ++column) {
      BattleCell& cell = fight->CellAt(row, column);
      cell.MoveMark = cell.AttackMark = cell.ZoneMark = 0;
    }
  }
  fight->PathShown = 0;
}

// Writes the plain attack into the own fighter, CampOne[0], but does not send it; ExecuteCommand
// has to follow. It overwrites the same art fields as SetUpSkill, so whichever ran last decides
// what is executed.
void Tzeb_Warkind_19_Form::SetUpPlainAttack(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  fight.LastCommand = kCommandSpecialAttack;
  own.ArtId = kPlainAttackArt;
  own.AttackPattern = kPlainAttackShape;
  const HeroDefinition* definition = DisplayedDefinition();
  // Without a definition for the displayed hero the range falls to 0, so no range of an earlier
  // skill is kept.
  own.ArtRange = definition != nullptr ? definition->AttackRange : 0;
  own.ArtArea = 1;
}

void Tzeb_Warkind_19_Form::SetUpSkill(TQM_Fight& fight, int32_t slot) {
  if (!Within(slot, 1, 4)) return;
  const HeroSkillSlot& s = SkillSlots[static_cast<size_t>(slot - 1)];
  Human& own = fight.CampOne[0];
  fight.LastCommand = kCommandSpecialAttack;
  // The art number is the skill number followed by 01: skill 8012 gives 801201.
  own.ArtId = s.SkillId * 100 + 1;
  // A shape that TeamSkillShape does not know leaves the fighter's previous attack pattern in
  // place.
  if (const auto shape = TeamSkillShape(s.Shape)) own.AttackPattern = *shape;
  own.ArtRange = s.Range;
  own.ArtArea = SkillAreaOf(slot);
}

// Sends the command that CommandMode holds: 0 moves, 1 is the plain attack, 3 is the skill in
// ArmedSkill, and 2 sends nothing. The mode is not changed here, so the same command goes out on
// each call until a key or click picks another.
void Tzeb_Warkind_19_Form::FireArmedCommand() {
  TQM_Fight* fight = RunningTeamBattle();
  if (fight == nullptr || !OwnHeroDisplayed()) return;
  // The move is sent before the busy test below, so a running action of the own fighter holds back
  // attacks and skills but not movement.
  if (CommandMode == 0) {
    fight->LastCommand = kCommandMove;
    ExecuteCommand(*fight, 1);
    return;
  }
  if (CommandMode != 1 && CommandMode != 3) return;
  // The own fighter is busy while an action of its own runs.
  if (fight->CampOne[0].ActionKind != 0) return;
  fight->RepeatArmed = 1;
  // The art fields are filled in again on every call, so a change of the hero's range or skill
  // slot since arming is picked up.
  if (CommandMode == 1)
    SetUpPlainAttack(*fight);
  else if (Within(ArmedSkill, 1, 4))
    SetUpSkill(*fight, ArmedSkill);
  else
    return;
  ExecuteCommand(*fight, 1);
}

// MP equal to the cost is enough. A shortage also posts a ticker line, so the place of this call
// in a chain of checks decides when the player sees that message.
bool Tzeb_Warkind_19_Form::HasEnoughMp(int32_t slot) {
  const TeamBattleHero* hero = Displayed();
  if (hero == nullptr || !Within(slot, 1, 4)) return false;
  if (hero->Mp >= SkillSlots[static_cast<size_t>(slot - 1)].MpCost) return true;
  PostTicker(GB("内力不足,无法使用"));
  return false;
}

bool Tzeb_Warkind_19_Form::IsSkillReady(int32_t slot) {
  if (!Within(slot, 1, 4)) return false;
  const HeroSkillSlot& s = SkillSlots[static_cast<size_t>(slot - 1)];
  // A LastUseTick of 0 means no cooldown is running. Otherwise the cooldown, in seconds, must be
  // fully exceeded: with a cooldown of 8, a difference of 8000 ticks still refuses and 8001
  // passes.
  if (s.LastUseTick != 0 && FrameTick - s.LastUseTick <= uint32_t{s.Cooldown} * 1000u) return false;
  const TQM_Fight* fight = RunningTeamBattle();
  // Even with the cooldown over, the skill needs a running team battle in special battle mode and
  // a turn granted to the own fighter.
  return fight != nullptr && BattleSurroundings().IsSpecialBattleMode() && fight->CampOne[0].TurnGranted != 0;
}

void Tzeb_Warkind_19_Form::EnterLearnMode(bool refreshSlots) {
  const TeamBattleHero* hero = Displayed();
  if (hero == nullptr) return;
  if (refreshSlots) {
    for (int32_t skill = 1; skill <= 4; ++skill) {
      const uint8_t level = hero->SkillLevels[static_cast<size_t>(skill - 1)];
      // A skill not learnt yet has level 0 and is loaded as level 1.
      LoadSkillLevel(skill, level == 0 ? 1 : level);
    }
  }
  LearnMode = 1;
}

// The slot indexes SkillSlots unchecked, so callers must pass 1..4. Only a request is queued;
// points and levels are not changed here.
void Tzeb_Warkind_19_Form::LearnSkill(const TeamBattleHero& hero, int32_t slot) {
  const HeroSkillSlot& s = SkillSlots[static_cast<size_t>(slot - 1)];
  // A refused choice returns before LearnMode is cleared, so the player can pick another skill. A
  // required level of 0 counts as not learnable; a required level of 6 refuses a hero of level 5.
  if (s.RequiredLevel == 0 || s.RequiredLevel > hero.Level || hero.FreePoints == 0) return;
  Queue(HeroLearnMessage(static_cast<uint8_t>(slot)));
  LearnMode = 0;
}

void Tzeb_Warkind_19_Form::LearnAllAbility(const TeamBattleHero& hero) {
  if (hero.FreePoints == 0) return;
  // At 14 points the request still goes out; at 15 only the notice appears. Both ways end learn
  // mode, while having no free points leaves it on.
  if (hero.AllAbilityPoints < kAllAbilityLimit)
    Queue(HeroLearnMessage(kAllAbilityChoice));
  else
    PostTicker(GB("「全能力」投点已达上限！"));
  LearnMode = 0;
}

void Tzeb_Warkind_19_Form::ArmSkill(int32_t slot, int32_t clickX, int32_t clickY) {
  const TeamBattleHero* hero = Displayed();
  TQM_Fight* fight = QM_Fight;
  if (hero == nullptr || fight == nullptr || !Within(slot, 1, 4)) return;
  const HeroSkillSlot& s = SkillSlots[static_cast<size_t>(slot - 1)];
  // The kind is tested first, so a skill of another kind never triggers the MP message.
  if (s.Kind != 2 || !HasEnoughMp(slot) || !IsSkillReady(slot)) return;
  if (hero->SkillLevels[static_cast<size_t>(slot - 1)] == 0) return;
  ArmCheckedSkill(slot, clickX, clickY);
}

// Arms a skill whose checks the caller has already made. It executes nothing itself; mode 3 lets
// FireArmedCommand send the skill.
void Tzeb_Warkind_19_Form::ArmCheckedSkill(int32_t slot, int32_t clickX, int32_t clickY) {
  TQM_Fight* fight = QM_Fight;
  if (fight == nullptr) return;
  ClearBattleMarks();
  ArmedSkill = static_cast<uint8_t>(slot);
  // The mode is 2 while the synthetic click runs, so the click is not handled under the old
  // command or the new skill. Mode 3 is set only afterwards.
  CommandMode = 2;
  if (fight->LastCommand != 0) SyntheticClick(clickX, clickY);
  CommandMode = 3;
}

void Tzeb_Warkind_19_Form::CancelLearnMode() {
  if (OwnHeroDisplayed()) LearnMode = 0;
}

void Tzeb_Warkind_19_Form::HandleKey(uint16_t key) {
  const TeamBattleHero* hero = Displayed();
  if (hero == nullptr || !OwnHeroDisplayed()) return;
  const bool zoned = key == kKeyA || key == kKeyO || SkillOfKey(key) != 0;
  if (zoned && InSafeZone(false)) return;
  const int32_t skill = SkillOfKey(key);
  // Learn mode takes every key: S, D, F and G choose a skill to learn instead of casting it, and
  // A, B, W and O do nothing until the mode ends.
  if (LearnMode == 1) {
    if (skill != 0) LearnSkill(*hero, skill);
    if (key == kKeyI) LearnAllAbility(*hero);
    return;
  }
  TQM_Fight* fight = QM_Fight;
  switch (key) {
    case kKeyA:
      if (CommandMode == 1 || IsReducedTeamMap(CommandMap()) || fight == nullptr) return;
      ClearBattleMarks();
      SyntheticClick(0, 0);
      // Set up after the synthetic click, so the values written here are the ones ExecuteCommand
      // gets. The first attack goes out at once and does not wait for the next FireArmedCommand.
      SetUpPlainAttack(*fight);
      CommandMode = 1;
      ExecuteCommand(*fight, 1);
      return;
    case kKeyB:
      if (CommandMode == 2) return;
      ClearBattleMarks();
      SyntheticClick(0, 0);
      CommandMode = 2;
      return;
    case kKeyW:
      ClearBattleMarks();
      // Mode 2 covers only the synthetic click; the 0 set after it makes FireArmedCommand send
      // moves again. B, by contrast, stays in mode 2, where nothing is sent.
      CommandMode = 2;
      SyntheticClick(0, 0);
      CommandMode = 0;
      return;
    case kKeyO:
      if (hero->FreePoints > 0) EnterLearnMode(true);
      return;
    default:
      if (skill != 0) ArmSkill(skill, 0, 0);
      return;
  }
}

void Tzeb_Warkind_19_Form::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const TeamBattleHero* hero = Displayed();
  if (hero == nullptr || !OwnHeroDisplayed()) return;
  TQM_Fight* fight = QM_Fight;
  if (IsReducedTeamMap(CommandMap()) && fight == nullptr) return;
  if (LearnMode == 0) {
    // Without a battle the buttons are not handled, and the click goes on to the item cells.
    if (fight != nullptr && (ButtonAt(x, y, 482) != 0 || ButtonAt(x, y, 530) != 0)) {
      ClickCommandArea(*hero, x, y, fight);
      // In learn mode the command row chooses skills 1..4, and of the lower row only the first and
      // fourth icon places count. Clicks elsewhere still reach the item cells, so items stay
      // usable while learning.
      return;
    }
  } else if (ButtonAt(x, y, 482) != 0 || TRect{643, 530, 681, 568}.Contains(x, y) ||
             TRect{757, 530, 795, 568}.Contains(x, y)) {
    ClickLearnArea(*hero, x, y);
    return;
  }
  ClickItemCells(*hero, x, y);
}

void Tzeb_Warkind_19_Form::ClickCommandArea(const TeamBattleHero& hero, int32_t x, int32_t y,
                                            TQM_Fight* fight) {
  const int32_t map = CommandMap();
  switch (ButtonAt(x, y, 482)) {
    case 1:
      if (CommandMode == 1 || IsReducedTeamMap(map)) return;
      if (InSafeZone(true)) {
        PostTicker(GB("安全区域范围攻击无效"));
        return;
      }
      ClearBattleMarks();
      SyntheticClick(x, y);
      SetUpPlainAttack(*fight);
      CommandMode = 1;
      ExecuteCommand(*fight, 1);
      return;
    case 2:
      ClearBattleMarks();
      CommandMode = 2;
      SyntheticClick(x, y);
      CommandMode = 0;
      return;
    case 3:
      if (CommandMode == 2) return;
      ClearBattleMarks();
      SyntheticClick(x, y);
      CommandMode = 2;
      return;
    case 4:
      if (hero.FreePoints == 0) return;
      // On these two maps the safe zone opens learn mode without reloading the skill slots. On map
      // 17339 the safe zone refuses it, and everywhere else the slots are reloaded.
      if ((map == 17128 || map == 17129) && InSafeZone(true))
        LearnMode = 1;
      else if (!(map == 17339 && InSafeZone(true)))
        EnterLearnMode(true);
      return;
    default:
      break;
  }
  // The skill icon checks the skill before the place: a learnt active skill short of MP says so even
  // inside the safe zone, and an unlearnt one says nothing.
  const int32_t skill = ButtonAt(x, y, 530);
  if (skill == 0) return;
  const HeroSkillSlot& s = SkillSlots[static_cast<size_t>(skill - 1)];
  if (s.Kind != 2 || hero.SkillLevels[static_cast<size_t>(skill - 1)] == 0 || !HasEnoughMp(skill) ||
      !IsSkillReady(skill) || InSafeZone(true))
    return;
  ArmCheckedSkill(skill, x, y);
}

void Tzeb_Warkind_19_Form::ClickLearnArea(const TeamBattleHero& hero, int32_t x, int32_t y) {
  // Inside the safe zone the whole learn area is dead, the cancelling fourth icon included, so
  // learn mode stays on.
  if (InSafeZone(true)) return;
  if (const int32_t skill = ButtonAt(x, y, 482); skill != 0) {
    LearnSkill(hero, skill);
  } else if (TRect{643, 530, 681, 568}.Contains(x, y)) {
    if (hero.FreePoints == 0) return;
    // On a reduced team map a hero of level 1 cannot take the all-ability bonus; the click just
    // closes learn mode.
    if (IsReducedTeamMap(CommandMap()) && hero.Level < 2)
      LearnMode = 0;
    else
      LearnAllAbility(hero);
  } else {
    // MouseDown passes on only the three learn areas, so what remains here is the fourth icon
    // place, which cancels.
    LearnMode = 0;
  }
}

void Tzeb_Warkind_19_Form::ClickItemCells(const TeamBattleHero& hero, int32_t x, int32_t y) {
  for (int32_t cell = 1; cell <= 6; ++cell) {
    const HeroItemSlot& item = hero.Items[static_cast<size_t>(cell - 1)];
    // Empty and unusable cells are skipped before anything is sent. The first cell that passes
    // handles the click and ends the search.
    if (!TeamItemCellRect(cell).Contains(x, y) || item.ItemId == 0 || item.Count >= kCountNotUsable) continue;
    if (item.ItemId == kMiniMapItem) {
      ClearBattleMarks();
      SyntheticClick(x, y);
      CommandMode = 2;
      // No message is queued for this item yet; the cell is remembered for the map pick, and mode
      // 2 keeps FireArmedCommand silent meanwhile.
      MapPickItemSlot = static_cast<uint8_t>(cell);
      PostTicker(GB("请点选「小地图」"));
    } else {
      Queue(HeroSkillMessage(static_cast<uint8_t>(cell), item.ItemId, OwnId()));
    }
    return;
  }
}

void Tzeb_Warkind_19_Form::RightMouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const TeamBattleHero* hero = Displayed();
  if (RunningTeamBattle() == nullptr || hero == nullptr || !OwnHeroDisplayed()) return;
  if (!TRect{516, 484, 621, 559}.Contains(x, y)) return;
  int32_t chosen = 0;
  for (int32_t cell = 1; cell <= 6; ++cell)
    if (TeamItemCellRect(cell).Contains(x, y) && hero->Items[static_cast<size_t>(cell - 1)].ItemId != 0)
      chosen = cell;
  if (chosen == 0) return;
  const HeroItemSlot& item = hero->Items[static_cast<size_t>(chosen - 1)];
  // The dialog's tag carries only the item id, so the count is kept here to tell apart cells
  // holding the same item when the answer arrives.
  DropItemCount = item.Count;
  const std::string question =
      GB("确定丢弃") + GB("『") + ItemDefinitionOfId(item.ItemId).Name.str() + GB("』") + GB("？");
  if (qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->AskWithTag(item.ItemId, question, [](bool ok, int32_t tag) {
      // The panel is looked up again when the answer comes and no pointer is captured, because the
      // panel may be gone by then.
      if (Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm())
        panel->DropItemAnswer(ok, static_cast<uint16_t>(tag));
    });
  }
}

// Battle, hero and ownership are tested again, since they can change while the question is open.
// The cell is also searched anew by item id and count, and the first match wins.
void Tzeb_Warkind_19_Form::DropItemAnswer(bool ok, uint16_t item) {
  TQM_Fight* fight = RunningTeamBattle();
  const TeamBattleHero* hero = Displayed();
  if (!ok || fight == nullptr || hero == nullptr || !OwnHeroDisplayed()) return;
  uint8_t place = 0;
  for (int32_t cell = 1; cell <= 6 && place == 0; ++cell) {
    const HeroItemSlot& slot = hero->Items[static_cast<size_t>(cell - 1)];
    if (slot.ItemId == item && slot.Count == DropItemCount) place = static_cast<uint8_t>(cell);
  }
  const Human& own = fight->CampOne[0];
  const int32_t row = own.CellY, column = own.CellX;
  // A cell takes the item when nothing lies on it yet; the own cell first, then the diagonal steps
  // towards the field's origin that stay on the field.
  const auto takes = [fight](int32_t r, int32_t c) {
    // InGrid must come first: it keeps the two lookups after it from reading outside the grid.
    return TQM_Fight::InGrid(r, c) && fight->OccupancyAt(r, c).InField != 0 &&
           fight->CellAt(r, c).ItemId == 0;
  };
  if (TQM_Fight::InGrid(row, column) && fight->CellAt(row, column).ItemId == 0) {
    Queue(HeroDropItemMessage(place, item, static_cast<uint16_t>(row), static_cast<uint16_t>(column)));
    return;
  }
  for (int32_t i = 1; i <= kDropSearchSteps; ++i) {
    // From row 10, column 7 the search tries (9, 6), (8, 5), (7, 4), (6, 3) and (5, 2). If none of
    // them takes the item, no message is sent and the hero keeps it.
    if (!takes(row - i, column - i)) continue;
    Queue(
        HeroDropItemMessage(place, item, static_cast<uint16_t>(row - i), static_cast<uint16_t>(column - i)));
    return;
  }
}

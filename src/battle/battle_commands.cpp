// The player's commands in battle: the check of the command chosen on the panel with every refusal,
// its preparation (the art chosen, the cells it reaches marked) and the force skills and mercenary
// orders chosen from an option list.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "battle/battle_arrays.h"
#include "battle/battle_arts.h"
#include "battle/battle_command_acts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_commands.h"
#include "battle/battle_input.h"
#include "battle/battle_message_builders.h"
#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_paths.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/cell_flags.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/hero_actions.h"
#include "battle/map_exit_cells.h"
#include "battle/role_tables.h"
#include "battle/zone_rules.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "items/item_id_ranges.h"
#include "platform/clock.h"
#include "services/ticker.h"

namespace {

bool AnyOf(int32_t v, std::initializer_list<int32_t> list) {
  for (int32_t x : list)
    if (x == v) return true;
  return false;
}

// Status slots of a combatant that refuse commands.
constexpr size_t kInjury = 2, kParalysis = 3, kQiDeviation = 4, kSealed = 6, kBleeding = 8, kUnconscious = 9,
                 kConfusion = 10, kFracture = 23;

// The pending items that make the special attack a thrown item, allowed without the other checks; the
// last of them throws wide.
constexpr int32_t kWideThrownItem = 30004;
bool IsThrownItem(int32_t item) {
  return AnyOf(item, {28267, 28268, 28271, 28272, 28331, kWideThrownItem});
}
// The art every thrown item strikes with.
constexpr int32_t kThrownItemArt = 801001;

// The scenes of war kind 10 where hidden weapons are barred.
bool HiddenWeaponBarredScene(int32_t scene) {
  return Within(scene, 1706, 1715) || scene == 1717 || scene == 1718;
}

// Firearms; those up to kLastLoadedFirearmId fire rounds.
constexpr int32_t kFirstFirearmId = 14901, kLastLoadedFirearmId = 14908, kLastFirearmId = 14911;
bool IsFirearm(int32_t weapon) {
  return Within(weapon, kFirstFirearmId, kLastFirearmId);
}
bool IsLoadedFirearm(int32_t weapon) {
  return Within(weapon, kFirstFirearmId, kLastLoadedFirearmId);
}

// The war kinds that give their fighters their own arts: no option, hidden weapon or tiredness check.
bool GivesOwnArts(uint8_t warKind) {
  return AnyOf(warKind, {kWarKindNpcTournament, kWarKindRoleCampaign, kWarKindSiegeEngine});
}

// The story battle that bars most commands, and the rest while the control panel is locked.
constexpr int32_t kLockedStoryBattle = 211400;
// The hero battle's art (8012 by number) and the headquarters roles' fixed art.
constexpr int32_t kHeroBattleArt = 8012;
constexpr int32_t kHeadquartersRoleArt = 100601;
// The ultimate arts 5500..5529, whose variant is drawn by level.
constexpr int32_t kFirstVariedUltimate = 5500, kLastVariedUltimate = 5529;
// The taming art and the level it is used at.
constexpr int32_t kTameArt = 3899, kTameLevel = 5;
// The hidden weapons that count the pieces of their bag slot and spread over the steps in the role
// battles.
bool IsCountedThrow(int32_t art) {
  return art == 3941 || art == 3942;
}

// The variant of an ultimate art drawn for its level (-1 keeps the art's own number); art 5529 draws
// one of its fifteen at any level.
int32_t UltimateVariant(int32_t art, int32_t level) {
  if (art == 5506 || Within(art, 5511, 5520)) return -1;
  auto draw = [](int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(Random(static_cast<uint32_t>(hi - lo + 1)));
  };
  if (art == 5529) return draw(1, 15);
  if (level <= 0) return -1;
  if (art == 5508) {
    if (level < 180) return draw(1, 3);
    return level < 200 ? draw(7, 9) : draw(4, 6);
  }
  if (level < 180) return draw(1, 5);
  return level < 200 ? draw(11, 15) : draw(6, 10);
}

// The option the player chose for a command: the row picked when it is one of the list, else the
// first; a command without options reads slot 0, where the role battles put their own art.
const WugonRd& ChosenArt(const TQM_Fight& fight, int32_t command) {
  const TableStructure& entry = fight.Commands[static_cast<size_t>(command)];
  int32_t option = entry.OptionCount >= 1 ? 1 : 0;
  if (fight.ChosenOption >= 1 && fight.ChosenOption <= entry.OptionCount) option = fight.ChosenOption;
  return entry.Options[static_cast<size_t>(option)];
}

// -- the command check, one family of rules each, in the order they apply

// What a family of rules says: go on to the next, or the command is allowed or refused now.
enum class Verdict { kGoOn, kAllowed, kRefused };

Verdict Refuse(const std::string& text) {
  PostTicker(text);
  return Verdict::kRefused;
}

// Spectating, a transformation, a decided spar, the kill-count scenes' own commands and a thrown item.
Verdict CheckStandingRefusals(TQM_Fight& fight, int32_t c) {
  const Human& own = fight.CampOne[0];
  if (fight.ViewMode == kViewModeSpectating) return Refuse(GB("观战中无法使用"));
  if (fight.TransformItemId != 0 &&
      AnyOf(c, {kCommandHiddenWeapon, kCommandPoison, kCommandHealing, kCommandArray, kCommandInnerForce,
                kCommandSealPoints, kCommandTame}))
    return Refuse(GB("绝学泥偶效用仍在,不得使用此指令"));
  if (fight.SparMode() == 1 && fight.ResultCode != 0 && own.Life <= 1 &&
      (Within(c, kCommandAttack, kCommandRest) || c == kCommandUltimateArt))
    return Refuse(GB("胜败已定,无法使用此功能"));
  if (KillCountScene(fight) && (c == kCommandKillCount || c == kCommandSpareKillCount)) {
    if (c == kCommandKillCount) fight.KillCountShown = fight.KillCountShown ? 0 : 1;
    return Verdict::kRefused;
  }
  if (IsThrownItem(own.PendingItemId)) return Verdict::kAllowed;
  return Verdict::kGoOn;
}

// The role battles (kinds 11 and 13): what the role's type may use, its inner force, no ultimate art.
Verdict CheckRoleBattle(const TQM_Fight& fight, int32_t c) {
  const Human& own = fight.CampOne[0];
  int32_t type = 0;
  if (fight.WarKind == kWarKindNpcTournament) {
    if (const Kind11Role* role = Kind11RoleOf(own.RoleNo)) type = role->RoleType;
  } else if (const Kind13Role* role = Kind13RoleOf(own.RoleNo)) {
    type = role->RoleType;
  }
  const int32_t forceLimit = fight.WarKind == kWarKindNpcTournament ? 1 : 10;
  if (c == kCommandSpecialAttack && Within(type, 3, 6)) return Refuse(GB("只有攻击型,防御型角色可以使用"));
  if (c == kCommandHiddenWeapon && AnyOf(type, {1, 2, 6})) return Refuse(GB("只有暗器型角色可以使用"));
  if (c == kCommandHealing && Within(type, 1, 5)) return Refuse(GB("只有医疗型角色可以使用"));
  if (own.InnerForce < forceLimit && Within(c, kCommandSpecialAttack, kCommandHealing))
    return Refuse(GB("内力不足,无法使用"));
  if (c == kCommandUltimateArt) return Refuse(GB("无法使用绝学"));
  return Verdict::kGoOn;
}

// The rules of the battle kind.
Verdict CheckWarKind(TQM_Fight& fight, int32_t c) {
  TFightSurroundings& around = BattleSurroundings();
  const Human& own = fight.CampOne[0];
  switch (fight.WarKind) {
    case kWarKindHeadquarters:
      return own.KindFiveRole == 1 || own.KindFiveRole == 2 ? Verdict::kAllowed : Verdict::kGoOn;
    case kWarKindHeroBattle:
      return Verdict::kAllowed;
    case kWarKindSchoolContest:
      return c == kCommandHiddenWeapon && HiddenWeaponBarredScene(around.SceneNumber()) ? Verdict::kRefused
                                                                                        : Verdict::kGoOn;
    case kWarKindNpcTournament:
    case kWarKindRoleCampaign:
      return CheckRoleBattle(fight, c);
    case kWarKindNpcStory:
      if (fight.BattleId == kLockedStoryBattle && (Within(c, kCommandAttack, kCommandMartialArts) ||
                                                   Within(c, kCommandAttributes, kCommandMercenary) ||
                                                   c == kCommandUltimateArt || around.ControlPanelLocked()))
        return Verdict::kRefused;
      return Verdict::kGoOn;
    case kWarKindThreeSidesA:
    case kWarKindThreeSidesB:
      return c == kCommandHiddenWeapon || c == kCommandArray ? Verdict::kRefused : Verdict::kGoOn;
    case kWarKindPeace:
      if (c == kCommandPeace) {
        const uint8_t mode = around.CommandFormMode();
        around.QueueMessage(CommandFormModeMessage(static_cast<uint8_t>(mode < 2 ? mode + 1 : 0)));
        return Verdict::kRefused;
      }
      return c != kCommandMove && IsNoGoCellC(fight, own.CellY, own.CellX) ? Verdict::kRefused
                                                                           : Verdict::kGoOn;
    default:
      return Verdict::kGoOn;
  }
}

// The zone battles: a decided headquarters and the safe rows.
Verdict CheckZone(TQM_Fight& fight, int32_t c) {
  if (!IsZoneBattle(fight)) return Verdict::kGoOn;
  if (fight.OutcomeFixed &&
      (Within(c, kCommandAttack, kCommandPoison) || c == kCommandEscape || c == kCommandEquipment ||
       Within(c, kCommandArray, kCommandTame) || c == kCommandUltimateArt))
    return Refuse(GB("总坛攻防结束,胜败已定,无法使用此功能"));
  if (!IsSafeRow(fight, fight.CampOne[0].CellY)) return Verdict::kGoOn;
  if (Within(c, kCommandAttack, kCommandPoison) || c == kCommandSealPoints || c == kCommandTame ||
      c == kCommandUltimateArt)
    return Refuse(GB("安全区域中无法攻击"));
  if (c == kCommandArray) return Refuse(GB("安全区域内无法布阵"));
  if (c == kCommandInnerForce && Within(fight.CommandSubMode(), 4, 6)) {
    fight.Selection[2] = 0;
    return Refuse(GB("安全区域中无法攻击"));
  }
  return Verdict::kGoOn;
}

// The battle array: the chosen one already deployed, or another of the own side holding one.
std::string ArrayRefusal(const TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  std::string text;
  if (ChosenArt(fight, kCommandArray).Value * 100 + 1 == own.ArrayId) return GB("布阵己经完成");
  if (fight.FormationActive && own.ArrayId == 0) {
    for (int32_t i = 0; i < fight.CampOneCount && i < TQM_Fight::kCampSize; ++i) {
      const Human& h = fight.CampOne[static_cast<size_t>(i)];
      if (h.InUse && h.Side == own.Side && h.ArrayId != 0) text = GB("此阵营己经有人布阵");
    }
  }
  return text;
}

// The rules of each command; a refusal text waits in text until the option rules have had their say.
Verdict CheckCommand(const TQM_Fight& fight, int32_t c, std::string& text) {
  TFightSurroundings& around = BattleSurroundings();
  const Human& own = fight.CampOne[0];
  const TFightSurroundings::OwnVitality vital = around.OwnVigourAndSpirit();
  switch (c) {
    case kCommandHiddenWeapon:
      if (fight.WarKind == kWarKindSchoolContest && HiddenWeaponBarredScene(around.SceneNumber()))
        return Verdict::kRefused;
      break;
    case kCommandPoison:
      if (vital.Vigour < vital.MaxVigour / 13 || vital.Spirit < vital.MaxSpirit / 13 || vital.Vigour < 20 ||
          vital.Spirit < 20)
        text = GB("精或神不足,无法使用");
      break;
    case kCommandHealing:
      if (vital.Vigour < vital.MaxVigour / 6 || vital.Spirit < vital.MaxSpirit / 6)
        text = GB("精或神不足,无法使用");
      break;
    case kCommandDodge:
      if (IsZoneBattle(fight) && own.HoldsTally) text = GB("持有虎符无法闪躲");
      break;
    case kCommandRest:
      if (own.Status[kBleeding] != 0) text = GB("流血状态无法使用");
      break;
    case kCommandAuto:
      if (fight.WarKind == kWarKindHeadquarters) text = GB("无法于总坛内使用自动功能");
      if (fight.WarKind == kWarKindNpcTournament) text = GB("无法于NPC比武大会中使用自动功能");
      if (fight.WarKind == kWarKindRoleCampaign) text = GB("无法于此战役中使用自动功能");
      break;
    case kCommandArray:
      text = ArrayRefusal(fight);
      break;
    case kCommandMercenary:
      if (!around.OwnHasMercenary()) return Refuse(GB("你没有携带佣兵"));
      break;
    case kCommandSpareBoost:
      return Verdict::kRefused;
    case kCommandUltimateArt: {
      const WugonRd& art = ChosenArt(fight, c);
      if (std::string refusal = around.UltimateArtRefusal(art.Value, art.Level); !refusal.empty())
        text = refusal;
      break;
    }
    case kCommandReinforceZ:
    case kCommandReinforceX:
    case kCommandReinforceC:
    case kCommandReinforceV:
      if (fight.ReinforceUsed[static_cast<size_t>(c - kCommandReinforceZ)]) text = GB("功效尚未结束无法使用");
      break;
    default:
      break;
  }
  return Verdict::kGoOn;
}

// The text for a command without the option it needs.
std::string MissingOptionText(int32_t c) {
  switch (c) {
    case kCommandHiddenWeapon:
      return GB("尚未勾选暗器武功");
    case kCommandPoison:
      return GB("尚未学会或未勾选毒术");
    case kCommandHealing:
      return GB("尚未学会或未勾选医术");
    case kCommandArray:
      return GB("尚未学会或未勾选阵法");
    case kCommandInnerForce:
      return GB("尚未学会或未勾选内功");
    case kCommandLeap:
      return GB("尚未学会或未勾选轻功");
    default:
      return GB("尚未勾选武功或手上武器不符");
  }
}

// Inner force and a missing option, each replacing a refusal already set; in a school contest the
// text set by then carries the contest's reason. The texts set here are dropped again where the battle
// gives its own arts, where a firearm needs none and where no ultimate art is there to choose.
void AddForceAndOptionRefusal(const TQM_Fight& fight, int32_t c, std::string& text) {
  bool setHere = false;
  auto set = [&](const std::string& refusal) {
    text = refusal;
    setHere = true;
  };
  if (AnyOf(c, {kCommandSpecialAttack, kCommandHiddenWeapon, kCommandInnerForce, kCommandLeap,
                kCommandSealPoints}) &&
      BattleSurroundings().OwnInnerForce() < (c == kCommandLeap ? 5 : 1))
    set(GB("内力不足,无法使用"));
  if (!(Within(c, kCommandSpecialAttack, kCommandHealing) || Within(c, kCommandArray, kCommandSealPoints) ||
        c == kCommandUltimateArt))
    return;
  if (fight.Commands[static_cast<size_t>(c)].OptionCount == 0) set(MissingOptionText(c));
  if (c != kCommandArray && !text.empty() && fight.WarKind == kWarKindSchoolContest)
    text += GB(",门派比武须用限用武功");
  if (!setHere) return;
  const bool ownArts = AnyOf(c, {kCommandSpecialAttack, kCommandHiddenWeapon, kCommandHealing,
                                 kCommandSealPoints, kCommandUltimateArt}) &&
                       GivesOwnArts(fight.WarKind);
  const bool firearmAttack =
      (c == kCommandSpecialAttack || c == kCommandSealPoints) && IsFirearm(fight.CampOne[0].WeaponId);
  const bool noUltimate = c == kCommandUltimateArt && !UltimateArtAvailable(fight);
  if (ownArts || firearmAttack || noUltimate) text.clear();
}

// States that stop the fighter: paralysis, unconsciousness and confusion (not told while the own boost
// is on), then injury, qi deviation, sealed points and a fracture (the last that applies is told).
bool CheckStates(const TQM_Fight& fight, int32_t c) {
  const Human& own = fight.CampOne[0];
  if (Within(c, kCommandAttack, kCommandRest) || Within(c, kCommandArray, kCommandTame) ||
      c == kCommandUltimateArt) {
    std::string state;
    if (own.Status[kParalysis] != 0)
      state = GB("麻痹状态下无法使用");
    else if (own.Status[kUnconscious] != 0)
      state = GB("昏迷状态下无法使用");
    else if (own.Status[kConfusion] != 0)
      state = GB("混乱状态下无法使用");
    if (!state.empty()) {
      if (!BattleSurroundings().OwnBoostOn()) PostTicker(state);
      return false;
    }
  }
  std::string text;
  if (own.Status[kInjury] != 0 && AnyOf(c, {kCommandSpecialAttack, kCommandRest, kCommandUltimateArt}))
    text = GB("内伤状态无法使用");
  if (own.Status[kQiDeviation] != 0 &&
      AnyOf(c, {kCommandSpecialAttack, kCommandRest, kCommandInnerForce, kCommandUltimateArt}))
    text = GB("走火入魔状态无法使用");
  if (own.Status[kSealed] != 0 && (Within(c, kCommandAttack, kCommandRest) || c == kCommandArray ||
                                   Within(c, kCommandLeap, kCommandTame) || c == kCommandUltimateArt))
    text = GB("封穴状态下无法使用");
  if (own.Status[kFracture] > 150 &&
      (Within(c, kCommandAttack, kCommandHiddenWeapon) || c == kCommandHealing ||
       Within(c, kCommandArray, kCommandSealPoints) || c == kCommandUltimateArt))
    text = GB("骨折状态无法使用");
  if (text.empty()) return true;
  PostTicker(text);
  return false;
}

}  // namespace

bool ValidateCommand(TQM_Fight& fight) {
  const int32_t c = fight.CurrentCommand();
  // The families that decide at once, then the command's own rules with the option rules after them.
  for (Verdict (*check)(TQM_Fight&, int32_t) : {CheckStandingRefusals, CheckWarKind, CheckZone})
    if (const Verdict v = check(fight, c); v != Verdict::kGoOn) return v == Verdict::kAllowed;
  std::string text;
  if (const Verdict v = CheckCommand(fight, c, text); v != Verdict::kGoOn) return v == Verdict::kAllowed;
  AddForceAndOptionRefusal(fight, c, text);
  if (text.empty()) return CheckStates(fight, c);
  PostTicker(text);
  return false;
}

// -- preparing a command, one function per family of commands

namespace {

// The arena of war kind 12 where watching fighters cannot rest (battle 100 in view mode 3), and its scene
// of life and death that says so.
constexpr uint8_t kArenaWarKind = 12, kArenaViewMode = 3;
constexpr int32_t kArenaBattle = 100, kLifeAndDeathArena = 2807;
// Kind 13's flee cells (row, column) outside its battle 9601.
constexpr int32_t kNoFleeCampaign = 9601;
bool IsCampaignFleeCell(int32_t y, int32_t x) {
  return (y == 27 && x == 32) || (y == 26 && x == 20);
}
// The map battles whose exits are their escape cells.
bool EscapesByMapCells(uint8_t warKind) {
  return AnyOf(warKind, {kWarKindThreeSidesA, 24, 25, kWarKindStage, 29, kWarKindThreeSidesB});
}
// The movement-art level from which the own fighter escapes anywhere.
constexpr int32_t kEscapeMovementLevel = 20;

// The own fighter is the own person's character (not an NPC in its place).
bool IsOwnPerson(const Human& own) {
  return own.Id == BattleSurroundings().OwnPersonId() && own.Id < kNpcIdBase;
}

// The own art of a command's option: the art number with the own level in it, and its skill value.
void TakeOwnArt(TQM_Fight& fight, int32_t art) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  own.ArtId = art * 100 + around.OwnArtLevel(art);
  own.ArtLevel = static_cast<uint16_t>(std::clamp(around.OwnSkillLevelOf(art), 0, 65535));
}

// The area of the prepared art spread from the own cell and shown.
void SpreadOwnArt(TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  SpreadActionArea(fight, own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
  ShowRange(fight, 2, 0);
  ShowRange(fight, 5, 0);
}

// A command given up: the continuous action ends and nothing is current or repeated.
void GiveUpCommand(TQM_Fight& fight) {
  CancelContinuousAction(fight);
  fight.Selection[1] = kCommandNone;
  fight.RepeatArmed = 0;
}

// Whether the command may be prepared at all: the special battle mode's turn, a firearm's blows and a
// school technique being charged, the hero battle's panel commands.
bool MayPrepare(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  if (BattleSurroundings().IsSpecialBattleMode() && own.TurnGranted == 0 &&
      !Within(fight.LastCommand, kCommandEquipment, kCommandAttributes))
    return false;
  if (own.SchoolPoints == 50) own.ChargeState = 0;
  if (IsOwnPerson(own) && IsFirearm(own.WeaponId)) {
    if (fight.LastCommand == kCommandSpecialAttack) {
      own.ChargeState = 0;
    } else if (fight.LastCommand == kCommandAttack) {
      PostTicker(GB("火枪,无法用于(一般攻击)"));
      return false;
    }
  }
  if (own.ChargeState == 1) {
    PostTicker(GB("门技集气状态中.."));
    return false;
  }
  if (fight.WarKind == kWarKindHeroBattle && Within(fight.LastCommand, kCommandEquipment, kCommandReinforceV))
    return false;
  return fight.LastCommand < TQM_Fight::kCommandCount;
}

// The plain attack: the weapon's own art over the two cells around the own one.
void PrepareAttack(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  own.ArtId = DefaultAttackArt(false, own.WeaponId);
  SpreadActionArea(fight, own.CellY, own.CellX, own.Side, 2, 7);
  own.ArtRange = 2;
  own.ArtArea = 0;
  ShowRange(fight, 2, 0);
  ShowRange(fight, 5, 0);
}

// The own firearm: it fires once its clock's period has passed and, for one that needs them, with
// rounds loaded; then its clock is marked in use. False when it cannot fire yet.
bool FirearmMayFire(Human& own) {
  KTime& clock = *own.ExtraClockA;
  const uint64_t now = MillisecondsSinceStart64();
  const uint64_t since = now >= clock.Stamp ? now - clock.Stamp : 0;
  if (since < static_cast<uint64_t>(std::max(clock.Count, 0)) * 1000) {
    PostTicker(GB("火枪准备中"));
    return false;
  }
  if (IsLoadedFirearm(own.WeaponId) && !BattleSurroundings().OwnFirearmLoaded()) {
    PostTicker(GB("已无弹药,请装填.."));
    return false;
  }
  clock.Flag = 1;
  own.FirearmReady = 0;
  return true;
}

// The art the special attack or the ultimate art takes: the hero battle keeps its own at level 200,
// others take the chosen option's with an ultimate art's variant drawn; a headquarters role has its
// fixed art.
void TakeSpecialArt(TQM_Fight& fight, int32_t c) {
  Human& own = fight.CampOne[0];
  const WugonRd& option = ChosenArt(fight, c);
  if (fight.WarKind == kWarKindHeroBattle) {
    if (own.ArtId / 100 == kHeroBattleArt) {
      own.AttackPattern = 8;
      own.ArtArea = 1;
    }
    own.ArtLevel = 200;
  } else {
    TakeOwnArt(fight, option.Value);
    if (c == kCommandUltimateArt && Within(option.Value, kFirstVariedUltimate, kLastVariedUltimate)) {
      const int32_t variant = UltimateVariant(option.Value, own.ArtLevel);
      if (variant > 0) own.ArtId = option.Value * 100 + variant;
    }
  }
  if (fight.WarKind == kWarKindHeadquarters && (own.KindFiveRole == 1 || own.KindFiveRole == 2)) {
    const bool first = own.KindFiveRole == 1;
    own.ArtId = kHeadquartersRoleArt;
    own.AttackPattern = 1;
    own.ArtRange = first ? 2 : 8;
    own.ArtArea = first ? 2 : 8;
    own.ArtLevel = first ? 10 : 300;
  }
}

// After the art is prepared: a thrown item strikes with its own art and area, the hero battle's art
// keeps its pattern, area and level.
void ApplyFixedSpecialArts(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  if (IsThrownItem(own.PendingItemId)) {
    const bool wide = own.PendingItemId == kWideThrownItem;
    own.ArtId = kThrownItemArt;
    own.AttackPattern = wide ? 5 : 8;
    own.ArtRange = wide ? 8 : 2;
    own.ArtArea = wide ? 4 : 1;
  }
  if (fight.WarKind == kWarKindHeroBattle && own.ArtId / 100 == kHeroBattleArt) {
    own.AttackPattern = 8;
    own.ArtArea = 1;
    own.ArtLevel = 200;
  }
}

// The special attack and the ultimate art; the siege engine sets a bomb off instead. False when the
// preparation stops short.
bool PrepareSpecialAttack(TQM_Fight& fight, int32_t c) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  if (fight.WarKind == kWarKindSiegeEngine) {
    if (IsSafeRow(fight, own.CellY)) {
      PostTicker(GB("安全区域范围攻击无效"));
    } else {
      around.QueueMessage(PlaceBombMessage(own.CellY, own.CellX));
      ReturnPendingItem(fight);
    }
    return false;
  }
  if (IsOwnPerson(own) && IsFirearm(own.WeaponId) && own.ExtraClockA != nullptr && !FirearmMayFire(own))
    return false;
  TakeSpecialArt(fight, c);
  ApplyArrayArt(fight, own.ArtId / 100);
  PrepareArt(fight, false, 0);
  ApplyFixedSpecialArts(fight);
  SpreadOwnArt(fight);
  return true;
}

// The hidden weapon: one from the bags outside the role battles, which lay the counted throws over the
// steps; the siege engine detonates instead. False when the preparation stops short.
bool PrepareHiddenWeaponCommand(TQM_Fight& fight, int32_t c) {
  Human& own = fight.CampOne[0];
  if (fight.WarKind == kWarKindSiegeEngine) {
    BattleSurroundings().QueueMessage(DetonateMessage());
    ReturnPendingItem(fight);
    return false;
  }
  own.PendingItemBatch = 1;
  const int32_t art = ChosenArt(fight, c).Value;
  if (!GivesOwnArts(fight.WarKind) && !PrepareHiddenWeapon(fight, art)) {
    GiveUpCommand(fight);
    return false;
  }
  TakeOwnArt(fight, art);
  PrepareArt(fight, false, 0);
  if ((fight.WarKind == kWarKindHeadquarters || GivesOwnArts(fight.WarKind)) && IsCountedThrow(art))
    SpreadStepArea(fight, own.CellY, own.CellX, own.ArtRange);
  else
    SpreadActionArea(fight, own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
  ShowRange(fight, 2, 0);
  ShowRange(fight, 5, 0);
  return true;
}

// Poison, healing, sealing points (not with a firearm in the own person's hands) and taming: an art of
// the own over its area.
void PrepareOwnArtCommand(TQM_Fight& fight, int32_t c) {
  Human& own = fight.CampOne[0];
  if (c == kCommandSealPoints && IsLoadedFirearm(own.WeaponId) && own.Id < kNpcIdBase) return;
  if (c == kCommandTame) {
    own.ArtId = kTameArt * 100 + BattleSurroundings().OwnArtLevel(kTameArt);
    own.ArtLevel = kTameLevel;
  } else {
    TakeOwnArt(fight, ChosenArt(fight, c).Value);
  }
  PrepareArt(fight, false, 0);
  SpreadOwnArt(fight);
}

// Guarding, dodging and resting: the stance taken, told to the server, the turn ended.
void TakeStance(TQM_Fight& fight, int32_t c) {
  fight.CampOne[0].Stance = static_cast<uint8_t>(c);
  SendBattleCommand(222, 0, 0);
  EndOwnTurn(fight, true);
}

// Rest: none in the watched arena; too tired outside the battles that give their own arts.
void PrepareRest(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  if (fight.WarKind == kArenaWarKind && fight.ViewMode == kArenaViewMode && fight.BattleId == kArenaBattle) {
    if (around.SceneNumber() == kLifeAndDeathArena) PostTicker(GB("生死擂台无法休息"));
    return;
  }
  if (!GivesOwnArts(fight.WarKind) && TooTiredToRest(around.OwnVigourAndSpirit())) {
    PostTicker(GB("精或神不足无法休息"));
    return;
  }
  TakeStance(fight, kCommandRest);
}

// Escape: never while the escort item is armed; kind 13 asks the server on its flee cells, the map
// battles ask on their escape cells, others on an escape cell of the field or with the escape item or
// a good movement art. The turn ends either way.
void PrepareEscape(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  if (SpecialItemReady(fight)) {
    PostTicker(GB("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!"));
  } else if (fight.WarKind == kWarKindRoleCampaign && fight.BattleId != kNoFleeCampaign) {
    if (IsCampaignFleeCell(own.CellY, own.CellX))
      around.QueueMessage(FleeRequestMessage());
    else
      PostTicker(GB("此处非逃离点"));
  } else if (EscapesByMapCells(fight.WarKind)) {
    if (IsEscapeCell(fight, own.CellY, own.CellX) ||
        IsMapEscapeCell(fight, own.CellY, own.CellX, fight.WarKind, 2))
      SendBattleCommand(249, 0, 0);
    else
      PostTicker(GB("此处非逃离点"));
  } else if (fight.OccupancyAt(own.CellY, own.CellX).EscapeCell == 1 || around.OwnWearsEscapeItem() ||
             around.OwnSkillLevelOf(around.OwnMovementArt()) >= kEscapeMovementLevel) {
    SendBattleCommand(249, 0, 0);
  } else {
    PostTicker(GB("此处非逃离点"));
  }
  EndOwnTurn(fight, false);
  own.Stance = kStanceNone;
}

void StartAutoMode(TQM_Fight& fight) {
  fight.CampOne[0].Stance = kCommandAuto;
  fight.AutoMode = 1;
  SendBattleCommand(222, 0, 0);
  EndOwnTurn(fight, false);
  PostTicker(GB("自动功能开启"));
}

// The panel commands press their main buttons: equipment (the bags compacted first, no repeat), martial
// arts, system, attributes.
void PressPanelButton(TQM_Fight& fight, int32_t c) {
  TFightSurroundings& around = BattleSurroundings();
  switch (c) {
    case kCommandEquipment:
      around.CompactOwnBags();
      around.PressMainButton(2);
      fight.RepeatBlocked = 1;
      break;
    case kCommandMartialArts:
      around.PressMainButton(0);
      break;
    case kCommandSystem:
      around.PressMainButton(4);
      break;
    default:
      around.PressMainButton(1);
      break;
  }
}

void PrepareLeap(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  ComputeLeapRadius(fight);
  SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 1);
  ShowRange(fight, 8, 0);
}

// The reinforcements: the stance taken; the ancient and grown weapons tell the server their step.
void Reinforce(TQM_Fight& fight, int32_t c) {
  TFightSurroundings& around = BattleSurroundings();
  fight.CampOne[0].Stance = static_cast<uint8_t>(c);
  const int32_t weapon = around.OwnWeapon();
  const auto step = static_cast<uint8_t>(c - kCommandReinforceZ + 1);
  if (IsAncientWeapon(weapon)) around.QueueMessage(BoostedWeaponStanceMessage(step));
  if (IsGrownWeapon(weapon)) around.QueueMessage(SpecialWeaponStanceMessage(step));
  EndOwnTurn(fight, false);
}

// The preparation of each command; false when it stopped short of the refresh that follows.
bool PrepareCommand(TQM_Fight& fight, int32_t c) {
  switch (c) {
    case kCommandMove:
      ShowMoveRange(fight);
      return true;
    case kCommandAttack:
      PrepareAttack(fight);
      return true;
    case kCommandSpecialAttack:
    case kCommandUltimateArt:
      return PrepareSpecialAttack(fight, c);
    case kCommandHiddenWeapon:
      return PrepareHiddenWeaponCommand(fight, c);
    case kCommandPoison:
    case kCommandHealing:
    case kCommandSealPoints:
    case kCommandTame:
      PrepareOwnArtCommand(fight, c);
      return true;
    case kCommandDefend:
    case kCommandDodge:
      TakeStance(fight, c);
      return true;
    case kCommandRest:
      PrepareRest(fight);
      return true;
    case kCommandEscape:
      PrepareEscape(fight);
      return true;
    case kCommandAuto:
      StartAutoMode(fight);
      return true;
    case kCommandEquipment:
    case kCommandMartialArts:
    case kCommandSystem:
    case kCommandAttributes:
      PressPanelButton(fight, c);
      return true;
    case kCommandArray:
      DeployArray(fight);
      return true;
    case kCommandLeap:
      PrepareLeap(fight);
      return true;
    case kCommandReinforceZ:
    case kCommandReinforceX:
    case kCommandReinforceC:
    case kCommandReinforceV:
      Reinforce(fight, c);
      return true;
    default:
      return true;
  }
}

// The commands whose preparation marks cells: the flags refreshed and, unless repeating, the view
// centred on the own fighter.
void RefreshAfterPreparing(TQM_Fight& fight, int32_t c) {
  if (!(Within(c, kCommandAttack, kCommandHealing) || c == kCommandInnerForce || c == kCommandSealPoints ||
        c == kCommandTame || Within(c, kCommandRaiseAttack, kCommandRaiseDodge) || c == kCommandUltimateArt))
    return;
  RefreshCellFlags(fight);
  if (!fight.RepeatArmed) CenterView(fight, fight.CampOne[0].ScreenX, fight.CampOne[0].ScreenY);
}

}  // namespace

void ExecuteCommand(TQM_Fight& fight, int32_t /*mode*/) {
  if (!MayPrepare(fight)) return;
  fight.Selection[1] = fight.LastCommand;
  if (!ValidateCommand(fight)) {
    GiveUpCommand(fight);
    return;
  }
  const int32_t c = fight.CurrentCommand();
  // A command with a list of options goes on to the list first.
  if (fight.Commands[static_cast<size_t>(c)].OptionCount > 1) {
    ++fight.CurrentOption;
    return;
  }
  fight.CommandArmed = 0;
  fight.RepeatBlocked = 0;
  if (PrepareCommand(fight, c)) RefreshAfterPreparing(fight, c);
}

// -- force skills and mercenary orders

namespace {

// The mercenary order of a sub-mode: orders 1..8 are given counted from 0 (and the own mercenary's AI
// starts over with it), 9 takes the mercenary under control; the turn ends.
void OrderMercenary(TQM_Fight& fight, int32_t subMode) {
  TFightSurroundings& around = BattleSurroundings();
  // The mercenary: the owned camp-two record whose owner slot is the own fighter's.
  Human* mercenary = nullptr;
  int32_t slot = -1;
  for (int32_t i = 0; i < fight.CampTwoCount && i < TQM_Fight::kCampSize; ++i) {
    Human& h = fight.CampTwo[static_cast<size_t>(i)];
    if (h.InUse && h.OwnerSlot == 0 && h.OwnerId != 0) {
      mercenary = &h;
      slot = i;
      break;
    }
  }
  if (Within(subMode, 1, 8)) {
    const uint8_t order = static_cast<uint8_t>(subMode - 1);
    around.SetOwnMercenaryOrder(order);
    if (mercenary != nullptr) {
      mercenary->AiClass = order;
      InitAndCopyFighterAI(fight, slot);
    }
  } else if (subMode == 9) {
    around.SetOwnMercenaryControlled();
    if (mercenary != nullptr) mercenary->AiHalted = 1;
  }
  EndOwnTurn(fight, true);
}

// A force skill's sub-mode: one the first option's art has; sub-mode 4 only with a maximum inner force of
// 250 or more, and sub-modes 1 and 3..6 not while the points are sealed.
bool ForceSkillAllowed(const TQM_Fight& fight, const TableStructure& entry, int32_t subMode) {
  TFightSurroundings& around = BattleSurroundings();
  const int32_t first = entry.Options[1].Value;
  const int32_t classValue = first < 9999 ? around.ArtClassValue(first * 100 + 1) : 0;
  if (!FlagBitSet(subMode, static_cast<uint8_t>(classValue))) return false;
  if (subMode == 4 && around.OwnMaxInnerForce() < 250) {
    PostTicker(GB("最大内力须大于250"));
    return false;
  }
  if (fight.CampOne[0].Status[kSealed] != 0 && (subMode == 1 || Within(subMode, 3, 6))) {
    PostTicker(GB("封穴状态下无法使用"));
    return false;
  }
  return true;
}

}  // namespace

void SelectForceSkill(TQM_Fight& fight) {
  Human& own = fight.CampOne[0];
  fight.Selection[2] = fight.ChosenOption;
  if (!ValidateCommand(fight)) {
    CancelContinuousAction(fight);
    fight.CurrentOption = 0;
    if (fight.ViewMode != kViewModeSpectating) fight.ReadyPrompt = 1;
    fight.Selection[1] = kCommandNone;
    fight.RepeatArmed = 0;
    return;
  }
  const int32_t c = fight.CurrentCommand();
  if (c < 1 || c >= TQM_Fight::kCommandCount) return;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(c)];
  const int32_t subMode = fight.CommandSubMode();
  // A choice beyond the list gives the command up.
  if ((c == kCommandMercenary || c == kCommandInnerForce) && subMode > entry.OptionCount - 1) {
    CenterView(fight, own.ScreenX, own.ScreenY);
    CancelCommand(fight);
    return;
  }
  if (c == kCommandMercenary) {
    OrderMercenary(fight, subMode);
    return;
  }
  if (c == kCommandInnerForce && !ForceSkillAllowed(fight, entry, subMode)) return;
  fight.CommandArmed = 0;
  const int32_t option = c == kCommandInnerForce ? 1 : (Within(subMode, 1, entry.OptionCount) ? subMode : 1);
  TakeOwnArt(fight, entry.Options[static_cast<size_t>(option)].Value);
  PrepareArt(fight, false, 0);
  SpreadOwnArt(fight);
  CenterView(fight, own.ScreenX, own.ScreenY);
  RefreshCellFlags(fight);
}

// -- hidden weapons

int32_t FindHiddenWeapon(TQM_Fight& /*fight*/, int32_t art, uint16_t& item, uint16_t& serial,
                         uint8_t& count) {
  TFightSurroundings& around = BattleSurroundings();
  uint16_t weapon = 0;
  if (art == 1331 || art == 1337) weapon = 33814;
  if (art == 2509) weapon = 16016;
  if (art == 3309) weapon = 16013;
  if (art == 3607 || art == 3613 || art == 3616) weapon = 16020;
  if (art == 3833) weapon = 16017;
  if (art == 3941) weapon = 16050;
  if (art == 3942) weapon = 16051;
  if (weapon == 0) return 2;
  if (art == 3941 || art == 3942) {
    const std::optional<TFightSurroundings::BagPiece> piece = around.OwnBagPiece(weapon);
    if (!piece) return 1;
    item = weapon;
    serial = piece->Serial;
    count = piece->Count;
    return 0;
  }
  TFightSurroundings::BagPiece piece;
  const int32_t result = around.FindOwnHiddenWeapon(weapon, piece);
  if (result != 0) return result;
  item = piece.Item;
  serial = piece.Serial;
  count = piece.Count;
  return 0;
}

bool PrepareHiddenWeapon(TQM_Fight& fight, int32_t art) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  uint16_t item = 0, serial = 0;
  uint8_t count = 0;
  const int32_t result = FindHiddenWeapon(fight, art, item, serial, count);
  if (result == 1) {
    PostTicker(GB("武术搭配暗器种类不符"));
    return false;
  }
  if (result == 2) {
    if (art != 3941 && art != 3942 && art < 8000) PostTicker(GB("暗器数量不足"));
    return false;
  }
  const int32_t throws = (around.OwnSkillLevelOf(art) + around.OwnHiddenWeaponBonus()) / 10 + 1;
  const std::optional<TFightSurroundings::ItemFacts> facts = around.BattleItemFacts(item);
  own.PendingItemId = item;
  own.PendingItemSerial = serial;
  own.PendingItemCount = count;
  own.PendingItemBatch = static_cast<uint8_t>(std::clamp(throws, 0, 255));
  own.PendingItemIndex = facts ? facts->Index : 0;
  own.PendingItemKind = facts ? facts->Kind : 0;
  return true;
}

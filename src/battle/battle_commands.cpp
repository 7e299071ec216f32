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

// The pending items that make the special attack a thrown item, allowed without the other checks.
bool IsThrownItem(int32_t item) {
  return AnyOf(item, {28267, 28268, 28271, 28272, 28331, 30004});
}

// The scenes of war kind 10 where hidden weapons are barred.
bool HiddenWeaponBarredScene(int32_t scene) {
  return Within(scene, 1706, 1715) || scene == 1717 || scene == 1718;
}

bool IsFirearm(int32_t weapon) {
  return Within(weapon, 14901, 14911);
}

// The variant of an ultimate art drawn for its level (0 keeps the art's own number).
int32_t UltimateVariant(int32_t art, int32_t level) {
  if (art == 5506 || Within(art, 5511, 5520) || level <= 0) return -1;
  auto draw = [](int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(Random(static_cast<uint32_t>(hi - lo + 1)));
  };
  if (art == 5529) return draw(1, 15);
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

}  // namespace

// -- the command check

bool ValidateCommand(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  const Human& own = fight.CampOne[0];
  const int32_t c = fight.CurrentCommand();
  const int32_t scene = around.SceneNumber();
  auto refuse = [](const std::string& text) {
    PostTicker(text);
    return false;
  };
  if (fight.ViewMode == 6) return refuse(GB("观战中无法使用"));
  if (fight.TransformItemId != 0 &&
      AnyOf(c, {kCommandHiddenWeapon, kCommandPoison, kCommandHealing, kCommandArray, kCommandInnerForce,
                kCommandSealPoints, kCommandTame}))
    return refuse(GB("绝学泥偶效用仍在,不得使用此指令"));
  if (fight.SparMode() == 1 && fight.ResultCode != 0 && own.Life <= 1 &&
      (Within(c, kCommandAttack, kCommandRest) || c == kCommandUltimateArt))
    return refuse(GB("胜败已定,无法使用此功能"));
  if (KillCountScene(fight) && (c == kCommandKillCount || c == kCommandSpareKillCount)) {
    if (c == kCommandKillCount) fight.KillCountShown = fight.KillCountShown ? 0 : 1;
    return false;
  }
  if (IsThrownItem(own.PendingItemId)) return true;

  // Rules of the battle kind.
  switch (fight.WarKind) {
    case kWarKindHeadquarters:
      if (own.KindFiveRole == 1 || own.KindFiveRole == 2) return true;
      break;
    case kWarKindHeroBattle:
      return true;
    case kWarKindSchoolContest:
      if (c == kCommandHiddenWeapon && HiddenWeaponBarredScene(scene)) return false;
      break;
    case kWarKindNpcTournament:
    case kWarKindRoleCampaign: {
      int32_t type = 0;
      if (fight.WarKind == kWarKindNpcTournament) {
        if (const Kind11Role* role = Kind11RoleOf(own.RoleNo)) type = role->RoleType;
      } else if (const Kind13Role* role = Kind13RoleOf(own.RoleNo)) {
        type = role->RoleType;
      }
      const int32_t forceLimit = fight.WarKind == kWarKindNpcTournament ? 1 : 10;
      if (c == kCommandSpecialAttack && Within(type, 3, 6))
        return refuse(GB("只有攻击型,防御型角色可以使用"));
      if (c == kCommandHiddenWeapon && AnyOf(type, {1, 2, 6})) return refuse(GB("只有暗器型角色可以使用"));
      if (c == kCommandHealing && Within(type, 1, 5)) return refuse(GB("只有医疗型角色可以使用"));
      if (own.InnerForce < forceLimit && Within(c, kCommandSpecialAttack, kCommandHealing))
        return refuse(GB("内力不足,无法使用"));
      if (c == kCommandUltimateArt) return refuse(GB("无法使用绝学"));
      break;
    }
    case 14:
      if (fight.BattleId == 211400) {
        if (Within(c, kCommandAttack, kCommandMartialArts) ||
            Within(c, kCommandAttributes, kCommandMercenary) || c == kCommandUltimateArt)
          return false;
        if (around.ControlPanelLocked()) return false;
      }
      break;
    case 23:
    case 31:
      if (c == kCommandHiddenWeapon || c == kCommandArray) return false;
      break;
    case 26:
      if (c == kCommandPeace) {
        const uint8_t mode = around.CommandFormMode();
        around.QueueMessage(CommandFormModeMessage(static_cast<uint8_t>(mode < 2 ? mode + 1 : 0)));
        return false;
      }
      if (c != kCommandMove && IsNoGoCellC(fight, own.CellY, own.CellX)) return false;
      break;
    default:
      break;
  }

  // The zone battles: a decided headquarters and the safe rows.
  if (IsZoneBattle(fight)) {
    if (fight.OutcomeFixed &&
        (Within(c, kCommandAttack, kCommandPoison) || c == kCommandEscape || c == kCommandEquipment ||
         Within(c, kCommandArray, kCommandTame) || c == kCommandUltimateArt))
      return refuse(GB("总坛攻防结束,胜败已定,无法使用此功能"));
    if (IsSafeRow(fight, own.CellY)) {
      if (Within(c, kCommandAttack, kCommandPoison) || c == kCommandSealPoints || c == kCommandTame ||
          c == kCommandUltimateArt)
        return refuse(GB("安全区域中无法攻击"));
      if (c == kCommandArray) return refuse(GB("安全区域内无法布阵"));
      if (c == kCommandInnerForce && Within(fight.CommandSubMode(), 4, 6)) {
        fight.Selection[2] = 0;
        return refuse(GB("安全区域中无法攻击"));
      }
    }
  }

  // Per command.
  std::string text;
  const TFightSurroundings::OwnVitality vital = around.OwnVigourAndSpirit();
  const TableStructure& entry = fight.Commands[static_cast<size_t>(c < TQM_Fight::kCommandCount ? c : 0)];
  switch (c) {
    case kCommandHiddenWeapon:
      if (fight.WarKind == kWarKindSchoolContest && HiddenWeaponBarredScene(scene)) return false;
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
    case kCommandArray: {
      const int32_t chosenArray = ChosenArt(fight, c).Value * 100 + 1;
      if (chosenArray == own.ArrayId) {
        text = GB("布阵己经完成");
      } else if (fight.FormationActive && own.ArrayId == 0) {
        for (int32_t i = 0; i < fight.CampOneCount && i < TQM_Fight::kCampSize; ++i) {
          const Human& h = fight.CampOne[static_cast<size_t>(i)];
          if (h.InUse && h.Side == own.Side && h.ArrayId != 0) text = GB("此阵营己经有人布阵");
        }
      }
      break;
    }
    case kCommandMercenary:
      if (!around.OwnHasMercenary()) return refuse(GB("你没有携带佣兵"));
      break;
    case kCommandSpareBoost:
      return false;
    case kCommandUltimateArt: {
      const WugonRd& art = ChosenArt(fight, c);
      const std::string refusal = around.UltimateArtRefusal(art.Value, art.Level);
      if (!refusal.empty()) text = refusal;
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

  // Inner force and a missing option; both are dropped again where the battle gives its own arts.
  std::string optionText;
  if (AnyOf(c, {kCommandSpecialAttack, kCommandHiddenWeapon, kCommandInnerForce, kCommandLeap,
                kCommandSealPoints}) &&
      around.OwnInnerForce() < (c == kCommandLeap ? 5 : 1))
    optionText = GB("内力不足,无法使用");
  if ((Within(c, kCommandSpecialAttack, kCommandHealing) || Within(c, kCommandArray, kCommandSealPoints) ||
       c == kCommandUltimateArt) &&
      entry.OptionCount == 0) {
    switch (c) {
      case kCommandHiddenWeapon:
        optionText = GB("尚未勾选暗器武功");
        break;
      case kCommandPoison:
        optionText = GB("尚未学会或未勾选毒术");
        break;
      case kCommandHealing:
        optionText = GB("尚未学会或未勾选医术");
        break;
      case kCommandArray:
        optionText = GB("尚未学会或未勾选阵法");
        break;
      case kCommandInnerForce:
        optionText = GB("尚未学会或未勾选内功");
        break;
      case kCommandLeap:
        optionText = GB("尚未学会或未勾选轻功");
        break;
      default:
        optionText = GB("尚未勾选武功或手上武器不符");
        break;
    }
  }
  if (!optionText.empty() && c != kCommandArray && fight.WarKind == kWarKindSchoolContest)
    optionText += GB(",门派比武须用限用武功");
  if (!optionText.empty()) {
    const bool ownArts =
        AnyOf(c, {kCommandSpecialAttack, kCommandHiddenWeapon, kCommandHealing, kCommandSealPoints,
                  kCommandUltimateArt}) &&
        AnyOf(fight.WarKind, {kWarKindNpcTournament, kWarKindRoleCampaign, kWarKindSiegeEngine});
    const bool firearmAttack =
        (c == kCommandSpecialAttack || c == kCommandSealPoints) && IsFirearm(own.WeaponId);
    const bool noUltimate = c == kCommandUltimateArt && !UltimateArtAvailable(fight);
    if (!ownArts && !firearmAttack && !noUltimate) text = optionText;
  }
  if (!text.empty()) return refuse(text);

  // States that stop the fighter.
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
      if (!around.OwnBoostOn()) PostTicker(state);
      return false;
    }
  }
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
  if (!text.empty()) return refuse(text);
  return true;
}

// -- preparing a command

namespace {}  // namespace

// The own art of a command's option: the art number with the own level in it, and its skill value.
static void TakeOwnArt(TQM_Fight& fight, int32_t art) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  own.ArtId = art * 100 + around.OwnArtLevel(art);
  own.ArtLevel = static_cast<uint16_t>(std::clamp(around.OwnSkillLevelOf(art), 0, 65535));
}

// The area of the prepared art spread from the own cell and shown.
static void SpreadOwnArt(TQM_Fight& fight) {
  const Human& own = fight.CampOne[0];
  SpreadActionArea(fight, own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
  ShowRange(fight, 2, 0);
  ShowRange(fight, 5, 0);
}

void ExecuteCommand(TQM_Fight& fight, int32_t /*mode*/) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  const bool ownPerson = own.Id == around.OwnPersonId() && own.Id < kNpcIdBase;
  if (around.IsSpecialBattleMode() && own.TurnGranted == 0 && !Within(fight.LastCommand, 12, 15)) return;
  if (own.SchoolPoints == 50) own.ChargeState = 0;
  if (ownPerson && IsFirearm(own.WeaponId)) {
    if (fight.LastCommand == kCommandSpecialAttack) {
      own.ChargeState = 0;
    } else if (fight.LastCommand == kCommandAttack) {
      PostTicker(GB("火枪,无法用于(一般攻击)"));
      return;
    }
  }
  if (own.ChargeState == 1) {
    PostTicker(GB("门技集气状态中.."));
    return;
  }
  if (fight.WarKind == kWarKindHeroBattle && Within(fight.LastCommand, 12, 33)) return;
  if (fight.LastCommand >= TQM_Fight::kCommandCount) return;
  fight.Selection[1] = fight.LastCommand;
  auto giveUp = [&fight] {
    CancelContinuousAction(fight);
    fight.Selection[1] = kCommandNone;
    fight.RepeatArmed = 0;
  };
  if (!ValidateCommand(fight)) {
    giveUp();
    return;
  }
  const int32_t c = fight.CurrentCommand();
  if (fight.Commands[static_cast<size_t>(c)].OptionCount > 1) {
    ++fight.CurrentOption;
    return;
  }
  fight.CommandArmed = 0;
  fight.RepeatBlocked = 0;
  switch (c) {
    case kCommandMove:
      ShowMoveRange(fight);
      break;
    case kCommandAttack:
      own.ArtId = DefaultAttackArt(false, own.WeaponId);
      SpreadActionArea(fight, own.CellY, own.CellX, own.Side, 2, 7);
      own.ArtRange = 2;
      own.ArtArea = 0;
      ShowRange(fight, 2, 0);
      ShowRange(fight, 5, 0);
      break;
    case kCommandSpecialAttack:
    case kCommandUltimateArt: {
      if (fight.WarKind == kWarKindSiegeEngine) {
        if (IsSafeRow(fight, own.CellY)) {
          PostTicker(GB("安全区域范围攻击无效"));
        } else {
          around.QueueMessage(PlaceBombMessage(own.CellY, own.CellX));
          ReturnPendingItem(fight);
        }
        return;
      }
      if (ownPerson && IsFirearm(own.WeaponId) && own.ExtraClockA != nullptr) {
        KTime& clock = *own.ExtraClockA;
        const uint64_t now = MillisecondsSinceStart64();
        const uint64_t since = now >= clock.Stamp ? now - clock.Stamp : 0;
        if (since < static_cast<uint64_t>(std::max(clock.Count, 0)) * 1000) {
          PostTicker(GB("火枪准备中"));
          return;
        }
        if (Within(own.WeaponId, 14901, 14908) && !around.OwnFirearmLoaded()) {
          PostTicker(GB("已无弹药,请装填.."));
          return;
        }
        clock.Flag = 1;
        own.FirearmReady = 0;
      }
      const WugonRd& option = ChosenArt(fight, c);
      if (fight.WarKind == kWarKindHeroBattle) {
        if (own.ArtId / 100 == 8012) {
          own.AttackPattern = 8;
          own.ArtArea = 1;
        }
        own.ArtLevel = 200;
      } else {
        TakeOwnArt(fight, option.Value);
        if (c == kCommandUltimateArt && Within(option.Value, 5500, 5529)) {
          const int32_t variant = UltimateVariant(option.Value, own.ArtLevel);
          if (variant > 0) own.ArtId = option.Value * 100 + variant;
        }
      }
      if (fight.WarKind == kWarKindHeadquarters && (own.KindFiveRole == 1 || own.KindFiveRole == 2)) {
        const bool first = own.KindFiveRole == 1;
        own.ArtId = 100601;
        own.AttackPattern = 1;
        own.ArtRange = first ? 2 : 8;
        own.ArtArea = first ? 2 : 8;
        own.ArtLevel = first ? 10 : 300;
      }
      ApplyArrayArt(fight, own.ArtId / 100);
      PrepareArt(fight, false, 0);
      if (IsThrownItem(own.PendingItemId)) {
        const bool wide = own.PendingItemId == 30004;
        own.ArtId = 801001;
        own.AttackPattern = wide ? 5 : 8;
        own.ArtRange = wide ? 8 : 2;
        own.ArtArea = wide ? 4 : 1;
      }
      if (fight.WarKind == kWarKindHeroBattle && own.ArtId / 100 == 8012) {
        own.AttackPattern = 8;
        own.ArtArea = 1;
        own.ArtLevel = 200;
      }
      SpreadOwnArt(fight);
      break;
    }
    case kCommandHiddenWeapon: {
      if (fight.WarKind == kWarKindSiegeEngine) {
        around.QueueMessage(DetonateMessage());
        ReturnPendingItem(fight);
        return;
      }
      own.PendingItemBatch = 1;
      const int32_t art = ChosenArt(fight, c).Value;
      if (!AnyOf(fight.WarKind, {kWarKindNpcTournament, kWarKindRoleCampaign, kWarKindSiegeEngine}) &&
          !PrepareHiddenWeapon(fight, art)) {
        giveUp();
        return;
      }
      TakeOwnArt(fight, art);
      PrepareArt(fight, false, 0);
      if (AnyOf(fight.WarKind,
                {kWarKindHeadquarters, kWarKindNpcTournament, kWarKindRoleCampaign, kWarKindSiegeEngine}) &&
          (art == 3941 || art == 3942))
        SpreadStepArea(fight, own.CellY, own.CellX, own.ArtRange);
      else
        SpreadActionArea(fight, own.CellY, own.CellX, own.Side, own.ArtRange, own.AttackPattern);
      ShowRange(fight, 2, 0);
      ShowRange(fight, 5, 0);
      break;
    }
    case kCommandPoison:
    case kCommandHealing:
      TakeOwnArt(fight, ChosenArt(fight, c).Value);
      PrepareArt(fight, false, 0);
      SpreadOwnArt(fight);
      break;
    case kCommandDefend:
    case kCommandDodge:
      own.Stance = static_cast<uint8_t>(c);
      SendBattleCommand(222, 0, 0);
      EndOwnTurn(fight, true);
      break;
    case kCommandRest: {
      if (fight.WarKind == 12 && fight.ViewMode == 3 && fight.BattleId == 100) {
        if (around.SceneNumber() == 2807) PostTicker(GB("生死擂台无法休息"));
        break;
      }
      if (!AnyOf(fight.WarKind, {kWarKindNpcTournament, kWarKindRoleCampaign, kWarKindSiegeEngine}) &&
          TooTiredToRest(around.OwnVigourAndSpirit())) {
        PostTicker(GB("精或神不足无法休息"));
        break;
      }
      own.Stance = kCommandRest;
      SendBattleCommand(222, 0, 0);
      EndOwnTurn(fight, true);
      break;
    }
    case kCommandEscape: {
      if (SpecialItemReady(fight)) {
        PostTicker(GB("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!"));
      } else if (fight.WarKind == kWarKindRoleCampaign && fight.BattleId != 9601) {
        if ((own.CellY == 27 && own.CellX == 32) || (own.CellY == 26 && own.CellX == 20))
          around.QueueMessage(FleeRequestMessage());
        else
          PostTicker(GB("此处非逃离点"));
      } else if (AnyOf(fight.WarKind, {23, 24, 25, 28, 29, 31})) {
        if (IsEscapeCell(fight, own.CellY, own.CellX) ||
            IsMapEscapeCell(fight, own.CellY, own.CellX, fight.WarKind, 2))
          SendBattleCommand(249, 0, 0);
        else
          PostTicker(GB("此处非逃离点"));
      } else if (fight.OccupancyAt(own.CellY, own.CellX).EscapeCell == 1 || around.OwnWearsEscapeItem() ||
                 around.OwnSkillLevelOf(around.OwnMovementArt()) >= 20) {
        SendBattleCommand(249, 0, 0);
      } else {
        PostTicker(GB("此处非逃离点"));
      }
      EndOwnTurn(fight, false);
      own.Stance = kStanceNone;
      break;
    }
    case kCommandAuto:
      own.Stance = kCommandAuto;
      fight.AutoMode = 1;
      SendBattleCommand(222, 0, 0);
      EndOwnTurn(fight, false);
      PostTicker(GB("自动功能开启"));
      break;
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
    case kCommandAttributes:
      around.PressMainButton(1);
      break;
    case kCommandArray:
      DeployArray(fight);
      break;
    case kCommandLeap:
      ComputeLeapRadius(fight);
      SpreadArea(fight, own.CellY, own.CellX, own.Side, own.MoveRange, 1);
      ShowRange(fight, 8, 0);
      break;
    case kCommandSealPoints:
      if (Within(own.WeaponId, 14901, 14908) && own.Id < kNpcIdBase) break;
      TakeOwnArt(fight, ChosenArt(fight, c).Value);
      PrepareArt(fight, false, 0);
      SpreadOwnArt(fight);
      break;
    case kCommandTame:
      own.ArtId = 3899 * 100 + around.OwnArtLevel(3899);
      own.ArtLevel = 5;
      PrepareArt(fight, false, 0);
      SpreadOwnArt(fight);
      break;
    case kCommandReinforceZ:
    case kCommandReinforceX:
    case kCommandReinforceC:
    case kCommandReinforceV: {
      own.Stance = static_cast<uint8_t>(c);
      const int32_t weapon = around.OwnWeapon();
      const auto step = static_cast<uint8_t>(c - kCommandReinforceZ + 1);
      if (IsAncientWeapon(weapon)) around.QueueMessage(BoostedWeaponStanceMessage(step));
      if (IsGrownWeapon(weapon)) around.QueueMessage(SpecialWeaponStanceMessage(step));
      EndOwnTurn(fight, false);
      break;
    }
    default:
      break;
  }
  if (Within(c, kCommandAttack, kCommandHealing) || c == kCommandInnerForce || c == kCommandSealPoints ||
      c == kCommandTame || Within(c, kCommandRaiseAttack, kCommandRaiseDodge) || c == kCommandUltimateArt) {
    RefreshCellFlags(fight);
    if (!fight.RepeatArmed) CenterView(fight, own.ScreenX, own.ScreenY);
  }
}

// -- force skills and mercenary orders

void SelectForceSkill(TQM_Fight& fight) {
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight.CampOne[0];
  fight.Selection[2] = fight.ChosenOption;
  if (!ValidateCommand(fight)) {
    CancelContinuousAction(fight);
    fight.CurrentOption = 0;
    if (fight.ViewMode != 6) fight.ReadyPrompt = 1;
    fight.Selection[1] = kCommandNone;
    fight.RepeatArmed = 0;
    return;
  }
  const int32_t c = fight.CurrentCommand();
  if (c < 1 || c >= TQM_Fight::kCommandCount) return;
  const TableStructure& entry = fight.Commands[static_cast<size_t>(c)];
  const int32_t subMode = fight.CommandSubMode();
  auto cancel = [&] {
    CenterView(fight, own.ScreenX, own.ScreenY);
    CancelCommand(fight);
  };
  if (c == kCommandMercenary) {
    if (subMode > entry.OptionCount - 1) {
      cancel();
      return;
    }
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
    return;
  }
  if (c == kCommandInnerForce) {
    if (subMode > entry.OptionCount - 1) {
      cancel();
      return;
    }
    const int32_t first = entry.Options[1].Value;
    const int32_t classValue = first < 9999 ? around.ArtClassValue(first * 100 + 1) : 0;
    if (!FlagBitSet(subMode, static_cast<uint8_t>(classValue))) return;
    if (subMode == 4 && around.OwnMaxInnerForce() < 250) {
      PostTicker(GB("最大内力须大于250"));
      return;
    }
    if (own.Status[kSealed] != 0 && (subMode == 1 || Within(subMode, 3, 6))) {
      PostTicker(GB("封穴状态下无法使用"));
      return;
    }
  }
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

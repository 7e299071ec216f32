// The fight, team and person-targeted commands of the command menu (2000..2027, 3004, 3005, the emotes,
// 8004), the target clicks they arm, and the answers to the server's team and challenge questions.
#include <algorithm>
#include <array>
#include <span>

#include "common/format.h"
#include "common/message_fields.h"
#include "common/ranges.h"
#include "hud/command_menu.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"

namespace {

struct TIdRange {
  int32_t first;
  int32_t last;
};

bool InRanges(int32_t value, std::span<const TIdRange> ranges) {
  return InAnyRange(value, ranges);
}

// The scene sets the fight commands test.
constexpr TIdRange kContestScenes[] = {{64, 64}, {1744, 1744}, {1755, 1755}};
constexpr TIdRange kRestrictedScenes[] = {
    {1206, 1206}, {2106, 2106}, {2206, 2206}, {2446, 2446}, {2505, 2505}, {3102, 3102},  {4103, 4103},
    {4306, 4306}, {4385, 4385}, {5102, 5102}, {5202, 5202}, {6460, 6462}, {17108, 17108}};
constexpr TIdRange kHeadquartersScenes[] = {
    {2885, 2885}, {9141, 9141}, {9601, 9613}, {9701, 9705}, {9711, 9713}};
// The headquarters scenes without the hall entrances 2885 and 9141.
constexpr TIdRange kHallScenes[] = {{9601, 9613}, {9701, 9705}, {9711, 9713}};
constexpr TIdRange kHomeScenes[] = {{21000, 21009}, {22000, 22006}, {23001, 24500}};
constexpr TIdRange kNoPrivateFightScenes[] = {{1706, 1721}};
constexpr TIdRange kArenaScenes[] = {{2700, 2700}};
constexpr TIdRange kPrisonScenes[] = {{1802, 1802}};
constexpr TIdRange kSpecialCatchScenes[] = {
    {64, 64}, {1706, 1721}, {1744, 1744}, {6460, 6462}, {17108, 17108}};
constexpr TIdRange kInnScenes[] = {{1309, 1310}, {2822, 2823}, {3309, 3310}, {3320, 3321}};
constexpr TIdRange kCartInnScenes[] = {{1309, 1309}, {3309, 3309}, {3320, 3320}};
constexpr TIdRange kNoAttackScenes[] = {{1312, 1312}, {1315, 1315},  {2804, 2804}, {2827, 2827},
                                        {3312, 3312}, {3315, 3315},  {8107, 8107}, {8116, 8117},
                                        {8122, 8122}, {10710, 10713}};
constexpr int32_t kPortScene = 66;

// A scene set and the notice that refuses a command there.
struct TSceneRefusal {
  std::span<const TIdRange> scenes;
  const char* notice;
};

constexpr const char* kArenaNotice = "比武场内只能切磋";
constexpr const char* kPrisonNotice = "监狱内无法战斗";
constexpr const char* kRestrictedNotice = "此场景不能使用此指令";
constexpr const char* kHallNotice = "总坛内无法战斗";
constexpr const char* kHomeNotice = "玩家的家内无法战斗";
constexpr const char* kNoPrivateNotice = "此处不能私自战斗";

const TSceneRefusal kFightRefusals[] = {
    {kArenaScenes, kArenaNotice},
    {kPrisonScenes, kPrisonNotice},
    {kContestScenes, "武林大会中无法PK"},
    {kRestrictedScenes, kRestrictedNotice},
    {kHeadquartersScenes, kHallNotice},
    {kHomeScenes, kHomeNotice},
    {kNoPrivateFightScenes, kNoPrivateNotice},
};
const TSceneRefusal kChallengeRefusals[] = {
    {kArenaScenes, kArenaNotice},
    {kRestrictedScenes, kRestrictedNotice},
    {kContestScenes, "武林大会中无法叫战"},
    {kPrisonScenes, kPrisonNotice},
    {kHallScenes, kHallNotice},
    {kHomeScenes, kHomeNotice},
    {kNoPrivateFightScenes, kNoPrivateNotice},
};
const TSceneRefusal kMultiJoinRefusals[] = {
    {kContestScenes, "武林大会中无法交战"}, {kHallScenes, kHallNotice}, {kHomeScenes, kHomeNotice}};
const TSceneRefusal kJoinRefusals[] = {
    {kContestScenes, "武林大会中无法参战"}, {kHallScenes, kHallNotice}, {kHomeScenes, kHomeNotice}};
const TSceneRefusal kWatchRefusals[] = {{kHallScenes, kHallNotice}, {kHomeScenes, kHomeNotice}};
const TSceneRefusal kRestrictedOnly[] = {{kRestrictedScenes, kRestrictedNotice}};
const TSceneRefusal kCatchRefusals[] = {{kArenaScenes, kArenaNotice},
                                        {kSpecialCatchScenes, "特殊场景不能使用此指令"},
                                        {kPrisonScenes, kPrisonNotice}};
const TSceneRefusal kSparRefusals[] = {{kContestScenes, "武林大会中无法切磋"},
                                       {kRestrictedScenes, kRestrictedNotice}};
const TSceneRefusal kIntimidateRefusals[] = {{kHeadquartersScenes, "总坛内无法威吓"},
                                             {kHomeScenes, "玩家的家内无法威吓"}};

// True (after its notice) when the scene lies in one of the sets.
bool RefusedByScene(std::span<const TSceneRefusal> refusals) {
  TCommandWorld& world = CommandWorld();
  const int32_t scene = world.SceneNumber();
  for (const TSceneRefusal& refusal : refusals) {
    if (!InRanges(scene, refusal.scenes)) continue;
    world.Notice(Utf8ToGb(refusal.notice));
    return true;
  }
  return false;
}

bool OwnIdIn(int32_t first, int32_t last) {
  const int32_t id = CommandWorld().OwnPersonId();
  return id >= first && id <= last;
}
// Own ids 100..300 that the fight commands silently ignore.
bool GuardId() {
  return OwnIdIn(100, 300);
}

constexpr TBattleKind kAttackPerson{1, 0, 1, 1};
constexpr TBattleKind kAttackNpc{1, 0, 0, 1};
constexpr TBattleKind kChallenge{2, 0, 1, 1};
constexpr TBattleKind kJoin{5, 0, 1, 1};
constexpr TBattleKind kMultiJoin{8, 0, 1, 1};
constexpr TBattleKind kWatch{6, 2, 1, 0};

// The items that keep a character with little combat experience from attacking.
struct TPeaceItem {
  uint16_t item;
  uint32_t experienceLimit;
};
constexpr TPeaceItem kPeaceItems[] = {{58528, 10000000}, {37714, 300000000}, {37715, 500000000}};

bool LowStaminaOrSpirit() {
  TCommandWorld& world = CommandWorld();
  if (world.Stamina() * 5 < world.MaxStamina()) {
    world.Notice(GB("精不足"));
    return true;
  }
  if (world.Spirit() * 5 < world.MaxSpirit()) {
    world.Notice(GB("神不足"));
    return true;
  }
  return false;
}

bool IsEscortCart(int32_t kind) {
  return kind == 0 || kind == 6;
}

// The view rectangle of the map view: origin and 800 × 600.
std::vector<uint32_t> ViewerIds() {
  TCommandWorld& world = CommandWorld();
  const int32_t left = world.ViewLeft();
  const int32_t top = world.ViewTop();
  std::vector<uint32_t> ids;
  for (int32_t id : world.NearbyIds(left, top, left + 800, top + 600))
    ids.push_back(static_cast<uint32_t>(id));
  return ids;
}

void Send(void (Tqo_MsgSender::*builder)()) {
  if (qo_MsgSender != nullptr) (qo_MsgSender->*builder)();
}

}  // namespace

void TCommandFamilies::StartBattle(int32_t target, const TBattleKind& kind, int32_t group) {
  TCommandWorld& world = CommandWorld();
  world.StopOwnPerson();
  world.CancelCarry();
  world.RequestBattle(target, kind, group);
}

bool TCommandFamilies::RunFightCommand(int32_t command) {
  TCommandWorld& world = CommandWorld();
  switch (command) {
    case 2000: {
      if (GuardId() || RefusedByScene(kFightRefusals) || world.ShowSceneNotice(1)) return true;
      if (!world.CanStartFight()) {
        world.Notice(GB("目前无法攻击别人"));
        return true;
      }
      if (world.GhostShip()) {
        world.Notice(GB("幽灵船不能肉搏"));
        return true;
      }
      for (const TPeaceItem& peace : kPeaceItems) {
        if (world.HoldsItem(peace.item) && world.CombatExperience() < peace.experienceLimit) {
          const std::string name = world.ItemName(peace.item);
          world.Notice(Format(GB("你身上有%s 无法攻击别人").c_str(), name.c_str()));
          return true;
        }
      }
      world.ArmTarget(10, [this] { AttackTargetClicked(); });
      return true;
    }
    case 2001:
      world.ArmTarget(6, [this] { EvaluateTargetClicked(); });
      return true;
    case 2002: {
      if (OwnIdReserved()) return true;
      if (!world.BattleRunning()) {
        world.Notice(GB("非战斗中，不得执行本指令"));
        return true;
      }
      if (world.InTeam()) {
        world.Notice(GB("组队无法求救"));
        return true;
      }
      const uint32_t now = world.Now();
      if (now - lastHelpTick < 2001) return true;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendViewerList(ViewerIds());
      lastHelpTick = now;
      return true;
    }
    case 2003:
      if (GuardId() || RefusedByScene(kChallengeRefusals)) return true;
      if (!world.CanStartFight()) {
        world.Notice(GB("目前无法攻击别人"));
        return true;
      }
      if (!world.ShowSceneNotice(7)) world.ArmTarget(1, [this] { ChallengeTargetClicked(); });
      return true;
    case 2004:
      if (RefusedByScene(kSparRefusals) || world.ShowSceneNotice(2) || GuardId()) return true;
      world.OpenFamilyWindow(TFamilyWindow::SparChoice, 0);
      return true;
    case 2005:
    case 2006:
      if (OwnIdReserved()) return true;
      if (RefusedByScene(command == 2005 ? std::span<const TSceneRefusal>(kMultiJoinRefusals)
                                         : std::span<const TSceneRefusal>(kJoinRefusals)))
        return true;
      world.ArmTarget(command == 2005 ? 31 : 6, [this] { FightTargetClicked(); });
      return true;
    case 2007:
      if (world.OwnPersonId() > 400 && RefusedByScene(kWatchRefusals)) return true;
      if (RefusedByScene(kRestrictedOnly)) return true;
      world.ArmTarget(12, [this] { FightTargetClicked(); });
      return true;
    case 2008:
      if (world.Riding()) {
        world.Notice(GB("骑马不可组队"));
        return true;
      }
      if (RefusedByScene(kRestrictedOnly)) return true;
      if (InRanges(world.SceneNumber(), kHomeScenes) && world.TeamInSceneTable()) {
        world.Notice(GB("玩家的家无法组队"));
        return true;
      }
      if (world.ShowSceneNotice(0) || GuardId()) return true;
      if (world.InTeam()) {
        world.Notice(GB("无法组队"));
        return true;
      }
      world.AskText(GB("请输入队伍名称"),
                    [this](bool ok, const std::string& name) { PartyNameEntered(ok, name); });
      return true;
    case 2009:
      if (OwnIdReserved()) return true;
      if (world.Riding()) {
        world.Notice(GB("骑马不可组队"));
        return true;
      }
      if (RefusedByScene(kRestrictedOnly)) return true;
      if (!world.TeamLeader()) {
        world.Notice(GB("你不是队长"));
        return true;
      }
      if (!world.ShowSceneNotice(0)) world.ArmTarget(6, [this] { RecruitTargetClicked(); });
      return true;
    case 2010:
      if (OwnIdReserved()) return true;
      if (world.Riding()) {
        world.Notice(GB("骑马不可组队"));
      } else if (world.TeamLeader()) {
        world.ArmTarget(6, [this] { ExpelTargetClicked(); });
      } else {
        world.Notice(GB("你不是队长"));
      }
      return true;
    case 2011:
      if (OwnIdReserved() || world.DiceTableExists() || !world.InTeam()) return true;
      Send(world.TeamLeader() ? &Tqo_MsgSender::SendDisbandParty : &Tqo_MsgSender::SendLeaveParty);
      return true;
    case 2012:
      if (OwnIdReserved() || world.DiceTableExists() || world.SceneMode() == 4 || !world.TeamLeader())
        return true;
      Send(&Tqo_MsgSender::SendDisbandParty);
      return true;
    case 2013:
      if (OwnIdReserved() || RefusedByScene(kIntimidateRefusals)) return true;
      if (world.SchoolId() != 32) {
        world.Notice(GB("你不具备此项技能"));
        return true;
      }
      if (LowStaminaOrSpirit()) return true;
      if (world.InTeam()) {
        world.Notice(GB("组队不能威吓"));
        return true;
      }
      world.ArmTarget(6, [this] { IntimidateTargetClicked(); });
      return true;
    case 2014:
      if (GuardId() || RefusedByScene(kCatchRefusals)) return true;
      if (!world.CanStartFight()) {
        world.Notice(GB("目前无法攻击别人"));
        return true;
      }
      if (!world.ShowSceneNotice(6)) world.ArmPublicEnemy();
      return true;
    case 2021:
      // Ships leave only from the coast scenes (98xx).
      if (world.SceneNumber() / 100 == 98) {
        world.LoadCursorShape("cursor\\cur55_02.ani", 49);
        world.ArmSetSail();
      }
      return true;
    case 2015:
      if (OwnIdReserved()) return true;
      if (world.SchoolId() != 26) {
        world.Notice(Format(GB("你不是%s弟子,无法乞讨").c_str(), world.SchoolName(26).c_str()));
        return true;
      }
      world.LoadCursorShape("cursor\\cur48_01.ani", 45);
      world.ArmTarget(45, [this] { BegTargetClicked(); });
      return true;
    case 2020:
      if (OwnIdReserved()) return true;
      if (world.SchoolId() != 10) {
        world.Notice(Format(GB("你不是%s弟子,无法化缘").c_str(), world.SchoolName(10).c_str()));
        return true;
      }
      if (LowStaminaOrSpirit()) return true;
      world.LoadCursorShape("cursor\\cur48_01.ani", 45);
      world.ArmTarget(45, [this] { AlmsTargetClicked(); });
      return true;
    case 2027: {
      if (world.ActionBlocker(2)) {
        world.Notice(GB("请勿携带非相关者"));
        return true;
      }
      if (world.ConveyanceNumber() != 0) {
        world.Notice(GB("目前状态，无法使用此指令"));
        return true;
      }
      if (world.Sex() == 1 && world.Stamina() < 50) {
        world.Notice(GB("精不足,无法使用"));
        return true;
      }
      if (world.Sex() == 2 && world.Spirit() < 50) {
        world.Notice(GB("神不足,无法使用"));
        return true;
      }
      if (world.Unconsciousness() >= 31) {
        world.Notice(GB("昏迷中......"));
        return true;
      }
      const int32_t x = world.OwnX();
      const int32_t y = world.OwnY();
      const bool inside = x > 149 && world.MapWidth() - x > 149 && y > 149 && world.MapHeight() - y > 149;
      if (!inside) {
        world.Notice(GB("此位置不行"));
        return true;
      }
      if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(13, {});
      return true;
    }
    case 3004:
      if (!OwnIdReserved()) world.ArmTarget(7, [this] { BondTargetClicked(); });
      return true;
    case 8004:
      if (world.TradeLock()) return true;
      if (world.InContest()) {
        world.Notice(GB("比赛中无法使用本指令"));
        return true;
      }
      if (!world.SafeTradeSwitch()) {
        world.Notice(GB("请先打开安全交易开关"));
        return true;
      }
      if (!world.ShowSceneNotice(3)) world.ArmTarget(6, [this] { SafeTradeTargetClicked(); });
      return true;
    default:
      break;
  }
  if (command >= 4000 && command <= 4025 && command != 4023) {
    emoteNumber = static_cast<uint8_t>(command - 4000);
    world.ArmTarget(7, [this] { EmoteTargetClicked(); });
    return true;
  }
  return false;
}

namespace {
// The refusals of an attack on a person or an escort cart: robbing an escort wants combat experience, inns
// (and some scenes) and contests refuse; true after the notice.
bool AttackRefused(bool robsEscort, std::span<const TIdRange> innScenes,
                   std::span<const TIdRange> noAttackScenes) {
  TCommandWorld& world = CommandWorld();
  const int32_t scene = world.SceneNumber();
  const char* notice = nullptr;
  if (robsEscort && world.CombatExperience() < 100000) {
    notice = "实战经验不足100000,无法劫镖";
  } else if (InRanges(scene, innScenes)) {
    notice = "客栈内无法攻击";
  } else if (InRanges(scene, noAttackScenes)) {
    notice = "该场景无法攻击";
  } else if (world.InContest()) {
    notice = "比赛中无法PK其他玩家";
  }
  if (notice != nullptr) world.Notice(Utf8ToGb(notice));
  return notice != nullptr;
}
// The object under the pointer at a fight click; none also in the port, which refuses fights (after its
// notice).
TCommandTarget FightClickTarget() {
  TCommandWorld& world = CommandWorld();
  TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::None && world.SceneNumber() == kPortScene) {
    world.Notice(GB("港口禁止战斗"));
    target.kind = TTargetKind::None;
  }
  return target;
}
}  // namespace

void TCommandFamilies::AskAttack(int32_t id, const std::string& question) {
  TCommandWorld& world = CommandWorld();
  world.StopOwnPerson();
  world.CancelCarry();
  world.AskOkCancel(question, id, [this, id](bool ok) { AttackConfirmed(ok, id); });
}

void TCommandFamilies::AttackTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = FightClickTarget();
  if (target.kind == TTargetKind::None) return;
  const int32_t scene = world.SceneNumber();
  const int32_t cursor = world.CursorKind();
  switch (target.kind) {
    case TTargetKind::Npc: {
      const TTargetNpc& npc = target.npc;
      if (npc.id >= 60028 && npc.id <= 60063) return;
      if (npc.school != 0 && npc.school == world.SchoolId()) {
        if (cursor != 2) return;
        world.StopOwnPerson();
        world.AskOkCancel(GB("PK同门派NPC会有严重后果，确定要攻击吗？"), npc.group,
                          [this, tag = npc.group](bool ok) { NpcAttackConfirmed(ok, tag); });
        return;
      }
      if (cursor != 2 && cursor != 10) return;
      if (!((npc.kind >= 10 && npc.kind <= 40) || (npc.kind >= 56 && npc.kind <= 64))) return;
      world.CancelCarry();
      if (npc.id < 10000) return;
      StartBattle(npc.id, kAttackNpc, npc.group);
      return;
    }
    case TTargetKind::Hunter:
      world.HunterFight();
      return;
    case TTargetKind::Car: {
      if (!IsEscortCart(target.carKind) || AttackRefused(true, kCartInnScenes, {})) return;
      const int32_t id = target.person.fightTargetId;
      if (id != -1) AskAttack(id, GB("是否要劫走玩家的镖?"));
      return;
    }
    case TTargetKind::Person: {
      if (cursor != 2 || world.SecondRegionFlag()) return;
      const TTargetPerson& person = target.person;
      if (AttackRefused(IsEscortCart(person.escortCartKind), kInnScenes, kNoAttackScenes)) return;
      const int32_t id = person.fightTargetId;
      if (id == -1) return;
      if (scene == 1801) {
        AttackConfirmed(true, id);
      } else {
        AskAttack(id, GB("PK其它玩家会有严重后果，确定要攻击吗？"));
      }
      return;
    }
    case TTargetKind::None:
      return;
  }
}

void TCommandFamilies::AttackConfirmed(bool ok, int32_t target) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::optional<TTargetPerson> person = world.PersonById(target);
  if (!person || person->markedInFight || person->markedProtected) return;
  if (IsMerchantRank(person->firstRank)) {
    world.Notice(GB("无法攻击商人"));
    return;
  }
  if (world.PotionTimerRunning()) {
    world.Notice(GB("药效期间内，不得PK其他玩家"));
    return;
  }
  if (!world.CanReach(target)) return;
  StartBattle(target, kAttackPerson, 0);
}

void TCommandFamilies::NpcAttackConfirmed(bool ok, int32_t group) {
  if (!ok || group == -1) return;
  TCommandWorld& world = CommandWorld();
  const int32_t id = world.NpcIdOfGroup(group);
  if (id == -1) return;
  world.CancelCarry();
  if (id < 10000) return;
  StartBattle(id, kAttackNpc, group);
}

void TCommandFamilies::FightTargetClicked() {
  switch (CommandWorld().CursorKind()) {
    case 1:
      ChallengeTargetClicked();
      break;
    case 2:
      AttackTargetClicked();
      break;
    case 6:
      JoinTargetClicked();
      break;
    case 12:
      WatchTargetClicked();
      break;
    case 31:
      MultiJoinTargetClicked();
      break;
    default:
      break;
  }
}

void TCommandFamilies::ChallengeTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = FightClickTarget();
  if (target.kind == TTargetKind::None) return;
  const int32_t scene = world.SceneNumber();
  if (target.kind != TTargetKind::Person) return;
  if (InRanges(scene, kInnScenes)) {
    world.Notice(GB("客栈内无法攻击"));
    return;
  }
  const int32_t id = target.person.fightTargetId;
  if (id == -1) return;
  if (IsMerchantRank(target.person.firstRank)) {
    world.Notice(GB("无法对商人进行叫战"));
    return;
  }
  StartBattle(id, kChallenge, 0);
}

namespace {
// The hovered person's id by one of its rules (battleTargetId, partnerTargetId); -1 without a person.
int32_t HoveredPersonId(int32_t TTargetPerson::*rule) {
  const TCommandTarget target = CommandWorld().HoverTarget();
  return target.kind == TTargetKind::Person ? target.person.*rule : -1;
}
}  // namespace

void TCommandFamilies::JoinTargetClicked() {
  const int32_t id = HoveredPersonId(&TTargetPerson::battleTargetId);
  if (id != -1) StartBattle(id, kJoin, 0);
}

void TCommandFamilies::MultiJoinTargetClicked() {
  const int32_t id = HoveredPersonId(&TTargetPerson::battleTargetId);
  if (id != -1) StartBattle(id, kMultiJoin, 0);
}

void TCommandFamilies::WatchTargetClicked() {
  const int32_t id = HoveredPersonId(&TTargetPerson::battleTargetId);
  if (id != -1) StartBattle(id, kWatch, 0);
}

void TCommandFamilies::SparTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Person) return;
  const int32_t id = target.person.fightTargetId;
  if (id == -1 || id == world.OwnPersonId()) return;
  if (IsMerchantRank(target.person.firstRank)) {
    world.Notice(GB("无法与商人进行切磋"));
    return;
  }
  sparMode = 0;
  const std::string idBytes = Int32ToLeBytes(id);
  if (world.CursorKind() != 105) {
    if (world.InTeam()) {
      if (!world.TeamLeader()) {
        world.Notice(GB("你不是队长"));
      } else if (world.TeamMembers() >= 1) {
        world.ShowCountdown(1, GB("等待对方回应中"), 100, true);
        if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(23, idBytes);
        world.SetWaitingForFight();
      } else {
        world.Notice(GB("人数不对"));
      }
      return;
    }
    if (world.SceneNumber() == 2807) {
      if (!world.HoldsItemInBag(3, 37840)) {
        world.ShowCountdown(sparMode, GB("没有生死帖，无法进行生死擂台赛"), 70, false);
        return;
      }
      world.ShowCountdown(sparMode, GB("等待对方回应中") + GB("，需扣除一张生死帖"), 70, false);
    } else {
      world.ShowCountdown(sparMode, GB("等待对方回应中"), 70, false);
    }
    if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(20, idBytes);
    world.SetWaitingForFight();
    return;
  }
  if (world.InTeam()) return;
  sparMode = 2;
  world.ShowCountdown(2, GB("等待对方回应中，需扣除一张比武帖"), 70, false);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSparChallenge(id);
  world.SetWaitingForFight();
}

void TCommandFamilies::EvaluateTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (qo_MsgSender == nullptr) return;
  if (target.kind == TTargetKind::Person && target.person.id != world.OwnPersonId()) {
    if (target.person.hasPlayerRecord) evaluatedName = target.person.name;
    qo_MsgSender->SendInspect(static_cast<uint32_t>(target.person.id));
  } else if (target.kind == TTargetKind::Npc) {
    evaluatedName = target.npc.name;
    qo_MsgSender->SendInspect(100000000u + static_cast<uint32_t>(target.npc.id));
  }
}

void TCommandFamilies::IntimidateTargetClicked() {
  const TCommandTarget target = CommandWorld().HoverTarget();
  if (target.kind != TTargetKind::Npc) return;
  targetId = target.npc.id;
  targetGroup = target.npc.group;
  if (target.npc.id < 40001 && qo_MsgSender != nullptr)
    qo_MsgSender->SendNpcRequest(static_cast<uint32_t>(target.npc.id));
}

void TCommandFamilies::RecruitTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  const TTargetPerson& person = target.person;
  const bool fits = target.kind == TTargetKind::Person && (person.id < 100 || person.id > 400) &&
                    person.id != world.OwnPersonId() && !person.inTeam && person.map == world.OwnMap() &&
                    world.IsWithinReach(person.id);
  if (!fits) {
    world.Notice(GB("所选对象无法加入队伍"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPartyAddMember(static_cast<uint32_t>(person.id));
}

void TCommandFamilies::ExpelTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Person || target.person.id == world.OwnPersonId() ||
      !target.person.ownTeamMember) {
    world.Notice(GB("所选对象无法加入队伍"));
    return;
  }
  // Message 40 names the member that leaves the team.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendJoinParty(static_cast<uint32_t>(target.person.id));
}

void TCommandFamilies::EmoteTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  const int32_t id = target.kind == TTargetKind::Person ? target.person.id : 0;
  const std::vector<uint32_t> viewers = ViewerIds();
  if (id != world.OwnPersonId()) world.ShowOwnEmote(emoteNumber, id);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEmote(static_cast<uint32_t>(id), emoteNumber, viewers);
}

void TCommandFamilies::BegTargetClicked() {
  const TCommandTarget target = CommandWorld().HoverTarget();
  if (target.kind == TTargetKind::Npc && target.npc.id < 40001 && qo_MsgSender != nullptr)
    qo_MsgSender->SendNpcCmd143(static_cast<uint32_t>(target.npc.id));
}

void TCommandFamilies::AlmsTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Npc) return;
  if (target.npc.kind >= 10 && target.npc.kind <= 37) {
    world.Notice(GB("你找错对象了"));
    return;
  }
  if (target.npc.id < 40001 && qo_MsgSender != nullptr)
    qo_MsgSender->SendNpcCmd154(static_cast<uint32_t>(target.npc.id));
}

void TCommandFamilies::SafeTradeTargetClicked() {
  const int32_t id = HoveredPersonId(&TTargetPerson::partnerTargetId);
  if (id != -1 && qo_MsgSender != nullptr) qo_MsgSender->SendTradeInvite(static_cast<uint32_t>(id));
}

void TCommandFamilies::BondTargetClicked() {
  const int32_t id = HoveredPersonId(&TTargetPerson::partnerTargetId);
  if (id != -1 && qo_MsgSender != nullptr) qo_MsgSender->SendMergeInvite(static_cast<uint32_t>(id));
}

void TCommandFamilies::AffectionTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Person) {
    CancelAffection();
    return;
  }
  const TTargetPerson& person = target.person;
  if (person.id != world.SpouseId()) {
    world.Notice(GB("对方必须是自己的配偶"));
    CancelAffection();
    return;
  }
  if (person.id == world.OwnPersonId()) {
    CancelAffection();
    return;
  }
  if ((person.secondRank & 0x80) == (world.OwnSecondRank() & 0x80)) {
    world.Notice(GB("请选择适当人选"));
    CancelAffection();
    return;
  }
  const int64_t dx = person.x - world.OwnX();
  const int64_t dy = person.y - world.OwnY();
  if (dx * dx + dy * dy >= 12101) {
    world.Notice(GB("距离太远"));
    CancelAffection();
    return;
  }
  if (dx > 85 || dx < -85 || dy >= 41 || dy <= -41) {
    world.Notice(GB("对方要站在圈圈内"));
    CancelAffection();
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(9, Int32ToLeBytes(person.id));
  world.Notice(GB("爱的讯息已送出，请耐心等候"));
}

void TCommandFamilies::CancelAffection() {
  CancelGunAiming();
}

void TCommandFamilies::GiftTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind == TTargetKind::Person && target.person.id != world.OwnPersonId()) {
    const int64_t dx = target.person.x - world.OwnX();
    const int64_t dy = target.person.y - world.OwnY();
    const uint16_t gift = world.CarriedGiftItem();
    if (dx * dx + dy * dy > 12099) {
      world.Notice(GB("距离太远"));
    } else if (!world.WearsGift() && (gift == 23045 || gift == 23046)) {
      Tqo_MsgSender::Queue(GiftOfferRequest(target.person.id, gift));
      world.Notice(GB("询问讯息已送出，请耐心等候"));
    }
  }
  world.CancelCarry();
}

void TCommandFamilies::PartyInviteAnswered(bool ok, int32_t inviterId) {
  TCommandWorld& world = CommandWorld();
  if (qo_MsgSender == nullptr) return;
  const uint32_t inviter = static_cast<uint32_t>(inviterId);
  if (!ok) {
    qo_MsgSender->SendPartyInviteAnswer(0, inviter);
    return;
  }
  if (world.Riding()) {
    qo_MsgSender->SendPartyInviteAnswer(0, inviter);
    world.Notice(GB("骑马不可组队"));
    return;
  }
  const std::optional<TTargetPerson> person = world.PersonById(inviterId);
  if (person && person->markedInFight) return;
  qo_MsgSender->SendPartyInviteAnswer(1, inviter);
  if (world.FamilyWindowExists(TFamilyWindow::StudyWindow)) {
    world.CloseStudyWindow();
    world.FinishCurrentEffect();
  }
}

void TCommandFamilies::ChallengeAnswered(bool ok, int32_t challengerId) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendChallengeAnswer(ok ? 1 : 2, static_cast<uint32_t>(challengerId));
}

void TCommandFamilies::PartyNameEntered(bool ok, const std::string& name) {
  if (ok && CommandWorld().ConveyanceNumber() == 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendCreateParty(name);
}

namespace {
void RunFightCase(Tqo_CommandForm& form, int32_t command) {
  form.RunFightCommand(command);
}
constexpr TCommandCase kFightCases[] = {
    {2000, 2015, RunFightCase}, {2020, 2020, RunFightCase}, {2027, 2027, RunFightCase},
    {3004, 3004, RunFightCase}, {4000, 4022, RunFightCase}, {4024, 4025, RunFightCase},
    {8004, 8004, RunFightCase},
};
}  // namespace

std::span<const TCommandCase> FightCommandCases() {
  return kFightCases;
}

// The fight, team and person-targeted commands of the command menu (2000..2015, 2020, 2021, 2027, 3004,
// the emotes, 8004), the target clicks they arm, and the answers to the server's team and challenge
// questions.
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <utility>

#include "common/format.h"
#include "common/message_fields.h"
#include "common/ranges.h"
#include "hud/command_menu.h"
#include "hud/command_numbers.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"

namespace {

// Both ends belong to the range, so a single scene is written with the same number twice, as in
// {64, 64}.
struct TIdRange {
  int32_t first;
  int32_t last;
};

// Taking a span lets scene tables of different lengths share one function, and a caller can pass
// {} when it has no scenes to list.
bool InRanges(int32_t value, std::span<const TIdRange> ranges) {
  return InAnyRange(value, ranges);
}
constexpr TIdRange kContestScenes[] = {{64, 64}, {1744, 1744}, {1755, 1755}};
constexpr TIdRange kRestrictedScenes[] = {
    {1206, 1206}, {2106, 2106}, {2206, 2206}, {2446, 2446}, {2505, 2505}, {3102, 3102},  {4103, 4103},
    {4306, 4306}, {4385, 4385}, {5102, 5102}, {5202, 5202}, {6460, 6462}, {17108, 17108}};
constexpr TIdRange kHeadquartersScenes[] = {
    {2885, 2885}, {9141, 9141}, {9601, 9613}, {9701, 9705}, {9711, 9713}};
// The headquarters scenes without the hall entrances 2885 and 9141.
constexpr TIdRange kHallScenes[] = {{9601, 9613}, {9701, 9705}, {9711, 9713}};
// Besides refusing fights, this set makes FormTeamCommand ask TeamInSceneTable before it lets a
// team be formed.
constexpr TIdRange kHomeScenes[] = {{21000, 21009}, {22000, 22006}, {23001, 24500}};
constexpr TIdRange kNoPrivateFightScenes[] = {{1706, 1721}};
constexpr TIdRange kArenaScenes[] = {{2700, 2700}};
constexpr TIdRange kPrisonScenes[] = {{1802, 1802}};
constexpr TIdRange kSpecialCatchScenes[] = {
    {64, 64}, {1706, 1721}, {1744, 1744}, {6460, 6462}, {17108, 17108}};
constexpr TIdRange kInnScenes[] = {{1309, 1310}, {2822, 2823}, {3309, 3310}, {3320, 3321}};
constexpr TIdRange kCartInnScenes[] = {{1309, 1309}, {3309, 3309}, {3320, 3320}};
// Consulted for attacks on persons; the cart branch of AttackTargetClicked passes an empty list in
// its place.
constexpr TIdRange kNoAttackScenes[] = {{1312, 1312}, {1315, 1315},  {2804, 2804}, {2827, 2827},
                                        {3312, 3312}, {3315, 3315},  {8107, 8107}, {8116, 8117},
                                        {8122, 8122}, {10710, 10713}};
constexpr int32_t kPortScene = 66;

// A scene set and the notice that refuses a command there.
struct TSceneRefusal {
  // The span does not own its ranges. It points at the constexpr tables above, which live as long
  // as the program, so a row must not be built from a temporary array.
  std::span<const TIdRange> scenes;
  // UTF-8 text as written in the source; RefusedByScene converts it with Utf8ToGb when it is
  // shown.
  const char* notice;
};

constexpr const char* kArenaNotice = "比武场内只能切磋";
constexpr const char* kPrisonNotice = "监狱内无法战斗";
constexpr const char* kRestrictedNotice = "此场景不能使用此指令";
constexpr const char* kHallNotice = "总坛内无法战斗";
constexpr const char* kHomeNotice = "玩家的家内无法战斗";
constexpr const char* kNoPrivateNotice = "此处不能私自战斗";

// The first matching row decides the notice. The sets listed here do not overlap, so their order
// makes no difference now, but a scene added to two of them would get the notice of the earlier
// row.
const TSceneRefusal kFightRefusals[] = {
    {kArenaScenes, kArenaNotice},
    {kPrisonScenes, kPrisonNotice},
    {kContestScenes, "武林大会中无法PK"},
    {kRestrictedScenes, kRestrictedNotice},
    {kHeadquartersScenes, kHallNotice},
    {kHomeScenes, kHomeNotice},
    {kNoPrivateFightScenes, kNoPrivateNotice},
};
// Uses the hall set where the fight table uses the headquarters set, so the entrances 2885 and
// 9141 refuse a fight but not a challenge.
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
// The contest scenes are absent, so this table does not stop anyone from watching there, although
// joining is refused.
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
  // The test has a visible side effect, so its place in a caller's || chain matters: whichever
  // check comes first gives the notice, and the later ones are not run.
  TCommandWorld& world = CommandWorld();
  const int32_t scene = world.SceneNumber();
  for (const TSceneRefusal& refusal : refusals) {
    // Leaving at the first match keeps the player from getting two notices for one command.
    if (!InRanges(scene, refusal.scenes)) continue;
    world.Notice(Utf8ToGb(refusal.notice));
    return true;
  }
  return false;
}

bool OwnIdIn(int32_t first, int32_t last) {
  const int32_t id = CommandWorld().OwnPersonId();
  // Inclusive at both ends, so GuardId covers 100 and 300 themselves.
  return id >= first && id <= last;
}
// Own ids 100..300 that the fight commands silently ignore.
bool GuardId() {
  return OwnIdIn(100, 300);
}

// StartBattle passes these kinds on to RequestBattle unchanged. An attack on a person and one on
// an NPC differ in the third value alone, 1 against 0.
constexpr TBattleKind kAttackPerson{1, 0, 1, 1};
constexpr TBattleKind kAttackNpc{1, 0, 0, 1};
constexpr TBattleKind kChallenge{2, 0, 1, 1};
constexpr TBattleKind kJoin{5, 0, 1, 1};
constexpr TBattleKind kMultiJoin{8, 0, 1, 1};
constexpr TBattleKind kWatch{6, 2, 1, 0};

// The items that keep a character with little combat experience from attacking.
struct TPeaceItem {
  uint16_t item;
  // Exclusive limit: the item holds its bearer back while the experience is below it. With item
  // 58528, 9999999 is refused and 10000000 passes.
  uint32_t experienceLimit;
};
constexpr TPeaceItem kPeaceItems[] = {{58528, 10000000}, {37714, 300000000}, {37715, 500000000}};

bool LowStaminaOrSpirit() {
  TCommandWorld& world = CommandWorld();
  // Multiplying by 5 tests for less than a fifth without the rounding of a division. With a
  // maximum of 1000, 199 gives 995 and is refused, while 200 gives 1000 and passes. When both
  // values are low, the stamina notice alone appears.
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
  // Used for a cart's own kind and for the escortCartKind of a person. Since 0 counts as an escort
  // cart, a person without one has to carry some other value.
  return kind == 0 || kind == 6;
}

// The view rectangle of the map view: origin and 800 × 600.
std::vector<uint32_t> ViewerIds() {
  TCommandWorld& world = CommandWorld();
  const int32_t left = world.ViewLeft();
  const int32_t top = world.ViewTop();
  std::vector<uint32_t> ids;
  // The ids become unsigned here because the viewer lists for a call for help and for an emote are
  // sent as uint32_t.
  for (int32_t id : world.NearbyIds(left, top, left + 800, top + 600))
    ids.push_back(static_cast<uint32_t>(id));
  return ids;
}

void Send(void (Tqo_MsgSender::*builder)()) {
  // Serves the requests that take no arguments: the caller passes a pointer to the member
  // function, and the null test sits in one place. Without a sender the request is dropped
  // silently.
  if (qo_MsgSender != nullptr) (qo_MsgSender->*builder)();
}

// The cursor kinds the commands arm: each names the click its handler waits for.
constexpr int32_t kChallengeCursor = 1;
constexpr int32_t kAttackCursor = 2;   // the fight cursor while Ctrl is held
constexpr int32_t kPickCursor = 6;     // a person or NPC for evaluation, joining, recruiting and the like
constexpr int32_t kPartnerCursor = 7;  // the bond and the emotes
constexpr int32_t kFightCursor = 10;
constexpr int32_t kWatchCursor = 12;
constexpr int32_t kMultiJoinCursor = 31;
constexpr int32_t kBowlCursor = 45;  // begging and alms, with the bowl's shape as system cursor 45
constexpr int32_t kSetSailCursor = 49;
constexpr int32_t kSparCardCursor = 105;  // armed by item use with a spar card

// The scene's own notice for a command (Tqo_SceneCtrl.ShowSceneNotice with these kinds).
constexpr int32_t kTeamSceneNotice = 0;
constexpr int32_t kFightSceneNotice = 1;
constexpr int32_t kSparSceneNotice = 2;
constexpr int32_t kTradeSceneNotice = 3;
constexpr int32_t kCatchSceneNotice = 6;
constexpr int32_t kChallengeSceneNotice = 7;

constexpr uint32_t kHelpGapMs = 2001;  // a call for help waits more than 2000 ms
constexpr int32_t kIntimidatingSchool = 32;
constexpr int32_t kBeggingSchool = 26;
constexpr int32_t kAlmsSchool = 10;
constexpr int32_t kAffectionEdge = 149;  // the own person stands more than this inside every map edge

// True (after its notice) when the own person may not start a fight now.
bool CannotStartFight() {
  TCommandWorld& world = CommandWorld();
  if (world.CanStartFight()) return false;
  world.Notice(GB("目前无法攻击别人"));
  return true;
}

// True (after its notice) while riding: teams are not made or changed on horseback.
bool RidingRefusesTeam() {
  TCommandWorld& world = CommandWorld();
  if (!world.Riding()) return false;
  world.Notice(GB("骑马不可组队"));
  return true;
}

// True (after its notice) when the own person does not lead its team.
bool NotTeamLeader() {
  TCommandWorld& world = CommandWorld();
  if (world.TeamLeader()) return false;
  world.Notice(GB("你不是队长"));
  return true;
}

// True (after the notice that names the school) when the own person is not of `school`; `notice` holds
// one %s for the school's name.
bool NotOfSchool(int32_t school, const std::string& notice) {
  TCommandWorld& world = CommandWorld();
  if (world.SchoolId() == school) return false;
  world.Notice(Format(notice.c_str(), world.SchoolName(school).c_str()));
  return true;
}

// True (after its notice) when a peace item keeps a fighter with too little combat experience back.
bool PeaceItemRefuses() {
  TCommandWorld& world = CommandWorld();
  for (const TPeaceItem& peace : kPeaceItems) {
    // An item whose limit is reached does not end the search. With 20000000 experience and both
    // 58528 and 37714 held, the first passes its limit of 10000000, and the second refuses because
    // 20000000 is below 300000000.
    if (!world.HoldsItem(peace.item) || world.CombatExperience() >= peace.experienceLimit) continue;
    const std::string name = world.ItemName(peace.item);
    world.Notice(Format(GB("你身上有%s 无法攻击别人").c_str(), name.c_str()));
    return true;
  }
  return false;
}

// --- Fights: each command tests the scene sets and the own state, then arms the click that picks the
// opponent (AttackTargetClicked, ChallengeTargetClicked, FightTargetClicked) or opens the spar choice.

void FightCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  // Guard ids are tested first, so they leave without any notice. ShowSceneNotice is true when the
  // scene had its own notice to show, which also ends the command.
  if (GuardId() || RefusedByScene(kFightRefusals) || world.ShowSceneNotice(kFightSceneNotice)) return;
  if (CannotStartFight()) return;
  if (world.GhostShip()) {
    world.Notice(GB("幽灵船不能肉搏"));
    return;
  }
  if (PeaceItemRefuses()) return;
  // The click is handled later and the lambda holds a reference, so the form must outlive the
  // armed target. This cursor lets AttackTargetClicked attack NPCs; its branch for persons asks
  // for kAttackCursor instead.
  world.ArmTarget(kFightCursor, [&form] { form.AttackTargetClicked(); });
}

void ChallengeCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (GuardId() || RefusedByScene(kChallengeRefusals) || CannotStartFight()) return;
  // The scene's own notice is asked for last, so it appears when no other refusal has already
  // spoken.
  if (!world.ShowSceneNotice(kChallengeSceneNotice))
    world.ArmTarget(kChallengeCursor, [&form] { form.ChallengeTargetClicked(); });
}

void SparCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  // Guard ids come last here, unlike in FightCommand, so they still see the scene notices before
  // being ignored.
  if (RefusedByScene(kSparRefusals) || world.ShowSceneNotice(kSparSceneNotice) || GuardId()) return;
  // No target is armed at this point; the window offers the choice of spar first.
  world.OpenFamilyWindow(TFamilyWindow::SparChoice, 0);
}

// Joining a fight on one side (2006) or on several (2005).
void JoinCommand(TCommandFamilies& form, int32_t command) {
  if (OwnIdReserved()) return;
  const bool several = command == kCmdMultiJoin;
  // The explicit spans give both branches of the conditional one type, so the two tables may
  // differ in length.
  if (RefusedByScene(several ? std::span<const TSceneRefusal>(kMultiJoinRefusals)
                             : std::span<const TSceneRefusal>(kJoinRefusals)))
    return;
  // Both commands arm the same handler. FightTargetClicked tells them apart by the cursor kind, so
  // the two must keep different cursors.
  CommandWorld().ArmTarget(several ? kMultiJoinCursor : kPickCursor, [&form] { form.FightTargetClicked(); });
}

// Staff ids up to 400 may watch inside halls and homes.
void WatchCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  // The id test comes first so that staff up to 400 do not even see the notice. The restricted
  // scenes below refuse them like everyone else.
  if (world.OwnPersonId() > 400 && RefusedByScene(kWatchRefusals)) return;
  if (RefusedByScene(kRestrictedOnly)) return;
  world.ArmTarget(kWatchCursor, [&form] { form.FightTargetClicked(); });
}

void CatchPublicEnemyCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (GuardId() || RefusedByScene(kCatchRefusals) || CannotStartFight()) return;
  if (!world.ShowSceneNotice(kCatchSceneNotice)) world.ArmPublicEnemy();
}

// The viewers of the map view hear the call, at most once in 2000 ms.
void CallForHelpCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved()) return;
  if (!world.BattleRunning()) {
    world.Notice(GB("非战斗中，不得执行本指令"));
    return;
  }
  if (world.InTeam()) {
    world.Notice(GB("组队无法求救"));
    return;
  }
  const uint32_t now = world.Now();
  // Unsigned subtraction keeps the gap right when the tick counter wraps. A call at 4294966796
  // followed by one at 500 gives 1000, which is still too soon. A gap of 2000 is refused and 2001
  // passes.
  if (now - form.lastHelpTick < kHelpGapMs) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendViewerList(ViewerIds());
  // The time is stored after every call that gets this far, even when there is no sender, and a
  // refused call does not restart the wait.
  form.lastHelpTick = now;
}

// --- Teams.

void FormTeamCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (RidingRefusesTeam() || RefusedByScene(kRestrictedOnly)) return;
  // Being in a home scene is not enough to refuse; the scene table must also report a team there.
  if (InRanges(world.SceneNumber(), kHomeScenes) && world.TeamInSceneTable()) {
    world.Notice(GB("玩家的家无法组队"));
    return;
  }
  if (world.ShowSceneNotice(kTeamSceneNotice) || GuardId()) return;
  if (world.InTeam()) {
    world.Notice(GB("无法组队"));
    return;
  }
  // The team is not created yet. The typed name comes back through PartyNameEntered, which tests
  // the conveyance at that moment because the state may have changed while the question was open.
  world.AskText(GB("请输入队伍名称"),
                [&form](bool ok, const std::string& name) { form.PartyNameEntered(ok, name); });
}

void RecruitCommand(TCommandFamilies& form, int32_t) {
  // The || chain stops at the first refusal, so one reason is told at most. Reserved ids are
  // turned away before any of the speaking tests.
  if (OwnIdReserved() || RidingRefusesTeam() || RefusedByScene(kRestrictedOnly) || NotTeamLeader()) return;
  TCommandWorld& world = CommandWorld();
  if (!world.ShowSceneNotice(kTeamSceneNotice))
    world.ArmTarget(kPickCursor, [&form] { form.RecruitTargetClicked(); });
}

void ExpelCommand(TCommandFamilies& form, int32_t) {
  // No scene is tested, so a leader can still expel a member where recruiting is refused.
  if (OwnIdReserved() || RidingRefusesTeam() || NotTeamLeader()) return;
  CommandWorld().ArmTarget(kPickCursor, [&form] { form.ExpelTargetClicked(); });
}

// The leader's leaving disbands the team.
void LeaveTeamCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved() || world.DiceTableExists() || !world.InTeam()) return;
  // The leader sends the disband request and any other member the leave request, so one menu entry
  // serves both.
  Send(world.TeamLeader() ? &Tqo_MsgSender::SendDisbandParty : &Tqo_MsgSender::SendLeaveParty);
}

// Not in scene mode 4 (the dice).
void DisbandTeamCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  // Someone who is not the leader is ignored without a notice here, in contrast to recruiting and
  // expelling.
  if (OwnIdReserved() || world.DiceTableExists() || world.SceneMode() == 4 || !world.TeamLeader()) return;
  Send(&Tqo_MsgSender::SendDisbandParty);
}

// --- Person- and NPC-targeted commands: each arms the click whose handler checks the target and sends.

void EvaluateCommand(TCommandFamilies& form, int32_t) {
  CommandWorld().ArmTarget(kPickCursor, [&form] { form.EvaluateTargetClicked(); });
}

void IntimidateCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  if (OwnIdReserved() || RefusedByScene(kIntimidateRefusals)) return;
  if (world.SchoolId() != kIntimidatingSchool) {
    world.Notice(GB("你不具备此项技能"));
    return;
  }
  // School, stamina, spirit and team are tested when the cursor is armed. IntimidateTargetClicked
  // looks at the target alone.
  if (LowStaminaOrSpirit()) return;
  if (world.InTeam()) {
    world.Notice(GB("组队不能威吓"));
    return;
  }
  world.ArmTarget(kPickCursor, [&form] { form.IntimidateTargetClicked(); });
}

// Begging and alms point with the bowl, whose shape becomes system cursor 45.
void ArmBowl(std::function<void()> click) {
  TCommandWorld& world = CommandWorld();
  // The shape is loaded into the slot before the target is armed, so that the cursor already has
  // its picture when it becomes active.
  world.LoadCursorShape("cursor\\cur48_01.ani", kBowlCursor);
  world.ArmTarget(kBowlCursor, std::move(click));
}

void BegCommand(TCommandFamilies& form, int32_t) {
  if (OwnIdReserved() || NotOfSchool(kBeggingSchool, GB("你不是%s弟子,无法乞讨"))) return;
  ArmBowl([&form] { form.BegTargetClicked(); });
}

void AlmsCommand(TCommandFamilies& form, int32_t) {
  // Alms cost more conditions than begging: on top of the school, stamina and spirit must each be
  // at least a fifth of their maximum.
  if (OwnIdReserved() || NotOfSchool(kAlmsSchool, GB("你不是%s弟子,无法化缘")) || LowStaminaOrSpirit())
    return;
  ArmBowl([&form] { form.AlmsTargetClicked(); });
}

void BondCommand(TCommandFamilies& form, int32_t) {
  if (!OwnIdReserved()) CommandWorld().ArmTarget(kPartnerCursor, [&form] { form.BondTargetClicked(); });
}

// The emote number is kept for the click.
void EmoteCommand(TCommandFamilies& form, int32_t command) {
  // The first emote becomes 0. The click handler receives no arguments, so the number waits in the
  // form, and choosing another emote before the click replaces it. The cast keeps 8 bits, so an
  // offset above 255 would not survive.
  form.emoteNumber = static_cast<uint8_t>(command - kCmdFirstEmote);
  CommandWorld().ArmTarget(kPartnerCursor, [&form] { form.EmoteTargetClicked(); });
}

void SafeTradeCommand(TCommandFamilies& form, int32_t) {
  TCommandWorld& world = CommandWorld();
  // A running trade lock ends the command silently; the conditions after it explain themselves
  // with a notice.
  if (world.TradeLock()) return;
  if (world.InContest()) {
    world.Notice(GB("比赛中无法使用本指令"));
    return;
  }
  if (!world.SafeTradeSwitch()) {
    world.Notice(GB("请先打开安全交易开关"));
    return;
  }
  if (!world.ShowSceneNotice(kTradeSceneNotice))
    world.ArmTarget(kPickCursor, [&form] { form.SafeTradeTargetClicked(); });
}

// --- The own person's actions away from a target.

// Ships leave only from the coast scenes (98xx).
void SetSailCommand(TCommandFamilies&, int32_t) {
  TCommandWorld& world = CommandWorld();
  // Integer division drops the last two digits, so 9800 and 9899 both give 98 and pass, while 9900
  // gives 99 and is ignored.
  if (world.SceneNumber() / 100 != 98) return;
  world.LoadCursorShape("cursor\\cur55_02.ani", kSetSailCursor);
  world.ArmSetSail();
}

// True (after its notice) when the own state keeps affection back: a companion along, a conveyance, a
// man short of stamina or a woman short of spirit, or a daze.
bool AffectionRefused() {
  TCommandWorld& world = CommandWorld();
  // The pointer serves as both message and result: it stays null when nothing is in the way. The
  // else-if chain picks the first reason in order, so one notice is shown at most.
  const char* notice = nullptr;
  if (world.ActionBlocker(2)) {
    notice = "请勿携带非相关者";
  } else if (world.ConveyanceNumber() != 0) {
    notice = "目前状态，无法使用此指令";
  } else if (world.Sex() == 1 && world.Stamina() < 50) {
    notice = "精不足,无法使用";
  } else if (world.Sex() == 2 && world.Spirit() < 50) {
    notice = "神不足,无法使用";
  } else if (world.Unconsciousness() >= 31) {
    notice = "昏迷中......";
  }
  if (notice != nullptr) world.Notice(Utf8ToGb(notice));
  return notice != nullptr;
}

// The server's answer to 163/13 arms the affection click (AffectionTargetClicked).
void AffectionCommand(TCommandFamilies&, int32_t) {
  if (AffectionRefused()) return;
  TCommandWorld& world = CommandWorld();
  const int32_t x = world.OwnX();
  const int32_t y = world.OwnY();
  // The comparisons are strict, so the nearest allowed position is 150 from an edge. On a map 1000
  // wide, x may run from 150 to 850. A map less than 300 wide or high has no position that passes.
  const bool inside = x > kAffectionEdge && world.MapWidth() - x > kAffectionEdge && y > kAffectionEdge &&
                      world.MapHeight() - y > kAffectionEdge;
  if (!inside) {
    world.Notice(GB("此位置不行"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(13, {});
}

// The family's commands; the emotes leave 4023 to the general table.
constexpr TFamilyCommandCase kFightRows[] = {
    {kCmdFight, kCmdFight, FightCommand},
    {kCmdEvaluate, kCmdEvaluate, EvaluateCommand},
    {kCmdCallForHelp, kCmdCallForHelp, CallForHelpCommand},
    {kCmdChallenge, kCmdChallenge, ChallengeCommand},
    {kCmdSpar, kCmdSpar, SparCommand},
    {kCmdMultiJoin, kCmdJoin, JoinCommand},
    {kCmdWatch, kCmdWatch, WatchCommand},
    {kCmdFormTeam, kCmdFormTeam, FormTeamCommand},
    {kCmdRecruit, kCmdRecruit, RecruitCommand},
    {kCmdExpel, kCmdExpel, ExpelCommand},
    {kCmdLeaveTeam, kCmdLeaveTeam, LeaveTeamCommand},
    {kCmdDisbandTeam, kCmdDisbandTeam, DisbandTeamCommand},
    {kCmdIntimidate, kCmdIntimidate, IntimidateCommand},
    {kCmdCatchPublicEnemy, kCmdCatchPublicEnemy, CatchPublicEnemyCommand},
    {kCmdBeg, kCmdBeg, BegCommand},
    {kCmdAlms, kCmdAlms, AlmsCommand},
    {kCmdSetSail, kCmdSetSail, SetSailCommand},
    {kCmdAffection, kCmdAffection, AffectionCommand},
    {kCmdBond, kCmdBond, BondCommand},
    {kCmdFirstEmote, kCmdSilentEmote - 1, EmoteCommand},
    {kCmdSilentEmote + 1, kCmdLastEmote, EmoteCommand},
    {kCmdSafeTrade, kCmdSafeTrade, SafeTradeCommand},
};

}  // namespace

// The common last step for fights with persons and NPCs. Walking and carrying end before the
// request goes out, so callers need not do it themselves. `group` is the NPC's group, and 0 when
// the target is a person.
void TCommandFamilies::StartBattle(int32_t target, const TBattleKind& kind, int32_t group) {
  TCommandWorld& world = CommandWorld();
  world.StopOwnPerson();
  world.CancelCarry();
  world.RequestBattle(target, kind, group);
}

bool TCommandFamilies::RunFightCommand(int32_t command) {
  // This row table also contains set sail, which kFightCases leaves out, so that command can be
  // reached by calling this method directly.
  return RunFamilyCase(kFightRows, *this, command);
}

namespace {
// The refusals of an attack on a person or an escort cart: robbing an escort wants combat experience, inns
// (and some scenes) and contests refuse; true after the notice.
bool AttackRefused(bool robsEscort, std::span<const TIdRange> innScenes,
                   std::span<const TIdRange> noAttackScenes) {
  TCommandWorld& world = CommandWorld();
  const int32_t scene = world.SceneNumber();
  const char* notice = nullptr;
  // Comes before the place tests, so a robber with too little experience hears that reason even
  // inside an inn. 99999 is refused and 100000 passes.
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
  // The empty click is ruled out first, so that clicking bare ground in the port gives no notice.
  if (target.kind != TTargetKind::None && world.SceneNumber() == kPortScene) {
    world.Notice(GB("港口禁止战斗"));
    // Clearing the kind in the local copy lets callers treat the port and an empty click with the
    // same test for None.
    target.kind = TTargetKind::None;
  }
  return target;
}
}  // namespace

void TCommandFamilies::AskAttack(int32_t id, const std::string& question) {
  TCommandWorld& world = CommandWorld();
  // The person stops before the question appears, not only when the fight starts, so it does not
  // walk on while the player decides.
  world.StopOwnPerson();
  world.CancelCarry();
  // The id is captured rather than the target data, because the person may move, leave or enter a
  // fight before the answer; AttackConfirmed looks it up again. The form itself is captured by
  // pointer and must still exist then.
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
      // These NPC ids cannot be attacked by a click, and nothing tells the player so.
      if (npc.id >= 60028 && npc.id <= 60063) return;
      // School 0 is excluded, so a player and an NPC that both have 0 do not count as fellow
      // members and the question is skipped.
      if (npc.school != 0 && npc.school == world.SchoolId()) {
        if (cursor != kAttackCursor) return;
        world.StopOwnPerson();
        // The question carries the group instead of the id; NpcAttackConfirmed finds the NPC of
        // that group once the player agrees.
        world.AskOkCancel(GB("PK同门派NPC会有严重后果，确定要攻击吗？"), npc.group,
                          [this, tag = npc.group](bool ok) { NpcAttackConfirmed(ok, tag); });
        return;
      }
      if (cursor != kAttackCursor && cursor != kFightCursor) return;
      // Both ranges are inclusive: kinds 10 to 40 and 56 to 64 can be fought, and 41 to 55 are
      // ignored.
      if (!((npc.kind >= 10 && npc.kind <= 40) || (npc.kind >= 56 && npc.kind <= 64))) return;
      // Carrying ends before the id is tested, so a click on an NPC below 10000 still cancels it
      // although no fight follows.
      world.CancelCarry();
      if (npc.id < 10000) return;
      StartBattle(npc.id, kAttackNpc, npc.group);
      return;
    }
    case TTargetKind::Hunter:
      // Handled before any cursor test, so the cursor kind does not matter for a hunter.
      world.HunterFight();
      return;
    case TTargetKind::Car: {
      // The kind is tested first, so a click on some other cart passes without a notice.
      // AttackRefused can then be told outright that an escort is being robbed.
      if (!IsEscortCart(target.carKind) || AttackRefused(true, kCartInnScenes, {})) return;
      const int32_t id = target.person.fightTargetId;
      if (id != -1) AskAttack(id, GB("是否要劫走玩家的镖?"));
      return;
    }
    case TTargetKind::Person: {
      if (cursor != kAttackCursor || world.SecondRegionFlag()) return;
      const TTargetPerson& person = target.person;
      // Attacking a person with an escort cart counts as robbing it and needs the same 100000
      // experience; for anyone else that condition is skipped.
      if (AttackRefused(IsEscortCart(person.escortCartKind), kInnScenes, kNoAttackScenes)) return;
      const int32_t id = person.fightTargetId;
      if (id == -1) return;
      // Scene 1801 leaves out the question, not the checks: AttackConfirmed still tests the
      // target, and StartBattle stops the person as AskAttack would have.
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
  // The person is looked up afresh, since time may have passed since the click. One who has gone,
  // or is marked as fighting or protected, is dropped silently.
  if (!person || person->markedInFight || person->markedProtected) return;
  if (IsMerchantRank(person->firstRank)) {
    world.Notice(GB("无法攻击商人"));
    return;
  }
  if (world.PotionTimerRunning()) {
    world.Notice(GB("药效期间内，不得PK其他玩家"));
    return;
  }
  // Reach is tested last and without a notice, after the refusals that explain themselves.
  if (!world.CanReach(target)) return;
  StartBattle(target, kAttackPerson, 0);
}

void TCommandFamilies::NpcAttackConfirmed(bool ok, int32_t group) {
  // -1 stands for no group here and for no NPC found below; both end the attack quietly.
  if (!ok || group == -1) return;
  TCommandWorld& world = CommandWorld();
  const int32_t id = world.NpcIdOfGroup(group);
  if (id == -1) return;
  world.CancelCarry();
  if (id < 10000) return;
  StartBattle(id, kAttackNpc, group);
}

// Chooses the action by the cursor active at the moment of the click, so one handler can be armed
// by several commands. kFightCursor has no case, because FightCommand arms AttackTargetClicked
// directly.
void TCommandFamilies::FightTargetClicked() {
  switch (CommandWorld().CursorKind()) {
    case kChallengeCursor:
      ChallengeTargetClicked();
      break;
    case kAttackCursor:
      AttackTargetClicked();
      break;
    case kPickCursor:
      JoinTargetClicked();
      break;
    case kWatchCursor:
      WatchTargetClicked();
      break;
    case kMultiJoinCursor:
      MultiJoinTargetClicked();
      break;
    default:
      break;
  }
}

void TCommandFamilies::ChallengeTargetClicked() {
  TCommandWorld& world = CommandWorld();
  // The port is tested inside this call, before the kind is known to be a person, so a challenge
  // click on an NPC there brings the port notice too.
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
  // The member pointer selects which id to read, so one lookup serves battleTargetId and
  // partnerTargetId. Callers need a single test, since -1 covers both no person and a person whose
  // rule gives -1.
  const TCommandTarget target = CommandWorld().HoverTarget();
  return target.kind == TTargetKind::Person ? target.person.*rule : -1;
}
}  // namespace

void TCommandFamilies::JoinTargetClicked() {
  const int32_t id = HoveredPersonId(&TTargetPerson::battleTargetId);
  // Joining reads the hovered person directly and not through FightClickTarget, so the port
  // refusal does not apply; the same holds for the two handlers after it.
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
  // Reset before the branches so that a mode left by an earlier card challenge cannot carry over.
  // The card path at the end sets it to 2.
  sparMode = 0;
  const std::string idBytes = Int32ToLeBytes(id);
  if (world.CursorKind() != kSparCardCursor) {
    // Every path in this block returns, so the single challenge below is reached only without a
    // team.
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
      // Scene 2807 demands item 37840. Without it the countdown window carries the reason, and
      // neither the challenge nor the waiting state follows.
      if (!world.HoldsItemInBag(3, 37840)) {
        world.ShowCountdown(sparMode, GB("没有生死帖，无法进行生死擂台赛"), 70, false);
        return;
      }
      world.ShowCountdown(sparMode, GB("等待对方回应中") + GB("，需扣除一张生死帖"), 70, false);
    } else {
      world.ShowCountdown(sparMode, GB("等待对方回应中"), 70, false);
    }
    if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(20, idBytes);
    // Entered once the challenge has been issued, so the refused paths above never leave the
    // player waiting.
    world.SetWaitingForFight();
    return;
  }
  // The card challenge is for single persons; in a team the click is ignored and sparMode stays at
  // 0.
  if (world.InTeam()) return;
  sparMode = 2;
  world.ShowCountdown(2, GB("等待对方回应中，需扣除一张比武帖"), 70, false);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSparChallenge(id);
  world.SetWaitingForFight();
}

void TCommandFamilies::EvaluateTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  // Tested before the switch so that evaluatedName is not changed when no inspection can be
  // requested.
  if (qo_MsgSender == nullptr) return;
  switch (target.kind) {
    case TTargetKind::Person:
      if (target.person.id == world.OwnPersonId()) return;
      if (target.person.hasPlayerRecord) evaluatedName = target.person.name;
      qo_MsgSender->SendInspect(static_cast<uint32_t>(target.person.id));
      return;
    case TTargetKind::Npc:
      evaluatedName = target.npc.name;
      // NPC ids are shifted into their own number range so that they do not collide with person
      // ids in the same request: NPC 12345 is sent as 100012345.
      qo_MsgSender->SendInspect(100000000u + static_cast<uint32_t>(target.npc.id));
      return;
    // Only persons and NPCs are evaluated.
    case TTargetKind::Hunter:
    case TTargetKind::Car:
    case TTargetKind::None:
      return;
  }
}

void TCommandFamilies::IntimidateTargetClicked() {
  const TCommandTarget target = CommandWorld().HoverTarget();
  if (target.kind != TTargetKind::Npc) return;
  // The target is remembered for any NPC clicked, even one whose id is above 40000 and for which
  // no request is sent.
  targetId = target.npc.id;
  targetGroup = target.npc.group;
  if (target.npc.id < 40001 && qo_MsgSender != nullptr)
    qo_MsgSender->SendNpcRequest(static_cast<uint32_t>(target.npc.id));
}

void TCommandFamilies::RecruitTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  const TTargetPerson& person = target.person;
  // The kind is tested first, as the person's fields mean something only for a person. Ids 100 to
  // 400 cannot be recruited, so 99 and 401 are the nearest that can. Whatever fails, the player
  // gets the same notice.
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
  // An emote needs no partner: a click on anything but a person sends it with id 0.
  const int32_t id = target.kind == TTargetKind::Person ? target.person.id : 0;
  const std::vector<uint32_t> viewers = ViewerIds();
  // A click on the own person skips the local display, while the emote is still sent to the
  // viewers.
  if (id != world.OwnPersonId()) world.ShowOwnEmote(emoteNumber, id);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendEmote(static_cast<uint32_t>(id), emoteNumber, viewers);
}

void TCommandFamilies::BegTargetClicked() {
  const TCommandTarget target = CommandWorld().HoverTarget();
  // The last id that may be asked is 40000. Any other target is ignored without a notice.
  if (target.kind == TTargetKind::Npc && target.npc.id < 40001 && qo_MsgSender != nullptr)
    qo_MsgSender->SendNpcCmd143(static_cast<uint32_t>(target.npc.id));
}

void TCommandFamilies::AlmsTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind != TTargetKind::Npc) return;
  // Kinds 10 to 37 are the wrong ones to ask and get a notice, whereas a click on something that
  // is no NPC is ignored above.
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

// Each refusal ends the aiming through CancelAffection, so a new attempt must start from the
// command. After a successful request the aiming is left as it is.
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
  // Bit 0x80 has to differ between the two. Ranks 0x81 and 0x01 pass; 0x81 and 0x80 are refused.
  if ((person.secondRank & 0x80) == (world.OwnSecondRank() & 0x80)) {
    world.Notice(GB("请选择适当人选"));
    CancelAffection();
    return;
  }
  const int64_t dx = person.x - world.OwnX();
  const int64_t dy = person.y - world.OwnY();
  // Comparing squares avoids a root: 12100 is 110 squared, so exactly 110 still passes. The 64-bit
  // type keeps the squares from overflowing.
  if (dx * dx + dy * dy >= 12101) {
    world.Notice(GB("距离太远"));
    CancelAffection();
    return;
  }
  // The box allows 85 sideways and 40 up or down. Its corner gives 7225 + 1600 = 8825, well inside
  // the distance limit, so the box decides who is accepted and the earlier test merely chooses the
  // notice. An offset of 90 and 0 passes the distance and fails here.
  if (dx > 85 || dx < -85 || dy >= 41 || dy <= -41) {
    world.Notice(GB("对方要站在圈圈内"));
    CancelAffection();
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUtilityCmd(9, Int32ToLeBytes(person.id));
  world.Notice(GB("爱的讯息已送出，请耐心等候"));
}

void TCommandFamilies::CancelAffection() {
  // Affection uses the same aiming state as the gun, so ending one is ending the other.
  CancelGunAiming();
}

void TCommandFamilies::GiftTargetClicked() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  if (target.kind == TTargetKind::Person && target.person.id != world.OwnPersonId()) {
    const int64_t dx = target.person.x - world.OwnX();
    const int64_t dy = target.person.y - world.OwnY();
    const uint16_t gift = world.CarriedGiftItem();
    // Slightly stricter than the affection click: a distance of exactly 110 gives 12100 and is
    // refused here.
    if (dx * dx + dy * dy > 12099) {
      world.Notice(GB("距离太远"));
    } else if (!world.WearsGift() && (gift == 23045 || gift == 23046)) {
      Tqo_MsgSender::Queue(GiftOfferRequest(target.person.id, gift));
      world.Notice(GB("询问讯息已送出，请耐心等候"));
    }
  }
  // Runs on every path, so the gift leaves the pointer even when the click missed, was too far
  // away or made no offer.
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
  // The server is told no before the notice, so the inviter gets an answer although the player had
  // agreed.
  if (world.Riding()) {
    qo_MsgSender->SendPartyInviteAnswer(0, inviter);
    world.Notice(GB("骑马不可组队"));
    return;
  }
  const std::optional<TTargetPerson> person = world.PersonById(inviterId);
  // When the inviter is marked as fighting, no answer is sent at all. An inviter that cannot be
  // found does not stop the acceptance.
  if (person && person->markedInFight) return;
  qo_MsgSender->SendPartyInviteAnswer(1, inviter);
  // Joining a team ends studying: the window is closed and its running effect finished, after the
  // acceptance has gone out.
  if (world.FamilyWindowExists(TFamilyWindow::StudyWindow)) {
    world.CloseStudyWindow();
    world.FinishCurrentEffect();
  }
}

void TCommandFamilies::ChallengeAnswered(bool ok, int32_t challengerId) {
  // Refusal is 2 here, while a refused party invitation is answered with 0; the two codes must not
  // be mixed.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendChallengeAnswer(ok ? 1 : 2, static_cast<uint32_t>(challengerId));
}

void TCommandFamilies::PartyNameEntered(bool ok, const std::string& name) {
  // A cancelled question or a conveyance entered in the meantime drops the name without a notice.
  if (ok && CommandWorld().ConveyanceNumber() == 0 && qo_MsgSender != nullptr)
    qo_MsgSender->SendCreateParty(name);
}

namespace {
void RunFightCase(Tqo_CommandForm& form, int32_t command) {
  // Fits the family's method to the function type of the menu table. A new command needs an entry
  // in both tables: kFightCases brings it here, and kFightRows holds the function that runs.
  form.RunFightCommand(command);
}
// The commands the menu hands to the family: those of its rows but set sail, which has no button.
constexpr TCommandCase kFightCases[] = {
    {kCmdFight, kCmdBeg, RunFightCase},
    {kCmdAlms, kCmdAlms, RunFightCase},
    {kCmdAffection, kCmdAffection, RunFightCase},
    {kCmdBond, kCmdBond, RunFightCase},
    {kCmdFirstEmote, kCmdSilentEmote - 1, RunFightCase},
    {kCmdSilentEmote + 1, kCmdLastEmote, RunFightCase},
    {kCmdSafeTrade, kCmdSafeTrade, RunFightCase},
};
}  // namespace

std::span<const TCommandCase> FightCommandCases() {
  // The span points at a constexpr table with static lifetime, so the caller may keep it.
  return kFightCases;
}

// The outcome judge: turns the standing fighters, the scene's battle rules, the timers and a few special
// events into ResultCode, and reports a result that has stood long enough with client code 229 or 230.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/battle_startup.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/outcome_judge.h"
#include "common/ranges.h"

namespace {

bool OneOf(int32_t value, std::initializer_list<int32_t> values) {
  for (int32_t v : values)
    if (v == value) return true;
  return false;
}
constexpr int32_t kSpectating = 6;
constexpr uint32_t kJudgePauseMs = 5000;
constexpr uint32_t kResultStandsMs = 15000;
constexpr uint32_t kLeaveStandsMs = 1000;

// War kinds whose fighters CountStandingBySide leaves uncounted: the judge counts them itself, with the
// standing pieces of a siege field holding side 1; a spectator's judgement is not made there.
bool CountsUntaken(int32_t warKind) {
  return OneOf(warKind, {5, 7, 11, 13, 15});
}
// In these kinds Normal leaves out both rule blocks of the scene, so neither falls, time limits,
// goal cells nor weakened NPCs decide there. Survival does not ask this set.
bool InSetA(int32_t warKind) {
  return OneOf(warKind, {5, 7, 11, 13, 15, 28, 29});
}
// Survival skips SideEmptied in these kinds; Normal has its own exclusions for the same rule.
bool InSetB(int32_t warKind) {
  return OneOf(warKind, {5, 7, 11, 13, 15, 19, 22, 23, 24, 25, 26, 31});
}
// These kinds do not report with 229 even when the own fighter is alone; their results go on to
// the 230 branch.
bool InSetC(int32_t warKind) {
  return OneOf(warKind, {5, 7, 11, 13, 15, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31});
}
// Code 1 is in neither report set: it stays unsent until a leave request turns it into 101.
bool ReportedBy229(int32_t result) {
  return OneOf(result, {6, 11, 22, 101, 111, 222});
}
// Unlike 229, this set has 3 and 33 but lacks 11. A group member's 11 therefore waits until
// LeaveChanges makes it 111.
bool ReportedBy230(int32_t result) {
  return OneOf(result, {3, 6, 22, 33, 101, 111, 222});
}
// The hero kinds of battle kind 19 whose persons report no result.
bool SilentHeroKind(int32_t kind) {
  return Within(kind, 17128, 17129) || Within(kind, 17164, 17172) || Within(kind, 17174, 17175) ||
         Within(kind, 17316, 17333) || Within(kind, 17339, 17341);
}

// One rule block of the scene's battle settings: the camp-one block at byte 0 gives result 11, the
// camp-two block at byte 26 result 22.
struct RuleBlock {
  uint16_t NpcFallRule = 0;
  uint16_t TimeLimit = 0;
  uint8_t GoalCellX = 0, GoalCellY = 0;
  uint16_t NpcLifeRule = 0;
  int32_t NpcLifeLimit = 0;
};
// Words are stored low byte first: bytes 44 and 1 at offset 5 give 44 + 256 = 300 seconds. The
// last byte read is offset 15, so the block at 26 ends at byte 41 of 52. Bytes 0 and 1 of a block
// are not decoded here; kOwnFallRule and kCountRule index such bytes directly.
RuleBlock ReadRuleBlock(const std::array<uint8_t, 52>& settings, size_t at) {
  auto word = [&](size_t k) { return static_cast<uint16_t>(settings[at + k] | settings[at + k + 1] << 8); };
  RuleBlock block;
  block.NpcFallRule = word(2);
  block.TimeLimit = word(5);
  block.GoalCellX = settings[at + 7];
  block.GoalCellY = settings[at + 8];
  block.NpcLifeRule = word(10);
  block.NpcLifeLimit =
      static_cast<int32_t>(static_cast<uint32_t>(word(12)) | static_cast<uint32_t>(word(14)) << 16);
  return block;
}
constexpr size_t kCampTwoBlock = 26;
constexpr size_t kOwnFallRule = 1;
constexpr size_t kCountRule = 26;

struct Standing {
  int32_t sideOne = 0, sideTwo = 0, ownTeam = 0, otherTeams = 0;
};

// The rules of both blocks, in the judge's order; each rule that holds sets the result.
class Judgement {
 public:
  Judgement(TQM_Fight& fight, const Standing& standing)
      : fight_(fight),
        own_(fight.CampOne[0]),
        one_(ReadRuleBlock(fight.SceneBattleSettings, 0)),
        two_(ReadRuleBlock(fight.SceneBattleSettings, kCampTwoBlock)),
        s_(standing) {}

  // The order decides, because each rule overwrites the result of the one before. With the own
  // fighter on side 1 and nobody standing, SideEmptied gives 22 and OwnSideEmptied then makes it
  // 11. No rule sets the code back to 0, so an earlier result stays until another rule or
  // DropResultOfOtherSide changes it.
  void Normal() {
    const int32_t kind = fight_.WarKind;
    if (!OneOf(kind, {5, 7}) && !Within(kind, 19, 29) && fight_.SceneBattleSettings[kCountRule] != 0)
      SideEmptied();
    if (kind == 11) FlagCells();
    if (!InSetA(kind)) BlockRules();
    if (fight_.SceneBattleSettings[kOwnFallRule] != 0 && own_.Down) fight_.ResultCode = 1;
    // The request is raised before LeaveChanges, so in kind 25 a 1 becomes 101 within the same
    // pass, and the short wait of 1000 ms applies instead of 15000.
    if (kind == 25 && (fight_.ResultCode == 1 || fight_.ResultCode == 11)) fight_.LeaveRequested = 1;
    if (!OneOf(kind, {5, 7, 28, 29})) OwnSideEmptied();
    LeaveChanges(true);
  }

  // Here the own fighter loses at a life of 1 or less, without looking at Down or at the own-fall
  // setting, and the rule blocks count in every war kind.
  void Survival() {
    const int32_t kind = fight_.WarKind;
    if (!InSetB(kind)) SideEmptied();
    BlockRules();
    if (own_.Life <= 1) fight_.ResultCode = 1;
    OwnSideEmptied();
    LeaveChanges(false);
  }

 private:
  // Gives 22 when the side facing the own one has nobody standing: for an own side of 1, sideTwo
  // and ownTeam must both be 0. The last case does not look at the own side.
  void SideEmptied() {
    const uint8_t side = own_.Side;
    if ((s_.ownTeam == 0 && s_.sideOne == 0 && side == 2) ||
        (s_.ownTeam == 0 && s_.sideTwo == 0 && side == 1) ||
        (s_.sideOne == 0 && s_.sideTwo == 0 && s_.ownTeam == 0 && s_.otherTeams > 0))
      fight_.ResultCode = 22;
  }

  // War kind 11: the goal person of side 1 resting on one of the two flag cells.
  void FlagCells() {
    const bool goalPerson = own_.Id == fight_.GoalPersonForSide1;
    if (goalPerson && own_.Side == 1 && RestsOn(26, 66)) {
      BattleSurroundings().SendContestCmd(17, {});
      fight_.ResultCode = 11;
    } else if (goalPerson && own_.Side == 2 && RestsOn(83, 66)) {
      BattleSurroundings().SendContestCmd(17, {});
      fight_.ResultCode = 22;
    }
  }

  // Within a pair the camp-one block wins; between pairs the later one wins. A camp-one time limit
  // that has run out gives 11, but a camp-two goal cell reached in the same pass turns it into 22.
  void BlockRules() {
    Either(NpcFell(one_.NpcFallRule), NpcFell(two_.NpcFallRule));
    Either(TimeUp(one_.TimeLimit), TimeUp(two_.TimeLimit));
    Either(OnGoal(one_), OnGoal(two_));
    Either(NpcWeakened(one_), NpcWeakened(two_));
  }

  // Runs after the other rules so that an empty own side overrides them. A fighter of side 3 or
  // above is judged by its own fall alone.
  void OwnSideEmptied() {
    int32_t sideOne = s_.sideOne, sideTwo = s_.sideTwo;
    // In these two battles the own fighter holds its side while it stands.
    if ((fight_.BattleId == 16013 || fight_.BattleId == 16014) && !own_.Down) {
      if (own_.Side == 1 && sideOne < 1) sideOne = 1;
      if (own_.Side == 2 && sideTwo < 1) sideTwo = 1;
    }
    if ((sideOne == 0 && own_.Side == 1) || (sideTwo == 0 && own_.Side == 2) || (own_.Down && own_.Side >= 3))
      fight_.ResultCode = 11;
  }

  // Kind 29 is handled before the addition, so its 1 or 11 becomes 33 and not 101 or 111. The
  // raised codes match none of these tests, so a later pass does not add 100 again.
  void LeaveChanges(bool kindTwentyNine) {
    uint16_t& result = fight_.ResultCode;
    if (result == 22 && fight_.LeaveRequested) result = 222;
    if (kindTwentyNine && fight_.WarKind == 29 && (result == 1 || result == 11)) result = 33;
    if ((result == 1 || result == 11) && fight_.LeaveRequested) result = static_cast<uint16_t>(result + 100);
  }

  void Either(bool campOneRule, bool campTwoRule) {
    if (campOneRule)
      fight_.ResultCode = 11;
    else if (campTwoRule)
      fight_.ResultCode = 22;
  }
  // Number 0 means that the block has no such rule. The count is capped at kCampSize to keep the
  // index inside the camp, and a fallen fighter counts only while its slot is in use.
  bool NpcFell(uint16_t number) const {
    if (number == 0) return false;
    const int32_t listed = std::min<int32_t>(fight_.CampTwoCount, TQM_Fight::kCampSize);
    for (int32_t i = 0; i < listed; ++i) {
      const Human& npc = fight_.CampTwo[static_cast<size_t>(i)];
      if (npc.InUse && npc.Down && npc.Number == number) return true;
    }
    return false;
  }
  // The limit must be exceeded: 300 seconds hold from 300001 ms on. The largest word, 65535, gives
  // 65535000 ms and still fits 32 bits.
  bool TimeUp(uint16_t seconds) const {
    return seconds != 0 && fight_.JudgeTimer->ElapsedMs() > static_cast<uint32_t>(seconds) * 1000u;
  }
  // StartOwnMove writes the destination into the cell at once but clears Placed, so a fighter
  // still walking does not yet rest on its goal.
  bool RestsOn(int32_t y, int32_t x) const { return own_.Placed && own_.CellY == y && own_.CellX == x; }
  // Only the pair 0, 0 means no goal; a cell in row 0 or column 0 alone is still a valid one.
  bool OnGoal(const RuleBlock& block) const {
    return (block.GoalCellX != 0 || block.GoalCellY != 0) && RestsOn(block.GoalCellY, block.GoalCellX);
  }
  // Low life is not enough: the NPC must also have a running HurtFlash in the pass that tests it.
  bool NpcWeakened(const RuleBlock& block) const {
    if (block.NpcLifeRule == 0) return false;
    const int32_t listed = std::min<int32_t>(fight_.CampTwoCount, TQM_Fight::kCampSize);
    for (int32_t i = 0; i < listed; ++i) {
      const Human& npc = fight_.CampTwo[static_cast<size_t>(i)];
      if (npc.InUse && npc.HurtFlash != 0 && npc.Number == block.NpcLifeRule &&
          npc.Life <= block.NpcLifeLimit)
        return true;
    }
    return false;
  }

  TQM_Fight& fight_;
  const Human& own_;
  RuleBlock one_, two_;
  Standing s_;
};

}  // namespace

void JudgeOutcome(TQM_Fight& fight) {
  // A reported result carries 1000 on top, such as 1022 for 22. This return keeps it from being
  // judged or sent twice.
  if (fight.ResultCode >= 1000) return;
  // JudgeTimer is not restarted here, because TimeUp measures the scene's time limits on the same
  // timer.
  if (fight.JudgeNow == 0 && fight.JudgeTimer->ElapsedMs() <= kJudgePauseMs) return;
  fight.JudgeNow = 0;
  Standing s;
  CountStandingBySide(fight, s.sideOne, s.sideTwo, s.ownTeam, s.otherTeams, true);
  if (CountsUntaken(fight.WarKind) && IsZoneBattle(fight)) s.sideOne += std::max(fight.StandingPieceCount, 0);
  // Keeps the code from before this pass, so that the pass can tell a new result from one that
  // only changed.
  fight.ResultByte = static_cast<uint8_t>(fight.ResultCode);
  if (!CountsUntaken(fight.WarKind) && fight.ViewMode == kSpectating && s.ownTeam == 0 &&
      (s.sideOne == 0 || s.sideTwo == 0))
    fight.ResultCode = 3;
  Judgement judgement(fight, s);
  if (fight.SparMode() == 0)
    judgement.Normal();
  else if (fight.SparMode() == 1)
    judgement.Survival();
  // Only the step from no result to a result starts the wait. A 22 that becomes 222 keeps the time
  // it has already stood.
  if (fight.ResultByte == 0 && fight.ResultCode != 0) fight.ResultTimer->Restart();

  if (fight.ResultCode == 0) return;
  const uint32_t stood = fight.ResultTimer->ElapsedMs();
  // Codes 6 and 33 are reported without a wait.
  if (!(stood > kResultStandsMs || (fight.LeaveRequested != 0 && stood > kLeaveStandsMs) ||
        fight.ResultCode == 6 || fight.ResultCode == 33))
    return;
  const bool silentHero =
      fight.WarKind == kWarKindHeroBattle && SilentHeroKind(BattleSurroundings().OwnPersonKind());
  if (!InSetC(fight.WarKind) && FightsAlone(fight) && ReportedBy229(fight.ResultCode)) {
    if (silentHero) return;
    SendBattleCommand(229, 0, 0);
    fight.ResultCode = static_cast<uint16_t>(fight.ResultCode + 1000);
  } else if (ReportedBy230(fight.ResultCode)) {
    // The request is used up even when the report is held back below. An unsent result stays under
    // 1000, so the judge keeps running on it.
    fight.LeaveRequested = 0;
    const bool unsent =
        (fight.WarKind == kWarKindRoleCampaign && fight.ResultCode == 222) ||
        (OneOf(fight.WarKind, {14, 20, 27}) && (fight.ResultCode == 22 || fight.ResultCode == 222)) ||
        silentHero;
    if (unsent) return;
    SendBattleCommand(230, 0, 0);
    fight.ResultCode = static_cast<uint16_t>(fight.ResultCode + 1000);
  }
}

// The counts include the own fighter, hence exactly 1 for its own group and 0 for the two others.
bool FightsAlone(const TQM_Fight& fight) {
  const uint8_t side = fight.CampOne[0].Side;
  if (side == 1) return fight.SideOneCount == 1 && fight.SideTwoCount == 0 && fight.OtherSideCount == 0;
  if (side == 2) return fight.SideOneCount == 0 && fight.SideTwoCount == 1 && fight.OtherSideCount == 0;
  return side >= 3 && fight.SideOneCount == 0 && fight.SideTwoCount == 0 && fight.OtherSideCount == 1;
}

bool HasGoalCellRule(const TQM_Fight& fight) {
  for (size_t at : {size_t{0}, kCampTwoBlock}) {
    const RuleBlock block = ReadRuleBlock(fight.SceneBattleSettings, at);
    if (block.GoalCellX != 0 || block.GoalCellY != 0) return true;
  }
  return false;
}

// A joining fighter of side 2 cancels a pending 22 when the own side is 1, while one of the own
// side changes nothing. Clearing ResultByte as well lets the next result start its full wait.
void DropResultOfOtherSide(TQM_Fight& fight, uint8_t side) {
  if (fight.ResultCode == 0 || fight.ResultCode >= 1000 || side == fight.CampOne[0].Side) return;
  fight.ResultByte = 0;
  fight.ResultCode = 0;
  fight.ResultTimer->Restart();
}

// Four short server battle messages: the closing countdown of an event battle (244), the holder of the
// tiger tally (245), why the own fighter was refused an art or a medicine (246) and the answer to the
// own escape attempt (249).
#include "battle/closing_messages.h"

#include <string>

#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/map_exit_cells.h"
#include "battle/outcome_judge.h"
#include "battle/receiver_shared.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {}  // namespace

// 244: b countdown kind. Only the first message starts the countdown.
void CloseCountdown(TQM_Fight& fight, const std::string& body) {
  fight.CountdownKind = BattleBody(body).Byte(0);
  if (fight.CountdownRunning == 0) {
    fight.CountdownRunning = 1;
    if (fight.ResultCode == 0) fight.ResultTimer->Restart();
  }
  fight.RebuildFighters = 0;
}

// 245: d person id; the mark is never taken away here.
void TallyHolder(TQM_Fight& fight, const std::string& body) {
  const int32_t id = BattleBody(body).Int(0);
  const int32_t listed = std::min<int32_t>(fight.CampOneCount, TQM_Fight::kCampSize);
  for (int32_t i = 0; i < listed; ++i) {
    Human& person = fight.CampOne[static_cast<size_t>(i)];
    if (!person.InUse || person.Id != id) continue;
    person.HoldsTally = 1;
    return;
  }
}

// 246: b reason.
void UseRefused(TQM_Fight& fight, const std::string& body) {
  switch (BattleBody(body).Byte(0)) {
    case 1:
      PostTicker(GB("精不足,无法使用"));
      break;
    case 2:
      PostTicker(GB("气不足,无法使用"));
      break;
    case 3:
      PostTicker(GB("神不足,无法使用"));
      break;
    case 4:
      PostTicker(GB("内力不足,无法使用"));
      break;
    case 5:
      PostTicker(GB("使用药品失败"));
      break;
    default:
      break;
  }
  fight.RebuildFighters = 0;
}

// 249: b 1 escaped, 0 failed; other values keep the last answer.
void EscapeAnswer(TQM_Fight& fight, const std::string& body) {
  const uint8_t answer = BattleBody(body).Byte(0);
  if (answer == 0 || answer == 1) fight.Escaped = answer;
  if (fight.Escaped != 0) {
    // The battle ends for this client through the judge.
    fight.ResultCode = 6;
    fight.JudgeNow = 1;
    JudgeOutcome(fight);
    return;
  }
  const Human& own = fight.CampOne[0];
  const int32_t y = own.CellY, x = own.CellX;
  const bool exitPoint = (TQM_Fight::InGrid(y, x) && fight.OccupancyAt(y, x).EscapeCell == 1) ||
                         IsMapEscapeCell(fight, y, x, 28, 2);
  if (exitPoint)
    PostTicker(GB("逃离失败"));
  else if (BattleSurroundings().OwnLightSkillLevel() >= 20)
    PostTicker(GB("使用轻功逃离失败"));
  else
    PostTicker(GB("此处非逃离点"));
  if (own.Stance == kCommandDefend || own.Stance == kCommandDodge) SendBattleCommand(222, 0, 0);
}

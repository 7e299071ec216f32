// Four short server battle messages: the closing countdown of an event battle (244), the holder of the
// tiger tally (245), why the own fighter was refused an art or a medicine (246) and the answer to the
// own escape attempt (249).
#include <string>

#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/receiver_shared.h"
#include "common/format.h"
#include "services/ticker.h"

namespace {}  // namespace

// 244: b countdown kind. Only the first message starts the countdown.
void TQM_Fight::CloseCountdown(const std::string& body) {
  CountdownKind = BattleBody(body).Byte(0);
  if (CountdownRunning == 0) {
    CountdownRunning = 1;
    if (ResultCode == 0) ResultTimer->Restart();
  }
  RebuildFighters = 0;
}

// 245: d person id; the mark is never taken away here.
void TQM_Fight::TallyHolder(const std::string& body) {
  const int32_t id = BattleBody(body).Int(0);
  const int32_t listed = std::min<int32_t>(CampOneCount, kCampSize);
  for (int32_t i = 0; i < listed; ++i) {
    Human& person = CampOne[static_cast<size_t>(i)];
    if (!person.InUse || person.Id != id) continue;
    person.HoldsTally = 1;
    return;
  }
}

// 246: b reason.
void TQM_Fight::UseRefused(const std::string& body) {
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
  RebuildFighters = 0;
}

// 249: b 1 escaped, 0 failed; other values keep the last answer.
void TQM_Fight::EscapeAnswer(const std::string& body) {
  const uint8_t answer = BattleBody(body).Byte(0);
  if (answer == 0 || answer == 1) Escaped = answer;
  if (Escaped != 0) {
    // The battle ends for this client through the judge.
    ResultCode = 6;
    JudgeNow = 1;
    JudgeOutcome();
    return;
  }
  const Human& own = CampOne[0];
  const int32_t y = own.CellY, x = own.CellX;
  const bool exitPoint = (InGrid(y, x) && OccupancyAt(y, x).EscapeCell == 1) || IsMapEscapeCell(y, x, 28, 2);
  if (exitPoint)
    PostTicker(GB("逃离失败"));
  else if (BattleSurroundings().OwnLightSkillLevel() >= 20)
    PostTicker(GB("使用轻功逃离失败"));
  else
    PostTicker(GB("此处非逃离点"));
  if (own.Stance == 7 || own.Stance == 8) SendBattleCommand(222, 0, 0);
}

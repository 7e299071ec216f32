// The messages that act on a running battle: message 50's sub-codes 3-11 (the sect skill's charge and
// timers, the automatic charge, the special-battle hold and the server switch) and message 183's poison
// mines (52-55); the escort robbery mark, the duel answers and the battle start's clean-up.
#include "handlers/battle_time_messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/k_time.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "handlers/body_reader.h"
#include "handlers/message_table.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
#include "hud/command_menu.h"
#include "hud/lookup_input.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "services/commerce_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "shell/event_window_closing.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"

namespace {

// The automatic charge's timer: 300 s.
constexpr uint32_t kAutoChargeMs = 300u * 1000u;
// The sect skill's end notice is cut to this many bytes (at a whole character).
constexpr size_t kSectSkillNoticeBytes = 32;
// The scenes where a duel invitation is always refused.
constexpr std::array<uint16_t, 15> kNoDuelScenes = {1206, 2106, 2206, 2446, 2505, 3102, 4103, 4306,
                                                    4385, 5102, 5202, 6460, 6461, 6462, 17108};
// The duel answers of message 155: a single duel, a team duel.
constexpr uint8_t kSingleDuelAnswer = 21;
constexpr uint8_t kTeamDuelAnswer = 24;

// The first present camp-1 combatant with the id among the camp's counted records and one more (never
// past the camp's 250); null when none.
Human* PresentCombatant(TQM_Fight& fight, int32_t id) {
  const size_t searched = std::min<size_t>(static_cast<size_t>(fight.CampOneCount) + 1, fight.CampOne.size());
  for (size_t i = 0; i < searched; ++i) {
    Human& h = fight.CampOne[i];
    if (h.InUse != 0 && h.Id == id) return &h;
  }
  return nullptr;
}

// 4: the combatant's id, a byte not read, the period: its sect-skill timer starts again, armed.
void SectSkillStarted(TBodyReader& reader) {
  const int32_t id = reader.Named("combatant id").Long();
  reader.Skip(1);
  const uint8_t period = reader.Named("period").Byte();
  if (QM_Fight == nullptr) return;
  Human* h = PresentCombatant(*QM_Fight, id);
  if (h == nullptr) return;
  KTime* timer = h->ExtraClockB;
  if (timer == nullptr) {
    timer = QM_Fight->ReplaceExtraClockB(static_cast<int32_t>(h - QM_Fight->CampOne.data()));
  }
  timer->StartPeriod();
  timer->Stamp = MillisecondsSinceStart64();
  timer->Count = period;
  timer->Armed = 1;
}

// 5: the combatant's sect-skill timer is disarmed and its end told.
void SectSkillEnded(TBodyReader& reader) {
  const int32_t id = reader.Named("combatant id").Long();
  if (QM_Fight == nullptr) return;
  Human* h = PresentCombatant(*QM_Fight, id);
  if (h == nullptr) return;
  if (h->ExtraClockB != nullptr) h->ExtraClockB->Armed = 0;
  PostTicker(CutToWholeCharacters(h->Name.str() + GB("门派技能结束"), kSectSkillNoticeBytes), 2);
}

// 7: the own role's automatic charge starts; in a battle the controlled fighter's gauge interval is
// kept and becomes 1.
void AutoChargeOn(Tqo_Role& role) {
  role.BattleStateTimer.Start(kAutoChargeMs);
  role.AutoCharge = true;
  if (QM_Fight == nullptr) return;
  Human& own = QM_Fight->CampOne[0];
  role.SavedChargeValue = own.GaugeInterval;
  own.GaugeInterval = 1;
}

// 8: the automatic charge ends; in a battle the kept interval comes back (1 when none was kept).
void AutoChargeOff(Tqo_Role& role) {
  role.BattleStateTimer.Stop();
  role.AutoCharge = false;
  if (QM_Fight != nullptr) QM_Fight->CampOne[0].GaugeInterval = role.SavedChargeValue;
  role.SavedChargeValue = 1;
}

// 52, 53: records (mark word, row, column) to the end; each cell gets the mark with the controlled
// fighter's side (only that side sees it) and joins the mine list. A row or column past the grid ends
// the message.
void MinesLaid(TBodyReader& reader) {
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  const uint8_t side = fight.CampOne[0].Side;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& record) {
    const uint16_t mark = record.Named("mark").Word();
    const uint8_t row = record.Named("row").Byte();
    const uint8_t column = record.Named("column").Byte();
    BattleCell& cell = fight.CellAt(row, column);
    cell.ItemId = mark;
    cell.ItemKind = side;
    fight.ItemCells.push_back({column, row, 0, 0, 0, 0});
    fight.ItemCellCount = static_cast<int32_t>(fight.ItemCells.size());
  });
  fight.CellItemsChanged = 1;
}

// 54: records (a word not used, row, column) to the end; each cell is cleared and the first mine-list
// entry of the cell emptied (the list keeps its length).
void MinesRemoved(TBodyReader& reader) {
  if (QM_Fight == nullptr) return;
  TQM_Fight& fight = *QM_Fight;
  ReadRecordsUntilEmpty(reader, [&](TBodyReader& record) {
    record.Named("unused word").Word();
    const uint8_t row = record.Named("row").Byte();
    const uint8_t column = record.Named("column").Byte();
    BattleCell& cell = fight.CellAt(row, column);
    cell.ItemId = 0;
    cell.ItemKind = 0;
    const auto entry = std::find_if(fight.ItemCells.begin(), fight.ItemCells.end(),
                                    [&](const auto& e) { return e[0] == column && e[1] == row; });
    if (entry != fight.ItemCells.end()) {
      (*entry)[0] = 0;
      (*entry)[1] = 0;
    }
  });
}

// 55: a player stepped on a mine: told when the directory knows him, and in a battle the first of the
// counted camp-1 combatants with his id is poisoned.
void MineStruck(TBodyReader& reader) {
  const int32_t id = reader.Named("player id").Long();
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  if (player == nullptr) return;
  PostTicker(player->GetName() + GB("踩到蛊毒地雷"), 2);
  if (QM_Fight == nullptr) return;
  const size_t counted = std::min<size_t>(QM_Fight->CampOneCount, QM_Fight->CampOne.size());
  for (size_t i = 0; i < counted; ++i) {
    if (QM_Fight->CampOne[i].Id != id) continue;
    QM_Fight->CampOne[i].MinePoisoned = 1;
    break;
  }
}

constexpr TSubCodeRow kCompanionBattleRows[] = {
    {52, "MinesLaid", 0, AfterSubCode<MinesLaid>, 53},
    {54, "MinesRemoved", 0, AfterSubCode<MinesRemoved>},
    {55, "MineStruck", 0, AfterSubCode<MineStruck>},
};

}  // namespace

std::span<const TSubCodeRow> CompanionBattleRows() {
  return kCompanionBattleRows;
}

void HandleBattleSubMessage(std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Named("sub-code").Byte();
  switch (subCode) {
    case 3: {
      const uint8_t value = reader.Named("charge").Byte();
      if (QM_Fight != nullptr) QM_Fight->CampOne[0].ChargeState = value;
      break;
    }
    case 4:
      SectSkillStarted(reader);
      break;
    case 5:
      SectSkillEnded(reader);
      break;
    case 6:
      PostTicker(GB("门技自动集气(停止)"), 2);
      if (QM_Fight != nullptr) QM_Fight->CampOne[0].SectAutoCharge = 0;
      break;
    case 7:
      if (qo_Role != nullptr) AutoChargeOn(*qo_Role);
      break;
    case 8:
      if (qo_Role != nullptr) AutoChargeOff(*qo_Role);
      break;
    case 10:
      // The next battle start keeps the special-battle flag as it is.
      if (qo_Role != nullptr) {
        qo_Role->SpecialBattleFlag = 1;
        qo_Role->SpecialBattleLock = 1;
      }
      break;
    case 11:
      if (Form1 != nullptr) Form1->ServerSwitch = 1;
      break;
    default:
      break;
  }
}

void MarkEscortRobbery() {
  if (QM_Fight != nullptr) QM_Fight->RobberyMark = 1;
}

uint8_t DuelAnswerByte(int32_t inviterId, bool ok) {
  constexpr uint8_t kAccept = 1, kRefuse = 2;
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return ok ? kAccept : kRefuse;
  if (inviterId == own->PersonId && IsMerchantRank(own->GetProfession())) return kRefuse;
  if (std::find(kNoDuelScenes.begin(), kNoDuelScenes.end(), own->SceneId) != kNoDuelScenes.end())
    return kRefuse;
  return ok ? kAccept : kRefuse;
}

void AnswerDuelInvitation(int32_t /*tag*/, int32_t inviterId, bool ok) {
  const uint8_t answer = DuelAnswerByte(inviterId, ok);
  const uint8_t duelKind = qo_CommandForm != nullptr ? qo_CommandForm->sparMode : 0;
  if ((duelKind != 0 && duelKind != 1) || qo_MsgSender == nullptr) return;
  qo_MsgSender->SendContestCmd(duelKind == 0 ? kSingleDuelAnswer : kTeamDuelAnswer,
                               Int32ToLeBytes(inviterId) + static_cast<char>(answer));
}

void AnswerTicketDuelInvitation(int32_t /*tag*/, int32_t inviterId, bool ok) {
  const uint8_t answer = DuelAnswerByte(inviterId, ok);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPlugInCmd7(inviterId, answer);
}

void CloseWindowsForBattle(THandlerContext& ctx) {
  HideEventPopUps();
  if (GrowthServices != nullptr && GrowthServices->PracticeWindow() != nullptr)
    GrowthServices->ClosePractice();
  if (CommerceServices != nullptr && CommerceServices->AuctionWindowExists()) {
    ctx.stage.AuctionInterrupted = true;
    PostTicker(GB("PK中..玩家拍卖物品不会遗失.."), 0);
    CommerceServices->LeaveAuction();
  }
  if (Dox_TextInputForm != nullptr) Dox_TextInputForm->CloseAndFree();
  if (ShellServices != nullptr && ShellServices->CrossServerState() && EventBattleServices != nullptr)
    EventBattleServices->CloseCrossServerWindows();
}

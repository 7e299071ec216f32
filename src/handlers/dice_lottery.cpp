// The dice tables and the number lottery: opening a single or group dice table (and the locked-player
// list), the single table's throw, the group wager's messages, a bought lottery ticket, the draw and
// the lottery chat line.
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/games/dice_tables.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "scene/scene_ctrl.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/mini_game_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint16_t kLotteryTicketItem = 40322;
constexpr int32_t kLotteryTicketBag = 3;
constexpr int32_t kLotteryLineSetting = 25;
constexpr uint8_t kLotteryChannel = 8;
constexpr int32_t kMostLockReasons = 41;

std::string Number(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// Scene mode 4 with the table of the kind; the main buttons and the important-message window hide.
void EnterDiceTable(int32_t kind) {
  if (qo_SceneCtrl != nullptr) {
    qo_SceneCtrl->SceneMode = smDice;
    qo_SceneCtrl->DiceKind = kind;
  }
  if (MiniGameServices != nullptr) MiniGameServices->HideScenePanels();
}

uint8_t SceneControllerMode() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : 0;
}

void LeaveWager(const std::string& notice) {
  PostTicker(notice);
  CloseTeamDiceTable();
}

// Byte n, then n reasons behind a one-byte length; then 9-byte records of player id, reason number,
// remaining time and two unused bytes. A bad record ends the list: its lines stay in the window, which
// is not shown.
void ReadLockList(TBodyReader& reader) {
  std::vector<std::string> lines;
  if (GmToolServices != nullptr) GmToolServices->SetLockLines(lines, 0);
  const uint8_t count = reader.Named("count").Byte();
  if (count > kMostLockReasons) throw ERangeError("lock reasons");
  std::vector<std::string> reasons;
  for (uint8_t i = 0; i < count; ++i) reasons.push_back(reader.ShortText());
  while (!reader.AtEnd()) {
    const int32_t playerId = reader.Long();
    const uint8_t reason = reader.Byte();
    const uint16_t remaining = reader.Word();
    reader.Skip(2);
    if (playerId < 0 || reason < 1 || static_cast<size_t>(reason) > reasons.size()) {
      if (GmToolServices != nullptr) GmToolServices->SetLockLines(lines, static_cast<int32_t>(lines.size()));
      return;
    }
    lines.push_back(Number(playerId) + " " + reasons[reason - 1u] + " " + Number(remaining));
  }
  if (GmToolServices != nullptr) GmToolServices->ShowLockLines(lines, static_cast<int32_t>(lines.size()));
}

void SetOwnMoney(int64_t money) {
  if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
}

int64_t OwnMoney() {
  return qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
}

}  // namespace

void HandleDiceStart(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      if (vo_DiceHandle != nullptr) return;
      vo_DiceHandle = std::make_unique<TVO_DiceHandle>();
      vo_DiceHandle->SavedMode = SceneControllerMode();
      EnterDiceTable(0);
      return;
    case 3:
      if (vo_MultiDiceHandle != nullptr) return;
      vo_MultiDiceHandle = std::make_unique<TVO_MultiDiceHandle>();
      vo_MultiDiceHandle->SavedMode = SceneControllerMode();
      EnterDiceTable(1);
      return;
    case 4:
      ReadLockList(reader);
      return;
    default:
      return;
  }
}

// Three dice and the money after the throw; the win is what the money grew beyond the stake.
void HandleDiceResult(THandlerContext& /*ctx*/, std::string& body) {
  if (vo_DiceHandle == nullptr) return;
  TBodyReader reader(body);
  std::array<uint8_t, 3> dice{};
  for (uint8_t& die : dice) die = reader.Byte();
  const int64_t money = reader.Long();
  TVO_DiceHandle& table = *vo_DiceHandle;
  table.State = 2;
  table.Dice = dice;
  table.LastWin = money - OwnMoney() - table.Stake;
  table.MoneyAfter = money;
  SetOwnMoney(money);
}

void HandleWagerMessage(THandlerContext& /*ctx*/, std::string& body) {
  if (vo_MultiDiceHandle == nullptr) return;
  TVO_MultiDiceHandle& wager = *vo_MultiDiceHandle;
  TBodyReader reader(body);
  const int32_t ownId = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  switch (reader.Byte()) {
    case 1: {
      const int32_t id = reader.Long();
      if (id == ownId && wager.State == 2) wager.State = 3;
      const int32_t slot = wager.SlotOf(id);
      if (slot >= 0) wager.Members[static_cast<size_t>(slot)].Confirmed = 1;
      wager.Pot += wager.Stake;
      return;
    }
    case 2: {
      const int32_t slot = wager.SlotOf(reader.Long());
      if (slot == 0)
        LeaveWager(GB("队长结束赌局"));
      else
        wager.RemoveSlot(slot);
      return;
    }
    case 3: {
      const int32_t id = reader.Long();
      const uint8_t first = reader.Byte();
      const uint8_t second = reader.Byte();
      wager.State = id == ownId ? 7 : 6;
      // Only a seated thrower's dice are shown and become his points.
      const int32_t slot = wager.SlotOf(id);
      if (slot < 0) return;
      wager.LastDice = {first, second};
      wager.Members[static_cast<size_t>(slot)].Points = first + second;
      return;
    }
    case 4:
      wager.Stake = reader.Long();
      if (wager.State == 1)
        wager.State = 2;
      else if (wager.State == 0)
        wager.State = 3;
      wager.Pot = wager.Stake;
      wager.Members[0].Confirmed = 1;
      return;
    case 5: {
      const int64_t money = reader.Long();
      wager.MoneyAfter = money;
      SetOwnMoney(money);
      return;
    }
    case 6:
      wager.StartOwnTurn();
      return;
    case 7:
      LeaveWager(GB("赌局取消"));
      return;
    case 8:
      wager.State = 4;
      return;
    case 9:
      wager.State = 8;
      return;
    case 10:
      if (reader.Byte() == 1) {
        wager.Stake = reader.Long();
        wager.Pot = wager.Stake;
        wager.Members[0].Confirmed = 1;
      } else {
        PostTicker(GB("已有人确认赌注不可变更赌注"));
      }
      return;
    default:
      return;
  }
}

void HandleLotteryPurchase(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const TItemVariant ticket = ReadItemVariant(reader);
  const int32_t money = reader.Long();
  SetOwnMoney(money);
  PostTicker(GB("您已经成功购得字花"));
  if (qo_Role != nullptr) qo_Role->AddItem(ticket.item, ticket.valueWord, ticket.uses, 0);
  const int32_t value = reader.Long();
  if (qo_Role != nullptr) qo_Role->LotteryValue = value;
}

// The draw: the money's growth is the win; every ticket in the used slots of bag 3 is spent.
void HandleLotteryDraw(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const int64_t money = reader.Long();
  const int64_t win = money - OwnMoney();
  SetOwnMoney(money);
  if (win > 0)
    PostTicker(GB("本期字花开奖您共赢得") + Number(win) + GB("元"));
  else
    PostTicker(GB("您未中奖"));
  if (qo_Role != nullptr) qo_Role->ClearItemFromUsedSlots(kLotteryTicketBag, kLotteryTicketItem);
}

void HandleLotteryChatLine(THandlerContext& /*ctx*/, std::string& body) {
  if (qo_GameSet == nullptr || !qo_GameSet->On(kLotteryLineSetting)) return;
  if (HudServices != nullptr) HudServices->AddChatLine(GB("<字花>: ") + body, kLotteryChannel, -1, true);
}

// Message 151's lottery ball cards (11..30: storing cards for prizes, trading cards with another player)
// and the number lottery (31..50: tickets bought, draws, results and prizes). Both handlers receive the
// whole body and take its first byte as the sub-code; the ticket window is the commerce service's, the
// other windows are the amusement service's.
#include <array>
#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "features/commerce/lottery_draw_anim.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/amusement_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"

namespace {

// The own role's money is attribute 60.
constexpr int32_t kLotteryMoneyCode = 60;
// The lottery cards: prize cards 1..17, card 18 lets the player choose a word card; trade offers name
// the 22 kinds.
constexpr uint8_t kLotteryPrizeCards = 17;
constexpr uint8_t kLotteryChoiceCard = 18;
constexpr uint8_t kLotteryCardKinds = 22;
// Card trade answers (151/16 and the question's answer): 1 agreed, 2 refused.
constexpr uint8_t kCardTradeAgreed = 1;
constexpr uint8_t kCardTradeRefused = 2;
// Card trade window sides.
constexpr int32_t kCardTradeOwnSide = 0;
constexpr int32_t kCardTradePartnerSide = 1;
// A chat news line of the number lottery: chat kind 12, value -1.
constexpr uint8_t kLotteryNewsKind = 12;
constexpr size_t kLotteryGroupBytes = 6;
constexpr size_t kLotteryPrizeRecordBytes = 7;
constexpr size_t kLotteryClaimRecordBytes = 33;

TAmusementServices* LotteryWindows() {
  return AmusementServices;
}

Tqo_Man* LotteryPersonInScene(int32_t id) {
  return qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

void LotterySetMoney(int32_t money) {
  if (qo_Role != nullptr) qo_Role->SetAttribute(kLotteryMoneyCode, money);
}

void LotteryNews(const std::string& text) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, kLotteryNewsKind, -1, true);
}

void SendLotteryCardRequest() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendLotteryCardCmd();
}

// The trade window opened (when missing) and shown.
void OpenCardTrade() {
  if (TAmusementServices* windows = LotteryWindows()) windows->OpenCardTradeWindow();
}

bool CardTradeOpen() {
  TAmusementServices* windows = LotteryWindows();
  return windows != nullptr && windows->CardTradeWindowOpen();
}

// The answer to another player's card trade question (162/5: the person, 1 agreed or 2 refused), and on
// OK the trade starts.
void AnswerCardTrade(THandlerContext ctx, bool ok, int32_t personId) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendLotteryCard5(static_cast<uint32_t>(personId), ok ? 1 : 0);
  if (!ok) return;
  ctx.stage.CardTradeFlag = 1;
  SendLotteryCardRequest();
}

// 11: the card counts go to the prize window, or to the trade window as the own cards while a card trade
// is open.
void CardCounts(THandlerContext& ctx, TBodyReader& reader) {
  const std::string counts = reader.Rest();
  TAmusementServices* windows = LotteryWindows();
  if (windows == nullptr) return;
  if (ctx.stage.CardTradeFlag == 0) {
    windows->OpenCardPrizeWindow();
    windows->ShowCardPrizeCounts(counts);
  } else {
    windows->OpenCardTradeWindow();
    windows->SetOwnCards(counts);
  }
}

// 12: the card byte follows only a successful charge.
void CardStored(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 2) {
    PostTicker(GB("彩球卡储值失败"));
    return;
  }
  TAmusementServices* windows = LotteryWindows();
  if (result != 1 || windows == nullptr) return;
  windows->OpenCardPrizeWindow();
  const uint8_t card = reader.Named("card").Byte();
  if (card >= 1 && card <= kLotteryPrizeCards) {
    windows->AddCardPrize(card - 1);
  } else if (card == kLotteryChoiceCard) {
    windows->OpenCardChoiceWindow();
  }
}

void PrizeClaimed(TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  if (result == 1) PostTicker(GB("兑奖成功"));
  if (result == 2) PostTicker(GB("兑奖失败"));
}

void CardTradeAsked(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const Tqo_Man* person = LotteryPersonInScene(id);
  if (person == nullptr || qo_OKCancelForm == nullptr) return;
  THandlerContext kept = ctx;
  qo_OKCancelForm->AskWithTag(id, person->GetName() + GB("想与你换彩球卡，是否同意？"),
                              [kept](bool ok, int32_t tag) { AnswerCardTrade(kept, ok, tag); });
}

void CardTradeAnswered(THandlerContext& ctx, TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  const uint8_t answer = reader.Named("answer").Byte();
  const Tqo_Man* person = LotteryPersonInScene(id);
  if (person == nullptr) return;
  if (answer == kCardTradeAgreed) {
    ctx.stage.CardTradeFlag = 1;
    if (TAmusementServices* windows = LotteryWindows()) {
      // Made but not shown: the own counts show it.
      windows->MakeCardTradeWindow();
      windows->SetCardTradePartner(id);
    }
    SendLotteryCardRequest();
  } else if (answer == kCardTradeRefused) {
    PostTicker(GB("拒绝与你换彩球卡"));
  }
}

// 17: the partner's whole offer; a kind outside 1..22 is left out.
void PartnerOffer(TBodyReader& reader) {
  OpenCardTrade();
  TAmusementServices* windows = LotteryWindows();
  if (windows != nullptr) windows->ResetPartnerCards();
  while (!reader.AtEnd()) {
    const uint8_t card = reader.Named("card").Byte();
    const uint16_t count = reader.Named("card count").Word();
    if (card < 1 || card > kLotteryCardKinds || windows == nullptr) continue;
    windows->SetPartnerCard(card - 1, count);
  }
}

void PartnerReconfirmed(TBodyReader& /*reader*/) {
  if (!CardTradeOpen()) return;
  PostTicker(GB("对方已经再度确认了"));
  LotteryWindows()->MarkCardTradeReconfirmed(kCardTradePartnerSide);
}

// 19: the trade is over, so the next count list is the prize window's again.
void CardTradeEnded(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  // The flag falls back on every end, with or without a window: no command of the menu's tables sets it
  // back otherwise, and while it stays up every later count list would open a trade window.
  ctx.stage.CardTradeFlag = 0;
  // Like 18 and 20, the end belongs to an open trade window and is told only with it. Without one there
  // is no trade here to end (the own close button already called it off and closed the window, or the
  // report is stale), and "交易成功" or "交易取消" would tell the player of a trade they cannot see. Keep
  // the return before the notices: the test of a windowless end fails if they are told again.
  if (!CardTradeOpen()) return;
  LotteryWindows()->CloseCardTradeWindow();
  if (result == 1) PostTicker(GB("交易成功"));
  if (result == 0 || result == 2) PostTicker(GB("交易取消"));
}

// 20: a confirmation; only the partner's is told.
void CardTradeConfirmed(TBodyReader& reader) {
  const int32_t id = reader.Named("person").Long();
  if (!CardTradeOpen() || LotteryPersonInScene(id) == nullptr) return;
  const bool own = IsOwnPersonId(id);
  LotteryWindows()->MarkCardTradeConfirmed(own ? kCardTradeOwnSide : kCardTradePartnerSide);
  if (!own) PostTicker(GB("对方已经确认了"));
}

void PartnerMoney(TBodyReader& reader) {
  const int32_t value = reader.Named("money").Long();
  OpenCardTrade();
  if (TAmusementServices* windows = LotteryWindows())
    windows->SetCardTradeMoney(kCardTradePartnerSide, value);
}

// --- Number lottery.

TCommerceServices* TicketWindow() {
  if (CommerceServices != nullptr) CommerceServices->OpenNumberTicketWindow();
  return CommerceServices;
}

// The prize window and the draw animation are the commerce service's.
TCommerceServices* PrizeWindow() {
  if (CommerceServices != nullptr) CommerceServices->OpenNumberPrizeWindow();
  return CommerceServices;
}

void OwnPickBought(TBodyReader& reader) {
  const uint16_t count = reader.Named("group count").Word();
  const int32_t money = reader.Named("money").Long();
  const std::string group = reader.Named("group").Bytes(kLotteryGroupBytes);
  TCommerceServices* windows = TicketWindow();
  if (windows != nullptr) windows->SetTicketOwnPicks(count);
  LotterySetMoney(money);
  PostTicker(GB("购买玩家选号成功"));
  PostTicker(GB("您的玩家选号已有") + Format("%d", count) + GB("组"));
  if (windows != nullptr) windows->AddTicketGroup(group);
}

// 32: the groups run to the end of the body; a last group cut short is left out.
void ComputerPickBought(TBodyReader& reader) {
  const uint16_t count = reader.Named("group count").Word();
  const int32_t money = reader.Named("money").Long();
  reader.Named("value").Word();
  TCommerceServices* windows = TicketWindow();
  if (windows != nullptr) windows->SetTicketComputerPicks(count);
  LotterySetMoney(money);
  PostTicker(GB("购买电脑选号成功"));
  PostTicker(GB("您的电脑选号已有") + Format("%d", count) + GB("组"));
  while (reader.Remaining() >= kLotteryGroupBytes) {
    const std::string group = reader.Bytes(kLotteryGroupBytes);
    if (windows != nullptr) windows->AddTicketGroup(group);
  }
}

void PackageBought(uint8_t subCode, TBodyReader& reader) {
  const uint8_t result = reader.Named("result").Byte();
  const int32_t money = reader.Named("money").Long();
  TicketWindow();
  const std::string& kind = subCode == 33   ? GB("购买连碰包牌")
                            : subCode == 34 ? GB("购买聪明包牌")
                                            : GB("购买组合包牌");
  if (result == 1) PostTicker(kind + GB("成功"));
  if (result == 2) PostTicker(kind + GB("失败"));
  LotterySetMoney(money);
}

// 36: the drawn numbers of each draw, then (whole blocks only, which the window checks) each draw's
// prize groups.
void DrawNumbers(TBodyReader& reader) {
  reader.Named("value").Word();
  const uint16_t count = reader.Named("record count").Word();
  std::string records = reader.Named("records").Bytes(size_t{count} * kLotteryPrizeRecordBytes);
  records += reader.Rest();
  if (TCommerceServices* windows = PrizeWindow()) windows->SetPrizeDrawNumbers(count, records);
}

// 37/4: the draw's result. The current draw closes the lottery windows; the animation plays when the
// player asked for it and no battle runs, else the numbers are written to the chat log.
void DrawResult(THandlerContext& /*ctx*/, TCommerceServices* ticket, TBodyReader& reader) {
  const uint16_t draw = reader.Named("draw number").Word();
  const std::string numbers = reader.Named("numbers").Bytes(kLotteryGroupBytes + 1);
  if (ticket != nullptr && draw == ticket->TicketDrawNumber()) {
    ticket->SetTicketDrawn(true);
    if (ticket->NumberPrizeWindowOpen()) ticket->CloseNumberPrizeWindow();
    ticket->CloseNumberTicketWindow();
  }
  const bool animation = qo_GameSet != nullptr && qo_GameSet->LotteryAnimationSwitch != 0;
  const bool inBattle = BattleServices != nullptr && BattleServices->InBattle();
  if (animation && !inBattle) {
    if (CommerceServices != nullptr) CommerceServices->OpenLotteryAnimation();
    if (qo_MsgSender != nullptr) qo_MsgSender->SendNumberLotteryCmd(draw);
    if (CommerceServices != nullptr) CommerceServices->StartLotteryAnimation(draw, numbers);
    return;
  }
  PostLotteryDrawResult(draw, numbers);
}

void DrawNews(THandlerContext& ctx, TBodyReader& reader) {
  const uint8_t kind = reader.Named("kind").Byte();
  TCommerceServices* windows = TicketWindow();
  switch (kind) {
    case 1: {
      const uint16_t draw = reader.Named("draw number").Word();
      if (windows != nullptr) windows->SetTicketDrawNumber(draw);
      break;
    }
    case 2: {
      const uint16_t draw = reader.Named("draw number").Word();
      LotteryNews(GB("乐透讯息:第") + Format("%d", draw) + GB("期乐透彩即将开奖"));
      break;
    }
    case 3:
      reader.Named("two bytes").Skip(2);
      break;
    case 4:
      DrawResult(ctx, windows, reader);
      break;
    case 5: {
      const uint8_t drawn = reader.Named("drawn").Byte();
      if (windows != nullptr && drawn <= 1) windows->SetTicketDrawn(drawn == 1);
      break;
    }
    default:
      break;
  }
}

void PrizeList(TBodyReader& reader) {
  const uint16_t first = reader.Named("first value").Word();
  const uint8_t kind = reader.Named("kind").Byte();
  const uint16_t second = reader.Named("second value").Word();
  const std::string text = reader.Rest();
  TCommerceServices* windows = PrizeWindow();
  if (windows == nullptr) return;
  if (windows->LotteryAnimationVisible()) {
    windows->ShowAnimationPrizeList(first, kind, text, second);
  } else {
    windows->ShowNumberPrizeList(first, kind, text, second);
  }
}

// 39: one text per whole 33-byte record; a record of an unknown kind repeats the previous text (an empty
// one when it comes first).
void PrizesClaimed(TBodyReader& reader) {
  reader.Named("value").Word();
  reader.Named("four bytes").Skip(4);
  std::string text;
  while (reader.Remaining() >= kLotteryClaimRecordBytes) {
    const uint8_t kind = reader.Byte();
    reader.Skip(kLotteryClaimRecordBytes - 1);
    switch (kind) {
      case 1:
        text = GB("自选号码兑奖成功");
        break;
      case 2:
        text = GB("电脑号码兑奖成功");
        break;
      case 3:
        text = GB("连碰包牌兑奖成功");
        break;
      case 4:
        text = GB("聪明包牌兑奖成功");
        break;
      case 5:
        text = GB("组合包牌兑奖成功");
        break;
      default:
        break;
    }
    PostTicker(text);
  }
}

void PrizeAlreadyClaimed(TBodyReader& reader) {
  const uint16_t draw = reader.Named("draw number").Word();
  PostTicker(GB("第") + Format("%d", draw) + GB("期的奖已经兑过了"));
}

// 41: the prize pool of a draw; the special rewards belong to the stage's special draw (188/78).
void WinningGroups(THandlerContext& ctx, TBodyReader& reader) {
  const uint16_t value = reader.Named("value").Word();
  const std::string text = reader.Rest();
  if (TCommerceServices* windows = PrizeWindow())
    windows->ShowWinningGroups(value, text, ctx.stage.LotteryDrawNumber);
}

void LottoExchangeCounts(TBodyReader& reader) {
  std::array<int32_t, 4> counts{};
  for (int32_t& count : counts) count = reader.Named("exchange count").Long();
  if (qo_ControlForm != nullptr) qo_ControlForm->LottoExchangeCounts = counts;
  if (TAmusementServices* windows = LotteryWindows()) windows->ShowLottoExchange();
}

}  // namespace

void HandleLotteryCardMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto subCode = static_cast<uint8_t>(body[0]);
  TBodyReader reader(std::string_view(body).substr(1));
  switch (subCode) {
    case 11:
      return CardCounts(ctx, reader);
    case 12:
      return CardStored(reader);
    case 14:
      return PrizeClaimed(reader);
    case 15:
      return CardTradeAsked(ctx, reader);
    case 16:
      return CardTradeAnswered(ctx, reader);
    case 17:
      return PartnerOffer(reader);
    case 18:
      return PartnerReconfirmed(reader);
    case 19:
      return CardTradeEnded(ctx, reader);
    case 20:
      return CardTradeConfirmed(reader);
    case 22:
      return PartnerMoney(reader);
    default:
      return;
  }
}

void HandleNumberLotteryMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  const auto subCode = static_cast<uint8_t>(body[0]);
  TBodyReader reader(std::string_view(body).substr(1));
  switch (subCode) {
    case 31:
      return OwnPickBought(reader);
    case 32:
      return ComputerPickBought(reader);
    case 33:
    case 34:
    case 35:
      return PackageBought(subCode, reader);
    case 36:
      return DrawNumbers(reader);
    case 37:
      return DrawNews(ctx, reader);
    case 38:
      return PrizeList(reader);
    case 39:
      return PrizesClaimed(reader);
    case 40:
      return PrizeAlreadyClaimed(reader);
    case 41:
      return WinningGroups(ctx, reader);
    case 42:
      return LottoExchangeCounts(reader);
    default:
      return;
  }
}

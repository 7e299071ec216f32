// Recorders of the windows the lottery, pill and horse handlers reach through the services: each call is
// kept as one line of text ("name arg arg"); the display keeps ticker notices and chat log lines in one
// list ("chat <text>" for a chat line with its kind and value).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "services/amusement_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/table_game_services.h"
#include "support/hex_bytes.h"
#include "support/null_amusement_services.h"
#include "support/null_commerce_services.h"
#include "support/null_growth_services.h"
#include "support/null_table_game_services.h"
#include "support/world_handler_test.h"

// Stands in for the display and the windows that handlers call, and keeps what they were told in
// lists a test can compare. Commands append to a list, whereas queries answer from public fields
// that the test sets and leave no line. Where there is a Take, it hands over the list and empties
// it, so a test can check one step at a time. StoneMakerRecorder keeps bare tick numbers instead
// of lines.
class LotteryHud : public NoticeRecordingHud {
 public:
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool /*checkLinks*/) override {
    // The text is joined on after Format and so is kept byte for byte, whatever it contains. Kind
    // 2, value 5 and "hi" give "chat 2 5 hi"; the link flag is not recorded.
    notices.push_back(Format("chat %d %d ", kind, value) + text);
  }
  std::vector<std::string> Take() { return std::exchange(notices, {}); }
};

// The lottery windows of both services, so that their calls keep one order: the ticket and card windows
// are the amusement service's, the prize window and the draw animation the commerce service's.
class LotteryWindowRecorder : public TNullAmusementServices, public TNullCommerceServices {
 public:
  void OpenCardPrizeWindow() override { Note("prize open"); }
  // Byte records are noted through ToHex, here and in the calls below, so that unprintable bytes
  // can be compared as text.
  void ShowCardPrizeCounts(const std::string& counts) override { Note("prize counts " + ToHex(counts)); }
  void AddCardPrize(int32_t prize) override { Note(Format("prize add %d", prize)); }
  void OpenCardChoiceWindow() override { Note("choice open"); }
  // Opening, making or closing the trade window only notes the call and leaves tradeOpen alone. A
  // test that needs the window to count as open, or as closed again, sets the field itself.
  bool CardTradeWindowOpen() override { return tradeOpen; }
  void OpenCardTradeWindow() override { Note("trade open"); }
  void MakeCardTradeWindow() override { Note("trade make"); }
  void SetOwnCards(const std::string& records) override { Note("trade own " + ToHex(records)); }
  void SetCardTradePartner(int32_t id) override { Note(Format("trade partner %d", id)); }
  void ResetPartnerCards() override { Note("trade reset"); }
  void SetPartnerCard(int32_t card, uint16_t count) override {
    Note(Format("trade card %d %d", card, count));
  }
  void MarkCardTradeConfirmed(int32_t side) override { Note(Format("trade confirmed %d", side)); }
  void MarkCardTradeReconfirmed(int32_t side) override { Note(Format("trade reconfirmed %d", side)); }
  void SetCardTradeMoney(int32_t side, int32_t value) override {
    Note(Format("trade money %d %d", side, value));
  }
  void CloseCardTradeWindow() override { Note("trade close"); }
  bool NumberPrizeWindowOpen() override { return prizeOpen; }
  // The number prize window's lines begin with "gift", which keeps them apart from the "prize"
  // lines of the card prize calls.
  void OpenNumberPrizeWindow() override { Note("gift open"); }
  void SetPrizeDrawNumbers(uint16_t count, const std::string& records) override {
    // The count is noted as passed and is not checked against the length of the records, so a
    // mismatch shows up in the line.
    Note(Format("gift numbers %d ", count) + ToHex(records));
  }
  void ShowNumberPrizeList(uint16_t first, uint8_t kind, const std::string& text, uint16_t second) override {
    // The second number is moved before the text, unlike in the argument order: first 3, kind 1,
    // text "ab" and second 9 give "gift list 3 1 9 ab". With the text last, spaces in it cannot be
    // mistaken for further arguments.
    Note(Format("gift list %d %d %d ", first, kind, second) + text);
  }
  void ShowWinningGroups(uint16_t value, const std::string& text, uint16_t specialDraw) override {
    // Here too the text goes last, so specialDraw is the second number of the line.
    Note(Format("gift groups %d %d ", value, specialDraw) + text);
  }
  void CloseNumberPrizeWindow() override { Note("gift close"); }
  bool LotteryAnimationVisible() override { return animationVisible; }
  void OpenLotteryAnimation() override { Note("animation open"); }
  void StartLotteryAnimation(uint16_t draw, const std::string& numbers) override {
    Note(Format("animation start %d ", draw) + ToHex(numbers));
  }
  void ShowAnimationPrizeList(uint16_t first, uint8_t kind, const std::string& text,
                              uint16_t second) override {
    // Same order of values as in "gift list"; only the first word tells which window was given the
    // list.
    Note(Format("animation list %d %d %d ", first, kind, second) + text);
  }
  void ShowLottoExchange() override { Note("lotto exchange"); }
  // The ticket window, a commerce window like the prize window.
  void OpenNumberTicketWindow() override { Note("ticket open"); }
  void SetTicketOwnPicks(uint16_t count) override { Note(Format("ticket own %d", count)); }
  void SetTicketComputerPicks(uint16_t count) override { Note(Format("ticket computer %d", count)); }
  void AddTicketGroup(const std::string& numbers) override { Note("ticket group " + ToHex(numbers)); }
  // Reads the test's ticketDraw. SetTicketDrawNumber notes its number without storing it, so a
  // later read still gives the value the test set.
  uint16_t TicketDrawNumber() override { return ticketDraw; }
  void SetTicketDrawNumber(uint16_t number) override { Note(Format("ticket draw %d", number)); }
  void SetTicketDrawn(bool drawn) override { Note(Format("ticket drawn %d", drawn ? 1 : 0)); }
  void CloseNumberTicketWindow() override { Note("ticket close"); }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  void Note(const std::string& call) { calls.push_back(call); }

  std::vector<std::string> calls;
  bool tradeOpen = false;
  bool prizeOpen = false;
  bool animationVisible = false;
  uint16_t ticketDraw = 0;
};

// Race, lobby and menu calls share one list, so their order relative to each other can be checked;
// the first word of a line tells them apart.
class SharkWindowRecorder : public TNullTableGameServices {
 public:
  bool SharkRaceMenuShown() override { return lobbyShown; }
  bool SharkRaceExists() override { return raceRuns; }
  void SharkRaceMessage(uint8_t subCode, const std::string& data) override {
    Note(Format("race %d ", subCode) + ToHex(data));
  }
  // Leaves lobbyShown and raceRuns as they are: a handler that asks again after this call gets the
  // same answers until the test changes them.
  void MarkSharkRaceLobbyStarted() override { Note("lobby started"); }
  void SharkRaceLobbyMessage(uint8_t subCode, const std::string& data) override {
    Note(Format("lobby %d ", subCode) + ToHex(data));
  }
  bool SharkMenuVisible() override { return menuVisible; }
  void RefreshSharkMenu() override { Note("menu refresh"); }
  void CloseSharkMenu() override { Note("menu close"); }
  void ShowSharkAbilities() override { Note("menu abilities"); }
  void SharkMenuMessage(uint8_t subCode, const std::string& data) override {
    Note(Format("menu %d ", subCode) + ToHex(data));
  }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  void Note(const std::string& call) { calls.push_back(call); }

  std::vector<std::string> calls;
  bool lobbyShown = false;
  bool raceRuns = false;
  bool menuVisible = false;
};

class StoneMakerRecorder : public TNullGrowthServices {
 public:
  bool StoneMakerExists() override { return exists; }
  // Kept whether or not `exists` is set, so a test without a stone maker can check that the list
  // stayed empty. The list grows over the recorder's life, since nothing here empties it.
  void SetStoneMakerWorkTicks(uint32_t tick) override { ticks.push_back(tick); }
  bool exists = false;
  std::vector<uint32_t> ticks;
};

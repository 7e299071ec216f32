// The running client's amusements service (TAmusementServices): the lottery characters' windows (their
// collection, prize exchange and trade), the quizzes, the slot machines and the prize windows. Each area
// defines its members in its own file; members no area overrides answer the defaults.
#pragma once

#include "services/amusement_services.h"

class TAmusementLive : public TAmusementServices {
 public:
  // --- lottery: the lottery character windows of message 151 (features/games/game_live_lottery.cpp)
  void OpenCardPrizeWindow() override;
  void ShowCardPrizeCounts(const std::string& counts) override;
  void AddCardPrize(int32_t prize) override;
  void OpenCardChoiceWindow() override;
  bool CardTradeWindowOpen() override;
  void OpenCardTradeWindow() override;
  void MakeCardTradeWindow() override;
  void SetOwnCards(const std::string& records) override;
  void SetCardTradePartner(int32_t personId) override;
  void ResetPartnerCards() override;
  void SetPartnerCard(int32_t card, uint16_t count) override;
  void MarkCardTradeConfirmed(int32_t side) override;
  void MarkCardTradeReconfirmed(int32_t side) override;
  void SetCardTradeMoney(int32_t side, int32_t value) override;
  void CloseCardTradeWindow() override;
  // --- end lottery
  // --- quiz: the question files, the timed quiz, the lantern riddles and the quiz contest windows
  // (features/minigames/amusement_live_quiz.cpp)
  bool QuizExists() override;
  void StartQuiz(int32_t mode, const std::string& text) override;
  void CloseQuiz() override;
  bool LanternRiddleExists() override;
  void MakeLanternRiddle() override;
  void FreeLanternRiddle() override;
  void PlaceLanterns(const std::string& text) override;
  void RemoveLantern(int32_t number) override;
  void SetLanternValue(int32_t number, int32_t value) override;
  void ShowLanternAnswers(const std::string& text) override;
  int32_t CurrentLantern() override;
  // --- end quiz
  // --- laba: the prize-ring slot machine, the prize choice windows and the poke-a-square board
  // (laba_live.cpp): the slot machine hidden and shown around the gamble's confirmation, and the lotto
  // exchange opened with the lottery's rank counts.
  void SetSlotMachineShown(bool shown) override;
  void ShowLottoExchange() override;
  // --- end laba
  // --- boxes: the treasure-box picture, the online slot machine, the key-box slot machine and ranking
  // The treasure-box opening picture (TZeb_ShowBmp) for a kind of key, made only for a mode below 0
  // (amusement_live_boxes.cpp).
  void OpenTreasureChest(int32_t mode) override;
  bool OnlineSlotWindowExists() override;
  // --- end boxes
  // --- ticket: the ticket slot machine, the maze map and the treasure-digging prompt
  // (features/minigames/ticket_live.cpp)
  void ShowSlotMachineResult(uint16_t value) override;
  void SetSlotMachinePrize(uint16_t item) override;
  bool TreasureWindowExists() override;
  void OpenTreasureWindow(const std::string& data) override;
  // --- end ticket
};

TAmusementLive& AmusementLive();

// Sets AmusementServices to the running client's amusements.
void InstallAmusementServices();

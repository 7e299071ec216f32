// The do-nothing answers of the amusement services interfaces for test doubles: a double derives from its
// base here and overrides what its test needs.
#pragma once

#include "services/amusement_services.h"

class TNullAmusementServices : public TAmusementServices {
 public:
  void OpenTreasureChest(int32_t /*mode*/) override {}
  void ShowSlotMachineResult(uint16_t /*value*/) override {}
  bool QuizExists() override { return false; }
  bool OnlineSlotWindowExists() override { return false; }
  void StartQuiz(int32_t /*mode*/, const std::string& /*text*/) override {}
  void CloseQuiz() override {}
  bool LanternRiddleExists() override { return false; }
  void MakeLanternRiddle() override {}
  void FreeLanternRiddle() override {}
  void PlaceLanterns(const std::string& /*text*/) override {}
  void RemoveLantern(int32_t /*number*/) override {}
  void SetLanternValue(int32_t /*number*/, int32_t /*value*/) override {}
  void ShowLanternAnswers(const std::string& /*text*/) override {}
  int32_t CurrentLantern() override { return 0; }
  bool TreasureWindowExists() override { return false; }
  void OpenTreasureWindow(const std::string& /*data*/) override {}
  void SetSlotMachineShown(bool /*shown*/) override {}
  void OpenCardPrizeWindow() override {}
  void ShowCardPrizeCounts(const std::string& /*counts*/) override {}
  void AddCardPrize(int32_t /*prize*/) override {}
  void OpenCardChoiceWindow() override {}
  bool CardTradeWindowOpen() override { return false; }
  void OpenCardTradeWindow() override {}
  void MakeCardTradeWindow() override {}
  void SetOwnCards(const std::string& /*records*/) override {}
  void SetCardTradePartner(int32_t /*personId*/) override {}
  void ResetPartnerCards() override {}
  void SetPartnerCard(int32_t /*card*/, uint16_t /*count*/) override {}
  void MarkCardTradeConfirmed(int32_t /*side*/) override {}
  void MarkCardTradeReconfirmed(int32_t /*side*/) override {}
  void SetCardTradeMoney(int32_t /*side*/, int32_t /*value*/) override {}
  void CloseCardTradeWindow() override {}
  void ShowLottoExchange() override {}
  void SetSlotMachinePrize(uint16_t /*item*/) override {}
};

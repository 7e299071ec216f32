// The running client's amusements service (TAmusementServices): the lottery characters' windows (their
// collection, prize exchange and trade). Each area defines its members in its own file; members no area
// overrides answer the defaults.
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
};

TAmusementLive& AmusementLive();

// Sets AmusementServices to the running client's amusements.
void InstallAmusementServices();

// Skill mini-games and amusements' service (TAmusementServices); the running client's object is
// features/minigames/amusement_live.h (the lottery characters' windows so far).
#pragma once

#include <cstdint>
#include <string>

// Skill mini-games and amusements: the treasure-chest picture window (TZeb_ShowBmp), made on first use
// and opened in a mode (-1: only made).
class TAmusementServices {
 public:
  virtual ~TAmusementServices() = default;
  virtual void OpenTreasureChest(int32_t /*mode*/) {}
  // --- Slot machine, quiz and lantern riddle of the utility and service replies.
  // TDox_Laba.ShowResult when the slot machine window exists.
  virtual void ShowSlotMachineResult(uint16_t /*value*/) {}
  // The quiz window (TDox_StitchQA): whether it exists, made, registered and started in a mode with the
  // text, and closed when open.
  virtual bool QuizExists() { return false; }
  virtual void StartQuiz(int32_t /*mode*/, const std::string& /*text*/) {}
  virtual void CloseQuiz() {}
  // The lantern-riddle handler (TDox_GuessLightHandler): whether it exists, made, its lanterns freed and
  // itself freed (FreeAll), and its operations; its current lantern number.
  virtual bool LanternRiddleExists() { return false; }
  virtual void MakeLanternRiddle() {}
  virtual void FreeLanternRiddle() {}
  virtual void PlaceLanterns(const std::string& /*text*/) {}
  virtual void RemoveLantern(int32_t /*number*/) {}
  virtual void SetLanternValue(int32_t /*number*/, int32_t /*value*/) {}
  virtual void ShowLanternAnswers(const std::string& /*text*/) {}
  virtual int32_t CurrentLantern() { return 0; }
  // --- leisure: the treasure-digging window.
  // The treasure-digging window (TDox_Treasure): whether it exists; made, registered and opened with the
  // server's data (Open with flag 0).
  virtual bool TreasureWindowExists() { return false; }
  virtual void OpenTreasureWindow(const std::string& /*data*/) {}
  // --- pickers: the slot machine (TZeb_Laba) hidden while the gamble's confirmation box is open and
  // shown again when it closes (its shown flag).
  virtual void SetSlotMachineShown(bool /*shown*/) {}
  // --- end pickers
  // --- lottery: the lottery card windows and the number lottery windows that message 151 fills.
  // The card prize window (TB_ChangeGiftForm): opened when missing (OpenForm); given the server's card
  // counts (SetCounts) and shown (ShowForm); one card added to prize 0..16 (AddCard, which tells the
  // prize won). The card choice window (TB_ChooseWordForm.OpenForm).
  virtual void OpenCardPrizeWindow() {}
  virtual void ShowCardPrizeCounts(const std::string& /*counts*/) {}
  virtual void AddCardPrize(int32_t /*prize*/) {}
  virtual void OpenCardChoiceWindow() {}
  // The card trade window (TB_ChangeWordForm): whether it is open; opened when missing and shown; the
  // own cards (records of card number 1.. and 16-bit count: SetOwnCards); the partner (SetPartnerName);
  // the partner's offer reset to "x 0" for every card, and one card's offer (card 0-based); the
  // confirmation marks of side 0 (own) or 1 (partner) (MarkConfirmed, MarkReconfirmed); a side's money
  // label; closed (CloseForm).
  virtual bool CardTradeWindowOpen() { return false; }
  virtual void OpenCardTradeWindow() {}
  // The trade window made when missing and left hidden (the partner's agreement; the own counts show it).
  virtual void MakeCardTradeWindow() {}
  virtual void SetOwnCards(const std::string& /*records*/) {}
  virtual void SetCardTradePartner(int32_t /*personId*/) {}
  virtual void ResetPartnerCards() {}
  virtual void SetPartnerCard(int32_t /*card*/, uint16_t /*count*/) {}
  virtual void MarkCardTradeConfirmed(int32_t /*side*/) {}
  virtual void MarkCardTradeReconfirmed(int32_t /*side*/) {}
  virtual void SetCardTradeMoney(int32_t /*side*/, int32_t /*value*/) {}
  virtual void CloseCardTradeWindow() {}
  // The number lottery's ticket window, prize window and draw animation are commerce's
  // (TCommerceServices, its lottery and prizes blocks).
  // The lotto exchange window (TZeb_Lotto2): made and registered when missing, its prize lists filled
  // from the control panel's four exchange counts and shown (FillPrizeListsAndShow).
  virtual void ShowLottoExchange() {}
  // --- end lottery
  // --- family 189: the ticket slot machine (TDox_Laba), when it exists, takes the bonus prize's item id.
  virtual void SetSlotMachinePrize(uint16_t /*item*/) {}
  // --- end family 189
};
extern TAmusementServices* AmusementServices;

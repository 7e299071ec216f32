// Skill mini-games and amusements' service (TAmusementServices); the running client's object is
// features/kit/amusement_live.h (the lottery characters' windows so far).
#pragma once

#include <cstdint>
#include <string>

// Skill mini-games and amusements: the treasure-chest picture window (TZeb_ShowBmp), made on first use
// and opened in a mode (-1: only made).
class TAmusementServices {
 public:
  virtual ~TAmusementServices() = default;
  virtual void OpenTreasureChest(int32_t /*mode*/) = 0;
  // --- Slot machine, quiz and lantern riddle of the utility and service replies.
  // TDox_Laba.ShowResult when the slot machine window exists.
  virtual void ShowSlotMachineResult(uint16_t /*value*/) = 0;
  // The quiz window (TDox_StitchQA): whether it exists, made, registered and started in a mode with the
  // text, and closed when open.
  virtual bool QuizExists() = 0;
  virtual void StartQuiz(int32_t /*mode*/, const std::string& /*text*/) = 0;
  virtual void CloseQuiz() = 0;
  // The lantern-riddle handler (TDox_GuessLightHandler): whether it exists, made, its lanterns freed and
  // itself freed (FreeAll), and its operations; its current lantern number.
  virtual bool LanternRiddleExists() = 0;
  virtual void MakeLanternRiddle() = 0;
  virtual void FreeLanternRiddle() = 0;
  virtual void PlaceLanterns(const std::string& /*text*/) = 0;
  virtual void RemoveLantern(int32_t /*number*/) = 0;
  virtual void SetLanternValue(int32_t /*number*/, int32_t /*value*/) = 0;
  virtual void ShowLanternAnswers(const std::string& /*text*/) = 0;
  virtual int32_t CurrentLantern() = 0;
  // --- leisure: the treasure-digging window.
  // The treasure-digging window (TDox_Treasure): whether it exists; made, registered and opened with the
  // server's data (Open with flag 0).
  virtual bool TreasureWindowExists() = 0;
  virtual void OpenTreasureWindow(const std::string& /*data*/) = 0;
  // --- pickers: the slot machine (TZeb_Laba) hidden while the gamble's confirmation box is open and
  // shown again when it closes (its shown flag).
  virtual void SetSlotMachineShown(bool /*shown*/) = 0;
  // --- end pickers
  // Whether the online slot machine window (TKV_Online_Laba) exists; the item tooltip reads it.
  virtual bool OnlineSlotWindowExists() = 0;
  // --- lottery: the lottery card windows and the number lottery windows that message 151 fills.
  // The card prize window (TB_ChangeGiftForm): opened when missing (OpenForm); given the server's card
  // counts (SetCounts) and shown (ShowForm); one card added to prize 0..16 (AddCard, which tells the
  // prize won). The card choice window (TB_ChooseWordForm.OpenForm).
  virtual void OpenCardPrizeWindow() = 0;
  virtual void ShowCardPrizeCounts(const std::string& /*counts*/) = 0;
  virtual void AddCardPrize(int32_t /*prize*/) = 0;
  virtual void OpenCardChoiceWindow() = 0;
  // The card trade window (TB_ChangeWordForm): whether it is open; opened when missing and shown; the
  // own cards (records of card number 1.. and 16-bit count: SetOwnCards); the partner (SetPartnerName);
  // the partner's offer reset to "x 0" for every card, and one card's offer (card 0-based); the
  // confirmation marks of side 0 (own) or 1 (partner) (MarkConfirmed, MarkReconfirmed); a side's money
  // label; closed (CloseForm).
  virtual bool CardTradeWindowOpen() = 0;
  virtual void OpenCardTradeWindow() = 0;
  // The trade window made when missing and left hidden (the partner's agreement; the own counts show it).
  virtual void MakeCardTradeWindow() = 0;
  virtual void SetOwnCards(const std::string& /*records*/) = 0;
  virtual void SetCardTradePartner(int32_t /*personId*/) = 0;
  virtual void ResetPartnerCards() = 0;
  virtual void SetPartnerCard(int32_t /*card*/, uint16_t /*count*/) = 0;
  virtual void MarkCardTradeConfirmed(int32_t /*side*/) = 0;
  virtual void MarkCardTradeReconfirmed(int32_t /*side*/) = 0;
  virtual void SetCardTradeMoney(int32_t /*side*/, int32_t /*value*/) = 0;
  virtual void CloseCardTradeWindow() = 0;
  // The number lottery's ticket window, prize window and draw animation are commerce's
  // (TCommerceServices, its lottery and prizes blocks).
  // The lotto exchange window (TZeb_Lotto2): made and registered when missing, its prize lists filled
  // from the control panel's four exchange counts and shown (FillPrizeListsAndShow).
  virtual void ShowLottoExchange() = 0;
  // --- end lottery
  // --- family 189: the ticket slot machine (TDox_Laba), when it exists, takes the bonus prize's item id.
  virtual void SetSlotMachinePrize(uint16_t /*item*/) = 0;
  // --- end family 189
};
extern TAmusementServices* AmusementServices;

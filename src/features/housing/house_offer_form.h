// Tmav_TradeAnsForm, the answer window of an offer another player makes the own character: renting
// their house (the home handle's offerKind 0, 188/11) or buying their empty plot (offerKind 1, 188/35).
// Accept and refuse send the answer back (158/12, 158/27); a battle closes the window unanswered. At most
// one exists: made and registered by the first offer, freed when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/house_dialogs.h"
#include "ui/form.h"

class Tqo_Button;

class Tmav_TradeAnsForm : public Tqo_Form {
 public:
  static constexpr uint16_t kTextColour = 31;
  static constexpr uint16_t kAddressColour = 0xF800;
  static constexpr uint8_t kAccept = 1;
  static constexpr uint8_t kRefuse = 2;

  // At (300, 200), 194 × 133, border 8, "add001"; accept at (24, 150), refuse at (106, 150); hidden.
  Tmav_TradeAnsForm();
  ~Tmav_TradeAnsForm() override;

  // Fills the offer for the home handle's offerKind (a rent: `map` is the house floor; a plot sale: the
  // land map and `plot`), then focus and modality. The offerer's name changes only when the client
  // knows the player.
  void OpenOffer(int32_t map, int32_t offererId, uint8_t plot, int32_t newPrice);
  // Closes, then answers 1: a rent marks the own character the tenant of the house's listed records;
  // the money is lowered by the price when 0 <= price <= money (the server's later answers set it).
  void Accept();
  // Answers 2, then closes.
  void Refuse();
  void Close();

  // The texts of the offer kind; the colour of each.
  struct TOfferText {
    THouseDialogText text;
    uint16_t colour = kTextColour;
  };
  std::vector<TOfferText> Texts() const;
  void Paint() override;
  // While a battle runs the window closes itself unpainted; otherwise Paint and the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_Button* acceptButton = nullptr;
  Tqo_Button* refuseButton = nullptr;
  int16_t offerMap = 0;
  int32_t price = 0;
  int32_t offererId = 0;
  uint8_t plot = 0;
  std::string offererName;
  std::string address;

 private:
  void SendAnswer(uint8_t answer);
};

extern Tmav_TradeAnsForm* mav_TradeAnsForm;

// An offer arrived: the window made and registered on first use, then OpenOffer.
void ShowHouseTradeOffer(int32_t map, int32_t offererId, int32_t price, uint8_t plot);

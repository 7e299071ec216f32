// TDox_WorkerPop, the crew pop-up of the ship control window's station zones (who works at the masts,
// gun decks and repair rooms, who stands by, or the ship's place and time) and of the ship-line talk
// panel's place readout. A click on a listed person makes him the control window's private-talk target.
#pragma once

#include <cstdint>
#include <string>

#include "common/game_texts.h"
#include "ui/list_boxes.h"

// "一" .. "八" for 1..8.
extern const TextTable<1, 8> ChineseNumerals;

// The game time of the pop-up: " 3月  5日 子时 2刻" (the control panel's date line).
std::string WorkerPopGameTime();

class TDox_WorkerPop : public Tqo_PopForm {
 public:
  static constexpr uint8_t kMasts = 1;
  static constexpr uint8_t kGunDecks = 2;
  static constexpr uint8_t kRepairRooms = 3;
  static constexpr uint8_t kStandby = 4;
  static constexpr uint8_t kShipPlace = 5;
  static constexpr uint8_t kTalkPanelPlace = 7;

  // Place (181, 340), 435 × 130, background "seaf55"; hidden.
  TDox_WorkerPop();
  // Empties the owner's slot (the window manager may free its registered windows before their owner).
  ~TDox_WorkerPop() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The person id of the row under a screen point for the current kind (0 none or an empty place).
  int32_t PersonAt(int32_t x, int32_t y) const;
  // The text of row i (1-based) for kinds 1..4; empty for an empty place.
  std::string RowText(int32_t row) const;

  uint8_t kind = 0;
  // Kind 7: the talk panel's place text and the vessel's map point, set by the panel before it shows the
  // pop-up.
  std::string placeText;
  int32_t placeX = 0;
  int32_t placeY = 0;
  // The owner's pointer to this pop-up, or null.
  TDox_WorkerPop** ownerSlot = nullptr;
  int32_t mastIcon = -1;
  int32_t sailStrip = -1;
};

// The two attribute upgrade windows of the holy-beast menu, both titled "属性升级": Tzeb_WeapPowerAdd
// (an ancient weapon and an attribute crystal, sent as 0x31 0x72) and Tzeb_ZoneCompound (a zone necklace
// and its attribute stone, sent as 0x96 0xC8). Each has a list filled from the own bags, an item cell and
// a material cell; one instance of each, modal.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form.h"

class TDox_Grid;
class Tqo_Button;

// The item or material a cell holds.
struct TUpgradePiece {
  uint16_t item = 0;  // 0: none
  uint16_t secondValue = 0;
  uint8_t grade = 0;
};

// What the two windows share: the layout, the list, the two cells and the remembered pieces.
class TAttributeUpgradeForm : public Tqo_Form {
 public:
  TAttributeUpgradeForm(const char* listPicture, const char* itemLabel, const char* materialLabel);

  // FillList, then focused and modal.
  void ShowForm();
  void CloseForm();
  void CancelClick() { CloseForm(); }
  // Empties the four tabs and fills them from the own bags.
  virtual void FillList() = 0;
  // OK: the request when both pieces are remembered; the window closes either way.
  void Confirm();
  // An item dragged back into the list: always accepted; the cell that took such an item is emptied.
  bool AcceptListDrop(uint16_t item);

  void Paint() override;

  TDox_Grid* list = nullptr;
  TDox_Grid* itemCell = nullptr;
  TDox_Grid* materialCell = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;
  TUpgradePiece remembered;
  TUpgradePiece material;

 protected:
  virtual bool TakesItem(uint16_t item) const = 0;
  virtual bool TakesMaterial(uint16_t item) const = 0;
  virtual void SendRequest() = 0;
  // The global that holds the window, emptied when it closes.
  virtual void ForgetGlobal() = 0;
  // A bag slot into the list's tab.
  void ListSlot(int32_t tab, int32_t bag, int32_t index);

 private:
  std::string itemLabel_;
  std::string materialLabel_;
};

class Tzeb_WeapPowerAdd : public TAttributeUpgradeForm {
 public:
  Tzeb_WeapPowerAdd();
  ~Tzeb_WeapPowerAdd() override;

  void FillList() override;
  bool AcceptWeapon(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool AcceptCrystal(uint16_t item, uint16_t secondValue, uint8_t grade);

  // One of the five pieces of the six ancient-weapon series.
  static bool IsAncientWeapon(uint16_t item);
  // The scene in which the piece is listed (0 for other items).
  static int32_t PieceScene(uint16_t item);

 protected:
  bool TakesItem(uint16_t item) const override { return IsAncientWeapon(item); }
  bool TakesMaterial(uint16_t item) const override;
  void SendRequest() override;
  void ForgetGlobal() override;
};

class Tzeb_ZoneCompound : public TAttributeUpgradeForm {
 public:
  Tzeb_ZoneCompound();
  ~Tzeb_ZoneCompound() override;

  void FillList() override;
  bool AcceptNecklace(uint16_t item, uint16_t secondValue, uint8_t grade);
  bool AcceptStone(uint16_t item, uint16_t secondValue, uint8_t grade);

  // The necklace and the stone of a headquarters scene 9601..9613; false for any other scene.
  static bool ZonePieces(int32_t scene, uint16_t& necklace, uint16_t& stone);

 protected:
  bool TakesItem(uint16_t item) const override;
  bool TakesMaterial(uint16_t item) const override;
  void SendRequest() override;
  void ForgetGlobal() override;
};

extern Tzeb_WeapPowerAdd* zeb_WeapPowerAdd;
extern Tzeb_ZoneCompound* zeb_ZoneCompound;

// The holy-beast menu's openers: the window made and registered when none exists, then ShowForm.
void OpenWeaponPowerAdd();
void OpenZoneCompound();

// TDox_SuperPiLi, the storage bag window (the bag of plenty, item 58276, holding up to 100 items): store
// mode moves items from the four bags into it, withdraw mode takes items out; two item grids (the
// source on the left, the chosen items on the right), local checks of each move, and the chosen list
// sent on OK (152/173 store, 152/174 withdraw).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

class TDox_Grid;
class Tqo_Button;

// What the storage bag window reads of and asks of the world; the live one reads the own character,
// the item table and the commerce services, and sends through the message sender.
class TStorageBagWorld {
 public:
  virtual ~TStorageBagWorld() = default;
  virtual int32_t CurrentLoad();
  virtual int32_t MaxLoad();
  virtual int32_t CountCarriedSlots(bool skipBagFive);
  virtual bool RefuseActivatedItem(uint16_t item, uint16_t secondValue, uint8_t grade);
  virtual uint8_t TransferClass(uint16_t item);
  virtual uint8_t Weight(uint16_t item);
  virtual void SendGameCmd(uint8_t subCode, const std::string& body);
  virtual void SetStorageBagNotEmpty(bool flag);
  virtual void PostTickerNotice(const std::string& text);
};

class TDox_SuperPiLi : public Tqo_Form {
 public:
  static constexpr int32_t kStoreMode = 1;
  static constexpr int32_t kWithdrawMode = 2;
  static constexpr int32_t kCapacity = 100;
  static constexpr int32_t kCarriedSlotLimit = 300;
  static constexpr size_t kEntryBytes = 5;
  static constexpr uint16_t kStorageBagItem = 58276;

  // The world defaults to the live one (own character, item table, message sender).
  explicit TDox_SuperPiLi(int32_t openMode, TStorageBagWorld* world = nullptr);
  ~TDox_SuperPiLi() override;

  // The storage bag's contents from the server: whole 5-byte entries, at most 100; a partial entry at
  // the end and entries past 100 are left out. The window is focused and made modal.
  void Open(std::string_view contents);
  void Close();
  void Confirm();
  void ResetChoice();

  // Store mode.
  void StoreOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot);
  bool AcceptStore(uint16_t item);
  void UnchooseToBags(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot);
  bool AcceptBack();
  // Withdraw mode.
  void WithdrawOne(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot);
  bool AcceptWithdraw(uint16_t item);
  void UnchooseToStorage(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t slot);

  bool IsUnstorable(uint16_t item);
  // The non-empty slots of the right grid.
  int32_t ChosenCount() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  int32_t mode = kStoreMode;
  std::vector<std::string> storedList;
  int32_t remaining = kCapacity;
  int32_t cachedLoad = 0;
  TDox_Grid* leftGrid = nullptr;
  TDox_Grid* rightGrid = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* resetButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  Tqo_Button* sortButton = nullptr;

 private:
  int32_t StoredCount() const { return static_cast<int32_t>(storedList.size()); }
  void RecountRemaining(int32_t pending);
  // The store checks shared by the right-click and the drag: false after a notice.
  bool StoreAllowed(uint16_t item);
  // The load test of a withdraw: the chosen items' weight with the item's stays within the capacity.
  bool LoadAllows(uint16_t item);
  TStorageBagWorld* world_ = nullptr;
  bool ownsWorld_ = false;
};

extern TDox_SuperPiLi* dox_SuperPiLi;

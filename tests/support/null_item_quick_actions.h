// The do-nothing answers of `TQuickActionWorld` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "items/item_quick_actions.h"

class TNullQuickActionWorld : public TQuickActionWorld {
 public:
  TQuickSelection Selection() override { return {}; }
  int32_t MapNumber() override { return 0; }
  bool ContestRunning() override { return false; }
  bool NoDropSwitch() override { return false; }
  bool RefuseActivatedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {
    return false;
  }
  bool OwnSpotBlocked() override { return false; }
  bool WaistPackHasItems() override { return false; }
  int32_t OwnX() override { return 0; }
  int32_t OwnY() override { return 0; }
  int32_t Random(int32_t /*range*/) override { return 0; }
  std::vector<TQuickSlot> BagSlots(int32_t /*bag*/) override { return {}; }
  void RemoveItems(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                   int32_t /*count*/) override {}
  bool HoldsItem(uint16_t /*item*/) override { return false; }
  void LowerItemBonus(uint16_t /*item*/, int32_t /*amount*/) override {}
  uint8_t TransferClass(uint16_t /*item*/) override { return 0; }
  int32_t GearClass(uint16_t /*item*/) override { return 0; }
  bool IsSpecialEquipmentId(uint16_t /*item*/) override { return false; }
  bool MayPutLastOnShortcut() override { return true; }
  void PutKindOnShortcuts(bool /*ok*/, int32_t /*count*/) override {}
  bool HasGroundRoom(int32_t /*count*/) override { return true; }
  void ShowNormalItemFrame() override {}
  void PostTickerNotice(const std::string& /*text*/) override {}
  void AddChatLine(const std::string& /*text*/, uint8_t /*kind*/) override {}
  void AskNumber(const std::string& /*prompt*/, int32_t /*maximum*/,
                 std::function<void(bool, int32_t)> /*answer*/) override {}
  void AskOkCancel(const std::string& /*question*/, std::function<void(bool)> /*answer*/) override {}
  void SendDropItems(const std::vector<Tqo_MsgSender::TItemDrop>& /*drops*/) override {}
  void SendCartCmd(const std::string& /*body*/) override {}
  void HideMenu() override {}
  void CloseMenu() override {}
};

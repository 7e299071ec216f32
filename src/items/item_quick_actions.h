// The quick actions of an item (the bonus window's mode 4): put it on the short-cut bar, drop pieces on
// the ground, hand pieces to the system for recycling, count the pieces carried; the checks of each
// action, the drop request (message 13) and the recycle request (153 "#"), which also takes the pieces
// out of the local bags at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/msg_sender.h"

// The selection the inventory window's double click fills.
struct TQuickSelection {
  int32_t bag = 0;  // 1..4
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  int32_t count = 0;  // pieces of the variant carried; the recycle overwrites it with the confirmed count
};

// A bag slot as the quick actions read it.
struct TQuickSlot {
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  uint8_t state = 0;
};

// What the quick actions read of and ask of the world; the defaults refuse nothing and do nothing, so
// tests override only what they look at.
class TQuickActionWorld {
 public:
  virtual ~TQuickActionWorld() = default;
  // The inventory window's selection, which its double-clicked cell filled.
  virtual TQuickSelection Selection() = 0;
  virtual int32_t MapNumber() = 0;
  virtual bool ContestRunning() = 0;
  // The stage controller's no-drop switch (set and cleared by the server).
  virtual bool NoDropSwitch() = 0;
  virtual bool RefuseActivatedItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  // The placed-object manager exists and the own spot is blocked.
  virtual bool OwnSpotBlocked() = 0;
  virtual bool WaistPackHasItems() = 0;
  virtual int32_t OwnX() = 0;
  virtual int32_t OwnY() = 0;
  // A random number 0..range-1.
  virtual int32_t Random(int32_t /*range*/) = 0;
  virtual std::vector<TQuickSlot> BagSlots(int32_t /*bag*/) = 0;
  virtual void RemoveItems(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                           int32_t /*count*/) = 0;
  // Tqo_Role.TestItemCount (item, at least 1).
  virtual bool HoldsItem(uint16_t /*item*/) = 0;
  // Lowers the advanced-skill bonus total the item raises.
  virtual void LowerItemBonus(uint16_t /*item*/, int32_t /*amount*/) = 0;
  virtual uint8_t TransferClass(uint16_t /*item*/) = 0;
  virtual int32_t GearClass(uint16_t /*item*/) = 0;
  virtual bool IsSpecialEquipmentId(uint16_t /*item*/) = 0;
  // The inventory window's short-cut check (posts its refusal), its put-on answer, ground room and the
  // normal frame ("frm004", layout 2).
  virtual bool MayPutLastOnShortcut() = 0;
  virtual void PutKindOnShortcuts(bool /*ok*/, int32_t /*count*/) = 0;
  virtual bool HasGroundRoom(int32_t /*count*/) = 0;
  virtual void ShowNormalItemFrame() = 0;
  virtual void PostTickerNotice(const std::string& /*text*/) = 0;
  virtual void AddChatLine(const std::string& /*text*/, uint8_t /*kind*/) = 0;
  // The shared dialogs: a number (maximum) and an OK/Cancel question with tag 0.
  virtual void AskNumber(const std::string& /*prompt*/, int32_t /*maximum*/,
                         std::function<void(bool, int32_t)> /*answer*/) = 0;
  virtual void AskOkCancel(const std::string& /*question*/, std::function<void(bool)> /*answer*/) = 0;
  virtual void SendDropItems(const std::vector<Tqo_MsgSender::TItemDrop>& /*drops*/) = 0;
  virtual void SendCartCmd(const std::string& /*body*/) = 0;
  // The menu window is hidden (it stays for the answer) or closed.
  virtual void HideMenu() = 0;
  virtual void CloseMenu() = 0;
};

// The item variant's sort text: item id "%.5d", second value "%.5d", grade "%.3d".
std::string RecycleKey(uint16_t item, uint16_t secondValue, uint8_t grade);

class TItemQuickActions {
 public:
  static constexpr int32_t kMaxDropCount = 50;
  static constexpr uint16_t kBagExtensionItem = 40943;

  explicit TItemQuickActions(TQuickActionWorld& world) : world_(world) {}

  // The opener's text: name, "#@#", "(1..", count, ")"; builds the prompts, rows and count text.
  void Open(const TQuickSelection& selection, const std::string& text);
  // A row chosen (1..4); false when the menu stays open.
  bool ChoiceMade(int32_t choice);
  // The count's answer of the drop (choice 2) or recycle (choice 3).
  void DropCountAnswered(bool ok, int32_t count);
  void SendDropRequest(int32_t count);
  void RecycleAnswered(bool ok);
  // The recycle body of up to `count` pieces; the pieces grouped are removed from the bags.
  std::string BuildRecycleList(int32_t count);

  TQuickSelection selection;
  std::string name;
  std::array<std::string, 3> prompts;
  std::string countText;
  std::array<std::string, 4> rows;
  int32_t action = 0;  // 2 drop, 3 recycle: the count question in progress

 private:
  bool SlotMatchesRecycle(const TQuickSlot& slot) const;
  TQuickActionWorld& world_;
};

// The reward bag: up to 50 kinds of items that the server keeps aside for the player. Its handle
// (TVO_BackHandle) lives for the world stage with its window (TVO_BackFormReciveObj) and list
// (TVO_ListBoxBack); the player opens it with command 8035, asks for a refill at most once a minute
// (193/1/3) and claims entries one by one (193/1/2); the server answers with 93/1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/commerce/bank_windows.h"

// The reward bag's list: the bank's list with its own 2000 ms click limit, the hovered entry's item as
// tooltip, and no right click.
class TVO_ListBoxBack : public TVO_BankListBox {
 public:
  static constexpr uint32_t kClickMs = 2000;
  explicit TVO_ListBoxBack(Tqo_GrBasic* parent);
  void RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) override {}
  void ShowLineTooltip(int32_t line, int32_t x, int32_t y) override;
  bool TakeClick() override;

  uint32_t clickTick = 0;
  bool clickTaken = false;
};

class TVO_BackFormReciveObj : public Tqo_Form {
 public:
  static constexpr uint32_t kButtonMs = 2000;
  TVO_BackFormReciveObj();
  ~TVO_BackFormReciveObj() override;

  // Refresh button: at most once per 2000 ms (else "还未到刷新时间"), then the handle's refresh.
  void RefreshClicked();
  // The refresh time's text: "刷新时间:可刷新" once 60 s have passed since the last refresh request,
  // else "刷新时间:" + remaining whole seconds (at least 1) + "秒".
  static std::string RefreshTimeText();
  void Paint() override;

  TVO_ListBoxBack* list;  // children, owned by the window
  int32_t backgroundPicture = -1;
  uint32_t buttonTick = 0;
  bool buttonPressed = false;
};

class TVO_BackHandle {
 public:
  static constexpr int32_t kEntries = 50;
  static constexpr int32_t kLeastFreePlaces = 20;
  static constexpr uint32_t kRefreshMs = 60000;

  struct TEntry {
    uint32_t key = 0;
    uint32_t second = 0;  // not used by the client
    uint32_t item = 0;    // its low 16 bits name the item
    uint32_t count = 0;
  };

  // The world stage's start: timer cleared, first-open flag set, entries empty, window made and
  // registered.
  TVO_BackHandle();
  ~TVO_BackHandle();

  // Timer cleared, stored count 0, every entry empty.
  void Reset();
  // Command 8035: the conversation window hidden, the window shown and modal; the first open asks for a
  // refill, later ones redraw the list.
  void Open();
  // The window queued for hiding, modality ended, the conversation window hidden (also on 209).
  void CloseWindows();
  // Fewer than 20 free places: "背包已有物品,暂时无法刷新"; otherwise 193/1/3 once 60 s have passed
  // since the last request (the timer restarts), else "还未到刷新时间".
  void RequestRefresh();
  // The list drawn from entries 1..stored count; "您没有任何物品" when none.
  void FillList();
  // Message 93/1 (byte 0 the sub-family 1, byte 1 the result): 1 contents, 2 too early, 3 a claim.
  void HandleMessage(std::string_view body);
  // Result 1 from byte 2: the clear flag, the record count, the records (2-byte length, at least 16
  // bytes used); records shorter than 16 bytes are skipped, reading stops at the body's end.
  void LoadContents(std::string_view body);
  // Result 3: every occupied entry with the key removed, "恭喜您领取了" + name + "*" + count shown.
  void ClaimResult(int32_t key);
  bool AddEntry(const TEntry& entry);
  bool RemoveEntries(uint32_t key);
  // The first occupied entry (1..50) with the key; 0 for none.
  int32_t FindEntry(uint32_t key) const;
  void Compact();
  // The claim of entry 1..stored count (193/1/2 with its key and number).
  void Claim(int32_t entry);
  // Milliseconds since the last refresh request; none yet counts as long ago.
  uint32_t SinceRefresh() const;

  static bool Occupied(const TEntry& entry) { return entry.key != 0 && entry.item != 0; }
  TEntry& Entry(int32_t number) { return entries[static_cast<size_t>(number - 1)]; }

  int32_t storedCount = 0;
  std::array<TEntry, kEntries> entries{};
  bool firstOpen = true;
  uint32_t refreshTick = 0;  // FrameTick of the last refresh request
  bool refreshStarted = false;
  TVO_BackFormReciveObj* window = nullptr;  // owned by the handle
};

// The handle during the world stage; null otherwise.
extern TVO_BackHandle* VO_BackHandle;
void CreateRewardBag();
void FreeRewardBag();
// Command 8035's opener (nothing before the world stage).
void OpenRewardBag();
// Message 93 with sub-family 1, given by the notice family's handler.
void RewardBagMessage(std::string& body);

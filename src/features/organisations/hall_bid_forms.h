// The main halls' two read-only lists: TDox_OrgCompetePrice, the organisations bidding for one hall with
// their bids, and TDox_IntegrationRankOrg, the summit ranking of organisations with their scores. Both
// are shown modal; the bid list is freed by its close box, the ranking is kept and refilled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

// One bidder: name and bid as 180/1 sends them.
struct THallBid {
  std::string name;
  int64_t bid = 0;
};
// The records of 180/1 after the hall number: a length byte, the name, a signed 64-bit bid, until the body
// ends; a record cut short ends the list.
std::vector<THallBid> ReadHallBids(const std::string& records);

class TDox_OrgCompetePrice : public Tqo_Form {
 public:
  static constexpr int32_t kRowsShown = 11;
  static constexpr int32_t kRowTop = 110;
  static constexpr int32_t kRowPitch = 20;
  static constexpr int32_t kRowLeft = 80;
  static constexpr int32_t kRowRight = 504;
  static constexpr int32_t kThumbTop = 100;
  static constexpr int32_t kThumbBottom = 305;

  TDox_OrgCompetePrice();
  ~TDox_OrgCompetePrice() override;

  // Title, "k_name" and bid lines, row count and rows shown; then focused and modal.
  void Fill(int32_t hall, const std::vector<THallBid>& records);
  void LineUp();
  void LineDown();
  void PlaceThumb();
  void ThumbMoved();
  // Ends modality, leaves the window manager, is queued for freeing; the global is emptied.
  void Close();
  // The shown row (0-based) under a screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::string title;
  std::vector<std::string> names;
  std::vector<std::string> bids;
  int32_t rowCount = 0;
  int32_t rowsShown = 0;
  int32_t firstRow = 0;
  int32_t selected = -1;
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_Button* upArrow = nullptr;
  Tqo_Button* downArrow = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
};

class TDox_IntegrationRankOrg : public Tqo_Form {
 public:
  static constexpr int32_t kEntries = 700;
  struct TEntry {
    int32_t orgId = 0;
    int32_t score = 0;
  };

  TDox_IntegrationRankOrg();
  ~TDox_IntegrationRankOrg() override;

  // Entries 1..700 from the pairs while whole ones remain, the rest emptied; then focused and modal.
  void Fill(const std::string& pairs);
  // Rank, organisation name (or "无") and score (or "无") of entry n (1..700); false for an empty entry.
  bool RowTexts(int32_t n, std::string& name, std::string& score) const;

  void Paint() override;

  std::array<TEntry, kEntries> entries{};
  Tqo_CloseButton* closeBox = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
};

extern TDox_OrgCompetePrice* Dox_OrgCompetePrice;
extern TDox_IntegrationRankOrg* Dox_IntegrationRankOrg;

// 180/1: a new bid list for the hall unless one is open (then nothing changes).
void OpenHallBidList(int32_t hall, const std::string& records);
// 181/34: the one ranking window, made and registered on first use, refilled with the pairs.
void OpenOrgIntegrationRanking(const std::string& pairs);
// Frees both (the end of the program and tests).
void FreeHallBidForms();
// The frame the main halls' lists share (the bid list, the ranking, the siege schedule view): 599 x 422
// at (105, 65) with "alf001", hidden, its close box (555, 27) and its thumb (520, 100..305).
void MakeHallListFrame(Tqo_Form& window, Tqo_CloseButton*& closeBox, Tqo_ScrollButton*& thumb);

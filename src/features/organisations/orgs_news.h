// TDox_OrgsNews, the organisation war news: the war the own organisation is part of (who declared war on
// whom, who was asked for help, when it ends) and its allies, as a two-column list of eleven visible rows
// with a scroll thumb; WarNewsRecord, the 703-byte news the server sends (173/10).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/short_string.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_CloseButton;
class Tqo_ScrollButton;

#pragma pack(push, 1)
struct WarNewsRecord {
  static constexpr int32_t kAllies = 30;
  ShortString<20> allies[kAllies];  // empty ones are skipped
  ShortString<22> declaring;        // A, which declared war; empty: no war
  ShortString<22> declaredOn;       // B
  ShortString<22> helper;           // C, asked for help; empty: nobody
  uint8_t endTime[4];               // game time in quarters, least significant byte first; 0: none
};
#pragma pack(pop)
static_assert(sizeof(WarNewsRecord) == 703);
static_assert(offsetof(WarNewsRecord, declaring) == 630);
static_assert(offsetof(WarNewsRecord, helper) == 676);
static_assert(offsetof(WarNewsRecord, endTime) == 699);

// The record from the front of the bytes; a shorter body is zero-filled, bytes past 703 are ignored.
WarNewsRecord ReadWarNewsRecord(std::string_view bytes);

class TDox_OrgsNews : public Tqo_Form {
 public:
  static constexpr int32_t kVisibleRows = 11;
  static constexpr int32_t kThumbTop = 100;
  static constexpr int32_t kThumbBottom = 305;
  static constexpr size_t kOrgColumnBytes = 26;
  static constexpr size_t kStatusBytes = 81;

  // At (105, 65), 599 × 422, no border, hidden; nothing selected, top row 0.
  TDox_OrgsNews();
  // Empties Dox_OrgsNews when it points here.
  ~TDox_OrgsNews() override;

  // The month, day, double-hour and quarter of a game time in quarters, as "2月2日卯时0刻"; empty for 0.
  // No padding.
  static std::string GameTimeText(uint32_t quarters);

  // The record from the bytes, the rows built from it against the own organisation's name; selection
  // and scrolling start again; focused (shown) and modal.
  void ShowNews(std::string_view bytes);
  // The rows of the record seen from the organisation named `own`.
  void BuildRows(const std::string& own);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();
  // Ends the modality and frees the window.
  void Close();

  void Paint() override;
  // A click on a visible row selects it; a click in the thumb's track above the thumb scrolls up, below
  // it down.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t titlePicture = -1;
  Tqo_Button* upArrow;  // children, owned by the window
  Tqo_Button* downArrow;
  Tqo_ScrollButton* thumb;
  Tqo_CloseButton* closeBox;
  int32_t rowCount = 0;
  int32_t selectedRow = -1;
  int32_t visibleRows = 0;
  int32_t topRow = 0;
  std::vector<std::string> orgColumn;
  std::vector<std::string> statusColumn;
  WarNewsRecord record{};

 private:
  // The visible row whose line holds the screen point; -1 for none.
  int32_t VisibleRowAt(int32_t x, int32_t y) const;
};

// The news window while it exists.
extern TDox_OrgsNews* Dox_OrgsNews;
// 173/10: the one news window, made and registered when absent, shows the news (a second message
// replaces the shown news).
void OpenOrgsNewsWindow(std::string_view bytes);

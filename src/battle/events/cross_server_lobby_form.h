// TZeb_WCGForm, the cross-server lobby: the open battle tables of the lobby table, fourteen rows at a
// time, with joining a table and creating one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/events/cross_server_rows.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_ScrollButton;

class TZeb_WCGForm : public Tqo_Form {
 public:
  static constexpr int32_t kPageRows = 14;
  static constexpr int32_t kThumbTop = 42;
  static constexpr int32_t kThumbTravel = 303;  // the thumb moves between 42 and 345

  // At (280, 40), 500 × 450, border 8, the second frame set; buttons, arrows and the thumb; hidden.
  TZeb_WCGForm();
  ~TZeb_WCGForm() override;

  // The lists rebuilt, then shown and focused.
  void Open();
  // The six lists from the lobby table's records 1..500 that have a creator: the creator's name as the
  // person in sight shows it (else the stored name), the table name, current and maximum counts, the
  // creator id and the one server label; then the row count, the rows shown and the thumb.
  void RefreshList();
  // Join: the selected table's creator id asked for (49, "!"), unless nothing is listed or selected or
  // the table is full.
  void Join();
  // Create: a table name asked for, cleaned of forbidden words and confirmed before it is sent.
  void Create();
  // The typed name (the text box's answer) and the confirmation's answer.
  void AnswerTableName(bool ok, const std::string& text);
  void ConfirmTableName(bool ok, const std::string& name);
  // Close: lists cleared, the pointer action ended, off the window manager and freed.
  void CloseLobby();
  // The arrows and the thumb.
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();

  void Paint() override;
  // A click on a shown row selects it; anywhere else clears the selection.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The shown row (0..13) under the screen point, -1 for none.
  int32_t ShownRowAt(int32_t x, int32_t y) const;

  std::vector<std::string> serverLabels;
  std::vector<std::string> playerNames;
  std::vector<std::string> tableNames;
  std::vector<int32_t> currentCounts;
  std::vector<int32_t> maximumCounts;
  std::vector<int32_t> creatorIds;
  TCrossServerRows rows{.pageRows = kPageRows, .travel = kThumbTravel};
  int32_t selected = -1;

  Tqo_Button* joinButton = nullptr;
  Tqo_Button* createButton = nullptr;
  Tqo_Button* closeButton = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;

 private:
  void PlaceThumb();
};

// The lobby while it exists; null otherwise.
extern TZeb_WCGForm* Zeb_WCGForm;

// The label every lobby row shows: the creator name stored in record 1 of the lobby table up to its
// first "(", or its first 9 bytes (whole characters) when it has none.
std::string CrossServerLobbyLabel();
// NPC 41246: the lobby made and registered when absent, rebuilt and focused.
void OpenCrossServerLobby();

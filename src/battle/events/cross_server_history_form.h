// TZeb_WCGHistoryForm, the results of the cross-server battles: the ranking board, the search for one
// player's record on a chosen server, and the record list of a query. The servers offered for the search
// come from server.ini.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/events/cross_server_rows.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class Tqo_ScrollButton;
struct TLobbyRankingRecord;

class TZeb_WCGHistoryForm : public Tqo_Form {
 public:
  static constexpr uint8_t kRankingMode = 0;
  static constexpr uint8_t kSearchMode = 1;
  static constexpr uint8_t kRecordMode = 2;
  static constexpr int32_t kThumbTop = 84;
  static constexpr int32_t kNoSearch = -2;
  static constexpr int32_t kNotFound = -1;

  // At (280, 80), 300 × 400, border 8, the second frame set; arrows, close box, thumb, search button and
  // editor; hidden.
  TZeb_WCGHistoryForm();
  ~TZeb_WCGHistoryForm() override;

  // From the history table: mode 0 the ranking board of at most `limit` rows, mode 1 the search.
  void ShowRanking(int32_t mode, int32_t limit);
  // Mode 2 with the given whole 59-byte records.
  void ShowQueryResult(int32_t count, std::string_view records);
  // The search button: the typed name looked for on the selected server.
  void Search();
  // The close box: lists cleared, out of modality, off the window manager and freed.
  void CloseWindow();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();

  void Paint() override;
  // Any click clears the server selection; in the search a click on a server row selects it.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The shown server row under the screen point, -1 for none.
  int32_t ServerRowAt(int32_t x, int32_t y) const;

  uint8_t mode = kRankingMode;
  std::vector<std::string> lineTexts;
  std::vector<std::string> serverTexts;
  std::vector<int32_t> wins;
  std::vector<int32_t> losses;
  std::vector<int32_t> ranks;
  std::vector<std::string> servers;
  TCrossServerRows rows{.pageRows = 14, .travel = 320};
  int32_t selectedServer = -1;
  int32_t searchResult = kNoSearch;

  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  Tqo_Button* closeBox = nullptr;
  Tqo_Button* searchButton = nullptr;
  Tqo_ScrollButton* thumb = nullptr;
  Tqo_Editor* editor = nullptr;

 private:
  // Every list emptied, the rows and the thumb reset for the mode.
  void BeginFill(uint8_t newMode);
  void AddRow(const TLobbyRankingRecord& record, std::string lineText, int32_t rank);
  // The search button and the editor out of reach (zero bounds) outside the search.
  void HideSearchControls();
  void FinishFill();
  void PlaceThumb();
  void PaintRows();
  void PaintSearch(int32_t mouseX, int32_t mouseY);
};

// The history window while it exists; null otherwise.
extern TZeb_WCGHistoryForm* Zeb_WCGHistoryForm;

// The servers the search offers: of each line of server.ini, the text before its first "*" cut to 5
// bytes (whole characters); a missing or unreadable file gives none.
std::vector<std::string> ReadHistoryServers();
// The history window made and registered when absent.
TZeb_WCGHistoryForm& EnsureHistoryWindow();

// The cross-server history window: the ranking board, the search on a chosen server and the record list.
#include "battle/events/cross_server_history_form.h"

#include <algorithm>
#include <cstring>

#include "battle/events/cross_server_lobby.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "media/server_list_file.h"
#include "platform/exceptions.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows ranking records as a scrolling board, or searches them locally by player name and server.
// A fill runs BeginFill, AddRow per record, the placing or hiding of the search controls, then
// FinishFill, which sets up scrolling and shows the window. Records come from CrossServerLobby or,
// for a query result, from a received block of bytes. The row vectors are parallel and share one
// index. In search mode the scroll state counts servers instead of records, so the painting and
// hit-testing methods depend on the mode.
TZeb_WCGHistoryForm* Zeb_WCGHistoryForm = nullptr;

namespace {

// Search compares these cut names with the results of CrossServerShortName for equality, so both
// ways of shortening must give the same bytes.
constexpr size_t kHistoryServerBytes = 5;
// The board has room for 14 rows and the search for 8 servers; the thumb travel and the down
// button's position change along with them in BeginFill.
constexpr int32_t kHistoryBoardRows = 14;
constexpr int32_t kHistorySearchRows = 8;
constexpr int32_t kHistoryBoardTravel = 320;
constexpr int32_t kHistorySearchTravel = 204;
constexpr int32_t kHistoryRowTop = 80;
constexpr int32_t kHistoryRowStep = 21;
constexpr int32_t kHistoryEditorBytes = 16;
constexpr uint16_t kHistoryTitleInk = 0xF800;
constexpr uint16_t kHistoryHeadInk = 0x0540;
constexpr uint16_t kHistoryBlue = 0x001F;
constexpr uint16_t kHistoryYellow = 0xFFE0;
constexpr uint16_t kHistoryRed = 0xF800;
constexpr uint16_t kHistoryPromptInk = 0x0841;
constexpr uint8_t kHistoryLargeFont = 2;
// Used to right-align numbers by their digit count.
constexpr int32_t kHistoryByteWidth = 8;

// Registers the factory through its initialiser, before the window is asked for by name.
const bool kCrossServerHistoryRegistered =
    RegisterWindowFactory("TZeb_WCGHistoryForm", []() -> Tqo_GrBasic* { return new TZeb_WCGHistoryForm; });

Tqo_Button* MakeHistoryButton(TZeb_WCGHistoryForm& window, int32_t x, int32_t y, int32_t width,
                              int32_t height, std::string_view picture) {
  auto* button = new Tqo_Button(&window);
  PlaceCrossServerChild(window, *button, x, y, width, height);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

void DrawHistoryText(int32_t x, int32_t y, uint16_t ink, const std::string& text, int32_t width = 300,
                     uint8_t style = 0) {
  DrawWidgetText(0, x, y, 1, ink, 0, width, 20, text, style);
}

void DrawHistoryLarge(int32_t x, int32_t y, uint16_t ink, const std::string& text) {
  DrawWidgetText(kHistoryLargeFont, x, y, 1, ink, 0, 300, 18, text);
}

}  // namespace

std::vector<std::string> ReadHistoryServers() {
  std::vector<std::string> names;
  // The order of the file is kept, because selectedServer is an index into this list. A failure
  // halfway discards the names already read, and other exception types pass through.
  try {
    for (const TServerLine& line : ServerListFile())
      names.push_back(CutToWholeCharacters(line.name, kHistoryServerBytes));
  } catch (const EInOutError&) {
    // Without server.ini the search offers no server.
    names.clear();
  }
  return names;
}

TZeb_WCGHistoryForm::TZeb_WCGHistoryForm() {
  SetBorder(8);
  titleHeight = 0;
  UseFrameStyle2();
  SetBounds(280, 80, 300, 400);
  upButton = MakeHistoryButton(*this, 300, 72, 12, 12, "scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = MakeHistoryButton(*this, 300, 350, 12, 12, "scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  closeBox = MakeHistoryButton(*this, 300, 6, 16, 16, "cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  searchButton =
      MakeHistoryButton(*this, 120, 160, 70, 30, IsSimplifiedChinese(false) ? "clrball7" : "clrball6");
  searchButton->onClick = [this](TObject*, int32_t) { Search(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->pictureId = FindInterfacePictureId("cser_2");
  PlaceCrossServerChild(*this, *thumb, 298, kThumbTop, 15, 27);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  editor = new Tqo_Editor(this);
  PlaceCrossServerChild(*this, *editor, 40, 116, 150, 32);
  editor->SetMaxLength(kHistoryEditorBytes);
  editor->textColor = kHistoryYellow;
  editor->backColor = 0;
  // Starts hidden; FinishFill shows it once there are rows to draw.
  visible = false;
}

TZeb_WCGHistoryForm::~TZeb_WCGHistoryForm() {
  // An instance made by the factory may not be the one the global points to, and its end must
  // leave the global alone.
  if (Zeb_WCGHistoryForm == this) Zeb_WCGHistoryForm = nullptr;
}

// Empties the rows together with selectedServer and searchResult, since both are indices that
// would otherwise point into old data. CloseWindow uses it too, to drop the contents.
void TZeb_WCGHistoryForm::BeginFill(uint8_t newMode) {
  mode = newMode;
  lineTexts.clear();
  serverTexts.clear();
  wins.clear();
  losses.clear();
  ranks.clear();
  servers.clear();
  selectedServer = -1;
  searchResult = kNoSearch;
  // Replacing the whole object also discards the scroll position of the previous fill.
  rows = TCrossServerRows{.pageRows = mode == kSearchMode ? kHistorySearchRows : kHistoryBoardRows,
                          .travel = mode == kSearchMode ? kHistorySearchTravel : kHistoryBoardTravel};
  PlaceCrossServerChild(*this, *downButton, 300, mode == kSearchMode ? 230 : 350, 12, 12);
  thumb->SetMinPos(0);
  thumb->SetMaxPos(0);
}

// The one place that adds to the row vectors. All five grow together, which lets the painting
// methods use one index without checking each vector.
void TZeb_WCGHistoryForm::AddRow(const TLobbyRankingRecord& record, std::string lineText, int32_t rank) {
  lineTexts.push_back(std::move(lineText));
  serverTexts.push_back(CrossServerShortName(record.ServerName.str()));
  wins.push_back(int32_t{record.Wins});
  losses.push_back(int32_t{record.Losses});
  ranks.push_back(rank);
}

// The controls are shrunk to nothing instead of destroyed, because a later search fill on the same
// window places them again.
void TZeb_WCGHistoryForm::HideSearchControls() {
  searchButton->SetBounds(0, 0, 0, 0);
  editor->SetBounds(0, 0, 0, 0);
}

void TZeb_WCGHistoryForm::FinishFill() {
  // The search scrolls its server list; the other modes scroll their rows.
  rows.Reset(static_cast<int32_t>(mode == kSearchMode ? servers.size() : lineTexts.size()));
  // The thumb goes back to its start before its top is read as the lower limit. Reading the top of
  // a scrolled thumb would shift the whole range down by that amount.
  PlaceCrossServerChild(*this, *thumb, 298, kThumbTop, 15, 27);
  thumb->SetMinPos(thumb->top);
  // Gives a range of 320 pixels for the boards and 204 for the search.
  thumb->SetMaxPos(thumb->top + rows.travel);
  PlaceThumb();
  ShowCrossServerWindow(*this);
}

void TZeb_WCGHistoryForm::ShowRanking(int32_t newMode, int32_t limit) {
  // The search takes in every present record and ignores the limit. Any mode number other than
  // kSearchMode shows the ranking.
  if (newMode == kSearchMode) {
    BeginFill(kSearchMode);
    for (int32_t number = 1; number <= TCrossServerLobby::kRankingRecords; ++number) {
      const TLobbyRankingRecord& record = CrossServerLobby.RankingRecord(number);
      // The line is the bare player name, because Search compares it with the typed text; the
      // other fills put the server in front.
      if (record.Present != 0) AddRow(record, record.PlayerName.str(), record.Rank);
    }
    // Has to be read before FinishFill, which sizes the scrolling by the number of servers.
    servers = ReadHistoryServers();
    PlaceCrossServerChild(*this, *searchButton, 120, 160, 70, 30);
    PlaceCrossServerChild(*this, *editor, 40, 116, 150, 32);
    FinishFill();
    if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(editor);
    return;
  }
  BeginFill(kRankingMode);
  int32_t shown = 0;
  // The limit counts records shown, not slots visited. With slots 1 and 3 present and slot 2
  // empty, the two rows are numbered 1 and 2, whatever Rank the records hold.
  for (int32_t number = 1; number <= TCrossServerLobby::kRankingRecords && shown < limit; ++number) {
    const TLobbyRankingRecord& record = CrossServerLobby.RankingRecord(number);
    if (record.Present == 0) continue;
    ++shown;
    AddRow(record, CrossServerShortName(record.ServerName.str()) + "  " + record.PlayerName.str(), shown);
  }
  HideSearchControls();
  FinishFill();
}

void TZeb_WCGHistoryForm::ShowQueryResult(int32_t count, std::string_view records) {
  BeginFill(kRecordMode);
  // Takes the smaller of the announced count and the whole records received: a count of 10 with
  // bytes for three and a half records gives 3. A negative count becomes 0 first, since the
  // unsigned cast would make it huge.
  const size_t whole =
      std::min(static_cast<size_t>(std::max(count, 0)), records.size() / sizeof(TLobbyRankingRecord));
  for (size_t i = 0; i < whole; ++i) {
    TLobbyRankingRecord record;
    // Copied out because the bytes need not be aligned for the record type.
    std::memcpy(&record, records.data() + i * sizeof record, sizeof record);
    AddRow(record, CrossServerShortName(record.ServerName.str()) + "  " + record.PlayerName.str(),
           record.Rank);
  }
  HideSearchControls();
  FinishFill();
}

void TZeb_WCGHistoryForm::Search() {
  if (mode != kSearchMode) return;
  // Cleared first, so an attempt refused for want of a server or a name also removes the previous
  // result.
  searchResult = kNoSearch;
  if (selectedServer < 0 || selectedServer >= static_cast<int32_t>(servers.size())) {
    PostTicker(GB("请选择伺服器"));
    return;
  }
  const std::string name = editor->Text();
  if (name.empty()) {
    PostTicker(GB("请输入正确名称"));
    return;
  }
  // Assumes a miss, which a match overwrites. A miss keeps the chosen server and the typed name,
  // so the player can correct them; a match clears both.
  searchResult = kNotFound;
  const std::string& server = servers[static_cast<size_t>(selectedServer)];
  for (size_t row = 0; row < lineTexts.size(); ++row) {
    // Both must match exactly, and the first matching row wins.
    if (lineTexts[row] != name || serverTexts[row] != server) continue;
    selectedServer = -1;
    editor->Clear();
    searchResult = static_cast<int32_t>(row);
    return;
  }
}

void TZeb_WCGHistoryForm::CloseWindow() {
  BeginFill(mode);
  // Emptied before the window is retired, so the next EnsureHistoryWindow makes a new one.
  if (Zeb_WCGHistoryForm == this) Zeb_WCGHistoryForm = nullptr;
  RetireCrossServerWindow(*this);
}

// The arrows move the rows and then set the thumb to match; dragging works the other way, from the
// thumb to the rows.
void TZeb_WCGHistoryForm::ScrollUp() {
  rows.Up();
  PlaceThumb();
}

void TZeb_WCGHistoryForm::ScrollDown() {
  rows.Down();
  PlaceThumb();
}

void TZeb_WCGHistoryForm::ThumbMoved() {
  // Passes the distance from the top of the range, the same measure that PlaceThumb adds back.
  rows.FollowThumb(thumb->top - thumb->minPosition);
}

void TZeb_WCGHistoryForm::PlaceThumb() {
  thumb->top = thumb->minPosition + rows.ThumbOffset();
}

int32_t TZeb_WCGHistoryForm::ServerRowAt(int32_t x, int32_t y) const {
  if (mode != kSearchMode) return -1;
  for (int32_t i = 0; i < rows.RowsShown(); ++i) {
    const int32_t rowTop = top + kHistoryRowTop + kHistoryRowStep * i;
    // The result is an index into servers, not a screen row: with firstShown at 3, a point 105
    // below the window's top lies in the second row and gives 4. Rows are 16 pixels high on a step
    // of 21, so the gaps give -1.
    if (WithinCrossServerBox(x, y, left + 240, rowTop, left + 300, rowTop + 16)) return rows.firstShown + i;
  }
  return -1;
}

void TZeb_WCGHistoryForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // A click beside the server names therefore drops the choice.
  selectedServer = -1;
  const int32_t row = ServerRowAt(x, y);
  if (row >= 0) selectedServer = row;
}

void TZeb_WCGHistoryForm::Paint() {
  const int32_t frame = FindInterfacePictureId("ash004");
  DrawInterfacePicture(frame, left, top, true);
  // Draws the picture's right 100 columns again from x 240, which carries the frame on to x 340,
  // behind the server names and the scroll bar.
  DrawInterfacePicturePart(frame, left + 240, top, TRect{200, 0, 300, 400}, true);
  DrawWidgetText(kHistoryLargeFont, left + 82 + 10 * mode, top + 20, 1, kHistoryTitleInk, 0, 192, 18,
                 mode == kRankingMode ? GB("【武林风云榜】") : GB("【个人战绩】"));
  // Without a window manager the mouse counts as -1, -1, which hits no server row.
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  if (mode == kSearchMode) {
    PaintSearch(mouseX, mouseY);
  } else {
    PaintRows();
  }
}

void TZeb_WCGHistoryForm::PaintRows() {
  DrawHistoryText(left + 16, top + 56, kHistoryHeadInk, GB("名次"), 300, 1);
  DrawHistoryText(left + 60, top + 56, kHistoryHeadInk, GB("伺服器"), 300, 1);
  DrawHistoryText(left + 140, top + 56, kHistoryHeadInk, GB("玩家名称"), 300, 1);
  DrawHistoryText(left + 254, top + 56, kHistoryHeadInk, GB("胜利场数"), 300, 1);
  for (int32_t i = 0; i < rows.RowsShown(); ++i) {
    const size_t row = static_cast<size_t>(rows.firstShown + i);
    const int32_t y = top + kHistoryRowTop + kHistoryRowStep * i;
    const std::string rank = Format("%d", ranks[row]);
    const std::string won = Format("%d", wins[row]);
    // Right-aligned to x 40: a rank of 12 is two bytes wide and starts at 24. The wins end at x
    // 290 in the same way.
    DrawHistoryText(left + 40 - kHistoryByteWidth * static_cast<int32_t>(rank.size()), y, kHistoryBlue, rank);
    DrawHistoryText(left + 60, y, kHistoryBlue, lineTexts[row]);
    DrawHistoryText(left + 290 - kHistoryByteWidth * static_cast<int32_t>(won.size()), y, kHistoryBlue, won);
  }
}

void TZeb_WCGHistoryForm::PaintSearch(int32_t mouseX, int32_t mouseY) {
  DrawInterfacePicturePart(FindInterfacePictureId("sghost03"), left + 35, top + 120, TRect{0, 0, 175, 34},
                           true);
  DrawHistoryText(left + 36, top + 100, kHistoryPromptInk, GB("请输入欲查询的玩家名称"));
  DrawHistoryText(left + 220, top + 56, kHistoryPromptInk, GB("请选择伺服器"));
  const int32_t hovered = ServerRowAt(mouseX, mouseY);
  for (int32_t i = 0; i < rows.RowsShown(); ++i) {
    const int32_t row = rows.firstShown + i;
    const int32_t y = top + kHistoryRowTop + kHistoryRowStep * i;
    const std::string& server = servers[static_cast<size_t>(row)];
    // Hovering takes precedence, so the chosen server loses its own colours while the mouse is on
    // it.
    if (row == hovered) {
      DrawWidgetText(0, left + 240, y, 0, kHistoryYellow, kHistoryRed, 100, 20, server);
    } else if (row == selectedServer) {
      DrawWidgetText(0, left + 240, y, 1, kHistoryYellow, 0, 100, 20, server, 1);
    } else {
      DrawWidgetText(0, left + 240, y, 1, kHistoryBlue, 0, 100, 20, server);
    }
  }
  if (searchResult == kNotFound) {
    // With kNoSearch neither branch applies and the result area stays empty.
    DrawHistoryLarge(left + 70, top + 220, kHistoryBlue, GB("查无此玩家"));
  } else if (searchResult >= 0 && searchResult < static_cast<int32_t>(lineTexts.size())) {
    const size_t row = static_cast<size_t>(searchResult);
    DrawHistoryLarge(left + 30, top + 255, kHistoryBlue, lineTexts[row]);
    DrawHistoryLarge(left + 30, top + 285, kHistoryBlue, GB("胜利场数") + GB("：") + Format("%d", wins[row]));
    DrawHistoryLarge(left + 30, top + 315, kHistoryBlue,
                     GB("败战场数") + GB("：") + Format("%d", losses[row]));
    // The search fill keeps the record's own Rank, and a value below 1 is shown as not ranked.
    if (ranks[row] < 1) {
      DrawHistoryLarge(left + 30, top + 345, kHistoryRed, GB("并未排上名次"));
    } else {
      DrawHistoryLarge(left + 30, top + 345, kHistoryBlue, GB("名次") + GB("：") + Format("%d", ranks[row]));
    }
  }
}

// Makes the window without filling it; ShowRanking or ShowQueryResult has to follow before it
// appears.
TZeb_WCGHistoryForm& EnsureHistoryWindow() {
  if (Zeb_WCGHistoryForm == nullptr) {
    Zeb_WCGHistoryForm = new TZeb_WCGHistoryForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Zeb_WCGHistoryForm);
  }
  return *Zeb_WCGHistoryForm;
}

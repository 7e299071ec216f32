// The cross-server lobby: its rows from the lobby table, scrolling, joining and creating a table.
#include "battle/events/cross_server_lobby_form.h"

#include <algorithm>

#include "actors/persons/man.h"
#include "battle/events/cross_server_lobby.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the taken tables of CrossServerLobby as a scrolled list and turns clicks into join and
// create requests. RefreshList copies the tables into six parallel lists, and painting, selecting
// and joining work on those copies until the next refresh. TCrossServerRows keeps the scroll
// position, which PlaceThumb carries to the thumb and ThumbMoved reads back from it. Creating a
// table runs through two dialogs whose answers return by way of the global pointer, so an answer
// that arrives after the lobby has closed is dropped.
TZeb_WCGForm* Zeb_WCGForm = nullptr;

namespace {

constexpr uint8_t kLobbyJoinCode = 33;    // "!"
constexpr uint8_t kLobbyCreateCode = 39;  // "'"
constexpr size_t kLobbyTableNameBytes = 16;
constexpr size_t kLobbyLabelBytes = 9;
constexpr int32_t kLobbyRowTop = 80;
constexpr int32_t kLobbyRowStep = 21;
constexpr int32_t kLobbyRowLeft = 45;
constexpr int32_t kLobbyRowRight = 450;
constexpr int32_t kLobbyRowDepth = 16;
constexpr uint16_t kLobbyTitleInk = 0x07FF;
constexpr uint16_t kLobbyEmptyInk = 0xF81F;
constexpr uint16_t kLobbyHeadInk = 0xFE04;
constexpr uint16_t kLobbyYellow = 0xFFE0;
constexpr uint16_t kLobbyRed = 0xF800;
constexpr uint16_t kLobbyWhite = 0xFFFF;
constexpr uint8_t kLobbyLargeFont = 2;
constexpr int32_t kLobbyByteWidth = 8;

// The constant exists for its initialiser, which registers the factory during static
// initialisation.
const bool kCrossServerLobbyRegistered =
    RegisterWindowFactory("TZeb_WCGForm", []() -> Tqo_GrBasic* { return new TZeb_WCGForm; });

Tqo_Button* MakeLobbyButton(TZeb_WCGForm& lobby, int32_t x, int32_t y, int32_t width, int32_t height,
                            std::string_view picture) {
  auto* button = new Tqo_Button(&lobby);
  PlaceCrossServerChild(lobby, *button, x, y, width, height);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// A lobby row's text: line height 20, width 192, style 1.
void DrawLobbyText(int32_t x, int32_t y, uint16_t ink, uint16_t back, bool withBack,
                   const std::string& text) {
  DrawWidgetText(0, x, y, withBack ? 0 : 1, ink, back, 192, 20, text, 1);
}

}  // namespace

std::string CrossServerLobbyLabel() {
  const std::string creator = CrossServerLobby.Table(1).OwnerName.str();
  // "Abc(Def)" gives "Abc"; a name that starts with the bracket gives an empty label.
  const size_t bracket = creator.find('(');
  if (bracket != std::string::npos) return creator.substr(0, bracket);
  return CutToWholeCharacters(creator, kLobbyLabelBytes);
}

TZeb_WCGForm::TZeb_WCGForm() {
  SetBorder(8);
  titleHeight = 0;
  UseFrameStyle2();
  // Frame and bounds are set before the children are made, because PlaceCrossServerChild works
  // from the window's position and client origin.
  SetBounds(280, 40, 500, 450);
  const bool simplified = IsSimplifiedChinese(false);
  joinButton = MakeLobbyButton(*this, 38, 390, 95, 32, simplified ? "cser_15" : "cser_9");
  joinButton->onClick = [this](TObject*, int32_t) { Join(); };
  createButton = MakeLobbyButton(*this, 202, 390, 95, 32, simplified ? "cser_16" : "cser_10");
  createButton->onClick = [this](TObject*, int32_t) { Create(); };
  closeButton = MakeLobbyButton(*this, 365, 390, 95, 32, simplified ? "cser_17" : "cser_11");
  closeButton->onClick = [this](TObject*, int32_t) { CloseLobby(); };
  upButton = MakeLobbyButton(*this, 455, 32, 12, 12, "scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = MakeLobbyButton(*this, 455, 370, 12, 12, "scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->pictureId = FindInterfacePictureId("cser_2");
  PlaceCrossServerChild(*this, *thumb, 453, kThumbTop, 15, 27);
  // The limits come from the placed top, not from kThumbTop, since placing has already taken the
  // client origin off. Scroll offsets are measured from this minimum.
  thumb->SetMinPos(thumb->top);
  thumb->SetMaxPos(thumb->top + kThumbTravel);
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  visible = false;
}

TZeb_WCGForm::~TZeb_WCGForm() {
  // The window is freed later than it is closed, and a new lobby may exist by then; the test keeps
  // the old one from clearing the new one's pointer.
  if (Zeb_WCGForm == this) Zeb_WCGForm = nullptr;
}

void TZeb_WCGForm::Open() {
  RefreshList();
  ShowCrossServerWindow(*this);
}

// All six lists must grow together, as one row index reads them all. Free tables are skipped, so a
// row index is not a table number: with tables 1 and 3 taken, row 1 is table 3.
void TZeb_WCGForm::RefreshList() {
  serverLabels.clear();
  playerNames.clear();
  tableNames.clear();
  currentCounts.clear();
  maximumCounts.clear();
  creatorIds.clear();
  const std::string label = CrossServerLobbyLabel();
  for (int32_t number = 1; number <= TCrossServerLobby::kTables; ++number) {
    const TLobbyTable& table = CrossServerLobby.Table(number);
    if (table.OwnerId == 0) continue;
    const Tqo_Man* creator = CrossServerPerson(table.OwnerId);
    serverLabels.push_back(label);
    playerNames.push_back(creator != nullptr ? creator->GetName() : table.OwnerName.str());
    tableNames.push_back(table.GameName.str());
    currentCounts.push_back(table.PlayerCount);
    maximumCounts.push_back(table.PlayerLimit);
    // The braces make a copy, because a field of a packed struct cannot be bound to the reference
    // push_back takes.
    creatorIds.push_back(int32_t{table.OwnerId});
  }
  // Reset keeps the scroll position as far as the new count allows, so a refresh does not jump
  // back to the top.
  rows.Reset(static_cast<int32_t>(creatorIds.size()));
  if (selected >= rows.rowCount) selected = -1;
  PlaceThumb();
}

// Each test relies on the one before: the counts may be indexed only once the selection is known
// to be a valid row. The counts are those of the last refresh; 16 of 16 is refused here without a
// request.
void TZeb_WCGForm::Join() {
  if (rows.rowCount == 0) {
    PostTicker(GB("请创立新游戏..."));
    return;
  }
  if (selected < 0 || selected >= rows.rowCount) {
    PostTicker(GB("请选择欲加入的战役"));
    return;
  }
  const size_t row = static_cast<size_t>(selected);
  if (currentCounts[row] >= maximumCounts[row]) {
    PostTicker(GB("此战役上限人数已满"));
    return;
  }
  // Cleared before sending, so pressing the button again asks for a new selection instead of
  // repeating the request.
  selected = -1;
  QueueCrossServerRequest(kLobbyJoinCode, CrossServerIdBytes(creatorIds[row]));
}

void TZeb_WCGForm::Create() {
  if (HudServices == nullptr) return;
  // The callback looks the lobby up through the global pointer instead of capturing this, since
  // the window may be gone when the text is answered.
  HudServices->AskText(GB("请输入游戏名称"), [](int32_t, bool ok, const std::string& text) {
    if (Zeb_WCGForm != nullptr) Zeb_WCGForm->AnswerTableName(ok, text);
  });
}

void TZeb_WCGForm::AnswerTableName(bool ok, const std::string& text) {
  if (!ok) return;
  const std::string name = Tqo_ControlForm::StripDirtyWords(text, UpperCaseLatinLetters(text));
  // An empty name, or one longer than the table's field, is dropped without a word.
  if (name.empty() || name.size() > kLobbyTableNameBytes || qo_OKCancelForm == nullptr) return;
  // Hidden while the confirmation is open; ConfirmTableName shows it again. The checks above must
  // come first, because returning after this line would leave the lobby hidden.
  SetVisible(false);
  // The name travels as the dialog's tag and comes back with the answer, so the form need not
  // store it.
  qo_OKCancelForm->AskWithText(name, GB("确定将游戏名称设定为: 「") + name + GB("」？"),
                               [](bool confirmed, const std::string& tag) {
                                 if (Zeb_WCGForm != nullptr) Zeb_WCGForm->ConfirmTableName(confirmed, tag);
                               });
}

void TZeb_WCGForm::ConfirmTableName(bool ok, const std::string& name) {
  // Runs for both answers, so a refusal also brings the lobby back; only the request depends on
  // the answer.
  SetVisible(true);
  selected = -1;
  if (ok) QueueCrossServerRequest(kLobbyCreateCode, name);
}

void TZeb_WCGForm::CloseLobby() {
  serverLabels.clear();
  playerNames.clear();
  tableNames.clear();
  currentCounts.clear();
  maximumCounts.clear();
  creatorIds.clear();
  // The row count must fall to 0 along with the lists, as Paint and Join index them by it.
  rows.Reset(0);
  // Cleared before the window is retired, so that OpenCrossServerLobby makes a new window instead
  // of reusing one that is waiting to be freed.
  if (Zeb_WCGForm == this) Zeb_WCGForm = nullptr;
  RetireCrossServerWindow(*this);
}

void TZeb_WCGForm::ScrollUp() {
  rows.Up();
  PlaceThumb();
}

void TZeb_WCGForm::ScrollDown() {
  rows.Down();
  PlaceThumb();
}

void TZeb_WCGForm::ThumbMoved() {
  // The thumb is not placed again here: it stays where it was dragged, even between the positions
  // that belong to whole rows.
  rows.FollowThumb(thumb->top - thumb->minPosition);
}

void TZeb_WCGForm::PlaceThumb() {
  thumb->top = thumb->minPosition + rows.ThumbOffset();
}

// Rows are 21 pixels apart but only 17 deep with both edges, so the gaps hit nothing. With the
// window top at 40, row 0 covers 120 to 136 and row 1 starts at 141; 138 gives -1.
int32_t TZeb_WCGForm::ShownRowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < rows.RowsShown(); ++i) {
    const int32_t rowTop = top + kLobbyRowTop + kLobbyRowStep * i;
    if (WithinCrossServerBox(x, y, left + kLobbyRowLeft, rowTop, left + kLobbyRowRight,
                             rowTop + kLobbyRowDepth))
      return i;
  }
  return -1;
}

void TZeb_WCGForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t shown = ShownRowAt(x, y);
  // Turns the place on the page into a list index: the third shown row with firstShown 5 selects
  // row 7.
  selected = shown < 0 ? -1 : rows.firstShown + shown;
}

void TZeb_WCGForm::Paint() {
  DrawCrossServerPicture(*this, "cser_1", 0, 0);
  DrawCrossServerPicture(*this, "cser_3", 24, 40);
  DrawWidgetText(kLobbyLargeFont, left + 150, top + 15, 1, kLobbyTitleInk, 0, 320, 20,
                 GB("跨伺服器对战选单"));
  if (rows.rowCount == 0) {
    DrawLobbyText(left + 180, top + 130, kLobbyEmptyInk, 0, false, GB("请创立新游戏..."));
    return;
  }
  DrawLobbyText(left + 45, top + 55, kLobbyHeadInk, 0, false, GB("伺服器"));
  DrawLobbyText(left + 135, top + 55, kLobbyHeadInk, 0, false, GB("玩家名称"));
  DrawLobbyText(left + 280, top + 55, kLobbyHeadInk, 0, false, GB("游戏名称"));
  DrawLobbyText(left + 405, top + 55, kLobbyHeadInk, 0, false, GB("人数"));
  // With simplified Chinese the server label moves 10 pixels left and the player name 10 right,
  // widening the space between them.
  const int32_t shift = IsSimplifiedChinese(false) ? 10 : 0;
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : -1;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : -1;
  const int32_t hovered = ShownRowAt(mouseX, mouseY);
  for (int32_t i = 0; i < rows.RowsShown(); ++i) {
    const int32_t row = rows.firstShown + i;
    const size_t at = static_cast<size_t>(row);
    const bool hover = i == hovered;
    // The hovered row is a place on the page, the selected one a list index, hence the two
    // different comparisons. Both get yellow ink, but only hovering adds the red back.
    const uint16_t ink = hover || row == selected ? kLobbyYellow : kLobbyWhite;
    const int32_t y = top + kLobbyRowTop + kLobbyRowStep * i;
    const std::string current = Format("%d", currentCounts[at]);
    const std::string maximum = Format("%d", maximumCounts[at]);
    DrawLobbyText(left + 45 - shift, y, ink, kLobbyRed, hover, serverLabels[at]);
    DrawLobbyText(left + 115 + shift, y, ink, kLobbyRed, hover, playerNames[at]);
    DrawLobbyText(left + 260, y, ink, kLobbyRed, hover, tableNames[at]);
    // Counts are right-aligned at 8 pixels a byte: "12" starts at 404 and ends at the slash at
    // 420. The maximum ends at 445 in the same way.
    DrawLobbyText(left + 420 - kLobbyByteWidth * static_cast<int32_t>(current.size()), y, ink, kLobbyRed,
                  hover, current);
    DrawLobbyText(left + 420, y, ink, kLobbyRed, hover, "/");
    DrawLobbyText(left + 445 - kLobbyByteWidth * static_cast<int32_t>(maximum.size()), y, ink, kLobbyRed,
                  hover, maximum);
  }
}

void OpenCrossServerLobby() {
  if (Zeb_WCGForm == nullptr) {
    // The constructor leaves the window hidden; it is registered before Open shows and focuses it.
    // An existing lobby is reused and only rebuilt.
    Zeb_WCGForm = new TZeb_WCGForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Zeb_WCGForm);
  }
  Zeb_WCGForm->Open();
}

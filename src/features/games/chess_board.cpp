// The Chinese chess table: the board's points and pieces by number, creation and a new game, carrying
// and dropping the own pieces, the answer panels, the clocks, the result texts and notices, leaving, and
// the drawing.
#include "features/games/chess_board.h"

#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/games/board_tables.h"
#include "features/games/game_hall_panel.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "scene/scene_ctrl.h"
#include "ui/interface_pictures.h"
#include "ui/strip_animation.h"
#include "ui/window_manager.h"

// Create sets this and the destructor clears it. PlayerNotice tests it for null, because a notice
// can arrive while no table is running.
Tmav_ChessMan* mav_ChessMan = nullptr;

namespace {

// Points are numbered 1..90 row by row, nine to a row, from the top left. The gaps are uneven, so
// positions are looked up: point 86 has index 85, column 85 % 9 = 4 and row 85 / 9 = 9, which
// gives (460, 434).
constexpr std::array<int32_t, 9> kChessColumnX{269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr std::array<int32_t, 10> kChessRowY{6, 51, 96, 145, 194, 244, 290, 337, 387, 434};
// The start points of pieces 1..32 as the first seat sees them.
constexpr std::array<uint8_t, 32> kChessStartPoints{86, 85, 87, 84, 88, 82, 90, 83, 89, 65, 71,
                                                    55, 57, 59, 61, 63, 5,  4,  6,  3,  7,  1,
                                                    9,  2,  8,  20, 26, 28, 30, 32, 34, 36};
constexpr int32_t kChessPictures = 14;
constexpr int32_t kChessMsPerMinute = 60000;
constexpr uint32_t kChessNoticeMs = 5000;
constexpr uint32_t kChessTurnBlinkMs = 500;
constexpr uint8_t kChessLeaving = 2;
constexpr uint16_t kChessWhite = 0xFFFF;
constexpr uint16_t kChessCyan = 0x07FF;
constexpr uint16_t kChessPanelText = 0x0841;
// The hit areas of the two buttons. PaintFrame pastes the strips at the same corners, 86 by 48
// pixels, so a button has to be moved in both places.
const TRect kDrawButton{702, 186, 788, 234};
const TRect kResignButton{702, 250, 788, 298};
// The answer panel's buttons, tested by MouseDown and drawn by DrawPanelBox at the same corners;
// change them together.
const TRect kPanelOk{480, 300, 528, 320};
const TRect kPanelCancel{563, 300, 611, 320};
// The three frames of a button strip.
const TRect kStripHovered{0, 0, 86, 48};
const TRect kStripNormal{87, 0, 173, 48};
const TRect kStripPressed{173, 0, 259, 48};

// The picture number (1..14) of a piece.
int32_t ChessPictureOf(int32_t piece) {
  // The second side's sixteen entries repeat the first side's pattern seven higher: piece 12 uses
  // picture 7, piece 28 picture 14. The index is not checked, so the piece has to be 1..32.
  constexpr std::array<uint8_t, 32> kNumbers{1, 2, 2, 3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  7,  7,  7,
                                             8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 14, 14, 14};
  return kNumbers[static_cast<size_t>(piece - 1)];
}

bool Drawn(const std::unique_ptr<Tqo_Mem8bit>& picture) {
  // A picture object can exist without pixels, so both are tested before it is pasted.
  return picture != nullptr && picture->pixels != nullptr;
}

void ChessText(const std::string& text, int32_t x, int32_t y, uint16_t colour, int32_t wrap = 300) {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr || text.empty()) return;
  qo_Chinese->DrawTextOnPicture(x, y, 1, colour, 0, wrap, 30, text, *FrameCanvas, true);
}

void ChessLargeText(const std::string& text, int32_t x, int32_t y, uint16_t colour, uint8_t style) {
  if (qo_Chinese == nullptr || FrameCanvas == nullptr || text.empty()) return;
  qo_Chinese->DrawLargeTextOnPicture(x, y, style, colour, 0, 480, 30, text, *FrameCanvas, true);
}

// The result lines of a game end: the own player's reasons 1..4, then the opponent's.
const std::string& ChessResultText(size_t line) {
  static const std::array<const std::string*, Tmav_ChessMan::kResults> kTexts{
      &GB("你不合法移动将被认定输了这盘棋"),   &GB("你不愿意继续 即将离开游戏"),
      &GB("你已认输 被认定输了这盘棋"),        &GB("你时间到未完成出手数 被认定输了这盘棋"),
      &GB("对方不合法移动将被认定输了这盘棋"), &GB("对方不愿意继续 即将离开游戏"),
      &GB("对方已认输 这盘棋你赢了喔!"),       &GB("对方时间到未完成出手数 这盘棋你赢了喔!")};
  return *kTexts[line];
}

}  // namespace

// The pictures, panel and blink timer of a created table.
class TChessTableView {
 public:
  // The archive has to be open before the first Load. If it is null, Load returns null for each
  // picture and the paste helpers skip them, so the table still runs.
  TChessTableView() : archive(OpenBoardGameArchive()), simplified(IsSimplifiedChinese(false)) {
    board = Load("ChessBg");
    // A failed load still adds a null entry, which keeps picture n at index n - 1, where
    // PaintFrame looks it up.
    for (int32_t n = 1; n <= kChessPictures; ++n) pieces.push_back(Load(Format("chess%.3d", n)));
    highlight = Load("chess015");
    if (simplified) title = Load("chess1");
    drawStrip = Load(simplified ? "chess2s" : "chess2");
    resignStrip = Load(simplified ? "chess3s" : "chess3");
    frameId = FindInterfacePictureId("add004");
    okId = FindInterfacePictureId("yes001");
    cancelId = FindInterfacePictureId("yes002");
    TGameHallPanel::TSide& own = panel.sides[TGameHallPanel::kOwnSide];
    TGameHallPanel::TSide& other = panel.sides[TGameHallPanel::kOtherSide];
    own.nameBox = MakeBox(707, 362, 80, 16);
    own.scoreBox = MakeBox(709, 361, 75, 20);
    own.portraitBox = MakeBox(716, 389, 65, 64);
    other.nameBox = MakeBox(707, 23, 80, 16);
    other.scoreBox = MakeBox(709, 29, 75, 20);
    other.portraitBox = MakeBox(716, 49, 65, 64);
  }

  std::unique_ptr<Tqo_Mem8bit> Load(const std::string& name) {
    if (archive == nullptr) return nullptr;
    return LoadKeyedArchivePicture(*archive, name);
  }

  void Paste(const std::unique_ptr<Tqo_Mem8bit>& picture, int32_t x, int32_t y) const {
    if (Drawn(picture) && FrameCanvas != nullptr) FrameCanvas->PastePicture(x, y, *picture, true);
  }

  void PastePart(const std::unique_ptr<Tqo_Mem8bit>& picture, int32_t x, int32_t y, const TRect& part) const {
    if (Drawn(picture) && FrameCanvas != nullptr) FrameCanvas->PastePicturePart(x, y, *picture, part, true);
  }

  // The answer panel's box and buttons.
  void DrawPanelBox() const {
    if (FrameCanvas == nullptr) return;
    DrawInterfacePictureToCanvas(frameId, *FrameCanvas, 450, 200, true);
    // Pastes just the first 48 by 20 pixels of this picture, the size of kPanelOk; the cancel
    // picture is pasted whole.
    DrawInterfacePicturePartToCanvas(okId, *FrameCanvas, 480, 300, TRect{0, 0, 48, 20}, true);
    DrawInterfacePictureToCanvas(cancelId, *FrameCanvas, 563, 300, true);
  }

  std::unique_ptr<Tqo_MrgFile> archive;
  bool simplified = false;
  std::unique_ptr<Tqo_Mem8bit> board;
  std::vector<std::unique_ptr<Tqo_Mem8bit>> pieces;
  std::unique_ptr<Tqo_Mem8bit> highlight;
  std::unique_ptr<Tqo_Mem8bit> title;
  std::unique_ptr<Tqo_Mem8bit> drawStrip;
  std::unique_ptr<Tqo_Mem8bit> resignStrip;
  int32_t frameId = -1;
  int32_t okId = -1;
  int32_t cancelId = -1;
  TGameHallPanel panel;
  TvoTime turnBlink;
  // Not owned: Create stores the address of the form MakeBoardGameMsgForm returns, and the view
  // never deletes it.
  TB_SGameMsgForm* box = nullptr;
};

// The special members are defaulted here and not in the header, because destroying the view needs
// the complete TChessTableView.
Tmav_ChessMan::Tmav_ChessMan() = default;
Tmav_ChessMan::~Tmav_ChessMan() {
  // Clears the pointer only if it still means this table, so destroying an old table does not
  // unregister a newer one.
  if (mav_ChessMan == this) mav_ChessMan = nullptr;
}
Tmav_ChessMan::Tmav_ChessMan(Tmav_ChessMan&&) noexcept = default;
Tmav_ChessMan& Tmav_ChessMan::operator=(Tmav_ChessMan&&) noexcept = default;

// Numbers are 1-based; 0 and anything above kPoints throw ERangeError. A piece whose point is 0
// therefore has to be filtered out before the lookup, as MouseUp does.
Tmav_ChessMan::TPoint& Tmav_ChessMan::Point(int32_t number) {
  if (number < 1 || number > kPoints) throw ERangeError("chess point out of range");
  return points[static_cast<size_t>(number - 1)];
}

const Tmav_ChessMan::TPoint& Tmav_ChessMan::Point(int32_t number) const {
  if (number < 1 || number > kPoints) throw ERangeError("chess point out of range");
  return points[static_cast<size_t>(number - 1)];
}

// Throws for 0, which is also the value of carried when nothing is held, so callers test carried
// first.
Tmav_ChessMan::TPiece& Tmav_ChessMan::Piece(int32_t number) {
  if (number < 1 || number > kPieces) throw ERangeError("chess piece out of range");
  return pieces[static_cast<size_t>(number - 1)];
}

void Tmav_ChessMan::PlacePieces() {
  // Points are reset first, because the loop over the pieces copies its screen positions from them
  // and marks its occupants in them.
  for (size_t p = 0; p < points.size(); ++p) {
    points[p] = TPoint{};
    points[p].x = kChessColumnX[p % 9];
    points[p].y = kChessRowY[p / 9];
  }
  for (int32_t n = 1; n <= kPieces; ++n) {
    const int32_t start = kChessStartPoints[static_cast<size_t>(n - 1)];
    // The start table holds the first seat's view; for the second seat RotatePoint turns each
    // point, so piece 1 starts on point 86 for the first seat and on RotatePoint(86) for the
    // second.
    const int32_t at = ownFirst != 0 ? start : RotatePoint(start);
    TPoint& point = Point(at);
    point.piece = static_cast<uint8_t>(n);
    // Pieces 1..16 are side 1 and 17..32 side 2, with the kings at 1 and 17. MouseDown relies on
    // the same split to find the own pieces.
    point.side = n <= 16 ? 1 : 2;
    point.king = n == 1 || n == 17 ? 1 : 0;
    TPiece& piece = Piece(n);
    piece = TPiece{};
    piece.point = static_cast<uint8_t>(at);
    piece.x = point.x;
    piece.y = point.y;
    piece.hit = {point.x, point.y, point.x + kPieceWidth, point.y + kPieceHeight};
  }
}

// Everything a new table and a new game clear: flags, counts, clocks, the pieces.
static void ResetChessGame(Tmav_ChessMan& chess) {
  chess.clockStart = {FrameTick, FrameTick};
  chess.timeOver = {};
  chess.moves = {};
  chess.capturedPiece = 0;
  chess.carried = 0;
  chess.gameOver = 0;
  chess.drawOffer = 0;
  chess.continueQuestion = 0;
  chess.check = 0;
  chess.lostNotice = 0;
  chess.results = {};
  chess.drawAccepted = 0;
  chess.drawRefused = 0;
  chess.lastMoved = 1;
  // PlacePieces reads ownFirst, so both callers settle the seat before they reset the game.
  chess.PlacePieces();
}

// Sets up the view, then seats, names and time limit, then the cleared game, and publishes the
// table in mav_ChessMan last, when it is fully filled. The player in seat 0 is taken as the first
// player until StartGame names one.
void Tmav_ChessMan::Create() {
  view = std::make_unique<TChessTableView>();
  view->box = &MakeBoardGameMsgForm();
  ownFirst = BoardSeatId(0) == BoardGameOwnId() ? 1 : 0;
  ownTurn = ownFirst;
  const size_t ownSeat = ownFirst != 0 ? 0 : 1;
  ownName = DirectoryName(BoardSeatId(ownSeat));
  otherName = DirectoryName(BoardSeatId(1 - ownSeat));
  tableNumber = BoardTableNumber();
  timeLimit = BoardTableTime();
  ResetChessGame(*this);
  mav_ChessMan = this;
}

void Tmav_ChessMan::StartGame(int32_t firstPlayerId, int32_t seat0Score, int32_t seat1Score) {
  // The other seat's player: the seat whose id is not the first player's.
  const int32_t other = BoardSeatId(0) == firstPlayerId ? BoardSeatId(1) : BoardSeatId(0);
  if (firstPlayerId == BoardGameOwnId()) {
    ownFirst = 1;
    ownTurn = 1;
    ownName = DirectoryName(firstPlayerId);
    otherName = DirectoryName(other);
  } else {
    ownFirst = 0;
    ownTurn = 0;
    otherName = DirectoryName(firstPlayerId);
    ownName = DirectoryName(other);
  }
  ownScore = ownFirst != 0 ? seat0Score : seat1Score;
  otherScore = ownFirst != 0 ? seat1Score : seat0Score;
  ResetChessGame(*this);
  // Without a view the game data is still reset; only the portraits and the hover state are
  // skipped.
  if (view != nullptr) {
    view->panel.LoadPortraits();
    view->panel.hover = {};
  }
}

// Shows the time left, never below zero. With 10 minutes and 61500 ms gone, 538500 ms remain:
// 538500 / 60000 = 8 minutes and 538 % 60 = 58 seconds.
std::string Tmav_ChessMan::WaitingClockText(int64_t elapsedMs, int32_t minutes) {
  int64_t remaining = static_cast<int64_t>(minutes) * kChessMsPerMinute - elapsedMs;
  if (remaining < 0) remaining = 0;
  return Format("%lld", static_cast<long long>(remaining / kChessMsPerMinute)) + GB("分") +
         Format("%lld", static_cast<long long>(remaining / 1000 % 60)) + GB("秒");
}

// Besides formatting the clock it sets timeOver for the side once the limit is exceeded. The flag
// then stays set until the next reset, and the clock shows zero from there on.
std::string Tmav_ChessMan::RunningClockText(size_t side) {
  // The tick difference is cut to signed 32 bits, so it survives a wrap of the tick counter: from
  // 4294967290 to 5 it gives 11 ms.
  const int64_t elapsed = static_cast<int32_t>(FrameTick - clockStart[side]);
  if (elapsed > static_cast<int64_t>(timeLimit) * kChessMsPerMinute) timeOver[side] = 1;
  if (timeOver[side] != 0) return WaitingClockText(0, 0);
  return WaitingClockText(elapsed, timeLimit);
}

// Acts on the flag RunningClockText sets, so it has to run after it. Clearing ownTurn first makes
// the report go out once and not on every frame.
void Tmav_ChessMan::ReportTimeOut() {
  if (timeOver[kOwnSide] == 0 || ownTurn == 0) return;
  ownTurn = 0;
  if (drawOffer != 0 || continueQuestion != 0) return;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChessCmd63(tableNumber, 2);
}

// Sends 1 for yes or 2 for no, by a different message for each panel. The panel's flag is cleared
// even when there is no sender, so the panel closes in either case.
void Tmav_ChessMan::Answer(bool drawPanel, uint8_t answer) {
  if (qo_MsgSender != nullptr) {
    if (drawPanel) {
      qo_MsgSender->SendChessCmd62(tableNumber, answer);
    } else {
      qo_MsgSender->SendChessCmd65(tableNumber, answer);
    }
  }
  if (drawPanel) {
    drawOffer = 0;
  } else {
    continueQuestion = 0;
  }
}

// A press first puts down any piece still held. An open answer panel then takes the whole click,
// also outside its buttons. It is handled before the gameOver test, so the question about another
// game can still be answered after the end.
void Tmav_ChessMan::MouseDown(int32_t x, int32_t y) {
  if (carried != 0) Piece(carried).selected = 0;
  carried = 0;
  if (drawOffer != 0 || continueQuestion != 0) {
    const bool drawPanel = drawOffer != 0;
    if (kPanelOk.Contains(x, y)) {
      Answer(drawPanel, 1);
    } else if (kPanelCancel.Contains(x, y)) {
      Answer(drawPanel, 2);
      if (!drawPanel && qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode == smMiniGame) LeaveBoardGame();
    }
    return;
  }
  if (gameOver != 0) return;
  // Resigning and offering a draw are tested before ownTurn, so both work during the opponent's
  // turn too.
  if (kResignButton.Contains(x, y)) {
    resignPressed = 1;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendChessCmd63(tableNumber, 1);
  }
  if (kDrawButton.Contains(x, y)) {
    drawPressed = 1;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendChessCmd61(tableNumber);
  }
  if (ownTurn == 0) return;
  // Clears the markers of both sides, so the highlight left by the last move disappears once the
  // own player clicks in his turn.
  for (TPiece& piece : pieces) {
    piece.selected = 0;
    piece.marker = 0;
  }
  const int32_t first = ownFirst != 0 ? 1 : 17;
  for (int32_t n = first; n < first + 16; ++n) {
    TPiece& piece = Piece(n);
    if (piece.captured != 0 || !piece.hit.Contains(x, y)) continue;
    carried = static_cast<uint8_t>(n);
    piece.selected = 1;
    piece.marker = 1;
    return;
  }
}

void Tmav_ChessMan::MouseMove(int32_t x, int32_t y) {
  drawHovered = kDrawButton.Contains(x, y) ? 1 : 0;
  resignHovered = kResignButton.Contains(x, y) ? 1 : 0;
  if (view != nullptr) view->panel.UpdateHoverAt(x, y);
}

// Drops the carried piece. The first point whose inner box holds the mouse is tried through
// TryMove; only an accepted move is sent and changes the piece's position. After a refusal, or a
// drop outside the boxes, the piece reappears where it was, since carrying never changes its
// coordinates.
void Tmav_ChessMan::MouseUp(int32_t x, int32_t y) {
  drawPressed = 0;
  drawHovered = 0;
  resignPressed = 0;
  resignHovered = 0;
  if (carried == 0) return;
  const uint8_t piece = carried;
  TPiece& moving = Piece(piece);
  const int32_t from = moving.point;
  for (int32_t to = 1; to <= kPoints && from != 0; ++to) {
    const TPoint& target = Point(to);
    // The drop box is smaller than the piece, so a drop between points counts for none: point 86
    // at (460, 434) accepts from (467, 442) to (496, 473).
    if (!TRect{target.x + 7, target.y + 8, target.x + 36, target.y + 39}.Contains(x, y)) continue;
    if (TryMove(piece, from, to, false)) {
      // The builder turns the points itself for the second seat.
      if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendChessCmd60(tableNumber, piece, static_cast<uint8_t>(from), static_cast<uint8_t>(to),
                                     capturedPiece, ownFirst == 0);
      }
      // The capture went out with this move; clearing it keeps it out of the next move's message.
      capturedPiece = 0;
      ownTurn = 0;
      check = 0;
      // Point, drawing position and hit area have to change together, or the piece would be drawn
      // in one place and picked up in another.
      moving.point = static_cast<uint8_t>(to);
      moving.x = target.x;
      moving.y = target.y;
      moving.hit = {target.x, target.y, target.x + kPieceWidth, target.y + kPieceHeight};
    }
    break;
  }
  moving.selected = 0;
  moving.marker = 1;
  carried = 0;
  // Uses the saved number, as carried is already 0 here. It runs after refused moves as well.
  CheckNotice(piece);
}

void Tmav_ChessMan::PlayerNotice(int32_t playerId, uint8_t reason) {
  std::string name;
  if (mav_ChessMan != nullptr)
    name = playerId == BoardGameOwnId() ? mav_ChessMan->ownName : mav_ChessMan->otherName;
  // The notice is posted before the table is left, with a name copied out of the table beforehand.
  // Without a table the name is empty and only the notice is posted.
  PostBoardPlayerNotice(name, playerId, reason);
  if (mav_ChessMan != nullptr) LeaveBoardGame();
}

// Draws from back to front and also drives the clocks, the time-out report and the delayed
// leaving. Returns false when it has left the table during this call.
bool Tmav_ChessMan::PaintFrame() {
  if (view == nullptr) return true;
  TChessTableView& v = *view;
  const uint32_t now = FrameTick;
  v.Paste(v.board, 260, 0);
  v.panel.sides[TGameHallPanel::kOwnSide].name = ownName;
  v.panel.sides[TGameHallPanel::kOtherSide].name = otherName;
  v.panel.sides[TGameHallPanel::kOwnSide].score = Format("%d", ownScore);
  v.panel.sides[TGameHallPanel::kOtherSide].score = Format("%d", otherScore);
  v.panel.DrawFrames();
  v.panel.DrawNamesAndScores();

  // Only the side to move has a running clock; the other shows frozenClock. toMove is fixed before
  // ReportTimeOut may clear ownTurn, so the clocks keep their places in this frame while the turn
  // text below already disappears.
  const size_t toMove = ownTurn != 0 ? kOwnSide : kOtherSide;
  const std::string running = RunningClockText(toMove);
  ReportTimeOut();
  const std::string& ownClock = toMove == kOwnSide ? running : frozenClock;
  const std::string& otherClock = toMove == kOtherSide ? running : frozenClock;
  ChessText(GB("材") + Format("%u", moves[kOwnSide]) + GB("手"), 702, 302, kChessWhite);
  ChessText(GB("剩余时间"), 702, 319, kChessWhite);
  ChessText(ownClock, 702, 336, kChessWhite);
  ChessText(GB("材") + Format("%u", moves[kOtherSide]) + GB("手"), 702, 128, kChessWhite);
  ChessText(GB("剩余时间"), 702, 145, kChessWhite);
  ChessText(otherClock, 702, 162, kChessWhite);
  if (ownTurn != 0) {
    v.turnBlink.StartPeriod();
    if (!v.turnBlink.PeriodElapsed(kChessTurnBlinkMs)) {
      ChessText(GB("该你啦"), 719, 235, kChessCyan, 296);
      if (check != 0) ChessText(GB("将军"), 729, 448, 0x07E0, 296);
    }
  }
  if (v.simplified) v.Paste(v.title, 292, 220);
  const auto strip = [](uint8_t pressed, uint8_t hovered) {
    // Pressed wins over hovered, as both can be set while the mouse is held on a button.
    return pressed != 0 ? kStripPressed : hovered != 0 ? kStripHovered : kStripNormal;
  };
  v.PastePart(v.drawStrip, 702, 186, strip(drawPressed, drawHovered));
  v.PastePart(v.resignStrip, 702, 250, strip(resignPressed, resignHovered));

  for (int32_t n = 1; n <= kPieces; ++n) {
    const TPiece& piece = Piece(n);
    if (piece.captured != 0) continue;
    // The carried piece is left out here and drawn after the loop at the mouse, above the other
    // pieces.
    if (piece.selected == 0) v.Paste(v.pieces[static_cast<size_t>(ChessPictureOf(n) - 1)], piece.x, piece.y);
    // The carried piece is highlighted too: its frame stays on the point it was taken from.
    if (piece.marker != 0) v.Paste(v.highlight, piece.x - 2, piece.y - 4);
  }
  if (carried != 0) {
    const int32_t mx = BoardMouseX();
    const int32_t my = BoardMouseY();
    v.Paste(v.pieces[static_cast<size_t>(ChessPictureOf(carried) - 1)], mx - 22, my - 24);
    v.Paste(v.highlight, mx - 24, my - 28);
  }
  if (drawOffer != 0) {
    v.DrawPanelBox();
    if (qo_Chinese != nullptr && FrameCanvas != nullptr && !otherName.empty())
      qo_Chinese->DrawTextOnPicture(467, 230, 0, kChessPanelText, 0, 300, 30, otherName, *FrameCanvas, true);
    ChessLargeText(GB("要求和局..."), 467, 260, 0x0540, 1);
  }
  if (continueQuestion != 0) {
    v.DrawPanelBox();
    if (qo_Chinese != nullptr && FrameCanvas != nullptr)
      qo_Chinese->DrawTextOnPicture(467, 245, 0, kChessPanelText, 0, 300, 30, GB("是否愿意继续下一盘"),
                                    *FrameCanvas, true);
  }
  if (lostNotice != 0) ChessLargeText(GB("这盘棋你输了喔! 下一盘加油"), 313, 56, kChessCyan, 1);
  const auto centred = [](const std::string& text) {
    // Centres on x 482, counting 13 pixels per byte of text: 12 bytes start at 482 - 78 = 404.
    ChessLargeText(text, 482 - 13 * static_cast<int32_t>(text.size()) / 2, 56, kChessCyan, 1);
  };
  // Only the first set reason is shown, since all of them use the same spot.
  for (size_t line = 0; line < results.size(); ++line) {
    if (results[line] == 0) continue;
    centred(ChessResultText(line));
    break;
  }
  if (drawAccepted != 0) {
    centred(GB("对方愿意和局 是否愿意继续下一局"));
  } else if (drawRefused != 0 && now - noticeTick <= kChessNoticeMs) {
    centred(GB("对方拒绝和局"));
  }
  if (qo_MenuHandler != nullptr && v.box != nullptr) v.box->PaintAndHitTest(*qo_MenuHandler);
  // After a game end by leaving, the notice stays for five seconds before the table is left. The
  // function returns at once and touches neither the view nor the members again.
  if (gameOver != 0 && gameEndReason == kChessLeaving && now - gameOverTick > kChessNoticeMs) {
    LeaveBoardGame();
    return false;
  }
  v.panel.DrawHints();
  return true;
}

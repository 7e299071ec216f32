// What the two-player board tables (Go, Gobang, Chinese chess) share: the 19 × 19 stone board of Go and
// Gobang with its pictures and markers, the table games' message box each table makes, the own seat
// from the table's seats, and leaving a table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "features/games/board_game_objects.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;

// The archive of the board tables' pictures.
inline constexpr const char* kBoardGameArchive = "pic\\DoxGame4.mrg";

// The archive of the board tables, or null (logged) when it cannot be opened.
std::unique_ptr<Tqo_MrgFile> OpenBoardGameArchive();

// One point of a 19 × 19 board (Go and Gobang): its stone (0 empty, 1 black, 2 white), its rectangle and
// where its stone is pasted.
struct TStonePoint {
  uint8_t state = 0;
  uint8_t shown = 1;  // Gobang: 0 while a stone of a finished five blinks off
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t stoneX = 0;
  int32_t stoneY = 0;
};

// The board both stone games share: its points, pictures and the last-move marker.
class TStoneBoard {
 public:
  static constexpr int32_t kSize = 19;
  static constexpr int32_t kCell = 21;
  static constexpr int32_t kLeft = 285;
  static constexpr int32_t kTop = 45;

  // Opens pic\DoxGame4.mrg and decodes the board picture, "BWSel" and "BWChess"; builds the points.
  explicit TStoneBoard(const char* boardPicture);
  ~TStoneBoard();

  TStonePoint& At(int32_t column, int32_t row) { return points[static_cast<size_t>(column * kSize + row)]; }
  // Every point empty and shown.
  void Clear();
  // The first point, column by column and row by row, whose rectangle holds (x, y) and that is empty
  // (`emptyOnly`) or any; false when none.
  bool FindPoint(int32_t x, int32_t y, bool emptyOnly, int32_t& column, int32_t& row) const;
  // A picture of (width, height) centred on a point, halves to the even neighbour.
  std::pair<int32_t, int32_t> CentredOn(int32_t column, int32_t row, int32_t width, int32_t height) const;
  // The last-move marker put on the point and shown.
  void MarkLastMove(int32_t column, int32_t row);
  // The board at (263, 0), the shown stones, the selection marker on the point under the mouse and the
  // last-move marker.
  void Draw() const;

  std::array<TStonePoint, kSize * kSize> points{};
  std::unique_ptr<Tqo_MrgFile> archive;
  std::unique_ptr<Tqo_Mem8bit> boardPicture;
  std::unique_ptr<Tqo_Mem8bit> selection;
  std::unique_ptr<Tqo_Mem8bit> stones;
  std::unique_ptr<TB_SGameImage> lastMove;
};

// The message box of the board games: made by each game, replacing the one before; B_SGameMsgForm points
// at it while it exists.
TB_SGameMsgForm& MakeBoardGameMsgForm();
void FreeBoardGameMsgForm();

// Leaving a board table: 152/190 (table, 3), 152/22 (5, 0), then the scene controller ends the mini-game,
// which frees the table.
void LeaveBoardGame();
// The two leave messages alone.
void SendBoardLeaveMessages();

// The own player's id (0 without the own character).
int32_t BoardGameOwnId();
// The table's number and time setting (0 without the scene controller).
uint8_t BoardTableNumber();
uint8_t BoardTableTime();
// The id in a seat of the table (0 and 1); 0 when the table has fewer seats.
int32_t BoardSeatId(size_t seat);
// The seat (0 or 1) holding the own id; `fallback` when neither does.
uint8_t OwnBoardSeat(uint8_t fallback);
// The name of a player in the directory, empty when unknown.
std::string DirectoryName(int32_t id);
// A player notice of 184/198: `name` (or the directory's name of the id when empty) and the reason's
// text (1 not enough chips, 2 left the game) on the ticker.
void PostBoardPlayerNotice(const std::string& name, int32_t playerId, uint8_t reason);
// A table's picture button of kind 2, 86 × 48 at (705, y), calling `click`.
std::unique_ptr<TB_SGameBtn> MakeBoardButton(Tqo_MrgFile* archive, const std::string& name, int32_t y,
                                             std::function<void()> click);
// The blinking turn label "该你啦" at (x, y), 86 × 48, cyan, hidden until the own seat has the move.
void MakeTurnLabel(TB_SGameLabel& label, int32_t x, int32_t y);
// A text of the Go and Gobang panels (cyan, half-width advance 9) in its box.
void DrawBoardText(const std::string& text, const TGameBox& box);
// A press handed to the widget under the mouse: a button's press, or the box's body click; false when
// neither lies under the mouse (the press is then the board's).
bool PressBoardWidget(TB_SGameMsgForm& box);
// 184/198 for Go and Gobang: the name from the open table's panel (null: no table), the notice, then the
// table is left.
class TGameHallPanel;
void StoneTablePlayerNotice(const TGameHallPanel* panel, int32_t playerId, uint8_t reason);
// How a seat's game ended, as both stone tables show it (each table maps its own wire codes onto it).
enum class TStoneResult : uint8_t { None, Resigned, Draw, Abort, TimeOut, FullBoard };
// The play-again question at a game's end: the own seat's result, overridden by the other seat's; empty
// when neither seat has one.
std::string StoneTableResultQuestion(TStoneResult own, TStoneResult other);
// The window manager's mouse position.
int32_t BoardMouseX();
int32_t BoardMouseY();

// The jigsaw game: the pictures, the shuffled tray, dragging pieces onto the board, the stages and the
// countdown.
#include "features/minigames/jigsaw_game.h"

#include <algorithm>
#include <string_view>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/display_pixels.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/display_surfaces.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "ui/display_target.h"
#include "ui/window_manager.h"

namespace {

// Winning this kind uses up one kTicketItem, see the end of Paint.
constexpr int32_t kTicketGame = 50;
constexpr uint16_t kTicketItem = 58464;
constexpr int32_t kBagOfTicket = 3;
constexpr int32_t kCountdownStepMs = 1000;
constexpr int32_t kLostPauseMs = 3000;
constexpr int32_t kWonPauseMs = 4000;
constexpr uint8_t kLastStage = 3;
constexpr uint16_t kGridGreen = 0x0400;  // (0, 128, 0)
constexpr uint16_t kGridRed = 0xF800;

constexpr std::array<std::string_view, 15> kThreeStagePictures{
    "1Y1", "1Y2", "1Y3", "1Y4", "1Y5", "2Y1", "2Y2", "2Y3", "2Y4", "2Y5", "3Y1", "3Y2", "3Y3", "3Y4", "3Y5"};
constexpr std::array<std::string_view, 9> kOnePicturePictures{"2Y1", "2Y2", "2Y3", "2Y4", "2Y5",
                                                              "3Y1", "3Y2", "3Y3", "3Y5"};

// The countdown each variant starts with; every later stage has 300 s.
constexpr std::array<int16_t, 4> kVariantSeconds{300, 180, 240, 600};

// In each grid below, columns × rows equals pieces and the cells together cover 320 × 480 pixels,
// for instance 5 × 64 by 10 × 48. A new grid must keep both, since cells and picture parts are
// computed from the same numbers.
struct JigsawGrid {
  uint8_t pieces, width, height, columns, rows;
};
// The grids of variant 0's three stages, then those of variants 1, 2 and 3.
constexpr std::array<JigsawGrid, 3> kStageGrids{
    {{50, 64, 48, 5, 10}, {75, 64, 32, 5, 15}, {100, 32, 48, 10, 10}}};
constexpr std::array<JigsawGrid, 3> kVariantGrids{
    {{32, 80, 60, 4, 8}, {48, 40, 80, 8, 6}, {64, 40, 60, 8, 8}}};

// A random picture of the table other than `previous`.
template <size_t N>
std::string PickJigsawPicture(const std::array<std::string_view, N>& table, const std::string& previous) {
  std::string name;
  // Draws again until the name differs. This ends because each table holds more than one name.
  do {
    name = std::string(table[Random(N)]);
  } while (name == previous);
  return name;
}

// The preview of a picture: its first character, "S", its third character (2Y4 shows 2S4).
std::string JigsawPreviewName(const std::string& name) {
  if (name.size() < 3) return name;
  return std::string{name[0], 'S', name[2]};
}

// A part of the picture pasted as it is, its colour 0 included.
void PastePicturePiece(const Tqo_PlainPic* picture, int32_t x, int32_t y, const TRect& part) {
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr) return;
  FrameCanvas->PastePicturePart(x, y, *picture, part, false);
}

}  // namespace

// The variant is clamped to 0 to 3 because it indexes the tables. The constructor picks pictures
// and time but builds no pieces; SetUpStage must follow before play.
TDox_Jigsaw::TDox_Jigsaw(int32_t startVariant) : variant(std::clamp(startVariant, 0, 3)) {
  for (size_t s = 0; s < names.size(); ++s) {
    const std::string& previous = s == 0 ? std::string() : names[s - 1];
    // Only the neighbouring stage is excluded, so the third picture may equal the first.
    names[s] = variant == 0 ? PickJigsawPicture(kThreeStagePictures, previous)
                            : PickJigsawPicture(kOnePicturePictures, previous);
  }
  // Variants 1 to 3 start at the last stage, so their single picture wins the game when completed.
  // LoadPicture reads the stage and has to come after this.
  stage = variant == 0 ? 1 : kLastStage;
  LoadPicture();
  secondsLeft = kVariantSeconds[static_cast<size_t>(variant)];
  stepTime = FrameTick;
}

TDox_Jigsaw::~TDox_Jigsaw() = default;

void TDox_Jigsaw::LoadPicture() {
  const std::string& name = names[static_cast<size_t>(stage - 1)];
  picture_ = LoadGameBackground(kDoxBackground3Archive, name, kPictureWidth, kPictureHeight);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  preview_ = LoadSpriteSheet(archive.get(), JigsawPreviewName(name));
}

// Takes the grid for the current stage or variant, extends the tray order and lays out fresh
// pieces. LoadPicture is separate, so a change of stage needs both.
void TDox_Jigsaw::SetUpStage() {
  const JigsawGrid& grid = variant == 0 ? kStageGrids[static_cast<size_t>(stage - 1)]
                                        : kVariantGrids[static_cast<size_t>(variant - 1)];
  pieceCount = grid.pieces;
  pieceWidth = grid.width;
  pieceHeight = grid.height;
  columns = grid.columns;
  rows = grid.rows;
  // The order keeps the pieces of an earlier stage where they were and appends the new ones shuffled.
  std::vector<bool> listed(pieceCount, false);
  // trayOrder holds each piece number once. Stage counts grow from 50 to 75 to 100, so the old
  // numbers stay valid and stage 2 only adds 50 to 74.
  for (uint8_t piece : trayOrder) {
    if (piece < pieceCount) listed[piece] = true;
  }
  while (trayOrder.size() < pieceCount) {
    const auto piece = static_cast<uint8_t>(Random(pieceCount));
    // A number already in the order is drawn again, which keeps the order free of duplicates.
    if (listed[piece]) continue;
    listed[piece] = true;
    trayOrder.push_back(piece);
  }
  BuildPieces();
}

// Cells run row by row. With 4 columns of 80 × 60, cell 6 is column 2, row 1: it starts 160 right
// of `left` and 60 below kGridTop.
TRect TDox_Jigsaw::CellRect(int32_t i, int32_t left) const {
  const int32_t column = i % columns;
  const int32_t row = i / columns;
  return TRect{left + column * pieceWidth, kGridTop + row * pieceHeight, left + (column + 1) * pieceWidth,
               kGridTop + (row + 1) * pieceHeight};
}

// Tray and board share one grid and differ only in `left`. A point outside every cell gives -1,
// which callers must test before indexing.
int32_t TDox_Jigsaw::CellAt(int32_t x, int32_t y, int32_t left) const {
  for (int32_t i = 0; i < pieceCount; ++i) {
    if (CellRect(i, left).Contains(x, y)) return i;
  }
  return -1;
}

// The tray is indexed by piece number and the board by cell; trayOrder translates a tray slot into
// a piece number. Anything placed earlier is discarded.
void TDox_Jigsaw::BuildPieces() {
  tray.assign(pieceCount, JigsawPiece{});
  board.assign(pieceCount, JigsawPiece{});
  for (int32_t i = 0; i < pieceCount; ++i) {
    const TRect cell = CellRect(i, 0);
    // The same cell with the grid's top taken off gives the part of the picture that belongs to
    // the piece.
    const TRect rect{cell.Left, cell.Top - kGridTop, cell.Right, cell.Bottom - kGridTop};
    const auto index = static_cast<size_t>(i);
    tray[index] = JigsawPiece{static_cast<uint8_t>(i), static_cast<uint8_t>(i % columns),
                              static_cast<uint8_t>(i / columns), 1, rect};
    board[index].rect = rect;
  }
}

bool TDox_Jigsaw::IsComplete() const {
  for (size_t i = 0; i < board.size(); ++i) {
    // Piece 0 is a real piece, so the number alone cannot tell an empty cell; hence the test of
    // present first.
    if (board[i].present == 0 || board[i].number != i) return false;
  }
  return true;
}

// Only notes what is picked up; the piece stays in its array until MouseUp. The tray is tried
// first, and an empty slot there falls through to the board.
void TDox_Jigsaw::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (button != mbLeft || lost) return;
  const int32_t p = CellAt(x, y, kTrayLeft);
  if (p >= 0 && tray[trayOrder[static_cast<size_t>(p)]].present != 0) {
    pickedTray = static_cast<int8_t>(p);
    return;
  }
  const int32_t i = CellAt(x, y, kBoardLeft);
  if (i >= 0 && board[static_cast<size_t>(i)].present != 0) pickedBoard = static_cast<int8_t>(i);
}

void TDox_Jigsaw::MouseUp(int32_t x, int32_t y) {
  if (lost) return;
  const int32_t i = CellAt(x, y, kBoardLeft);
  if (pickedTray >= 0) {
    // This is a reference into tray, which CheckCompletion may rebuild for the next stage. The
    // piece is therefore copied to the board and cleared before that call and not used after it.
    JigsawPiece& piece = tray[trayOrder[static_cast<size_t>(pickedTray)]];
    pickedTray = -1;
    // A tray piece needs an empty cell. Dropped elsewhere, it simply shows in its tray slot again,
    // as nothing was moved yet.
    if (i >= 0 && board[static_cast<size_t>(i)].present == 0) {
      board[static_cast<size_t>(i)] = piece;
      piece.number = piece.column = piece.row = piece.present = 0;
      CheckCompletion();
    }
  }
  if (pickedBoard >= 0) {
    const auto from = static_cast<size_t>(pickedBoard);
    pickedBoard = -1;
    if (i >= 0) {
      // The swap serves occupied and empty cells alike: an empty target leaves the source cell
      // empty. A drop outside the board changes nothing.
      std::swap(board[static_cast<size_t>(i)], board[from]);
      CheckCompletion();
    }
  }
}

// Runs after each successful drop. A finished earlier stage moves on at once: the stage number
// must rise first, because both LoadPicture and SetUpStage read it.
void TDox_Jigsaw::CheckCompletion() {
  if (!IsComplete()) return;
  if (stage >= kLastStage) {
    won = true;
    return;
  }
  ++stage;
  LoadPicture();
  SetUpStage();
  secondsLeft = kLaterStageSeconds;
}

void TDox_Jigsaw::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  const uint32_t now = FrameTick;
  if (lost) {
    // stepTime was set in the tick that lost the game, so the pause counts from the loss.
    if (now - stepTime > kLostPauseMs) endDelayOver = true;
    return;
  }
  if (won) {
    // Winning does not renew stepTime, so these 4 s count from the last countdown step.
    if (now - stepTime > kWonPauseMs) endDelayOver = true;
    return;
  }
  if (now - stepTime <= kCountdownStepMs) return;
  // One second goes per call however long the gap was, so a stall of 5 s costs the player a single
  // second.
  --secondsLeft;
  if (secondsLeft <= 0) lost = true;
  stepTime = now;
}

void TDox_Jigsaw::PaintPieces() const {
  for (size_t p = 0; p < trayOrder.size() && p < tray.size(); ++p) {
    const JigsawPiece& piece = tray[trayOrder[p]];
    // The held piece is left out here; Paint draws it at the mouse.
    if (piece.present == 0 || static_cast<int32_t>(p) == pickedTray) continue;
    const TRect cell = CellRect(static_cast<int32_t>(p), kTrayLeft);
    PastePicturePiece(picture_.get(), cell.Left, cell.Top, piece.rect);
  }
  for (size_t i = 0; i < board.size(); ++i) {
    if (board[i].present == 0 || static_cast<int32_t>(i) == pickedBoard) continue;
    const TRect cell = CellRect(static_cast<int32_t>(i), kBoardLeft);
    PastePicturePiece(picture_.get(), cell.Left, cell.Top, board[i].rect);
  }
}

// Besides drawing, this ends the game: Tick only raises endDelayOver, and the result is handed
// over here after the last picture.
void TDox_Jigsaw::Paint() {
  PaintPieces();
  PasteGamePicture(preview_.get(), 674, 272);
  const JigsawPiece* held = nullptr;
  if (pickedTray >= 0) held = &tray[trayOrder[static_cast<size_t>(pickedTray)]];
  if (pickedBoard >= 0) held = &board[static_cast<size_t>(pickedBoard)];
  if (held != nullptr && qo_MenuHandler != nullptr) {
    // Drawn after the other pieces so that it lies on top, with its centre at the mouse.
    PastePicturePiece(picture_.get(), qo_MenuHandler->MouseX() - pieceWidth / 2,
                      qo_MenuHandler->MouseY() - pieceHeight / 2, held->rect);
  }
  if (lost) {
    DrawLargeGameText(684, 29, GB("Loser!"), 20, 300, kGameYellow, kGameBlack, 0);
  } else if (won) {
    DrawLargeGameText(684, 29, GB("Winner!"), 20, 300, kGameYellow, kGameBlack, 0);
  } else {
    DrawLargeGameText(694, 9, std::to_string(secondsLeft), 20, 300, kGameYellow, kGameBlack, 0);
  }
  if (!endDelayOver) return;
  if (won && qo_SceneCtrl != nullptr && qo_SceneCtrl->MiniGameKind == kTicketGame && qo_Role != nullptr) {
    // The ticket is used only on a win, and before EndMiniGame. A negative slot means none was
    // found, and the win counts all the same.
    const int32_t slot = FindItemSlotInBag3(kTicketItem);
    if (slot >= 0) qo_Role->UseBagItem(kBagOfTicket, slot, 0);
  }
  MiniGameResult = won ? 1 : 0;
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
}

// Draws the grid straight onto the back surface rather than the frame canvas: green lines for the
// board, red for the tray.
void TDox_Jigsaw::PaintOverLight() {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr) return;
  // Lines end one pixel before their end point, as the pen draws them.
  const int32_t bottom = kGridTop + kPictureHeight;
  // Counting up to and including rows adds the closing line: 10 rows give 11 lines. The columns
  // below work the same way.
  for (int32_t r = 0; r <= rows; ++r) {
    const int32_t y = r * pieceHeight + kGridTop;
    FillSurfaceRect(*back, TRect{kBoardLeft, y, kTrayLeft, y + 1}, kGridGreen);
    FillSurfaceRect(*back, TRect{kTrayLeft, y, kTrayLeft + kPictureWidth, y + 1}, kGridRed);
  }
  for (int32_t c = 0; c <= columns; ++c) {
    const int32_t x = c * pieceWidth;
    FillSurfaceRect(*back, TRect{x + kBoardLeft, kGridTop, x + kBoardLeft + 1, bottom}, kGridGreen);
    FillSurfaceRect(*back, TRect{x + kTrayLeft, kGridTop, x + kTrayLeft + 1, bottom}, kGridRed);
  }
}

// The five kinds share one maker; the second number passed to it chooses the variant.
TSceneGameMaker JigsawMaker(int32_t kind) {
  if (kind != 24 && kind != 33 && kind != 34 && kind != 35 && kind != kTicketGame) return nullptr;
  return [](int32_t, int32_t variant, int32_t, std::unique_ptr<TSceneMiniGame>& slot) {
    auto game = std::make_unique<TDox_Jigsaw>(variant);
    // Tray and board are empty until this call, so it comes before the game is handed to the slot.
    game->SetUpStage();
    slot = std::move(game);
  };
}

// The battle fog: its pieces, their drift and their paste over the battle screen.
#include "features/decorations/moving_pic.h"

#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"
#include "ui/strip_animation.h"

namespace {

constexpr const char* kFogArchive = "pic\\ItemNpc3.mrg";
// The order is that of Pieces: entry k becomes the picture of piece k, so both arrays must keep
// the same length.
constexpr std::array<const char*, 4> kFogEntries = {"BFog1", "BFog2", "SFog1", "SFog2"};
// The back buffer the pieces come back below and right of.
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
constexpr uint32_t kDriftPeriodMs = 100;
constexpr int32_t kDriftX = -5, kDriftY = -2;
constexpr int32_t kLeftEdge = -400, kTopEdge = -300;

int32_t Roll(uint32_t range) {
  return static_cast<int32_t>(Random(range));
}

}  // namespace

Tmav_MovingPic::Tmav_MovingPic(int32_t viewX, int32_t viewY) {
  // Pictures loaded before a failure are kept. The places are set after the try block, so every
  // piece has one even without a picture.
  try {
    Tqo_MrgFile archive(kFogArchive);
    for (size_t k = 0; k < Pieces.size(); ++k)
      Pieces[k].Picture = LoadKeyedArchivePicture(archive, kFogEntries[k]);
  } catch (const Exception& e) {
    // Without its archive the fog has no pictures and draws nothing.
    WriteErrorLog(Format("%s: %s", kFogArchive, e.what()));
  }
  for (TFogPiece& piece : Pieces) {
    piece.X = Roll(1200) + viewX - 200;
    piece.Y = Roll(800) + viewY - 200;
  }
}

Tmav_MovingPic::~Tmav_MovingPic() = default;

void Tmav_MovingPic::Tick() {
  Timer.StartPeriod();
  if (Timer.PeriodElapsed(kDriftPeriodMs)) {
    // At most one step is made per call, so a slow frame does not make the fog jump to catch up.
    for (TFogPiece& piece : Pieces) {
      piece.X += kDriftX;
      piece.Y += kDriftY;
    }
  }
  for (TFogPiece& piece : Pieces) {
    // Tested on every call, with the piece's own coordinates before the scroll is added. A piece
    // at x -398 drifts to -403, falls below -400 and starts again; leaving by one edge renews both
    // x and y.
    if (piece.X >= kLeftEdge && piece.Y >= kTopEdge) continue;
    piece.X = Roll(800) + kScreenWidth - 100;
    piece.Y = Roll(400) + kScreenHeight - 250;
  }
}

void Tmav_MovingPic::Draw(int32_t scrollX, int32_t scrollY) {
  // Runs before the canvas test, so the fog keeps drifting while there is nothing to draw on.
  Tick();
  if (FrameCanvas == nullptr) return;
  for (const TFogPiece& piece : Pieces)
    if (piece.Picture != nullptr)
      FrameCanvas->PastePicture(piece.X + scrollX, piece.Y + scrollY, *piece.Picture, true);
}

std::unique_ptr<TBattleScreenCover> MakeBattleFog(int32_t viewX, int32_t viewY) {
  return std::make_unique<Tmav_MovingPic>(viewX, viewY);
}

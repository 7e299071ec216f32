// The headquarters' piece picture store: its archives, replacements, figures and fine placement.
#include "features/housing/hq_piece_pictures.h"

#include <array>
#include <string>
#include <vector>

#include "common/ranges.h"
#include "features/housing/headquarters_tables.h"
#include "features/housing/interior_scene.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"

namespace {

// Turns a piece's picture number into what the headquarters scene shows. DrawPiecePicture applies
// the battle replacement first, then either hands a guardian number to the figure renderer or
// passes the picture on to the base store. The free functions are look-ups on the picture number,
// and the class's overrides feed the nudge and see-through ones to the base. The state carried
// between calls is the last figure's cell: a guardian's drawing writes it and NearFigure reads it
// for later pictures, so the drawing order matters.
struct THqNudgeRow {
  int16_t first;
  int16_t last;
  int16_t x;
  int16_t y;
};

// Pictures first..last moved by (x, y) pixels after the anchor rule.
constexpr std::array<THqNudgeRow, 36> kHqNudges{{
    {33, 33, 2, 0},        {36, 36, 2, 0},       {39, 39, 2, 0},       {301, 301, -24, 1},
    {323, 324, 0, -16},    {901, 906, 24, 0},    {916, 919, 28, 20},   {924, 924, 22, -25},
    {925, 925, 10, -34},   {926, 926, 23, -15},  {928, 928, -20, 137}, {929, 929, -113, 58},
    {930, 930, -20, 22},   {931, 931, 19, -13},  {933, 933, 4, -20},   {935, 935, 7, 18},
    {936, 936, 0, -30},    {937, 937, -17, -30}, {938, 938, 20, 12},   {939, 939, 32, -25},
    {940, 940, -15, 8},    {941, 941, -10, -5},  {942, 942, 9, 0},     {943, 943, 25, 10},
    {944, 944, 18, -28},   {946, 946, -22, -10}, {947, 947, 24, -45},  {949, 949, 4, -31},
    {950, 950, 25, -42},   {951, 951, -9, -10},  {952, 952, -15, -28}, {953, 953, 122, -17},
    {954, 954, -150, -32}, {955, 955, 27, 68},   {956, 956, -45, -70}, {0, 0, 0, 0},
}};

constexpr int32_t kHqBattleMode = 2;
// During a battle this picture falls: 10 pixels lower each frame of the scene's counter, starting 180
// pixels above its place.
constexpr uint16_t kHqFallingPicture = 912;
// The guardian figures stand still: the renderer's standing action, first direction and frame.
constexpr int32_t kGuardianStanding = 2;

}  // namespace

// Rows are tried in table order and both ends of a range count: 917 falls in 916-919 and moves by
// (28, 20), while 927 is in no row and gets the default nudge.
TPieceNudge HqPieceNudgeOf(int32_t picture) {
  for (const THqNudgeRow& row : kHqNudges) {
    // Skips the closing zero row, so picture 0 ends like any other unlisted number.
    if (row.first != 0 && picture >= row.first && picture <= row.last) return {row.x, row.y};
  }
  return {};
}

uint16_t HqBattlePicture(uint16_t picture, int32_t sceneMode) {
  if (sceneMode != kHqBattleMode) return picture;
  if (picture == 304) return 303;
  // The whole range shifts down by 4, so 706 becomes 702.
  if (Within(picture, 705, 708)) return static_cast<uint16_t>(picture - 4);
  return picture;
}

bool HqNeverSeeThrough(int32_t picture) {
  return Within(picture, 18, 32) || Within(picture, 305, 373) || Within(picture, 920, 956);
}

bool IsGuardianFigurePicture(int32_t picture) {
  return Within(picture, 1001, 1008);
}

int32_t GuardianOfFigurePicture(int32_t picture) {
  // 1001 玄武, 1002 青龙, 1003 朱雀, 1004 白虎, 1005 麒麟, 1006 圣鼎, 1007 战狼, 1008 灵蛇, against
  // the guardians' order 玄武, 朱雀, 白虎, 麒麟, 青龙, 圣鼎, 战狼, 灵蛇.
  static constexpr std::array<int32_t, 8> kGuardians = {0, 4, 1, 2, 3, 5, 6, 7};
  // The range test comes first, so the index stays within 0-7: picture 1002 reads entry 1 and
  // gives guardian 4.
  return IsGuardianFigurePicture(picture) ? kGuardians[static_cast<size_t>(picture - 1001)] : -1;
}

void TKLir_CachePic::DrawGuardianFigure(TInteriorScene& scene, int32_t appearance, int32_t x, int32_t y,
                                        const void* owner) {
  Tqo_PlainPic* canvas = scene.Canvas();
  // By this point DrawPiecePicture has noted the cell, so pictures around a figure that is not
  // drawn here still count as near it.
  if (mainrole == nullptr || canvas == nullptr || canvas->pixels == nullptr || appearance <= 0) return;
  DrawFigure(*mainrole, x, y, owner, appearance, kGuardianStanding, 0, 0, *canvas, 0, false, true, true, 0,
             0);
}

TKLir_CachePic::TKLir_CachePic()
    : TKZEB_CachePic(std::vector<std::string>{"pic\\KComMrg3.Mrg", "pic\\KComMrg2.Mrg", "pic\\KComMrg.Mrg",
                                              "pic\\KComMrg4.Mrg"}) {}

// Keeps one figure only: a second guardian overwrites the first, and NearFigure then answers for
// the second alone.
void TKLir_CachePic::NoteFigure(int32_t cellI, int32_t cellJ, int32_t x, int32_t y) {
  FigureI = cellI;
  FigureJ = cellJ;
  FigureX = x;
  FigureY = y;
  FigureDrawn = true;
}

bool TKLir_CachePic::NearFigure(int32_t cellI, int32_t cellJ) const {
  // Without this test the initial cell (0, 0) would make cells 0-5 count as near before any figure
  // was drawn.
  if (!FigureDrawn) return false;
  // Widened to 64 bits so that the difference of two extreme cells cannot overflow.
  const int64_t di = int64_t{cellI} - FigureI;
  const int64_t dj = int64_t{cellJ} - FigureJ;
  // The square extends one way only: for a figure at (10, 20), cell (15, 20) is near, (9, 20) and
  // (16, 20) are not.
  return di >= 0 && di <= 5 && dj >= 0 && dj <= 5;
}

int32_t TKLir_CachePic::DrawPiecePicture(TInteriorScene& scene, int32_t viewX, int32_t viewY,
                                         int32_t pieceSlot, int32_t tintGroup, int32_t tintSelector,
                                         uint16_t picture, int32_t layer, int32_t cellJ, int32_t cellI,
                                         int32_t sceneMode, int32_t ownX, int32_t ownY, const void* owner) {
  // Done before every other test, so the rest of the method and the base see only the replaced
  // number.
  picture = HqBattlePicture(picture, sceneMode);
  if (IsGuardianFigurePicture(picture)) {
    // This path returns without running the base method, so the flag is reset here.
    Pasted = false;
    // The parameters come as cellJ, cellI, but CellToScreen and NoteFigure take i first; swapping
    // them would misplace the figure.
    const IntPoint at = scene.CellToScreen(cellI, cellJ, viewX, viewY);
    NoteFigure(cellI, cellJ, at.x, at.y);
    const THqGuardian& guardian = HqGuardians[static_cast<size_t>(GuardianOfFigurePicture(picture))];
    DrawGuardianFigure(scene, guardian.Appearance, at.x, at.y, owner);
    return -1;
  }
  // A view moved up draws the picture lower.
  if (sceneMode == kHqBattleMode && picture == kHqFallingPicture)
    viewY -= 10 * int32_t{scene.FrameCounter} - 180;
  // For the falling picture viewY is already shifted: at frame counter 0 by +180 (180 pixels too
  // high), at 18 by 0 (in place), at 30 by -120 (120 pixels below).
  return TKZEB_CachePic::DrawPiecePicture(scene, viewX, viewY, pieceSlot, tintGroup, tintSelector, picture,
                                          layer, cellJ, cellI, sceneMode, ownX, ownY, owner);
}

// The fire-toad maze (scene game 15).
#include "features/minigames/fire_toad.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/mini_game_services.h"
#include "services/ticker.h"

namespace {

// The maze as it is seen, one text per row from the top, one letter per column from the left: X burning
// ground, a point path. The figure starts on the path at column 9 of row 47; the toad stands on the path at
// columns 58-59 of rows 37-38.
constexpr std::array<std::string_view, kToadMazeRows> kToadMazeRowTexts{
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 1
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 2
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 3
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 4
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 5
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXXXXXX",  // 6
    "XXX...........XXXXXXXXXXXXXXXXXXXXXXXXXX..................XXXXXX",  // 7
    "................XXXXXXXXX.XXXXXXXXXX..........................XX",  // 8
    ".................XXXXXXX......XX..........XXXXXXXXXXXXXXXX......",  // 9
    "......X.XX...X.......X...............XXXXXX......XXXXXXXXXXX....",  // 10
    ".......XXXXXXXXX....................X..............XXXXXXXXXX...",  // 11
    "..........XXXXXXX........XXXXXXXXXXX......X..........XXXXXXXX...",  // 12
    "X...........XXXXXXXXX.XXXXXXXXXXXXX....XXXXXXXXXX.......XXXX....",  // 13
    "XXX....X......XXXXXXXXXXXXXXXXXXXXX....XXXXXXXXXX...............",  // 14
    "XXXXXXXXX........XXXXXXXXXXXXXXXXXX....XXXXXXXXXXXXXX........XXX",  // 15
    "XXX.....XX..................XXXXXXXX....XXXXXXXXXXXXXXXXXXXXXXXX",  // 16
    "XX...........................XXXXXXXX..................XXXXXXXXX",  // 17
    "XX..........XXXX..X.............XXXXXX....................XXXXXX",  // 18
    "XX......XXXXXXXXXXXXXXXXXXXX......XX.XX...................XXXXXX",  // 19
    "XX.......XXXXXXXXXXXXXXXXXXXXX.......XXXXXXXXXXXXXXXXX....XXXXXX",  // 20
    "XXX.......XXX..XXXXXXXX...XXXXXX....XX.XXXXXXXXXXXXXX....XXXXXXX",  // 21
    "XXXXX..................................XXXXXXXXX......XXXXXXXXXX",  // 22
    "XXXXXXX................................XXXXXX.........XXXXXXXXXX",  // 23
    "XXXXXXXX......X........XX.X..XXXXX...XXXXXX.......X....XX.XXXXXX",  // 24
    "XXXXXXXX.....XXXXXXXXXXXXXXXXXXXX.....XX......XXXXXXXX.....XXXXX",  // 25
    "XXXXXXXX.............X......XXXX...XX.XX.....XXXXXXXX.......XXXX",  // 26
    "XXXXXXXXX..XX......................XXXXX.....XXXXXXXX.........XX",  // 27
    "XXXXXXXXXXXXXX......................XXXXXXX....XXXXXXXXXXXX....X",  // 28
    "XXXXXXXXXXXXXXXXXXXXXXXXXXXX.XXXX.....X.XXXX...................X",  // 29
    "XXXX.......XXXXXXXXXXXXXXXXXX.X.XXX.......XXXXX................X",  // 30
    "X.................XXXX.XXX.........XXX......XXXXXXXXXXXXXXX...XX",  // 31
    "X.....................................XXX....XXXXXXXXXXXXXX....X",  // 32
    "X...........................XXXXXX.......XX..XXXXXXXXXXXX......X",  // 33
    "X....X.XXXXXXXX......XX..XXXXXXXXXXXX..........XXXXXXXX.....XXXX",  // 34
    "X.....XXXXXXXXXXXXXXXXX...XXXXXXXXXXXXX.XX.....XXXXXXX....XXXXXX",  // 35
    "XX.....XXXXXXXXXXXXXXXX................X.....X.XXXXXXX....XXXXXX",  // 36
    "XX......XX.......X.........................XXXXXXXXXXXX.....XXXX",  // 37
    "XXXX.....................................XXXXXXXXXXXXX.........X",  // 38
    "XXXXX............X.....XXXXXXXXXXXXXXXXXXXXXXXXXXXXX...........X",  // 39
    "XXXXX.....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX...........X",  // 40
    "XXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX.......XX",  // 41
    "XXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 42
    "XXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 43
    "XXXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 44
    "XXXXXXX....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 45
    "XXXXXXX......XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 46
    "XXXXXXXX.....XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 47
    "XXXXXXXX......XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX",  // 48
};

// Turns the readable rows into one array stored column after column. Column 9 of row 47 lands at 8
// * 48 + 46 = 430 and holds 0, a path cell.
constexpr std::array<uint8_t, kToadMazeColumns * kToadMazeRows> ToadMazeByColumns() {
  // Starts as zeros, which mean path, so a text that is too short would open gaps in the burning
  // ground.
  std::array<uint8_t, kToadMazeColumns * kToadMazeRows> grid{};
  for (size_t row = 0; row < kToadMazeRowTexts.size(); ++row) {
    for (size_t column = 0; column < kToadMazeRowTexts[row].size(); ++column)
      grid[column * kToadMazeRows + row] = kToadMazeRowTexts[row][column] == 'X' ? 1 : 0;
  }
  return grid;
}

constexpr bool ToadMazeRowsWhole() {
  // Also catches a missing row text: the array would hold an empty view there, whose size differs
  // from the column count.
  for (std::string_view row : kToadMazeRowTexts) {
    if (row.size() != kToadMazeColumns || row.find_first_not_of("X.") != std::string_view::npos) return false;
  }
  return true;
}
static_assert(ToadMazeRowsWhole(), "every maze row holds one letter, X or a point, per column");

constexpr const char* kToadPictureArchive = "pic\\ToadPic.mrg";
constexpr const char* kToadBackgroundArchive = "pic\\ToadBG.mrg";
constexpr int32_t kToadBackgroundX = 80;
constexpr int32_t kToadBackgroundY = 10;
// Pixels per Paint call, not per second, so the walking speed follows the frame rate.
constexpr int32_t kToadStep = 2;
constexpr int32_t kToadBatStep = 4;
constexpr int32_t kToadBatWidth = 60;
constexpr int32_t kToadBatHeight = 35;
constexpr uint32_t kToadFallShowMs = 2000;
constexpr uint32_t kToadEndShowMs = 3000;
constexpr uint16_t kToadKeySpace = 32;
constexpr uint16_t kToadKeyLeft = 37;
constexpr uint16_t kToadKeyUp = 38;
constexpr uint16_t kToadKeyRight = 39;
constexpr uint16_t kToadKeyDown = 40;

// The bat's step along each of its eight headings.
struct TToadBatStep {
  int32_t dx, dy;
};
// The order is not a turn around the compass: neighbouring indices are unrelated headings.
// Diagonal headings move 4 pixels on both axes and so cover more ground than straight ones.
constexpr std::array<TToadBatStep, 8> kToadBatSteps{{
    {-kToadBatStep, -kToadBatStep},  // 0 up-left
    {kToadBatStep, 0},               // 1 right
    {0, kToadBatStep},               // 2 down
    {-kToadBatStep, 0},              // 3 left
    {0, -kToadBatStep},              // 4 up
    {kToadBatStep, kToadBatStep},    // 5 down-right
    {-kToadBatStep, kToadBatStep},   // 6 down-left
    {kToadBatStep, -kToadBatStep},   // 7 up-right
}};

// The 45 x 45 part of a figure sheet: the column, and the row of the direction (up, left, down, right).
TRect ToadFigurePart(int32_t column, uint8_t direction) {
  const int32_t size = TVO_FireToadHandle::kFigureSize;
  // Direction values begin at kUp, so subtracting 1 gives the sheet row from 0. The clamp keeps an
  // odd value inside the sheet.
  const int32_t row = std::clamp<int32_t>(direction, TVO_FireToadHandle::kUp, TVO_FireToadHandle::kRight) - 1;
  return TRect{column * size, row * size, column * size + size, row * size + size};
}

void DrawToadText(int32_t x, int32_t y, const std::string& text, int32_t wrapWidth = 300) {
  DrawLargeGameText(x, y, text, 30, wrapWidth, kGameYellow, kGameBlack, 2);
}

void MakeFireToad(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                  std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TVO_FireToadHandle>();
}

}  // namespace

// Computed from a constant expression, so the table is ready before any start-up code that might
// read it.
const std::array<uint8_t, kToadMazeColumns* kToadMazeRows> ToadMazeGrid = ToadMazeByColumns();

uint8_t ToadMazeEntry(int32_t column, int32_t row) {
  // Columns and rows count from 1. Positions outside the maze read as burning ground, which spares
  // callers a bounds check.
  if (column < 1 || column > kToadMazeColumns || row < 1 || row > kToadMazeRows) return 1;
  return ToadMazeGrid[static_cast<size_t>((column - 1) * kToadMazeRows + row - 1)];
}

// Loads the pictures and places the bats. The rest of the game advances in Paint, and the input
// methods just set Pose, Direction and Movement for it.
TVO_FireToadHandle::TVO_FireToadHandle() {
  Randomize();
  BuildGrid();
  static constexpr std::array<const char*, 3> kBackgrounds{"BG01", "BG02", "BG03"};
  for (size_t i = 0; i < backgrounds_.size(); ++i)
    backgrounds_[i] = LoadGameBackground(kToadBackgroundArchive, kBackgrounds[i]);
  // Local to the constructor and closed at its end, so all the sprites have to be loaded here.
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kToadPictureArchive);
  for (size_t i = 0; i < toadPictures_.size(); ++i)
    toadPictures_[i] = LoadSpriteSheet(archive.get(), "Toad0" + std::to_string(i));
  walkPicture_ = LoadSpriteSheet(archive.get(), "ManWalk");
  squatPicture_ = LoadSpriteSheet(archive.get(), "ManSquat");
  fallPicture_ = LoadSpriteSheet(archive.get(), "Fall");
  for (size_t i = 0; i < Bats.size(); ++i) {
    batPictures_[i] = LoadSpriteSheet(archive.get(), "bat");
    FireToadBat& bat = Bats[i];
    // A plain pointer; batPictures_ keeps the ownership.
    bat.picture = batPictures_[i].get();
    // May lie beyond the right limit of 720. MoveBat clamps the position before the bat is first
    // drawn.
    bat.x = 300 + GameRandom(720);
    bat.y = 100 + GameRandom(480);
    bat.direction = static_cast<int32_t>(i) + 1;
  }
  // Taken after loading, so the time spent reading pictures does not count against the player.
  Start = timeGetTime();
}

TVO_FireToadHandle::~TVO_FireToadHandle() {
  // The services may already be absent when the game is destroyed.
  if (MiniGameServices != nullptr) MiniGameServices->ResetSystemPointer();
}

void TVO_FireToadHandle::BuildGrid() {
  for (int32_t j = 1; j <= kToadMazeColumns; ++j) {
    for (int32_t k = 1; k <= kToadMazeRows; ++k) {
      Cell& cell = Cells[static_cast<size_t>(j - 1)][static_cast<size_t>(k - 1)];
      // Cells are 10 pixels square and start at the background's corner: cell (1, 1) is 80..90 by
      // 10..20, cell (9, 47) is 160..170 by 470..480. Moving the background means changing this
      // too.
      cell.rect = TRect{70 + 10 * j, 10 * k, 80 + 10 * j, 10 * k + 10};
      cell.passable = ToadMazeEntry(j, k) == 0 ? 1 : 0;
    }
  }
}

void TVO_FireToadHandle::MoveBat(FireToadBat& bat) {
  // Each bat has its own timer and may draw the heading it already has.
  if (TimerPeriodDue(bat.directionTimer, 500)) bat.direction = GameRandom(8);
  const TToadBatStep step = kToadBatSteps[static_cast<size_t>(std::clamp(bat.direction, 0, 7))];
  // At a limit the bat stays pressed to the edge, or slides along it on a diagonal, until a new
  // heading leads away.
  bat.x = std::clamp(bat.x + step.dx, 80, 720);
  bat.y = std::clamp(bat.y + step.dy, 30, 450);
  // Smaller than the 60 x 35 picture, so the outer part of the drawn bat does no harm. Set after
  // the move, since CheckOutcome compares it in the same frame.
  bat.hit = TRect{bat.x + 8, bat.y + 4, bat.x + 45, bat.y + 17};
}

void TVO_FireToadHandle::StepScenery() {
  // Frames run 1, 2, 3 and back to 1 (3 % 3 + 1), hence the -1 when indexing.
  if (TimerPeriodDue(backgroundTimer_, 300)) BackgroundFrame = BackgroundFrame % 3 + 1;
  // Painted first in the frame, beneath everything else.
  PasteGamePicture(backgrounds_[static_cast<size_t>(BackgroundFrame - 1)].get(), kToadBackgroundX,
                   kToadBackgroundY);
  if (TimerPeriodDue(toadTimer_, 200)) ToadFrame = ToadFrame % kToadFrames + 1;
}

void TVO_FireToadHandle::StepFigure() {
  switch (Pose) {
    case kUpright:
      // The legs also move while the figure stands; Movement governs just the position.
      if (TimerPeriodDue(walkTimer_, 200)) WalkFrame = (WalkFrame + 1) % 4;
      if (Movement == kWalking) {
        FigureX += Direction == kLeft ? -kToadStep : Direction == kRight ? kToadStep : 0;
        FigureY += Direction == kUp ? -kToadStep : Direction == kDown ? kToadStep : 0;
      }
      PasteGameSprite(walkPicture_.get(), FigureX, FigureY, ToadFigurePart(WalkFrame, Direction));
      break;
    case kSquatting:
      // Squatting skips the position change but leaves Movement alone, so a walking figure goes on
      // once it is upright again.
      PasteGameSprite(squatPicture_.get(), FigureX, FigureY, ToadFigurePart(0, Direction));
      break;
    default:
      if (!fallTimer_.PeriodElapsed(kToadFallShowMs))
        PasteGamePicture(fallPicture_.get(), FigureX + 5, FigureY + 5);
      break;
  }
}

void TVO_FireToadHandle::CountTouch() {
  for (const auto& column : Cells) {
    for (const Cell& cell : column) {
      // Drops a one-pixel rim, so feet exactly on the border between two cells belong to neither.
      const TRect inner{cell.rect.Left + 1, cell.rect.Top + 1, cell.rect.Right - 1, cell.rect.Bottom - 1};
      if (!inner.Contains(FeetX, FeetY)) continue;
      // Counts painted frames on burning ground, not separate contacts: standing still on it adds
      // one per frame, and the total is kept when the figure returns to the path.
      if (cell.passable == 0) ++Touches;
      return;  // the inner rectangles do not overlap: no other cell holds the feet
    }
  }
}

void TVO_FireToadHandle::StepBats() {
  // All bats move before any is drawn.
  for (FireToadBat& bat : Bats) MoveBat(bat);
  for (FireToadBat& bat : Bats) {
    if (TimerPeriodDue(bat.frameTimer, 80)) bat.frame = (bat.frame + 1) % 4;
    // The four wing frames lie side by side: frame 2 is cut from x 120 to 180.
    const int32_t left = kToadBatWidth * bat.frame;
    PasteGameSprite(bat.picture, bat.x, bat.y, TRect{left, 0, left + kToadBatWidth, kToadBatHeight});
  }
}

void TVO_FireToadHandle::Fall() {
  Pose = kFallen;
  Movement = kMovementEnded;
  // Overwrites a success set earlier, even in the same frame.
  Success = 0;
  fallTimer_.StartPeriod();
}

void TVO_FireToadHandle::CheckOutcome() {
  // Reaching the toad decides a game still running; once the outcome is known the bats and the burning
  // ground may still turn it into a loss, and standing on at the toad does not turn it back.
  if (Movement != kMovementEnded && ToadRect.Contains(FeetX, FeetY)) {
    Movement = kMovementEnded;
    Success = 1;
  }
  for (const FireToadBat& bat : Bats) {
    // Squatting protects from bats but not from the burning ground tested below.
    if (Pose != kSquatting && !IntersectRect(FigureHit, bat.hit).IsEmpty()) Fall();
  }
  // The third counted frame on burning ground ends the game; two are forgiven.
  if (Touches > 2) Fall();
}

void TVO_FireToadHandle::PaintTexts() {
  DrawToadText(130, 8, GB("以方向键控制主角寻找火蟾蜍"), 350);
  DrawToadText(130, 37, GB("按空白键躲避蝙蝠的攻击"));
  // The unsigned difference stays right when the millisecond counter wraps round to 0.
  uint32_t elapsed = (timeGetTime() - Start) / 1000;
  // Keeps the subtraction below from going under 0, which in unsigned arithmetic would give a huge
  // number.
  if (elapsed > kTimeLimitSeconds) elapsed = kTimeLimitSeconds;
  if (elapsed == kTimeLimitSeconds) {
    Movement = kMovementEnded;
    Success = 0;
  }
  // Stops updating once the game has ended, so the time left stays on screen as it was.
  if (Movement != kMovementEnded) RemainingSeconds = kTimeLimitSeconds - elapsed;
  DrawToadText(550, 8, GB("剩余时间:"));
  DrawToadText(680, 8, std::to_string(RemainingSeconds));
  if (Movement != kMovementEnded) return;
  DrawToadText(300, 250, Success != 0 ? GB("闯 关 成 功") : GB("闯 关 失 败"));
  // Remembers the first frame of the result text; stamping again would keep the waiting time from
  // running out.
  if (EndTimeSet == 0) {
    EndTime = FrameTick;
    EndTimeSet = 1;
  }
}

// Advances and draws the whole game in one call. The figure moves first, then its feet point and
// hit rectangle are taken, then ground, bats and outcome are tested against them; testing earlier
// would use the previous frame's place.
void TVO_FireToadHandle::Paint() {
  StepScenery();
  StepFigure();
  PasteGamePicture(toadPictures_[static_cast<size_t>(ToadFrame - 1)].get(), ToadX, ToadY);
  // The point that decides ground and toad contact, near the bottom of the 45 x 45 figure: at
  // figure position (100, 200) it is (119, 235).
  FeetX = FigureX + 19;
  FeetY = FigureY + 35;
  FigureHit = TRect{FigureX + 8, FigureY + 3, FigureX + 30, FigureY + 27};
  CountTouch();
  StepBats();
  CheckOutcome();
  PaintTexts();
  // EndTime means nothing until EndTimeSet is 1, so the flag is tested first.
  if (EndTimeSet == 0 || FrameTick - EndTime <= kToadEndShowMs) return;
  // Has to be stored before EndMiniGame, after which no member may be touched.
  MiniGameResult = Success != 0 ? 1 : 0;
  if (Success == 0) PostTicker(GB("被火烧伤...路人救至破庙..."), 0);
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
  // the game is gone
}

void TVO_FireToadHandle::MouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  Pose = kSquatting;
}

void TVO_FireToadHandle::MouseUp(int32_t /*x*/, int32_t /*y*/) {
  Pose = kUpright;
}

void TVO_FireToadHandle::KeyDown(uint16_t key, uint8_t /*shift*/) {
  // After the end keys are ignored, so a fallen figure keeps its pose.
  if (Movement == kMovementEnded) return;
  switch (key) {
    case kToadKeySpace:
      Pose = kSquatting;
      // Returns before Movement is set: squatting by itself does not start a walk.
      return;
    case kToadKeyLeft:
      Direction = kLeft;
      break;
    case kToadKeyUp:
      Direction = kUp;
      break;
    case kToadKeyRight:
      Direction = kRight;
      break;
    case kToadKeyDown:
      Direction = kDown;
      break;
    default:
      return;
  }
  // One press starts a lasting walk, since releasing an arrow key does not stop it. Pressed while
  // squatting, an arrow turns the figure and the walk begins when it rises.
  Movement = kWalking;
}

void TVO_FireToadHandle::KeyUp(uint16_t key, uint8_t /*shift*/) {
  // The check on Movement keeps a late release of the space bar from standing a fallen figure up.
  if (Movement != kMovementEnded && key == kToadKeySpace) Pose = kUpright;
}

// Gives the creating function for kind 15 and null for other kinds.
TSceneGameMaker FireToadMaker(int32_t kind) {
  return kind == 15 ? MakeFireToad : nullptr;
}

// The spot-the-difference game (scene game 32).
#include "features/minigames/find_error.h"

#include <string>

#include "common/format.h"
#include "common/timers.h"
#include "features/minigames/number_board.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/rect.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Runs a five-level click puzzle off the frame loop: Tick loads a level whenever LevelsLeft and
// PreparedLevel differ, mouse clicks change the counters, and Paint draws them, runs the clock and
// closes the game. State carries the outcome between them: Click, Miss and the clock set it, and
// PaintResult turns it into MiniGameResult. Remaining, MissesLeft and TokensLeft hold the index of
// the last item left, so -1 means none. Tick has to load a level before its pictures can be
// clicked or drawn, which is why MouseDown and PaintLevel test puzzle_ for null.
constexpr int32_t kFindErrorGame = 32;
// Counted from EndTick with a strict comparison: the game closes on the first frame more than 3000
// ms after it.
constexpr uint32_t kFindErrorEndMs = 3000;
constexpr int32_t kRightPictureX = 414;
constexpr int32_t kLeftPictureX = 128;
constexpr int32_t kPictureY = 55;
constexpr int32_t kColumnX = 88;
constexpr int32_t kTokenTop = 319;
constexpr int32_t kMissTop = 98;
// Miss markers and tokens share this pitch; the third miss marker stands at 98 + 38 * 2 = 174.
constexpr int32_t kColumnPitch = 38;

// A picture of the game archive drawn without key colour.
std::unique_ptr<Tqo_Mem8bit> PlainSprite(Tqo_MrgFile* archive, const std::string& entry) {
  std::unique_ptr<Tqo_Mem8bit> picture = LoadSpriteSheet(archive, entry);
  picture->SetUseKey(false);
  return picture;
}

// A count above 1 extends the rectangle down over that many picture heights; a count of 0 leaves
// it without height.
TRect PictureRect(const Tqo_MemSur& picture, int32_t x, int32_t y, int32_t count = 1) {
  return TRect{x, y, x + picture.width, y + picture.height * count};
}

// The cross blinks three times: shown at frames 0..5, 10..15 and 20..25.
bool CrossShown(uint16_t frame) {
  // The upper bound stops the blinking: frame 30 would pass the modulo test again (30 % 10 = 0).
  return frame <= 25 && frame % 10 <= 5;
}

// The hint circle blinks three times: shown 0..250, 500..750 and 1000..1250 ms after the hint.
bool HintShown(uint32_t elapsed) {
  // Without the upper bound the circle would come back at 1500 ms, where the remainder is 0 again.
  return elapsed <= 1250 && elapsed % 500 <= 250;
}

void MakeFindError(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TZorvi_FindError>();
}

}  // namespace

// Order matters: the position in a row is also the number in the patch's entry name. Puzzle 3,
// point 7 is entry "G307" and lies at [2][6] = {455, 164 - 3}, that is {455, 161}. Add
// kPlayfieldLeft and kPlayfieldTop for screen coordinates.
const std::array<std::array<TFindErrorPoint, TZorvi_FindError::kPoints>, TZorvi_FindError::kPuzzles>
    TZorvi_FindError::PointTable{{
        {{{467, 70},  {449, 113}, {438, 139}, {474, 140}, {455, 164}, {420, 178}, {454, 188},
          {496, 203}, {429, 212}, {445, 239}, {501, 240}, {413, 244}, {373, 266}, {475, 260},
          {477, 297}, {426, 317}, {494, 339}, {422, 362}, {447, 397}, {477, 392}}},
        {{{507, 117}, {550, 133}, {415, 154}, {464, 159}, {493, 191}, {443, 192}, {475, 213},
          {532, 206}, {505, 253}, {453, 246}, {416, 264}, {366, 256}, {359, 277}, {347, 303},
          {560, 280}, {516, 283}, {466, 306}, {535, 319}, {494, 361}, {419, 358}}},
        {{{387, 100}, {427, 122}, {448, 113}, {468, 97},  {467, 127}, {520, 102}, {455, 161},
          {520, 151}, {396, 212}, {424, 219}, {457, 224}, {504, 238}, {428, 254}, {391, 291},
          {422, 293}, {513, 283}, {425, 359}, {490, 355}, {392, 382}, {492, 401}}},
        {{{473, 63},  {426, 71},  {522, 99},  {462, 113}, {429, 139}, {487, 146}, {458, 165},
          {459, 183}, {397, 180}, {520, 168}, {438, 213}, {493, 215}, {482, 245}, {456, 258},
          {388, 267}, {480, 309}, {468, 330}, {433, 323}, {422, 397}, {468, 397}}},
        {{{456, 82},  {540, 82},  {356, 113}, {347, 174}, {410, 165}, {455, 166}, {539, 158},
          {503, 194}, {491, 224}, {378, 232}, {455, 244}, {406, 257}, {540, 254}, {432, 277},
          {380, 319}, {466, 320}, {523, 336}, {412, 356}, {448, 357}, {439, 383}}},
        {{{457, 63},  {477, 91},  {481, 127}, {425, 132}, {466, 153}, {418, 168}, {508, 178},
          {462, 190}, {357, 189}, {390, 218}, {510, 232}, {432, 256}, {401, 276}, {409, 304},
          {467, 301}, {500, 306}, {441, 349}, {474, 350}, {409, 383}, {514, 384}}},
        {{{428, 97},  {538, 115}, {500, 129}, {442, 132}, {408, 146}, {364, 175}, {538, 151},
          {495, 182}, {469, 179}, {439, 191}, {408, 199}, {476, 208}, {410, 249}, {456, 255},
          {444, 300}, {406, 328}, {437, 330}, {487, 337}, {402, 361}, {503, 372}}},
        {{{464, 75},  {435, 95},  {481, 112}, {537, 113}, {410, 144}, {449, 139}, {487, 154},
          {462, 174}, {417, 182}, {347, 181}, {532, 202}, {553, 237}, {508, 249}, {451, 234},
          {452, 261}, {388, 247}, {366, 308}, {474, 316}, {467, 355}, {526, 351}}},
        {{{354, 111}, {472, 100}, {537, 131}, {488, 146}, {442, 164}, {390, 192}, {426, 192},
          {461, 217}, {497, 189}, {531, 194}, {391, 247}, {432, 270}, {521, 270}, {361, 319},
          {443, 313}, {473, 338}, {496, 342}, {417, 354}, {384, 388}, {518, 380}}},
        {{{402, 87},  {444, 88},  {494, 87},  {397, 115}, {453, 120}, {378, 148}, {412, 171},
          {448, 158}, {508, 170}, {483, 194}, {440, 214}, {405, 227}, {363, 247}, {450, 275},
          {523, 264}, {441, 316}, {392, 335}, {513, 336}, {473, 362}, {447, 384}}},
        {{{379, 69},  {452, 76},  {542, 84},  {444, 114}, {475, 115}, {450, 150}, {478, 151},
          {553, 149}, {512, 160}, {404, 176}, {453, 184}, {436, 209}, {460, 241}, {385, 248},
          {456, 277}, {363, 301}, {399, 357}, {491, 357}, {414, 388}, {483, 391}}},
        {{{501, 77},  {451, 94},  {346, 134}, {403, 139}, {470, 121}, {534, 126}, {436, 161},
          {394, 188}, {461, 203}, {498, 213}, {368, 236}, {459, 235}, {539, 228}, {437, 276},
          {394, 290}, {439, 317}, {528, 290}, {503, 338}, {463, 372}, {396, 379}}},
        {{{429, 60},  {492, 78},  {537, 89},  {475, 110}, {366, 101}, {348, 165}, {392, 168},
          {451, 149}, {504, 161}, {547, 171}, {477, 194}, {538, 219}, {421, 246}, {544, 277},
          {506, 303}, {472, 272}, {430, 302}, {347, 288}, {471, 346}, {377, 375}}},
        {{{419, 68},  {392, 88},  {434, 95},  {417, 130}, {470, 132}, {444, 155}, {408, 187},
          {466, 201}, {526, 179}, {377, 248}, {429, 240}, {483, 244}, {556, 236}, {412, 287},
          {447, 294}, {503, 294}, {529, 264}, {485, 328}, {382, 346}, {483, 360}}},
        {{{463, 103}, {402, 111}, {379, 134}, {403, 183}, {455, 181}, {490, 197}, {532, 187},
          {456, 219}, {430, 214}, {456, 243}, {360, 233}, {397, 256}, {349, 284}, {548, 248},
          {545, 283}, {487, 292}, {429, 297}, {412, 345}, {480, 345}, {552, 337}}},
    }};

TZorvi_FindError::TZorvi_FindError() : board_(std::make_unique<TDox_Number>()) {
  board_->x = 86;
  board_->y = 16;
  background_ = LoadGameBackground(kDoxBackground3Archive, "GMIST");
  // Kept open as a member because PrepareLevel loads the pictures of later levels from it.
  archive_ = OpenGameArchive(kDoxGame4Archive);
  for (std::unique_ptr<Tqo_Mem8bit>& marker : missMarkers_) marker = PlainSprite(archive_.get(), "GCH");
  circle_ = LoadSpriteSheet(archive_.get(), "GOO");
  cross_ = LoadSpriteSheet(archive_.get(), "GXX");
}

// Defined here, where the picture and archive types are complete; the header only forward-declares
// them and unique_ptr needs the full type to delete.
TZorvi_FindError::~TZorvi_FindError() = default;

void TZorvi_FindError::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  // PreparedLevel starts at 0 and LevelsLeft at 4, so the first tick loads the first level. Later
  // ticks do nothing until Click lowers LevelsLeft.
  if (LevelsLeft != PreparedLevel) PrepareLevel();
}

void TZorvi_FindError::PrepareLevel() {
  // Draws again until an unused puzzle comes up. Five levels take 5 of the 15 puzzles, so a free
  // one is always left and the loop can end.
  int32_t drawn = GameRandom(kPuzzles);
  while (PuzzlesUsed[static_cast<size_t>(drawn)] != 0) drawn = GameRandom(kPuzzles);
  PuzzlesUsed[static_cast<size_t>(drawn)] = 1;
  Puzzle = static_cast<uint8_t>(drawn);
  PointsChosen.fill(0);
  CrossFrames.fill(0);
  CrossIndex = -1;
  // Yields the index of the last difference: LevelsLeft 4 gives 2 (three differences), LevelsLeft
  // 0 gives 10 (eleven). Differences() reads it, so it has to be set before the vectors are sized.
  LastIndex = static_cast<int8_t>(10 - 2 * LevelsLeft);
  Remaining = LastIndex;
  const std::string number = std::to_string(Puzzle + 1);
  puzzle_ = PlainSprite(archive_.get(), "GB" + number);
  token_ = PlainSprite(archive_.get(), "GDO");
  const size_t count = static_cast<size_t>(Differences());
  ChosenPoints.assign(count, 0);
  NotFound.assign(count, 0);
  FoundOrder.assign(count, 0);
  remainingMarkers_.clear();
  patches_.clear();
  // ChosenPoints, NotFound and patches_ are parallel: index i means the same difference in all
  // three.
  for (size_t i = 0; i < count; ++i) {
    remainingMarkers_.push_back(PlainSprite(archive_.get(), "GQU"));
    // Points must be distinct, since IndexOfChosenPoint finds a difference by its point number. At
    // most 11 of the 20 are taken.
    int32_t point = GameRandom(kPoints);
    while (PointsChosen[static_cast<size_t>(point)] != 0) point = GameRandom(kPoints);
    PointsChosen[static_cast<size_t>(point)] = 1;
    ChosenPoints[i] = static_cast<uint8_t>(point);
    patches_.push_back(PlainSprite(archive_.get(), Format("G%s%02d", number.c_str(), point + 1)));
    NotFound[i] = 1;
  }
  // Marks the level as loaded; without it Tick would draw a new puzzle on each call.
  PreparedLevel = LevelsLeft;
}

TFindErrorPoint TZorvi_FindError::PointOf(size_t i) const {
  return PointTable[Puzzle][ChosenPoints[i]];
}

int32_t TZorvi_FindError::IndexOfChosenPoint(uint8_t point) const {
  for (size_t i = 0; i < ChosenPoints.size(); ++i) {
    if (ChosenPoints[i] == point) return static_cast<int32_t>(i);
  }
  return -1;
}

void TZorvi_FindError::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  // The first click is spent on leaving the instructions and starting the clock; it is not tested
  // against the pictures.
  if (State == 0) {
    State = 1;
    StartTick = FrameTick;
    return;
  }
  if (State != 1 || Over != 0 || puzzle_ == nullptr) return;
  // Clicks on the left picture fall through here and cost nothing.
  if (PictureRect(*puzzle_, kRightPictureX, kPictureY).Contains(x, y)) {
    Click(x, y);
  } else if (PictureRect(*token_, kColumnX, kTokenTop, TokensLeft + 1).Contains(x, y)) {
    UseHint();
  }
}

void TZorvi_FindError::Click(int32_t x, int32_t y) {
  bool hit = false;
  // Does not stop at the first match, so one click in the overlap of two patches finds both.
  for (size_t i = 0; i < patches_.size(); ++i) {
    const TFindErrorPoint p = PointOf(i);
    if (!PictureRect(*patches_[i], kPlayfieldLeft + p.x, kPlayfieldTop + p.y).Contains(x, y)) continue;
    hit = true;
    // A difference already found still counts as a hit, so clicking it again is not a miss.
    if (NotFound[i] == 0) continue;
    // LastIndex - Remaining is the number found so far: with LastIndex 2 and Remaining 2 the first
    // find goes to slot 0.
    FoundOrder[static_cast<size_t>(LastIndex - Remaining)] = ChosenPoints[i];
    --Remaining;
    if (Remaining == -1) {
      if (LevelsLeft > 0) {
        // Changes the counter alone; the patches must stay in place while this loop runs, and the
        // next Tick replaces them.
        --LevelsLeft;
      } else {
        State = 3;
      }
    }
    NotFound[i] = 0;
  }
  if (!hit) Miss(x, y);
}

void TZorvi_FindError::Miss(int32_t x, int32_t y) {
  --MissesLeft;
  // MissesLeft starts at 4, so the fifth miss brings it to -1. It is not refilled between levels.
  if (MissesLeft == -1) State = 2;
  // Five misses end the game, so a level never holds more than five crosses.
  if (CrossIndex + 1 >= kCrosses) return;
  ++CrossIndex;
  // Stored in screen coordinates, unlike HintPoint, and shifted by half the cross to centre it on
  // the click.
  CrossPoints[static_cast<size_t>(CrossIndex)] = {x - cross_->width / 2, y - cross_->height / 2};
}

void TZorvi_FindError::UseHint() {
  bool unfound = false;
  for (uint8_t flag : NotFound) unfound = unfound || flag != 0;
  // With nothing left to find, the draw below would loop forever; this happens between the last
  // find of a level and the next Tick.
  if (!unfound) return;
  int32_t i = GameRandom(LastIndex + 1);
  while (NotFound[static_cast<size_t>(i)] == 0) i = GameRandom(LastIndex + 1);
  const TFindErrorPoint p = PointOf(static_cast<size_t>(i));
  const Tqo_Mem8bit& patch = *patches_[static_cast<size_t>(i)];
  // Centres the circle on the patch: for x 455, a patch 40 wide and a circle 60 wide, 455 + 20 -
  // 30 = 445.
  HintPoint = {p.x + patch.width / 2 - circle_->width / 2, p.y + patch.height / 2 - circle_->height / 2};
  HintTick = FrameTick;
  --TokensLeft;
}

void TZorvi_FindError::Paint() {
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  if (State == 0) {
    DrawGameText(244, 164,
                 GB("游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，亦可使用左下方的令牌来使"
                    "用提示功能。"
                    "请点选滑鼠开始游戏……"),
                 40, 300, kGameBlue, kGameRed, 0);
    // Leaves before the clock code, so reading the instructions takes no playing time.
    return;
  }
  PaintLevel();
  PaintResult();
  if (Over == 0) {
    const uint32_t elapsed = FrameTick - StartTick;
    // Whole seconds are dropped from the elapsed time: at 98,999 ms the board shows 1, at 99,000
    // ms the time is over.
    SecondsLeft = kSeconds - static_cast<int32_t>(elapsed / 1000);
    if (elapsed / 1000 >= kSeconds) {
      SecondsLeft = 0;
      Over = 1;
      // PaintResult has already run in this frame, so the losing text appears from the next one.
      State = 4;
      EndTick = FrameTick;
    }
  } else if (FrameTick - EndTick > kFindErrorEndMs) {
    // MiniGameResult was set by PaintResult on the frames before; the return keeps the board from
    // being painted after the end.
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
    return;
  }
  board_->Paint(SecondsLeft);
}

void TZorvi_FindError::PaintLevel() {
  if (puzzle_ == nullptr) return;  // a click before the first tick: the level comes with it
  PasteGamePicture(puzzle_.get(), kLeftPictureX, kPictureY);
  PasteGamePicture(puzzle_.get(), kRightPictureX, kPictureY);
  // The bound is inclusive because MissesLeft is an index: 4 draws five markers, -1 draws none.
  for (int32_t i = 0; i <= MissesLeft; ++i)
    PasteGamePicture(missMarkers_[static_cast<size_t>(i)].get(), kColumnX, kMissTop + kColumnPitch * i);
  for (int32_t i = 0; i <= TokensLeft; ++i)
    PasteGamePicture(token_.get(), kColumnX, kTokenTop + kColumnPitch * i);
  for (int32_t i = 0; i <= Remaining; ++i)
    PasteGamePicture(remainingMarkers_[static_cast<size_t>(i)].get(), 180 + 40 * i, 12);
  // Drawn after both copies of the puzzle, so the patches cover the right one and make the
  // differences.
  for (size_t i = 0; i < patches_.size(); ++i) {
    const TFindErrorPoint p = PointOf(i);
    PasteGamePicture(patches_[i].get(), kPlayfieldLeft + p.x, kPlayfieldTop + p.y);
  }
  for (int32_t n = 0; n < LastIndex - Remaining; ++n) {
    // FoundOrder holds point numbers, not positions, and they come from ChosenPoints, so the
    // lookup succeeds.
    const size_t i = static_cast<size_t>(IndexOfChosenPoint(FoundOrder[static_cast<size_t>(n)]));
    const TFindErrorPoint p = PointOf(i);
    PasteGamePicture(circle_.get(), kPlayfieldLeft + p.x + patches_[i]->width / 2 - circle_->width / 2,
                     kPlayfieldTop + p.y + patches_[i]->height / 2 - circle_->height / 2);
  }
  for (int32_t i = 0; i <= CrossIndex; ++i) {
    const size_t c = static_cast<size_t>(i);
    if (CrossShown(CrossFrames[c])) PasteGamePicture(cross_.get(), CrossPoints[c].x, CrossPoints[c].y);
    // Advances on hidden frames too, otherwise a cross would stay stuck in its first gap. The
    // blinking therefore follows painted frames, not milliseconds.
    ++CrossFrames[c];
  }
  if (HintShown(FrameTick - HintTick))
    PasteGamePicture(circle_.get(), kPlayfieldLeft + HintPoint.x, kPlayfieldTop + HintPoint.y);
}

void TZorvi_FindError::PaintResult() {
  if (State < 2) return;
  // State 3 is the one win; 2 and 4 both report 0.
  MiniGameResult = State == 3 ? 1 : 0;
  DrawLargeGameText(369, 439, State == 3 ? GB("胜利!") : GB("失败!"), 20, 300, kGameRed, kGameBlue, 0);
  // EndTick is stamped once. Doing it on each frame would push the closing time ahead forever.
  // After a timeout Over is already 1 and the clock's stamp stays.
  if (Over == 0) {
    Over = 1;
    EndTick = FrameTick;
  }
}

// Gives the creating function for kind 32 and null for other kinds.
TSceneGameMaker FindErrorMaker(int32_t kind) {
  return kind == kFindErrorGame ? MakeFindError : nullptr;
}

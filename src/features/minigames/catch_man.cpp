// The falling-people game (scene games 14, 47, 48, 52 and 60).
#include "features/minigames/catch_man.h"

#include <cstdlib>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "features/kit/game_live.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/actor_services.h"

namespace {

// Paint drives the whole game: it starts people on a timer, steps and draws those already started,
// then walks the figure towards TargetX and prints the counter. The mouse and key handlers just
// move TargetX. A falling person becomes caught or landed and later gone, and the totals Caught
// and Missed help decide when Ended is set. Once the show time since EndTime is over, Paint stores
// the result, reports it for two of the levels and ends the game, after which the object must not
// be touched.
constexpr const char* kCatchManArchive = "pic\\CatchMp.mrg";
constexpr int32_t kCatchStripLeft = 80;
constexpr int32_t kCatchStripRight = 720;
constexpr int32_t kCatchStripTop = 350;
constexpr int32_t kCatchStripBottom = 480;
constexpr int32_t kCatchGroundY = 450;
constexpr uint32_t kCatchSpawnMs = 2000;
constexpr uint32_t kCatchEndShowMs = 3000;
constexpr uint16_t kCatchKeyLeft = 37;
constexpr uint16_t kCatchKeyRight = 39;

// The archive and the six entries (four falling frames, caught, landed) of the falling pictures of a level.
struct TCatchManPictures {
  const char* archive;
  std::array<const char*, TVO_CatchManHandle::kPersonPictures> entries;
};

// The entry order must match FallingPerson::frame: 0 to 3 falling, 4 caught, 5 landed. Outside
// level 0 the four falling entries name the same picture, so the frame counts on but the image
// does not change.
TCatchManPictures CatchManPicturesOf(uint8_t level) {
  switch (level) {
    case 0:
      return {kCatchManArchive, {"00", "01", "02", "03", "Safe", "Dead"}};
    case 3:
      return {"pic\\KongFu9.mrg", {"951", "951", "951", "951", "952", "953"}};
    case 4:
      return {"pic\\ItemNpc2.mrg", {"sdown2", "sdown2", "sdown2", "sdown2", "sbubble", "kbroken1"}};
    default:
      return {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}};
  }
}

// The figure's first picture of a state: standing 0-1, walking right 2-5, walking left 6-9, catching 10.
int32_t CatchFigureBase(uint8_t state) {
  // The state values do not follow the picture order (walking left is 0, but its pictures start at
  // 6). Paint adds FigureFrame to this base.
  switch (state) {
    case TVO_CatchManHandle::kWalkingRight:
      return 2;
    case TVO_CatchManHandle::kWalkingLeft:
      return 6;
    case TVO_CatchManHandle::kCatching:
      return 10;
    default:
      return 0;
  }
}

int32_t CatchPictureWidth(const Tqo_Mem8bit* picture) {
  return picture != nullptr ? picture->width : 0;
}
int32_t CatchPictureHeight(const Tqo_Mem8bit* picture) {
  return picture != nullptr ? picture->height : 0;
}

bool CatchManSucceeded(int32_t caught) {
  // People who were not yet started count as lost too: 28 catches pass (30 - 28 = 2), 27 do not,
  // however early the game ended.
  return TVO_CatchManHandle::kPersons - caught <= 2;
}

void MakeCatchMan(int32_t /*kind*/, int32_t level, int32_t /*second*/,
                  std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TVO_CatchManHandle>(level);
}

}  // namespace

TVO_CatchManHandle::TVO_CatchManHandle(int32_t level) {
  // The range test comes before the cast, so a level of 257 plays as level 0 instead of wrapping
  // to 1.
  Level = static_cast<uint8_t>(level >= 0 && level <= 4 ? level : 0);
  MissLimit = Level == 1 ? 1 : 3;
  Randomize();
  background_ = LoadGameBackground("pic\\CatchMan.mrg", "CatchMan");
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kCatchManArchive);
    for (int32_t i = 0; i < kFigurePictures; ++i) {
      const int32_t number = i + 1;
      const std::string entry = (number < 10 ? "00" : "0") + std::to_string(number);
      figure_[static_cast<size_t>(i)] = LoadSpriteSheet(archive.get(), entry);
    }
  }
  const TCatchManPictures pictures = CatchManPicturesOf(Level);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(pictures.archive);
  for (size_t i = 0; i < personPictures_.size(); ++i)
    personPictures_[i] = LoadSpriteSheet(archive.get(), pictures.entries[i]);
  if (Level == 1) CreateMapWeather()->SetWeather(1, 2);
  FigureHeight = CatchPictureHeight(figure_[0].get());
  FigureWidth = CatchPictureWidth(figure_[0].get());
  PersonWidth = CatchPictureWidth(personPictures_[0].get());
  PersonHeight = CatchPictureHeight(personPictures_[0].get());
  TargetX = 300 + FigureWidth;
}

TVO_CatchManHandle::~TVO_CatchManHandle() = default;

void TVO_CatchManHandle::SpawnPerson() {
  if (Spawned > kPersons - 1 || Missed > 2) {
    // EndTime moves along with each call until Ended is set, so the show time counts from the call
    // that finds the last person landed or gone. A last person who is caught but still drifting
    // off delays the end to a later spawn period.
    if (!Ended) EndTime = FrameTick;
    if (Spawned > 0) {
      const uint8_t last = Persons[static_cast<size_t>(Spawned - 1)].state;
      if (last == kLanded || last == kGone) Ended = true;
    }
    return;
  }
  FallingPerson& person = Persons[static_cast<size_t>(Spawned)];
  ++Spawned;
  person.state = kFalling;
  person.kind = static_cast<uint8_t>(GameRandom(5) + 1);
  person.speed = static_cast<uint8_t>(GameRandom(3) + 1);
  person.x = person.kind * 100;
  person.y = 30;
  person.frameTimer = TvoTime();
  person.vanishTimer = TvoTime();
  person.frame = 0;
  if (ActorServices != nullptr && ActorServices->GmFlag()) person.x = 500;
}

void TVO_CatchManHandle::StepPerson(FallingPerson& person) {
  PasteGamePicture(personPictures_[static_cast<size_t>(person.frame)].get(), person.x, person.y);
  // The fall is per Paint call, not per millisecond: 2, 4 or 6 pixels.
  if (person.state == kFalling) person.y += 2 * person.speed;
  if (TimerPeriodDue(person.frameTimer, 100)) {
    // The frame is raised in any state and then put right before the next drawing: falling wraps
    // from 3 to 0, caught goes from 5 back to 4, landed from 6 back to 5.
    ++person.frame;
    if (person.state == kFalling && person.frame > 3) person.frame = 0;
    if (person.state == kCaught) person.frame = 4;
    if (person.state == kLanded) person.frame = 5;
  }
  // Setting y to 451 keeps a landed person past this limit, so the block runs again on each call
  // and the vanish timer gets asked. Missed goes up on the first pass alone, while the state is
  // still falling; a caught person who drifts down to here is not counted as missed.
  if (person.y > kCatchGroundY) {
    if (person.state == kFalling && Missed <= 3) ++Missed;
    person.y = kCatchGroundY + 1;
    person.state = kLanded;
    person.frame = 5;
    if (TimerPeriodDue(person.vanishTimer, 2000)) person.state = kGone;
  }
  if (person.state == kFalling) {
    const int32_t px = person.x;
    const int32_t py = person.y + PersonHeight;
    const int32_t left = FigureX - PersonWidth / 2;
    const int32_t right = FigureX + FigureWidth - PersonWidth / 2;
    const int32_t bottom = FigureY + (2 * FigureHeight) / 3;
    // Limits shifted by half a person make this a test of the person's centre against the figure's
    // width. With FigureX 300, a figure 60 wide and a person 40 wide, x may be 280 to 339. The
    // feet must be within the figure's upper two thirds; anyone lower falls past.
    if (px >= left && px < right && py >= FigureY && py < bottom) {
      person.state = kCaught;
      person.frame = 4;
      FigureState = kCatching;
      FigureFrame = 0;
      ++Caught;
      // Each catch counts as one unit of load: with MaxLoad 100 and Load 95 the fifth catch sets
      // Ended.
      if (Level == 1 && qo_Role != nullptr && qo_Role->MaxLoad() <= qo_Role->Load + Caught) Ended = true;
    }
  }
  if (person.state == kCaught) {
    // Both directions lead away from 301, so a person cannot turn round on the way out.
    person.x += person.x < 301 ? -3 : 3;
    person.y += 1;
    if (person.x > 800 || person.x < 0) person.state = kGone;
  }
}

void TVO_CatchManHandle::StepFigure() {
  if (FigureState != kCatching && TimerPeriodDue(figureStepTimer_, 10)) {
    const int32_t centre = FigureX + FigureWidth / 2;
    // A step is 16 pixels, so a tolerance below 8 could leave the figure swinging round its
    // target. From 10 away, one step ends 6 beyond it, which is within 9.
    if (std::abs(TargetX - centre) <= 9) {
      FigureState = kStanding;
      FigureY = 320;
    } else if (centre < TargetX) {
      FigureState = kWalkingRight;
      FigureX += 16;
      FigureY = 330;
    } else {
      FigureState = kWalkingLeft;
      FigureX -= 16;
      FigureY = 330;
    }
  }
  if (FigureX > kCatchStripRight - FigureWidth) FigureX = kCatchStripRight - FigureWidth;
  if (FigureX < kCatchStripLeft) FigureX = kCatchStripLeft;
  if (TimerPeriodDue(figureFrameTimer_, 100)) {
    ++FigureFrame;
    if (FigureFrame > (FigureState == kStanding ? 1 : 3)) FigureFrame = 0;
  }
}

void TVO_CatchManHandle::PaintTexts() {
  const std::string counter =
      (Level == 0 ? GB("已死 ") : GB("漏接 ")) + std::to_string(Missed) + " " + GB("个");
  DrawLargeGameText(644, 130, counter, 30, 200, kGameYellow, kGameBlack, 1);
  if (!Ended) return;
  std::string outcome;
  if (Level == 1 || Level == 4)
    outcome = GB("共接到") + std::to_string(Caught) + GB("个");
  else
    outcome = CatchManSucceeded(Caught) ? GB("闯关成功") : GB("闯关失败");
  DrawLargeGameText(300, 200, outcome, 30, 200, kGameYellow, kGameBlack, 1);
}

void TVO_CatchManHandle::Paint() {
  if (Missed < MissLimit && TimerPeriodDue(spawnTimer_, kCatchSpawnMs)) SpawnPerson();
  // Testing Ended keeps EndTime from being set again on later calls, which would put off the end
  // for good.
  if (Missed >= MissLimit && !Ended) {
    EndTime = FrameTick;
    Ended = true;
  }
  PasteGamePicture(background_.get(), 80, 10);
  if (FigureState == kCatching && TimerPeriodDue(catchPoseTimer_, 100)) FigureState = kStanding;
  // StepFigure's frame timer also runs during the catching pose, which has a single picture: 10 +
  // 1 would be past the last index.
  if (FigureState == kCatching) FigureFrame = 0;
  const int32_t picture = CatchFigureBase(FigureState) + FigureFrame;
  if (picture >= 0 && picture < kFigurePictures)
    PasteGamePicture(figure_[static_cast<size_t>(picture)].get(), FigureX, FigureY);
  for (int32_t i = 0; i < Spawned; ++i) {
    FallingPerson& person = Persons[static_cast<size_t>(i)];
    if (person.state != kGone) StepPerson(person);
  }
  StepFigure();
  PaintTexts();
  if (Ended && FrameTick - EndTime > kCatchEndShowMs) {
    const bool success = CatchManSucceeded(Caught);
    MiniGameResult = success ? 1 : 0;
    // The report has to go out before EndMiniGame, which destroys this object. Without an own
    // character both counters are sent as 0.
    if ((Level == 1 || Level == 4) && qo_MsgSender != nullptr) {
      const uint32_t firstCounter = qo_Role != nullptr ? qo_Role->MaxLoad() : 0;
      const uint32_t secondCounter = qo_Role != nullptr ? qo_Role->Load : 0;
      qo_MsgSender->SendCatchManResult(firstCounter, secondCounter, static_cast<uint16_t>(Caught));
    }
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
    return;  // the game is gone
  }
  // The weather overlay (level 1's snow) is stepped and drawn by the scene's own draw step.
}

void TVO_CatchManHandle::StoreTarget(int32_t x) {
  // The target is meant for the figure's centre, so half a width is kept free on each side: a
  // width of 60 allows 110 to 690.
  const int32_t low = kCatchStripLeft + FigureWidth / 2;
  const int32_t high = kCatchStripRight - FigureWidth / 2;
  const int32_t target = x < low ? low : x > high ? high : x;
  if (target != FigureX + FigureWidth) TargetX = target;
}

void TVO_CatchManHandle::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  if (x < kCatchStripLeft || x >= kCatchStripRight || y < kCatchStripTop || y >= kCatchStripBottom) return;
  StoreTarget(x);
}

void TVO_CatchManHandle::KeyDown(uint16_t key, uint8_t /*shift*/) {
  // Keys shift the target, not the figure, so quick presses add up: two to the right move it by
  // 100, up to the strip's limit.
  int32_t target = TargetX;
  if (key == kCatchKeyRight) target += 50;
  if (key == kCatchKeyLeft) target -= 50;
  StoreTarget(target);
}

void TMiniGameLive::FreeWeatherOverlay() {
  // The game's destructor does not take down the weather that level 1 switches on; it is released
  // through here.
  FreeMapWeather();
}

// The kinds share one maker because the level arrives as a separate argument; nullptr means the
// kind is not this game's.
TSceneGameMaker CatchManMaker(int32_t kind) {
  switch (kind) {
    case 14:
    case 47:
    case 48:
    case 52:
    case 60:
      return MakeCatchMan;
    default:
      return nullptr;
  }
}

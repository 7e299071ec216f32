// The shark race: the racers of the start message, the countdown and swim-off, the progress records
// placing every shark relative to the own one, ranks and the distance to the finish, the branches of the
// deep water, bites and jumps, and the result list with its prize line.
#include "features/games/shark_race.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "features/games/shark_race_menu.h"
#include "features/games/shark_training.h"
#include "features/games/table_widgets.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/strip_animation.h"

// Server messages change the race's state through HandleMessage, while Update moves it on and
// Paint draws it. The phases run from the countdown to the swim-off when the countdown ends, to
// racing with the first progress message, and to the finish with the result message; Update sets
// endRequested some seconds later. `racers`, `sprites` and `jumps` share one index per shark, and
// the number of sprites is the number of racers. The sharks swim left, so a smaller x means
// further ahead. Names are taken from the table window's seats and the prize from the scene
// controller, so both must be filled before the race messages come.
TMox_SharkRace* Mox_SharkRace = nullptr;

namespace {

constexpr int32_t kRacerWidth = 123;
constexpr int32_t kRacerHeight = 50;
constexpr int32_t kRacerFrames = 8;
constexpr int32_t kRacerJumpFrames = 16;
constexpr int32_t kRaceStartX = 580;
// Sharks enter from the right edge of the frame and leave beyond either edge.
constexpr int32_t kRaceEntryX = TMox_SharkRace::kOriginX + TMox_SharkRace::kWidth;  // 715
constexpr int32_t kRaceBehindX = kRaceEntryX + kRacerWidth;                         // 838
constexpr int32_t kRaceAheadX = TMox_SharkRace::kOriginX - kRacerWidth;             // -38
// The record sizes are the sums of their packed fields. Start: lane 1, id 4, colour 1, speed 8,
// which makes 14. Progress: id 4, speed 8, segment 1, distance 2, which makes 15. Result: id 4,
// wins 2, losses 2, which makes 8.
constexpr size_t kRaceStartRecord = 14;
constexpr size_t kRaceProgressRecord = 15;
constexpr size_t kRaceResultRecord = 8;
constexpr int32_t kRaceSegments = 3;
constexpr int32_t kRaceDeepWithBranches = 1;
constexpr int32_t kRaceDestination = 4;
constexpr uint16_t kRaceOwnRankColour = 0xF800;
constexpr uint16_t kRaceOtherRankColour = 0xFE04;
constexpr uint16_t kRaceResultColour = 0x07FF;
constexpr int32_t kRaceTextLineHeight = 20;
constexpr size_t kRaceNamePad = 17;

// Copies a field out byte by byte, because the packed records put ints and doubles at unaligned
// offsets. There is no bounds check here: the caller must have made sure that `at` plus the size
// of T lies within the data.
template <typename T>
T RaceField(const std::string& data, size_t at) {
  T value;
  std::memcpy(&value, data.data() + at, sizeof value);
  return value;
}

// A speed that is not a finite number counts as standing still.
double FiniteSpeed(double speed) {
  return std::isfinite(speed) ? speed : 0;
}

// Faster sharks change frames sooner: a speed of 45 gives 150 ms and 60 or more gives 100 ms. The
// random part taken off keeps sharks of equal speed from beating in step.
uint32_t RaceFrameInterval(double speed) {
  uint32_t interval = 100;
  if (speed < 30) {
    interval = 200;
  } else if (speed < 40) {
    interval = 175;
  } else if (speed < 50) {
    interval = 150;
  } else if (speed < 60) {
    interval = 125;
  }
  return interval - Random(25);
}

void RaceText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  if (qo_Chinese != nullptr && FrameCanvas != nullptr)
    qo_Chinese->DrawLargeTextOnPicture(x, y, 0, colour, 0, 600, kRaceTextLineHeight, text, *FrameCanvas,
                                       true);
}

// Kinds 1 and 2 both come out at the default, so the two deep-water kinds share a picture; only
// kind 1 gets branches.
const char* RaceBackgroundName(size_t kind) {
  switch (kind) {
    case 0:
      return "F_S_Threshold";
    case 3:
      return "F_S_Shoal";
    case 4:
      return "F_S_destination";
    default:
      return "F_S_Deep";
  }
}

// Gives null without an archive, so every user of `bite` and `jumps` tests the pointer first.
std::unique_ptr<TMox_Ani> RaceAnimation(Tqo_MrgFile* archive, const std::string& name) {
  if (archive == nullptr) return nullptr;
  std::unique_ptr<TMox_Ani> animation = TMox_Ani::CreateFromArchive(*archive, name, kRacerJumpFrames, 1);
  animation->endMode = TMox_Ani::kEndsAtLastColumn;
  return animation;
}

}  // namespace

TMox_SharkRace::TMox_SharkRace() : archive(OpenMoxGameArchive()) {
  framePicture = MoxPicture(archive.get(), "F_S_BF");
  bitePicture = MoxPicture(archive.get(), "F_S_AniF");
  for (size_t kind = 0; kind < backgrounds.size(); ++kind) {
    auto& background = backgrounds[kind];
    background = std::make_unique<TMox_GameUnit>(RaceBackgroundName(kind), 3, TSharkGameOwner::Race);
    // Kinds 1 to 3 are the swimming segments and wrap round; the start and the finish, 0 and 4,
    // stand still.
    const bool scrolls = kind >= 1 && kind <= kRaceSegments;
    background->Setup(kOriginX, kOriginY, scrolls ? TMox_GameUnit::kWrapScroll : TMox_GameUnit::kStill, 6,
                      kHeight, kWidth);
  }
  countdown = std::make_unique<TMox_Num>(TMox_Num::kWholeSeconds, archive.get());
  countdown->SetBounds(400, 235, 55, 55);
  // The callback runs inside countdown->Tick, which Update calls in the countdown phase. It may
  // hold `this` because the race owns the countdown.
  countdown->onEnd = [this](TObject*) { StartSwim(); };
  countdown->Start(5);
  gate = std::make_unique<TMox_GameUnit>("A_S_Paling", 8, TSharkGameOwner::Race);
  gate->Setup(407, 95, TMox_GameUnit::kOneShot, 0, 296, 148);
  // The four buoys stand 65 apart, at y 95, 160, 225 and 290. Each gets its own random frame
  // interval, so they do not bob together.
  for (size_t i = 0; i < buoys.size(); ++i) {
    buoys[i] = std::make_unique<TMox_GameUnit>("A_S_EndBall", 8, TSharkGameOwner::Race);
    buoys[i]->Setup(155, 95 + 65 * static_cast<int32_t>(i), TMox_GameUnit::kTargetJump, 0, 61, 62);
    buoys[i]->frameInterval = 300 + Random(200);
  }
  // The branches are made hidden and without a size; UpdateBranches gives each one its place,
  // picture and size when it appears.
  for (auto& branch : branches) {
    branch = std::make_unique<TMox_GameUnit>("F_S_Branch1", 1, TSharkGameOwner::Race);
    branch->Setup(SharkGameField(TSharkGameOwner::Race).Left, 0, TMox_GameUnit::kSlideRight, 0, 0, 0);
    branch->visible = false;
  }
  bite = RaceAnimation(archive.get(), "A_S_Atk");
}

TMox_SharkRace::~TMox_SharkRace() {
  if (Mox_SharkRace == this) Mox_SharkRace = nullptr;
}

void TMox_SharkRace::HandleMessage(uint8_t subCode, const std::string& data) {
  switch (subCode) {
    case 28:
      return StartRace(data);
    case 31:
      return RacerQuits(data);
    case 32:
      return Progress(data);
    case 33:
      return Result(data);
    case 36:
      return Jump(data);
    case 37:
      return Bite(data);
    default:
      return;
  }
}

// Spreads the lanes evenly over the height of the phase. With 5 racers in the race a lane is 290 /
// 6 = 48 high, so lane 2 lies at 90 + 96 - 12 = 174. Dividing by count + 1 also keeps a count of 0
// from dividing by zero.
int32_t TMox_SharkRace::LaneY(int32_t lane, int32_t count, uint8_t inPhase) {
  if (inPhase == kStart) return -12;
  const int32_t spread = inPhase == kRacing ? 290 : 270;
  return 90 + lane * (spread / (count + 1)) - 12;
}

// Searches as many entries as there are sprites, not the whole fixed array. Otherwise id 0 would
// match an unused entry, and the index would point past `sprites` and `jumps`.
int32_t TMox_SharkRace::RacerIndex(int32_t roleId) const {
  for (int32_t i = 0; i < RacerCount(); ++i)
    if (racers[static_cast<size_t>(i)].roleId == roleId) return i;
  return -1;
}

// Null as long as no racer is known, since ownRacer starts at 0 even with an empty list.
TMox_GameUnit* TMox_SharkRace::OwnSprite() const {
  return ownRacer < sprites.size() ? sprites[ownRacer].get() : nullptr;
}

// The message is three segment kinds followed by the racer records: 31 bytes make 3 + 2 * 14, two
// racers. A message shorter than the kinds changes nothing, an incomplete last record is dropped,
// and records beyond kRacers are ignored. If no record has the own id, ownRacer stays 0 and the
// first racer is followed.
void TMox_SharkRace::StartRace(const std::string& data) {
  if (data.size() < segmentKinds.size()) return;
  racers = {};
  sprites.clear();
  jumps.clear();
  ownRacer = 0;
  pendingJump = -1;
  std::memcpy(segmentKinds.data(), data.data(), segmentKinds.size());
  const uint32_t own = qo_Role != nullptr ? qo_Role->OwnId : 0;
  size_t count = 0;
  for (size_t at = segmentKinds.size(); at + kRaceStartRecord <= data.size() && count < kRacers;
       at += kRaceStartRecord) {
    TShark_Data& racer = racers[count];
    racer.segment = segmentKinds[0];
    racer.lane = static_cast<uint8_t>(data[at]);
    racer.roleId = RaceField<int32_t>(data, at + 1);
    racer.colour = static_cast<uint8_t>(data[at + 5]);
    racer.speed = FiniteSpeed(RaceField<double>(data, at + 6));
    // The start message carries no names, so they are looked up by role id in the seats of the
    // table window, which keeps them while hidden. A racer without a seat keeps an empty name.
    if (Mox_SmallMenu != nullptr) {
      for (size_t seat = 0; seat < kSharkRaceSeats; ++seat) {
        if (Mox_SmallMenu->Seat(seat).playerId != racer.roleId) continue;
        racer.name = Mox_SmallMenu->Seat(seat).sharkName.str();
        break;
      }
    }
    if (own != 0 && static_cast<uint32_t>(racer.roleId) == own) ownRacer = static_cast<uint8_t>(count);
    ++count;
  }
  // The sprites need a second pass because LaneY depends on the final number of racers.
  const auto n = static_cast<int32_t>(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string strip = SharkColourStrip(static_cast<uint8_t>(racers[i].colour));
    auto sprite = std::make_unique<TMox_GameUnit>(strip, kRacerFrames, TSharkGameOwner::Race);
    sprite->Setup(kRaceStartX, LaneY(racers[i].lane, n, kCountdown), TMox_GameUnit::kRaceSwimmer, 0,
                  kRacerHeight, kRacerWidth);
    sprite->speedFactor = 100;
    sprite->speedValue = 2 * racers[i].speed;
    sprites.push_back(std::move(sprite));
    // An entry is added even when it is null, so that `jumps` keeps the same index as `sprites`.
    jumps.push_back(RaceAnimation(archive.get(), strip + "J"));
  }
  phase = kCountdown;
}

void TMox_SharkRace::StartSwim() {
  phase = kStart;
  for (auto& sprite : sprites) {
    sprite->frameInterval = static_cast<uint32_t>(650 - sprite->step);
    sprite->speedFactor = 200;
  }
}

// The quitter keeps its entry, so the indexes of the others stay valid. The flag takes it out of
// the others' ranking, sends it behind while the own shark still swims up to the middle, and
// leaves it out of the finish picture.
void TMox_SharkRace::RacerQuits(const std::string& data) {
  if (data.size() < sizeof(int32_t)) return;
  const int32_t index = RacerIndex(RaceField<int32_t>(data, 0));
  if (index < 0) return;
  TShark_Data& racer = racers[static_cast<size_t>(index)];
  racer.quit = 1;
  PostTicker(racer.name + GB("放弃比赛！"));
}

void TMox_SharkRace::Progress(const std::string& data) {
  for (size_t at = 0; at + kRaceProgressRecord <= data.size(); at += kRaceProgressRecord) {
    const int32_t index = RacerIndex(RaceField<int32_t>(data, at));
    // An id that is no racer's ends the whole message.
    if (index < 0) return;
    TShark_Data& racer = racers[static_cast<size_t>(index)];
    racer.speed = FiniteSpeed(RaceField<double>(data, at + 4));
    racer.segment = static_cast<uint8_t>(data[at + 12]);
    racer.distance = RaceField<uint16_t>(data, at + 13);
    TMox_GameUnit& sprite = *sprites[static_cast<size_t>(index)];
    sprite.speedValue = racer.speed;
    sprite.frameInterval = RaceFrameInterval(racer.speed);
  }
  if (sprites.empty()) return;
  const TShark_Data& own = racers[ownRacer];
  // The distance to the finish in steps of 500, rounded up past each step.
  const int32_t d = (4 - own.segment) * 1000 - RoundToInt(own.distance * 5.0 / 3.0);
  // A segment counts as 1000 and a distance of 600 fills it, as 600 * 5 / 3 is 1000. In segment 2
  // at distance 120, d is 2000 - 200 = 1800, shown as 1800 - 300 + 500 = 2000. An exact step goes
  // up as well: 1500 is shown as 2000.
  shownDistance = d - d % 500 + 500;
  const int32_t n = RacerCount();
  // A rank is one more than the number of sharks ahead that have not quit, by segment first and
  // distance second. Equal sharks share a rank: two level in front and one behind get 1, 1 and 3.
  for (int32_t i = 0; i < n; ++i) {
    TShark_Data& racer = racers[static_cast<size_t>(i)];
    int32_t ahead = 0;
    for (int32_t j = 0; j < n; ++j) {
      const TShark_Data& other = racers[static_cast<size_t>(j)];
      if (j == i || other.quit != 0) continue;
      if (other.segment > racer.segment ||
          (other.segment == racer.segment && other.distance > racer.distance))
        ++ahead;
    }
    racer.rank = static_cast<uint8_t>(1 + ahead);
  }
  // `own` refers into `racers`, so it already holds the rank the loop has just written.
  ownRank = own.rank;
  PlaceRacersAfterProgress();
}

// Needs at least one sprite, which Progress checks before the call; OwnSprite is used here without
// a null test.
void TMox_SharkRace::PlaceRacersAfterProgress() {
  const int32_t n = RacerCount();
  const TShark_Data& own = racers[ownRacer];
  TMox_GameUnit& ownSprite = *OwnSprite();
  // The first progress message starts the race even if the countdown is still running. From then
  // on Update no longer ticks the countdown, so StartSwim cannot set the phase back.
  if (phase == kCountdown || phase == kStart) {
    phase = kRacing;
    ownSprite.stopped = false;
    for (int32_t i = 0; i < n; ++i)
      sprites[static_cast<size_t>(i)]->Launch(kRaceEntryX,
                                              LaneY(racers[static_cast<size_t>(i)].lane, n, kRacing), 0);
  }
  // A segment outside 1..3 names no kind: the current one stays.
  if (own.segment >= 1 && own.segment <= kRaceSegments) {
    const uint8_t kind = segmentKinds[static_cast<size_t>(own.segment - 1)];
    // Everything is launched anew only when the kind of water changes. Two segments of the same
    // kind in a row run on without a break.
    if (kind != segmentKind) {
      segmentKind = kind;
      ownSprite.stopped = false;
      for (int32_t i = 0; i < n; ++i) {
        const TShark_Data& racer = racers[static_cast<size_t>(i)];
        // The own shark enters at 715, and the others keep their lead or lag in pixels: one that
        // is 40 ahead starts at 675. Sharks in another segment start outside the frame, at -38
        // ahead or 838 behind.
        int32_t x = kRaceEntryX - (racer.distance - own.distance);
        if (racer.segment > own.segment) x = kRaceAheadX;
        if (racer.segment < own.segment) x = kRaceBehindX;
        sprites[static_cast<size_t>(i)]->Launch(x, LaneY(racer.lane, n, kRacing), 0);
      }
      // Hidden here, so that branches left half way across do not turn up again when water with
      // branches returns.
      if (kind != kRaceDeepWithBranches)
        for (auto& branch : branches) branch->visible = false;
    }
  }
  // Once Update has stopped the own shark in the middle, the view follows it and the others are
  // placed relative to it. Until then each shark has its own target, counted from the right edge.
  const bool held = ownSprite.stopped;
  for (int32_t i = 0; i < n; ++i) {
    const TShark_Data& racer = racers[static_cast<size_t>(i)];
    TMox_GameUnit& sprite = *sprites[static_cast<size_t>(i)];
    if (held) {
      // With the own centre at 400, a racer 60 ahead is sent to x 340.
      if (i != ownRacer) sprite.targetX = ownSprite.centreX - (racer.distance - own.distance);
      // Beside a held shark only the difference in speed shows. A difference of 25 gives the
      // factor 10000 / 25 = 400; 10 or less takes a fixed 10000, which also avoids dividing by
      // zero when the speeds are equal.
      sprite.speedValue = std::fabs(racer.speed - own.speed);
      sprite.speedFactor =
          sprite.speedValue > 10 ? static_cast<int32_t>(std::trunc(10000 / sprite.speedValue)) : 10000;
    } else {
      sprite.targetX = racer.quit != 0 ? kRaceBehindX : kRaceEntryX - racer.distance;
      sprite.speedValue = racer.speed;
      sprite.speedFactor = 90;
    }
    // Comes after both cases and overrides them, because distances of different segments cannot be
    // compared: such a shark simply leaves the frame on its side.
    if (i != ownRacer && racer.segment != own.segment) {
      sprite.targetX = racer.segment < own.segment ? kRaceBehindX : kRaceAheadX;
      sprite.speedValue = racer.speed;
      sprite.speedFactor = 90;
    }
  }
}

void TMox_SharkRace::Result(const std::string& data) {
  phase = kFinished;
  const int32_t n = RacerCount();
  for (int32_t i = 0; i < n; ++i) {
    TMox_GameUnit& sprite = *sprites[static_cast<size_t>(i)];
    sprite.Launch(kRaceEntryX, LaneY(racers[static_cast<size_t>(i)].lane, n, kFinished), 0);
    sprite.speedFactor = 100;
    sprite.speedValue = 5 * racers[static_cast<size_t>(i)].speed;
  }
  segmentKind = kRaceDestination;
  resultTick = MillisecondsSinceStart();
  // One line for each racer, then an empty one, then the prize line at index n + 1. The limit
  // `written < n` below keeps the places out of those last two.
  resultLines.assign(static_cast<size_t>(n) + 2, std::string());
  int32_t written = 0;
  for (size_t at = 0; at + kRaceResultRecord <= data.size() && written < n; at += kRaceResultRecord) {
    const int32_t index = RacerIndex(RaceField<int32_t>(data, at));
    if (index < 0) continue;
    // The first record with a known id is the winner, and its shark gets 20 more speed than its
    // own so that it comes in ahead. Records with unknown ids take up no place.
    if (written == 0) sprites[static_cast<size_t>(index)]->speedValue += 20;
    std::string name = racers[static_cast<size_t>(index)].name;
    // Pads by bytes so that the columns after the name line up; longer names are not cut.
    if (name.size() < kRaceNamePad) name.resize(kRaceNamePad, ' ');
    resultLines[static_cast<size_t>(written)] = GB("第") + SharkRaceNumeral(written + 1) + GB("名") + "  " +
                                                name + "  " +
                                                Format("%d", RaceField<uint16_t>(data, at + 4)) + GB("胜") +
                                                Format("%d", RaceField<uint16_t>(data, at + 6)) + GB("负");
    ++written;
  }
  const uint8_t stakeKind = qo_SceneCtrl != nullptr ? qo_SceneCtrl->RaceSlot : 0;
  // A missing scene controller gives kind 0 and leaves here, so the pointer can be used below
  // without another test.
  if (stakeKind != 1 && stakeKind != 2) return;
  // The lines times the stake may pass 32 bits.
  const int64_t prize = int64_t{written} * qo_SceneCtrl->RaceValue;
  resultLines[static_cast<size_t>(n) + 1] =
      GB("恭喜第一名获得") + SharkStakeKindName(stakeKind) + "  " + std::to_string(prize) + GB("两");
}

// Only notes the jumper; Update starts the animation once the shark is far enough into the frame.
// A second message before that replaces the first.
void TMox_SharkRace::Jump(const std::string& data) {
  if (data.size() < sizeof(int32_t)) return;
  const int32_t index = RacerIndex(RaceField<int32_t>(data, 0));
  if (index >= 0) pendingJump = index;
}

void TMox_SharkRace::Bite(const std::string& data) {
  if (data.size() < 2 * sizeof(int32_t)) return;
  // The bite picture plays for any complete message, while the news line needs both ids to be
  // known racers.
  if (bite != nullptr) bite->Start(230, 75, 100, 0);
  const int32_t attacker = RacerIndex(RaceField<int32_t>(data, 0));
  const int32_t victim = RacerIndex(RaceField<int32_t>(data, 4));
  if (attacker < 0 || victim < 0) return;
  PostTicker(racers[static_cast<size_t>(victim)].name + GB(" 遭 ") +
             racers[static_cast<size_t>(attacker)].name + GB("咬伤速度减慢"));
}

void TMox_SharkRace::StopAllSharks() {
  for (auto& sprite : sprites) sprite->stopped = true;
}

// Every call moves each target 5 to the left and the target height one pixel towards 210: a centre
// at 150 aims for 151, one at 230 for 229. The stop applies to all sharks, so the field halts
// together when the first one arrives.
void TMox_SharkRace::SwimLeft(int32_t driftFrom) {
  const int32_t left = SharkGameField(TSharkGameOwner::Race).Left;
  for (auto& sprite : sprites) {
    sprite->targetX -= 5;
    if (sprite->drawX > driftFrom)
      sprite->targetY = sprite->centreY >= 210 ? sprite->centreY - 1 : sprite->centreY + 1;
    sprite->Update();
    if (sprite->drawX < left) StopAllSharks();
  }
}

void TMox_SharkRace::PushBuoys() {
  // Once set, the flag stays, so the buoys keep drifting after the first shark has crossed their
  // right edge. The inner two move twice as fast as the outer two, which bends the line.
  if (!buoysPushed) {
    const int32_t line = buoys[0]->drawX + buoys[0]->width;
    buoysPushed =
        std::any_of(sprites.begin(), sprites.end(), [line](const auto& s) { return s->drawX < line; });
  }
  if (buoysPushed) {
    for (size_t i = 0; i < buoys.size(); ++i) buoys[i]->targetX -= (i == 0 || i == 3) ? 1 : 2;
  }
  for (auto& buoy : buoys) buoy->Update();
}

// A hidden branch needs two lucky draws to appear, and a miss on the second ends the search for
// this call, which keeps the branches sparse. The ranges fit the two shapes: 45 + 315 + 40 and 45
// + 242 + 113 both come to 400, so neither reaches lower than the other.
void TMox_SharkRace::UpdateBranches() {
  const int32_t left = SharkGameField(TSharkGameOwner::Race).Left;
  for (auto& branch : branches) {
    if (branch->visible) continue;
    if (Random(6) != 0) continue;
    const uint32_t r = Random(12) + 1;
    if (r == 7 || r == 9) {
      branch->Place(left, 45 + static_cast<int32_t>(Random(315)), "F_S_Branch2", 1, 40, 113);
    } else if (r == 8 || r == 10) {
      branch->Place(left, 45 + static_cast<int32_t>(Random(242)), "F_S_Branch3", 1, 113, 40);
    } else {
      break;
    }
  }
  for (auto& branch : branches) branch->Update();
}

void TMox_SharkRace::Update() {
  // The kind comes from the server as a plain byte, so it is checked against the array here and in
  // Paint.
  if (segmentKind != 0 && segmentKind < backgrounds.size()) backgrounds[segmentKind]->Update();
  switch (phase) {
    case kCountdown:
      countdown->Tick();
      // The countdown's end may have started the swim-off; the sprites move on either way.
      for (auto& sprite : sprites) sprite->Update();
      return;
    case kStart:
      SwimLeft(kOriginX + 300);
      gate->Update();
      return;
    case kRacing: {
      TMox_GameUnit* own = OwnSprite();
      // The limit is 85 + (630 - 123) / 2 = 338, the left x of a shark in the middle of the frame.
      // Stopping it there is what switches the placing of the next progress message to relative.
      if (own != nullptr && own->drawX < kOriginX + (kWidth - kRacerWidth) / 2) own->stopped = true;
      if (pendingJump >= 0 && static_cast<size_t>(pendingJump) < sprites.size()) {
        const TMox_GameUnit& jumper = *sprites[static_cast<size_t>(pendingJump)];
        // The jump waits until the shark's left x is below 85 + 630 - 340 = 375. It is cleared
        // afterwards even if there is no animation, so it cannot stay pending.
        if (jumper.drawX < kOriginX + kWidth - 340) {
          TMox_Ani* jump = jumps[static_cast<size_t>(pendingJump)].get();
          if (jump != nullptr)
            jump->Start(jumper.drawX - jump->frameWidth / 2, jumper.drawY - jump->frameHeight / 2, 100, 0);
          pendingJump = -1;
        }
      }
      for (auto& sprite : sprites) sprite->Update();
      if (segmentKind == kRaceDeepWithBranches) UpdateBranches();
      return;
    }
    case kFinished:
      if (MillisecondsSinceStart() - resultTick > kEndAfterMs) {
        endRequested = true;
        return;
      }
      SwimLeft(kOriginX + 100);
      PushBuoys();
      return;
    default:
      return;
  }
}

// The background goes first and the frame last, so that the frame covers sharks that reach over
// its edges. The jump and bite animations are ticked here and not in Update, so they advance with
// the painting.
void TMox_SharkRace::Paint() {
  if (segmentKind < backgrounds.size()) backgrounds[segmentKind]->Paint();
  switch (phase) {
    case kCountdown:
      countdown->Draw();
      for (auto& sprite : sprites) sprite->Paint();
      gate->Paint();
      break;
    case kStart:
      for (auto& sprite : sprites) sprite->Paint();
      gate->Paint();
      break;
    case kRacing: {
      const TRect field = SharkGameField(TSharkGameOwner::Race);
      for (size_t i = 0; i < sprites.size(); ++i) {
        TMox_GameUnit& sprite = *sprites[i];
        TMox_Ani* jump = jumps[i].get();
        if (jump != nullptr && jump->running && sprite.visible) {
          jump->Tick();
        } else {
          sprite.Paint();
        }
        const int32_t x = sprite.centreX - 24;
        const int32_t y = sprite.centreY - 12;
        // Sharks waiting outside the field get no rank number, which would otherwise be drawn
        // beyond the frame.
        if (field.Contains(x, y))
          RaceText(x, y, i == ownRacer ? kRaceOwnRankColour : kRaceOtherRankColour,
                   Format("%d", racers[i].rank));
      }
      if (segmentKind == kRaceDeepWithBranches)
        for (auto& branch : branches) branch->Paint();
      RaceText(208, 420, kRaceOwnRankColour,
               GB("目前名次：") + GB("第") + SharkRaceNumeral(ownRank) + GB("名") + "  " + GB("距离终点：") +
                   Format("%d", shownDistance));
      if (bite != nullptr && bite->running) {
        bite->Tick();
        PasteMoxPicture(bitePicture.get(), 225, 70);
      }
      break;
    }
    case kFinished:
      for (size_t i = 0; i < sprites.size(); ++i)
        if (racers[i].quit == 0) sprites[i]->Paint();
      for (auto& buoy : buoys) buoy->Paint();
      // The lines stand 30 apart: with five racers the places take y 90 to 210, and the prize line
      // comes at 270 after the empty one.
      for (size_t line = 0; line < resultLines.size(); ++line)
        RaceText(164, 90 + 30 * static_cast<int32_t>(line), kRaceResultColour, resultLines[line]);
      break;
    default:
      break;
  }
  PasteMoxPicture(framePicture.get(), kOriginX, kOriginY);
}

// The weather overlay: building the pieces with their random start, variant and timing, their fall,
// sway and landing, the automatic snow switch, the drawing, the map switch and the weather lists.
#include "scene/weather.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/format.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/ranges.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/battle_services.h"

namespace {

// Owns the map's overlay. B_WeatherManager is a plain pointer to the same object, so
// CreateMapWeather and FreeMapWeather change the two together.
std::unique_ptr<TB_WeatherManager> mapWeather;

struct TSceneRange {
  int32_t first, last;
};

// The named parameter type lets callers pass nested braces. A single scene is written with equal
// ends, such as {66, 66}.
bool InRanges(int32_t n, std::initializer_list<TSceneRange> ranges) {
  return InAnyRange(n, ranges);
}

// Without actor services the view origin counts as 0, so map pieces can still be built and
// stepped.
int32_t ViewLeft() {
  return ActorServices != nullptr ? ActorServices->ViewLeft() : 0;
}
int32_t ViewTop() {
  return ActorServices != nullptr ? ActorServices->ViewTop() : 0;
}

// The pieces per intensity 1..3 of a kind.
int32_t PieceCount(int32_t kind, int32_t intensity) {
  static constexpr std::array<int32_t, 3> kDense{200, 400, 700};
  static constexpr std::array<int32_t, 3> kSparse{8, 25, 50};
  // Kind 10 is settled before the intensity test, so it gets its 200 pieces with any intensity.
  // For the other kinds an intensity outside 1..3 gives -1, which Build takes as the sign to
  // change nothing. Kind 3 at intensity 2 gives 400 pieces, kind 4 gives 25.
  if (kind == 10) return 200;
  if (intensity < 1 || intensity > 3) return -1;
  const bool sparse = kind == 4 || kind == 5 || kind == 6 || kind == 9;
  return (sparse ? kSparse : kDense)[static_cast<size_t>(intensity - 1)];
}

struct TKindPictures {
  const char* archive;
  int32_t sets, frames;
  const char* stem;
  bool sine;
};
// The kind is the row index and is not checked here, so callers must pass 0..10. Row 0 is a blank
// entry that keeps the numbering aligned.
const TKindPictures& KindPictures(int32_t kind) {
  static constexpr std::array<TKindPictures, 11> kKinds{{{"", 0, 0, "", false},
                                                         {"pic\\ItemNpc1.mrg", 5, 4, "snow", true},
                                                         {"pic\\ItemNpc1.mrg", 5, 4, "snow", true},
                                                         {"pic\\ItemNpc3.mrg", 5, 4, "rain", false},
                                                         {"pic\\ItemNpc3.mrg", 5, 6, "leaf", true},
                                                         {"pic\\ItemNpc3.mrg", 5, 6, "flower", true},
                                                         {"pic\\ItemNpc3.mrg", 5, 6, "maple", true},
                                                         {"pic\\Twelve2.mrg", 5, 5, "Ice", false},
                                                         {"pic\\Twelve2.mrg", 5, 5, "Flame", false},
                                                         {"pic\\Twelve.mrg", 5, 5, "Twelve", false},
                                                         {"pic\\ItemNpc6.mrg", 7, 6, "Piece0", true}}};
  return kKinds[static_cast<size_t>(kind)];
}

std::string FrameName(int32_t kind, int32_t set, int32_t frame) {
  const TKindPictures& k = KindPictures(kind);
  if (kind == 1 || kind == 2) return Format("snow%d_%d", set + 1, frame + 1);
  // These numbers come from a per-frame offset plus the set: set 2, frame 3 gives 2 + 42, so
  // "Twelve44".
  if (kind == 9) {
    static constexpr std::array<int32_t, 5> kOffsets{31, 35, 39, 42, 35};
    return Format("Twelve%d", set + kOffsets[static_cast<size_t>(frame)]);
  }
  if (kind == 10) return Format("Piece0%d0%d", set + 1, frame);
  // Only frame 0 differs between sets; later frames are shared. For kind 3, set 2 starts with
  // "rain3", while frame 1 is "rain11" in every set.
  return Format("%s%d", k.stem, frame == 0 ? set + 1 : frame + 10);
}

// Milliseconds since `start`, negative while `start` lies ahead.
int32_t Since(uint32_t now, uint32_t start) {
  // The unsigned subtraction wraps, so the result stays right when the tick counter rolls over, as
  // long as the two ticks lie less than 2^31 ms apart.
  return static_cast<int32_t>(now - start);
}

}  // namespace

TB_WeatherManager* B_WeatherManager = nullptr;

// Constructor and destructor are defined here because the header only forward-declares
// Tqo_Mem8bit, and destroying the unique_ptr frames needs the complete type.
TB_WeatherManager::TB_WeatherManager() = default;
TB_WeatherManager::~TB_WeatherManager() = default;

void TB_WeatherManager::SetWeather(int32_t kind, int32_t intensity) {
  Kind = static_cast<uint8_t>(kind);
  // Clearing the pieces is enough to stop the weather. Frames and sway table stay in memory until
  // the next Build replaces them, and the intensity is ignored.
  if (kind == 0) {
    Elements.clear();
    return;
  }
  if (kind < 1 || kind > 10) return;
  ArchiveName = KindPictures(kind).archive;
  Build(intensity, kind);
}

void TB_WeatherManager::Build(int32_t intensity, int32_t kind) {
  const int32_t count = PieceCount(kind, intensity);
  if (count < 0) return;
  Intensity = intensity;
  Elements.assign(static_cast<size_t>(count), TB_WeatherElement{});
  const TKindPictures& pictures = KindPictures(kind);
  for (size_t i = 0; i < SwayTable.size(); ++i) {
    // One full sine cycle over indexes 0..1000: entry 250 is 1, entry 750 is -1, and both ends are
    // practically 0, so a piece doesn't jump sideways when a new period starts. Kinds without sine
    // get 1.0 throughout, a constant shift by Sway.
    SwayTable[i] = pictures.sine ? std::sin(2 * std::numbers::pi * static_cast<double>(i) / 1000) : 1.0;
  }
  Frames.clear();
  // Opens whatever ArchiveName holds, so SetWeather has to store the name for this kind before it
  // calls Build.
  Tqo_MrgFile archive(ArchiveName);
  for (int32_t set = 0; set < pictures.sets; ++set) {
    Frames.emplace_back();
    for (int32_t frame = 0; frame < pictures.frames; ++frame) {
      // A picture is pushed even when its entry is not found, so that set and frame numbers keep
      // matching the positions in Frames.
      auto picture = std::make_unique<Tqo_Mem8bit>();
      const int32_t entry = archive.IndexOfName(FrameName(kind, set, frame));
      if (entry >= 0) {
        try {
          archive.SeekEntry(entry, 0);
          picture->LoadFromArchive(archive, entry);
        } catch (const Exception&) {
          picture = std::make_unique<Tqo_Mem8bit>();  // a damaged frame draws nothing
        }
      }
      Frames.back().push_back(std::move(picture));
    }
  }
  Randomize();
  const uint32_t now = FrameTick;
  const int32_t viewX = ViewLeft(), viewY = ViewTop();
  static constexpr std::array<int32_t, 5> kSways{2, 4, 6, 8, 10};
  static constexpr std::array<int32_t, 5> kDrops{60, 70, 80, 90, 100};
  for (int32_t i = 0; i < count; ++i) {
    TB_WeatherElement& e = Elements[static_cast<size_t>(i)];
    e.Index = i;
    e.Kind = static_cast<uint8_t>(kind);
    e.Intensity = static_cast<uint8_t>(intensity);
    e.StartTime = now;
    e.Frame = 0;
    if (kind == 10) {
      // Pieces 0..99 and 100..199 form two groups with separate start areas, the same split
      // LaunchBurst uses. They stay inactive until a burst launches them.
      e.StartX = (i < 100 ? 149 : 501) + static_cast<int32_t>(Random(150));
      e.StartY = 237 - static_cast<int32_t>(Random(70));
      e.Active = 0;
    } else {
      // Scatters the pieces over a field of 1200 by 800 pixels that begins 200 pixels left of and
      // above the view. Step shifts stray pieces by these same sizes.
      e.StartX = viewX - 200 + static_cast<int32_t>(Random(1200));
      e.StartY = viewY - 200 + static_cast<int32_t>(Random(800));
    }
    e.X = e.StartX;
    e.Y = e.StartY;
    if (kind == 10) {
      // Seven variants match the seven picture sets of kind 10. The sway is drawn separately
      // because kSways has only five entries and can't be indexed by this variant.
      e.Variant = static_cast<int32_t>(Random(7));
      e.Sway = kSways[Random(5)];
      e.Drop = 60;
    } else {
      // The variant ties picture set, sway and fall distance together. Intensity 1 uses only the
      // first two, so its pieces sway by 2 or 4 pixels and drop 60 or 70 per period.
      e.Variant = static_cast<int32_t>(Random(intensity == 1 ? 2 : 5));
      e.Sway = kSways[static_cast<size_t>(e.Variant)];
      e.Drop = kDrops[static_cast<size_t>(e.Variant)];
    }
    e.FrameSet = static_cast<uint8_t>(e.Variant);
    // Drop is covered once per Period, so these times set the speed: variant 0 of kind 1 falls 60
    // pixels in 3 to 3.5 seconds, while kind 3 covers the same distance in under 0.2 seconds.
    if (kind == 1 || kind == 2) {
      e.Period = 3000 + static_cast<int32_t>(Random(500));
      e.LandTime = 1000 + static_cast<int32_t>(Random(500));
    } else if (kind == 3 || kind == 7 || kind == 8) {
      e.Period = 50 + static_cast<int32_t>(Random(150));
      e.LandTime = 200 + static_cast<int32_t>(Random(300));
    } else {
      e.Period = 600 + static_cast<int32_t>(Random(kind == 10 ? 1000 : 4000));
      e.LandTime = 1500 + static_cast<int32_t>(Random(800));
    }
  }
}

void TB_WeatherElement::StepLanding(uint32_t now, int32_t viewX, int32_t viewY) {
  const double q = static_cast<double>(Since(now, StartTime)) / LandTime;
  // The animation is over. A kind 10 piece is parked until the next LaunchBurst; any other piece
  // starts a new fall at or up to 199 pixels above the view's top edge, keeping its variant and
  // timing.
  if (q >= 1) {
    StartTime = now;
    Landed = 0;
    Frame = 0;
    if (Kind == 10) {
      Active = 0;
    } else {
      StartX = viewX - 200 + static_cast<int32_t>(Random(1200));
      StartY = viewY - static_cast<int32_t>(Random(200));
      X = StartX;
      Y = StartY;
    }
    return;
  }
  if (Kind == 10) {
    // The integer division turns progress into a picture number from 0 to 5: q = 0.6 gives 6.6,
    // rounded to 7, and 7 / 2 = 3.
    Frame = static_cast<uint8_t>(std::min(RoundToInt(q * 11) / 2, 5));
  } else {
    // Yields frames 0 to 3, for example q = 0.5 gives 5 / 3 = 1. Kinds with five or six pictures
    // per set therefore show only the first four.
    Frame = static_cast<uint8_t>(std::min(RoundToInt(q * 10) / 3, 3));
  }
}

void TB_WeatherElement::Step(uint32_t now, int32_t viewX, int32_t viewY, const std::array<double, 1001>& sway,
                             bool fastFall) {
  // A start time still ahead of now leaves the piece untouched until that tick is reached.
  if (Kind < 1 || Kind > 10 || Since(now, StartTime) < 0) return;
  if (Landed != 0) {
    StepLanding(now, viewX, viewY);
    return;
  }
  // Kind 10 has no separate landing phase: its pictures advance during the flight, timed from the
  // same StartTime as the fall, and Landed stays 0.
  if (Kind == 10) StepLanding(now, viewX, viewY);
  // Shortens long periods, for example 3200 to 200. The strict comparison keeps Period above 0 for
  // the division below. Build gives at most 4599, so this happens once per piece, and the shorter
  // period lasts until the next Build.
  if (fastFall && Period > 3000) Period -= 3000;
  double p = static_cast<double>(Since(now, StartTime)) / Period;
  // The next period continues from the height reached, so the fall goes on without a jump; time
  // beyond the period's end is dropped.
  if (p > 1) {
    StartTime = now;
    StartY = Y;
    p = 0;
  }
  // Keeps pieces around a scrolling view by moving them one field width or height. Each step
  // corrects once, so after a large view jump a piece may need several steps. Kind 10 uses screen
  // coordinates and is left out.
  if (Kind != 10) {
    if (StartX > viewX + 1000) StartX -= 1200;
    if (StartX < viewX - 200) StartX += 1200;
    if (StartY < viewY - 200) StartY += 800;
  }
  // With a sine table, Sway 4, Drop 60 and p = 0.25, the piece stands 4 pixels right of StartX and
  // 15 below StartY. The clamp keeps the index inside the 1001 entries.
  X = StartX + RoundToInt(sway[static_cast<size_t>(std::clamp(RoundToInt(p * 1000), 0, 1000))] * Sway);
  Y = StartY + RoundToInt(p * Drop);
  if (Kind == 10) {
    if (Y > 600) Active = 0;
    return;
  }
  static constexpr std::array<int32_t, 5> kLandingLines{150, 250, 250, 400, 450};
  const int32_t line = Intensity == 1 ? 350 : kLandingLines[static_cast<size_t>(std::clamp(Variant, 0, 4))];
  // Below its line a piece lands only when the random draw gives 0, so landings spread over
  // different heights instead of forming a row. From then on StartTime measures the landing.
  if (Y - viewY > line && Random(50) == 0) {
    Landed = 1;
    StartTime = now;
  }
}

void TB_WeatherManager::Step() {
  // The null test comes first because the later conditions call through the pointer. Only battle
  // numbers 5633 to 5640 in director state 3 speed up the fall.
  const bool fastFall = BattleServices != nullptr && BattleServices->InBattle() &&
                        BattleServices->DirectorState() == 3 && BattleServices->BattleNumber() >= 5633 &&
                        BattleServices->BattleNumber() <= 5640;
  const uint32_t now = FrameTick;
  const int32_t viewX = ViewLeft(), viewY = ViewTop();
  for (TB_WeatherElement& e : Elements) {
    if (Kind == 10 && e.Active == 0) continue;
    e.Step(now, viewX, viewY, SwayTable, fastFall);
  }
}

void TB_WeatherManager::Draw() {
  // Only the map's own overlay follows the clock and the weather switch; other instances keep the
  // kind they were given. A nonzero ForcedSnow blocks both changes, while the mini-game mode only
  // prevents snow from being removed.
  if (this == B_WeatherManager && qo_SceneCtrl != nullptr) {
    const Tqo_SceneCtrl& scene = *qo_SceneCtrl;
    const bool snowWanted = scene.WeatherOn != 0 && IsSnowPeriod() && MapAllows != 0;
    if (Kind == 1 && scene.ForcedSnow == 0 && !snowWanted && scene.SceneMode != smMiniGame) {
      SetWeather(0, 2);
    } else if (Kind == 0 && scene.ForcedSnow == 0 && snowWanted) {
      SetWeather(1, WeatherIntensityOf(scene.SceneId));
    }
  }
  // Runs after the switch, so new snow is placed before it is first painted, and before the canvas
  // test, so pieces keep moving when there is no canvas.
  Step();
  if (FrameCanvas == nullptr || Kind < 1 || Kind > 10) return;
  // Kind 10 positions are already screen pixels, so no view origin is subtracted.
  const int32_t viewX = Kind == 10 ? 0 : ViewLeft();
  const int32_t viewY = Kind == 10 ? 0 : ViewTop();
  for (const TB_WeatherElement& e : Elements) {
    if (Kind == 10 && e.Active == 0) continue;
    if (e.FrameSet >= Frames.size() || e.Frame >= Frames[e.FrameSet].size()) continue;
    FrameCanvas->PastePicture(e.X - viewX, e.Y - viewY, *Frames[e.FrameSet][e.Frame], true);
  }
}

void TB_WeatherManager::LaunchBurst(int32_t group, int32_t x, int32_t y) {
  if (Kind != 10) return;
  // Group 2 covers pieces 100 to 199. The loop limits keep the index inside Elements, and a group
  // below 1 launches nothing.
  const int32_t first = 100 * (group - 1);
  for (int32_t i = std::max(first, 0); i < first + 100 && i < static_cast<int32_t>(Elements.size()); ++i) {
    TB_WeatherElement& e = Elements[static_cast<size_t>(i)];
    e.Active = 1;
    e.StartTime = FrameTick;
    e.Frame = 0;
    // Only the start point is set; X and Y follow in the next Step, which Draw runs before
    // painting. Pieces still flying are restarted too.
    e.StartX = x + static_cast<int32_t>(Random(150));
    e.StartY = y - static_cast<int32_t>(Random(70));
  }
}

TB_WeatherManager* CreateMapWeather() {
  // An existing overlay is returned with its pieces and kind unchanged.
  if (!mapWeather) mapWeather = std::make_unique<TB_WeatherManager>();
  return B_WeatherManager = mapWeather.get();
}

void FreeMapWeather() {
  mapWeather.reset();
  B_WeatherManager = nullptr;
}

bool IsSnowPeriod() {
  // Without a scene controller the period is -1, which matches none of the values, so there is no
  // snow.
  const int32_t p = qo_SceneCtrl != nullptr ? qo_SceneCtrl->ClockPeriod : -1;
  return p == 0 || p == 1 || p == 5 || p == 6 || p == 7 || p == 11;
}

int32_t WeatherIntensityOf(int32_t n) {
  // The three lists don't overlap, so their order doesn't affect the result. A scene in none of
  // them gets 0, which IsWeatherMap reads as not listed.
  if (InRanges(n, {{66, 66},     {1200, 1200}, {1306, 1308}, {1500, 1500}, {1602, 1603}, {1900, 1901},
                   {1907, 1907}, {2100, 2102}, {2107, 2108}, {2200, 2201}, {2203, 2203}, {2300, 2303},
                   {2400, 2402}, {2500, 2501}, {2806, 2810}, {3000, 3000}, {3100, 3100}, {3305, 3306},
                   {3501, 3501}, {3701, 3701}, {4000, 4000}, {4100, 4100}, {4200, 4200}, {4300, 4300},
                   {4400, 4400}, {4500, 4500}, {4600, 4600}, {5100, 5100}, {5200, 5200}, {8000, 8000},
                   {9501, 9522}})) {
    return 1;
  }
  if (InRanges(n, {{20, 24},
                   {1000, 1000},
                   {1300, 1305},
                   {2800, 2803},
                   {3300, 3304},
                   {5000, 5000},
                   {6000, 6000},
                   {8100, 8106},
                   {21000, 21007},
                   {22000, 22006}})) {
    return 2;
  }
  if (InRanges(n, {{1400, 1401}, {2000, 2000}, {3200, 3201}, {9122, 9122}, {10100, 10102}})) return 3;
  return 0;
}

bool IsWeatherMap(int32_t map) {
  return WeatherIntensityOf(map) != 0;
}

void ApplyMapWeather(int32_t map) {
  const bool weatherOn = qo_SceneCtrl != nullptr && qo_SceneCtrl->WeatherOn != 0;
  if (IsSnowPeriod() && weatherOn && IsWeatherMap(map)) {
    // Rebuilds all pieces and reloads the frames on every call, even when snow is already falling.
    CreateMapWeather()->SetWeather(1, WeatherIntensityOf(map));
    return;
  }
  if (B_WeatherManager == nullptr) return;
  if (weatherOn) {
    FreeMapWeather();
  } else {
    // The overlay is kept with kind 0, so Draw can start snow again once its conditions hold. The
    // intensity 2 has no effect for kind 0.
    B_WeatherManager->SetWeather(0, 2);
  }
}

bool SceneShowsWeather(int32_t kind, int32_t n) {
  // These scenes answer true for every kind, and they are the only ones for kind 2. Scene 1400
  // shows kind 2, for example, while scene 1000 shows kind 1 but not kind 2.
  if (InRanges(n, {{1400, 1401}, {3200, 3202}, {9122, 9122}, {10100, 10109}})) return true;
  if (kind == 2) return false;
  return InRanges(
      n, {{66, 66},       {1000, 1000},   {1100, 1100},   {1200, 1200},   {1300, 1305},   {1500, 1502},
          {1510, 1510},   {1600, 1602},   {1700, 1700},   {1900, 1901},   {2000, 2000},   {2100, 2102},
          {2108, 2108},   {2200, 2201},   {2203, 2203},   {2300, 2303},   {2400, 2402},   {2449, 2449},
          {2500, 2501},   {2800, 2803},   {2806, 2810},   {3000, 3000},   {3100, 3100},   {3300, 3304},
          {3400, 3400},   {3404, 3404},   {3500, 3502},   {3701, 3701},   {3706, 3706},   {3800, 3800},
          {3802, 3802},   {3809, 3809},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4302},
          {4500, 4501},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5000, 5000},   {5100, 5100},
          {5200, 5200},   {5301, 5302},   {6000, 6000},   {6100, 6100},   {6200, 6200},   {6301, 6301},
          {6400, 6400},   {6450, 6450},   {7000, 7000},   {7101, 7102},   {7201, 7202},   {7301, 7301},
          {7303, 7303},   {7305, 7305},   {8000, 8000},   {8100, 8106},   {9000, 9000},   {9121, 9121},
          {9123, 9124},   {9501, 9524},   {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309},
          {10400, 10400}, {10701, 10706}, {21000, 21009}, {22000, 22007}});
}

// Art effect playback: the start phase drawn in place, then the motion phase along a path from the
// actor to the target by the record's motion kind; pages advanced by time, sounds by page.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/arts/art_effect_records.h"
#include "battle/arts/kf_manager.h"
#include "battle/arts/skill_overlays.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"

namespace {

// Also the divisor that turns a distance into a step count, so changing it alters both the spacing
// and the number of points.
constexpr int32_t kPathStep = 70;  // pixels between two path points
// Steps of one path at most: far beyond any battle field (4,096 steps are 286,720 pixels), so that a
// point thrown far away cannot make the path arrays take gigabytes.
constexpr int32_t kLongestPathSteps = 4096;

// The kinds that need BuildPath before their motion phase. The other kinds handled by the players
// draw at the actor or at the target and leave the path arrays alone.
bool IsWalkingKind(uint8_t kind) {
  return (kind >= 1 && kind <= 5) || kind == 9 || kind == 10;
}
// The kinds whose finished path is interleaved with side points by SplitPath.
bool IsSplitKind(uint8_t kind) {
  return kind == 5 || kind == 9 || kind == 10;
}
// The kinds for which StepPath yields four points per step, one in each quadrant around the
// origin.
bool IsMirroredKind(uint8_t kind) {
  return kind == 3 || kind == 4 || kind == 5 || kind == 10;
}

// The lower bound is one above INT32_MIN because StepPath negates positions and targets, and
// INT32_MIN has no positive counterpart.
int32_t EffectClampToInt32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN + 1, INT32_MAX));
}

const TPageData* EffectPageOf(const TVO_KFHandle& record, int32_t page) {
  // Pages beyond the last draw nothing.
  if (page < 0 || page >= static_cast<int32_t>(record.pages.size())) return nullptr;
  return &record.pages[static_cast<size_t>(page)];
}

bool FirstPictureIs(const TPageData* page, std::string_view name) {
  return page != nullptr && !page->frames.empty() && page->frames.front().pictureName == name;
}

void PlayNamed(const ArtEffectSurroundings& around, const std::string& name) {
  if (!name.empty()) around.PlaySound(name);
}

}  // namespace

// Rewinds to page 0 for the next run. It does not touch startPhase, which FinishRun restores, nor
// the path arrays, which the next BuildPath overwrites because pathPending is set.
void TVO_KFHandle::ResetRun() {
  currentPage = 0;
  positionX = positionY = 0;
  offsetX = offsetY = 0;
  pathIndex = 0;
  pathPending = true;
  distance = 0;
  distanceInt = 0;
  stepCount = 0;
  mirrorPhase = 0;
}

// Returns true in every case so that the players can chain it as "page wrapped && FinishRun()".
// The page is not rewound here; the TVO_KFEffects players call ResetRun once they see the true.
bool TVO_KFHandle::FinishRun() {
  pathPending = true;
  startPhase = true;
  mirrorPhase = 0;
  return true;
}

// Path entries are relative to the origin, and the players set the origin anew at each call, so a
// path already built moves along with the actor. On false, x and y are left unchanged.
bool TVO_KFHandle::PathPoint(int32_t i, int32_t& x, int32_t& y) const {
  if (i < 0 || i >= static_cast<int32_t>(pathX.size())) return false;
  x = originX + pathX[static_cast<size_t>(i)];
  y = originY + pathY[static_cast<size_t>(i)];
  return true;
}

// Moves the position one step towards the target. Mirrored kinds make a real step only in phase 0;
// phases 1 to 3 flip signs, so a step to (x, y) is followed by (x, -y), (-x, -y) and (-x, y).
void TVO_KFHandle::StepPath() {
  const bool mirrored = IsMirroredKind(kind);
  if (!mirrored && kind != 1 && kind != 2 && kind != 9) return;
  if (mirrored) {
    const int32_t phase = mirrorPhase;
    mirrorPhase = (mirrorPhase + 1) % 4;
    if (phase == 1 || phase == 3) {
      positionY = -positionY;
      return;
    }
    if (phase == 2) {
      positionX = -positionX;
      return;
    }
    // Undoes the flip of phase 2 before the next real step. The sign changes below choose the
    // quadrant to walk in: from (0, 0), a target of (-100, 50) becomes (100, -50).
    positionX = -positionX;
    if (positionX > targetX) targetX = -targetX;
    if (positionY < targetY) targetY = -targetY;
  }
  const double dx = static_cast<double>(targetX) - positionX;
  const double dy = static_cast<double>(targetY) - positionY;
  distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  // Position and target coincide; 1 avoids a division by zero below, and since dx and dy are 0 the
  // position stays put.
  if (distance == 0) distance = 1.0f;
  const int32_t steps = std::min(
      static_cast<int32_t>(std::min<double>(std::floor(distance), INT32_MAX)) / kPathStep, kLongestPathSteps);
  // Recomputed from the remaining distance at each real step. At 500 pixels it is 500 / 70 = 7, or
  // 28 for mirrored kinds; below 70 pixels it is 0, but mirrored kinds still get one group of
  // four.
  stepCount = mirrored ? (steps * 4 == 0 ? 4 : steps * 4) : steps;
  // The step is about 70 pixels long even when less is left, so a point can pass the target, and
  // the next step then turns back.
  positionX = EffectClampToInt32(positionX + static_cast<int64_t>(std::trunc(dx * kPathStep / distance)));
  positionY = EffectClampToInt32(positionY + static_cast<int64_t>(std::trunc(dy * kPathStep / distance)));
}

// Rebuilds the path in groups of six: four walked points, then one side point above and one below
// the origin, each pair farther out than the last.
void TVO_KFHandle::SplitPath() {
  const int32_t length = static_cast<int32_t>(pathX.size());
  // Fewer than two points have no side points, and the divisor below would be 0.
  if (length < 2) return;
  const int32_t n = length / 4;
  // With 8 points and a distance of 560, n is 2 and b is (560 + 150) / 4 = 177, so the side points
  // lie at -177 and 177, then at -354 and 354.
  const int64_t b = (static_cast<int64_t>(distanceInt) + 150) / (length / 2);
  std::vector<int32_t> side1(static_cast<size_t>(n)), side2(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    side1[static_cast<size_t>(i)] = EffectClampToInt32(offsetY - b - b * i);
    side2[static_cast<size_t>(i)] = EffectClampToInt32(offsetY + b + b * i);
  }
  // The copies are needed because assign wipes the arrays that are read from below.
  const std::vector<int32_t> oldX = pathX, oldY = pathY;
  // 8 points grow to 9 slots: old points 0 to 3, the first pair of side points, then old points 4
  // to 6.
  const size_t grown = static_cast<size_t>(length + n / 2);
  pathX.assign(grown, 0);
  pathY.assign(grown, 0);
  size_t old = 0, side = 0;
  for (size_t i = 0; i < grown; ++i) {
    const size_t inCycle = i % 6;
    if (inCycle < 4) {
      if (old < oldX.size()) {
        pathX[i] = oldX[old];
        pathY[i] = oldY[old];
      }
      ++old;
    } else if (side < side1.size()) {
      pathX[i] = offsetX;
      pathY[i] = inCycle == 4 ? side1[side] : side2[side];
      // Both sides share one index, so it moves on only after the second point of a pair.
      if (inCycle == 5) ++side;
    }
  }
}

// Fills the path for one run. The caller must have set originX and originY, and mirrorPhase must
// be 0, as ResetRun and FinishRun leave it, or the groups of four would start in the wrong phase.
void TVO_KFHandle::BuildPath(TVO_KFEffects& owner, int32_t tx, int32_t ty, bool inBattle) {
  offsetX = offsetY = 0;
  positionX = positionY = 0;
  targetX = EffectClampToInt32(static_cast<int64_t>(tx) - originX);
  targetY = EffectClampToInt32(static_cast<int64_t>(ty) - originY);
  pathIndex = 0;
  // This first step comes before the loop, so the first stored point is already one step away from
  // the origin.
  StepPath();
  // The starting distance and step count are saved here because the StepPath calls in the loop
  // overwrite both; SplitPath needs the starting distance.
  distanceInt = static_cast<int32_t>(std::min<float>(distance, static_cast<float>(INT32_MAX / 2)));
  int32_t s = stepCount;
  int32_t length = 0;
  int32_t written = 0;
  if (kind == 1) {
    s = std::max(s, 1);
    // A target 500 pixels away along x gives s = 7 and 9 points: 70, 140 and so on to 490, then
    // 560 and 490. PlayInBattle and PlayOnMap stop before drawing the last one.
    length = written = s < 2 ? s + 1 : s + 2;
  } else if (kind >= 2 && kind <= 4) {
    length = s < 5 ? std::max(s, 1) : s + 4;
    written = s < 5 ? s : length;
  } else if (inBattle) {
    length = std::max(s, 1);
    const int32_t art = owner.Around().InBattle() ? owner.Around().BattleArtId() / 100 : 0;
    // For these arts no walked point is written, but the length is already fixed, so those points
    // stay at the origin and SplitPath still adds its side points.
    if (art >= 5523 && art <= 5526) s = 0;
    written = s;
  } else {
    length = std::max(s + 1, 1);
    written = s;
  }
  // Points the run does not write stay at the origin.
  pathX.assign(static_cast<size_t>(length), 0);
  pathY.assign(static_cast<size_t>(length), 0);
  for (int32_t i = 0; i < written && i < length; ++i) {
    pathX[static_cast<size_t>(i)] = positionX;
    pathY[static_cast<size_t>(i)] = positionY;
    StepPath();
  }
  if (IsSplitKind(kind)) SplitPath();
  // Later calls of the same run reuse the path; FinishRun asks for a new one.
  pathPending = false;
}

// Plays one call's worth of the effect and returns true when the run ends. A page whose first
// picture is "160" ends the start phase at once and is then drawn by the motion phase.
bool TVO_KFHandle::PlayInBattle(TVO_KFEffects& owner, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  if (startPhase && currentPage <= startLastPage &&
      !FirstPictureIs(EffectPageOf(*this, currentPage), "160")) {
    const bool selfMade = kind == 98 || kind == 99;
    const int32_t px = selfMade ? tx : x;
    const int32_t py = selfMade ? ty : y;
    return DrawPageInBattle(owner, px, py, px, py);
  }
  // Stays false until FinishRun, and also makes StepPage switch from the start interval to the
  // motion interval.
  startPhase = false;
  originX = x;
  originY = y;
  if (pathPending && IsWalkingKind(kind)) BuildPath(owner, tx, ty, true);
  const int32_t length = static_cast<int32_t>(pathX.size());
  int32_t px = 0, py = 0;
  switch (kind) {
    case 0:
    case 8:
      return DrawPageInBattle(owner, x, y, x, y) && FinishRun();
    case 1:
      // A run with no point left ends rather than playing on at no place.
      if (!PathPoint(pathIndex, px, py)) return FinishRun();
      if (!DrawPageInBattle(owner, px, py, px, py)) return false;
      // Kind 1 stays on a point until the motion pages have wrapped once. With 9 points, indexes 0
      // to 7 are drawn and the run ends when pathIndex reaches 8.
      ++pathIndex;
      return pathIndex >= length - 1 && FinishRun();
    case 2:
    case 4:
      // The page is drawn at every point within one call, and each draw may advance it, so later
      // points can show a later page. The first wrap ends the run and skips the remaining points.
      for (int32_t i = 0; i < length; ++i) {
        if (PathPoint(i, px, py) && DrawPageInBattle(owner, px, py, px, py)) return FinishRun();
      }
      return false;
    case 3:
    case 5:
    case 9:
    case 10: {
      const bool split = kind != 3;
      const int32_t copies = split ? (length > 4 ? 6 : 4) : 4;
      // Split kinds start at every third point, so at pathIndex 1 they draw points 3 to 8; kind 3
      // draws points 4 to 7 there.
      const int32_t stride = split ? 3 : 4;
      const int32_t finishStride = split ? 6 : 4;
      bool drawn = false;
      for (int32_t i = 0; i < copies; ++i) {
        if (!PathPoint(pathIndex * stride + i, px, py)) continue;  // a copy the path does not hold
        drawn = true;
        if (!DrawPageInBattle(owner, px, py, px, py)) continue;
        ++pathIndex;
        // For kind 3 with 12 points, a wrap on copy 3 at index 2 gives 2 * 4 + 3 = 11 and ends the
        // run. pathIndex has already moved on, so the remaining copies of this call use the next
        // group.
        if (pathIndex * finishStride + i >= length - 1) return FinishRun();
      }
      // When the path holds none of the copies, no page would be stepped any more, so the run is
      // ended here.
      return !drawn && FinishRun();
    }
    case 6:
    case 11:
      return DrawPageInBattle(owner, tx, ty, tx, ty) && FinishRun();
    default:
      // Other kinds, 98 and 99 among them, neither draw nor step the page in the motion phase, so
      // no end is reported from here.
      return false;
  }
}

// Differs from PlayInBattle in that the start phase is drawn at the actor for all kinds, picture
// "160" does not cut it short, and a page wrap during it is not reported as an end.
bool TVO_KFHandle::PlayOnMap(TVO_KFEffects& owner, int32_t x, int32_t y, int32_t tx, int32_t ty) {
  if (startPhase && currentPage <= startLastPage) {
    DrawPageOnMap(owner, x, y);
    return false;
  }
  startPhase = false;
  originX = x;
  originY = y;
  if (pathPending && IsWalkingKind(kind)) BuildPath(owner, tx, ty, false);
  const int32_t length = static_cast<int32_t>(pathX.size());
  int32_t px = 0, py = 0;
  switch (kind) {
    case 0:
    case 8:
      return DrawPageOnMap(owner, x, y) && FinishRun();
    case 1:
      if (!PathPoint(pathIndex, px, py)) return FinishRun();
      if (!DrawPageOnMap(owner, px, py)) return false;
      ++pathIndex;
      return pathIndex >= length - 1 && FinishRun();
    case 2:
    case 4:
      for (int32_t i = 0; i < length; ++i) {
        if (PathPoint(i, px, py) && DrawPageOnMap(owner, px, py)) return FinishRun();
      }
      return false;
    case 3:
    case 5:
    case 9:
    case 10: {
      // Here the split kinds advance by whole groups of six, the same grouping SplitPath builds.
      const int32_t stride = kind == 3 ? 4 : 6;
      bool drawn = false;
      for (int32_t i = 0; i < stride; ++i) {
        if (!PathPoint(pathIndex * stride + i, px, py)) continue;
        drawn = true;
        if (!DrawPageOnMap(owner, px, py)) continue;
        ++pathIndex;
        if (pathIndex * stride + i >= length - 1) return FinishRun();
      }
      return !drawn && FinishRun();
    }
    case 6:
    case 11:
      return DrawPageOnMap(owner, tx, ty) && FinishRun();
    default:
      return false;
  }
}

// Advances at most one page per call and returns true when the pages wrap, which the players take
// as the end of a cycle.
bool TVO_KFHandle::StepPage(TVO_KFEffects& owner) {
  pageTimer.StartPeriod();
  const ArtEffectSurroundings& around = owner.Around();
  const int32_t override = around.SpeedOverride();
  // The factor is stored in the owner, so it also applies to the other records and to later calls.
  // The cap keeps it within the uint8_t, and SpeedStemTaken has the last word with 10.
  if (override > 0) owner.speedFactor = static_cast<uint8_t>(std::min(override, 255));
  if (around.SpeedStemTaken()) owner.speedFactor = 10;
  const uint32_t factor = owner.speedFactor;
  uint32_t interval = 0;
  if (startPhase) {
    // The same extras as in GetActionDelay: 3 times the factor, dropped from 25 self-made frames
    // up, and in the motion phase the gap between the timing value and 20. A value of 15 at factor
    // 10 gives 5.
    interval = selfMadeFrames >= 25 ? 0 : factor * 3;
  } else {
    interval = static_cast<uint32_t>(std::abs(static_cast<int64_t>(timingValue) - 20) * factor / 10);
  }
  if (pageTimer.PeriodElapsed(interval)) ++currentPage;
  bool wrapped = false;
  if (currentPage >= lastPage) {
    playedOnce = false;
    // Wraps to the first motion page rather than page 0, so the start pages are not repeated
    // within a run. Clearing playedOnce lets the strip sound again.
    currentPage = startLastPage + 1;
    wrapped = true;
  }
  currentPage = std::min(currentPage, kLastPlayedPage);
  return wrapped;
}

void TVO_KFHandle::PlayPageSounds(TVO_KFEffects& owner, bool onScreen) {
  const ArtEffectSurroundings& around = owner.Around();
  const TPageData* page = EffectPageOf(*this, currentPage);
  const bool named = page != nullptr && !page->frames.empty() && !page->frames.front().pictureName.empty();
  // Pages without a named first picture sound only on an exact page match and only when on screen.
  if (!named) {
    if (!onScreen) return;
    if (currentPage == sound1Page) PlayNamed(around, sound1);
    if (currentPage == sound2Page) PlayNamed(around, sound2);
    return;
  }
  const std::string& name = page->frames.front().pictureName;
  if (EffectPictureNumber(name) >= 1000) {
    // A self-made strip sounds once per wrap.
    if (!playedOnce) PlayNamed(around, sound1);
    playedOnce = true;
    return;
  }
  if (name == "990" || name == "991") {
    if (onScreen && around.Random(8) == 1) PlayNamed(around, sound1);
    return;
  }
  // Drawing page 0 marks a new run for the fallback sounds below.
  if (currentPage == 0) playedThisRun = false;
  if (onScreen && !playedOnce) {
    if (currentPage == sound1Page) {
      PlayNamed(around, sound1);
      playedThisRun = true;
    }
    if (currentPage == sound2Page) {
      PlayNamed(around, sound2);
      playedThisRun = true;
    }
  }
  // Fallback for a run that has not sounded yet. It ignores onScreen and fires one page early:
  // with sound1Page 5, sound1 plays at page 4. With both names empty, "801201" plays instead.
  if (playedThisRun) return;
  if (currentPage == sound1Page - 1 && !sound1.empty()) {
    PlayNamed(around, sound1);
    playedThisRun = true;
  } else if (currentPage == sound2Page - 1 && !sound2.empty()) {
    PlayNamed(around, sound2);
    playedThisRun = true;
  } else if (sound1.empty() && sound2.empty()) {
    PlayNamed(around, "801201");
    playedThisRun = true;
  }
}

namespace {

// Draws the frames of a page whose pictures the cache holds: additively in battle, plainly on the map.
// False when a frame lay too far off the screen to be fetched.
bool DrawEffectFrames(TVO_KFHandle& record, const TPageData& page, int32_t x, int32_t y, Tqo_PlainPic* target,
                      bool additive) {
  bool onScreen = true;
  for (const EffectFrame& frame : page.frames) {
    if (frame.pictureIndex >= record.pictures.size()) {
      if (frame.used != 0) break;  // a used frame beyond the pictures ends the page
      continue;
    }
    EffectPicture& picture = record.pictures[frame.pictureIndex];
    // Skipped before the screen test, so an entry without a key cannot make the page count as off
    // screen.
    if (picture.request.key == 0) continue;
    // Centres the frame on its point: x 400, frame.x 10 and width 64 give 378. The vertical centre
    // uses the height of the cut-out part, not of the picture. The values stay 64 bits wide until
    // the screen test has passed.
    const int64_t px = static_cast<int64_t>(x) + frame.x - static_cast<uint32_t>(picture.width) / 2;
    const int64_t py = static_cast<int64_t>(y) + frame.y -
                       static_cast<uint32_t>(static_cast<int64_t>(frame.bottom) - frame.top) / 2;
    if (!TVO_KFManager::IsNearScreen(px, py)) {
      onScreen = false;
      continue;
    }
    // Without a cache or a decoded picture the frame is left out, but onScreen stays true, so
    // sounds and page steps go on.
    Tqo_Mem8bit* decoded =
        qo_CachePictures != nullptr ? qo_CachePictures->GetPicture(picture.request) : nullptr;
    if (decoded == nullptr || target == nullptr || target->pixels == nullptr) continue;
    const TRect part{frame.left, frame.top, frame.right, frame.bottom};
    if (additive) {
      target->PasteAdditivePart(static_cast<int32_t>(px), static_cast<int32_t>(py), *decoded, part, true);
    } else {
      target->PastePicturePart(static_cast<int32_t>(px), static_cast<int32_t>(py), *decoded, part, true);
    }
  }
  return onScreen;
}

}  // namespace

bool TVO_KFHandle::DrawPageInBattle(TVO_KFEffects& owner, int32_t x, int32_t y, int32_t lightX,
                                    int32_t lightY) {
  if (ZEB_CooperateLight != nullptr && ZEB_CooperateLight->active) {
    ZEB_CooperateLight->x = lightX;
    ZEB_CooperateLight->y = lightY;
  }
  // Stays true when the page is not drawn, so sounds still play with the animation switch off. A
  // page starting with picture "160" is drawn regardless of the switch.
  bool onScreen = true;
  const TPageData* page = EffectPageOf(*this, currentPage);
  if (page != nullptr && (owner.Around().ArtAnimationSwitch() || FirstPictureIs(page, "160")))
    onScreen = DrawEffectFrames(*this, *page, x, y, owner.Around().WorkPicture(), true);
  // Must come before StepPage, which may change currentPage; the sounds belong to the page just
  // drawn.
  PlayPageSounds(owner, onScreen);
  return StepPage(owner);
}

bool TVO_KFHandle::DrawPageOnMap(TVO_KFEffects& owner, int32_t x, int32_t y) {
  const TPageData* page = EffectPageOf(*this, currentPage);
  // The off-screen result is dropped: on the map, sounds depend on the page alone.
  if (page != nullptr) DrawEffectFrames(*this, *page, x, y, owner.Around().WorkPicture(), false);
  if (currentPage == sound1Page) PlayNamed(owner.Around(), sound1);
  if (currentPage == sound2Page) PlayNamed(owner.Around(), sound2);
  return StepPage(owner);
}

// ---------------------------------------------------------------------------------------------------
// The manager's players

bool TVO_KFEffects::PlayInBattle(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t index) {
  TVO_KFHandle* record = Record(index);
  // An index without a record also returns false, which a caller cannot tell from a run still in
  // progress.
  if (record == nullptr || !record->PlayInBattle(*this, x, y, tx, ty)) return false;
  record->ResetRun();
  return true;
}

bool TVO_KFEffects::PlayOnMap(int32_t x, int32_t y, int32_t tx, int32_t ty, int32_t index, int32_t /*mode*/) {
  TVO_KFHandle* record = Record(index);
  if (record == nullptr || !record->PlayOnMap(*this, x, y, tx, ty)) return false;
  record->ResetRun();
  return true;
}

// A lower factor shortens the page intervals, down to none at 0. Anyone but the current fighter,
// or a fighter without the value, gets 10.
void TVO_KFEffects::UpdateSpeedFactor(int32_t fighterId) {
  const std::optional<int32_t> value = fighterId > 0 && fighterId == around_.CurrentFighterId()
                                           ? around_.FighterStateValue(fighterId, 3004)
                                           : std::nullopt;
  if (!value) {
    speedFactor = 10;
    return;
  }
  // The first matching bound decides: 85 gives 4, and 100 already gives 2. Above 600 no branch
  // applies and the factor keeps its previous value.
  const int32_t v = *value;
  if (v < 20) {
    speedFactor = 10;
  } else if (v < 40) {
    speedFactor = 9;
  } else if (v < 60) {
    speedFactor = 8;
  } else if (v < 80) {
    speedFactor = 6;
  } else if (v < 100) {
    speedFactor = 4;
  } else if (v < 300) {
    speedFactor = 2;
  } else if (v <= 600) {
    speedFactor = 0;
  }
}

TVO_KFEffects* KF_Effects = nullptr;

// Draws one step of an effect with actor and target at the same point. The end of a run is not
// passed on, so the caller has to keep calling for the effect to go on.
void PlayPersonArtEffect(int32_t x, int32_t y, int32_t effectId, bool plain) {
  if (KF_Effects == nullptr) return;
  int32_t artClass = 0;
  const int32_t r = KF_Effects->LoadArtEffect(effectId, artClass, 0, 0);
  // Set before playing because StepPage reads it; this replaces a factor chosen earlier by
  // UpdateSpeedFactor.
  KF_Effects->speedFactor = 10;
  if (plain) {
    KF_Effects->PlayOnMap(x, y, x, y, r, 1);
  } else {
    KF_Effects->PlayInBattle(x, y, x, y, r);
  }
}

// The effect pictures' loaders, the falling snakes' frame and the director's operations over them.
#include "battle/presentation/effect_pictures.h"

#include <array>
#include <exception>

#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/rect.h"
#include "ui/strip_animation.h"

namespace {

// Decodes effect pictures from archives into the director's slots and draws the falling snakes
// from them. The "twelve" group fills only empty slots, so loading it again is cheap, while the
// snake pictures are replaced at every start. StartSnakeEffect raises the fight's SnakeFlag and
// loads the pictures; DrawSnakeEffect then draws from the step and frame slots while the flag is
// set, and after the last step clears the flag and frees the pictures. Drawing reads the step
// without advancing it. Load failures are logged and do not reach the caller.
constexpr const char* kTwelveArchive = "pic\\twelve.mrg";
constexpr const char* kTwelveStripArchive = "pic\\twelve2.mrg";  // also the snakes and "twelve_9"
constexpr const char* kVarnokuArchive = "pic\\Kormaviel.mrg";
constexpr uint8_t kHeroBattleKind = 19;
constexpr int32_t kFirstMarkerBattle = 1736603;
constexpr int32_t kSecondMarkerBattle = 1739900;

// The snake king's figure and its pose.
constexpr int32_t kSnakeKingFigure = 10614;
constexpr int32_t kSnakeKingAction = 4;
constexpr int32_t kSnakeKingDirection = 2;
constexpr int32_t kSnakeKingFrame = 1;
constexpr int32_t kSnakeKingX = 410;
constexpr int32_t kSnakeKingLift = 70;
// The snakes fall this many pixels per step.
constexpr int32_t kSnakeFall = 7;

// Where each snake picture is pasted: the height of one frame of its strip (all 144 wide) and the
// points of its copies, each y counted from 7 × the snake step.
struct SnakePoint {
  // A negative y starts a copy above the top edge so that it comes into view later: the copy at
  // -90 reaches y = 1 at step 13 (7 × 13 - 90).
  int32_t x, y;
};
// Only the first `count` points are real; the rest of the array is zero-filled and would paste
// stray copies at x = 0 if it were drawn.
struct SnakeLayout {
  int32_t frameHeight;
  int32_t count;
  std::array<SnakePoint, 4> points;
};
constexpr int32_t kSnakeWidth = 144;
// Row k belongs to the picture in slot kSnakePictureSlot + k, so the rows must keep the order of
// the pictures and cover all kSnakePictures of them.
constexpr std::array<SnakeLayout, 4> kSnakeLayouts{{
    {144, 3, {{{180, 0}, {550, -90}, {10, -130}}}},
    {96, 4, {{{280, 0}, {20, 30}, {610, -10}, {440, -120}}}},
    {96, 3, {{{410, 0}, {160, -50}, {680, -50}}}},
    {96, 2, {{{520, 0}, {80, -40}}}},
}};

// Loads each named picture of one archive that is still missing into its slot; the names are the
// base and the numbers first..last, slot `firstSlot` onward.
void LoadMissingPictures(TDirectorSlots& slots, const char* archiveName, const char* base, int32_t first,
                         int32_t last, int32_t firstSlot) {
  // An exception ends this archive only; pictures stored before it stay in their slots.
  try {
    std::unique_ptr<Tqo_MrgFile> archive = OpenEffectArchive(archiveName);
    if (!archive) return;
    for (int32_t n = first; n <= last; ++n) {
      const int32_t slot = firstSlot + n - first;
      // A filled slot is left alone, which makes repeated calls harmless and keeps pointers to its
      // picture valid.
      if (slots.EffectPicture(slot) != nullptr) continue;
      auto picture = std::make_unique<Tqo_Mem8bit>();
      // The picture is handed over only after a successful load, so a failed entry leaves the slot
      // null and is tried again on the next call.
      if (LoadKeyedArchiveEntry(*archive, Format("%s%d", base, n), *picture))
        slots.SetEffectPicture(slot, std::move(picture));
    }
  } catch (const std::exception& e) {
    WriteErrorLog(Format("%s: %s", archiveName, e.what()));
  }
}

}  // namespace

std::unique_ptr<Tqo_MrgFile> OpenEffectArchive(const char* gamePath) {
  const std::string path = ResolvePath(ResourceRoot, gamePath);
  // Absence is an ordinary result, reported as null before the archive is constructed; callers
  // must test for it.
  if (!DataFileExists(path)) return nullptr;
  return std::make_unique<Tqo_MrgFile>(path);
}

bool UsesTwelvePictures(uint8_t battleKind, int32_t battleNumber) {
  return battleKind == kHeroBattleKind || battleNumber == kFirstMarkerBattle ||
         battleNumber == kSecondMarkerBattle;
}

void LoadTwelvePicturesInto(TDirectorSlots& slots) {
  // The three calls catch their own failures, so one bad archive does not keep the others from
  // loading.
  LoadMissingPictures(slots, kTwelveArchive, "twelve", TDirectorSlots::kFirstTwelveNumber,
                      TDirectorSlots::kLastTwelveNumber, TDirectorSlots::kTwelvePictureSlot);
  LoadMissingPictures(slots, kTwelveStripArchive, "twelve_", 1, TDirectorSlots::kTwelveStrips,
                      TDirectorSlots::kTwelveStripSlot);
  LoadMissingPictures(slots, kVarnokuArchive, "varnoku", 1, TDirectorSlots::kVarnokuPictures,
                      TDirectorSlots::kVarnokuSlot);
}

void LoadSnakePicturesInto(TDirectorSlots& slots) {
  try {
    std::unique_ptr<Tqo_MrgFile> archive = OpenEffectArchive(kTwelveStripArchive);
    for (int32_t n = 1; n <= TDirectorSlots::kSnakePictures; ++n) {
      const int32_t slot = TDirectorSlots::kSnakePictureSlot + n - 1;
      // The new picture goes into the slot first and is decoded in place, so a missing entry still
      // replaces the old picture; DrawSnakeFrame passes over one without pixels.
      slots.SetEffectPicture(slot, std::make_unique<Tqo_Mem8bit>());
      if (archive) LoadKeyedArchiveEntry(*archive, Format("Snake%d", n), *slots.EffectPicture(slot));
    }
  } catch (const std::exception& e) {
    WriteErrorLog(Format("%s: %s", kTwelveStripArchive, e.what()));
  }
  // Placed after the catch so that the fall restarts from the top even when loading failed.
  slots.SetValue(TDirectorSlots::kSnakeStepSlot, 0);
}

void FreeSnakePictures(TDirectorSlots& slots) {
  // The slots own their pictures, so storing null releases them; DrawSnakeFrame skips null slots.
  for (int32_t k = 0; k < TDirectorSlots::kSnakePictures; ++k)
    slots.SetEffectPicture(TDirectorSlots::kSnakePictureSlot + k, nullptr);
}

void DrawSnakeFrame(const TDirectorSlots& slots, int32_t step, int32_t frame, Tqo_PlainPic& target,
                    const TSnakeFigureDrawer& figure) {
  // Shared by all copies and the king, so they keep their distances while falling: 0 at step 0,
  // 287 at step 41.
  const int32_t fall = kSnakeFall * step;
  for (int32_t k = 0; k < TDirectorSlots::kSnakePictures; ++k) {
    const Tqo_Mem8bit* picture = slots.EffectPicture(TDirectorSlots::kSnakePictureSlot + k);
    if (picture == nullptr || picture->pixels == nullptr) continue;
    const SnakeLayout& layout = kSnakeLayouts[static_cast<size_t>(k)];
    // Frames lie below one another in the strip: frame 2 of a 96-pixel layout covers rows 192 to
    // 288.
    const TRect part{0, layout.frameHeight * frame, kSnakeWidth, layout.frameHeight * (frame + 1)};
    for (int32_t p = 0; p < layout.count; ++p) {
      const SnakePoint& point = layout.points[static_cast<size_t>(p)];
      target.PastePicturePart(point.x, fall + point.y, *picture, part, true);
    }
  }
  // Drawn last, so the king lies over the snakes; at step 41 its y is 287 + 70 = 357. An empty
  // drawer leaves it out.
  if (figure) figure(kSnakeKingX, fall + kSnakeKingLift);
}

void TQM::LoadTwelvePictures() {
  // Without a fight state the number is 0, which matches neither marker battle, so only BattleKind
  // can then ask for the pictures.
  const uint8_t kind = fight_ ? fight_->WarKind : BattleKind;
  const int32_t number = fight_ ? fight_->BattleId : 0;
  if (UsesTwelvePictures(kind, number)) LoadTwelvePicturesInto(Slots);
}

void TQM::LoadTwelve9Picture() {
  // Once loaded, the picture is kept and its counter is not set back by later calls.
  if (SingleEffectPicture) return;
  try {
    std::unique_ptr<Tqo_MrgFile> archive = OpenEffectArchive(kTwelveStripArchive);
    auto picture = std::make_unique<Tqo_Mem8bit>();
    if (!archive || !LoadKeyedArchiveEntry(*archive, "twelve_9", *picture)) return;
    SingleEffectPicture = std::move(picture);
    // The counter starts only once the picture is in place, so a failed load leaves it untouched.
    Slots.SetValue(TDirectorSlots::kTwelve9CounterSlot, 1);
  } catch (const std::exception& e) {
    WriteErrorLog(Format("%s: %s", kTwelveStripArchive, e.what()));
  }
}

void TQM::StartSnakeEffect() {
  if (!fight_) return;
  // The flag does not depend on the loading: without pictures the effect still runs its steps and
  // draws the king alone.
  fight_->SnakeFlag = 1;
  LoadSnakePicturesInto(Slots);
}

void TQM::DrawSnakeEffect() {
  if (!fight_ || fight_->SnakeFlag == 0) return;
  const int32_t step = Slots.Value(TDirectorSlots::kSnakeStepSlot);
  Tqo_PlainPic* target = BattleWorkPicture();
  // Only the drawing needs a surface; the end check below runs without one, so the effect can
  // still finish.
  if (target != nullptr && target->pixels != nullptr) {
    DrawSnakeFrame(Slots, step, Slots.Value(TDirectorSlots::kSnakeFrameSlot), *target,
                   [target](int32_t x, int32_t y) {
                     if (mainrole == nullptr) return;
                     DrawFigure(*mainrole, x, y, nullptr, kSnakeKingFigure, kSnakeKingAction,
                                kSnakeKingDirection, kSnakeKingFrame, *target, 0, false, true, true, 0, 0);
                   });
  }
  // Comes after the drawing because the last step is still shown and freeing the pictures earlier
  // would lose its snakes.
  if (step < kLastSnakeStep) return;
  fight_->SnakeFlag = 0;
  Slots.SetValue(TDirectorSlots::kSnakeStepSlot, 0);
  FreeSnakePictures(Slots);
}

void InstallEffectPictureSteps() {
  BattleScreenSteps.SceneEffects = [](TQM_Fight&) {
    // The director is tested at each call, not at installation, so the step can be installed
    // before one exists.
    if (QM != nullptr) QM->RunSceneEffects();
  };
}

// The flying arrows and the trap animation of scene events: their pictures, steps, ends and pastes.
#include "features/growth/storage/scene_decorations.h"

#include "actors/npcs/npc_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "ui/strip_animation.h"

// Plays two short animations over the scene: a volley of arrows and a trap strip that stands in
// for a hidden NPC. The Start functions create an object unless one is already running, and
// DrawSceneDecorations then drives it: Draw first advances the object by the clock and then pastes
// it, and the object is freed once its Alive is 0. Ownership lies in the two file-local pointers,
// while the globals are plain views that the destructors clear. Positions are kept in scene
// coordinates, and the view origin is subtracted at each paste.
Tmav_MovingArrow* mav_MovingArrow = nullptr;
Tmav_MovinGjiguan* mav_MovinGjiguan = nullptr;

namespace {

constexpr const char* kDecorArchive = "pic\\ItemNpc5.mrg";
constexpr uint32_t kArrowPeriodMs = 10;
constexpr int32_t kArrowLeftEdge = -100;
constexpr int32_t kArrowTopEdge = -80;

struct TDecorArrowStart {
  const char* entry;
  int32_t dx, dy;  // start offset from the view origin
  int32_t stepX, stepY;
};
// Entry k gives the picture, start and step of Arrows[k], so the order ties both together. The
// first four start at the corners of an 800 x 600 area and fly inward; the other four do the same
// from 200 pixels further up or down the sides.
constexpr std::array<TDecorArrowStart, Tmav_MovingArrow::kArrows> kDecorArrows = {{
    {"FlyEr", 0, 0, 61, 35},
    {"FlyEr2", 800, 0, -58, 41},
    {"FlyEr3", 0, 600, 67, -39},
    {"FlyEr4", 800, 600, -55, -46},
    {"FlyEr", 0, 200, 61, 35},
    {"FlyEr2", 800, 200, -58, 41},
    {"FlyEr3", 0, 400, 67, -39},
    {"FlyEr4", 800, 400, -55, -46},
}};

constexpr std::array<const char*, 10> kDecorTrapPictures = {"jiguan11", "jiguan1", "jiguan22", "jiguan2",
                                                            "jiguan33", "jiguan3", "jiguan44", "jiguan4",
                                                            "jiguan55", "jiguan5"};

std::unique_ptr<Tmav_MovingArrow> DecorArrowOwner;
std::unique_ptr<Tmav_MovinGjiguan> DecorTrapOwner;

// The named pictures of the decorations' archive; without the archive every picture stays empty and
// draws nothing.
template <typename F>
void WithDecorArchive(F&& load) {
  // A failure is logged and goes no further. Pictures loaded before it are kept, the rest stay
  // null, and the draw code skips those.
  try {
    Tqo_MrgFile archive(kDecorArchive);
    load(archive);
  } catch (const Exception& e) {
    WriteErrorLog(Format("%s: %s", kDecorArchive, e.what()));
  }
}

Tqo_NPC* DecorTrapNpc(int32_t objectNo) {
  if (objectNo < 0 || qo_NPCManager == nullptr) return nullptr;
  return qo_NPCManager->FindByObject(objectNo);
}

}  // namespace

Tmav_MovingArrow::Tmav_MovingArrow(int32_t viewX, int32_t viewY) {
  WithDecorArchive([this](Tqo_MrgFile& archive) {
    for (size_t k = 0; k < Arrows.size(); ++k)
      Arrows[k].Picture = LoadKeyedArchivePicture(archive, kDecorArrows[k].entry);
  });
  // Kept apart from the loading loop, so the positions are set even when the archive could not be
  // read.
  for (size_t k = 0; k < Arrows.size(); ++k) {
    Arrows[k].X = viewX + kDecorArrows[k].dx;
    Arrows[k].Y = viewY + kDecorArrows[k].dy;
  }
}

Tmav_MovingArrow::~Tmav_MovingArrow() {
  if (mav_MovingArrow == this) mav_MovingArrow = nullptr;
}

void Tmav_MovingArrow::Tick() {
  Timer.StartPeriod();
  if (!Timer.PeriodElapsed(kArrowPeriodMs)) return;
  // One call moves the arrows by one step at most, however much time has passed; slow frames slow
  // the flight down.
  for (size_t k = 0; k < Arrows.size(); ++k) {
    Arrows[k].X += kDecorArrows[k].stepX;
    Arrows[k].Y += kDecorArrows[k].stepY;
  }
  // The first arrow past the left or top edge ends the whole volley. With the view at (0, 0) that
  // is the last one: after 11 steps its Y is 400 - 11 * 46 = -106, below -80.
  for (const TArrow& arrow : Arrows)
    if (arrow.X < kArrowLeftEdge || arrow.Y < kArrowTopEdge) Alive = 0;
}

void Tmav_MovingArrow::Draw(int32_t viewX, int32_t viewY) {
  // Runs before the canvas check, so the flight goes on and ends even when there is nothing to
  // draw on.
  Tick();
  if (FrameCanvas == nullptr) return;
  for (const TArrow& arrow : Arrows)
    if (arrow.Picture != nullptr)
      FrameCanvas->PastePicture(arrow.X - viewX, arrow.Y - viewY, *arrow.Picture, true);
}

const char* Tmav_MovinGjiguan::PictureName(int32_t trapType) {
  // Types count from 1, so type 3 takes index 2, "jiguan22". The null for other types is also what
  // makes StartMovingTrap refuse them.
  if (trapType < 1 || trapType > static_cast<int32_t>(kDecorTrapPictures.size())) return nullptr;
  return kDecorTrapPictures[static_cast<size_t>(trapType - 1)];
}

int32_t Tmav_MovinGjiguan::FrameHeight(int32_t trapType) {
  return trapType == 5 || trapType == 6 ? 46 : 50;
}

// Takes y before x, the reverse of StartMovingTrap, so take care with the order when calling it.
Tmav_MovinGjiguan::Tmav_MovinGjiguan(int32_t trapType, int32_t y, int32_t x, int32_t npcObject)
    : TrapType(static_cast<uint8_t>(trapType)), X(x), Y(y), NpcObject(npcObject), LastStep(GetTickCount()) {
  if (const char* name = PictureName(trapType))
    WithDecorArchive(
        [this, name](Tqo_MrgFile& archive) { Picture = LoadKeyedArchivePicture(archive, name); });
  UpdateSource();
}

Tmav_MovinGjiguan::~Tmav_MovinGjiguan() {
  if (mav_MovinGjiguan == this) mav_MovinGjiguan = nullptr;
}

void Tmav_MovinGjiguan::UpdateSource() {
  const int32_t h = FrameHeight(TrapType);
  // The frames lie below one another in the picture: type 5 with height 46 shows rows 92 to 138
  // for frame 2.
  Source = TRect{0, h * Frame, kFrameWidth, h * (Frame + 1)};
}

void Tmav_MovinGjiguan::Tick() {
  const uint32_t now = GetTickCount();
  if (now - LastStep > kStepMs) {
    LastStep = now;
    ++Frame;
    if (Frame >= 4) {
      // Held at the last frame so that the source rectangle stays inside the strip for the one
      // paste that still follows.
      Frame = 3;
      Alive = 0;
      // The NPC may have gone with a scene change: it is looked up, not kept.
      if (Tqo_NPC* npc = DecorTrapNpc(NpcObject)) npc->SetVisible(1);
    }
  }
  UpdateSource();
}

void Tmav_MovinGjiguan::Draw(int32_t viewX, int32_t viewY) {
  Tick();
  if (FrameCanvas == nullptr || Picture == nullptr) return;
  FrameCanvas->PastePicturePart(X - viewX, Y - viewY, *Picture, Source, true);
}

void StartMovingArrows(int32_t viewX, int32_t viewY) {
  if (mav_MovingArrow != nullptr) return;
  DecorArrowOwner = std::make_unique<Tmav_MovingArrow>(viewX, viewY);
  mav_MovingArrow = DecorArrowOwner.get();
}

void StartMovingTrap(int32_t trapType, int32_t x, int32_t y, int32_t npcObject) {
  // An unknown type is turned away before anything is created, so its NPC is not hidden.
  if (mav_MovinGjiguan != nullptr || Tmav_MovinGjiguan::PictureName(trapType) == nullptr) return;
  DecorTrapOwner = std::make_unique<Tmav_MovinGjiguan>(trapType, y, x, npcObject);
  mav_MovinGjiguan = DecorTrapOwner.get();
  // Hidden while the trap plays in its place; Tick shows the NPC again when the last frame has run
  // out.
  if (Tqo_NPC* npc = DecorTrapNpc(npcObject)) npc->SetVisible(0);
}

void DrawSceneDecorations(int32_t viewX, int32_t viewY) {
  if (mav_MovingArrow != nullptr) {
    mav_MovingArrow->Draw(viewX, viewY);
    // Checked after Draw, so the closing picture is still pasted. The reset runs the destructor,
    // which clears the global and lets a new volley start.
    if (mav_MovingArrow->Alive == 0) DecorArrowOwner.reset();
  }
  if (mav_MovinGjiguan != nullptr) {
    mav_MovinGjiguan->Draw(viewX, viewY);
    if (mav_MovinGjiguan->Alive == 0) DecorTrapOwner.reset();
  }
}

void FreeSceneDecorations() {
  // Ends both at once, whatever step they have reached; an owner that is already empty is left as
  // it is.
  DecorArrowOwner.reset();
  DecorTrapOwner.reset();
}

// The hospital game: patients losing life, angels sinking onto them, the needle and the jar.
#include "features/minigames/hospital_game.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t kHospitalKind = 16;

// Patients 0..3: picture kind and place.
constexpr std::array<int32_t, TLir_Hos::kPatients> kPatientKinds{0, 1, 1, 2};
// Places are relative to the playfield: painting adds the playfield's origin, while MouseDown
// receives screen coordinates and shifts its boxes by fixed offsets of its own.
constexpr std::array<int32_t, TLir_Hos::kPatients> kPatientX{44, 212, 352, 506};
constexpr std::array<int32_t, TLir_Hos::kPatients> kPatientY{231, 228, 227, 229};

constexpr int32_t kFigureHeight = 90;  // patients, angels and ghosts
constexpr int32_t kJarHeight = 70;
constexpr int32_t kNeedleHeight = 50;
constexpr int32_t kJarFrames = 4;
constexpr int32_t kNeedleFrames = 2;
constexpr int32_t kFigureRowY = 232;
constexpr int32_t kLifeBarY = 304;
constexpr int32_t kLifeBarWidth = 50;
constexpr int32_t kLifeBarHeight = 5;
constexpr int32_t kPatientFrames = 6;
constexpr int32_t kAngelFrames = 7;
constexpr int32_t kAngelLanding = 214;  // an angel below this has reached its patient
constexpr int32_t kAngelEntry = -90;
constexpr int32_t kGhostGone = -99;  // a ghost above this is no longer drawn nor moved
constexpr int32_t kGhostStep = 15;
constexpr int32_t kJarHeal = 30;
// The jar works on a life of 1 to 179; a patient at 180 or more gains nothing from a click.
constexpr int32_t kJarHealsBelow = 180;
constexpr int32_t kDifficultyStepMs = 10000;

// Frames lie one under another, each as wide as the sheet: frame 2 of height 90 covers rows 180 to
// 270. A missing sheet gives a rectangle of no width.
TRect HospitalFigureFrame(const Tqo_Mem8bit* sheet, int32_t frame, int32_t height) {
  const int32_t width = sheet != nullptr ? sheet->width : 0;
  return TRect{0, frame * height, width, (frame + 1) * height};
}

}  // namespace

TLir_Hos::TLir_Hos() {
  const uint32_t now = FrameTick;
  startTime = now;
  for (int32_t i = 0; i < kPatients; ++i) {
    Patient& p = patients[static_cast<size_t>(i)];
    p.kind = kPatientKinds[static_cast<size_t>(i)];
    // The start is a life of 181 to 200. At one point per 100 ms that lasts about 18 to 20 s
    // without the jar.
    p.life = kFullLife - static_cast<int32_t>(Random(20));
    p.frame = static_cast<int32_t>(Random(kPatientFrames));
    p.x = kPatientX[static_cast<size_t>(i)];
    p.y = kPatientY[static_cast<size_t>(i)];
  }
  // Angels copy the x of their patient, so the patients must be placed before this loop.
  for (Angel& a : angels) {
    a.y = -200 - static_cast<int32_t>(Random(20));
    a.frame = static_cast<int32_t>(Random(kAngelFrames));
    a.patient = static_cast<int32_t>(Random(kPatients));
    a.x = patients[static_cast<size_t>(a.patient)].x;
    a.state = asIdle;  // none sinks yet: the active count starts at 0
  }
  // PaintTool draws the tool at the mouse position instead, until Finish brings the system pointer
  // back.
  if (MiniGameServices != nullptr) MiniGameServices->HideSystemPointer();

  background_ = LoadGameBackground(kDoxBackground3Archive, "HosBack");
  std::unique_ptr<Tqo_MrgFile> sheets = OpenGameArchive(kDoxGame3Archive);
  // The order left, middle, right must match Patient::kind, which indexes this array and
  // skeletons_ alike.
  patientPictures_ = {LoadSpriteSheet(sheets.get(), "PMLeft"), LoadSpriteSheet(sheets.get(), "PMMid"),
                      LoadSpriteSheet(sheets.get(), "PMMRight")};
  skeletons_ = {LoadSpriteSheet(sheets.get(), "SKL"), LoadSpriteSheet(sheets.get(), "SKM"),
                LoadSpriteSheet(sheets.get(), "SKR")};
  angel_ = LoadSpriteSheet(sheets.get(), "Angel");
  jar_ = LoadSpriteSheet(sheets.get(), "PosCan");
  needle_ = LoadSpriteSheet(sheets.get(), "Sword");
  ghost_ = LoadSpriteSheet(sheets.get(), "Ghost");
  lifeBar_ = LoadSpriteSheet(sheets.get(), "LifeBar");
  std::unique_ptr<Tqo_MrgFile> frames = OpenGameArchive(kDoxGameArchive);
  upDownFrame_ = LoadSpriteSheet(frames.get(), "UDframe");
  sideFrame_ = LoadSpriteSheet(frames.get(), "LRframe");
}

// Defined here because the header only declares the picture classes, and the unique_ptr members
// need the complete types to delete them.
TLir_Hos::~TLir_Hos() = default;

// StepAngels uses the value twice, as the ceiling on sinking angels and as the percent chance of a
// start. At 25000 ms it is 25000 / 10000 + 1 = 3.
int32_t TLir_Hos::Difficulty(uint32_t now) const {
  return static_cast<int32_t>((now - startTime) / kDifficultyStepMs) + 1;
}

int32_t TLir_Hos::PatientWidth(const Patient& patient) const {
  const Tqo_Mem8bit* picture = patientPictures_[static_cast<size_t>(patient.kind)].get();
  return picture != nullptr ? picture->width : 0;
}

void TLir_Hos::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  const uint32_t now = FrameTick;
  if (!ticked_) {
    ticked_ = true;
    lastTick = now;
  }
  // Past 60 s this calls Finish on each tick: the first call settles the result and returns false,
  // and later ones wait out the end pause while the figures keep moving.
  if (now - startTime > kPlayMs && Finish(now)) return;
  const int32_t difficulty = Difficulty(now);
  bool anyAlive = false;
  // Looked up before StepPatients, so when the last life drains away in this tick the game is
  // settled on the next one.
  for (const Patient& p : patients) anyAlive = anyAlive || p.life > 0;
  StepPatients(now);
  if (!anyAlive && Finish(now)) return;
  StepAngels(now, difficulty);
  // Renewed after StepAngels, which moves the angels by the time passed since the previous stamp.
  lastTick = now;
}

// A living patient loses life and plays its picture; a dead one sends up its ghost. Both uses
// share p.time, and p.y changes only for the dead.
void TLir_Hos::StepPatients(uint32_t now) {
  for (Patient& p : patients) {
    if (p.time == 0) p.time = now;
    if (p.life > 0 && !ended) {
      if (now - p.time > 100) {
        // One point goes per full 100 ms: a gap of 250 ms costs 2 points, and the odd 50 ms are
        // dropped because the stamp moves to now.
        p.life -= static_cast<int32_t>((now - p.time) / 100);
        p.time = now;
      }
      // Life is held at exactly 0, the value Paint tests before drawing a life bar. The fresh
      // stamp makes the ghost wait 200 ms before its first step.
      if (p.life <= 0) {
        p.life = 0;
        p.frame = 0;
        p.time = now;
      }
    }
    if (p.life <= 0) {
      // The ghost climbs 15 pixels per step until it is above -99: from 228 it takes 22 steps and
      // stops at -102.
      if (now - p.time > 200 && p.y >= kGhostGone) {
        p.y -= kGhostStep;
        p.time = now;
        p.frame = (p.frame + 1) % kPatientFrames;
      }
    } else if (now - p.time > 50) {
      // The stamp is left alone here because it also measures the loss of life, so the picture
      // advances on each tick that comes more than 50 ms after it.
      p.frame = (p.frame + 1) % kPatientFrames;
    }
  }
}

// Moves the sinking angels and starts idle ones. activeAngels must equal the number of angels in
// asSinking, so each change into or out of that state, here and in MouseDown, adjusts it.
void TLir_Hos::StepAngels(uint32_t now, int32_t difficulty) {
  for (Angel& a : angels) {
    if (a.state == asUnused) continue;
    if (a.state == asSinking) {
      // One pixel per full 10 ms: a tick of 16 ms moves an angel by 1. The way from -90 to past
      // 214 is 305 pixels, at least about 3 s.
      a.y += static_cast<int32_t>((now - lastTick) / 10);
      // After the end, angels sink on past this height and take no more lives.
      if (a.y > kAngelLanding && !ended) {
        a.state = asIdle;
        --activeAngels;
        patients[static_cast<size_t>(a.patient)].life = 0;
      }
    }
    if (activeAngels < difficulty) {
      // The try goes to a random angel, not to the one being visited, so a tick makes up to 20
      // tries and many of them can hit an angel that is already sinking.
      Angel& next = angels[Random(kAngels)];
      if (next.state == asIdle) {
        const bool alive = patients[static_cast<size_t>(next.patient)].life > 0;
        // At difficulty 3 an idle angel with a living patient starts in 3 of 100 tries. After the
        // end neither the patient nor the draw matters, but the ceiling still holds.
        if ((alive && static_cast<int32_t>(Random(100)) < difficulty) || ended) {
          next.state = asSinking;
          next.y = kAngelEntry;
          ++activeAngels;
        }
      }
    }
    a.frame = (a.frame + 1) % kAngelFrames;
  }
}

void TLir_Hos::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (button == mbRight) {
    tool = (tool + 1) % 2;
    return;
  }
  if (button != mbLeft) return;
  for (Patient& p : patients) {
    // The box hangs on p.y, so a dead patient's box rises with the ghost. The search goes on after
    // a match.
    if (!TRect{p.x + 69, p.y - 1, p.x + PatientWidth(p) + 79, p.y + 99}.Contains(x, y)) continue;
    if (tool == toNeedle) {
      p.life = 0;
    } else if (p.life > 0 && p.life < kJarHealsBelow) {
      // A life of 150 becomes 180, and 179 becomes 200 instead of 209. The dead are excluded
      // above, so the jar cannot revive anyone.
      p.life = std::min(p.life + kJarHeal, kFullLife);
    }
  }
  if (tool != toNeedle) return;
  for (Angel& a : angels) {
    // One prick drives off every sinking angel under the point. Idle ones are skipped, or
    // activeAngels would be lowered twice.
    if (a.state != asSinking || !TRect{a.x + 69, a.y - 1, a.x + 144, a.y + 99}.Contains(x, y)) continue;
    a.state = asIdle;
    --activeAngels;
  }
}

bool TLir_Hos::Finish(uint32_t now) {
  if (!ended) {
    // The outcome is settled here once: a game lost shortly before the 60 s mark stays lost.
    ended = true;
    endTime = now;
    // The elapsed time alone decides: 59999 ms gives 0, 60000 ms gives 1.
    decided_ = now - startTime > kPlayMs - 1 ? 1 : 0;
    lost = decided_ == 0;
    if (MiniGameServices != nullptr) MiniGameServices->ResetSystemPointer();
  }
  MiniGameResult = decided_;
  // False during the pause lets Tick carry on with its animation.
  if (now - endTime <= kEndPauseMs) return false;
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
  return true;
}

// Paints from back to front: background and help, patients, angels, life bars, tool, texts, and
// the frame last so that it covers figures reaching over the edge.
void TLir_Hos::Paint() {
  const uint32_t now = FrameTick;
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  DrawGameText(488, 400, GB("1.按滑鼠右键切换针与药罐"), 20, 200, kGameYellow, kGameBlack, 0);
  DrawGameText(488, 420, GB("2.用针赶走天使"), 20, 200, kGameYellow, kGameBlack, 0);
  DrawGameText(488, 440, GB("3.用药罐医治病患"), 20, 200, kGameYellow, kGameBlack, 0);
  PaintPatients();
  for (const Angel& a : angels) {
    // A figure is 90 high, so with its top above -90 nothing of it would show.
    if (a.state != asSinking || a.y + kPlayfieldTop < kAngelEntry) continue;
    PasteClippedSprite(angel_.get(), a.x + kPlayfieldLeft, a.y + kPlayfieldTop,
                       HospitalFigureFrame(angel_.get(), a.frame, kFigureHeight));
  }
  for (const Patient& p : patients) {
    if (p.life == 0) continue;
    // The bar is cut to the life left: 100 of 200 shows 25 of its 50 pixels.
    PasteGameSprite(lifeBar_.get(), p.x + kPlayfieldLeft, kLifeBarY,
                    TRect{0, 0, p.life * kLifeBarWidth / kFullLife, kLifeBarHeight});
  }
  if (!ended) PaintTool();
  PaintTexts(now);
  PaintFrame();
}

void TLir_Hos::PaintPatients() const {
  for (const Patient& p : patients) {
    const auto kind = static_cast<size_t>(p.kind);
    if (p.life > 0) {
      const Tqo_Mem8bit* picture = patientPictures_[kind].get();
      PasteGameSprite(picture, p.x + kPlayfieldLeft, kFigureRowY,
                      HospitalFigureFrame(picture, p.frame, kFigureHeight));
      continue;
    }
    // The skeleton stays in the row while the ghost above it follows p.y.
    PasteGamePicture(skeletons_[kind].get(), p.x + 79, kFigureRowY);
    if (p.y >= kGhostGone) {
      PasteGameSprite(ghost_.get(), p.x + 79, p.y + kPlayfieldTop,
                      HospitalFigureFrame(ghost_.get(), p.frame, kFigureHeight));
    }
  }
}

void TLir_Hos::PaintTool() {
  const int32_t mouseX = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseX() : 0;
  const int32_t mouseY = qo_MenuHandler != nullptr ? qo_MenuHandler->MouseY() : 0;
  const bool jar = tool == toJar;
  const Tqo_Mem8bit* picture = jar ? jar_.get() : needle_.get();
  const int32_t height = jar ? kJarHeight : kNeedleHeight;
  // The frame runs on within the tool's own strip, also right after the tool was switched.
  pointerFrame %= jar ? kJarFrames : kNeedleFrames;
  const int32_t width = picture != nullptr ? picture->width : 0;
  // The picture is centred on the mouse position.
  PasteGameSprite(picture, mouseX - width / 2, mouseY - height / 2,
                  HospitalFigureFrame(picture, pointerFrame, height));
  pointerFrame = (pointerFrame + 1) % (jar ? kJarFrames : kNeedleFrames);
}

void TLir_Hos::PaintTexts(uint32_t now) const {
  if (!ended) {
    // Whole elapsed seconds are taken off, so the display opens with 60 and changes to 59 after
    // 1000 ms.
    const int32_t left = 60 - static_cast<int32_t>((now - startTime) / 1000);
    DrawLargeGameText(380, 400, std::to_string(left), 20, 100, kGameRed, kGameBlack, 0);
    return;
  }
  // The closing texts appear only on even stamps, which makes them flicker.
  if (now % 2 != 0) return;
  if (lost) {
    DrawLargeGameText(380, 200, GB("Loser"), 20, 100, kGameRed, kGameBlack, 0);
    return;
  }
  DrawLargeGameText(380, 200, GB("Winner"), 20, 100, kGameYellow, kGameBlack, 0);
  DrawLargeGameText(300, 300, GB("Score:"), 20, 100, kGameYellow, kGameBlack, 0);
}

// Each sheet holds two strips 11 pixels thick. The sides end at 85 and begin at 703, which the 618
// pixels of the top and bottom strips join exactly.
void TLir_Hos::PaintFrame() const {
  PasteGameSprite(sideFrame_.get(), 74, 4, TRect{0, 0, 11, 480});
  PasteGameSprite(sideFrame_.get(), 703, 4, TRect{11, 0, 22, 480});
  PasteGameSprite(upDownFrame_.get(), 85, 4, TRect{0, 0, 618, 11});
  PasteGameSprite(upDownFrame_.get(), 85, 473, TRect{0, 11, 618, 22});
}

// Answers null for other kinds; for its own it returns a maker that ignores its three numbers and
// fills the slot.
TSceneGameMaker HospitalMaker(int32_t kind) {
  if (kind != kHospitalKind) return nullptr;
  return [](int32_t, int32_t, int32_t, std::unique_ptr<TSceneMiniGame>& slot) {
    slot = std::make_unique<TLir_Hos>();
  };
}

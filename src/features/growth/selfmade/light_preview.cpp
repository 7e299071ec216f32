// The light-effect preview: its scene, its four lights played in turn and the demonstration window.
#include "features/growth/selfmade/light_preview.h"

#include <algorithm>
#include <exception>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "features/growth/teaching/important_messages.h"
#include "hud/sys_buttons.h"
#include "media/figure_drawing.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "media/role_drawing.h"
#include "media/sound_player.h"
#include "platform/colours16.h"
#include "platform/files.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "services/scene_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Plays a chosen set of light effects over a painted mock fight and runs the small window that
// replays or closes it. StartLightPreview makes the preview object when there is none; its
// constructor takes over the scene mode, opens the window and hides the main buttons, and Start
// then loads the pictures and works out where each light ends. Step moves the counters, and Draw
// paints from the state Step left behind. The window reaches the preview through the global
// pointer, tested for null before use. ClosePreview gives back the scene mode and the buttons.
TZEB_EditLight* ZEB_EditLight = nullptr;
TZEB_KFDemo* ZEB_KFDemo = nullptr;

namespace {

constexpr uint32_t kPreviewSlowMs = 50;
constexpr uint32_t kPreviewFastMs = 10;
// Beyond this last phase end the lights step at the fast interval.
constexpr int32_t kPreviewFastAbove = 24;
constexpr int32_t kPreviewFigureFrames = 8;
constexpr int32_t kPreviewTargetFigure = 10507;
// Half of the 350-pixel frame side, so that a light is centred on the pressed point.
constexpr int32_t kPreviewLightShift = 175;
constexpr TRect kPreviewPressArea{17, 95, 780, 440};
constexpr uint16_t kPreviewNameColour = kColourYellow;

const bool kPreviewRegistered =
    RegisterWindowFactory("TZEB_KFDemo", []() -> Tqo_GrBasic* { return new TZEB_KFDemo; });

bool PreviewArchiveExists(const char* archiveName) {
  return FileExists(ResolvePath(ResourceRoot, archiveName));
}

// The picture of an archive entry by name, empty when the archive or the entry is missing or broken.
std::unique_ptr<Tqo_Mem8bit> PreviewPicture(const char* archiveName, const std::string& entryName) {
  // Each failure below ends in null, which the drawing code takes as nothing to paint, so a broken
  // archive costs one picture and not the whole preview.
  if (!PreviewArchiveExists(archiveName)) return nullptr;
  auto picture = std::make_unique<Tqo_Mem8bit>();
  picture->SetUseKey(true);
  try {
    Tqo_MrgFile archive(archiveName);
    const int32_t entry = archive.IndexOfName(entryName);
    if (entry < 0) return nullptr;
    archive.SeekEntry(entry, 0);
    picture->LoadFromArchive(archive, entry);
  } catch (const std::exception&) {
    return nullptr;
  }
  if (picture->width <= 0 || picture->height <= 0) return nullptr;
  return picture;
}

std::unique_ptr<Tqo_PlainPic> PreviewBackground() {
  if (!PreviewArchiveExists("pic\\SceneBG.mrg")) return nullptr;
  auto picture = std::make_unique<Tqo_PlainPic>();
  try {
    Tqo_MrgFile archive("pic\\SceneBG.mrg");
    const int32_t entry = archive.IndexOfName("g10002");
    if (entry < 0) return nullptr;
    TIJL_JpgToBmp decoder;
    std::vector<uint8_t> buffer(TZEB_EditLight::kDecodeBytes);
    if (!DecodeJpegPicture(decoder, archive, entry, TZEB_EditLight::kBackgroundWidth,
                           TZEB_EditLight::kBackgroundHeight, buffer.data(), buffer.size(), *picture)) {
      return nullptr;
    }
  } catch (const std::exception&) {
    return nullptr;
  }
  return picture;
}

Tqo_Man* PreviewPerson(uint32_t id) {
  // Id 0 stands for no person. The pointer is borrowed from the manager and looked up anew for
  // each paint, so nothing here keeps it between frames.
  if (id == 0 || qo_ManManager == nullptr) return nullptr;
  return qo_ManManager->FindMan(static_cast<int32_t>(id));
}

void DrawPreviewPerson(const Tqo_Man& person, int32_t x, int32_t y, const TZEB_EditLight& preview) {
  if (mainrole == nullptr || FrameCanvas == nullptr) return;
  DrawRole(*mainrole, x, y, nullptr, person.BodyModel(), preview.figureAction, preview.figureDirection,
           preview.figureFrame, person.LookCodes(), *FrameCanvas, 0, 0, 1, 1, 0, 0, 0);
}

void DrawPreviewGauge(const TZEB_EditLight& preview, int32_t x, int32_t y, int32_t counterTop,
                      int32_t filled) {
  if (preview.gauge == nullptr || FrameCanvas == nullptr) return;
  // The source strip is 30 pixels wide at a fill of 0 and 66 at the full 36; counterTop picks
  // which 4-pixel-high bar of the gauge picture is copied.
  FrameCanvas->PastePicturePart(x, y, *preview.gauge, TRect{768, counterTop, 798 + filled, counterTop + 4},
                                true);
}

int32_t OwnRatioGauge() {
  return qo_Role != nullptr ? TZEB_EditLight::RatioGauge(qo_Role->Health, qo_Role->MaxHealth) : 0;
}

std::string PreviewName(uint32_t id) {
  const Tqo_Man* person = PreviewPerson(id);
  return person != nullptr ? person->NameText : std::string();
}

}  // namespace

TZEB_EditLight::TZEB_EditLight() {
  background = PreviewBackground();
  if (qo_SceneCtrl != nullptr) {
    // The old mode has to be read before it is overwritten, as ClosePreview may return to it.
    savedMode = qo_SceneCtrl->SceneMode;
    qo_SceneCtrl->SceneMode = smArtDemo;
  }
  // A window that is already up is kept. While this constructor runs ZEB_EditLight is not yet set,
  // so the window must cope with a null preview.
  if (ZEB_KFDemo == nullptr) {
    ZEB_KFDemo = new TZEB_KFDemo;
    if (qo_MenuHandler != nullptr) {
      qo_MenuHandler->AddWindow(ZEB_KFDemo);
      qo_MenuHandler->SetWindowVisible(ZEB_KFDemo, true);
    }
  }
  if (qo_MenuHandler != nullptr) {
    for (Tqo_SysButton* button : qo_SysButtons) {
      if (button != nullptr) qo_MenuHandler->QueueHide(button);
    }
    if (Mav_ImportantMes != nullptr) qo_MenuHandler->QueueHide(Mav_ImportantMes);
  }
  gauge = PreviewPicture("FightPic\\FightPic.mrg", "chip2");
}

TZEB_EditLight::~TZEB_EditLight() {
  // ClosePreview clears the global before it deletes the preview; the test keeps a newer preview's
  // pointer intact.
  if (ZEB_EditLight == this) ZEB_EditLight = nullptr;
}

std::string TZEB_EditLight::LightEntryName(int32_t light) {
  // Light 7 gives "1007" and light 80 gives "1080".
  return Format("1%03d", light);
}

TRect TZEB_EditLight::LightFrame(int32_t frame) {
  return TRect{0, kFrameSide * frame, kFrameSide, kFrameSide * frame + kFrameSide};
}

int32_t TZEB_EditLight::RatioGauge(int32_t current, int32_t maximum) {
  if (current <= 0) return 0;
  if (current >= maximum) return kGaugeSteps;
  // Both divisions are whole-number ones: 30 of 100 gives 100 / 30 = 3 and then 36 / 3 = 12. The
  // two returns above keep the inner quotient at 1 or more, so there is no division by zero.
  return kGaugeSteps / (maximum / current);
}

bool TZEB_EditLight::ViewerIsSecond() const {
  // The test against 0 keeps a preview without a second person from matching an own id of 0.
  return qo_Role != nullptr && secondId != 0 && secondId == qo_Role->OwnId;
}

void TZEB_EditLight::LoadLights() {
  for (size_t i = 0; i < lights.size(); ++i) {
    const std::string name = LightEntryName(lights[i]);
    std::unique_ptr<Tqo_Mem8bit> picture = PreviewPicture("pic\\KongFu6.mrg", name);
    // The second archive is tried only when the first gives no picture; if both fail the slot is
    // null and that light is skipped in Draw.
    if (picture == nullptr) picture = PreviewPicture("pic\\KongFu7.mrg", name);
    lightPictures[i] = std::move(picture);
  }
}

void TZEB_EditLight::Start(uint32_t newFirstId, uint32_t newSecondId, const std::array<int32_t, 4>& newLights,
                           const std::string& sound, int32_t mode) {
  if (mode == 1 || timer == nullptr) timer = std::make_unique<TvoTime>();
  lights = newLights;
  int32_t end = 0;
  for (size_t i = 0; i < lights.size(); ++i) {
    // The ends are running totals: lights 10, 20, 90 and 30 have 6, 6, 12 and 6 frames, which
    // gives ends of 6, 12, 24 and 30.
    end += FrameCount(lights[i]);
    phaseEnds[i] = end;
  }
  // LoadLights reads the lights member, so it has to follow the assignment above.
  LoadLights();
  firstId = newFirstId;
  secondId = newSecondId;
  soundName = sound;
  if (!soundName.empty()) PlaySoundEffect(soundName, true);
  step = 0;
}

// Picks the one or two pictures shown at step c. Lights 0 and 2 use slot A, 1 and 3 use slot B,
// and neighbours overlap for one step. With ends 6, 12, 18 and 24, light 0 shows at steps 0 to 5,
// light 1 at 5 to 10, light 2 at 10 to 15 and light 3 from 15. Step 20 matches no branch and keeps
// the last choice.
void TZEB_EditLight::ChooseShown(int32_t c) {
  const auto [e1, e2, e3, e4] = phaseEnds;
  if (c >= 0 && c <= e1 - 2) {
    shownA = 0, shownB = kNone;
  } else if (c == e1 - 1) {
    shownA = 0, shownB = 1;
  } else if (c >= e1 && c <= e2 - 3) {
    shownA = kNone, shownB = 1;
  } else if (c == e2 - 2) {
    shownA = 2, shownB = 1;
  } else if (c >= e2 - 1 && c <= e3 - 4) {
    shownA = 2, shownB = kNone;
  } else if (c == e3 - 3) {
    shownA = 2, shownB = 3;
  } else if (c >= e3 - 2 && c <= e4 - 5) {
    shownA = kNone, shownB = 3;
  }
}

// Moves each slot's frame counter over the same steps in which its light is shown. With ends 6,
// 12, 18 and 24, slot A advances six times in steps 0 to 5 and wraps to 0, ready for light 2 at
// step 10. The ranges share their border steps, hence separate tests and no else.
void TZEB_EditLight::AdvanceFrames(int32_t c) {
  const auto [e1, e2, e3, e4] = phaseEnds;
  const auto advance = [](int32_t& counter, int32_t frames) {
    counter = counter + 1 >= frames ? 0 : counter + 1;
  };
  if (c >= 0 && c <= e1 - 1) advance(framesA, e1);
  if (c >= e1 - 1 && c <= e2 - 2) advance(framesB, e2 - e1);
  if (c >= e2 - 2 && c <= e3 - 3) advance(framesA, e3 - e2);
  if (c >= e3 - 3 && c <= e4 - 4) advance(framesB, e4 - e3);
}

void TZEB_EditLight::Step() {
  if (timer == nullptr) timer = std::make_unique<TvoTime>();
  timer->StartPeriod();
  sourceA = LightFrame(framesA);
  sourceB = LightFrame(framesB);
  // The moving gauge advances on each call, outside the timer's gate that holds back the figures
  // and the lights.
  gaugeCounter = (gaugeCounter + 1) % kGaugeSteps;
  // Four short lights end at 24 and run at 50 ms a step; a single 12-frame light lifts the end to
  // 30 and the interval drops to 10 ms.
  const uint32_t interval = phaseEnds[3] > kPreviewFastAbove ? kPreviewFastMs : kPreviewSlowMs;
  figureAction = kPlayingAction;
  figureDirection = 2;
  const bool elapsed = timer->PeriodElapsed(interval);
  if (elapsed) figureFrame = (figureFrame + 1) % kPreviewFigureFrames;
  // Three overlaps of one step each shorten the run by 3, so with a last end of 24 the steps 0 to
  // 20 play and 21 is the end state. The figures' frame has already moved above and goes on doing
  // so.
  if (step >= phaseEnds[3] - 3) {
    figureAction = kEndAction;
    shownA = kNone;
    shownB = kNone;
    return;
  }
  if (!elapsed) return;
  // Both calls must see the same step value, so the counter is raised after them.
  ChooseShown(step);
  AdvanceFrames(step);
  ++step;
}

void TZEB_EditLight::Draw() {
  if (FrameCanvas == nullptr) return;
  if (background != nullptr) FrameCanvas->PastePicture(kBackgroundX, kBackgroundY, *background, false);
  const Tqo_Man* first = PreviewPerson(firstId);
  const Tqo_Man* second = PreviewPerson(secondId);
  // The viewer's own figure gets the real health ratio and the other person a full bar. The first
  // person stands in the lower place and the second in the upper one, whoever is watching.
  if (!ViewerIsSecond()) {
    if (first != nullptr) DrawPreviewPerson(*first, 600, 400, *this);
    DrawPreviewGauge(*this, 555, 283, 10, gaugeCounter);
    DrawPreviewGauge(*this, 555, 290, 16, OwnRatioGauge());
    if (second != nullptr) {
      DrawPreviewPerson(*second, 570, 280, *this);
      DrawPreviewGauge(*this, 525, 163, 10, gaugeCounter);
      DrawPreviewGauge(*this, 525, 170, 16, kGaugeSteps);
    }
  } else {
    if (second != nullptr) DrawPreviewPerson(*second, 600, 280, *this);
    DrawPreviewGauge(*this, 525, 163, 10, gaugeCounter);
    DrawPreviewGauge(*this, 525, 170, 16, OwnRatioGauge());
    if (first != nullptr) {
      DrawPreviewPerson(*first, 600, 400, *this);
      DrawPreviewGauge(*this, 555, 283, 10, gaugeCounter);
      DrawPreviewGauge(*this, 555, 290, 16, kGaugeSteps);
    }
  }
  if (mainrole != nullptr) {
    for (const auto& [x, y] : {std::pair{280, 160}, std::pair{180, 200}, std::pair{80, 240}}) {
      DrawFigureLayer(*mainrole, x, y, nullptr, kPreviewTargetFigure, kPlayingAction, figureDirection,
                      figureFrame, *FrameCanvas, 0, false);
    }
  }
  const auto paste = [this](int32_t shown, const TRect& source) {
    // kNone is 5, past the four slots, so this range test also drops a slot that shows nothing.
    if (shown < 0 || shown >= static_cast<int32_t>(lightPictures.size())) return;
    const Tqo_Mem8bit* picture = lightPictures[static_cast<size_t>(shown)].get();
    if (picture != nullptr) FrameCanvas->PasteAdditivePart(lightX, lightY, *picture, source, true);
  };
  // The lights come last because they are added onto the pixels already painted.
  paste(shownA, sourceA);
  paste(shownB, sourceB);
}

void TZEB_EditLight::Replay() {
  // All three counters go back together; a frame counter left in mid-light would put the pictures
  // out of step with the phase ends.
  step = 0;
  framesA = 0;
  framesB = 0;
  if (!soundName.empty()) PlaySoundEffect(soundName, true);
}

TZEB_KFDemo::TZEB_KFDemo() {
  SetBounds(0, 0, 0, 0);
  panelPicture = FindInterfacePictureId("cwugon5");
  replayButton = new Tqo_Button(this);
  replayButton->pictureId = FindInterfacePictureId("cwugon10");
  replayButton->SetBounds(595, 40, 90, 25);
  replayButton->onClick = [this](TObject*, int32_t) { Replay(); };
  closeButton = new Tqo_Button(this);
  closeButton->pictureId = FindInterfacePictureId(IsSimplifiedChinese(false) ? "cwugon20" : "cwugon19");
  closeButton->SetBounds(700, 40, 50, 25);
  closeButton->onClick = [this](TObject*, int32_t) { CloseClick(); };
}

// A window freed without ClosePreview (the window manager emptied at the world's end) takes its preview
// with it; after ClosePreview the global no longer names this window and a newer preview stays.
TZEB_KFDemo::~TZEB_KFDemo() {
  if (ZEB_KFDemo != this) return;
  ZEB_KFDemo = nullptr;
  // The preview's destructor clears ZEB_EditLight, so neither global is left pointing at freed
  // memory.
  delete ZEB_EditLight;
}

void TZEB_KFDemo::Paint() {
  DrawInterfacePicture(panelPicture, 565, 10, true);
  if (ZEB_EditLight == nullptr || qo_Role == nullptr) return;
  const TZEB_EditLight& preview = *ZEB_EditLight;
  const std::string own = PreviewName(qo_Role->OwnId);
  if (!preview.ViewerIsSecond()) {
    DrawSmallWidgetText(585, 266, 1, kPreviewNameColour, 0, 200, 16, own);
    if (PreviewPerson(preview.secondId) != nullptr) {
      DrawSmallWidgetText(555, 146, 1, kPreviewNameColour, 0, 200, 16, PreviewName(preview.secondId));
    }
  } else {
    DrawSmallWidgetText(585, 146, 1, kPreviewNameColour, 0, 200, 16, own);
    if (PreviewPerson(preview.firstId) != nullptr) {
      DrawSmallWidgetText(585, 266, 1, kPreviewNameColour, 0, 200, 16, PreviewName(preview.firstId));
    }
  }
}

void TZEB_KFDemo::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The window's own bounds are empty, so no area is claimed for it here; just its child buttons
  // are handled.
  PaintChildren(manager);
}

void TZEB_KFDemo::SceneMouseDown(int32_t x, int32_t y, TMouseButton button) {
  if (button != mbLeft || ZEB_EditLight == nullptr) return;
  // The borders themselves count as inside.
  if (x < kPreviewPressArea.Left || x > kPreviewPressArea.Right || y < kPreviewPressArea.Top ||
      y > kPreviewPressArea.Bottom) {
    return;
  }
  // A press at (400, 300) puts the light's corner at (225, 125). The new place stays in use for
  // later replays.
  ZEB_EditLight->lightX = x - kPreviewLightShift;
  ZEB_EditLight->lightY = y - kPreviewLightShift;
  Replay();
}

void TZEB_KFDemo::Replay() {
  if (ZEB_EditLight != nullptr) ZEB_EditLight->Replay();
}

void TZEB_KFDemo::CloseClick() {
  if (ZEB_EditLight != nullptr && ZEB_EditLight->ViewerIsSecond()) return;
  ClosePreview();
}

void TZEB_KFDemo::ClosePreview() {
  // Cleared first, so that the destructor, which runs later from the queue, finds the global no
  // longer naming this window and leaves any newer preview alone.
  if (ZEB_KFDemo == this) ZEB_KFDemo = nullptr;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, this);
    qo_MenuHandler->RemoveWindow(this);
    // Queued and not deleted at once, since this can run inside the click handler of the window's
    // own close button.
    qo_MenuHandler->QueueFree(this);
  } else {
    SetVisible(false);
  }
  // The pointer is kept locally because ViewerIsSecond and savedMode are still needed below,
  // before the delete.
  TZEB_EditLight* preview = ZEB_EditLight;
  ZEB_EditLight = nullptr;
  if (qo_SceneCtrl != nullptr) {
    const bool partner = preview != nullptr && preview->ViewerIsSecond();
    if (!partner && GrowthServices != nullptr && GrowthServices->LightWindowOpen()) {
      qo_SceneCtrl->SceneMode = smLightBuilding;
      GrowthServices->ShowLightWindowAgain();
    } else if (preview != nullptr) {
      // The partner, and a creator whose light window is gone, go back to the scene they came from.
      qo_SceneCtrl->SceneMode = static_cast<uint8_t>(preview->savedMode);
    }
  }
  delete preview;
  if (qo_MenuHandler != nullptr) {
    for (Tqo_SysButton* button : qo_SysButtons) {
      if (button != nullptr) qo_MenuHandler->QueueShow(button);
    }
    if (Mav_ImportantMes != nullptr) qo_MenuHandler->QueueShow(Mav_ImportantMes);
  }
}

void StartLightPreview(uint32_t firstId, uint32_t secondId, const std::array<int32_t, 4>& lights,
                       const std::string& sound, int32_t mode) {
  if (ZEB_EditLight == nullptr) {
    ZEB_EditLight = new TZEB_EditLight;
    // A preview just made is started as new, whatever mode the caller passed.
    mode = 1;
  }
  ZEB_EditLight->Start(firstId, secondId, lights, sound, mode);
}

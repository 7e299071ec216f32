// What is drawn over a person after every body of the frame: the status icon, the speech bubble with the
// face effect, the emote with its chat sentence, the two hit effects and the raised name of the spiral,
// and the fight mark.
#include <algorithm>
#include <array>
#include <string>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/followers/actor_operations.h"
#include "actors/own/own_role.h"
#include "actors/persons/emote_sentences.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/persons/overlay_drawing.h"
#include "common/format.h"
#include "common/timers.h"
#include "media/blitters.h"
#include "media/mem8bit.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/rect.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "ui/interface_pictures.h"

namespace {

constexpr uint32_t kIconFrameMs = 240;
// Frames of the status icon by kind 1..15 (0: no icon of its own).
constexpr std::array<int32_t, 16> kIconFrames{0, 0, 6, 3, 3, 3, 3, 0, 0, 0, 0, 3, 0, 2, 0, 3};
constexpr int32_t kLastIconKind = 15;

constexpr uint32_t kFaceEffectMs = 15000;
// The bubble's lines: 18 pixels high, the name wrapped at 128 pixels and the text at 168.
constexpr int32_t kBubbleLineHeight = 18;
constexpr int32_t kBubbleNameWrap = 128;
constexpr int32_t kBubbleTextWrap = 168;
constexpr uint32_t kEmoteMs = 4000;
constexpr uint32_t kFightMarkMs = 8000;
constexpr uint32_t kEffectAMs = 15000;
constexpr uint32_t kEffectBMs = 10000;
constexpr uint8_t kChatLineEmote = 7;

// The map area above the control panel, where the additive effects may land.
constexpr TRect kEffectArea{0, 0, 800, 490};

int32_t SceneMode() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}

// The icon picture of a kind: the shared pictures of the persons manager in kind order (2, 3, 4, 5, 6,
// 11, then the single icons of kinds 13 and 15); -1 for a kind without one.
int32_t StatusIconPicture(uint8_t kind) {
  static constexpr std::array<uint8_t, 8> kIconKinds{2, 3, 4, 5, 6, 11, 13, 15};
  const auto* found = std::find(kIconKinds.begin(), kIconKinds.end(), kind);
  if (qo_ManManager == nullptr || found == kIconKinds.end()) return -1;
  return qo_ManManager->SharedPictureIds[static_cast<size_t>(found - kIconKinds.begin())];
}

bool OwnRides() {
  return qo_Role != nullptr && qo_Role->CarriageNumber != 0;
}

// A frame of a sheet whose frames lie one below the other.
TRect SheetRow(int32_t frame, int32_t width, int32_t height) {
  return TRect{0, frame * height, width, frame * height + height};
}

// The effect frame advances once per frame time since the effect's start; it wraps at `frames`.
void AdvanceEffectFrame(Tqo_Man& person, int32_t frames) {
  const uint64_t due = static_cast<uint64_t>(person.EffectFrameTime) * person.EffectSteps;
  if (due >= FrameTick - person.EffectStart) return;
  const int32_t frame = person.EffectFrame;
  person.EffectFrame = static_cast<uint8_t>(frame >= frames - 1 ? 0 : frame + 1);
  ++person.EffectSteps;
}

}  // namespace

// --- Status icon.

void Tqo_Man::DrawStatusIcon(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  const uint8_t kind = Kind();
  // Kinds past the icon table have no icon.
  if (kind > kLastIconKind || kIconFrames[kind] == 0) return;
  if (kind == 12 && VehicleId != 0) return;
  if (ShipId != 0 && kind != 4 && !(kind == 2 && IsOwnPerson())) return;
  const uint32_t now = FrameTick;
  if (now - IconTime > kIconFrameMs) {
    IconTime = now;
    ++IconFrame;
    if (IconFrame >= kIconFrames[kind]) IconFrame = 0;
  }
  const int32_t frame = std::clamp(IconFrame, 0, kIconFrames[kind] - 1);
  const bool wide = kind == 2;
  const int32_t frameWidth = wide ? 80 : 64;
  const int32_t frameHeight = wide ? 60 : 64;
  const TRect source{frame * frameWidth, 0, frame * frameWidth + frameWidth, frameHeight};
  int32_t left = X - viewX;
  int32_t top = Y - viewY;
  int32_t width = 0;
  int32_t height = 0;
  const int32_t mode = SceneMode();
  if (mode == smTileMap) {
    if (SeaDeckViewShown()) {
      left = DrawX - viewX;
      top = DrawY - viewY - 140;
    } else {
      top -= 120;
    }
    left -= 16;
    width = wide ? 40 : 32;
    height = wide ? 30 : 32;
  } else if (mode == smSceneMap || mode == smHall || mode == smHouse) {
    top -= 150;
    if (kind == 11) {
      left -= 16;
      width = height = 32;
    } else {
      left -= 24;
      width = wide ? 60 : 48;
      height = wide ? 45 : 48;
    }
  } else {
    return;
  }
  StretchOverlayPicture(target, StatusIconPicture(kind), TRect{left, top, left + width, top + height},
                        source);
}

// --- Speech.

void Tqo_Man::Say(std::string_view text, bool onlyKnownLinks) {
  BubbleOffsetX = -83;
  BubbleOffsetY = -118;
  BubbleShown = 1;
  BubbleTime = FrameTick;
  BubbleText = ExpandItemLinkMarkers(std::string(text), onlyKnownLinks);
}

void Tqo_Man::DrawBubble(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (IsHiddenKind()) return;
  const bool transport = TransportViewActive();
  if (OwnRides() && !transport) return;
  if (!BubbleText.empty()) {
    int32_t x = X - viewX;
    int32_t y = Y - viewY;
    if (OwnRides() && transport) {
      const int32_t hundreds = qo_Role->CarriageNumber / 100;
      if (hundreds != 5 && hundreds != 6) {
        x = X;
        y = Y;
      }
    } else if (qo_Role != nullptr && qo_Role->ShipCartValue != 0 && SeaSceneActive()) {
      x = DrawX - viewX;
      y = DrawY - viewY;
    }
    x += BubbleOffsetX;
    y += BubbleOffsetY;
    const std::string_view name = NameView();
    // A darkened backdrop under the name and the text, so that they read over any ground and apart from
    // the windows' texts: as wide as the wider of the two, one line for the name and as many lines as
    // the text wraps into.
    if (qo_Chinese != nullptr) {
      const int32_t nameWidth = std::min(qo_Chinese->TextWidth(name, 0, BubbleNameMemo), kBubbleNameWrap);
      const int32_t textWidth = qo_Chinese->TextWidth(BubbleText, 0, BubbleTextMemo);
      const int32_t lines = std::max(1, (textWidth + kBubbleTextWrap - 1) / kBubbleTextWrap);
      const int32_t width = std::max(nameWidth + 4, std::min(textWidth, kBubbleTextWrap)) + 8;
      DrawBubbleBackdrop(target, TRect{x + 2, y + 4, x + 2 + width, y + 26 + lines * kBubbleLineHeight + 2});
    }
    DrawOverlayText(target, x + 10, y + 8, BubbleNameColour(MoralValue, CrimeValue), kBubbleLineHeight,
                    kBubbleNameWrap, name, BubbleNameMemo);
    DrawOverlayText(target, x + 6, y + 26, 0xFFFF, kBubbleLineHeight, kBubbleTextWrap, BubbleText,
                    BubbleTextMemo);
  }
  const uint32_t now = FrameTick;
  if (FaceEffectRequest != 0) {
    FaceEffectRequest = 0;
    FaceEffectRunning = 1;
    FaceEffectStart = now;
  }
  if (FaceEffectRunning == 0) return;
  const uint32_t elapsed = now - FaceEffectStart;
  if (elapsed >= kFaceEffectMs) {
    FaceEffectRunning = 0;
    return;
  }
  const auto frame = static_cast<int32_t>(elapsed / 200 % 4);
  DrawOverlayPicturePart(target, FindInterfacePictureId("ptface1"), X - viewX - 50, Y - viewY - 200,
                         TRect{frame * 88, 0, frame * 88 + 88, 88});
}

// --- Emotes.

void Tqo_Man::ShowEmote(int32_t emote, int32_t targetId) {
  if (emote < 0 || emote >= kEmoteCount) return;
  EmotePicture = FindInterfacePictureId(Format("fce%03d", emote + 1));
  TEmoteRoles roles;
  roles.actorId = PersonId;
  roles.targetId = targetId;
  const Tqo_Man* own = OwnPersonOrNull();
  roles.ownId = own != nullptr ? own->PersonId : 0;
  roles.actorName = GetDisplayName();
  if (const Tqo_Man* target = qo_ManManager != nullptr ? qo_ManManager->FindMan(targetId) : nullptr) {
    roles.targetName = target->GetDisplayName();
  }
  EmoteFrameCount = (emote <= 15 || emote == 22 || emote == 25) ? 4 : 5;
  EmoteShown = 1;
  EmoteStart = FrameTick;
  EmoteTargetId = targetId;
  const std::string sentence = EmoteSentence(emote, roles);
  if (HudServices != nullptr) HudServices->AddChatLine(sentence, kChatLineEmote, -1, true);
}

void Tqo_Man::DrawEmoteAndEffects(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (EffectBits != 0) {
    if ((EffectBits & 1) != 0) DrawEffectA(viewX, viewY, target);
    if ((EffectBits & 2) != 0) DrawRaisedName(viewX, viewY, target);
    if ((EffectBits & 16) != 0) DrawEffectB(viewX, viewY, target);
  }
  const bool transport = TransportViewActive();
  int32_t x = X - viewX - 50;
  int32_t y = Y - viewY - 200;
  if (VehicleId != 0 && VehicleId <= 500 && transport) {
    x = X - 50;
    y = Y - 200;
  }
  // A person on a public vehicle shows its emote only inside the ride view.
  if (EmoteShown == 0 || (VehicleId != 0 && !transport)) return;
  const uint32_t elapsed = FrameTick - EmoteStart;
  if (elapsed > kEmoteMs) {
    EmoteShown = 0;
    return;
  }
  if (IsHiddenKind() || EmoteFrameCount <= 0) return;
  const auto frame = static_cast<int32_t>(elapsed / 120 % static_cast<uint32_t>(EmoteFrameCount));
  DrawOverlayPicturePart(target, EmotePicture, x, y, TRect{frame * 88, 0, frame * 88 + 88, 88});
}

// --- Hit effects and the raised name.

void Tqo_Man::BlitAdditiveToScreen(const Tqo_MemSur& sheet, int32_t x, int32_t y, const TRect& source,
                                   TDirectDrawSurface& target) {
  if (sheet.pixels == nullptr) return;
  TRect part = IntersectRect(source, TRect{0, 0, sheet.width, sheet.height});
  if (part.IsEmpty()) return;
  // Where the part lands, cut to the map area and the surface; the source is cut by the same amounts.
  const int32_t shiftX = x - source.Left;
  const int32_t shiftY = y - source.Top;
  const TRect area = IntersectRect(kEffectArea, TRect{0, 0, target.Width(), target.Height()});
  const TRect landed = IntersectRect(
      TRect{part.Left + shiftX, part.Top + shiftY, part.Right + shiftX, part.Bottom + shiftY}, area);
  if (landed.IsEmpty()) return;
  part = TRect{landed.Left - shiftX, landed.Top - shiftY, landed.Right - shiftX, landed.Bottom - shiftY};
  MmxAdditiveKeyBlit(sheet.pixels, target.Row(0), part, landed.Left, landed.Top,
                     sheet.useKey ? sheet.keyColor : uint16_t{0}, sheet.pitch, target.Pitch());
}

void Tqo_Man::DrawEffectA(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  // Shot kinds 1 and 2 have a picture; others show nothing.
  if (EffectKind != 1 && EffectKind != 2) return;
  AdvanceEffectFrame(*this, 15);
  if (FrameTick - EffectStart > kEffectAMs) {
    EffectBits &= static_cast<uint8_t>(~1u);
    return;
  }
  const Tqo_Mem8bit* sheet = qo_ManManager != nullptr
                                 ? qo_ManManager->EffectPictures[static_cast<size_t>(4 + EffectKind)].get()
                                 : nullptr;
  if (sheet != nullptr)
    BlitAdditiveToScreen(*sheet, X - viewX - 50, Y - viewY - 100, SheetRow(EffectFrame, 100, 110), target);
}

void Tqo_Man::DrawEffectB(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  struct TEffectBLook {
    int32_t frames, side, left, top;
  };
  static constexpr std::array<TEffectBLook, 4> kLooks{
      {{10, 150, -75, -110}, {10, 150, -75, -110}, {16, 230, -130, -140}, {14, 200, -100, -120}}};
  if (EffectKind < 1 || EffectKind > 4) return;
  const TEffectBLook& look = kLooks[static_cast<size_t>(EffectKind - 1)];
  AdvanceEffectFrame(*this, look.frames);
  if (FrameTick - EffectStart > kEffectBMs) {
    EffectBits &= static_cast<uint8_t>(~16u);
    return;
  }
  const Tqo_Mem8bit* sheet = qo_ManManager != nullptr
                                 ? qo_ManManager->EffectPictures[static_cast<size_t>(EffectKind)].get()
                                 : nullptr;
  if (sheet != nullptr) {
    BlitAdditiveToScreen(*sheet, X - viewX + look.left, Y - viewY + look.top,
                         SheetRow(EffectFrame, look.side, look.side), target);
  }
}

void Tqo_Man::DrawRaisedName(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (SpiralMode == 0) return;
  const int32_t x = (OnDeck != 0 ? DrawX : X) - viewX - 50;
  const int32_t y = (OnDeck != 0 ? DrawY : Y) - viewY;
  DrawOverlayText(target, x, y, PlateNameColour(MoralValue, CrimeValue), 15, 200, GetDisplayName());
}

// --- Fight mark.

void Tqo_Man::ShowFightMark() {
  FightMarkShown = 1;
  FightMarkStart = FrameTick;
  FightMarkPicture = FindInterfacePictureId("FGT002");
}

void Tqo_Man::DrawFightMark(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (FightMarkShown == 0) return;
  const uint32_t elapsed = FrameTick - FightMarkStart;
  if (elapsed > kFightMarkMs) {
    FightMarkShown = 0;
    return;
  }
  if (IsHiddenKind()) return;
  const auto frame = static_cast<int32_t>(elapsed / 120 % 6);
  DrawOverlayPicturePart(target, FightMarkPicture, X - viewX - 40, Y - viewY - 140,
                         TRect{frame * 80, 0, frame * 80 + 80, 40});
}

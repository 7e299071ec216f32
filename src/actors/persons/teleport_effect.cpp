// A person's teleport effect: the person vanishes in a departure picture, lifts with its caption over it,
// and an arrival picture plays; the own person then asks the server for the teleport and is released once
// it was made.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>  // std::in_range, used by common/errors.h

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/teleport_places.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "media/sound_player.h"
#include "media/text_renderer.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/rect.h"
#include "services/battle_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Runs a teleport as a timed sequence on one person, with the elapsed time since TeleportStart as
// its only clock. StartTeleportEffect loads both pictures, resets the state and switches the
// person's action. UpdateTeleportEffect then turns the elapsed time into frames, a lift and, for
// the own person, one request to the server. DrawTeleportEffect only reads what the update left in
// the person, so start, update and draw must follow in that order. The effect ends through a
// release, which makes the action plain again.
constexpr int64_t kTeleportSoundRange = 800000;
constexpr uint32_t kTeleportLiftFrom = 1000;
constexpr uint32_t kTeleportArrivalFrom = 2000;
constexpr uint32_t kTeleportReleaseAfter = 9999;
constexpr uint32_t kDepartureFrameMs = 65;
constexpr uint32_t kArrivalFrameMs = 100;

// Kinds 1 and 3 share a shorter arrival, another arrival picture and sound, and a server command
// that carries no place.
bool TeleportFarKind(uint8_t kind) {
  return kind == 1 || kind == 3;
}

// The arrival frames of a kind: 12 for kinds 1 and 3, 16 for kinds 0 and 2.
int32_t TeleportArrivalFrames(uint8_t kind) {
  return TeleportFarKind(kind) ? 12 : 16;
}

// The squared distance is compared, so no root is needed, and 64-bit differences keep the squares
// from overflowing. The limit itself is outside: 800 and 400 apart gives 640000 + 160000 = 800000,
// which is silent.
bool TeleportNearOwn(const Tqo_Man& person) {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr) return false;
  const int64_t dx = static_cast<int64_t>(person.X) - own->X;
  const int64_t dy = static_cast<int64_t>(person.Y) - own->Y;
  return dx * dx + dy * dy < kTeleportSoundRange;
}

// The entry of an archive under the data root; null (with an error-log line) when the archive is missing.
std::shared_ptr<Tqo_Mem8bit> TeleportPicture(const char* archive, const char* entry, const char* missing) {
  if (!DataFileExists(ResolvePath(ResourceRoot, archive))) {
    WriteErrorLog(missing);
    return nullptr;
  }
  return std::shared_ptr<Tqo_Mem8bit>(Tqo_ManManager::LoadSharedPicture(archive, entry));
}

// The person is given back to the player: the own person's modality ends, the action is plain again.
void TeleportRelease(Tqo_Man& person) {
  if (person.IsOwnPerson() && qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
  person.Action = kActionStand;
}

// A square frame `frame` of a picture whose frames lie one below the other, centred at (x, y) or with
// its bottom at `bottom`; nothing past the picture's last frame.
void PasteTeleportFrame(const Tqo_Mem8bit* picture, int32_t frame, int32_t x, int32_t top) {
  // The side of a frame is the picture's width, so the height decides how many frames exist. With
  // a picture 100 wide and 1500 high, frame 14 ends exactly at 1500 and is drawn, while frame 15
  // is refused.
  if (picture == nullptr || picture->pixels == nullptr || FrameCanvas == nullptr ||
      FrameCanvas->pixels == nullptr)
    return;
  const int32_t side = picture->width;
  if (side <= 0 || frame < 0 || static_cast<int64_t>(frame + 1) * side > picture->height) return;
  FrameCanvas->PasteAdditivePart(x - side / 2, top, *picture,
                                 TRect{0, frame * side, side, frame * side + side}, true);
}

}  // namespace

void Tqo_Man::StartTeleportEffect(uint8_t on, uint8_t kind) {
  TeleportOn = on;
  if (on == 0) {
    TeleportRelease(*this);
    return;
  }
  TeleportKind = kind;
  DrawingY = Y;
  // Cleared here so that the update can send one request for this run; a mark left from an earlier
  // teleport would suppress it.
  if (IsOwnPerson() && qo_Role != nullptr) qo_Role->TeleportRequested = 0;
  DeparturePicture.reset();
  ArrivalPicture.reset();
  TeleportStart = FrameTick;
  // Keeps the ground position for the whole effect: the departure picture stays there, the lift is
  // measured from it, and the own person's Y is set back to it on release.
  DepartureY = Y;
  DepartureFrame = 0;
  ArrivalFrame = 0;
  ArrivalSoundPlayed = 0;
  // A missing archive is logged and the effect left out (no box inside the frame loop).
  DeparturePicture = TeleportPicture("pic\\KongFu3.mrg", "179", "No Kongfu3.mrg");
  if (DeparturePicture != nullptr) {
    ArrivalPicture = TeleportFarKind(kind) ? TeleportPicture("pic\\KongFu.mrg", "002", "No Kongfu4.mrg")
                                           : TeleportPicture("pic\\KongFu4.mrg", "242", "No Kongfu4.mrg");
  }
  // Both pictures are needed. With either one gone the effect is switched off before the action
  // changes, so the person does not enter the teleport action.
  if (DeparturePicture == nullptr || ArrivalPicture == nullptr) {
    TeleportOn = 0;
    DeparturePicture.reset();
    return;
  }
  // DrawTeleportEffect draws nothing under another action, so this assignment is what makes the
  // effect visible.
  Action = kActionCompanionMotion;
  TeleportElapsed = 0;
  if (TeleportNearOwn(*this)) PlaySoundEffect("120402b", false);
}

void Tqo_Man::UpdateTeleportEffect() {
  // The unsigned difference read as signed stays right when the tick counter wraps: a start at
  // 0xFFFFFFF0 and a tick of 0x10 give 32 ms. A start still in the future gives a negative value
  // and waits.
  if (TeleportOn == 0 || static_cast<int32_t>(FrameTick - TeleportStart) < 0) return;
  // A battle cancels the effect at once, before this update could reach the server request.
  if (BattleServices != nullptr && BattleServices->InBattle()) {
    TeleportOn = 0;
    TeleportRelease(*this);
    return;
  }
  const uint32_t elapsed = FrameTick - TeleportStart;
  TeleportElapsed = elapsed;
  // Frames 0 to 14 play once, then the loop below folds higher numbers back into 3 to 14. At 1000
  // ms the division gives 15, which becomes frame 3.
  DepartureFrame = static_cast<int32_t>(elapsed / kDepartureFrameMs);
  while (DepartureFrame >= 15) DepartureFrame -= 12;
  // The sine starts at a third of its quarter turn, so the lift begins near 50 pixels and reaches
  // about 87 at 2000 ms. After that DrawingY is no longer changed here and the person stays at
  // that height.
  if (elapsed > kTeleportLiftFrom && elapsed <= kTeleportArrivalFrom) {
    const double angle = static_cast<double>(elapsed) / 3000.0 * std::numbers::pi / 2.0;
    DrawingY = DepartureY - RoundToInt(std::sin(angle) * 100.0);
  }
  const bool own = IsOwnPerson();
  if (elapsed > kTeleportArrivalFrom && ArrivalPicture != nullptr) {
    if (ArrivalSoundPlayed == 0 && TeleportNearOwn(*this))
      PlaySoundEffect(TeleportFarKind(TeleportKind) ? "391801a" : "391308b", false);
    // Set even when the person was too far away to be heard, so the sound cannot start late if the
    // own person comes nearer during the arrival.
    ArrivalSoundPlayed = 1;
    const int32_t last = TeleportArrivalFrames(TeleportKind);
    // The clamp makes the end reachable even when updates are far apart. Twelve frames end at 3200
    // ms and sixteen at 3600 ms.
    ArrivalFrame = std::min(last, static_cast<int32_t>((elapsed - kTeleportArrivalFrom) / kArrivalFrameMs));
    if (ArrivalFrame >= last) {
      // Only the own person asks the server; for other persons the effect is just a picture.
      if (own && qo_Role != nullptr && qo_Role->TeleportRequested == 0) {
        if (qo_MsgSender != nullptr) {
          if (TeleportFarKind(TeleportKind)) {
            qo_MsgSender->SendForceCmd(33, 0);
          } else {
            qo_MsgSender->SendForceCmd(30, qo_Role->TeleportPlace);
          }
        }
        if (TeleportKind < 4) {
          qo_Role->TeleportRequested = 1;
          if (qo_Cursor != nullptr && qo_Cursor->quickBarIndex < kQuickBarEntries)
            qo_Role->RemoveFromQuickBar(qo_Cursor->quickBarIndex);
        }
      }
      // Dropping the picture closes this whole branch for later updates, while ArrivalFrame keeps
      // its last value and so keeps the body hidden.
      ArrivalPicture.reset();
    }
  }
  // Needs both the request mark and more than 9999 ms, so the own person stays in the effect for
  // several seconds after asking.
  if (own && qo_Role != nullptr && qo_Role->TeleportRequested != 0 && elapsed > kTeleportReleaseAfter) {
    qo_Role->TeleportRequested = 0;
    TeleportOn = 0;
    TeleportRelease(*this);
    Y = DepartureY;
  }
}

void Tqo_Man::DrawTeleportEffect(int32_t viewX, int32_t viewY, bool small, int32_t tint,
                                 const EquipmentCodes& looks, int32_t pose) {
  if (Action != kActionCompanionMotion) return;
  const int32_t x = X - viewX;
  const int32_t departureY = DepartureY - viewY;
  const int32_t drawingY = DrawingY - viewY;
  if (DeparturePicture != nullptr) {
    const int32_t side = DeparturePicture->width;
    PasteTeleportFrame(DeparturePicture.get(), DepartureFrame, x, departureY - side / 2);
  }
  // The body disappears partway through the arrival: from frame 8 for kinds 1 and 3, from frame 9
  // for kinds 0 and 2. Before the arrival the frame is 0, so the body is shown.
  const bool bodyShown = TeleportKind == 3 ? ArrivalFrame < 8 : ArrivalFrame <= (TeleportKind == 1 ? 7 : 8);
  if (bodyShown) {
    if (mainrole != nullptr && FrameCanvas != nullptr && FrameCanvas->pixels != nullptr) {
      int32_t model = GetProfession();
      // A transformed person with a figure number of 10000 or more is drawn by the figure
      // routines; a smaller non-zero number merely replaces the profession as the role model and
      // keeps the equipment looks.
      if (Transformed != 0 && FigureId >= 10000) {
        const auto draw = small ? DrawFigureSmall : DrawFigure;
        draw(*mainrole, x, drawingY, this, FigureId, 2, Facing, Frame, *FrameCanvas, tint, false, true, true,
             0, 0);
      } else {
        if (Transformed != 0 && FigureId != 0) model = FigureId;
        const auto draw = small ? DrawRoleSmall : DrawRole;
        draw(*mainrole, x, drawingY, this, model, pose, Facing, Frame, looks, *FrameCanvas, tint, 0, 1, 1, 0,
             0, 0);
      }
    }
    static constexpr int32_t kCaptionWraps[4] = {50, 50, 100, 80};
    // The kind indexes both the wrap widths and the captions, so the test below 4 must stay in
    // step with the length of those tables.
    if (qo_Chinese != nullptr && FrameCanvas != nullptr && TeleportKind < 4) {
      const int32_t left = x - (TeleportKind == 2 ? 35 : 20);
      qo_Chinese->DrawTextOnPicture(left, drawingY - 50, 0, 0xFFE0, 0, kCaptionWraps[TeleportKind], 16,
                                    TeleportCaptions[TeleportKind], *FrameCanvas, true);
    }
  }
  if (TeleportElapsed > kTeleportArrivalFrom && ArrivalPicture != nullptr &&
      ArrivalFrame < TeleportArrivalFrames(TeleportKind)) {
    const int32_t side = ArrivalPicture->width;
    // The arrival frame is placed by its bottom edge, 20 pixels below the lifted person's
    // position, whatever the frame's size.
    PasteTeleportFrame(ArrivalPicture.get(), ArrivalFrame, x, drawingY + 20 - side);
  }
}

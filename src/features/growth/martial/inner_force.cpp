// The inner-force window: its rows, their checks and the inner-force actions they send.
#include "features/growth/martial/inner_force.h"

#include <iterator>
#include <optional>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the inner-force rows, checks the own role when one is pressed and sends the matching
// request to the server. OpenUseForce makes and registers the window once, then OpenOptions works
// out which extra rows this role gets. The row numbers it stores are shared by hit testing,
// labels, painting and RunRow, so they must be set before the window is shown. MouseDown ends
// modality, lets RunRow act and closes the window unless RunRow reports that it has handled that
// itself. Closing frees the object, so code that runs afterwards may only use globals.
TDox_UseForce* Dox_UseForce = nullptr;

namespace {

// Offsets from the window's corner. Rows are 16 high at a step of 20, so row 2 covers top + 120 to
// top + 135, and the four pixels below it belong to no row.
constexpr int32_t kForceRowLeft = 116;
constexpr int32_t kForceRowRight = 204;
constexpr int32_t kForceRowTop = 80;
constexpr int32_t kForceRowStep = 20;
constexpr int32_t kForceRowHeight = 16;
constexpr int32_t kForceLine = 20;
constexpr uint16_t kForceTitleColour = 0x0540;
constexpr uint16_t kForceRowColour = 0x001F;
constexpr uint16_t kForceHoverColour = 0x07E0;
constexpr uint16_t kForceHoverBack = 0xF800;
constexpr int32_t kForcePatientCursor = 6;
constexpr int32_t kForceAcupointLevel = 10;

// The inner-force actions of message 98.
enum : uint8_t {
  // These values go out unchanged as the action byte, so renumbering one changes what is
  // requested.
  kForceEnergy = 2,
  kForceBreath = 3,
  kForceSpirit = 4,
  kForceLightFoot = 5,
  kForceInjury = 6,
  kForceAcupoint = 7,
  kForcePoison = 8,
  kForcePatient = 10,
  kForceBreathArt = 11,
};
constexpr uint8_t kForceWindWalkCmd = 43;

// The variable exists so that its initialiser registers the factory during static initialisation.
// The factory does not set Dox_UseForce.
const bool kForceRegistered =
    RegisterWindowFactory("TDox_UseForce", []() -> Tqo_GrBasic* { return new TDox_UseForce; });

struct TForceRowPlace {
  const char* label;
  int32_t x;
};
// The eight fixed rows; the extra rows stand at x 124 (art 1002) and 116 (acupoint healing).
constexpr TForceRowPlace kForceRows[] = {
    {"恢复精", 124},   {"恢复气", 124},   {"恢复神", 124},   {"治内伤", 124},
    {"施展轻功", 116}, {"内力冲穴", 116}, {"内力逼毒", 116}, {"施展医术", 116},
};

// The art's catalogue name; its number while the catalogue has no name for it.
std::string ForceArtName(uint16_t art) {
  // A null catalogue and an empty name end the same way, so a notice always has something to show:
  // art 1002 then reads "1002".
  std::string name = KFManager != nullptr ? KFManager->ArtName(art, 0) : std::string();
  return name.empty() ? Format("%d", int32_t{art}) : name;
}

// Only the patient pick passes a target. Without a sender the request is dropped silently.
void SendForce(uint8_t action, std::optional<uint32_t> target = std::nullopt) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendForceAction(action, target);
}

bool ForceLeadsHorse() {
  const Tqo_Man* person = OwnPersonOrNull();
  return person != nullptr && person->Horse != nullptr;
}

}  // namespace

// Names are looked up on each call, so the text follows the catalogue's current state.
std::string ForceArtNotice(TForceArtNotice which) {
  switch (which) {
    case TForceArtNotice::BreathCured:
      return GB("运用") + ForceArtName(TDox_UseForce::kBreathArt) + GB("调顺紊乱的气血");
    case TForceArtNotice::Art1002NotInUse:
      return GB("请在武功灯笼先指定使用") + ForceArtName(TDox_UseForce::kBreathArt);
    case TForceArtNotice::Art2708TooLow:
      return ForceArtName(TDox_UseForce::kNeedleArt) + GB("需10级以上才能点穴疗伤");
    case TForceArtNotice::AcupointInnerArt:
      return GB("请在武功灯笼先指定使用") + ForceArtName(TDox_UseForce::kAcupointArts[0]) + GB("或") +
             ForceArtName(TDox_UseForce::kAcupointArts[1]);
    case TForceArtNotice::AcupointNeedleArt:
      return GB("请在武功灯笼先指定使用") + ForceArtName(TDox_UseForce::kNeedleArt);
  }
  return {};
}

TDox_UseForce::TDox_UseForce() {
  SetBorder(8);
  // Both extra rows together make ten; the last ends at 80 + 20 * 9 + 16 = 276, inside the height
  // of 326.
  SetBounds(300, 95, 295, 326);
  UseFrameStyle2();
  backgroundPicture = FindInterfacePictureId("cwugon2");
  auto* close = new Tqo_CloseButton(this);
  close->SetBounds(250, 13, 16, 16);
  close->pictureId = FindInterfacePictureId("cls002");
  close->ownerClosesItself = true;
  close->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  closeBox = close;
  visible = false;
}

TDox_UseForce::~TDox_UseForce() {
  // The comparison keeps the global intact when another instance, such as one made by the factory,
  // is destroyed.
  if (Dox_UseForce == this) Dox_UseForce = nullptr;
}

// The need falls as the level rises: 59 gives 60, 75 gives 40, 100 gives 10 and anything above
// gives 0.
int32_t TDox_UseForce::BreathArtForce(int32_t level) {
  if (level > 100) return 0;
  if (level == 100) return 10;
  if (level >= 90) return 20;
  if (level >= 80) return 30;
  if (level >= 70) return 40;
  if (level >= 60) return 50;
  return 60;
}

bool TDox_UseForce::HasForceForCost(const Tqo_Role& role) {
  // Multiplying in 64 bits before dividing avoids overflow and keeps precision: 50 * 3010 / 300
  // gives 501, rounded down. A maximum of 0 gives cost 0, which passes. This only tests; nothing
  // is deducted.
  const int64_t cost = int64_t{role.InnerForceValue} * role.MaxInnerForce / 300;
  return role.InnerForce >= cost;
}

void TDox_UseForce::OpenOptions() {
  // Reset on every opening, because the same window can be opened again after the role's arts have
  // changed.
  firstExtraRow = kNoRow;
  secondExtraRow = kNoRow;
  lastRow = kBaseLastRow;
  if (qo_Role != nullptr) {
    if (qo_Role->TestSkillRange(kBreathArt, 50, 2)) {
      ++lastRow;
      firstExtraRow = lastRow;
    }
    if (qo_Role->TestSkillRange(kAcupointArts[0], kForceAcupointLevel, 2) ||
        qo_Role->TestSkillRange(kAcupointArts[1], kForceAcupointLevel, 2)) {
      ++lastRow;
      // An extra row takes the next free number: 9 when the art-1002 row is shown, otherwise 8.
      // Code must therefore compare with these fields, not with fixed numbers.
      secondExtraRow = lastRow;
    }
  }
  ShowOpenedWindow(this);
}

void TDox_UseForce::CloseWindow() {
  CloseOpenedWindow(this, Dox_UseForce);
}

void TDox_UseForce::PatientPicked() {
  // A missing window manager, an empty hover and a hovered object that is not a person all end as
  // null here, and nothing is sent.
  const auto* person =
      dynamic_cast<const Tqo_Man*>(qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr);
  if (person != nullptr && qo_PlayerManager != nullptr && qo_PlayerManager->IndexOfId(person->PersonId) >= 0)
    SendForce(kForcePatient, static_cast<uint32_t>(person->PersonId));
  // The pick ends after one click, whether or not a person was sent. CloseWindow comes last
  // because it frees this object.
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  CloseWindow();
}

uint8_t TDox_UseForce::RowAt(int32_t x, int32_t y) const {
  if (x < left + kForceRowLeft || x > left + kForceRowRight) return kNoRow;
  // Stopping at lastRow keeps extra rows the role lacks from being hit.
  for (uint8_t row = 0; row <= lastRow; ++row) {
    const int32_t rowTop = top + kForceRowTop + kForceRowStep * row;
    if (y >= rowTop && y < rowTop + kForceRowHeight) return row;
  }
  return kNoRow;
}

std::string TDox_UseForce::RowLabel(uint8_t row) const {
  if (row < std::size(kForceRows)) {
    // The fixed labels are converted once, on the first call; the art-1002 label is looked up each
    // time.
    static const std::vector<std::string> labels = [] {
      std::vector<std::string> texts;
      for (const TForceRowPlace& place : kForceRows) texts.push_back(Utf8ToGb(place.label));
      return texts;
    }();
    return labels[row];
  }
  if (row == firstExtraRow) return ForceArtName(kBreathArt);
  if (row == secondExtraRow) return GB("点穴疗伤");
  return {};
}

void TDox_UseForce::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  clickedRow = kNoRow;
  const uint8_t row = RowAt(x, y);
  // kNoRow also marks an absent extra row, so it must stop here: in RunRow it would equal
  // firstExtraRow for a role without that row. The window stays open and modal.
  if (row == kNoRow) return;
  clickedRow = row;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
  // After a true result the window may already be freed, so no member may be touched from here on.
  if (!RunRow(row)) CloseWindow();
}

bool TDox_UseForce::RunRow(uint8_t row) {
  if (qo_Role == nullptr) return false;
  Tqo_Role& role = *qo_Role;
  // The extra rows are compared first because their numbers vary. A refused row also returns
  // false, so the window closes after its notice.
  if (row == firstExtraRow) {
    HealWithBreathArt();
    return false;
  }
  if (row == secondExtraRow) return BeginAcupointHealing();
  switch (row) {
    case 0:
      SendForce(kForceEnergy);
      break;
    case 1:
      SendForce(kForceBreath);
      break;
    case 2:
      SendForce(kForceSpirit);
      break;
    case 3:
      if (role.EquippedArts[kInnerArtSlot] == 0) {
        PostTicker(GB("请在武功灯笼先指定使用内功"));
      } else if (!HasForceForCost(role)) {
        PostTicker(GB("内力不足"));
      } else {
        SendForce(kForceInjury);
      }
      break;
    case 4:
      if (ForceLeadsHorse()) {
        PostTicker(GB("带马时无法使用"));
      } else if (role.InnerForce <= 0) {
        PostTicker(GB("内力不足"));
      } else if (role.BasicSkills[kLightFootSkill].level < 10) {
        PostTicker(GB("轻功等级不足"));
      } else if (role.EquippedArts[kLightFootArtSlot] == kWindWalkArt) {
        // The wind-walk art travels by its own command once the window is gone.
        CloseWindow();
        // The window is freed by now, so only globals are used; returning true stops MouseDown
        // from closing it a second time.
        if (qo_MsgSender != nullptr) qo_MsgSender->SendForceCmd(kForceWindWalkCmd, 0);
        return true;
      } else {
        SendForce(kForceLightFoot);
      }
      break;
    case 5:
    case 6:
      if (!HasForceForCost(role)) {
        PostTicker(GB("内力不足"));
      } else {
        SendForce(row == 5 ? kForceAcupoint : kForcePoison);
      }
      break;
    case 7:
      role.BeginHealingArt();
      break;
    default:
      break;
  }
  return false;
}

void TDox_UseForce::HealWithBreathArt() {
  Tqo_Role& role = *qo_Role;
  // RunRow has already ruled out a null role. A level above 100 needs 0, so the request is sent
  // and nothing is deducted.
  const int32_t need = BreathArtForce(role.GetSkillValue(kBreathArt));
  if (role.InnerForce < need) {
    PostTicker(GB("内力需要 ") + Format("%d", need) + " " + GB("以上"));
  } else if (role.EquippedArts[kInnerArtSlot] == kBreathArt) {
    SendForce(kForceBreathArt);
    PostTicker(ForceArtNotice(TForceArtNotice::BreathCured));
    // Lowered locally as soon as the request is sent; the check above keeps the result from going
    // below zero.
    role.InnerForce -= need;
  } else {
    PostTicker(ForceArtNotice(TForceArtNotice::Art1002NotInUse));
  }
}

bool TDox_UseForce::BeginAcupointHealing() {
  const Tqo_Role& role = *qo_Role;
  const uint16_t innerArt = role.EquippedArts[kInnerArtSlot];
  if (role.HasArt(kAcupointArts[0]) && role.GetSkillValue(kAcupointArts[0]) < kForceAcupointLevel) {
    PostTicker(GB("10级以上才能使用"));
  } else if (role.GetSkillValue(kNeedleArt) < kForceAcupointLevel) {
    PostTicker(ForceArtNotice(TForceArtNotice::Art2708TooLow));
  } else if (innerArt != kAcupointArts[0] && innerArt != kAcupointArts[1]) {
    PostTicker(ForceArtNotice(TForceArtNotice::AcupointInnerArt));
  } else if (role.EquippedArts[kNeedleArtSlot] != kNeedleArt) {
    PostTicker(ForceArtNotice(TForceArtNotice::AcupointNeedleArt));
  } else {
    if (qo_Cursor != nullptr) {
      qo_Cursor->SetKind(kForcePatientCursor);
      // The action goes through the global instead of capturing this, so a click after the window
      // has been freed does nothing.
      qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
        if (Dox_UseForce != nullptr) Dox_UseForce->PatientPicked();
      });
    }
    PostTicker(GB("选择需要医治内伤的人"));
    // Hidden, not closed, because PatientPicked still runs on this object.
    SetVisible(false);
    return true;
  }
  return false;
}

void TDox_UseForce::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  DrawWidgetText(2, left + 100, top + 35, 1, kForceTitleColour, 0, 200, kForceLine, GB("施展内功"), 1);
}

void TDox_UseForce::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Uses the same RowAt as MouseDown, so the highlighted row is the one a press would run.
  const uint8_t hover = RowAt(manager.MouseX(), manager.MouseY());
  for (uint8_t row = 0; row <= lastRow; ++row) {
    const int32_t x = row < std::size(kForceRows) ? kForceRows[row].x : (row == firstExtraRow ? 124 : 116);
    const int32_t y = top + kForceRowTop + kForceRowStep * row;
    if (row == hover) {
      DrawSmallWidgetText(left + x, y, 0, kForceHoverColour, kForceHoverBack, 200, kForceLine, RowLabel(row));
    } else {
      DrawSmallWidgetText(left + x, y, 1, kForceRowColour, 0, 200, kForceLine, RowLabel(row));
    }
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenUseForce() {
  // Without a window manager nothing could free the window after its row: nothing opens.
  if (qo_MenuHandler == nullptr) return;
  // A window hidden by a pending patient pick still exists and is reused; it is added to the
  // manager only when made.
  if (Dox_UseForce == nullptr) {
    Dox_UseForce = new TDox_UseForce;
    qo_MenuHandler->AddWindow(Dox_UseForce);
  }
  Dox_UseForce->OpenOptions();
}

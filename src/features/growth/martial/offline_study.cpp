// The offline study window: the art list, the checked pick and the start message.
#include "features/growth/martial/offline_study.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "features/growth/martial/practice_rules.h"
#include "features/kit/mall_widgets.h"
#include "hud/dialog_buttons.h"
#include "link/client_requests.h"
#include "link/server_link.h"
#include "services/actor_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lists the own role's arts in a scrolled window, accepts one that passes the practice rules and
// queues the request to study it offline. OpenOfflineStudyWindow makes the window once and refills
// it on each opening. The list is held in four parallel vectors, so one index names the same art
// in all of them, and selection is such an index. MouseDown turns a point into an index and keeps
// it only if CheckArt agrees, mostly through the rule functions shared with the practice window.
// StartStudy then acts on that selection and closes the window, which frees it.
TMox_LogoutStudy* Mox_LogoutStudy = nullptr;

namespace {

constexpr uint16_t kStudyTitleColour = 0x07FF;
constexpr uint16_t kStudyYellow = 0xFFE0;
constexpr uint16_t kStudyRed = 0xF800;
constexpr uint16_t kStudyHoverText = 0xFE04;
constexpr uint16_t kStudyGreen = 0x0540;
constexpr uint16_t kStudyWhite = 0xFFFF;

const bool kOfflineStudyRegistered =
    RegisterWindowFactory("TMox_LogoutStudy", []() -> Tqo_GrBasic* { return new TMox_LogoutStudy; });

}  // namespace

TMox_LogoutStudy::TMox_LogoutStudy() {
  SetBorder(8);
  UseFrameStyle2();
  SetBounds(230, 85, 290, 300);
  backgroundPicture = FindInterfacePictureId("add011");
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(294, 3, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  startButton = new Tqo_Button(this);
  startButton->SetBounds(124, 260, 48, 20);
  startButton->pictureId = FindInterfacePictureId("log011");
  startButton->onClick = [this](TObject*, int32_t) { StartStudy(); };
  scroll = std::make_unique<TMox_Scroll>(*this, kVertical);
  // Up button at (296, 42), down button at (296, 232), thumb from 56 to 222.
  scroll->Place(296, 41, 10, 203);
  scroll->SetPageSize(1);
  visible = false;
}

TMox_LogoutStudy::~TMox_LogoutStudy() {
  // The scroll control was built on this window, so it is released first, while the window's other
  // members still exist.
  scroll.reset();
  if (Mox_LogoutStudy == this) Mox_LogoutStudy = nullptr;
}

void TMox_LogoutStudy::FillArtListAndShow() {
  names.clear();
  artIds.clear();
  levels.clear();
  proficiencies.clear();
  if (qo_Role != nullptr) {
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
      const ArtRecord& art = qo_Role->Arts[static_cast<size_t>(i)];
      // Empty records and the partner-practice art are skipped, so a list index is not a record
      // index; later code must go through artIds.
      if (art.artId == 0 || art.artId == kPartnerPracticeArt) continue;
      names.push_back(KFManager != nullptr ? KFManager->ArtName(art.artId) : std::string());
      artIds.push_back(uint16_t{art.artId});
      levels.push_back(int32_t{art.level});
      proficiencies.push_back(int32_t{art.experience});
    }
  }
  // A selection kept from before must still name a row.
  if (selection >= static_cast<int32_t>(artIds.size())) selection = -1;
  // The count is the number of rows that do not fit: 12 arts give 3, nine or fewer give 0. The
  // size is cast to signed first, since an unsigned subtraction would wrap for short lists.
  scroll->SetCount(std::max(static_cast<int32_t>(artIds.size()) - kRowSlots, 0));
  ShowOpenedWindow(this);
}

int32_t TMox_LogoutStudy::ScrollPosition() const {
  return scroll != nullptr ? scroll->position : 0;
}

int32_t TMox_LogoutStudy::IndexAt(int32_t x, int32_t y) const {
  const int32_t localX = x - left;
  const int32_t localY = y - top;
  if (localX < kSlotLeft || localX >= kSlotRight) return -1;
  // Slots are fixed on screen and the scroll position shifts which art they show. With position 2,
  // a point 110 below the window top lies in slot 2 (107 to 126) and gives index 4.
  for (int32_t i = firstSlot; i <= lastSlot; ++i) {
    const int32_t index = ScrollPosition() + i;
    // Later slots would only give higher indices, so the search can end here.
    if (index >= static_cast<int32_t>(artIds.size())) break;
    const int32_t slotTop = kFirstSlotTop + kSlotStep * i;
    if (localY >= slotTop && localY < slotTop + kSlotStep) return index;
  }
  return -1;
}

void TMox_LogoutStudy::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  selection = -1;
  const int32_t index = IndexAt(x, y);
  if (index < 0) return;
  selection = index;
  const size_t row = static_cast<size_t>(index);
  // The rule functions post their own notices; here a refusal only drops the selection, which
  // leaves the start button without effect.
  if (!CheckArt(artIds[row], levels[row], proficiencies[row])) selection = -1;
}

bool TMox_LogoutStudy::CheckArt(uint16_t art, int32_t level, int32_t /*proficiency*/) {
  if (art == kPartnerPracticeArt || qo_Role == nullptr) return false;
  if (!PassesSelfCastration(*qo_Role, art)) return false;
  const int32_t practiceClass = KFManager != nullptr ? KFManager->ArtTeachClass(art) : 0;
  // The chain stops at the first failed rule, so the player gets one notice and not several.
  // Stone-wall and demanding arts skip the basic-art test that the remaining classes must pass.
  if (practiceClass == kStoneWallArtClass) {
    return HasStoneWallCopy(art) && CheckPracticeRequirements(practiceClass, art) &&
           CheckLevelCap(art, level);
  }
  if (practiceClass == kDemandingArtClass) return CheckPracticeRequirements(practiceClass, art);
  // Without a catalogue the class above is 0, so control arrives here and the art is refused
  // without a notice.
  return KFManager != nullptr &&
         FindCarryingBasicArt(TPracticeWindowKind::OfflineStudy, *qo_Role, *KFManager, art, level) >= 0;
}

bool TMox_LogoutStudy::HasStoneWallCopy(uint16_t art) {
  const int32_t school = OwnSchoolOrNone();
  // The leading :: selects the shared function; without it the member of the same name would hide
  // it and the call would not compile.
  return qo_Role != nullptr && ::HasStoneWallCopy(TPracticeWindowKind::OfflineStudy, *qo_Role, school, art);
}

bool TMox_LogoutStudy::CheckPracticeRequirements(int32_t practiceClass, uint16_t art) {
  // Without the shell services the online time counts as 0, which fails the online-time demand of
  // art 3972.
  const int64_t units = ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0;
  return qo_Role != nullptr &&
         ::CheckPracticeRequirements(TPracticeWindowKind::OfflineStudy, *qo_Role, units, art, practiceClass);
}

bool TMox_LogoutStudy::CheckLevelCap(uint16_t art, int32_t level) {
  return ::CheckLevelCap(art, level);
}

void TMox_LogoutStudy::StartStudy() {
  if (selection < 0 || selection >= static_cast<int32_t>(artIds.size())) return;
  const uint16_t art = artIds[static_cast<size_t>(selection)];
  const int32_t slot = FindBagSlotOfItem(kStudyItem);
  // The item is used before the request is queued. Without one in the bag the request is queued
  // all the same.
  if (slot >= 0 && qo_Role != nullptr) qo_Role->UseBagItem(3, slot, 0);
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(OfflineStudyRequest(art));
  // Must stay last: it clears the list and frees the window.
  CloseWindow();
}

void TMox_LogoutStudy::CloseWindow() {
  names.clear();
  artIds.clear();
  levels.clear();
  proficiencies.clear();
  selection = -1;
  // The object is gone after this call, so the clearing above has to come first.
  CloseOpenedWindow(this, Mox_LogoutStudy);
}

void TMox_LogoutStudy::Paint() {
  DrawInterfacePicturePart(backgroundPicture, left, top, TRect{0, 0, width - 10, height}, true);
  // The second part reaches 40 beyond the window's width. The close box at x 294 and the scroll
  // control at 296 stand on that strip, outside the 290 of the bounds.
  DrawInterfacePicturePart(backgroundPicture, left + width - 60, top,
                           TRect{width - 60, 0, width + 40, height}, true);
  scroll->Paint();
  DrawWidgetText(2, left + 125, top + 15, 1, kStudyTitleColour, 0, 160, 24, GB("离线练功"));
  DrawSmallWidgetText(left + 10, top + 48, 1, kStudyYellow, 0, 150, 16, GB("武功名称"));
  DrawSmallWidgetText(left + 170, top + 48, 1, kStudyYellow, 0, 120, 16, GB("等级/熟练度"));
  DrawSmallWidgetText(left + 10, top + 250, 0, kStudyWhite, kStudyGreen, 150, 16, GB("※请选择一套武功"));
}

void TMox_LogoutStudy::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  ClaimWindowArea(manager);
  Paint();
  const int32_t hovered = IndexAt(manager.MouseX(), manager.MouseY());
  for (int32_t i = firstSlot; i <= lastSlot; ++i) {
    const int32_t index = ScrollPosition() + i;
    if (index >= static_cast<int32_t>(artIds.size())) break;
    const size_t row = static_cast<size_t>(index);
    const int32_t y = top + kFirstSlotTop + kSlotStep * i;
    // Hovering overrides the selection colour, so a selected row shows red only while the pointer
    // is elsewhere.
    uint16_t colour = index == selection ? kStudyRed : kStudyWhite;
    uint8_t mode = 1;
    if (index == hovered) {
      colour = kStudyHoverText;
      mode = 0;
    }
    DrawSmallWidgetText(left + 10, y, mode, colour, kStudyRed, 150, kSlotStep, names[row]);
    DrawSmallWidgetText(left + 170, y, mode, colour, kStudyRed, 120, kSlotStep,
                        Format("%d/%d", levels[row], proficiencies[row]));
  }
  PaintChildren(manager);
}

TMox_LogoutStudy* OpenOfflineStudyWindow() {
  if (qo_MenuHandler == nullptr) return nullptr;
  if (Mox_LogoutStudy == nullptr) {
    Mox_LogoutStudy = new TMox_LogoutStudy;
    qo_MenuHandler->AddWindow(Mox_LogoutStudy);
  }
  // Refilled on each call, so a window that is already open also picks up newly learnt arts and
  // changed levels.
  Mox_LogoutStudy->FillArtListAndShow();
  return Mox_LogoutStudy;
}

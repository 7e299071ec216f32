// The scene's input router, the pointer's targeted actions: the left click on an armed action performs
// the action of the pointer's kind at the point (fireworks, ship cannon, campfire, placed objects,
// snowman and sand castle, item use on a person); the right click cancels it.
#include <cmath>
#include <string>

#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "media/resource_root.h"
#include "platform/screen_cursors.h"
#include "scene/input_router.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// The path is relative to ResourceRoot, which is put in front of it here.
bool LoadSlot(int32_t slot, std::string_view path) {
  return ScreenCursors().LoadSlot(slot, ResourceRoot + std::string(path));
}

// The result may be null, and callers hand it on unchecked to IsSceneKind and UseOwnCampfire, so
// both have to accept null.
TObject* HoverObject() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
}

bool HasPendingListValue() {
  return ListWindowServices != nullptr && ListWindowServices->HasPendingValue();
}

// A placed map object under the mouse receives the click; false when there is none.
bool ClickPlacedObject(TShiftState shift, int32_t x, int32_t y) {
  TObject* hover = HoverObject();
  if (!IsSceneKind(hover, TSceneObjectKind::PlacedObject)) return false;
  // The cast is made only after the kind test above has passed.
  AsSceneObject(hover)->Click(shift, x, y);
  return true;
}

// The own person owns no placed object of the kind (snowman 4, sand castle 6).
bool OwnsNoPlacedObject(int32_t kind) {
  // Without world object services the person counts as owning none, so this test alone does not
  // stop a build.
  if (WorldObjectServices == nullptr) return true;
  const int32_t ownId = ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
  // A negative result means that nothing was found; 0 already counts as an owned object.
  return WorldObjectServices->FindItemNpc(ownId, kind) < 0;
}

// A map coordinate as the 2 bytes of a message field.
std::string MapWord(int32_t value) {
  // Only the low 16 bits survive: 1300 (0x0514) becomes the bytes 14 05, and 70000 would arrive as
  // 4464.
  return Int16ToLeBytes(static_cast<uint16_t>(value));
}

}  // namespace

// Each case either breaks, and so passes through CommonClickEnding, or returns because it has
// settled the cursor itself. A new case has to choose between the two: the common ending puts back
// the arrow for every kind but 22 and 63.
void TSceneInputRouter::ApplyTargetClick(Tqo_Cursor& c, TMouseButton button, TShiftState shift, int32_t x,
                                         int32_t y) {
  TActorServices* actors = ActorServices;
  // The mouse point is relative to the view, so the view's corner is added: x 120 with the view's
  // left at 500 is map x 620. The placed objects still receive the unshifted x and y.
  const int32_t mapX = x + (actors != nullptr ? actors->ViewLeft() : 0);
  const int32_t mapY = y + (actors != nullptr ? actors->ViewTop() : 0);
  // The callback runs before the switch reads cursorKind, so a kind it changes decides which case
  // is taken.
  if (c.clickCallback) c.clickCallback(button, shift);
  c.keptKind = KeptCursorKind(c.cursorKind);

  // The action is done: the arrow again, nothing kept, and the aiming over so that the next click walks.
  const auto resetKind = [&c] {
    c.SetKind(0);
    c.keptKind = 0;
    c.SetTargeting(false);
  };
  switch (c.cursorKind) {
    case 22:
      // A hit ends the click here. A miss goes to the common ending, which leaves kind 22 armed as
      // well.
      if (ClickPlacedObject(shift, x, y)) return;
      break;
    case 44:
      resetKind();
      if (HudServices != nullptr) HudServices->LaunchFirework(c.commandItem, c.commandSlot, c.commandValue);
      break;
    case 46: {
      TSeaServices* sea = SeaServices;
      // The flag is cleared before the safe area test, so a refused shot does not leave it set.
      if (sea != nullptr) sea->ClearFireFlag();
      resetKind();
      const int32_t scene = SceneServices != nullptr ? SceneServices->SceneId() : 0;
      if (c.IsInSafeArea(scene, mapX, mapY)) {
        PostTicker(GB("安全区域不能炮击"));
      } else if (sea != nullptr && ShellServices != nullptr) {
        // The fields are read by position, so their order matters: boat id (4 bytes), cannon value
        // less 9 (1), map x and y (2 each), control byte and state byte (1 each), 11 bytes in all.
        // A cannon value of 12 is sent as 3.
        std::string fields = Int32ToLeBytes(sea->BoatId());
        fields += static_cast<char>(static_cast<uint8_t>(sea->CannonValue() - 9));
        fields += MapWord(mapX) + MapWord(mapY);
        fields += static_cast<char>(sea->ShipControlByte());
        fields += static_cast<char>(sea->ShipStateByte());
        ShellServices->SendShipCmd(31, fields);
      }
      break;
    }
    case 52: {
      resetKind();
      const double dx = static_cast<double>(actors != nullptr ? actors->OwnX() : 0) - mapX;
      const double dy = static_cast<double>(actors != nullptr ? actors->OwnY() : 0) - mapY;
      // The straight distance from the own person to the clicked point, rounded before the
      // comparison: offsets of 60 and 80 give 100 and are accepted, 80 and 80 give 113 and are
      // refused.
      if (RoundToInt(std::sqrt(dx * dx + dy * dy)) <= 100) {
        if (WorldObjectServices != nullptr) WorldObjectServices->UseOwnCampfire(HoverObject());
      } else {
        PostTicker(GB("距离太远"));
      }
      break;
    }
    case 56:
    case 58:
    case 63:
      ClickPlacedObject(shift, x, y);
      // Kind 63 stays armed for further clicks; 56 and 58 are used up by one click, whether or not
      // it hit an object.
      if (c.cursorKind == 63) return;
      resetKind();
      break;
    case 57:
      // After a shot at tick 5000, a click at 6000 is still too early and one at 6001 fires. An
      // early click sends nothing but still goes through the common ending, which puts the arrow
      // back.
      if (FrameTick - c.lastShotTick > 1000) {
        if (WorldObjectServices != nullptr) WorldObjectServices->MakeAmmunitionManager();
        if (ShellServices != nullptr) ShellServices->SendGameCmd(160, MapWord(mapX) + MapWord(mapY));
        resetKind();
        c.lastShotTick = FrameTick;
        return;
      }
      break;
    case 59:
    case 102:
      // The tests run in this order: a click that lands on a placed object goes to that object and
      // builds nothing, and only then is ownership looked up. The aiming ends in either case.
      if (!ClickPlacedObject(shift, x, y) && OwnsNoPlacedObject(c.cursorKind == 59 ? 4 : 6) &&
          OrganisationServices != nullptr) {
        if (c.cursorKind == 59) {
          OrganisationServices->BuildSnowmanAtMouse();
        } else {
          OrganisationServices->BuildSandCastleAtMouse();
        }
      }
      resetKind();
      return;
    case 61:
    case 101:
      LoadSlot(c.cursorKind, c.cursorKind == 61 ? "cursor\\Cur25_02.ani" : "cursor\\Cur24_02.ani");
      // The kind stays; its slot now shows the follow-up cursor.
      if (c.cursorKind == 101) c.targetItem = 101;
      // Returning here skips the common ending, whose SetKind(0) would take away the cursor just
      // armed for the second step.
      if (HudServices != nullptr) HudServices->ArmFollowUpAction(c.cursorKind == 61 ? 1 : 2);
      return;
    case 64:
      c.CancelCarry();
      if (HousingServices != nullptr) HousingServices->ClearDrawerWorkFlags();
      if (CompanionServices != nullptr) CompanionServices->ClearChildWorkFlag();
      break;
    case 70:
    case 71: {
      // The kind is copied before resetKind, because the message below still has to tell 70 from
      // 71.
      const int32_t kind = c.cursorKind;
      resetKind();
      TObject* hover = HoverObject();
      const int32_t ownId = actors != nullptr ? actors->OwnPersonId() : 0;
      // The aiming is already over at this point, so a click on no person or on oneself ends the
      // action without using up the item.
      if (!IsSceneKind(hover, TSceneObjectKind::Person) || AsSceneObject(hover)->Id() == ownId) return;
      // The grade is read before the piece is removed, and the message and the removal use the
      // same value.
      const uint8_t grade = ItemServices != nullptr ? ItemServices->ItemGrade(c.targetItem) : 0;
      if (CompanionServices != nullptr) {
        CompanionServices->SendItemUseOnPerson(AsSceneObject(hover)->Id(), kind == 70 ? 11 : 18, grade);
      }
      if (actors != nullptr) {
        actors->RemoveFromQuickBar(c.quickBarIndex);
        actors->RemoveItemPiece(c.targetItem, grade);
      }
      return;
    }
    default:
      break;
  }
  CommonClickEnding(c);
}

// Kinds 22 and 63 keep their cursor, aiming and action value, so they can be clicked again. Kind
// 24 returns to the arrow but keeps its action value; other kinds lose both.
void TSceneInputRouter::CommonClickEnding(Tqo_Cursor& c) {
  TActorServices* actors = ActorServices;
  // Read once before SetKind(0), so that both tests judge the same kind.
  const int32_t kind = c.cursorKind;
  if (kind != 22 && kind != 24 && kind != 63 && actors != nullptr) actors->ClearActionValue();
  if (kind != 22 && kind != 63) {
    // The arrow again, and no aiming left that would swallow the next click.
    c.SetKind(0);
    c.SetTargeting(false);
    if (actors != nullptr) actors->RelinkQuickBarEntry(c.quickBarIndex);
  }
  if (HasPendingListValue()) c.keptKind = 0;
}

void TSceneInputRouter::CancelTargetAction(Tqo_Cursor& c) {
  TActorServices* actors = ActorServices;
  c.keptKind = KeptCursorKind(c.cursorKind);
  // Index 255 stands for no quick bar entry, and an entry whose item is gone is not linked again.
  if (actors != nullptr && c.quickBarIndex != 255 && actors->QuickBarItemPresent(c.quickBarIndex)) {
    actors->RelinkQuickBarEntry(c.quickBarIndex);
  }
  switch (c.cursorKind) {
    case 20:
    case 21:
      if (actors != nullptr) actors->ReleaseHandItem();
      break;
    case 23:
    case 24:
      if (actors != nullptr) actors->ReleaseSecondHandItem();
      break;
    case 6:
      if (SeaServices != nullptr) SeaServices->ReshowBoardingInvitation();
      break;
    case 44:
      c.keptKind = 0;
      c.SetTargeting(false);
      if (HudServices != nullptr) HudServices->LaunchFirework(c.commandItem, c.commandSlot, c.commandValue);
      break;
    case 46:
      c.keptKind = 0;
      if (SeaServices != nullptr) SeaServices->ClearFireFlag();
      break;
    case 50:
      if (BattleServices != nullptr) BattleServices->AskComboArtInvitation(GB("请邀请合体技对象"));
      break;
    case 61:
      c.keptKind = 0;
      if (ShellServices != nullptr) ShellServices->SendUtilityCmd(11, std::string());
      break;
    case 64:
      c.keptKind = 0;
      if (HousingServices != nullptr) HousingServices->ClearDrawerWorkFlag();
      break;
    case 101:
      c.keptKind = 0;
      break;
    default:
      break;
  }
  // The kind is reset only after the switch has used it. Unlike the common ending, a cancel makes
  // no exceptions: 22, 24 and 63 also lose their cursor and action value.
  c.SetKind(0);
  if (actors != nullptr) actors->ClearActionValue();
  if (HasPendingListValue()) c.keptKind = 0;
}

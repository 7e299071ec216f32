// The window manager's routing of the main window's mouse and key events to windows, pop-ups, the
// pointer's targeted action, the scene, the battle screen, mini-games and editors.
#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/timers.h"
#include "platform/clipboard.h"
#include "services/actor_services.h"
#include "services/battle_services.h"
#include "services/commerce_services.h"
#include "services/event_battle_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/input_targets.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

Tqo_GrBasic* AsElement(TObject* object) {
  return dynamic_cast<Tqo_GrBasic*>(object);
}

// The scene mode, -1 without a scene controller.
int32_t Mode() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}
bool SceneBusy() {
  return SceneServices != nullptr && SceneServices->Busy();
}
bool InBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}
bool Visible(const Tqo_GrBasic* window) {
  return window != nullptr && window->visible;
}

void Notice(const std::string& text) {
  if (HudServices != nullptr) HudServices->PostTickerNotice(text, 0);
}

// Tools that keep life-skill work of each kind (1 to 4) running.
constexpr std::array<int32_t, 6> kWorkTools1 = {45010, 45023, 45035, 45039, 45403, 45423};
constexpr std::array<int32_t, 7> kWorkTools2 = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
constexpr std::array<int32_t, 6> kWorkTools3 = {45007, 45021, 45034, 45038, 45401, 45421};
constexpr std::array<int32_t, 9> kWorkTools4 = {45014, 45026, 45036, 45040, 45214,
                                                45269, 45321, 45408, 45428};

template <size_t N>
bool Holds(const std::array<int32_t, N>& tools, int32_t tool) {
  return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

bool ToolKeepsWork(int32_t workKind, int32_t tool) {
  switch (workKind) {
    case 1:
      return Holds(kWorkTools1, tool);
    case 2:
      return Holds(kWorkTools2, tool);
    case 3:
      return Holds(kWorkTools3, tool);
    case 4:
      return Holds(kWorkTools4, tool);
    default:
      return false;
  }
}

bool IsHouseScene(int32_t scene) {
  return (scene >= 21000 && scene <= 21009) || (scene >= 22000 && scene <= 22006);
}

bool IsHorseProfession(int32_t profession) {
  return (profession >= 20 && profession <= 25) || (profession >= 146 && profession <= 151);
}

// The battle end blocks move orders for this long.
constexpr uint32_t kMoveDelayAfterBattleMs = 250;

}  // namespace

bool Tqo_MenuHandler::ClosePopup(Tqo_GrBasic*& slot) {
  Tqo_GrBasic* closing = slot;
  closing->SetVisible(false);
  UnqueueShow(closing);
  slot = nullptr;
  return Hover() == closing;
}

void Tqo_MenuHandler::ClickScrollControl(Tqo_GrBasic* thumb, TShiftState shift, int32_t x, int32_t y) {
  // The thumb takes the focus first, so that a drag begun here moves it; the pressed control then
  // becomes the focus and receives the press.
  FocusWidget(thumb);
  FocusWidgetUnderMouse();
  mouseState |= kLeftHeld | kLeftDelivered;
  if (focused != nullptr) focused->MouseDown(shift, x, y);
}

void Tqo_MenuHandler::RoutePopupClick(TMouseButton /*button*/, TShiftState shift, int32_t x, int32_t y) {
  auto* routed = dynamic_cast<TRoutedPopup*>(popup);
  TObject* hover = Hover();
  if (routed != nullptr && hover != nullptr &&
      (hover == routed->UpControl() || hover == routed->DownControl() || hover == routed->ThumbControl())) {
    ClickScrollControl(routed->ThumbControl(), shift, x, y);
    return;
  }
  Tqo_GrBasic* closing = popup;
  if (ClosePopup(popup)) closing->MouseDown(shift, x, y);
}

void Tqo_MenuHandler::RouteDropDownClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  auto* routed = dynamic_cast<TRoutedPopup*>(popup);
  Tqo_GrBasic* hover = AsElement(Hover());
  const TDropDownPress press =
      (routed != nullptr && hover != nullptr) ? routed->DropDownPress(hover) : TDropDownPress::Close;
  if (press != TDropDownPress::Close && button == mbLeft) hover->MouseDown(shift, x, y);
  if (press != TDropDownPress::ClickKeepOpen) ClosePopup(popup);
}

void Tqo_MenuHandler::ClickAt(TMouseButton /*button*/, TShiftState shift, int32_t x, int32_t y) {
  if (popup != nullptr) {
    Tqo_GrBasic* closing = popup;
    if (ClosePopup(popup)) {
      closing->MouseDown(shift, x, y);
      return;
    }
  }
  if ((mouseState & kRightDelivered) != 0) return;
  FocusWidgetUnderMouse();
  mouseState |= kLeftHeld | kLeftDelivered;
  if (focused != nullptr) focused->MouseDown(shift, x, y);
}

bool Tqo_MenuHandler::HandleActionClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  Tqo_Cursor* cursor = qo_Cursor;
  THudServices* hud = HudServices;
  TObject* hover = Hover();
  if (cursor != nullptr && cursor->confirmationHold) {
    if (hud != nullptr && Visible(hud->OKCancelForm())) {
      hud->PressOKCancelOK();
    } else if (hud != nullptr && Visible(hud->CountdownForm())) {
      hud->PressCountdownOK();
    }
    return true;
  }
  if (hud != nullptr && (hud->IsControlButton(hover) || hud->IsTalkerChoiceButton(hover))) {
    if (Tqo_GrBasic* element = AsElement(hover)) element->MouseDown(shift, x, y);
    return true;
  }
  if (hud != nullptr && hover != nullptr && hover == hud->NoteForm()) {
    Tqo_GrBasic* note = AsElement(hover);
    if (button == mbLeft) note->DblClick();
    if (button == mbRight) note->RightMouseDown(shift, x, y);
    return true;
  }
  const int32_t kind = cursor != nullptr ? cursor->cursorKind : 0;
  TGrowthServices* growth = GrowthServices;
  if (growth != nullptr && growth->GoldStovePresent()) {
    if (kind == 89) {
      if (growth->SkillModelPresent() && growth->PorterFlag() && ShellServices != nullptr) {
        ShellServices->SendCancelPorter();
      }
      growth->ClearPorterFlag();
      if (ShellServices != nullptr) ShellServices->SendHighSkillCmd31();
      Notice(GB("合成中断"));
    }
    growth->ClearStove();
    if (cursor != nullptr) {
      cursor->SetKind(0);
      cursor->SetTargeting(false);
    }
    return true;
  }
  if (growth == nullptr || !growth->SkillModelPresent()) return false;
  growth->ClearSkillTarget();
  if (kind != 88) return false;
  cursor->SetKind(0);
  cursor->SetTargeting(false);
  return true;
}

bool Tqo_MenuHandler::CapturedByLongRunningWindow(TObject* hover) const {
  THudServices* hud = HudServices;
  if (hud == nullptr) return false;
  const bool pointerFree = qo_Cursor == nullptr || qo_Cursor->pointerMode < 1 || qo_Cursor->pointerMode > 3;
  TGrowthServices* growth = GrowthServices;
  if (growth != nullptr && pointerFree && growth->PracticeWindow() != nullptr) {
    const bool exempt =
        hover == growth->PracticeWindow() || growth->IsPracticeButton(hover) || hud->IsFixedButton(hover);
    const bool boxesHidden = hud->MessageForm() != nullptr && !hud->MessageForm()->visible &&
                             hud->OKCancelForm() != nullptr && !hud->OKCancelForm()->visible;
    if (!exempt && boxesHidden) return true;
  }
  TEventBattleServices* events = EventBattleServices;
  if (events != nullptr && events->CampSelectionWindow() != nullptr) {
    const bool exempt = hover == events->CampSelectionWindow() || events->IsCampSelectionControl(hover) ||
                        hud->IsFixedButton(hover);
    const bool boxesHidden = hud->MessageForm() != nullptr && !hud->MessageForm()->visible &&
                             hud->OKCancelForm() != nullptr && !hud->OKCancelForm()->visible &&
                             hud->TextInputForm() != nullptr && !hud->TextInputForm()->visible;
    if (!exempt && boxesHidden) return true;
  }
  return false;
}

// Life-skill work in progress; true when the press was taken.
bool Tqo_MenuHandler::RouteLifeSkillWork(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  Tqo_Cursor* cursor = qo_Cursor;
  TActorServices* actors = ActorServices;
  if (cursor == nullptr || cursor->cursorKind != 22 || Mode() != smTileMap || cursor->pointerMode == 2)
    return false;
  if (actors != nullptr && actors->RidesCart()) return false;
  THudServices* hud = HudServices;
  TObject* hover = Hover();
  if (button == mbLeft && hud != nullptr && hud->IsControlButton(hover)) {
    if (Tqo_GrBasic* element = AsElement(hover)) element->MouseDown(shift, x, y);
  } else if (hud != nullptr && hover != nullptr && hover == hud->NoteForm()) {
    Tqo_GrBasic* note = AsElement(hover);
    if (button == mbLeft) note->DblClick();
    if (button == mbRight) note->RightMouseDown(shift, x, y);
  } else if (actors != nullptr && !actors->OwnPersonWalking()) {
    actors->StopOwnPerson();
  }
  const int32_t workKind = HousingServices != nullptr ? HousingServices->LifeSkillWorkKind() : 0;
  const int32_t tool = actors != nullptr ? actors->ToolInHand() : 0;
  if (ToolKeepsWork(workKind, tool)) return true;
  if (actors != nullptr) actors->ClearWorkValue();
  cursor->SetKind(0);
  if (actors != nullptr) actors->RelinkQuickBarEntry(cursor->quickBarIndex);
  if (HousingServices != nullptr) {
    HousingServices->ClearDrawerWorkFlag();
    HousingServices->CancelWork();
  }
  if (actors != nullptr) actors->ContinueAutoWork(false);
  if (ListWindowServices != nullptr) ListWindowServices->ClearPendingValue();
  return true;
}

void Tqo_MenuHandler::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  TShellServices* shell = ShellServices;
  if (shell == nullptr || shell->InputBlocked()) return;
  RefreshHitTest(x, y);
  if (shell->Stage() == 0) {
    shell->LeaveStage();
    return;
  }
  const int32_t mode = Mode();
  if (mode == smMiniGame) {
    SceneServices->MiniGameMouseDown(button, shift, x, y);
    return;
  }
  if (mode == smDice && button == mbRight) SceneServices->DiceMouseDown(button, shift, x, y);
  if (mode == smArtDemo && GrowthServices != nullptr && GrowthServices->DemoPresent()) {
    GrowthServices->DemoMouseDown(x, y, button);
  }

  // An open pop-up.
  if (popup != nullptr) {
    auto* routed = dynamic_cast<TRoutedPopup*>(popup);
    const TPopupRoute route = routed != nullptr ? routed->PopupRoute() : TPopupRoute::Plain;
    Tqo_GrBasic* hoverElement = AsElement(Hover());
    if (route == TPopupRoute::ScrollingDropDown) {
      const bool wasHover = Hover() == popup;
      RoutePopupClick(button, shift, x, y);
      if (popup != nullptr || wasHover) return;
    } else if (route == TPopupRoute::DropDownList) {
      const bool delivered = button == mbLeft && hoverElement != nullptr &&
                             routed->DropDownPress(hoverElement) != TDropDownPress::Close;
      RouteDropDownClick(button, shift, x, y);
      if (delivered) return;
    } else if (route == TPopupRoute::RankPop) {
      Tqo_GrBasic* closing = popup;
      ClosePopup(popup);
      closing->MouseDown(shift, x, y);
      return;
    } else if (hoverElement != nullptr && hoverElement->parent == popup) {
      hoverElement->MouseDown(shift, x, y);
      return;
    } else {
      Tqo_GrBasic* closing = popup;
      if (ClosePopup(popup)) {
        closing->MouseDown(shift, x, y);
        return;
      }
    }
  }

  // An open pop-up list form.
  if (popupForm != nullptr) {
    auto* routed = dynamic_cast<TRoutedPopup*>(popupForm);
    TObject* hover = Hover();
    if (button == mbLeft) {
      if (routed != nullptr && hover != nullptr &&
          (hover == routed->UpControl() || hover == routed->DownControl() ||
           hover == routed->ThumbControl())) {
        ClickScrollControl(routed->ThumbControl(), shift, x, y);
        return;
      }
      Tqo_GrBasic* closing = popupForm;
      if (ClosePopup(popupForm)) {
        closing->MouseDown(shift, x, y);
        return;
      }
    }
    // A right press forgets the form without hiding it.
    popupForm = nullptr;
  }

  // Modality: presses on elements outside the modal window are dropped.
  {
    Tqo_GrBasic* hoverElement = AsElement(Hover());
    if (modal && modalWindow != nullptr && hoverElement != nullptr && !modalWindow->Contains(hoverElement))
      return;
  }

  if (BattleServices != nullptr) {
    BattleServices->MenuMouseDown(x, y, button);
    if (modal && BattleServices->MenuModal()) return;
  }

  // Targeted actions of the pointer.
  Tqo_Cursor* cursor = qo_Cursor;
  if (cursor != nullptr && cursor->targeting) {
    const int32_t kind = cursor->cursorKind;
    if (cursor->pointerMode != 1 && cursor->pointerMode != 2 && kind == 45 && GrowthServices != nullptr &&
        GrowthServices->PracticeWindow() != nullptr) {
      if (!HandleActionClick(button, shift, x, y)) GrowthServices->SetPracticeStop();
      return;
    }
    if (kind == 48 && CommerceServices != nullptr && CommerceServices->CompositionWindowPresent()) {
      if (!HandleActionClick(button, shift, x, y)) {
        CommerceServices->ClearCompositionAuto();
        if (ListWindowServices != nullptr) ListWindowServices->ClearPendingValue();
      }
      return;
    }
    if (cursor->pointerMode != 3) {
      HandleActionClick(button, shift, x, y);
      return;
    }
  }

  if (SceneServices != nullptr && SceneServices->WorkFlag() && cursor != nullptr && cursor->workKind == 4 &&
      ActorServices != nullptr) {
    ActorServices->SendWorkState(3);
  }
  if (button == mbMiddle) return;

  // An armed click action.
  if (cursor != nullptr && cursor->armed) {
    cursor->Disarm();
    if (button == mbLeft) cursor->ApplyTargetClick(button, shift, x, y);
    if (button == mbRight) cursor->CancelTargetAction();
    if (cursor->cursorKind != 63 || IsSceneKind(Hover(), TSceneObjectKind::PlacedObject)) return;
    cursor->SetKind(0);
  }

  if (CapturedByLongRunningWindow(Hover())) return;
  if (RouteLifeSkillWork(button, shift, x, y)) return;

  // Advanced-skill work.
  TGrowthServices* growth = GrowthServices;
  if (mode == smTileMap && growth != nullptr && growth->SkillModelPresent() &&
      growth->SkillWorkState() == 0) {
    if (IsSceneKind(Hover(), TSceneObjectKind::PlacedObject)) return;
    const int32_t tool = ActorServices != nullptr ? ActorServices->ToolInHand() : 0;
    growth->StopWork(cursor != nullptr ? cursor->workKind : 0, cursor != nullptr ? cursor->workValue : 0,
                     tool);
    growth->SetWorkState(1);
    if (cursor != nullptr) {
      cursor->SetKind(0);
      cursor->Disarm();
    }
    if (SceneServices != nullptr) SceneServices->ClearWorkFlag();
    return;
  }

  if (button == mbLeft && (mouseState & kRightDelivered) == 0) {
    FocusWidgetUnderMouse();
    mouseState |= kLeftHeld | kLeftDelivered;
    if (focused != nullptr) {
      focused->MouseDown(shift, x, y);
    } else {
      LeftPressOnScene(shift, x, y);
    }
  }
  if (button == mbRight && (mouseState & kLeftDelivered) == 0) {
    if (RightPress(shift, x, y)) return;
  }

  // After both branches.
  TObject* hover = Hover();
  Tqo_GrBasic* mapForm = OrganisationServices != nullptr ? OrganisationServices->MapForm() : nullptr;
  Tqo_GrBasic* smallMapForm =
      OrganisationServices != nullptr ? OrganisationServices->SmallMapForm() : nullptr;
  if (mapWindowOpen && hover != nullptr && (hover == mapForm || hover == smallMapForm)) {
    mapWindowOpen = false;
    QueueHide(AsElement(hover));
    return;
  }
  Tqo_GrBasic* largeMap = EventBattleServices != nullptr ? EventBattleServices->LargeMapForm() : nullptr;
  if (largeMapOpen && hover != nullptr && hover == largeMap) {
    largeMapOpen = false;
    QueueHide(largeMap);
    return;
  }
  if (!modal) {
    if (mode == smShipBuilding && SeaServices != nullptr && SeaServices->ShipyardPresent()) {
      SeaServices->ShipyardMouseDown(button, shift, x, y);
    }
    if (mode == smLightBuilding && growth != nullptr && growth->LightBuilderPresent()) {
      growth->LightBuilderMouseDown(button, shift, x, y);
    }
  }
  if (hover != nullptr) return;
  if (mode == smBattle && InBattle()) {
    BattleServices->BattleMouseDown(x, y, button);
    return;
  }
  if (mode == smDice && button == mbLeft) SceneServices->DiceMouseDown(button, shift, x, y);
  if (button != mbRight) return;
  if (mode == smTileMap && SceneServices->SceneId() == 6457 && ActorServices != nullptr &&
      ActorServices->EventFlag() && !ActorServices->SecondEventFlag()) {
    shell->QueueMessage(std::string{'\x9B', '\x2A'});
  }
}

// The left press when no widget took it: the object of the scene under the mouse, or a move order.
void Tqo_MenuHandler::LeftPressOnScene(TShiftState shift, int32_t x, int32_t y) {
  TObject* hover = Hover();
  TSceneObject* object = AsSceneObject(hover);
  if (object == nullptr) {
    if (hover == nullptr) MoveOrder(shift, x, y);
    return;
  }
  TActorServices* actors = ActorServices;
  const int32_t stun = (actors != nullptr && !InBattle()) ? actors->Stun() : 0;
  switch (object->SceneKind()) {
    case TSceneObjectKind::GroundItem:
    case TSceneObjectKind::Body:
      if (stun > 30) {
        Notice(GB("昏迷中......"));
      } else {
        object->Click(shift, x, y);
      }
      break;
    case TSceneObjectKind::Npc: {
      if (stun > 70) break;
      if (SceneBusy() || (SceneServices != nullptr && SceneServices->EventPackRunning())) break;
      const int32_t scene = actors != nullptr ? actors->OwnMapNumber() : 0;
      if (ShellServices->CrossServerState() && (scene == 15044 || scene == 15049)) {
        OpenLobbyByNpc(object->Id());
      } else if (!modal) {
        object->Click(shift, x, y);
      }
      break;
    }
    case TSceneObjectKind::Person:
      if (actors == nullptr) break;
      if (object != actors->OwnPerson()) {
        if (!ShellServices->Option(77)) break;
        Tqo_GrBasic* control = HudServices != nullptr ? HudServices->ControlForm() : nullptr;
        if (SeaServices != nullptr && SeaServices->ShipControlVisible()) {
          SeaServices->SetShipWhisperTarget(object->Id());
        } else if (EventBattleServices != nullptr && EventBattleServices->WarKind19Visible() &&
                   !Visible(control)) {
          EventBattleServices->SetWarKind19TalkTarget(object->Id());
        } else if (Visible(control)) {
          HudServices->SetWhisperTarget(object->Id());
        }
      } else if (actors->HorseFlag() && IsHorseProfession(actors->OwnProfession()) && Mode() == smTileMap &&
                 actors->OwnHorseReady()) {
        ShellServices->SendHorseCmd(2);
      }
      break;
    case TSceneObjectKind::HousePiece:
      if (Mode() == smHouse) object->Click(shift, x, y);
      break;
    case TSceneObjectKind::PublicVehicle: {
      TWorldObjectServices* world = WorldObjectServices;
      if (world == nullptr || !world->OwnPersonOnVehicle() || world->OwnVehicleBoarding() ||
          world->VehicleFlag(object) == 1) {
        object->Click(shift, x, y);
      }
      break;
    }
    case TSceneObjectKind::Horse:
      if (!SceneBusy() && !modal) object->Click(shift, x, y);
      break;
    case TSceneObjectKind::Cart:
    case TSceneObjectKind::Pet:
    case TSceneObjectKind::HallPiece:
    case TSceneObjectKind::RiddleLantern:
    case TSceneObjectKind::WishLantern:
    case TSceneObjectKind::Boat:
    case TSceneObjectKind::PlacedObject:
    case TSceneObjectKind::SeaFacility:
      object->Click(shift, x, y);
      break;
    case TSceneObjectKind::Child:
    case TSceneObjectKind::Hunter:  // hunters have no hit test
      break;
  }
}

void Tqo_MenuHandler::MoveOrder(TShiftState shift, int32_t x, int32_t y) {
  TActorServices* actors = ActorServices;
  if (modal || SceneBusy() || FrameTick - battleEndTick <= kMoveDelayAfterBattleMs) return;
  if (actors == nullptr || actors->RidesCart() || ShellServices->Stage() != 3) return;
  if (x < 0 || y < 0 || x >= 800 || y >= 600) return;
  const int32_t mode = Mode();
  const bool walkingMode = mode == smTileMap || mode == smSceneMap || mode == smHall || mode == smHouse;
  if (walkingMode) {
    if (actors->Paralysed()) return Notice(GB("麻痹中......"));
    if (actors->SealedPoints()) return Notice(GB("封穴中......"));
    if (actors->Stun() > 0) return Notice(GB("昏迷中......"));
    if (actors->WaitingForAnswer()) return Notice(GB("稍待对方回应"));
    if (ShellServices->MoveLocked()) return;
    if (WorldObjectServices != nullptr && WorldObjectServices->OwnPersonOnVehicle() &&
        !WorldObjectServices->OwnVehicleBoarding()) {
      return;
    }
  }
  int32_t mapX = x + actors->ViewLeft();
  const int32_t mapY = y + actors->ViewTop();
  if ((mapX + mapY) % 2 != 0) ++mapX;
  switch (mode) {
    case smTileMap:
      if (actors->WorkValue() == 5) break;
      if (!actors->Aboard()) {
        if (actors->LeapFlag()) {
          actors->LeapTo(mapX, mapY);
        } else {
          actors->WalkTo(mapX, mapY);
        }
      } else if (SeaServices != nullptr && SeaServices->BoatManagerFlag()) {
        actors->WalkToByGrid(mapX, mapY);
      } else if (SeaServices != nullptr) {
        SeaServices->SteerTo(mapX, mapY);
      }
      break;
    case smSceneMap:
      if (IsHouseScene(SceneServices->SceneId()) && HousingServices != nullptr &&
          HousingServices->HouseClickAt(shift, mapX, mapY)) {
        break;
      }
      actors->WalkToInScene(mapX, mapY);
      break;
    case smHall:
    case smHouse:
      actors->WalkToInHall(mapX, mapY);
      break;
    case smHallEditing:
    case smHouseEditing:
      if (HousingServices != nullptr && HousingServices->DragEnabled(mode))
        HousingServices->BeginPieceDrag(mode);
      break;
    case smSeaZoneEditing:
      if (SeaServices != nullptr) SeaServices->SeaZoneMouseDownAt(x, y);
      break;
    default:
      break;
  }
}

// The right press; true when the handling ends here (clipboard text offered to an editor).
bool Tqo_MenuHandler::RightPress(TShiftState shift, int32_t x, int32_t y) {
  const int32_t mode = Mode();
  if ((mode == smHallEditing || mode == smHouseEditing) && HousingServices != nullptr &&
      HousingServices->EditorEnabled(mode)) {
    HousingServices->RightClickInEditor(mode);
  }
  if (mode == smSeaZoneEditing && SeaServices != nullptr) SeaServices->ShipLayoutRightMouseDown(shift, x, y);
  mouseState |= kRightDelivered;
  TObject* hover = Hover();
  if (Tqo_GrBasic* element = AsElement(hover)) {
    element->RightMouseDown(shift, x, y);
  } else if (TSceneObject* object = AsSceneObject(hover)) {
    const TSceneObjectKind kind = object->SceneKind();
    if (kind == TSceneObjectKind::HousePiece || kind == TSceneObjectKind::Child ||
        (kind == TSceneObjectKind::Horse && !SceneBusy() && !modal)) {
      object->RightClick(shift, x, y);
    }
  } else if (hover == nullptr && qo_Cursor != nullptr) {
    qo_Cursor->RearmLastAction();
  }
  auto* editor = dynamic_cast<TCharInputTarget*>(hover);
  if (editor == nullptr || !editor->IsSingleLineEditor()) return false;
  const std::string text = ClipboardText();
  if (text.empty()) return false;
  Tqo_GrBasic* control = HudServices != nullptr ? HudServices->ControlForm() : nullptr;
  if (control != nullptr && AsElement(hover)->parent == control) {
    for (char character : text) editor->InsertChar(character);
  }
  return true;
}

void Tqo_MenuHandler::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (ShellServices == nullptr) return;
  RefreshHitTest(x, y);
  if (BattleServices != nullptr) BattleServices->MenuMouseUp(x, y, button);
  const int32_t mode = Mode();
  switch (mode) {
    case smDice:
      SceneServices->DiceMouseUp(button, shift, x, y);
      return;
    case smMiniGame:
      if (button == mbRight) mouseState &= static_cast<uint8_t>(~kRightDelivered);
      SceneServices->MiniGameMouseUp(button, shift, x, y);
      return;
    case smShipBuilding:
      if (SeaServices != nullptr) SeaServices->ShipyardMouseUp(button, shift, x, y);
      break;
    case smLightBuilding:
      if (GrowthServices != nullptr) GrowthServices->LightBuilderMouseUp(button, shift, x, y);
      break;
    case smHallEditing:
    case smHouseEditing:
      if (HousingServices != nullptr) HousingServices->EndPieceDrag(mode);
      break;
    case smSeaZoneEditing:
      if (SeaServices != nullptr) SeaServices->ClearSeaZoneDrag();
      break;
    default:
      break;
  }
  if (qo_Cursor != nullptr && qo_Cursor->targeting) {
    if (button == mbLeft) mouseState &= static_cast<uint8_t>(~kLeftDelivered);
    if (button == mbRight) mouseState &= static_cast<uint8_t>(~kRightDelivered);
    return;
  }
  if (button == mbRight) {
    const bool leftDelivered = (mouseState & kLeftDelivered) != 0;
    mouseState &= static_cast<uint8_t>(~kRightDelivered);
    if (leftDelivered) return;
    if (dragSource != nullptr) {
      dragSource->RightMouseUp(shift, x, y);
      return;
    }
    if (focused != nullptr) focused->RightMouseUp(shift, x, y);
  } else if (button == mbLeft) {
    const bool rightDelivered = (mouseState & kRightDelivered) != 0;
    mouseState &= static_cast<uint8_t>(~(kLeftHeld | kLeftDelivered));
    if (rightDelivered) return;
    TObject* carried = qo_Cursor != nullptr && qo_Cursor->carrying ? qo_Cursor->carriedObject : nullptr;
    if (IsSceneKind(carried, TSceneObjectKind::GroundItem) || IsSceneKind(carried, TSceneObjectKind::Body)) {
      AsSceneObject(carried)->Drop(Hover(), shift, x, y);
      return;
    }
    if (dragSource != nullptr) {
      dragSource->MouseUp(shift, x, y);
      return;
    }
    if (focused != nullptr) focused->MouseUp(shift, x, y);
    return;
  }
  if (Hover() == nullptr && InBattle()) BattleServices->BattleMouseUp(x, y, button);
}

void Tqo_MenuHandler::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  TrackMouse(x, y);
  switch (Mode()) {
    case smHall:
    case smHallEditing:
    case smHouse:
    case smHouseEditing:
      if (HousingServices != nullptr) HousingServices->DrawerMouseMove(Mode(), x, y);
      break;
    case smSeaZoneEditing:
      if (SeaServices != nullptr) SeaServices->SeaZoneMouseMoveAt(x, y);
      break;
    case smMiniGame:
      SceneServices->MiniGameMouseMove(shift, x, y);
      return;
    case smDice:
      SceneServices->DiceMouseMove(shift, x, y);
      break;
    case smShipBuilding:
      if (SeaServices != nullptr) SeaServices->ShipyardMouseMove(shift, x, y);
      break;
    case smLightBuilding:
      if (GrowthServices != nullptr) GrowthServices->LightBuilderMouseMove(shift, x, y);
      break;
    default:
      break;
  }
  if (ShellServices == nullptr) return;
  if ((mouseState & kLeftHeld) != 0) {
    if (focused != nullptr) focused->MouseDrag(shift, x, y);
    return;
  }
  if (BattleServices != nullptr) BattleServices->MenuMouseMove(x, y);
  if (InBattle()) {
    BattleServices->BattleMouseMove(x, y);
    return;
  }
  TEventBattleServices* events = EventBattleServices;
  Tqo_GrBasic* hover = AsElement(Hover());
  const int32_t fightMode = events != nullptr ? events->FamousFightMode() : 0;
  if (hover == nullptr || fightMode < 1 || fightMode > 3) return;
  for (int32_t buttonMode = 1; buttonMode <= 3; ++buttonMode) {
    if (Tqo_GrBasic* button = events->FamousFightButton(buttonMode)) button->SetCursorKind(8);
  }
  if (hover == events->FamousFightButton(fightMode)) hover->SetCursorKind(0);
}

void Tqo_MenuHandler::DblClick() {
  if (ShellServices == nullptr) return;
  Tqo_GrBasic* hover = AsElement(Hover());
  if (modal) {
    if (hover != nullptr && modalWindow != nullptr && modalWindow->Contains(hover)) hover->DblClick();
    return;
  }
  if (focused != nullptr) focused->DblClick();
  if (InBattle()) {
    BattleServices->BattleDblClick();
  } else if (IsSceneKind(Hover(), TSceneObjectKind::Cart)) {
    AsSceneObject(Hover())->DblClick();
  }
}

void Tqo_MenuHandler::KeyUp(uint16_t key, TShiftState shift) {
  if (ShellServices == nullptr) return;
  if (key == vkControl) {
    if (SceneServices != nullptr && HudServices != nullptr) HudServices->SetCtrlHeld(false);
    if (qo_Cursor != nullptr && qo_Cursor->cursorKind == 2) qo_Cursor->SetKind(10);
  }
  if (key >= vkLeft && key <= vkDown && ActorServices != nullptr) ActorServices->SetScrollDirection(0);
  if (modal) {
    if (focused != nullptr && modalWindow != nullptr && modalWindow->Contains(focused))
      focused->KeyUp(key, shift);
    return;
  }
  if (focused != nullptr) focused->KeyUp(key, shift);
  if (InBattle()) {
    BattleServices->BattleKeyUp(key);
  } else if (Mode() == smMiniGame) {
    SceneServices->MiniGameKeyUp(key, shift);
  }
}

void Tqo_MenuHandler::CharInput(char character) {
  if (ShellServices == nullptr) return;
  if (auto* target = dynamic_cast<TCharInputTarget*>(focused)) target->InsertChar(character);
}

void Tqo_MenuHandler::OpenLobbyByNpc(int32_t npcNumber) {
  if (ActorServices != nullptr && ActorServices->OwnMapNumber() == 15049) {
    if (ShellServices != nullptr) ShellServices->QueueMessage("1a");
    return;
  }
  if (EventBattleServices == nullptr || EventBattleServices->CrossServerWindowsExist()) return;
  if (npcNumber == 41246 || npcNumber == 41247) EventBattleServices->OpenLobbyWindow(npcNumber);
}

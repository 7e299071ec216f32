// The scene's input router: the game's routing of the window manager's mouse events (the pointer's
// targeted action, the long-running windows, life-skill and advanced-skill work, the objects of the
// scene, move orders, the battle screen, mini-games and the feature editors), and the InputRouter slot
// it fills at start-up.
#include "scene/input_router.h"

#include <algorithm>
#include <array>

#include "common/format.h"
#include "common/timers.h"
#include "items/work_tools.h"
#include "link/client_requests.h"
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
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/input_targets.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// Offers mouse and key events from the window manager to the parts of the game that may want them:
// mini-game, popups, targeting pointer, running work, widgets, scene objects and finally the
// ground. MouseDown tries these in a fixed order and stops at the first that takes the press, so
// moving a step changes who wins. The methods share the cursor, the manager's hit test and its
// mouseState, whose delivered bits keep one button from acting while the other's press is still
// open. The game is reached through service pointers that can be null.
Tqo_GrBasic* AsElement(TObject* object) {
  return dynamic_cast<Tqo_GrBasic*>(object);
}

// The scene mode, -1 without a scene controller.
int32_t Mode() {
  // Code that has matched a scene mode uses SceneServices without a null test, which rests on -1
  // matching no mode.
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}
bool SceneBusy() {
  return SceneServices != nullptr && SceneServices->Busy();
}
bool InBattle() {
  // A true result also proves BattleServices is not null, and callers use it directly on that
  // ground.
  return BattleServices != nullptr && BattleServices->InBattle();
}
bool Visible(const Tqo_GrBasic* window) {
  // Taking null lets callers pass a window lookup straight in and use the window once this is
  // true.
  return window != nullptr && window->visible;
}

bool IsHouseScene(int32_t scene) {
  // Both ends count: 21009 and 22006 are still inside. MoveOrder offers clicks in these scenes to
  // the housing code before walking.
  return (scene >= 21000 && scene <= 21009) || (scene >= 22000 && scene <= 22006);
}

bool IsHorseProfession(int32_t profession) {
  return (profession >= 20 && profession <= 25) || (profession >= 146 && profession <= 151);
}

// The battle end blocks move orders for this long.
constexpr uint32_t kMoveDelayAfterBattleMs = 250;

TSceneInputRouter sceneInputRouter;

}  // namespace

TInputRouter* InputRouter = &sceneInputRouter;

bool TSceneInputRouter::HandleActionClick(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift,
                                          int32_t x, int32_t y) {
  // The result tells the caller whether the click is used up; on false MouseDown applies its own
  // fallback, such as stopping the practice or trying the armed action.
  Tqo_Cursor* cursor = qo_Cursor;
  THudServices* hud = HudServices;
  TObject* hover = m.Hover();
  // While the hold is on, every click that gets here confirms the visible box, the OK/Cancel box
  // before the countdown, and is used up even when neither shows.
  if (cursor != nullptr && cursor->confirmationHold) {
    if (hud != nullptr && Visible(hud->OKCancelForm())) {
      hud->PressOKCancelOK();
    } else if (hud != nullptr && Visible(hud->CountdownForm())) {
      hud->PressCountdownOK();
    }
    return true;
  }
  // These buttons keep working while the pointer aims, and the targeting stays on.
  if (hud != nullptr && (hud->IsControlButton(hover) || hud->IsTalkerChoiceButton(hover))) {
    if (Tqo_GrBasic* element = AsElement(hover)) element->MouseDown(shift, x, y);
    return true;
  }
  if (hud != nullptr && hover != nullptr && hover == hud->NoteForm()) {
    Tqo_GrBasic* note = AsElement(hover);
    // A single left click on the note does what a double click does.
    if (button == mbLeft) note->DblClick();
    if (button == mbRight) note->RightMouseDown(shift, x, y);
    return true;
  }
  // Kind 0 stands in for a missing cursor, so a match with 88 or 89 below also proves that the
  // cursor exists.
  const int32_t kind = cursor != nullptr ? cursor->cursorKind : 0;
  TGrowthServices* growth = GrowthServices;
  if (growth != nullptr && growth->GoldStovePresent()) {
    if (kind == 89) {
      // The cancel depends on the porter flag, so it is sent before the flag is cleared.
      if (growth->SkillModelPresent() && growth->PorterFlag() && ShellServices != nullptr) {
        ShellServices->SendCancelPorter();
      }
      growth->ClearPorterFlag();
      if (ShellServices != nullptr) ShellServices->SendHighSkillCmd31();
      PostTicker(GB("合成中断"));
    }
    // The stove and the targeting end on any click that gets here; only kind 89 also reports the
    // work as broken off.
    growth->ClearStove();
    if (cursor != nullptr) {
      cursor->SetKind(0);
      cursor->SetTargeting(false);
    }
    return true;
  }
  if (growth == nullptr || !growth->SkillModelPresent()) return false;
  // The target is dropped even if the pointer is not of kind 88 and the click is handed back as
  // not taken.
  growth->ClearSkillTarget();
  if (kind != 88) return false;
  cursor->SetKind(0);
  cursor->SetTargeting(false);
  return true;
}

bool TSceneInputRouter::CapturedByLongRunningWindow(TObject* hover) {
  THudServices* hud = HudServices;
  if (hud == nullptr) return false;
  // Pointer modes 1 to 3 let presses past the practice window; 0 or 4 count as free, as does a
  // missing cursor.
  const bool pointerFree = qo_Cursor == nullptr || qo_Cursor->pointerMode < 1 || qo_Cursor->pointerMode > 3;
  TGrowthServices* growth = GrowthServices;
  if (growth != nullptr && pointerFree && growth->PracticeWindow() != nullptr) {
    const bool exempt =
        hover == growth->PracticeWindow() || growth->IsPracticeButton(hover) || hud->IsFixedButton(hover);
    // Both boxes must exist and be hidden before a press is swallowed. An open box has to stay
    // answerable, and a missing one lets the press through.
    const bool boxesHidden = hud->MessageForm() != nullptr && !hud->MessageForm()->visible &&
                             hud->OKCancelForm() != nullptr && !hud->OKCancelForm()->visible;
    if (!exempt && boxesHidden) return true;
  }
  TEventBattleServices* events = EventBattleServices;
  if (events != nullptr && events->CampSelectionWindow() != nullptr) {
    // This window holds presses whatever the pointer mode is, and an open text input lifts the
    // hold as well.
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
bool TSceneInputRouter::RouteLifeSkillWork(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift,
                                           int32_t x, int32_t y) {
  Tqo_Cursor* cursor = qo_Cursor;
  TActorServices* actors = ActorServices;
  // Only work under cursor kind 22 on the tile map is handled here; otherwise the press goes on to
  // the next step.
  if (cursor == nullptr || cursor->cursorKind != 22 || Mode() != smTileMap || cursor->pointerMode == 2)
    return false;
  if (actors != nullptr && actors->RidesCart()) return false;
  THudServices* hud = HudServices;
  TObject* hover = m.Hover();
  // A modal box stays answerable while the work runs (modality drops every press beside it, so the
  // work would keep the player from it for good): the press goes on to the box and the work goes on.
  Tqo_GrBasic* hoverElement = AsElement(hover);
  if (m.modal && m.modalWindow != nullptr && hoverElement != nullptr && m.modalWindow->Contains(hoverElement))
    return false;
  if (button == mbLeft && hud != nullptr && hud->IsControlButton(hover)) {
    // The button gets its press, but the code below still runs, so the work ends too unless the
    // tool keeps it.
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
  // The press is used up either way; with such a tool the work simply goes on.
  if (ToolKeepsLifeSkillWork(tool, workKind)) return true;
  // From here the work is taken down everywhere it left a mark: the person, the cursor, the quick
  // bar, the drawer, the automatic repeat and the list window.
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

void TSceneInputRouter::MouseDown(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x,
                                  int32_t y) {
  TShellServices* shell = ShellServices;
  // This test covers the whole press: LeftPressOnScene and MoveOrder use ShellServices without
  // testing it again.
  if (shell == nullptr || shell->InputBlocked()) return;
  // Hover() is read throughout the routing, so the hit test must first be brought to the press
  // position.
  m.RefreshHitTest(x, y);
  if (shell->Stage() == 0) {
    shell->LeaveStage();
    return;
  }
  const int32_t mode = Mode();
  // The mini-game has its own routing and comes before popups and modal boxes.
  if (mode == smMiniGame) {
    MiniGamePress(m, button, shift, x, y);
    return;
  }
  // The right button reaches the dice here, before popups are asked; the left one only near the
  // end, when nothing lies under the mouse.
  if (mode == smDice && button == mbRight) SceneServices->DiceMouseDown(button, shift, x, y);
  if (mode == smArtDemo && GrowthServices != nullptr && GrowthServices->DemoPresent()) {
    // The demo only sees the press; the routing goes on.
    GrowthServices->DemoMouseDown(x, y, button);
  }

  if (m.PressPopupsAndModality(button, shift, x, y)) return;

  if (BattleServices != nullptr) {
    // The battle menu is told of each press that gets this far, but ends the routing only while it
    // is modal itself.
    BattleServices->MenuMouseDown(x, y, button);
    if (m.modal && BattleServices->MenuModal()) return;
  }

  // Targeted actions of the pointer.
  Tqo_Cursor* cursor = qo_Cursor;
  if (cursor != nullptr && cursor->targeting) {
    const int32_t kind = cursor->cursorKind;
    // Practice aiming has its own fallback: a click that HandleActionClick does not take stops the
    // practice, and the press ends in both cases.
    if (cursor->pointerMode != 1 && cursor->pointerMode != 2 && kind == 45 && GrowthServices != nullptr &&
        GrowthServices->PracticeWindow() != nullptr) {
      if (!HandleActionClick(m, button, shift, x, y)) GrowthServices->SetPracticeStop();
      return;
    }
    if (kind == 48 && CommerceServices != nullptr && CommerceServices->CompositionWindowPresent()) {
      if (!HandleActionClick(m, button, shift, x, y)) {
        // An untaken click ends the automatic repeat, and the pending value goes with it.
        CommerceServices->ClearCompositionAuto();
        if (ListWindowServices != nullptr) ListWindowServices->ClearPendingValue();
      }
      return;
    }
    // A click the targeting does not take goes to the armed click action, when there is one (an item
    // that aims the pointer arms its kind's action); without one the click ends here.
    if (cursor->pointerMode != 3 && (HandleActionClick(m, button, shift, x, y) || !cursor->armed)) return;
  }

  if (SceneServices != nullptr && SceneServices->WorkFlag() && cursor != nullptr && cursor->workKind == 4 &&
      ActorServices != nullptr) {
    // This stands before the middle button is dropped, so a middle press reports the state too.
    // The press itself goes on.
    ActorServices->SendWorkState(3);
  }
  if (button == mbMiddle) return;

  // An armed click action.
  if (cursor != nullptr && cursor->armed) {
    // Disarming comes first, so an action armed again by the calls below would stay armed.
    cursor->Disarm();
    if (button == mbLeft) cursor->ApplyTargetClick(button, shift, x, y);
    if (button == mbRight) cursor->CancelTargetAction();
    // The kind is read after the action has run. Unless it is 63 with no placed object under the
    // mouse, the press ends here.
    if (cursor->cursorKind != 63 || IsSceneKind(m.Hover(), TSceneObjectKind::PlacedObject)) return;
    // The mining cursor clicked beside any ore: the aiming ends and the click goes on (a walk).
    cursor->SetKind(0);
    cursor->SetTargeting(false);
  }

  // Work and window checks come after aiming, so an armed click is served before they can swallow
  // it.
  if (CapturedByLongRunningWindow(m.Hover())) return;
  if (RouteLifeSkillWork(m, button, shift, x, y)) return;

  // Advanced-skill work.
  TGrowthServices* growth = GrowthServices;
  if (mode == smTileMap && growth != nullptr && growth->SkillModelPresent() &&
      growth->SkillWorkState() == 0) {
    // A press on a placed object is swallowed without stopping the work; a press elsewhere stops
    // it.
    if (IsSceneKind(m.Hover(), TSceneObjectKind::PlacedObject)) return;
    const int32_t tool = ActorServices != nullptr ? ActorServices->ToolInHand() : 0;
    // The work kind and value are handed over before the cursor is reset below.
    growth->StopWork(cursor != nullptr ? cursor->workKind : 0, cursor != nullptr ? cursor->workValue : 0,
                     tool);
    // Leaving state 0 keeps the next press from stopping the same work again.
    growth->SetWorkState(1);
    if (cursor != nullptr) {
      cursor->SetKind(0);
      cursor->Disarm();
    }
    if (SceneServices != nullptr) SceneServices->ClearWorkFlag();
    return;
  }

  // A left press does nothing here while a right press is still open; the right branch mirrors
  // this.
  if (button == mbLeft && (m.mouseState & Tqo_MenuHandler::kRightDelivered) == 0) {
    // Widgets come first, and the scene gets only what none of them took.
    if (!m.PressWidgetUnderMouse(shift, x, y)) LeftPressOnScene(m, shift, x, y);
  }
  if (button == mbRight && (m.mouseState & Tqo_MenuHandler::kLeftDelivered) == 0) {
    if (RightPress(m, shift, x, y)) return;
  }

  // After both branches.
  TObject* hover = m.Hover();
  Tqo_GrBasic* mapForm = OrganisationServices != nullptr ? OrganisationServices->MapForm() : nullptr;
  Tqo_GrBasic* smallMapForm =
      OrganisationServices != nullptr ? OrganisationServices->SmallMapForm() : nullptr;
  if (m.mapWindowOpen && hover != nullptr && (hover == mapForm || hover == smallMapForm)) {
    // The flag is cleared together with the hiding, so the next press is not taken for the map
    // again.
    m.mapWindowOpen = false;
    // The world map window goes; hidden, it hides the small area map that shows in its place.
    m.QueueHide(mapForm != nullptr ? mapForm : AsElement(hover));
    return;
  }
  Tqo_GrBasic* largeMap = EventBattleServices != nullptr ? EventBattleServices->LargeMapForm() : nullptr;
  if (m.largeMapOpen && hover != nullptr && hover == largeMap) {
    m.largeMapOpen = false;
    m.QueueHide(largeMap);
    return;
  }
  if (!m.modal) {
    // The two builders get the press even when a widget lies under the mouse, but not behind a
    // modal box.
    if (mode == smShipBuilding && SeaServices != nullptr && SeaServices->ShipyardPresent()) {
      SeaServices->ShipyardMouseDown(button, shift, x, y);
    }
    if (mode == smLightBuilding && growth != nullptr && growth->LightBuilderPresent()) {
      growth->LightBuilderMouseDown(button, shift, x, y);
    }
  }
  // What follows concerns bare ground only.
  if (hover != nullptr) return;
  if (mode == smBattle && InBattle()) {
    BattleServices->BattleMouseDown(x, y, button);
    return;
  }
  // No null test is needed: the mode could only match with SceneServices present.
  if (mode == smDice && button == mbLeft) SceneServices->DiceMouseDown(button, shift, x, y);
  if (button != mbRight) return;
  // In this one scene a right click on bare ground sends a message, but only while the first event
  // flag is set and the second is clear.
  if (mode == smTileMap && SceneServices->SceneId() == 6457 && ActorServices != nullptr &&
      ActorServices->EventFlag() && !ActorServices->SecondEventFlag()) {
    shell->QueueMessage(EventSceneRightClick());
  }
}

void TSceneInputRouter::MiniGamePress(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x,
                                      int32_t y) {
  // The game sees every press first, including those that then go to the chat line or a window.
  SceneServices->MiniGameMouseDown(button, shift, x, y);
  // The chat line of the control panel (right and bottom edges outside): a click there types into it.
  constexpr int32_t kChatLeft = 281;
  constexpr int32_t kChatTop = 581;
  constexpr int32_t kChatRight = 617;
  constexpr int32_t kChatBottom = 595;
  THudServices* hud = HudServices;
  Tqo_GrBasic* chat = hud != nullptr ? hud->ChatEditor() : nullptr;
  // The far edges are outside, so x runs from 281 to 616 and y from 581 to 594.
  const bool onChatLine = x >= kChatLeft && x < kChatRight && y >= kChatTop && y < kChatBottom;
  // With Ctrl held the click is not taken for the chat line and goes on to the windows.
  if (onChatLine && (shift & ssCtrl) == 0 && Mode() != smShipBuilding && Visible(chat) &&
      Visible(hud->ControlForm())) {
    m.FocusWidget(chat);
    return;
  }
  // Any other click reaches the windows over the game as well.
  if (m.PressPopupsAndModality(button, shift, x, y)) return;
  if (button == mbLeft && (m.mouseState & Tqo_MenuHandler::kRightDelivered) == 0) {
    m.PressWidgetUnderMouse(shift, x, y);
  } else if (button == mbRight && (m.mouseState & Tqo_MenuHandler::kLeftDelivered) == 0) {
    // The right press goes to a widget alone; scene objects and the clipboard, which RightPress
    // serves, are left out.
    m.mouseState |= Tqo_MenuHandler::kRightDelivered;
    if (Tqo_GrBasic* element = AsElement(m.Hover())) element->RightMouseDown(shift, x, y);
  }
}

// The left press when no widget took it: the object of the scene under the mouse, or a move order.
void TSceneInputRouter::LeftPressOnScene(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y) {
  TObject* hover = m.Hover();
  TSceneObject* object = AsSceneObject(hover);
  if (object == nullptr) {
    // Only a bare spot gives a move order. A widget under the mouse that did not take the press
    // still blocks walking.
    if (hover == nullptr) MoveOrder(m, shift, x, y);
    return;
  }
  TActorServices* actors = ActorServices;
  // Stun counts as 0 in battle, so the limits below apply only outside it.
  const int32_t stun = (actors != nullptr && !InBattle()) ? actors->Stun() : 0;
  switch (object->SceneKind()) {
    case TSceneObjectKind::GroundItem:
    case TSceneObjectKind::Body:
      // The limits differ by object: at stun 50 a ground item is refused with a notice while an
      // NPC still answers; above 70 the NPC is refused too, silently.
      if (stun > 30) {
        PostTicker(GB("昏迷中......"));
      } else {
        object->Click(shift, x, y);
      }
      break;
    case TSceneObjectKind::Npc: {
      if (stun > 70) break;
      if (SceneBusy() || (SceneServices != nullptr && SceneServices->EventPackRunning())) break;
      const int32_t scene = actors != nullptr ? actors->OwnMapNumber() : 0;
      // On these two maps the click goes to the lobby instead of the NPC, even with a modal box
      // open.
      if (ShellServices->CrossServerState() && (scene == 15044 || scene == 15049)) {
        OpenLobbyByNpc(m, object->Id());
      } else if (!m.modal) {
        object->Click(shift, x, y);
      }
      break;
    }
    case TSceneObjectKind::Person:
      if (actors == nullptr) break;
      if (object != actors->OwnPerson()) {
        // Without option 77 a click on another person does nothing.
        if (!ShellServices->Option(77)) break;
        Tqo_GrBasic* control = HudServices != nullptr ? HudServices->ControlForm() : nullptr;
        // One window gets the name: the ship control first, then the war window if the control
        // panel is hidden, then the panel.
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
        // Reached by clicking the own person on the tile map, with the horse flag, a horse
        // profession and the horse ready.
        ShellServices->SendHorseCmd(2);
      }
      break;
    case TSceneObjectKind::HousePiece:
      // While the house is being edited the piece is not clicked; MoveOrder's drag needs a bare
      // spot.
      if (Mode() == smHouse) object->Click(shift, x, y);
      break;
    case TSceneObjectKind::PublicVehicle: {
      TWorldObjectServices* world = WorldObjectServices;
      // A person riding a vehicle can click only one whose flag is 1; on foot or still boarding,
      // each vehicle answers.
      if (world == nullptr || !world->OwnPersonOnVehicle() || world->OwnVehicleBoarding() ||
          world->VehicleFlag(object) == 1) {
        object->Click(shift, x, y);
      }
      break;
    }
    case TSceneObjectKind::Horse:
      if (!SceneBusy() && !m.modal) object->Click(shift, x, y);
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
    // These kinds ignore the left button; a child still answers the right one in RightPress.
    case TSceneObjectKind::Child:
    case TSceneObjectKind::Hunter:   // hunters have no hit test
    case TSceneObjectKind::NpcBoat:  // NPC ships are only hovered
      break;
  }
}

void TSceneInputRouter::MoveOrder(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y) {
  TActorServices* actors = ActorServices;
  // The delay includes its end: a press 250 ms after the battle is dropped, one after 251 ms
  // passes.
  if (m.modal || SceneBusy() || FrameTick - m.battleEndTick <= kMoveDelayAfterBattleMs) return;
  if (actors == nullptr || actors->RidesCart() || ShellServices->Stage() != 3) return;
  // Only presses inside the 800 x 600 view count, so the last valid point is (799, 599).
  if (x < 0 || y < 0 || x >= 800 || y >= 600) return;
  const int32_t mode = Mode();
  const bool walkingMode = mode == smTileMap || mode == smSceneMap || mode == smHall || mode == smHouse;
  if (walkingMode) {
    // The first state that applies gives the notice and ends the order. The editing modes skip all
    // of these checks.
    if (actors->Paralysed()) return PostTicker(GB("麻痹中......"));
    if (actors->SealedPoints()) return PostTicker(GB("封穴中......"));
    if (actors->Stun() > 0) return PostTicker(GB("昏迷中......"));
    if (actors->WaitingForAnswer()) return PostTicker(GB("稍待对方回应"));
    if (ShellServices->MoveLocked()) return;
    // A passenger cannot walk, except while still boarding.
    if (WorldObjectServices != nullptr && WorldObjectServices->OwnPersonOnVehicle() &&
        !WorldObjectServices->OwnVehicleBoarding()) {
      return;
    }
  }
  int32_t mapX = x + actors->ViewLeft();
  const int32_t mapY = y + actors->ViewTop();
  // Map points must have an even sum. With the view at (100, 50), a click at (33, 20) gives (133,
  // 70), sum 203, and x becomes 134.
  if ((mapX + mapY) % 2 != 0) ++mapX;
  switch (mode) {
    case smTileMap:
      // Work value 5 holds the person in place on the tile map.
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
      // A click the house does not take falls through to an ordinary walk.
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
      // The sea zone gets the window position, not the map point worked out above.
      if (SeaServices != nullptr) SeaServices->SeaZoneMouseDownAt(x, y);
      break;
    default:
      break;
  }
}

// The right press; true when the handling ends here (clipboard text offered to an editor).
bool TSceneInputRouter::RightPress(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y) {
  const int32_t mode = Mode();
  if ((mode == smHallEditing || mode == smHouseEditing) && HousingServices != nullptr &&
      HousingServices->EditorEnabled(mode)) {
    // The editor is served without ending the press, which still goes to whatever lies under the
    // mouse.
    HousingServices->RightClickInEditor(mode);
  }
  if (mode == smSeaZoneEditing && SeaServices != nullptr) SeaServices->ShipLayoutRightMouseDown(shift, x, y);
  // The bit holds back left presses and left releases until the right button is released.
  m.mouseState |= Tqo_MenuHandler::kRightDelivered;
  TObject* hover = m.Hover();
  if (Tqo_GrBasic* element = AsElement(hover)) {
    element->RightMouseDown(shift, x, y);
  } else if (TSceneObject* object = AsSceneObject(hover)) {
    const TSceneObjectKind kind = object->SceneKind();
    // Other scene objects ignore the right button, and a horse answers only while the scene is
    // idle and no box is modal.
    if (kind == TSceneObjectKind::HousePiece || kind == TSceneObjectKind::Child ||
        (kind == TSceneObjectKind::Horse && !SceneBusy() && !m.modal)) {
      object->RightClick(shift, x, y);
    }
  } else if (hover == nullptr && qo_Cursor != nullptr) {
    // A right click on bare ground brings back the last pointer action.
    qo_Cursor->RearmLastAction();
  }
  auto* editor = dynamic_cast<TCharInputTarget*>(hover);
  // The cast gives null for an empty hover or a widget that takes no characters, and the press
  // then goes on.
  if (editor == nullptr || !editor->IsSingleLineEditor()) return false;
  const std::string text = ClipboardText();
  if (text.empty()) return false;
  Tqo_GrBasic* control = HudServices != nullptr ? HudServices->ControlForm() : nullptr;
  // Text goes in only when the editor sits directly in the control panel, byte by byte. For other
  // single-line editors nothing is inserted, yet the press still ends here.
  if (control != nullptr && AsElement(hover)->parent == control) {
    for (char character : text) editor->InsertChar(character);
  }
  return true;
}

void TSceneInputRouter::MouseUp(Tqo_MenuHandler& m, TMouseButton button, TShiftState shift, int32_t x,
                                int32_t y) {
  if (ShellServices == nullptr) return;
  m.RefreshHitTest(x, y);
  // The battle menu hears of every release, before the mode can end the handling.
  if (BattleServices != nullptr) BattleServices->MenuMouseUp(x, y, button);
  const int32_t mode = Mode();
  switch (mode) {
    case smDice:
      SceneServices->DiceMouseUp(button, shift, x, y);
      return;
    case smMiniGame:
      // The release goes to the game alone; the press a window took is over with it.
      if (button == mbRight) m.mouseState &= static_cast<uint8_t>(~Tqo_MenuHandler::kRightDelivered);
      if (button == mbLeft) {
        m.mouseState &= static_cast<uint8_t>(~(Tqo_MenuHandler::kLeftDelivered | Tqo_MenuHandler::kLeftHeld));
      }
      SceneServices->MiniGameMouseUp(button, shift, x, y);
      return;
    case smShipBuilding:
      // The builders and editors do not end the release, so it also reaches the widgets below.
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
  // While the pointer aims, a release only clears its own delivered bit; no widget or battle hears
  // of it.
  if (qo_Cursor != nullptr && qo_Cursor->targeting) {
    if (button == mbLeft) m.mouseState &= static_cast<uint8_t>(~Tqo_MenuHandler::kLeftDelivered);
    if (button == mbRight) m.mouseState &= static_cast<uint8_t>(~Tqo_MenuHandler::kRightDelivered);
    return;
  }
  if (button == mbRight) {
    // The other button's bit is read so that, with both presses open, the first release is not
    // delivered.
    const bool leftDelivered = (m.mouseState & Tqo_MenuHandler::kLeftDelivered) != 0;
    m.mouseState &= static_cast<uint8_t>(~Tqo_MenuHandler::kRightDelivered);
    if (leftDelivered) return;
    if (m.ReleaseToWidget(mbRight, shift, x, y)) return;
  } else if (button == mbLeft) {
    const bool rightDelivered = (m.mouseState & Tqo_MenuHandler::kRightDelivered) != 0;
    m.mouseState &= static_cast<uint8_t>(~(Tqo_MenuHandler::kLeftHeld | Tqo_MenuHandler::kLeftDelivered));
    if (rightDelivered) return;
    // A carried ground item or body is dropped on what lies under the mouse, and no widget gets
    // that release.
    TObject* carried = qo_Cursor != nullptr && qo_Cursor->carrying ? qo_Cursor->carriedObject : nullptr;
    if (IsSceneKind(carried, TSceneObjectKind::GroundItem) || IsSceneKind(carried, TSceneObjectKind::Body)) {
      AsSceneObject(carried)->Drop(m.Hover(), shift, x, y);
      return;
    }
    m.ReleaseToWidget(mbLeft, shift, x, y);
    return;
  }
  // Left releases have all returned by now, so the battlefield gets only the others, on bare
  // ground.
  if (m.Hover() == nullptr && InBattle()) BattleServices->BattleMouseUp(x, y, button);
}

void TSceneInputRouter::MouseMove(Tqo_MenuHandler& m, TShiftState shift, int32_t x, int32_t y) {
  // The position is updated first because the code below reads Hover().
  m.TrackMouse(x, y);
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
      // In the mini-game, moves end here, so nothing is dragged and no battle code hears of them;
      // the other modes go on.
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
  // A drag under way takes the move before the battle and the button pictures.
  if (m.DragFocused(shift, x, y)) return;
  if (BattleServices != nullptr) BattleServices->MenuMouseMove(x, y);
  if (InBattle()) {
    BattleServices->BattleMouseMove(x, y);
    return;
  }
  TEventBattleServices* events = EventBattleServices;
  Tqo_GrBasic* hover = AsElement(m.Hover());
  const int32_t fightMode = events != nullptr ? events->FamousFightMode() : 0;
  if (hover == nullptr || fightMode < 1 || fightMode > 3) return;
  // All three buttons go back to kind 8 before the one of the current mode gets 0 under the mouse.
  // In mode 2, buttons 1 and 3 thus keep 8 even when pointed at.
  for (int32_t buttonMode = 1; buttonMode <= 3; ++buttonMode) {
    if (Tqo_GrBasic* button = events->FamousFightButton(buttonMode)) button->SetCursorKind(8);
  }
  if (hover == events->FamousFightButton(fightMode)) hover->SetCursorKind(0);
}

void TSceneInputRouter::DblClick(Tqo_MenuHandler& m) {
  if (ShellServices == nullptr) return;
  // True here means that no widget took the double click, so the battle or a cart may have it.
  if (!m.DblClickWidgets()) return;
  if (InBattle()) {
    BattleServices->BattleDblClick();
  } else if (IsSceneKind(m.Hover(), TSceneObjectKind::Cart)) {
    AsSceneObject(m.Hover())->DblClick();
  }
}

void TSceneInputRouter::KeyUp(Tqo_MenuHandler& m, uint16_t key, TShiftState shift) {
  if (ShellServices == nullptr) return;
  if (key == vkControl) {
    if (SceneServices != nullptr && HudServices != nullptr) HudServices->SetCtrlHeld(false);
    // Kind 2 is changed back to 10 when Ctrl is released; other kinds stay.
    if (qo_Cursor != nullptr && qo_Cursor->cursorKind == 2) qo_Cursor->SetKind(10);
  }
  // Releasing any arrow key stops the scrolling, even if another is still held.
  if (key >= vkLeft && key <= vkDown && ActorServices != nullptr) ActorServices->SetScrollDirection(0);
  // As with double clicks, true means the key is still free for the battle or the mini-game.
  if (!m.KeyUpWidgets(key, shift)) return;
  if (InBattle()) {
    BattleServices->BattleKeyUp(key);
  } else if (Mode() == smMiniGame) {
    SceneServices->MiniGameKeyUp(key, shift);
  }
}

void TSceneInputRouter::CharInput(Tqo_MenuHandler& m, char character) {
  if (ShellServices == nullptr) return;
  m.TypeIntoFocus(character);
}

void TSceneInputRouter::OpenLobbyByNpc(Tqo_MenuHandler& /*m*/, int32_t npcNumber) {
  // On map 15049 the request is sent for whichever NPC was clicked; the number matters only on the
  // other map.
  if (ActorServices != nullptr && ActorServices->OwnMapNumber() == 15049) {
    if (ShellServices != nullptr) ShellServices->QueueMessage(LobbyNpcRequest());
    return;
  }
  // Open cross-server windows block a second lobby window, and the click then has no effect.
  if (EventBattleServices == nullptr || EventBattleServices->CrossServerWindowsExist()) return;
  if (npcNumber == 41246 || npcNumber == 41247) EventBattleServices->OpenLobbyWindow(npcNumber);
}

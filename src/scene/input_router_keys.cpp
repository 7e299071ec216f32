// The scene's input router, keys: the automation panel's keys, the hot keys (heads-up display, map,
// screenshot, leap, short-cut buttons, game-master keys), then the battle menu kit, the focused widget,
// the mini-game, the battle screen, the ship control window, the editors and the map view.
#include <string>

#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "link/client_requests.h"
#include "media/resource_root.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "scene/gm_id_sets.h"
#include "scene/input_router.h"
#include "services/actor_services.h"
#include "services/automation_services.h"
#include "services/battle_services.h"
#include "services/event_battle_services.h"
#include "services/gm_tool_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/display_target.h"
#include "ui/element.h"
#include "ui/input_targets.h"
#include "ui/screenshots.h"
#include "ui/window_manager.h"

namespace {

// Windows virtual key codes: letters and digits have the code of their upper-case character, and
// the function keys follow one another. The tests are on keys, not on characters, so a key matches
// whatever case it would type.
constexpr uint16_t kKeyA = 65;
constexpr uint16_t kKeyJ = 74;
constexpr uint16_t kKeyM = 77;
constexpr uint16_t kKeyP = 80;
constexpr uint16_t kKeyT = 84;
constexpr uint16_t kKeyZ = 90;
constexpr uint16_t kKey1 = 49;
constexpr uint16_t kKeyF4 = 115;
constexpr uint16_t kKeyF8 = 119;
constexpr uint16_t kKeyF9 = 120;
constexpr uint16_t kKeyF10 = 121;
constexpr uint16_t kKeyF11 = 122;

// The short-cut commands whose buttons are pressed by F1..F8 even while the pointer targets.
constexpr int32_t kAlwaysPressedCommand1 = 1010;
constexpr int32_t kAlwaysPressedCommand2 = 2024;
// Items that let the role leap without internal power: in equipment slot 3 and in slot 9.
constexpr int32_t kLeapItemSlot3 = 45307;
constexpr int32_t kLeapItemSlot9 = 26099;
// The lowest power that is enough: 5 leaps, 4 only gets the notice unless one of the two items is
// worn.
constexpr int32_t kLeapPowerNeeded = 5;
// The headquarters test: scene 9602 for 300 s unless the game master chose a valid one.
constexpr int32_t kDefaultHallTestScene = 9602;
constexpr int32_t kFirstHallTestScene = 9601;
constexpr int32_t kLastHallTestScene = 9613;
constexpr int32_t kDefaultHallTestSeconds = 300;

// The battle kind whose screenshots a game master keeps as battle records.
constexpr int32_t kRecordedBattleKind = 6;

// The notice names of the game-master commands 1 to 21.
constinit const TextTable<1, 21> kGmCommandNames{
    "禁言",         "解言",         "跳到玩家身边",     "断线",           "锁帐号", "查玩家IP",
    "抓某人到身边", "帮玩家改名字", "查询玩家被锁状况", "关人",           "放人",   "要物品",
    "删组织",       "查玩家ID",     "查玩家属性",       "查玩家被关状况", "观战",   "解锁",
    "地表透明",     "战斗插槽",     "查询实战经验"};

// Gives -1 without a scene service, so callers can compare modes without a null test.
// KeysAfterHotKeys calls SceneServices unchecked once the mode is smMiniGame, so no scene mode may
// ever have the value -1.
int32_t Mode() {
  return SceneServices != nullptr ? SceneServices->SceneMode() : -1;
}
// True also proves that BattleServices is set; callers use the pointer directly behind this test.
bool InBattle() {
  return BattleServices != nullptr && BattleServices->InBattle();
}
// Null counts as hidden. Visible(ControlForm()) therefore also proves that HudServices is set,
// because ControlForm gives null without it; several branches below use hud unchecked on that
// ground.
bool Visible(const Tqo_GrBasic* element) {
  return element != nullptr && element->visible;
}
bool GmFlag() {
  return ActorServices != nullptr && ActorServices->GmFlag();
}
int32_t OwnId() {
  return ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
}
// The game-master flag and the own id in the set.
bool GmKeys(TGmIdSet set) {
  // Without actor services the flag is false and the set is not consulted, so the stand-by id 0
  // from OwnId is never looked up here.
  return GmFlag() && InGmIdSet(set, OwnId());
}
Tqo_GrBasic* ControlForm() {
  return HudServices != nullptr ? HudServices->ControlForm() : nullptr;
}
// Has no null test of its own: KeyDown returns early when ShellServices is null, and the helpers
// run only after that.
int32_t Stage() {
  return ShellServices->Stage();
}
// A null element gives false, so a true result also allows the pointer to be used.
bool IsEditorOrMemo(const Tqo_GrBasic* element) {
  return dynamic_cast<const TCharInputTarget*>(element) != nullptr;
}
void AskGmText(const std::string& prompt, TTextAnswerEvent answer) {
  // Without a HUD the question is dropped and the answer handler never runs.
  if (HudServices != nullptr) HudServices->AskText(prompt, std::move(answer));
}

// The body of the repeated GM command after the type byte; empty when the command sends nothing.
std::string RepeatedGmBody(uint8_t command, int32_t value, int32_t secondValue, const std::string& text,
                           uint8_t extra, bool narrowSet) {
  // Common layout: the value in 4 bytes, the command in 1, then what the command adds. Command 5
  // with value 300 and second value 2 gives 2C 01 00 00, 05, 02 00, 01.
  const std::string v = Int32ToLeBytes(value);
  // Only the low 16 bits of the second value survive the cast: 70000 goes out as 4464.
  const std::string w = Int16ToLeBytes(static_cast<uint16_t>(secondValue));
  const std::string c(1, static_cast<char>(command));
  switch (command) {
    case 5:
      return v + c + w + '\x01';
    case 8:
      return v + c + text;
    case 9:
      // Commands 9, 14 and 16 ignore the recorded value and send a fixed number in its place.
      return Int32ToLeBytes(8) + c;
    case 12:
      // Outside the narrow set the body stays empty, which makes RepeatLastGmCommand stop without
      // a notice or a message. Command 13 follows the same rule.
      return narrowSet ? v + c + w + static_cast<char>(extra) : std::string();
    case 13:
      return narrowSet ? v + c + text : std::string();
    case 14:
      return Int32ToLeBytes(0) + c + text;
    case 16:
      return Int32ToLeBytes(15) + c;
    case 18:
    case 21:
      // The command byte is one lower than the recorded number: 18 goes out as 17 and 21 as 20.
      return v + static_cast<char>(command - 1);
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 11:
    case 15:
    case 20:
      return v + c;
    default:
      // Commands 10, 17 and 19 end up here; RepeatLastGmCommand carries them out itself and does
      // not use the body.
      return {};
  }
}

}  // namespace

// A chain in which an earlier step takes the key away from all later ones, so the order decides
// who wins. The null test on the shell services also covers the helpers called from here, which
// use ShellServices unchecked.
void TSceneInputRouter::KeyDown(Tqo_MenuHandler& m, uint16_t key, TShiftState shift) {
  TShellServices* shell = ShellServices;
  if (shell == nullptr || shell->InputBlocked()) return;
  if (shell->Stage() == 0) {
    shell->LeaveStage();
    return;
  }
  // A map opened by its hot key closes on the next key, whatever it is.
  if (m.mapWindowOpen) {
    // The flag is cleared before the form is looked for, so even without a form only one key is
    // swallowed.
    m.mapWindowOpen = false;
    if (OrganisationServices != nullptr && OrganisationServices->MapForm() != nullptr) {
      m.QueueHide(OrganisationServices->MapForm());
    }
    return;
  }
  // With both flags set, the first key closes the map window and only the second one reaches this
  // test.
  if (m.largeMapOpen) {
    m.largeMapOpen = false;
    if (EventBattleServices != nullptr && EventBattleServices->LargeMapForm() != nullptr) {
      m.QueueHide(EventBattleServices->LargeMapForm());
    }
    return;
  }
  // Comes before Esc and the hot keys, so a key the automation services handle has no other
  // effect.
  if (AutomationServices != nullptr && AutomationServices->HandleHotKey(key, shift)) return;
  // Esc ends here at every stage; the focused widget, the mini-game and the battle screen do not
  // get it from this handler.
  if (key == vkEscape) {
    if (Stage() == 3) ToggleHeadsUpDisplay();
    return;
  }
  // Sets the quit mark without returning, so the key still runs through the hot-key table.
  if (key == kKeyF4 && shift == ssAlt) shell->SetKeyQuit();
  if (HotKey(m, key, shift)) return;
  KeysAfterHotKeys(m, key, shift);
}

void TSceneInputRouter::ToggleHeadsUpDisplay() {
  if (THudServices* hud = HudServices) {
    // The six buttons are numbered 0 to 5 here, unlike the short-cut, tag and main buttons below,
    // which count from 1.
    for (int32_t button = 0; button < 6; ++button) hud->ToggleSysButton(button);
    hud->ToggleCollapse();
    hud->ToggleShortcuts();
    // A pane at step 1 is put to 2 first, so that the advance on the next line starts from 2.
    if (hud->ChatPaneStep() == 1) hud->SetChatPaneStep(2);
    hud->NextChatPaneStep();
  }
  if (InBattle() && BattleServices->BattleKind() == 19 && EventBattleServices != nullptr) {
    EventBattleServices->ClearWarKind19OwnSelection();
  }
}

// The hot-key table: the first row that matches key, shift and condition applies; true when it ends
// the handling (every row except those marked as continuing).
bool TSceneInputRouter::HotKey(Tqo_MenuHandler& m, uint16_t key, TShiftState shift) {
  // Rows that compare shift with == want exactly that modifier: Ctrl+Shift+M does not match the
  // Ctrl+M row. Rows without a shift test match with any modifier. A row returning false skips the
  // rest of the table, but the key goes on to KeysAfterHotKeys.
  THudServices* hud = HudServices;
  const bool sceneController = SceneServices != nullptr;
  const bool functionKey = key >= vkF1 && key <= vkF12;

  if (key == vkSpace && shift == ssAlt) {
    if (hud != nullptr) {
      const int32_t mode = hud->NoteDisplayMode();
      // Cycles 1, 2, 3 and back to 1; a mode outside that range, such as 0, also becomes 1. The
      // flag passed along is true for mode 2 alone.
      const int32_t next = (mode >= 1 && mode < 3) ? mode + 1 : 1;
      hud->SetNoteDisplayMode(next, next == 2);
    }
    return true;
  }
  if (key == kKeyM && shift == ssCtrl && !InBattle()) {
    const int32_t scene = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
    // Integer division picks out scenes 9500 to 9599. Without actor services the number is 0 and
    // the map opens.
    if (scene / 100 == 95) {
      PostTicker(GB("农场内无法使用地图"));
      return true;
    }
    // This flag makes KeyDown close the map on the next key. The old map state is cleared before
    // the request goes out, so the clearing cannot wipe the answer.
    m.mapWindowOpen = true;
    if (OrganisationServices != nullptr) {
      if (Tqo_GrBasic* map = OrganisationServices->MapForm()) m.FocusWidget(map);
      OrganisationServices->ClearMapState();
    }
    ShellServices->SendMapRequest();
    return true;
  }
  if (key == kKeyP && shift == ssAlt && sceneController) {
    TakeScreenshot(m);
    return true;
  }
  if (key == kKeyJ && shift == ssAlt && sceneController) {
    TActorServices* actors = ActorServices;
    const bool armedAction = qo_Cursor != nullptr && qo_Cursor->armed;
    // When the leap is not possible the key is still consumed, without a notice. The null test
    // must stay first, since the later terms use actors.
    if (actors == nullptr || Mode() != smTileMap || InBattle() || actors->OwnHorseReady() ||
        actors->Aboard() || actors->RidesCart() || m.modal || armedAction) {
      return true;
    }
    // One of the three is enough. The power is only compared here, not reduced.
    if (actors->EquipmentItem(3) == kLeapItemSlot3 || actors->EquipmentItem(9) == kLeapItemSlot9 ||
        actors->InternalPower() >= kLeapPowerNeeded) {
      actors->SetLeapFlag();
      if (ControlForm() != nullptr) m.FocusWidget(ControlForm());
    } else {
      PostTicker(GB("内力不足"));
    }
    return true;
  }
  if (key == kKeyT && shift == ssAlt && GmFlag() && sceneController) {
    // Needs an existing window and a target other than 0; otherwise Alt+T is consumed with no
    // effect.
    if (GmToolServices != nullptr && GmToolServices->GmWindowExists() && GmToolServices->GmTargetId() != 0) {
      ShellServices->SendGmCommand(static_cast<uint32_t>(GmToolServices->GmTargetId()), 3);
    }
    return true;
  }
  if (key == kKeyZ && shift == ssAlt && GmKeys(TGmIdSet::A)) {
    RepeatLastGmCommand(m);
    return false;
  }
  // This press only changes the cursor and does not reach SetCtrlHeld. The next Ctrl key-down
  // finds kind 2 and passes on.
  if (key == vkControl && qo_Cursor != nullptr && qo_Cursor->cursorKind == 10) {
    qo_Cursor->SetKind(2);
    return true;
  }
  // The two battle rows must stand above the plain F1 to F12 rows, which ignore the modifiers. In
  // battle Alt+F9 thus selects an art and does not open the game-master window.
  if (functionKey && shift == ssAlt && InBattle()) {
    BattleServices->SelectArtByHotKey(key, 0);
    return true;
  }
  if (functionKey && shift == ssCtrl && InBattle()) {
    BattleServices->UseArtSlotByHotKey(key);
    return true;
  }
  if (key >= vkF1 && key <= kKeyF8) {
    if (hud == nullptr) return true;
    // Short-cut buttons count from 1: F1 gives 1 and F8 gives 8.
    const int32_t number = key - vkF1 + 1;
    Tqo_GrBasic* button = hud->ShortcutButton(number);
    if (button == nullptr) return true;
    const int32_t command = hud->ShortcutCommand(number);
    const Tqo_Cursor* cursor = qo_Cursor;
    const bool pointerFree = cursor == nullptr || (!cursor->carrying && !cursor->targeting);
    const bool kindAllows = cursor == nullptr || cursor->cursorKind != 22;
    // The two listed commands skip every condition. Any other needs a pointer that neither carries
    // nor targets, no modal window, a cursor kind other than 22 and a visible control form.
    if (command == kAlwaysPressedCommand1 || command == kAlwaysPressedCommand2 ||
        (pointerFree && !m.modal && kindAllows && Visible(ControlForm()))) {
      button->MouseDown(0, 0, 0);
    }
    return true;
  }
  // Set B is tested before set C, so an id in both opens the window and does not toggle the
  // display.
  if (key == kKeyF9 && GmKeys(TGmIdSet::B)) {
    ShellServices->ClearGmMonitorValues();
    if (GmToolServices != nullptr) GmToolServices->OpenGmWindow();
    return true;
  }
  if (key == kKeyF9 && GmKeys(TGmIdSet::C)) {
    ShellServices->ToggleGmDisplay();
    return false;
  }
  if (key == kKeyF10) {
    if (GmKeys(TGmIdSet::D) && sceneController) {
      // The handler tests SceneServices again because it runs when the answer comes, not when the
      // key is pressed. F10 itself is consumed for everyone, with or without the right to the
      // prompt.
      AskGmText(GB("场景号码-X-Y"), [](int32_t data, bool ok, const std::string& text) {
        if (SceneServices != nullptr) SceneServices->GmTeleport(data, ok, text);
      });
    }
    return true;
  }
  if (key == kKeyF11) {
    if (GmKeys(TGmIdSet::D) && sceneController) {
      AskGmText("EvtNO:", [](int32_t data, bool ok, const std::string& text) {
        if (SceneServices != nullptr) SceneServices->GmRunEvent(data, ok, text);
      });
    }
    // Outside battle F11 stops here for everyone; in battle it goes on to the battle menu kit and
    // the battle screen.
    return !InBattle();
  }
  if (key == vkF12) {
    if (Stage() == 3) {
      if (GmFlag()) ShellServices->ReloadSettings();
      if (AutomationServices != nullptr) AutomationServices->TogglePanel(1);
    }
    return true;
  }
  if (key >= kKey1 && key <= kKey1 + 7 && shift == ssAlt) {
    if (Stage() == 3 && Visible(ControlForm())) {
      // Alt+1 to Alt+8 act as a right press on tags 1 to 8 at the pointer's position. The visible
      // control form guarantees that hud is set.
      if (Tqo_GrBasic* tag = hud->CommandTag(key - kKey1 + 1)) tag->RightMouseDown(0, m.mouseX, m.mouseY);
    }
    return true;
  }
  const bool practising = GrowthServices != nullptr && GrowthServices->PracticeWindow() != nullptr;
  // In battle, with a practice window present or under a modal window this row does not match, and
  // Ctrl+1 to Ctrl+5 go on to the later steps.
  if (key >= kKey1 && key <= kKey1 + 4 && shift == ssCtrl && !InBattle() && !practising && !m.modal) {
    if (hud != nullptr) {
      if (Tqo_GrBasic* button = hud->MainButton(key - kKey1 + 1)) button->MouseDown(0, m.mouseX, m.mouseY);
    }
    return true;
  }
  if (key == vkEnd && GmKeys(TGmIdSet::E) && !InBattle()) {
    AskGmText(GB("总坛场景-秒数"), [](int32_t data, bool ok, const std::string& text) {
      if (SceneServices != nullptr) SceneServices->GmSetHallTest(data, ok, text);
    });
    return false;
  }
  if (key == vkHome && GmKeys(TGmIdSet::E) && !InBattle()) {
    // Scene and duration fall back separately: scene 9605 with duration 0 runs 9605 for 300 s, and
    // scene 9700 with 60 runs 9602 for 60 s. Both ends of the scene range are valid.
    const bool validScene = m.gmTestScene >= kFirstHallTestScene && m.gmTestScene <= kLastHallTestScene;
    ShellServices->SendHallTest(validScene ? m.gmTestScene : kDefaultHallTestScene,
                                m.gmTestDuration > 0 ? m.gmTestDuration : kDefaultHallTestSeconds);
    return false;
  }
  return false;
}

// The battle menu kit and the art demo see the key without ending it. After them the modal window,
// the mini-game and a focused editor each stop the key from reaching the world.
void TSceneInputRouter::KeysAfterHotKeys(Tqo_MenuHandler& m, uint16_t key, TShiftState shift) {
  if (BattleServices != nullptr) BattleServices->MenuKeyDown(key);
  if (Mode() == smArtDemo && GrowthServices != nullptr && GrowthServices->DemoPresent()) {
    GrowthServices->DemoKeyDown(key);
  }
  THudServices* hud = HudServices;
  if (m.modal) {
    const Tqo_Cursor* cursor = qo_Cursor;
    // While the pointer targets in a mode other than 3, typing goes to the chat line even under a
    // modal window. Otherwise the focused widget gets the key only if it lies inside that window.
    // Both ways return, so nothing behind the window reacts.
    if (cursor != nullptr && cursor->targeting && cursor->pointerMode != 3) {
      Tqo_GrBasic* chat = hud != nullptr ? hud->ChatEditor() : nullptr;
      if (chat == nullptr) return;
      if (m.focused != chat) m.FocusWidget(chat);
      chat->KeyDown(key, shift);
    } else if (m.focused != nullptr && m.modalWindow != nullptr && m.modalWindow->Contains(m.focused)) {
      m.focused->KeyDown(key, shift);
    }
    return;
  }
  if (Mode() == smMiniGame) {
    // Delete clears the screen chat as well, after the mini-game has had the key.
    SceneServices->MiniGameKeyDown(key, shift);
    if (key == vkDelete && hud != nullptr && hud->NoteForm() != nullptr) {
      hud->ClearScreenChat();
      PostTicker(GB("荧幕对话清除"));
    }
    return;
  }
  // Does not end the handling: a focused editor still gets the key in battle. The second argument
  // is 1 for Shift+A exactly, else 0.
  if (InBattle()) BattleServices->BattleKeyDown(key, key == kKeyA && shift == ssShift ? 1 : 0);
  if (key == vkControl && SceneServices != nullptr && hud != nullptr) hud->SetCtrlHeld(true);
  if (SeaServices != nullptr) {
    Tqo_GrBasic* shipControl = SeaServices->ShipControlWindow();
    if (Visible(shipControl)) {
      // A visible ship control window gets each key that comes this far, focused or not, but ends
      // the handling only when it has the focus.
      shipControl->KeyDown(key, shift);
      if (m.focused == shipControl) return;
    }
  }
  // Must come before the arrow and Delete branches, so that editing a text does not scroll the map
  // or clear the screen chat.
  if (IsEditorOrMemo(m.focused)) {
    m.focused->KeyDown(key, shift);
    return;
  }
  // A bit test, so Ctrl together with Shift or Alt counts too. With the control form hidden, Ctrl
  // and an arrow falls through to the plain arrow handling.
  const bool ctrlHeld = (shift & ssCtrl) != 0;
  if (ctrlHeld && hud != nullptr && Visible(ControlForm())) {
    switch (key) {
      case vkPrior:
        return hud->FirstShortcutPage();
      case vkNext:
        return hud->LastShortcutPage();
      case vkLeft:
        return hud->PrevShortcutPage();
      case vkUp:
        return hud->PrevCommandPage();
      case vkRight:
        return hud->NextShortcutPage();
      case vkDown:
        return hud->NextCommandPage();
      default:
        break;
    }
  }
  // The arrow codes are consecutive in the order left, up, right, down, so the range holds exactly
  // these four.
  const bool arrow = key >= vkLeft && key <= vkDown;
  if (arrow && Mode() == smShipBuilding && SeaServices != nullptr && SeaServices->BuildStockPresent()) {
    SeaServices->MoveBuildStock(key);
  } else if (arrow) {
    ArrowKey(key);
  } else if (key == vkDelete) {
    if (hud != nullptr) hud->ClearScreenChat();
    PostTicker(GB("荧幕对话清除"));
  } else if (!ctrlHeld && Mode() != smShipBuilding && Visible(ControlForm())) {
    // Typing in the world starts a chat line: the characters that follow reach the chat editor.
    if (Tqo_GrBasic* chat = hud->ChatEditor()) m.FocusWidget(chat);
  }
}

// An arrow key in the world: the map view scrolls (when the option is on), drawers and the sea-zone
// editor move.
void TSceneInputRouter::ArrowKey(uint16_t key) {
  TActorServices* actors = ActorServices;
  // Carts numbered up to 499 block the whole function, the drawers and the sea zone included; from
  // 500 on the arrows work.
  if (actors != nullptr && actors->RidesCart() && actors->CartNumber() <= 499) return;
  if (actors != nullptr) {
    // With option 89 off the direction stays 0 and is still passed on. Otherwise 1 is down, 2
    // right, 3 up and 4 left; the default branch is the right arrow, as only arrows arrive here.
    int32_t direction = 0;
    if (ShellServices->Option(89)) {
      switch (key) {
        case vkUp:
          direction = 3;
          break;
        case vkDown:
          direction = 1;
          break;
        case vkLeft:
          direction = 4;
          break;
        default:
          direction = 2;
          break;
      }
    }
    actors->SetScrollDirection(direction);
  }
  const int32_t mode = Mode();
  if ((mode == smHallEditing || mode == smHouseEditing) && HousingServices != nullptr) {
    // The drawers number the directions differently from the scrolling above: 1 up, 2 down, 3
    // left, 4 right.
    const int32_t selection = key == vkUp ? 1 : key == vkDown ? 2 : key == vkLeft ? 3 : 4;
    HousingServices->MoveDrawerSelection(mode, selection);
  }
  if (mode == smSeaZoneEditing && SeaServices != nullptr) SeaServices->ScrollSeaZone(key);
}

// Alt+Z: the last GM command that a GM builder recorded, sent again as it was.
void TSceneInputRouter::RepeatLastGmCommand(Tqo_MenuHandler& m) {
  const uint8_t command = m.lastGmCommand;
  // The bounds come from the name table, because the command indexes it below. A number outside 1
  // to 21, such as 0, repeats nothing.
  if (command < kGmCommandNames.Low() || command > kGmCommandNames.High()) return;
  const std::string body = RepeatedGmBody(command, m.lastGmValue, m.lastGmSecondValue, m.lastGmText,
                                          m.lastGmExtra, InGmIdSet(TGmIdSet::ANarrow, OwnId()));
  const std::string notice = GB("使用了GM 特异功能 ") + kGmCommandNames[command];
  const auto target = static_cast<uint32_t>(m.lastGmValue);
  switch (command) {
    case 10:
      PostTicker(notice, 2);
      ShellServices->SendGmItemCommand(target, 10, static_cast<uint16_t>(m.lastGmSecondValue));
      return;
    case 17:
      PostTicker(notice, 2);
      // The request has to be prepared before the next line sends the pending one.
      if (SceneServices != nullptr) SceneServices->PrepareBattleRequest(target, 1, 6, 2, 1, 0);
      if (BattleServices != nullptr) BattleServices->SendPendingBattleRequest();
      return;
    case 19:
      PostTicker(notice, 2);
      if (SceneServices != nullptr && InGmIdSet(TGmIdSet::A, OwnId())) {
        // A toggle, so repeating the command flips the state back. The upper set also flips the
        // scene's transparency and has the NPCs updated afterwards.
        SceneServices->ToggleGroundTransparency();
        if (InGmIdSet(TGmIdSet::AUpper, OwnId())) {
          SceneServices->ToggleSceneTransparency();
          if (ActorServices != nullptr) ActorServices->UpdateAllNpcs();
        }
      }
      return;
    default:
      break;
  }
  // An empty body means that nothing may be sent, so the notice is held back too.
  if (body.empty()) return;
  PostTicker(notice, 2);
  ShellServices->QueueMessage(GmCommandMessage(body));
}

void TSceneInputRouter::TakeScreenshot(Tqo_MenuHandler& m) {
  if (DXDraw == nullptr || !DXDraw->Initialized()) return;
  // An Exception from any step below is logged and goes no further, so a failed screenshot does
  // not disturb the key handling.
  try {
    // Read once, so the record name, the text on the picture and the side file carry the same
    // time.
    const TSystemTime now = GetLocalTime();
    const bool inBattle = BattleServices != nullptr && BattleServices->InBattle();
    const bool crossServer = ShellServices->CrossServerState();
    std::string folder = ResourceRoot;
    std::string prefix = "bmp";
    // All four conditions are needed: a battle, the game-master flag, the recorded battle kind and
    // an id in set F. Otherwise the picture goes to the resource root with the prefix bmp.
    const bool battleRecord = inBattle && ActorServices != nullptr && ActorServices->GmFlag() &&
                              BattleServices->BattleKind() == kRecordedBattleKind &&
                              InGmIdSet(TGmIdSet::F, ActorServices->OwnPersonId());
    if (battleRecord) {
      std::string server;
      if (crossServer) {
        server = kCrossServerName;
      } else {
        m.LookupServerName(ShellServices->SocketAddress(), server);
      }
      const std::string record = BattleRecordName(now, server, BattleServices->BattleNumber());
      folder = ResolvePath(ResourceRoot, record) + "/";
      // The folder must exist before the picture and its side file are written into it.
      ForceDirectories(folder);
      prefix = record + "_";
    }
    // The search uses the same folder and prefix as the final path, so the number found is free
    // for exactly that name. The result 0 means no number and ends the screenshot.
    const int32_t number = FirstFreeScreenshotNumber(
        [&](int32_t n) { return FileExists(folder + ScreenshotFileName(prefix, n)); });
    if (number == 0) return;
    const std::string path = folder + ScreenshotFileName(prefix, number);
    const std::string serverLine =
        crossServer ? std::string(kCrossServerName) : ShellServices->SocketAddress();
    const TBitmap picture =
        MakeScreenshotBitmap(*DXDraw, DateTimeToDisplayText(SystemTimeToDateTime(now)), serverLine);
    // Every screenshot gets its side file before the picture is saved; a side file that cannot be
    // written ends the screenshot.
    if (ListWindowServices != nullptr)
      ListWindowServices->WriteScreenshotSideFile(path, inBattle ? 2 : 1, now);
    SaveScreenshot(picture, path);
  } catch (const Exception& error) {
    // A missing server.ini or a file that cannot be written: no screenshot.
    WriteErrorLog(Format("screenshot not made: %s", error.what()));
  }
}

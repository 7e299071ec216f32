// The ship control window TDox_CtrlBoat: its making and freeing, the eight ship commands with their armed
// clicks, the keys, the talk line and channel, the boarding battle and the closing of the window.
#include "features/sea/ctrl_boat.h"

#include <cstdlib>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/language.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/state_file.h"
#include "common/timers.h"
#include "features/kit/scroll_form.h"
#include "features/sea/boat_manager.h"
#include "features/sea/sea_channel.h"
#include "features/sea/sea_talk_line.h"
#include "features/sea/time_bar.h"
#include "features/sea/worker_pop.h"
#include "hud/chat_windows.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "link/msg_sender.h"
#include "media/resource_root.h"
#include "platform/screen_cursors.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Builds and runs the ship control panel: a press or key leads to RunCommand or a helm, gun or
// talk method, which checks the local state and then sends a ship message through CtrlSend.
// Boarding, aiding and landing take two steps, since the command arms a click on the cursor and
// the matching target method runs when the player clicks. Ship data comes from Dox_BoatManager,
// while the anchor, sail, rowing and helm state is kept in the window itself. EnsureCtrlBoat makes
// and registers the single window held in this pointer, and FreeCtrlBoat unregisters and deletes
// it.
TDox_CtrlBoat* dox_CtrlBoat = nullptr;

namespace {

constexpr uint16_t kSeaHallScene = 9857;
constexpr uint8_t kGhostShipClass = 7;
// Both reaches are map pixels tested on x and y separately, so the allowed area is a square around
// the own ship: 100 on both axes still boards, 101 on either does not.
constexpr int32_t kBoardReach = 100;
constexpr int32_t kLandReach = 200;
// Stays below the signed 32-bit limit, so the drawn tag survives the cast to int32_t in
// StartBoardingBattle.
constexpr uint32_t kBoardingTagRange = 113'465'536;
constexpr uint16_t kKeyEnter = 13;
constexpr uint16_t kKeySpace = 32;
constexpr uint16_t kKeyF1 = 112;
constexpr uint16_t kKeyF6 = 117;

// The constant exists for its initialiser, which registers the class before main runs. The factory
// only constructs the window; setting the global and adding it to the window manager is done by
// EnsureCtrlBoat.
const bool kCtrlBoatRegistered =
    RegisterWindowFactory("TDox_CtrlBoat", []() -> Tqo_GrBasic* { return new TDox_CtrlBoat; });

int32_t CtrlOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

TDox_Boat* CtrlOwnShip() {
  return Dox_BoatManager != nullptr ? Dox_BoatManager->ownShip : nullptr;
}

int32_t CtrlShipId() {
  return Dox_BoatManager != nullptr ? Dox_BoatManager->ownShipId : 0;
}

void CtrlSend(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

std::string OneByte(uint8_t value) {
  return std::string(1, static_cast<char>(value));
}

// The ship under the pointer (the scene object the window manager holds as hovered), or null.
TDox_Boat* BoatUnderPointer() {
  // The kind test must come before the cast: the hovered object may be a button or another scene
  // object, and the static_cast itself checks nothing.
  TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
  return IsSceneKind(hover, TSceneObjectKind::Boat) ? static_cast<TDox_Boat*>(AsSceneObject(hover)) : nullptr;
}

Tqo_Button* MakeCtrlButton(TDox_CtrlBoat* window, int32_t x, int32_t y, int32_t w, int32_t h,
                           const char* picture, std::function<void()> press) {
  auto* button = new Tqo_Button(window);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The wrapper drops the sender, shift state and number that onPress passes, so callers can hand
  // in a plain action without parameters.
  button->onPress = [press = std::move(press)](TObject*, TShiftState, int32_t) { press(); };
  button->SetVisible(true);
  return button;
}

}  // namespace

TDox_CtrlBoat::TDox_CtrlBoat() {
  SetBounds(0, 442, 800, 158);
  SetBorder(0);
  pictureId = FindInterfacePictureId("seaf37");
  // Commands are numbered from 1, so the button array and the place and name tables are indexed
  // directly and entry 0 is left alone. The lambda copies the command number, because the loop
  // variable changes on the next pass.
  for (int32_t command = 1; command <= 8; ++command) {
    const TShipCommandPlace& place = ShipCommandPlaces[static_cast<size_t>(command)];
    Tqo_Button* button = MakeCtrlButton(this, place.x, place.y, place.size, place.size, place.picture,
                                        [this, command] { RunCommand(command); });
    button->tag = command;
    button->SetHint(ShipCommandNames[command]);
    commandButtons[static_cast<size_t>(command)] = button;
  }
  // These two replace the table names set in the loop, because the hints of the anchor and sail
  // buttons name what the next press will do and therefore change with the state.
  commandButtons[2]->SetHint(GB("起锚"));
  commandButtons[3]->SetHint(GB("扬帆"));
  turnLeftButton = MakeCtrlButton(this, 309, 88, 19, 19, "seaf50", [this] { TurnLeft(); });
  turnRightButton = MakeCtrlButton(this, 463, 89, 19, 19, "seaf51", [this] { TurnRight(); });
  confirmButton = MakeCtrlButton(this, 284, 109, 19, 19, "seaf52", [this] { ApplyHeading(); });
  cancelButton = MakeCtrlButton(this, 489, 112, 19, 19, "seaf54", [this] { CancelHeading(); });
  aimButton = MakeCtrlButton(this, 68, 69, 35, 17, IsSimplifiedChinese(false) ? "seaf47s" : "seaf47",
                             [this] { Aim(); });
  loadButton = MakeCtrlButton(this, 6, 69, 35, 17, "seaf76", [this] { LoadGun(); });
  previousAmmoButton = MakeCtrlButton(this, 8, 110, 20, 17, "seaf48", [this] { PreviousAmmo(); });
  nextAmmoButton = MakeCtrlButton(this, 69, 110, 20, 17, "seaf49", [this] { NextAmmo(); });
  rangeEditor = new TDox_Editor(this);
  rangeEditor->SetBounds(81, 39, 40, 18);
  rangeEditor->numeric = 1;
  rangeEditor->textColor = 0xFFE0;
  rangeEditor->SetMaxLength(2);
  rangeEditor->SetText("45");
  rangeEditor->SetVisible(true);
  talkLine = MakeSeaTalkLine(this, 232, 137, Tqo_ControlForm::kEditorMaxLength);
  talkLine->SetVisible(true);
  channelButton = new TDox_DlgButton(this);
  channelButton->SetBounds(158, 137, 76, 20);
  channelButton->talkLine = talkLine;
  channelButton->TakePanelChannel();
  channelButton->SetVisible(true);
  channelListButton = MakeCtrlButton(this, 138, 136, 20, 20, "btn001", [this] { OpenChannelList(); });
  // MakeCtrlButton shows each button it makes, so the four gun buttons have to be hidden again
  // here.
  ShowGunButtons(false);

  selectedAmmo = 1;
  windSector = 0;
  // All three headings start equal, so the helm shows no turn waiting to be applied.
  helmHeading = currentHeading = effectiveHeading = 5;
  LoadPartTable();
  channelPop = new TDox_ChannelPop(kChannelOwnerShipControl);
  // The popup gets the address of the field that points to it, so the field and the popup's
  // lifetime can be kept in step even if the popup goes before this window.
  channelPop->ownerSlot = &channelPop;
  workerPop = new TDox_WorkerPop;
  workerPop->ownerSlot = &workerPop;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->AddWindow(channelPop);
    qo_MenuHandler->AddWindow(workerPop);
  }
  // This callback captures the window, so the destructor has to replace it with an empty one
  // before the window is gone.
  SetChannelOwner(kChannelOwnerShipControl, [this](int32_t channel) { SelectChannel(channel); });
  lastAnimationTick = lastFlashTick = lastBlinkTick = FrameTick;
  // The window is created hidden; whoever calls for it must show it.
  visible = false;
}

TDox_CtrlBoat::~TDox_CtrlBoat() {
  SetChannelOwner(kChannelOwnerShipControl, {});
  FreeOwnedPopup(channelPop);
  FreeOwnedPopup(workerPop);
  // FreeCtrlBoat has already cleared the global by the time it deletes. The test covers deletion
  // by another route, and keeps an instance that is not the global one from clearing it.
  if (dox_CtrlBoat == this) dox_CtrlBoat = nullptr;
}

void TDox_CtrlBoat::LoadPartTable() {
  partTable = LoadShipItems();
}

void TDox_CtrlBoat::Focus() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(this);
}

void TDox_CtrlBoat::ShowGunButtons(bool shown) {
  for (Tqo_Button* button : {aimButton, loadButton, previousAmmoButton, nextAmmoButton})
    if (button != nullptr) button->SetVisible(shown);
}

// --- Commands ----------------------------------------------------------------------------------------

void TDox_CtrlBoat::RunCommand(int32_t command) {
  if (command < 1 || command > 8) return;
  // Repair is open to the whole crew, since any member may hold a repair room; the other seven
  // commands are for the captain.
  if (command != 7 && !OwnIsCaptain()) {
    PostTicker(GB("你不是船长，无法使用"));
    return;
  }
  const uint16_t scene = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
  switch (command) {
    case 1:
      if (scene == kSeaHallScene && qo_CommandForm != nullptr && qo_CommandForm->seaZoneBattle) {
        PostTicker(GB("海上总坛无法战斗"));
        return;
      }
      if (shipClass == kGhostShipClass) {
        PostTicker(GB("幽灵船不能肉搏"));
        return;
      }
      if (qo_Cursor != nullptr) {
        qo_Cursor->SetKind(1);
        // The armed click looks the window up through the global instead of capturing this,
        // because the window may be closed between arming and clicking. The aid and land clicks do
        // the same.
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          if (dox_CtrlBoat != nullptr) dox_CtrlBoat->BoardTargetClick();
        });
      }
      return;
    case 2: {
      const TDox_Boat* own = CtrlOwnShip();
      // A target of (0, 0) stands for no course chosen yet, and the anchor is not touched until
      // there is one.
      if (own == nullptr || (own->targetX == 0 && own->targetY == 0)) {
        PostTicker(GB("请先点画面，启动行驶方向"));
        return;
      }
      const uint8_t was = anchorFlag;
      anchorFlag = anchorFlag != 0 ? 0 : 1;
      // The message carries 2 when the flag was 1 and 1 otherwise. For example, an anchored ship
      // with flag 1 goes to 0 and sends 2. The local flag changes at once, without waiting for a
      // reply.
      CtrlSend(40, OneByte(was == 1 ? 2 : 1));
      return;
    }
    case 3:
      sailsFurled = sailsFurled != 0 ? 0 : 1;
      commandButtons[3]->SetHint(sailsFurled == 0 ? GB("收帆") : GB("扬帆"));
      // The byte is taken from the flag after the flip: 1 for sails now set, 2 for sails now
      // furled. The hint is chosen from the same new value, so both must stay below the toggle.
      CtrlSend(41, OneByte(sailsFurled == 0 ? 1 : 2));
      return;
    case 4: {
      const TDox_Boat* own = CtrlOwnShip();
      if (own != nullptr && own->speedX != 0 && own->speedY != 0) {
        PostTicker(GB("请先把船停泊"));
        return;
      }
      if (qo_Cursor != nullptr) {
        qo_Cursor->SetKind(6);
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          if (dox_CtrlBoat != nullptr) dox_CtrlBoat->AidTargetClick();
        });
      }
      return;
    }
    case 5: {
      bool anyone = false;
      // Slot 1 is skipped, as the job window has rows for slots 2 and up; a ship with nobody in
      // those slots gets a message instead of an empty window.
      for (size_t slot = 2; slot <= kCrewSlots; ++slot) anyone = anyone || crew[slot].id != 0;
      if (!anyone) {
        PostTicker(GB("没有船员可以分配工作"));
        return;
      }
      // The opener is a replaceable hook and may be empty, in which case the command does nothing.
      // The 2 is the job window's at-sea mode.
      if (CtrlCrewWindows.openCrewJobs) CtrlCrewWindows.openCrewJobs(2);
      return;
    }
    case 6:
      rowing = rowing != 0 ? 0 : 1;
      commandButtons[6]->SetHint(rowing != 0 ? GB("无水手划") : GB("用水手划"));
      CtrlSend(42, OneByte(rowing != 0 ? 1 : 2));
      return;
    case 7: {
      const int32_t slot = FindCrewSlot(CtrlOwnId());
      const uint8_t job = slot != 0 ? crew[static_cast<size_t>(slot)].job : 0;
      // A captain who also acts as repairer uses ownRepairJob; for everyone else the job comes
      // from their crew slot, and a person without a slot counts as job 0.
      const uint8_t ownJob = OwnIsCaptain() && repairer ? ownRepairJob : job;
      if (ownJob >= 20 && ownJob <= 26) {
        // Job codes 20 to 26 stand for rooms 1 to 7, so job 23 gives room 4. The room travels as
        // the question's tag and comes back to RepairAnswer, so nothing has to be remembered in
        // the window meanwhile.
        const int32_t room = ownJob - 19;
        if (HudServices != nullptr)
          HudServices->AskWithTag(room, GB("你现在要修复船只吗？"), [](bool ok, int32_t tag) {
            if (dox_CtrlBoat != nullptr) dox_CtrlBoat->RepairAnswer(ok, tag);
          });
        return;
      }
      PostTicker(OwnIsCaptain() ? GB("船内没有修复室或修复室已满") : GB("你担任的工作不是修复师"));
      return;
    }
    case 8:
      if (scene == kSeaHallScene) {
        PostTicker(GB("特殊场景不能使用此指令"));
        return;
      }
      if (qo_Cursor != nullptr) {
        ShowShipCursor(49, "cursor\\cur54_02.ani");
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          if (dox_CtrlBoat != nullptr) dox_CtrlBoat->LandTargetClick();
        });
      }
      return;
    default:
      return;
  }
}

void TDox_CtrlBoat::ShowShipCursor(int32_t slot, const char* path) {
  // The picture is loaded into the slot before the cursor switches to it, as the slot number
  // doubles as the cursor kind.
  ScreenCursors().LoadSlot(slot, ResourceRoot + path);
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(slot);
}

void TDox_CtrlBoat::RepairAnswer(bool ok, int32_t room) {
  // The range is checked again because the tag has been through the question box. The message is
  // five bytes: the ship id in four, then the room.
  if (!ok || room < 1 || room > 7) return;
  CtrlSend(23, Int32ToLeBytes(CtrlShipId()) + OneByte(static_cast<uint8_t>(room)));
}

void TDox_CtrlBoat::BoardTargetClick() {
  const TDox_Boat* target = BoatUnderPointer();
  const TDox_Boat* own = CtrlOwnShip();
  if (target == nullptr || own == nullptr) return;
  if (std::abs(target->x - own->x) > kBoardReach || std::abs(target->y - own->y) > kBoardReach) {
    PostTicker(GB("船只太远，无法肉搏"));
    return;
  }
  // The own ship is always within reach of itself, so it has to be excluded here by pointer. Class
  // 7, the ghost ship, falls outside 1 to 6, and a click on it sends nothing.
  if (target->shipClass >= 1 && target->shipClass <= 6 && target != own)
    CtrlSend(33, Int32ToLeBytes(target->id));
}

void TDox_CtrlBoat::AidTargetClick() {
  const TDox_Boat* target = BoatUnderPointer();
  if (target == nullptr || target == CtrlOwnShip()) return;
  const bool known = Dox_BoatManager != nullptr && Dox_BoatManager->FindBoatIndex(target->id) >= 0;
  // The target is recorded before the speed check, so aidTarget also names a ship whose request
  // was turned down for moving.
  aidTarget = target->id;
  if (known && target->speedX != 0 && target->speedY != 0) {
    PostTicker(GB("对方船要在停泊状态"));
    return;
  }
  if (known) CtrlSend(43, Int32ToLeBytes(target->id));
}

void TDox_CtrlBoat::LandTargetClick() {
  // The cursor is put down before any check, so a refused landing also ends the carry and the
  // command must be chosen again.
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  const TDox_Boat* own = CtrlOwnShip();
  if (own == nullptr || qo_MenuHandler == nullptr) return;
  // The pointer is in screen pixels and the ships are in map pixels, so the view's corner is
  // added: pointer 300 with the view at 1200 gives map x 1500.
  const int32_t x = qo_MenuHandler->MouseX() + (qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0);
  const int32_t y = qo_MenuHandler->MouseY() + (qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0);
  if (std::abs(x - own->x) > kLandReach || std::abs(y - own->y) > kLandReach) {
    PostTicker(GB("距离太远，无法登陆"));
    return;
  }
  // The first test takes map pixels, the second takes cells of 16 pixels, so x 1500 becomes cell
  // 93. A place failing either test is ignored without a message.
  if (SceneServices == nullptr || !SceneServices->IsTileFlagged(x, y) ||
      SceneServices->IsTileCellBlocked(x / 16, y / 16))
    return;
  CtrlSend(52, Int16ToLeBytes(static_cast<uint16_t>(x)) + Int16ToLeBytes(static_cast<uint16_t>(y)));
  PostTicker(GB("登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海"));
}

// --- Keys ------------------------------------------------------------------------------------------

bool TDox_CtrlBoat::HandleShipKey(uint16_t key) {
  const bool focused = qo_MenuHandler != nullptr && qo_MenuHandler->focused == this;
  if (focused && (key == 'A' || key == 'D')) {
    // The helm has 16 directions and wraps round: A at 1 goes to 16, D at 16 goes to 1. The wind
    // is then worked in, and headingPending marks a turn that has been chosen but not yet applied.
    helmHeading =
        key == 'A' ? (helmHeading <= 1 ? 16 : helmHeading - 1) : (helmHeading >= 16 ? 1 : helmHeading + 1);
    effectiveHeading = EffectiveHeading(helmHeading, windSector);
    headingPending = 1;
    return true;
  }
  if (key >= kKeyF1 && key <= kKeyF6) {
    // F1 to F6 map to commands 1 to 6, so F3 (114) runs command 3. The same captain and state
    // checks apply as for the buttons.
    RunCommand(key - kKeyF1 + 1);
  } else if (key == kKeyEnter) {
    ApplyHeading();
  } else if (key == kKeySpace) {
    Aim();
  } else {
    // An empty field is left empty rather than being read as 0. The keys step by one and stop at
    // 85 going up and 15 going down.
    if (!rangeEditor->Text().empty()) {
      const int32_t value = std::atoi(rangeEditor->Text().c_str());
      if (key == 'W' && value < 85) rangeEditor->SetText(Format("%d", value + 1));
      if (key == 'S' && value > 15) rangeEditor->SetText(Format("%d", value - 1));
    }
    if (key == 'C') {
      LoadGun();
    } else if (focused || (OwnPersonOrNull() != nullptr && OwnPersonOrNull()->Action == 2)) {
      if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(talkLine);
    }
  }
  return focused;
}

void TDox_CtrlBoat::KeyDown(uint16_t key, TShiftState /*shift*/) {
  HandleShipKey(key);
}

// --- Talk line and channel ---------------------------------------------------------------------------

void TDox_CtrlBoat::OpenChannelList() {
  if (channelPop != nullptr) ShowPopupAt(channelPop, 0, 0);
}

void TDox_CtrlBoat::SetChannel(int32_t index) {
  SetSeaChannel(*channelButton, talkLine, index);
}

void TDox_CtrlBoat::SelectChannel(int32_t index) {
  SelectSeaChannel(*channelButton, talkLine, index);
}

void TDox_CtrlBoat::SetWhisperTarget(int32_t playerId) {
  const Tqo_Player* player =
      playerId != 0 && qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(playerId) : nullptr;
  // An id of 0 or a player who is not known leaves the present target and channel as they are.
  if (player == nullptr) return;
  if (qo_ControlForm != nullptr) qo_ControlForm->whisperTarget = playerId;
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(GB("交谈对象设为 ") + player->GetName(), 3, -1, true);
  // Channel 1 is the whisper channel, so choosing a person also switches the talk line to it.
  SetChannel(1);
}

void TDox_CtrlBoat::SetWhisperTargetByName(const std::string& name) {
  const int32_t index = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  if (player == nullptr) {
    PostTicker(GB(" 不在游戏中"));
    return;
  }
  SetWhisperTarget(player->Id);
}

// --- Boarding and closing ----------------------------------------------------------------------------

void TDox_CtrlBoat::MarkAnchored() {
  anchorFlag = 1;
  commandButtons[2]->SetHint(GB("起锚"));
}

void TDox_CtrlBoat::StartBoardingBattle(int32_t firstId, int32_t secondId) {
  // The anchoring, its message and the dropping of the cursor come before the ships are looked up,
  // so they take effect even when no battle can be started below.
  MarkAnchored();
  CtrlSend(40, OneByte(2));
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
  TDox_BoatManager* manager = Dox_BoatManager;
  const TDox_Boat* first = manager != nullptr ? manager->GetBoat(manager->FindBoatIndex(firstId)) : nullptr;
  const TDox_Boat* second = manager != nullptr ? manager->GetBoat(manager->FindBoatIndex(secondId)) : nullptr;
  // Both ships must be known: their classes give the battle.
  if (first == nullptr || second == nullptr) {
    WriteErrorLog(Format("boarding battle %d against %d: a ship is not known", firstId, secondId));
    return;
  }
  // The battle number depends on the order of the classes passed, own ship first, whichever side
  // started the boarding. If the first id is not the own ship, the second is taken as own.
  const bool firstIsOwn = firstId == CtrlShipId();
  const TDox_Boat& own = firstIsOwn ? *first : *second;
  const TDox_Boat& other = firstIsOwn ? *second : *first;
  const int32_t number = BoardingBattleNumber(own.shipClass, other.shipClass);
  // 0 means the pair of classes has no battle, and neither the pending request nor the start
  // message is made.
  if (number == 0) {
    WriteErrorLog(
        Format("boarding battle of ship classes %d and %d has no number", own.shipClass, other.shipClass));
    return;
  }
  TBattleRequest request;
  request.Byte1 = 1;
  request.Kind = 8;
  request.Byte2 = 1;
  request.Byte3 = 1;
  request.Byte4 = 0;
  request.Byte5 = 1;
  request.Place = number;
  request.RandomTag = static_cast<int32_t>(Random(kBoardingTagRange));
  // The request is stored before the message goes out, so it is already in place when an answer
  // arrives, and both carry the same random tag.
  if (BattleServices != nullptr) BattleServices->SetPendingRequest(request);
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendStartBattle(static_cast<uint32_t>(secondId), request.Byte1, request.Byte3,
                                  request.Byte2, request.Kind, request.Byte4, request.Byte5,
                                  static_cast<uint32_t>(request.Place),
                                  static_cast<uint32_t>(request.RandomTag), 0, 0);
}

void TDox_CtrlBoat::NoteState(const char* line) const {
  NoteStateLine(line, Format("shown %d panel %d cursor %d balls %d flash %d", visible ? 1 : 0,
                             qo_ControlForm != nullptr && qo_ControlForm->visible ? 1 : 0,
                             qo_Cursor != nullptr ? qo_Cursor->cursorKind : 0, ammo[1], flashFrame));
}

void TDox_CtrlBoat::CloseWindow() {
  if (Dox_BoatManager != nullptr) Dox_BoatManager->ClearCrewMarks();
  if (Tqo_Man* own = OwnPersonOrNull()) own->ShipId = 0;
  if (qo_Role != nullptr) qo_Role->ShipCartValue = 0;
  // The main control panel is brought back here, and before the state line below, which records
  // whether it is visible.
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(true);
  if (CtrlCrewWindows.closeWithShip) CtrlCrewWindows.closeWithShip();
  NoteStateLine("ship-control-closed",
                Format("panel %d", qo_ControlForm != nullptr && qo_ControlForm->visible ? 1 : 0));
  // This deletes the window the method is running on, so it must stay the last statement and no
  // member may be used after it.
  FreeCtrlBoat();
}

TDox_CtrlBoat& EnsureCtrlBoat() {
  if (dox_CtrlBoat == nullptr) {
    // The global is set only once the constructor has returned, so code running during
    // construction still finds it null. Focus comes after registration, as the window manager is
    // the one that gives it.
    dox_CtrlBoat = new TDox_CtrlBoat;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(dox_CtrlBoat);
    dox_CtrlBoat->Focus();
  }
  return *dox_CtrlBoat;
}

void FreeCtrlBoat() {
  TDox_CtrlBoat* window = dox_CtrlBoat;
  if (window == nullptr) return;
  // The global is cleared first, so anything that runs during removal or destruction sees no
  // window instead of a half-destroyed one. The window then leaves the manager before it is
  // deleted, so the manager keeps no pointer to freed memory.
  dox_CtrlBoat = nullptr;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->RemoveWindow(window);
  delete window;
}

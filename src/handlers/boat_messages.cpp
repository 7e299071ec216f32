// Message 186, the boats: the shipyard and its ship builder, the ship choice, supply and harbour windows,
// the ships at sea with their durability, boarding invitations, cannon fire and hits, repair, supplies
// and sale. Each sub-code has its own routine; the windows and the sea-scene manager belong to the sea
// voyage, reached through its services.
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "handlers/sea_zone_messages.h"
#include "link/msg_sender.h"
#include "media/sound_player.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// One boat message: the stage controller, the whole body (sub-code included) for the windows that read
// it themselves, and a reader set after the sub-code.
struct TBoatMessage {
  // The stage outlives the message. Callbacks such as the one in BoardingInvitation may keep a
  // reference to it, but not to this struct.
  Tqo_StageCtrl& stage;
  // A reference to the dispatched body, with the sub-code still at index 0, so the receiving
  // window can tell the sub-codes apart by itself.
  const std::string& whole;
  // Shares the bytes of `whole` without copying them. Reading here moves only this reader and
  // leaves `whole` complete.
  TBodyReader reader;
};

// Shot positions travel as unsigned words raised by this amount, so points left of or above the
// origin can be sent: 29900 stands for -100, 30120 for 120.
constexpr int32_t kShotOffset = 30000;
// Subtracted from a map point to get the view's origin, which places that point 403 pixels right
// of and 246 below the view's corner.
constexpr int32_t kViewOffsetX = 403;
constexpr int32_t kViewOffsetY = 246;
// Valid slots are 0..6; ShipFires refuses 7 and above.
constexpr uint8_t kAmmunitionSlots = 7;
constexpr uint8_t kRefuseInvitation = 2;
constexpr uint16_t kSwitchedListKind = 156;

// Ships are numbered by their captain's person id, so comparing a ship number with this value
// tells whether the ship is the own one. Without a role the result is 0.
int32_t BoatOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

bool IsHarbourScene(uint16_t scene) {
  return scene >= 9853 && scene <= 9856;
}

// Scene 0 stands for no scene controller. It is no harbour scene and has no row in kHarbourPoints,
// so the callers fall through to their defaults.
uint16_t CurrentSceneId() {
  return qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneId : 0;
}

// 0 means no current ship, also when the sea services are absent; callers must rule out ship
// number 0 before comparing with it.
int32_t CurrentShip() {
  return SeaServices != nullptr ? SeaServices->CurrentShipNumber() : 0;
}

// The own person stands on the deck of the current ship.
bool OwnOnCurrentDeck(int32_t shipId) {
  const Tqo_Man* own = OwnPersonOrNull();
  // The test for 0 comes first because CurrentShip() is 0 when there is no ship, and a message's
  // ship number 0 would otherwise match it.
  return shipId != 0 && shipId == CurrentShip() && own != nullptr && own->OnDeck != 0;
}

// Takes the captain's id as the ship number; ShipsInPort passes 0 to clear it once the ship has
// left the sea.
void SetOwnShip(int32_t shipId) {
  if (qo_Role != nullptr) qo_Role->ShipCartValue = shipId;
}

// Takes the new total as the server sends it, not a difference. A caller that needs the amount
// spent must work it out before calling this.
void SetOwnMoneyTo(int32_t money) {
  if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
}

// 1: the shipyard has room (the builder reads the whole body); 2 the yard is full; 3 three ships held.
void ShipyardResult(TBoatMessage& m) {
  const uint8_t result = m.reader.Byte();
  // The builder gets `whole`, not the rest of the reader, so the result byte read above is still
  // there for it. The flag is true for sub-codes 1 and 2 and false for the later steps.
  if (result == 1 && SeaServices != nullptr) SeaServices->ShipBuilderHandle(m.whole, true);
  if (result == 2) PostTicker(GB("造船厂已客满，请稍待！"));
  if (result == 3) PostTicker(GB("每人最多只能拥有三艘船"));
}

void ShipBuilderOpens(TBoatMessage& m) {
  if (SeaServices != nullptr) SeaServices->ShipBuilderHandle(m.whole, true);
}

void ShipBuilderStep(TBoatMessage& m) {
  if (SeaServices != nullptr) SeaServices->ShipBuilderHandle(m.whole, false);
}

void ShipChoiceFirst(TBoatMessage& m) {
  const std::string text = m.reader.Rest();
  // An empty rest means that no ship is listed, and only the notice appears. Otherwise mode 1
  // opens just when no choice window exists; unlike ReopenShipChoice, this routine leaves an open
  // one as it is.
  if (text.empty()) {
    PostTicker(GB("你没有任何船只"));
    return;
  }
  if (SeaServices != nullptr && !SeaServices->ShipChoicePresent()) SeaServices->OpenShipChoice(1, text);
}

// A new ship choice window in the mode replaces an open one.
void ReopenShipChoice(int32_t mode, const std::string& text) {
  if (SeaServices == nullptr) return;
  // The old window is closed first, so its mode and list cannot remain beside the new ones.
  if (SeaServices->ShipChoicePresent()) SeaServices->CloseShipChoice();
  SeaServices->OpenShipChoice(mode, text);
}

void ShipChoiceMode2(TBoatMessage& m) {
  ReopenShipChoice(2, m.reader.Rest());
}
void ShipChoiceMode3(TBoatMessage& m) {
  ReopenShipChoice(3, m.reader.Rest());
}
void ShipChoiceMode5(TBoatMessage& m) {
  ReopenShipChoice(5, m.reader.Rest());
}
void ShipChoiceMode6(TBoatMessage& m) {
  ReopenShipChoice(6, m.reader.Rest());
}

// Mode 7 when the general list window's value list starts with 156, else mode 4.
void ShipChoiceByList(TBoatMessage& m) {
  int32_t first = 0;
  const bool listed = ListWindowServices != nullptr && ListWindowServices->FirstListValue(first);
  // `listed` guards `first`, which stays 0 when there is no list window or no value. A first value
  // of 156 gives mode 7; any other value, or none, gives mode 4.
  ReopenShipChoice(listed && first == kSwitchedListKind ? 7 : 4, m.reader.Rest());
}

// Shared by many sub-codes, which the control tells apart by the first byte of `whole`; nothing is
// read from the reader here.
void ShipControlMessage(TBoatMessage& m) {
  if (SeaServices != nullptr) SeaServices->ShipControlHandle(m.whole);
}

void ShipControlIfPresent(TBoatMessage& m) {
  // Sub-code 61 is dropped while no control window exists, whereas ShipControlMessage hands its
  // body over in either case.
  if (SeaServices != nullptr && SeaServices->ShipControlWindow() != nullptr)
    SeaServices->ShipControlHandle(m.whole);
}

void BoardingInvitation(TBoatMessage& m) {
  const int32_t inviterId = m.reader.Long();
  const std::string shipName = m.reader.Rest();
  // An inviter missing from the player directory leaves the name empty; the invitation is still
  // asked or refused by id.
  const Tqo_Player* inviter = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(inviterId) : nullptr;
  const std::string name = inviter != nullptr ? inviter->GetName() : std::string();
  // During a battle no question is shown and the refusal goes out at once, as ship command 14 with
  // the inviter's id in four little-endian bytes and then 2. Inviter 258 gives the bytes 2, 1, 0,
  // 0, 2.
  if (BattleServices != nullptr && BattleServices->InBattle()) {
    if (qo_MsgSender != nullptr) {
      qo_MsgSender->SendShipCmd(
          14, Int32ToLeBytes(inviterId) + std::string(1, static_cast<char>(kRefuseInvitation)));
    }
    return;
  }
  if (HudServices == nullptr) return;
  // The callback captures the stage itself rather than `m`, which is a local of BoatRow and is
  // gone once the handler returns. The inviter's id travels as the tag and comes back with the
  // answer.
  Tqo_StageCtrl& stage = m.stage;
  HudServices->AskWithTag(inviterId,
                          name + GB("邀请你上「") + shipName + GB("」号，你是否愿意跟他(她)一起冒险？"),
                          [&stage](bool ok, int32_t tag) { stage.AnswerBoatInvitation(ok, tag); });
}

void ShipInfo(TBoatMessage& m) {
  const std::string text = m.reader.Rest();
  if (SeaServices != nullptr && SeaServices->ShipManagerPresent()) SeaServices->HandleShipInfo(text);
}

// The own character's ship sets out, or the own character boards another's ship (ship s).
void SailOut(TBoatMessage& m) {
  // All fields are read before any state changes, so a message cut short cannot leave the
  // character halfway between two scenes.
  const int32_t shipId = m.reader.NonNegativeLong();
  const uint8_t kind = m.reader.Byte();
  const std::string captain = m.reader.ShortText();
  const std::string controlState = m.reader.Rest();
  const uint16_t scene = CurrentSceneId();
  const uint8_t sceneMode = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : 0;
  const bool ownShip = shipId == BoatOwnId();
  int32_t x = 0;
  int32_t y = 0;
  uint16_t landingScene = scene;
  // The cursor's sail target counts only for the own ship on an open tile map outside the
  // harbours. In the other cases the harbour table gives the point; a scene it does not list
  // leaves x and y at 0 and landingScene unchanged. Scene 10100 gives point 10089, 865 and landing
  // scene 9813.
  if (IsHarbourScene(scene) || !ownShip || sceneMode != smTileMap) {
    GetHarbourPoint(scene, x, y, landingScene);
  } else if (qo_Cursor != nullptr) {
    x = qo_Cursor->sailTargetX;
    y = qo_Cursor->sailTargetY;
  }
  if (!ownShip && qo_SceneCtrl != nullptr) {
    // Saved before SceneMode is overwritten below, so the mode from before boarding is kept. It is
    // saved even when the scene itself does not change.
    qo_SceneCtrl->SavedMode = sceneMode;
    // Boarding from a scene map or a harbour needs a scene change; on any other map the character
    // stays in the scene it is in.
    if (sceneMode == smSceneMap || IsHarbourScene(scene)) {
      qo_SceneCtrl->ResetSceneInput();
      qo_SceneCtrl->EnterScene(landingScene);
      if (qo_MenuHandler != nullptr) qo_MenuHandler->SetHover(nullptr);
      if (qo_MapCtrl != nullptr) {
        // Set after EnterScene, for the new scene's coordinates: landing at 10089, 865 puts the
        // view's origin at 9686, 619.
        qo_MapCtrl->ViewX = x - kViewOffsetX;
        qo_MapCtrl->ViewY = y - kViewOffsetY;
      }
      if (Tqo_Man* own = OwnPersonOrNull()) own->ShipId = shipId;
      qo_SceneCtrl->SceneMode = smTileMap;
      qo_SceneCtrl->SceneLoading = 0;
    }
  }
  // The scene change above does not depend on the sea services; everything from here on does.
  if (SeaServices == nullptr) return;
  SeaServices->EnsureBoatManager();
  SeaServices->SetCurrentShipNumber(shipId);
  // Both at 0 means that neither the table nor the cursor gave a place, so the ship appears where
  // the own person stands.
  if (x == 0 && y == 0) {
    if (const Tqo_Man* own = OwnPersonOrNull()) {
      x = own->GetX();
      y = own->GetY();
    }
  }
  // AddShip takes y before x. Both durability values start at 0 because this message carries none;
  // ShipList and DurabilityChanged bring them.
  SeaServices->AddShip(shipId, kind, 0, 0, y, x, captain);
  SetOwnShip(shipId);
  // The state is loaded before either branch shows the control, and it needs the ship's kind as
  // well as the text.
  SeaServices->LoadShipControlState(controlState, kind);
  // The flag for ShowShipControl is false for the captain and true for a passenger, who also loses
  // the normal control panel and is marked as boarded.
  if (ownShip) {
    SeaServices->ShowShipControl(false);
  } else {
    if (HudServices != nullptr) HudServices->HideControlPanel();
    SeaServices->SetBoarded();
    SeaServices->ShowShipControl(true);
  }
  // The ship number doubles as the captain's player id, so the directory can supply the name. If
  // the player is unknown, no captain name is set here.
  if (const Tqo_Player* holder =
          qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(shipId) : nullptr) {
    SeaServices->SetCaptainName(holder->GetName());
  }
}

void ShipRepaired(TBoatMessage& m) {
  const int32_t money = m.reader.NonNegativeLong();
  // The cost is the old money less the new total, so it must be taken before SetOwnMoneyTo
  // replaces the old value: 5000 held and 4200 sent gives 800.
  const int64_t paid = static_cast<int64_t>(qo_Role != nullptr ? qo_Role->Money : 0) - money;
  PostTicker(GB("整艘船已修复好") + Format("%lld", static_cast<long long>(paid)));
  SetOwnMoneyTo(money);
}

void SupplyWindow(TBoatMessage& m) {
  const std::string text = m.reader.Rest();
  if (SeaServices != nullptr) SeaServices->OpenSupplyWindow(text);
}

void Supplied(TBoatMessage& m) {
  const int32_t money = m.reader.NonNegativeLong();
  // The total is set before the result byte is looked at, so it takes effect after a failed supply
  // too.
  SetOwnMoneyTo(money);
  PostTicker(m.reader.Byte() == 1 ? GB("补给成功") : GB("补给失败"));
}

void ShipSold(TBoatMessage& m) {
  SetOwnMoneyTo(m.reader.NonNegativeLong());
  PostTicker(GB("卖船成功"));
}

void ShipFires(TBoatMessage& m) {
  TBodyReader& r = m.reader;
  const int32_t shipId = r.NonNegativeLong();
  const uint8_t a = r.Byte();
  const uint16_t projectile = r.Word();
  const uint16_t targetX = r.Word();
  const uint16_t targetY = r.Word();
  const uint8_t b = r.Byte();
  const uint8_t slot = r.Byte();
  const uint8_t c = r.Byte();
  // The control window holds seven ammunition slots.
  if (slot >= kAmmunitionSlots) throw ERangeError();
  TSeaServices* sea = SeaServices;
  if (sea == nullptr || !sea->ShipManagerPresent()) return;
  bool ownAimed = false;
  // Ammunition and the armed value belong to the own control window, so shots of other ships are
  // only drawn.
  if (shipId == sea->CurrentShipNumber()) {
    sea->UseAmmunition(slot);
    const int32_t armed = sea->ArmedValue();
    // 0 means nothing is armed. Otherwise the armed value is nine above the byte sent: a byte of 1
    // matches an armed value of 10. Only a match marks the shot as the own one.
    if (armed != 0 && armed == a + 9) {
      sea->MarkFired();
      ownAimed = true;
    }
  }
  sea->FireShot(shipId, targetX, c, ownAimed, b, slot, projectile, targetY);
  // The shot is added wherever it goes, but its sound plays only when the target point is in view.
  if (sea->IsPointInView(targetX, targetY)) PlaySoundEffect("Ammu09", true);
}

void ShotLands(TBoatMessage& m) {
  TBodyReader& r = m.reader;
  const uint16_t projectile = r.Word();
  const int32_t x = r.Word() - kShotOffset;
  const int32_t y = r.Word() - kShotOffset;
  const int32_t hitShip = r.NonNegativeLong();
  const uint8_t a = r.Byte();
  const uint8_t b = r.Byte();
  TSeaServices* sea = SeaServices;
  // A landing outside the view shows and plays nothing, and the hit flag at the end is not set for
  // it either.
  if (sea == nullptr || !sea->ShipManagerPresent() || !sea->IsPointInView(x, y)) return;
  // Ship number 0 means that no ship was hit; the tile at the point then decides between the two
  // effects and their sounds.
  if (hitShip != 0) {
    sea->ShowHit(projectile, a, b, hitShip, y, x);
  } else if (SceneServices != nullptr && SceneServices->IsTileFlagged(x, y)) {
    sea->AddEffect(projectile, 2, x - 105, y - 185);
    PlaySoundEffect("Ammu01", true);
  } else {
    sea->AddEffect(projectile, 4, x - 25, y - 80);
    PlaySoundEffect("Ammu02", true);
  }
  // False for a miss, since OwnOnCurrentDeck rejects ship number 0; no further test of hitShip is
  // needed.
  if (OwnOnCurrentDeck(hitShip)) {
    sea->SetHitFlag();
    PlaySoundEffect("Ammu01", true);
  }
}

void DurabilityChanged(TBoatMessage& m) {
  const int32_t shipId = m.reader.Long();
  const uint16_t durability = m.reader.Word();
  if (SeaServices != nullptr) SeaServices->SetShipDurability(shipId, durability);
}

// The parking point of a harbour, where listed ships wait unseen.
bool AtParkingPoint(uint16_t scene, uint16_t x, uint16_t y) {
  // The harbours share their parking points in pairs. Both coordinates must match exactly; one
  // pixel off and the ship is shown.
  if (scene == 9853 || scene == 9854) return x == 980 && y == 1127;
  if (scene == 9855 || scene == 9856) return x == 1056 && y == 1104;
  return false;
}

void ShipList(TBoatMessage& m) {
  TSeaServices* sea = SeaServices;
  if (sea == nullptr) return;
  // The manager must exist before the records are read, because each of them may look up or add a
  // boat.
  sea->EnsureBoatManager();
  const uint16_t scene = CurrentSceneId();
  int32_t lastShip = 0;
  ReadRecordsUntilEmpty(m.reader, [&](TBodyReader& r) {
    const int32_t shipId = r.NonNegativeLong();
    const uint8_t kind = r.Byte();
    const std::string name = r.ShortText();
    const uint16_t maxDurability = r.Word();
    const uint16_t durability = r.Word();
    const uint16_t x = r.Word();
    const uint16_t y = r.Word();
    // Noted before the parking test, so an own ship that is parked and skipped still counts when
    // it ends the list.
    lastShip = shipId;
    if (AtParkingPoint(scene, x, y)) return;
    // A known ship gets new durability values only; its position is left alone, and x and y serve
    // just for ships being added. The current ship's values go to its own display as well.
    if (sea->FindBoatIndex(shipId) >= 0) {
      sea->SetDurability(shipId, durability, maxDurability);
      if (shipId == sea->CurrentShipNumber()) sea->SetCurrentShipDurability(durability, maxDurability);
    } else {
      sea->AddShip(shipId, kind, maxDurability, durability, y, x, name);
    }
  });
  // Only the last record decides this: an own ship listed earlier, with another one after it, does
  // not count.
  const bool ownLast = lastShip != 0 && lastShip == BoatOwnId();
  if (sea->ShipControlWindow() == nullptr) {
    // A missing scene controller is treated like a tile map.
    const bool tileMap = qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneMode == smTileMap;
    sea->CreateShipControlAfterList(ownLast || tileMap);
  }
  if (scene == 9857 && ownLast) ReloadSeaZoneEquipment();
}

void ShipRemoved(TBoatMessage& m) {
  const int32_t shipId = m.reader.Long();
  // The current ship is never removed here, as the own character may be on it; it leaves through
  // ShipsInPort.
  if (SeaServices != nullptr && shipId != SeaServices->CurrentShipNumber()) SeaServices->RemoveShip(shipId);
}

void ShipFlag(TBoatMessage& m) {
  const int32_t shipId = m.reader.NonNegativeLong();
  const uint8_t flag = m.reader.Byte();
  if (SeaServices != nullptr && shipId != SeaServices->CurrentShipNumber())
    SeaServices->SetShipFlag(shipId, flag == 1);
}

// Each listed ship leaves the sea at its point (the ship manager shows the wreck 70 pixels lower); on the
// current ship the own character's ride ends when it stands on the deck, and the ship is its own no more.
void ShipsInPort(TBoatMessage& m) {
  ReadRecordsUntilEmpty(m.reader, [&m](TBodyReader& r) {
    const int32_t shipId = r.Long();
    // The skipped byte, text and last byte must still be read, or the next record would start in
    // the wrong place.
    r.Skip(1);
    r.ShortText();
    const uint16_t x = r.Word();
    const uint16_t y = r.Word();
    r.Skip(1);
    // Worked out before EndRide and ShipLeaves, so whatever they do to the current ship cannot
    // change the decision to clear the own ship below.
    const bool current = shipId != 0 && shipId == CurrentShip();
    if (OwnOnCurrentDeck(shipId)) m.stage.EndRide();
    if (SeaServices != nullptr) SeaServices->ShipLeaves(shipId, x, y);
    if (current) SetOwnShip(0);
  });
}

// A boarding fight of the own ship starts against the other captain's ship.
void CrewValue(TBoatMessage& m) {
  const int32_t playerId = m.reader.Long();
  const int32_t otherId = m.reader.Long();
  // Fights of other players' ships are ignored.
  if (SeaServices != nullptr && playerId == BoatOwnId()) SeaServices->SetCrewValue(playerId, otherId);
}

void PersonsAboard(TBoatMessage& m) {
  ReadRecordsUntilEmpty(m.reader, [](TBodyReader& r) {
    const int32_t personId = r.Long();
    const bool aboard = r.Byte() == 1;
    Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
    // Leaves only this record: its five bytes are already read, so the loop goes on with the next
    // person.
    if (person == nullptr) return;
    person->OnDeck = aboard ? 1 : 0;
    if (person->ChildFollows != 0 && CompanionServices != nullptr) {
      // A following child is numbered by its parent's id plus a fixed offset and goes aboard or
      // ashore together with the parent.
      CompanionServices->SetChildAboard(personId + Tqo_Man::kChildIdOffset, aboard);
    }
  });
}

void ServerShips(TBoatMessage& m) {
  // Tested once up front, because the record routine below uses SeaServices without a test of its
  // own.
  if (SeaServices == nullptr) return;
  SeaServices->EnsureBoatManager();
  ReadRecordsUntilEmpty(m.reader, [](TBodyReader& r) { SeaServices->LoadServerShip(r.Bytes(14)); });
}

void ServerShipsGone(TBoatMessage& m) {
  ReadRecordsUntilEmpty(m.reader, [](TBodyReader& r) {
    // Read before the test, so the reader moves on to the next record even without sea services.
    const std::string record = r.Bytes(4);
    if (SeaServices != nullptr) SeaServices->RemoveServerShip(record);
  });
}

void ServerShipTarget(TBoatMessage& m) {
  const int32_t shipId = m.reader.Long();
  const int32_t value = m.reader.Long();
  if (SeaServices != nullptr) SeaServices->SetServerShipTarget(shipId, value);
}

void Consigned(TBoatMessage& m) {
  PostTicker(m.reader.Byte() == 1 ? GB("寄卖成功") : GB("寄卖失败"));
}

void HarbourMenu(TBoatMessage& m) {
  if (SeaServices != nullptr) SeaServices->OpenHarbourMenu(m.reader.Rest());
}

void HarbourList(TBoatMessage& m) {
  // List and details only update the menu opened by sub-code 104; without it they are dropped.
  if (SeaServices != nullptr && SeaServices->HarbourMenuPresent())
    SeaServices->UpdateHarbourList(m.reader.Rest());
}

void HarbourDetails(TBoatMessage& m) {
  if (SeaServices != nullptr && SeaServices->HarbourMenuPresent())
    SeaServices->UpdateHarbourDetails(m.reader.Rest());
}

void HarbourChoice(TBoatMessage& m) {
  // Passes 107, this row's own sub-code, as the second value, where the plain choice lists pass 0.
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(181, 107, m.reader.Rest());
}

// A boat routine as a row's handler: the message read past its sub-code.
template <void (*Routine)(TBoatMessage&)>
void BoatRow(THandlerContext& ctx, std::string& body) {
  // substr(1) would throw on an empty body, which HandleBoatMessage has already turned away. A
  // body of the sub-code alone gives an empty reader. The reader views the body's bytes, so the
  // body must not change while the routine runs.
  TBoatMessage message{ctx.stage, body, TBodyReader(std::string_view(body).substr(1))};
  Routine(message);
}

// The routine of each sub-code; the sub-codes without a row are logged.
constexpr TSubCodeRow kBoatRows[] = {
    {1, "ShipyardResult", 0, BoatRow<ShipyardResult>},
    {2, "ShipBuilderOpens", 0, BoatRow<ShipBuilderOpens>},
    {3, "ShipBuilderStep", 0, BoatRow<ShipBuilderStep>, 13},
    {14, "ShipChoiceFirst", 0, BoatRow<ShipChoiceFirst>},
    {15, "ShipChoiceMode2", 0, BoatRow<ShipChoiceMode2>},
    {16, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {17, "BoardingInvitation", 0, BoatRow<BoardingInvitation>},
    {18, "ShipControlMessage", 0, BoatRow<ShipControlMessage>, 26},
    {27, "ShipInfo", 0, BoatRow<ShipInfo>},
    {30, "SailOut", 0, BoatRow<SailOut>},
    {31, "ShipControlMessage", 0, BoatRow<ShipControlMessage>, 33},
    {40, "ShipBuilderStep", 0, BoatRow<ShipBuilderStep>},
    {41, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {42, "ShipRepaired", 0, BoatRow<ShipRepaired>},
    {43, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {44, "ShipChoiceMode3", 0, BoatRow<ShipChoiceMode3>},
    {45, "SupplyWindow", 0, BoatRow<SupplyWindow>},
    {46, "Supplied", 0, BoatRow<Supplied>},
    {47, "ShipChoiceByList", 0, BoatRow<ShipChoiceByList>},
    {48, "ShipSold", 0, BoatRow<ShipSold>},
    {49, "ShipChoiceMode5", 0, BoatRow<ShipChoiceMode5>},
    {50, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {51, "ShipFires", 0, BoatRow<ShipFires>},
    {52, "ShotLands", 0, BoatRow<ShotLands>},
    {53, "DurabilityChanged", 0, BoatRow<DurabilityChanged>},
    {54, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {60, "ShipList", 0, BoatRow<ShipList>},
    {61, "ShipControlIfPresent", 0, BoatRow<ShipControlIfPresent>},
    {62, "ShipRemoved", 0, BoatRow<ShipRemoved>},
    {70, "ShipControlMessage", 0, BoatRow<ShipControlMessage>, 74},
    {75, "ShipFlag", 0, BoatRow<ShipFlag>},
    {76, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {77, "ShipsInPort", 0, BoatRow<ShipsInPort>},
    {80, "CrewValue", 0, BoatRow<CrewValue>},
    {81, "ShipControlMessage", 0, BoatRow<ShipControlMessage>},
    {82, "PersonsAboard", 0, BoatRow<PersonsAboard>},
    {83, "ShipChoiceMode6", 0, BoatRow<ShipChoiceMode6>},
    {100, "ServerShips", 0, BoatRow<ServerShips>},
    {101, "ServerShipsGone", 0, BoatRow<ServerShipsGone>},
    {102, "ServerShipTarget", 0, BoatRow<ServerShipTarget>},
    {103, "Consigned", 0, BoatRow<Consigned>},
    {104, "HarbourMenu", 0, BoatRow<HarbourMenu>},
    {105, "HarbourList", 0, BoatRow<HarbourList>},
    {106, "HarbourDetails", 0, BoatRow<HarbourDetails>},
    {107, "HarbourChoice", 0, BoatRow<HarbourChoice>},
};

// Where a ship sets out from a scene: the point, and the scene in which that point lies.
struct THarbourPoint {
  uint16_t scene;
  int32_t x;
  int32_t y;
  uint16_t seaScene;  // 0: the harbour scene itself
};

// Searched from the top by scene number, so each scene should stand here once. Scene 66 leads to
// 1318, 4869 in scene 9804, while harbour 9853 keeps its own scene because its last value is 0.
constexpr THarbourPoint kHarbourPoints[] = {
    {66, 1318, 4869, 9804},     {9853, 422, 800, 0},        {9854, 422, 800, 0},
    {9855, 422, 800, 0},        {9856, 422, 800, 0},        {10100, 10089, 865, 9813},
    {10110, 3984, 4848, 9804},  {10200, 11084, 8944, 9812}, {10300, 11708, 4875, 9823},
    {10400, 10300, 1945, 9801},
};

}  // namespace

// Returns false for an unlisted scene and then leaves all three outputs untouched; SailOut relies
// on this and sets its defaults beforehand.
bool GetHarbourPoint(uint16_t sceneId, int32_t& x, int32_t& y, uint16_t& scene) {
  for (const THarbourPoint& point : kHarbourPoints) {
    if (point.scene != sceneId) continue;
    x = point.x;
    y = point.y;
    scene = point.seaScene != 0 ? point.seaScene : sceneId;
    return true;
  }
  return false;
}

void HandleBoatMessage(THandlerContext& ctx, std::string& body) {
  if (body.empty()) return;
  // The cast keeps sub-codes above 127 positive where char is signed. The body goes on whole,
  // since BoatRow steps over the sub-code itself.
  DispatchSubCode(ctx, 186, static_cast<uint8_t>(body[0]), kBoatRows, body);
}

// Battle requests from the scene (the place of a fight, scripted battles of map objects, the limit
// records) and the battle state's set-up when the server starts an event, race or headquarters battle.
#include "scene/battle_setup.h"

#include <algorithm>
#include <cstring>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "link/msg_sender.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "scene/tile_map.h"
#include "services/actor_services.h"
#include "services/housing_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"

namespace {

// Added to an NPC's number to form its battle id, in PrepareBattleRequest as well as in
// PrepareRaceBattle.
constexpr int32_t kNpcIdBase = 100000000;
constexpr uint32_t kRandomTagRange = 113465536;  // tags 0..113,465,535
constexpr int32_t kSeaPlace = 990200;
constexpr int32_t kShipPlace = 990300;
// PrepareEventBattle ignores effect numbers from this value on.
constexpr int32_t kScriptedEffectLimit = 3200;
// Index into the battle limits of the byte that a request of kind 3 carries as Byte4.
constexpr size_t kLimitFlagByte = 16;
constexpr int32_t kSeatEntries = 12;

bool IsSeaScene(int32_t scene) {
  // Integer division makes this true for 9800 to 9899.
  return scene / 100 == 98;
}

// These three groups become 9601 to 9603 in RaceArenaGroup, so test the group as it was passed in:
// a mapped one no longer matches.
bool HeadquartersAlias(int32_t group) {
  return group >= 999901 && group <= 999903;
}

// A battle whose result is handled by the event pack's follow-ups.
bool IsScriptedFollowUpValue(int32_t valueH) {
  return valueH == 5 || valueH == 6 || valueH == 8;
}

}  // namespace

// Works in two steps: the scene mode picks kind and place, then the sea rule may overwrite both. A
// mode without a case leaves the request's kind and place as they came in.
void ApplyBattlePlace(TBattleRequest& request, const TBattlePlaceInputs& in) {
  switch (in.sceneMode) {
    case smTileMap:
      request.Kind = 4;
      request.Place = in.tileBackground;
      break;
    case smSceneMap:
      request.Kind = 1;
      // Zone 3 of scene 1201 gives place 120103.
      request.Place = in.nearestZone + in.scene * 100;
      break;
    case smHall:
      request.Kind = 5;
      request.Place = in.scene;
      break;
    default:
      break;
  }
  // Scene 1801 takes the sea place even when no sea request was made; the 98xx scenes need the
  // flag.
  if (in.scene == 1801 || (in.seaRequest && IsSeaScene(in.scene))) {
    request.Kind = 8;
    request.Place = kSeaPlace;
    // The scene is tested again because 1801 also gets here, and it keeps kSeaPlace whatever the
    // ship state.
    if (IsSeaScene(in.scene) && in.shipManagerPresent && (in.shipState == 1 || in.shipState == 2)) {
      request.Place = kShipPlace;
    }
  }
}

// Only whole records count, so a cut-off tail is dropped, and bytes beyond kArenaFileBytes are
// ignored. With size 0 the pointer is never read.
std::vector<TArenaPiece> ParseArenaFile(const uint8_t* bytes, size_t size) {
  std::vector<TArenaPiece> pieces;
  const size_t records = std::min(size, kArenaFileBytes) / kArenaRecordBytes;
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* record = bytes + i * kArenaRecordBytes;
    // A zero first byte marks an unused record; it is skipped and the records behind it still
    // count.
    if (record[0] != 0) pieces.push_back({record[0], record[1], record[2]});
  }
  return pieces;
}

// Expects the group already mapped by RaceArenaGroup. Kinds other than 11, 12 and 15 have no file
// and give an empty name, which ReadArenaFile answers with no pieces.
std::string ArenaFileName(int32_t battleKind, int32_t opponentGroup) {
  const char* stem = nullptr;
  if (battleKind == 15) stem = "dat\\Bomb";
  if (battleKind == 11 || battleKind == 12) stem = "dat\\NpcRace";
  if (stem == nullptr) return {};
  // The remainder turns the mapped groups into small file numbers: 9602 % 9600 = 2, so kind 11
  // reads NpcRace2.dat and kind 15 reads Bomb2.dat.
  return Format("%s%d.dat", stem, opponentGroup % 9600);
}

std::vector<TArenaPiece> ReadArenaFile(const std::string& gamePath) {
  const std::string path = ResolvePath(ResourceRoot, gamePath);
  if (gamePath.empty() || !DataFileExists(path)) return {};
  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(path);
    return ParseArenaFile(bytes.data(), bytes.size());
  } catch (const Exception&) {
    return {};  // an unreadable file is an empty arena, like a missing one
  }
}

// Strips folder and extension: the path built for battle 12 in RequestObjectBattle yields "12". A
// dot in front of the last backslash belongs to a folder and cuts nothing.
std::string BattleLimitEntryName(std::string_view path) {
  const size_t slash = path.rfind('\\');
  const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  const size_t dot = path.rfind('.');
  const size_t end = dot == std::string_view::npos || dot < start ? path.size() : dot;
  return std::string(path.substr(start, end - start));
}

bool ReadBattleLimits(Tqo_MrgFile& archive, std::string_view entryName, TBattleLimits& limits) {
  const int32_t entry = archive.IndexOfName(entryName);
  if (entry < 0) return false;
  // Reads into a local copy, so a short read leaves the caller's limits untouched;
  // RequestObjectBattle goes on using them after a failure.
  TBattleLimits read{};
  if (archive.ReadAt(entry, read.data(), static_cast<int32_t>(read.size()), 0) !=
      static_cast<int32_t>(read.size())) {
    return false;
  }
  limits = read;
  return true;
}

bool LoadBattleLimits(std::string_view path, TBattleLimits& limits) {
  // Opening an archive that does not exist would create it: look first.
  const std::string archivePath = ResolvePath(ResourceRoot, "rol\\Lim.mrg");
  if (!DataFileExists(archivePath)) return false;
  try {
    Tqo_MrgFile archive(archivePath);
    return ReadBattleLimits(archive, BattleLimitEntryName(path), limits);
  } catch (const Exception&) {
    return false;
  }
}

// Maps the server's opponent group to the number used for the floor, the arena file and the
// set-up. Groups without a mapping come back unchanged.
int32_t RaceArenaGroup(int32_t battleKind, int32_t opponentGroup) {
  if (battleKind == 13) {
    // 999902 - 999901 + 9601 = 9602.
    if (HeadquartersAlias(opponentGroup)) return opponentGroup - 999901 + 9601;
    if (opponentGroup == 13600) return 136;
    return opponentGroup;
  }
  // Kind 12 enters only with 999901 to 999903, so the cases from 999911 on apply to kinds 11 and
  // 15 alone.
  if (battleKind == 11 || battleKind == 15 || (battleKind == 12 && HeadquartersAlias(opponentGroup))) {
    switch (opponentGroup) {
      case 999901:
      case 999911:
        return 9601;
      case 999902:
      case 999912:
        return 9602;
      case 999903:
      case 999913:
        return 9603;
      case 999914:
        return 9604;
      case 999915:
        return 9605;
      default:
        break;
    }
  }
  return opponentGroup;
}

// --- The scene controller's requests.

TBattleRequest Tqo_SceneCtrl::FillBattleRequest(uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4, uint8_t b5,
                                                bool seaRequest) {
  TBattleRequest request;
  request.Byte1 = b1;
  request.Byte3 = b3;
  request.Byte2 = b2;
  TBattlePlaceInputs in;
  in.sceneMode = SceneMode;
  in.scene = SceneId;
  // Each lookup runs only in its own scene mode and with its services present; otherwise the input
  // keeps its default.
  if (SceneMode == smTileMap && Lir_Draw != nullptr && ActorServices != nullptr) {
    in.tileBackground = Lir_Draw->BattleBackgroundAt(ActorServices->OwnX(), ActorServices->OwnY(),
                                                     ActorServices->OwnFacing());
  }
  if (SceneMode == smSceneMap && VO_SceneHandle != nullptr && ActorServices != nullptr) {
    in.nearestZone = VO_SceneHandle->NearestZone(ActorServices->OwnX(), ActorServices->OwnY());
  }
  in.seaRequest = seaRequest;
  if (SeaServices != nullptr) {
    in.shipManagerPresent = SeaServices->ShipManagerPresent();
    in.shipState = SeaServices->CurrentShipState();
  }
  // The ship code's own sea scenes keep their place: 9851 always, 9852 without a ship manager.
  if (seaRequest && (SceneId == 9851 || (SceneId == 9852 && !in.shipManagerPresent))) in.seaRequest = false;
  // Must come after the sea flag has been settled above, because the flag decides whether the
  // scene's own place is overwritten.
  ApplyBattlePlace(request, in);
  request.Byte4 = b4;
  request.Byte5 = b5;
  request.RandomTag = static_cast<int32_t>(Random(kRandomTagRange));
  return request;
}

// Changes the caller's id as well as storing the pending request: with b4 at 0, 57 becomes
// 100000057. Passing the same variable through twice would raise it twice.
TBattleRequest Tqo_SceneCtrl::PrepareBattleRequest(uint32_t& id, uint8_t b1, uint8_t b3, uint8_t b2,
                                                   uint8_t b4, uint8_t b5) {
  // The fifth value is the person flag: 0 names an NPC, whose id is marked by the raise. (Every
  // fight the command window starts passes 0 as the fourth value, persons too.)
  if (b4 == 0) id += kNpcIdBase;
  const TBattleRequest request = FillBattleRequest(b1, b3, b2, b4, b5, false);
  if (BattleServices != nullptr) BattleServices->SetPendingRequest(request);
  return request;
}

// Differs from PrepareBattleRequest in asking for the sea rule and in leaving ids alone.
TBattleRequest Tqo_SceneCtrl::PrepareSeaBattleRequest(uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4,
                                                      uint8_t b5) {
  const TBattleRequest request = FillBattleRequest(b1, b3, b2, b4, b5, true);
  if (BattleServices != nullptr) BattleServices->SetPendingRequest(request);
  return request;
}

// Builds a general request first, then adjusts it to the effect's war record, stores the final
// form and sends it. A missing object counts as no hunter target, and a missing effect as an empty
// war record.
void Tqo_SceneCtrl::RequestObjectBattle(int32_t effect, int32_t object) {
  const TLir_Object* target = Lir_objArray != nullptr ? Lir_objArray->At(object) : nullptr;
  const bool hunter = target != nullptr && target->objType == 3;
  static const TLir_War kNoWar;
  const TLir_Effect* source = Lir_Event != nullptr ? Lir_Event->EffectAt(effect) : nullptr;
  const TLir_War& war = source != nullptr ? source->War : kNoWar;

  // This call already stores a pending request; the changes below reach only the local copy until
  // it is stored again.
  TBattleRequest request = PrepareSeaBattleRequest(1, 1, hunter ? 2 : 0, 0, 0);
  // Without a battle id the kind and place computed from the scene stand. With one, the id itself
  // becomes the place under kind 3.
  if (war.BattleId == 0) {
    request.Byte4 = war.UseBattleValue != 0 ? 1 : 0;
    request.Byte5 = war.UseBattleValue != 0 ? 3 : 0;
    EventBattle = 0;
  } else {
    request.Kind = 3;
    request.Place = war.BattleId;
    EventBattle = 1;
  }
  if (request.Kind == 3) {
    request.Byte4 = 0;
    request.Byte5 = 1;
    // Starts from the limits in force, so that a failed load keeps them and the flag byte below is
    // taken from them.
    TBattleLimits limits = BattleServices != nullptr ? BattleServices->BattleLimits() : TBattleLimits{};
    LoadBattleLimits(Format("\\rol\\%d.xxx", request.Place), limits);
    if (BattleServices != nullptr) BattleServices->SetBattleLimits(limits);
    request.Byte4 = limits[kLimitFlagByte];
    // A flag byte of 1 raises Byte5 from 1 to 3; any other value is sent as Byte4 with Byte5 left
    // at 1.
    if (request.Byte4 == 1) request.Byte5 = 3;
  }
  // Replaces the earlier pending request, so that what is stored agrees with what is sent.
  if (BattleServices != nullptr) BattleServices->SetPendingRequest(request);
  const int32_t hunterItem = hunter && ActorServices != nullptr ? ActorServices->CurrentHunterItem() : 0;
  if (qo_MsgSender != nullptr) {
    qo_MsgSender->SendStartBattle(0, request.Byte1, request.Byte3, request.Byte2, request.Kind, request.Byte4,
                                  request.Byte5, static_cast<uint32_t>(request.Place),
                                  static_cast<uint32_t>(request.RandomTag), static_cast<uint16_t>(effect),
                                  static_cast<uint16_t>(hunterItem));
  }
}

// --- Set-up of a started battle.

namespace {

// Wipes both sides, so it has to run before war options or settings are applied. Only the second
// side receives valueG.
void ClearSides(TBattleSetUp& setUp, int32_t valueG) {
  setUp.Sides = {};
  setUp.Sides[0].Present = setUp.Sides[1].Present = true;
  setUp.Sides[1].ValueG = valueG;
}

// Entries apply in list order, so the last one with a given tag wins. A tag 2 value outside 0 to
// 65535 is skipped and the earlier value stays.
void ApplyWarOptions(TBattleSideSetUp& side, const std::vector<WarOptionEntry>& options) {
  for (const WarOptionEntry& e : options) {
    if (e.Tag == 1) side.Value = static_cast<uint16_t>(e.Value16);
    if (e.Tag == 2 && e.Value1 >= 0 && e.Value1 < 65536) side.SecondValue = static_cast<uint16_t>(e.Value1);
  }
}

// The tags are not those of ApplyWarOptions: here tag 2 fills Byte and tag 3 fills Word. Values
// out of range are skipped, not clamped.
void ApplyWarSettings(TBattleSideSetUp& side, const std::vector<WarOptionEntry>& settings) {
  for (const WarOptionEntry& e : settings) {
    switch (e.Tag) {
      case 1:
        side.Value = static_cast<uint16_t>(e.Value16);
        break;
      case 2:
        if (e.Value1 >= 0 && e.Value1 < 256) side.Byte = static_cast<uint8_t>(e.Value1);
        break;
      case 3:
        if (e.Value1 >= 0 && e.Value1 < 65536) side.Word = static_cast<uint16_t>(e.Value1);
        break;
      case 4:
        // The pair is taken whole or not at all: 12 with 300 changes neither half.
        if (e.Value2 >= 0 && e.Value2 <= 255 && e.Value3 >= 0 && e.Value3 <= 255) {
          side.PairFirst = static_cast<uint8_t>(e.Value2);
          side.PairSecond = static_cast<uint8_t>(e.Value3);
        }
        break;
      case 5:
        side.TagValue = static_cast<uint16_t>(e.Value16);
        side.TagLong = e.Value1;
        break;
      default:
        break;
    }
  }
}

// A lone character of little combat experience meets one opponent only.
bool FacesOneOpponent() {
  const bool inTeam = ActorServices != nullptr && ActorServices->OwnTeamHasMembers();
  // Without a loaded role this is false, so the full enemy list applies; experience of exactly 500
  // still counts as little.
  return qo_Role != nullptr && qo_Role->CombatExperience <= 500 && !inTeam;
}

void FillEnemies(TBattleSetUp& setUp, const TLir_War& war) {
  // At most 255 entries of the list are used.
  const size_t listed = std::min<size_t>(war.Enemies.size(), 255);
  // Three entries with counts 2, 3 and 1 give three slots and a total of 6. For a lone beginner
  // only the first slot remains, and the total below is set to 1 whatever count that slot holds.
  const size_t count = FacesOneOpponent() ? std::min<size_t>(listed, 1) : listed;
  int32_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const WarEnemyEntry& e = war.Enemies[i];
    TBattleEnemySlot slot;
    slot.Number = e.Number;
    slot.Name = e.Name.substr(0, 20);
    slot.Extra = e.Bytes[1];
    slot.Count = e.Bytes[2];
    total += slot.Count;
    setUp.Enemies.push_back(slot);
  }
  setUp.EnemyCount = static_cast<int32_t>(count);
  setUp.EnemyTotal = FacesOneOpponent() ? 1 : total;
}

// Uses the event numbers already stored in the pack, so they must be set first. The wait flag is
// set even when there is no sender to report the state.
void SendFollowUpState(TLir_EventPack& pack) {
  const bool none = pack.BattleWinEventNo == -1 && pack.BattleLoseEventNo == -1;
  pack.FWaitResult = none ? 0 : 1;
  if (qo_MsgSender == nullptr) return;
  if (none) {
    qo_MsgSender->SendStateFree(5);
  } else {
    qo_MsgSender->SendStateBusy(5);
  }
}

}  // namespace

// Fills a set-up from the effect's war record and hands it to the battle services, then settles
// which events follow a win or a loss and whether the event pack waits for the result.
void Tqo_SceneCtrl::PrepareEventBattle(int32_t battleId, int32_t effect, int32_t valueJ, int32_t valueE,
                                       uint8_t sideFlag, int32_t opponentGroup, int32_t battleKind,
                                       int32_t valueG, int32_t valueH, int32_t valueF) {
  // Returns before anything is changed: no set-up is passed on and the event pack keeps its state.
  if (effect >= kScriptedEffectLimit) return;
  static const TLir_War kNoWar;
  const TLir_Effect* source = Lir_Event != nullptr ? Lir_Event->EffectAt(effect) : nullptr;
  const TLir_War& war = source != nullptr ? source->War : kNoWar;

  TBattleSetUp setUp;
  setUp.SideFlag = sideFlag == 1;
  setUp.ValueE = valueE;
  setUp.ValueF = valueF;
  setUp.EffectNumber = effect;
  setUp.ValueH = valueH;
  setUp.BattleId = battleId;
  setUp.BattleKind = battleKind;
  setUp.OpponentGroup = opponentGroup;
  // Clearing comes first because the next two calls write into the sides it resets: options into
  // the first, settings into the second.
  ClearSides(setUp, valueG);
  ApplyWarOptions(setUp.Sides[0], war.Options);
  ApplyWarSettings(setUp.Sides[1], war.Settings);
  // Other kinds keep the default parameter and value and get no enemies from the war record.
  if (battleKind == 1 || battleKind == 4 || battleKind == 8 || battleKind == 12) {
    setUp.BattleParam = war.BattleParam;
    setUp.BattleValue = war.UseBattleValue == 1 ? war.BattleValue : 0;
    if (valueF == 0 || valueF == 2) FillEnemies(setUp, war);
  }
  setUp.ValueJ = valueJ;
  if (BattleServices != nullptr) BattleServices->SetUpBattle(setUp);

  // The battle has been set up by now; without an event pack only the follow-ups are dropped.
  if (Lir_Event == nullptr) return;
  TLir_EventPack& pack = *Lir_Event;
  if (IsScriptedFollowUpValue(valueH)) {
    // Groups outside 5601 to 5708 lose their follow-up events. Control still reaches the end,
    // where two numbers of -1 report the free state unless another leader is followed.
    if (opponentGroup < 5601 || opponentGroup > 5708) {
      pack.BattleWinEventNo = pack.BattleLoseEventNo = -1;
      pack.FWaitResult = 0;
    } else if ((war.WinEventNo == -1 && war.LoseEventNo == -1) || valueH == 6) {
      // Reached within that range when the record names no events, or for valueH 6 even if it
      // does. The early return leaves the pack's event numbers as they were.
      pack.FWaitResult = 0;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendStateFree(5);
      return;
    } else {
      pack.BattleWinEventNo = war.WinEventNo;
      pack.BattleLoseEventNo = war.LoseEventNo;
      pack.FWaitResult = 1;
      if (qo_MsgSender != nullptr) qo_MsgSender->SendStateBusy(5);
    }
  } else {
    pack.BattleWinEventNo = war.WinEventNo;
    pack.BattleLoseEventNo = war.LoseEventNo;
  }
  // A follower does not wait for the result and reports no state from here, though the event
  // numbers set above remain in the pack.
  if (ActorServices != nullptr && ActorServices->FollowsOtherLeader()) {
    pack.FWaitResult = 0;
    return;
  }
  SendFollowUpState(pack);
}

// Sets up a battle without a war record: maps the group, prepares floor and seats for the kinds
// that have them, and adds at most one enemy before handing everything to the battle services.
void Tqo_SceneCtrl::PrepareRaceBattle(int32_t battleId, bool sideFlag, int32_t valueE, int32_t valueF,
                                      int32_t battleKind, int32_t valueG, int32_t valueH,
                                      int32_t opponentGroup, int32_t valueJ, int32_t valueK) {
  TBattleSetUp setUp;
  setUp.SideFlag = sideFlag;
  setUp.ValueE = valueE;
  setUp.ValueF = valueF;
  setUp.BattleKind = battleKind;
  setUp.ValueH = valueH;
  setUp.BattleId = battleId;
  // The mapped group serves the floor, the arena file and the set-up, while the tests below keep
  // using opponentGroup, because HeadquartersAlias knows only the unmapped numbers.
  int32_t group = RaceArenaGroup(battleKind, opponentGroup);
  THousingServices* housing = HousingServices;
  if (battleKind == 13 && HeadquartersAlias(opponentGroup)) {
    if (housing != nullptr) {
      housing->PrepareHeadquartersFloor(group);
      housing->PutFixedPieces();
      housing->RebuildWalkGrid();
    }
  } else if (battleKind == 11 || battleKind == 15 || (battleKind == 12 && HeadquartersAlias(opponentGroup))) {
    if (housing != nullptr) {
      housing->PrepareHeadquartersFloor(group);
      // A missing or unreadable file gives an empty list, so the floor then gets the fixed pieces
      // only.
      for (const TArenaPiece& p : ReadArenaFile(ArenaFileName(battleKind, group))) {
        housing->PutArenaPiece(p.kind, p.x, p.y);
      }
      housing->PutFixedPieces();
      housing->RebuildWalkGrid();
    }
    // Entries are numbered from 1. The value is reset to 0 on each turn, so without shell services
    // every entry is skipped.
    for (int32_t entry = 1; entry <= kSeatEntries; ++entry) {
      int32_t value = 0, column = 0, row = 0;
      if (ShellServices != nullptr) ShellServices->BattleSeatEntry(entry, value, column, row);
      if (value == 0) continue;
      // A seat off the grid is dropped rather than written beside it.
      if (column < 0 || column >= kBattleSeatRow || row < 0 || row >= kBattleSeatRow) continue;
      // Tested before the push, so the flag is set from the second kept seat on; empty and
      // off-grid entries do not count towards it.
      if (!setUp.Seats.empty()) setUp.MultiSeat = true;
      // Seats are numbered row by row from 0: column 3 of row 2 is 2 * kBattleSeatRow + 3.
      setUp.Seats.push_back({row * kBattleSeatRow + column, value});
    }
  }
  setUp.OpponentGroup = group;
  // Gives both sides their presence and the second its valueG; no options or settings follow here.
  ClearSides(setUp, valueG);
  if (!IsScriptedFollowUpValue(valueH) && (valueF == 0 || valueF == 2)) {
    TBattleEnemySlot slot;
    // The id wraps like the server's 32-bit value rather than overflowing.
    slot.Id = static_cast<int32_t>(static_cast<uint32_t>(battleId) + static_cast<uint32_t>(kNpcIdBase));
    // Keeps the last five digits: 1234567 gives 34567. A negative id gives a negative remainder,
    // which the range check before the table lookup rejects.
    slot.Number = battleId % 100000;
    slot.EffectNumber = valueK;
    // A nonzero valueK names a map object, whose name is used; if that object is missing, the NPC
    // table is not tried instead.
    if (valueK != 0) {
      const TLir_Object* object = Lir_objArray != nullptr ? Lir_objArray->At(valueK) : nullptr;
      if (object != nullptr) slot.Name = object->Name.substr(0, 20);
    } else if (slot.Number >= 0 && slot.Number < static_cast<int32_t>(NpcIndexOfId.size())) {
      // The index table leads from NPC number to record. Record 0 means no entry, and the name
      // then keeps its default.
      const uint16_t record = NpcIndexOfId[static_cast<size_t>(slot.Number)];
      if (record != 0 && record < NpcMainTable.Records.size())
        slot.Name = NpcMainTable.Records[record].name.str();
    }
    slot.Count = 1;
    setUp.Enemies.push_back(slot);
    setUp.EnemyCount = 1;
    setUp.EnemyTotal = 1;
  }
  setUp.ValueJ = valueJ;
  if (BattleServices != nullptr) BattleServices->SetUpBattle(setUp);
}

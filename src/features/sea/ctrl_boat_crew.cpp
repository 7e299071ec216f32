// The crew model of the ship control window: the server's sea-boat messages about the crew, jobs,
// supplies, durability, wind and gun reloads, the ship's part list, the stations built from the jobs,
// the mast table and the propulsion.
#include <algorithm>
#include <string_view>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/time_bar.h"
#include "items/work_tools.h"
#include "link/msg_sender.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"
#include "services/battle_services.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// Base propulsion of ship classes 1..8.
constexpr std::array<int32_t, 9> kBasePropulsion{0, 50, 55, 60, 70, 80, 90, 55, 50};
// The question before a class-1 ship sails out.
constexpr int32_t kCrewSailQuestionTag = 927;

// Reads a sea-boat body field by field from the front; a field the body does not hold raises EReadError,
// which ends the message there.
class TCrewBodyReader {
 public:
  // The reader keeps a view of the body, not a copy, so the string must outlive it. `from` skips
  // bytes that are already dealt with, such as the message number.
  TCrewBodyReader(std::string_view body, size_t from) : body_(body), at_(from) {}
  uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
  uint16_t Word() { return ByteStringToWord(Take(2)); }
  int32_t Long() {
    const std::string_view bytes = Take(4);
    uint32_t value = 0;
    // The low byte comes first on the wire, so the loop starts at the fourth byte and shifts down
    // to the first: the bytes 10 27 00 00 (hex) give 0x2710 = 10000.
    for (size_t i = 4; i-- > 0;) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
    return static_cast<int32_t>(value);
  }
  // The record loops test this between records, so a body that ends inside a record still raises
  // EReadError from the field that is cut off.
  bool AtEnd() const { return at_ >= body_.size(); }

 private:
  std::string_view Take(size_t n) {
    // The position is capped at the body's size before the subtraction, which is unsigned and
    // would wrap to a huge rest if `from` lay past the end. With 3 bytes and position 5 the rest
    // is 3 - 3 = 0, and the read fails as it should.
    if (body_.size() - std::min(at_, body_.size()) < n) throw EReadError();
    const std::string_view bytes = body_.substr(at_, n);
    at_ += n;
    return bytes;
  }
  std::string_view body_;
  size_t at_;
};

int32_t CrewOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

std::string CrewPlayerName(int32_t id) {
  const Tqo_Player* player = qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
  return player != nullptr ? player->GetName() : std::string();
}

Tqo_Man* CrewPersonInScene(int32_t id) {
  // Empty crew slots have id 0, so callers can pass a slot's id without testing it first; they get
  // nullptr for an empty slot and for a person who is not in the scene.
  return id != 0 && qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

TDox_Boat* CrewOwnShip() {
  return Dox_BoatManager != nullptr ? Dox_BoatManager->ownShip : nullptr;
}

int32_t CrewShipId() {
  return Dox_BoatManager != nullptr ? Dox_BoatManager->ownShipId : 0;
}

void SetOwnShipMarks(int32_t shipId) {
  // The ship id is held twice, in the role and in the own person; both are written here so that
  // they agree. The person may be missing, and then the role alone takes the mark.
  if (qo_Role != nullptr) qo_Role->ShipCartValue = shipId;
  if (Tqo_Man* own = OwnPersonOrNull()) own->ShipId = shipId;
}

// The own character goes ashore at the landing scene of the current sea scene (nothing for a sea scene
// without one).
void EnterLandingScene() {
  if (qo_SceneCtrl == nullptr) return;
  const int32_t landing = LandingPoint(qo_SceneCtrl->SceneId);
  if (landing == 0) return;
  qo_SceneCtrl->ResetSceneInput();
  qo_SceneCtrl->EnterScene(static_cast<uint16_t>(landing));
  qo_SceneCtrl->SceneMode = smSceneMap;
}

bool IsMastJob(uint8_t job) {
  return job >= 1 && job <= 3;
}
bool IsGunJob(uint8_t job) {
  // Gun jobs 10..16 stand for gun decks 1..7 (job - 9), and repair jobs 20..26 for rooms 1..7 (job
  // - 19). The station arrays are indexed by these differences, so a job must pass its range test
  // before it is used as an index.
  return job >= 10 && job <= 16;
}
bool IsRepairJob(uint8_t job) {
  return job >= 20 && job <= 26;
}

// The gun grade of a gun part: 20 long range, 21 and 22 middle, 23 and 24 short; 0 for other codes.
uint8_t GunGradeOf(uint8_t part) {
  if (part == 20) return 3;
  if (part == 21 || part == 22) return 2;
  if (part == 23 || part == 24) return 1;
  return 0;
}

// The signed power effect of a part in the ship manager's table (0 when unknown).
int32_t PartValue(uint8_t code) {
  // The power effect comes from the boat manager's table, while ShipItemLoad and ShipItemName read
  // the window's own partTable.
  if (Dox_BoatManager == nullptr) return 0;
  const int32_t index = Dox_BoatManager->FindShipItem(code);
  return index >= 0 ? Dox_BoatManager->shipItems[static_cast<size_t>(index)].propulsion : 0;
}

void AddGuest(const std::string& name) {
  if (CtrlCrewWindows.addGuest) CtrlCrewWindows.addGuest(name);
}

void RemoveGuest(const std::string& name) {
  if (CtrlCrewWindows.removeGuest) CtrlCrewWindows.removeGuest(name);
}

void OpenSupplies(uint8_t mode, const std::string& body) {
  if (CtrlCrewWindows.openSupplies) CtrlCrewWindows.openSupplies(mode, body);
}

}  // namespace

TCtrlCrewWindows CtrlCrewWindows;

bool TDox_CtrlBoat::OwnIsCaptain() const {
  const int32_t own = CrewOwnId();
  // The test for 0 matters: without a role and without a ship both ids are 0 and would otherwise
  // compare as equal.
  return own != 0 && own == CrewShipId();
}

int32_t TDox_CtrlBoat::FindCrewSlot(int32_t id) const {
  // Id 0 marks an empty slot, so a search for it would return the first free slot as if it were a
  // member.
  if (id == 0) return 0;
  for (int32_t slot = 1; slot <= kCrewSlots; ++slot)
    if (crew[static_cast<size_t>(slot)].id == id) return slot;
  return 0;
}

int32_t TDox_CtrlBoat::FindFreeCrewSlot() const {
  // Slot 1 is searched too and counts as free while its id is 0; LoadShipParts puts the captain
  // there. A result of 0 means the crew is full.
  for (int32_t slot = 1; slot <= kCrewSlots; ++slot)
    if (crew[static_cast<size_t>(slot)].id == 0) return slot;
  return 0;
}

uint8_t TDox_CtrlBoat::ShipItemLoad(uint8_t code) const {
  const int32_t index = FindFirstShipItem(partTable, code);
  return index >= 0 ? partTable[static_cast<size_t>(index)].capacity : 0;
}

std::string TDox_CtrlBoat::ShipItemName(uint8_t code) const {
  const int32_t index = FindFirstShipItem(partTable, code);
  return index >= 0 ? partTable[static_cast<size_t>(index)].name.str() : std::string();
}

uint8_t TDox_CtrlBoat::OwnStationNumber() const {
  // The number does not tell the kind of station: jobs 3, 12 and 22 all give 3. A caller that
  // needs the kind must look at the job or the station flags.
  const int32_t slot = FindCrewSlot(CrewOwnId());
  const uint8_t job = slot != 0 ? crew[static_cast<size_t>(slot)].job : 0;
  if (job >= 1 && job <= 5) return job;
  if (IsGunJob(job)) return static_cast<uint8_t>(job - 9);
  if (IsRepairJob(job)) return static_cast<uint8_t>(job - 19);
  return 0;
}

uint8_t TDox_CtrlBoat::SailFrame() const {
  // Opposite sectors share a frame, for example 1 and 5 both give 3. Sector 8 lies outside the
  // table and takes 5, as sectors 0 and 4 do.
  static constexpr std::array<uint8_t, 8> kSectorHeadings{5, 3, 1, 15, 5, 3, 1, 15};
  return windSector < kSectorHeadings.size() ? kSectorHeadings[windSector] : 5;
}

void TDox_CtrlBoat::LoadShipParts(const std::string& records) {
  mastCount = gunDeckCount = repairRoomCount = 0;
  propulsionModifier = 0;
  mastStrength = {};
  mastExtra = {};
  uint16_t durabilitySum = 0;
  // A record has three bytes: position, part code and durability share. One or two bytes left over
  // at the end are ignored.
  for (size_t i = 0; i + 3 <= records.size(); i += 3) {
    const uint8_t position = static_cast<uint8_t>(records[i]);
    const uint8_t code = static_cast<uint8_t>(records[i + 1]);
    const uint8_t share = static_cast<uint8_t>(records[i + 2]);
    // The tens digit of a code is its class, so code 23 is a class 2 part, a gun deck.
    const int32_t partClass = code / 10;
    if (partClass == 3) provisionCapacity = static_cast<uint16_t>(provisionCapacity + ShipItemLoad(code));
    if (partClass == 8) sailorCapacity = static_cast<uint16_t>(sailorCapacity + ShipItemLoad(code));
    if (partClass == 9) ammoCapacity = static_cast<uint16_t>(ammoCapacity + ShipItemLoad(code));
    if (partClass == 1 || partClass == 2 || partClass == 5) partCodes.push_back(Format("%d", code));
    // The share counts for a part of any class, even one that the switch below passes over, such
    // as class 7.
    durabilitySum = static_cast<uint16_t>(durabilitySum + share);
    const int32_t value = PartValue(code);
    switch (partClass) {
      // Position 4..6 becomes mast 1..3, so a class 1 part in position 5 sets mastStrength[2]. The
      // class 6 parts use positions 1..3 directly as the mast number.
      case 1:
        // Masts stand in positions 4..6; a part elsewhere counts as a mast without strength.
        if (position >= 4 && position <= 6) mastStrength[position - 3u] = static_cast<int16_t>(value);
        ++mastCount;
        break;
      case 6:
        if (position >= 1 && position <= 3) mastExtra[position] = static_cast<int16_t>(value);
        break;
      case 2:
      case 3:
      case 4:
      case 5:
      case 8:
      case 9:
        // These classes change the propulsion of the whole ship, so their values add up in one
        // modifier, whereas the values of classes 1 and 6 stay with a single mast.
        propulsionModifier = static_cast<int16_t>(propulsionModifier + value);
        if (partClass == 2) ++gunDeckCount;
        if (partClass == 5) ++repairRoomCount;
        break;
      default:
        break;
    }
  }
  // The codes kept here have two digits, so the text order is also the numeric order. The order
  // matters because gunParts is filled from this list and a gun deck finds its part by its place
  // there.
  std::sort(partCodes.begin(), partCodes.end());
  // Slot 1 belongs to the captain, whose person id is also the ship id. The station code relies on
  // this and handles the other members from slot 2 on.
  crew[1].id = CrewShipId();
  crew[1].name = Dox_BoatManager != nullptr ? Dox_BoatManager->captainName : std::string();
  // The extras are added after the loop, so a class 6 record may come before or after the record
  // of its mast.
  for (size_t n = 1; n <= 3; ++n) mastStrength[n] = static_cast<int16_t>(mastStrength[n] + mastExtra[n]);
  // The sum of the shares is both the current and the greatest durability; later messages lower or
  // raise the current value alone.
  durability = maxDurability = durabilitySum;
  if (TDox_Boat* own = CrewOwnShip()) own->durability = own->maxDurability = durabilitySum;
  gunParts.clear();
  for (const std::string& code : partCodes)
    if (code.size() == 2 && code[0] == '2') gunParts.push_back(static_cast<uint8_t>(std::stoi(code)));
  // For the captain the stations are not rebuilt here, since they depend on the flags that
  // ApplyCrewJobs sets from the job message.
  if (!OwnIsCaptain()) RebuildStations();
}

void TDox_CtrlBoat::RebuildStations() {
  // The four lists are derived from `crew` and the captain's flags, so they are emptied and filled
  // afresh; whatever was written into them directly, such as a sail frame from message 24, is
  // replaced.
  masts = {};
  gunDecks = {};
  repairRooms = {};
  standby = {};
  const int32_t own = CrewOwnId();
  size_t standbyCount = 1;
  // The captain can hold a mast, a gun and a repair room at once, which a single job byte in slot
  // 1 cannot express. His flags and own jobs are therefore input here and must be set before the
  // call. For another member they are output: reset below and then set from his slot in the loop.
  if (OwnIsCaptain()) {
    standbyFlag = true;
    standby[1] = TDox_Sailor{crew[1].id, crew[1].name, 0};
    if (helmsman && IsMastJob(ownMastJob))
      masts[ownMastJob] = TDox_Sailor{crew[1].id, crew[1].name, SailFrame()};
    if (gunner && IsGunJob(ownGunJob))
      gunDecks[ownGunJob - 9u] = TDox_Sailor{crew[1].id, crew[1].name, ownGunJob};
    if (repairer && IsRepairJob(ownRepairJob))
      repairRooms[ownRepairJob - 19u] = TDox_Sailor{crew[1].id, crew[1].name, ownRepairJob};
  } else {
    helmsman = gunner = repairer = standbyFlag = false;
    ownMastJob = ownGunJob = ownRepairJob = 0;
    // The captain's name appears among the standby crew only while his person is in the scene; his
    // id is entered either way.
    const bool captainHere = CrewPersonInScene(crew[1].id) != nullptr;
    standby[1] = TDox_Sailor{crew[1].id, captainHere ? crew[1].name : std::string(), 0};
  }
  for (size_t slot = 2; slot <= kCrewSlots; ++slot) {
    const TDox_Sailor& member = crew[slot];
    if (member.id == 0) continue;
    const bool isOwn = member.id == own;
    const uint8_t job = member.job;
    if (job == 0) {
      // The count starts at 1 because the captain has the first standby entry, so the first idle
      // member goes to standby[2].
      if (standbyCount < kCrewSlots) standby[++standbyCount] = TDox_Sailor{member.id, member.name, 0};
      if (isOwn) standbyFlag = true;
    } else if (IsMastJob(job)) {
      masts[job] = TDox_Sailor{member.id, member.name, SailFrame()};
      if (isOwn) {
        helmsman = true;
        ownMastJob = job;
      }
    } else if (IsGunJob(job)) {
      // The whole member is copied, so a gun or repair entry keeps its real job: job 12 lands in
      // gunDecks[3] with job 12. A mast entry gets the sail frame in that field instead.
      gunDecks[job - 9u] = member;
      if (isOwn) {
        gunner = true;
        ownGunJob = job;
      }
    } else if (IsRepairJob(job)) {
      repairRooms[job - 19u] = member;
      if (isOwn) {
        repairer = true;
        ownRepairJob = job;
      }
    }
  }
  PlaceCrewOnDeck();
  ShowGunButtons(gunner);
  if (gunner && ownGunJob >= 10) {
    // gunParts counts from 0, so the offset is 10 here and not 9: job 12 is deck 3 and reads
    // gunParts[2].
    const size_t deck = ownGunJob - 10u;
    const uint8_t grade = deck < gunParts.size() ? GunGradeOf(gunParts[deck]) : 0;
    // A deck without a known gun part leaves the grade as it was.
    if (grade != 0) gunGrade = grade;
  }
}

void TDox_CtrlBoat::PlaceCrewOnDeck() {
  int32_t deckX = 0;
  int32_t deckY = 0;
  // The starting point depends on the deck picture's class group; for class 8 or an unknown class
  // nobody is moved.
  if (shipClass == 1 || shipClass == 2 || shipClass == 7) {
    deckX = 790;
    deckY = 590;
  } else if (shipClass >= 3 && shipClass <= 6) {
    deckX = 560;
    deckY = 540;
  } else {
    return;
  }
  for (size_t slot = 1; slot <= kCrewSlots; ++slot) {
    Tqo_Man* person = CrewPersonInScene(crew[slot].id);
    // A person who already has both coordinates keeps his place, so a repeated call, as after each
    // new job list, does not pull the crew back to the starting point.
    if (person == nullptr || (person->DrawX != 0 && person->DrawY != 0)) continue;
    person->DrawX = deckX;
    person->DrawY = deckY;
    if (person->ChildFollows != 0 && CompanionServices != nullptr)
      CompanionServices->PlaceChild(person->Id() + Tqo_Man::kChildIdOffset);
  }
}

void TDox_CtrlBoat::LinkCrewToShip() {
  const int32_t shipId = CrewShipId();
  for (size_t slot = 1; slot <= kCrewSlots; ++slot)
    if (Tqo_Man* person = CrewPersonInScene(crew[slot].id)) person->ShipId = shipId;
}

void TDox_CtrlBoat::UnlinkCrew() {
  for (size_t slot = 1; slot <= kCrewSlots; ++slot)
    if (Tqo_Man* person = CrewPersonInScene(crew[slot].id)) person->ShipId = 0;
}

void TDox_CtrlBoat::RememberPosition() {
  // Without an own ship the last remembered position stays.
  if (const TDox_Boat* own = CrewOwnShip()) {
    rememberedX = own->x;
    rememberedY = own->y;
  }
}

void TDox_CtrlBoat::BuildMastTable() {
  int32_t m = 0;
  for (size_t slot = 1; slot <= kCrewSlots; ++slot)
    if (IsMastJob(crew[slot].job)) ++m;
  propulsion = 0;
  mastTable = {};
  mastRecordCount = 0;
  // Record n belongs to mast job n. The number of members with a mast job sets how far the loop
  // goes.
  for (int32_t n = 1; n <= m && n <= kMastRecords; ++n) {
    for (size_t slot = 1; slot <= kCrewSlots; ++slot) {
      if (crew[slot].job != n) continue;
      int32_t k = n;
      // The mast whose strength counts depends on the ship class. Classes 2 and 7 use mast 2 for
      // any job; classes 4 and 6 use mast 1 for job 1 and mast 3 otherwise, so job 2 on a class 4
      // ship reads mastStrength[3].
      if (shipClass == 2 || shipClass == 7) {
        k = 2;
      } else if (shipClass == 4 || shipClass == 6) {
        k = n == 1 ? 1 : 3;
      }
      // Mast strengths exist for masts 1..3 only.
      const int16_t strength = k >= 1 && k <= 3 ? mastStrength[static_cast<size_t>(k)] : 0;
      // The angle starts at that of the helm heading; message 24 can change it later. Clamping
      // keeps the strength within its byte, so a negative sum of mast and extra part becomes 0
      // instead of wrapping to a large value.
      mastTable[static_cast<size_t>(n)] =
          TDox_MastRecord{crew[slot].id, static_cast<int16_t>(HeadingAngle(helmHeading)),
                          static_cast<uint8_t>(std::clamp<int32_t>(strength, 0, 255))};
      propulsion += mastTable[static_cast<size_t>(n)].strength;
    }
    mastRecordCount = n;
  }
  propulsion += RoundToInt(sailors * 0.1);
  // This must follow the loop, because the maximum is summed from the finished mast table.
  ComputeMaxPower();
}

void TDox_CtrlBoat::ComputeMaxPower() {
  int32_t sum = 0;
  // The filled records among masts 1..3.
  for (size_t n = 1; n <= 3; ++n)
    if (mastTable[n].workerId != 0) sum += mastTable[n].strength;
  const int32_t base = shipClass < kBasePropulsion.size() ? kBasePropulsion[shipClass] : 0;
  // For a class 3 ship with masts of 20 and 30, 40 sailors and a modifier of -5 this gives 50 + 4
  // + 60 - 5 = 109. Wind, furled sails and rowing play no part in the maximum.
  maxPropulsion = sum + RoundToInt(sailors * 0.1) + base + propulsionModifier;
}

void TDox_CtrlBoat::ComputePower() {
  int32_t mastPart = 0;
  // Furled sails or an unknown wind give no mast power. The test also keeps the marker kNoWind out
  // of the angle difference.
  if (sailsFurled == 0 && windAngle != kNoWind) {
    for (size_t n = 1; n <= kMastRecords; ++n) {
      const TDox_MastRecord& mast = mastTable[n];
      if (mast.workerId == 0) continue;
      // The power follows the sine of the angle between wind and mast: wind 120, mast 30 and
      // strength 40 give sin 90° × 40 = 40, while equal angles give 0. A difference above 180°
      // makes the share negative.
      mastPart +=
          RoundToInt(SineOfAngle(std::abs(static_cast<int32_t>(windAngle) - mast.angle)) * mast.strength);
    }
  }
  const int32_t base = shipClass < kBasePropulsion.size() ? kBasePropulsion[shipClass] : 0;
  int32_t current = 0;
  // Without sailors half the base remains, so a class 5 ship keeps 40 of its 80, and rowing adds
  // nothing. With sailors the full base counts, and a tenth of their number is added while rowing.
  if (sailors == 0)
    current = mastPart + RoundToInt(base * 0.5) + propulsionModifier;
  else
    current = mastPart + (rowing != 0 ? RoundToInt(sailors * 0.1) : 0) + base + propulsionModifier;
  // Contrary wind or a negative modifier can push the sum below 0; the ship then has no propulsion
  // rather than a negative one.
  propulsion = std::max(current, 0);
}

void TDox_CtrlBoat::ResetSupplyTotals() {
  shownProvisions = provisions;
  ammoTotal = 0;
  for (size_t type = 1; type <= kAmmoTypes; ++type) ammoTotal += ammo[type];
  shownSailors = sailors;
  fourthReadout = 0;
  // This comes last because the choice of ammunition should see the new counts.
  SelectFirstAmmo();
}

void TDox_CtrlBoat::RemoveFromStations(int32_t id) {
  if (id == 0) return;
  for (auto* list : {&masts[0], &gunDecks[0], &repairRooms[0], &standby[0]}) {
    // The mast list is shorter than the other three, so its own size bounds the search; the common
    // count would run past its end.
    const size_t count = list == &masts[0] ? masts.size() : kCrewSlots + 1u;
    for (size_t i = 1; i < count; ++i) {
      if (list[i].id == id) {
        list[i] = TDox_Sailor{};
        // The search ends at the first entry found, which is enough for a member of slots 2..7,
        // since his single job gives him a single station.
        return;
      }
    }
  }
}

std::string TDox_CtrlBoat::BuildStationList() const {
  std::string text;
  const int32_t shipId = CrewShipId();
  for (const char classDigit : {'1', '2', '5'}) {
    for (const std::string& code : partCodes) {
      if (code.size() != 2 || code[0] != classDigit) continue;
      const uint8_t firstJob = classDigit == '1' ? 1 : classDigit == '2' ? 10 : 20;
      text += Int32ToLeBytes(shipId) + std::string(1, static_cast<char>(firstJob));
      // One record per part class is enough, however many parts of it the ship has. Parts 10, 20
      // and 21 give two records of five bytes, the ship id with job 1 and the ship id with job 10.
      break;
    }
  }
  return text;
}

void TDox_CtrlBoat::SendStationList() {
  const std::string text = BuildStationList();
  // The list goes out only while the captain's slot has no job and the ship has at least one part
  // with a station.
  if (crew[1].job == 0 && !text.empty() && qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(15, text);
}

// Supply records (index 1..8, value) from `from` to the end.
void TDox_CtrlBoat::ApplySupplies(const std::string& body, size_t from) {
  TCrewBodyReader r(body, from);
  while (!r.AtEnd()) {
    const uint8_t index = r.Byte();
    // The value is read before the index is judged, so a record with an unknown index is skipped
    // whole and the next one starts at the right byte.
    const uint16_t value = r.Word();
    if (index == 1)
      provisions = value;
    else if (index == 2)
      sailors = value;
    else if (index >= 3 && index <= 8)
      ammo[index - 2u] = value;
  }
  ResetSupplyTotals();
}

void TDox_CtrlBoat::ApplyCrewJobs(const std::string& body) {
  TCrewBodyReader r(body, 1);
  // The first byte is the result. Anything but 1 leaves the jobs and stations as they were.
  if (r.Byte() != 1) {
    PostTicker(GB("分配工作失败"));
    return;
  }
  // Jobs are cleared first, so a member whom the message does not name ends up on standby.
  for (TDox_Sailor& member : crew) member.job = 0;
  const bool captain = OwnIsCaptain();
  const bool ownStandby = standbyFlag;
  // RebuildStations does not reset the captain's flags, so jobs he has given up must be cleared
  // here.
  if (captain) {
    helmsman = gunner = repairer = false;
    ownMastJob = ownGunJob = ownRepairJob = 0;
  }
  const int32_t own = CrewOwnId();
  while (!r.AtEnd()) {
    const int32_t id = r.Long();
    const uint8_t job = r.Byte();
    const int32_t slot = FindCrewSlot(id);
    if (slot == 0) continue;
    crew[static_cast<size_t>(slot)].job = job;
    // The captain may appear in several records. His slot keeps the last job read, while the flags
    // collect one job of each kind; records with jobs 2 and 12 make him both helmsman and gunner.
    if (captain && id == own) {
      if (IsMastJob(job)) {
        helmsman = true;
        ownMastJob = job;
      } else if (IsGunJob(job)) {
        gunner = true;
        ownGunJob = job;
      } else if (IsRepairJob(job)) {
        repairer = true;
        ownRepairJob = job;
      }
    }
    // This uses the standby flag as it was before the message: a person idle on deck who now gets
    // a record of his own ends the ride there before the stations are rebuilt.
    if (ownStandby && Dox_BoatManager != nullptr && Dox_BoatManager->onDeck != 0 && id == own)
      RunRideEndHooks();
  }
  // Slot 1 keeps a mast job because BuildMastTable looks for it in `crew`. A gun or repair job is
  // dropped from the slot and lives on in the captain's flags, so this has to come after the loop
  // that sets them.
  if (!IsMastJob(crew[1].job)) crew[1].job = 0;
  RebuildStations();
  BuildMastTable();
}

void TDox_CtrlBoat::PersonLeaves(int32_t id) {
  if (Tqo_Man* person = CrewPersonInScene(id)) person->ShipId = 0;
  if (id == CrewOwnId()) {
    // The landing scene is looked up from the current sea scene, so this step comes while that
    // scene is still the current one.
    EnterLandingScene();
    if (Dox_BoatManager != nullptr) Dox_BoatManager->atSea = 0;
    SetOwnShipMarks(0);
    // Closing frees this window, so the steps after it use globals and no members, and the branch
    // returns at once.
    CloseWindow();
    if (Dox_BoatManager != nullptr) Dox_BoatManager->ClearBoats();
    PostTicker(GB("船长请你下船"));
    return;
  }
  const int32_t slot = FindCrewSlot(id);
  // A person who is not in the crew list leaves without a ticker line or a change to the guest
  // list.
  if (slot == 0) return;
  const std::string name = CrewPlayerName(id);
  RemoveGuest(name);
  RemoveFromStations(id);
  crew[static_cast<size_t>(slot)] = TDox_Sailor{};
  PostTicker(name + GB("已经离开船"));
}

void TDox_CtrlBoat::StartVoyage() {
  SendStationList();
  if (Dox_BoatManager != nullptr) {
    Dox_BoatManager->atSea = 1;
    Dox_BoatManager->passenger = 1;
  }
  LinkCrewToShip();
  const int32_t shipId = CrewShipId();
  SetOwnShipMarks(shipId);
  // The voyage start shows the window and hides the control panel for the captain alone; the other
  // steps also run for the rest of the crew.
  if (OwnIsCaptain()) {
    eventLatch = 0;
    SetVisible(true);
    if (HudServices != nullptr) HudServices->HideControlPanel();
    if (Tqo_Man* own = OwnPersonOrNull()) own->ShipId = shipId;
  }
  if (TDox_Boat* own = CrewOwnShip()) own->state = TDox_Boat::kSailing;
  RememberPosition();
  if (Dox_BoatManager != nullptr) SeaAreaName(Dox_BoatManager->seaAreaName);
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(11);
  if (BattleServices != nullptr) BattleServices->LoadCreaturePictures();
  ResumeWorkAboard();
  NoteState("ship-voyage-start");
}

void TDox_CtrlBoat::ResumeWorkAboard() {
  // Work of the special kind that went on aboard before the link broke carries on on the deck.
  constexpr uint8_t kWorkKindAboard = 4;
  constexpr int32_t kWorkCursor = 22;
  // Work is resumed only if it is pending, of this kind, and was going on aboard.
  if (ShellServices == nullptr || ShellServices->PendingWorkKind() != kWorkKindAboard ||
      !ShellServices->PendingWorkAboard())
    return;
  if (Dox_BoatManager != nullptr) Dox_BoatManager->GoOnDeck();
  if (ActorServices != nullptr) ActorServices->StartAutoWork(2);
  ShowShipCursor(kWorkCursor, WorkCursorFile(kWorkKindAboard, ShellServices->PendingWorkItem()));
}

void TDox_CtrlBoat::EndVoyage() {
  // The captain test compares with ownShipId and so has to run before that id is cleared below.
  if (!OwnIsCaptain() && qo_SceneCtrl != nullptr && qo_SceneCtrl->SavedMode == smSceneMap)
    EnterLandingScene();
  // The crew list belongs to the window, so the persons are unlinked before the window is closed.
  UnlinkCrew();
  TDox_BoatManager* manager = Dox_BoatManager;
  CloseWindow();
  SetOwnShipMarks(0);
  if (manager != nullptr) {
    manager->atSea = 0;
    manager->ownShipId = 0;
    manager->ClearBoats();
  }
}

void TDox_CtrlBoat::MoveDeckCrew(int32_t id, int32_t x, int32_t y) {
  // Deck positions matter only to a person on standby. The own character is left out, so a message
  // does not move him.
  if (!standbyFlag || id == CrewOwnId()) return;
  Tqo_Man* person = CrewPersonInScene(id);
  if (person == nullptr) return;
  // While the own character is on deck the others are seen walking to the new place; otherwise
  // they are put there at once, together with a child that follows them.
  if (Dox_BoatManager != nullptr && Dox_BoatManager->onDeck != 0) {
    person->WalkOnDeck(x, y);
    return;
  }
  person->DrawX = x;
  person->DrawY = y;
  if (person->ChildFollows != 0 && CompanionServices != nullptr)
    CompanionServices->PlaceChild(person->Id() + Tqo_Man::kChildIdOffset);
}

void TDox_CtrlBoat::HandleShipMessage(const std::string& body) {
  if (body.empty()) return;
  ApplyShipMessage(body);
  // The voyage's end and the own character's leaving free the window (the pointer is only compared).
  if (dox_CtrlBoat == this) NoteState();
}

void TDox_CtrlBoat::ApplyShipMessage(const std::string& body) {
  // Reading starts after the message number, and the fields must be taken in wire order. Messages
  // 20, 33 and 41 hand the body to helpers that open a reader of their own.
  TCrewBodyReader r(body, 1);
  switch (static_cast<uint8_t>(body[0])) {
    case 16: {
      const int32_t id = r.Long();
      const uint8_t answer = r.Byte();
      const std::string name = CrewPlayerName(id);
      // A yes only adds the person to the guest list; he gets his crew slot when message 18
      // reports him aboard.
      if (answer == 1) {
        AddGuest(name);
        PostTicker(name + GB("愿意跟你一起遨游大海"));
      } else {
        PostTicker(name + GB("不愿意上你的船"));
      }
      break;
    }
    case 18: {
      const int32_t id = r.Long();
      // Boarding counts only before the voyage, and the own character is not entered through this
      // message.
      if ((Dox_BoatManager != nullptr && Dox_BoatManager->atSea != 0) || id == CrewOwnId()) break;
      const int32_t slot = FindFreeCrewSlot();
      if (slot == 0) break;
      const std::string name = CrewPlayerName(id);
      crew[static_cast<size_t>(slot)] = TDox_Sailor{id, name, 0};
      if (Tqo_Man* person = CrewPersonInScene(id)) person->ShipId = CrewShipId();
      AddGuest(name);
      PostTicker(name + GB("已经登上船"));
      break;
    }
    case 19:
      PersonLeaves(r.Long());
      break;
    case 20:
      ApplyCrewJobs(body);
      break;
    case 23: {
      const uint16_t course = r.Word();
      const uint16_t x = r.Word();
      const uint16_t y = r.Word();
      const uint8_t facing = r.Byte();
      if (TDox_Boat* own = CrewOwnShip()) {
        own->heading = course;
        own->direction = facing;
        // Course and facing are taken over by everyone, but the captain's ship is not steered to
        // the position sent.
        if (!OwnIsCaptain()) own->SteerTo(x, y);
      }
      break;
    }
    case 24: {
      const uint8_t mast = r.Byte();
      const int16_t angle = static_cast<int16_t>(r.Word());
      // Masts 1..4 have entries; mast records 1..4 take the angle.
      if (mast < 1 || mast > kMasts) break;
      // The angle feeds ComputePower, while the station entry takes the matching heading 1..16 as
      // its sail frame.
      mastTable[mast].angle = angle;
      masts[mast].job = HeadingOfAngle(angle);
      break;
    }
    case 25:
      if (r.Byte() == 1)
        StartVoyage();
      else
        EndVoyage();
      break;
    case 26:
      if (Dox_BoatManager != nullptr) Dox_BoatManager->LeaveShip();
      break;
    case 31:
      while (!r.AtEnd()) {
        const int32_t id = r.Long();
        const int32_t slot = FindFreeCrewSlot();
        // The list ends early once the crew is full; the members entered have job 0 until a job
        // message names them.
        if (slot == 0) break;
        crew[static_cast<size_t>(slot)] = TDox_Sailor{id, CrewPlayerName(id), 0};
      }
      break;
    case 32:
      while (!r.AtEnd()) {
        // The job precedes the id here, the reverse of message 20. An id without a crew slot is
        // skipped, so the members must have been entered before.
        const uint8_t job = r.Byte();
        const int32_t id = r.Long();
        const int32_t slot = FindCrewSlot(id);
        if (slot != 0) crew[static_cast<size_t>(slot)] = TDox_Sailor{id, CrewPlayerName(id), job};
      }
      break;
    case 33:
      if (OwnIsCaptain() && qo_SceneCtrl != nullptr) {
        const uint16_t scene = qo_SceneCtrl->SceneId;
        if (qo_SceneCtrl->SceneMode == smSceneMap || (scene >= 9853 && scene <= 9856)) {
          OpenSupplies(1, body);
        } else if (qo_SceneCtrl->SceneMode == smTileMap) {
          // A class 1 ship asks straight away whether to sail, while the other classes open the
          // invitation window first.
          if (shipClass != 1) {
            if (CtrlCrewWindows.openInvitation) CtrlCrewWindows.openInvitation();
          } else if (HudServices != nullptr) {
            HudServices->AskWithTag(kCrewSailQuestionTag, GB("确定要出海吗？"), [](bool ok, int32_t) {
              if (Dox_BoatManager != nullptr) Dox_BoatManager->SailAnswer(ok);
            });
          }
        }
      }
      // The supplies are taken over by the whole crew, whether or not a window was opened above.
      ApplySupplies(body, 1);
      break;
    case 41: {
      const int32_t money = r.Long();
      if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
      // The records start at byte 5, after the message number and the four bytes of money.
      ApplySupplies(body, 5);
      break;
    }
    case 43: {
      const int32_t id = r.Long();
      const uint16_t value = r.Word();
      durability = value;
      // An own ship can come only from the boat manager, so the manager needs no test of its own
      // inside this block.
      if (TDox_Boat* own = CrewOwnShip()) {
        own->durability = value;
        Dox_BoatManager->UpdateBoatFigure(*own, value, own->maxDurability);
      }
      PostTicker(CrewPlayerName(id) + GB("辛苦修复船只，耐久度为 ") + Format("%d", value));
      break;
    }
    case 50: {
      const uint8_t gun = r.Byte();
      uint8_t code = r.Byte();
      // Code 6 counts as 3, 1..5 stay as they are, and 0 or anything above 6 becomes 5, so the bar
      // always starts with a value of 1..5.
      if (code == 6)
        code = 3;
      else if (code < 1 || code > 5)
        code = 5;
      // The gun number is matched with the own job, gun 3 with job 12, so a reload of another gun
      // shows no bar here. A new bar replaces one still running.
      if (ownGunJob != 0 && ownGunJob == gun + 9) {
        loadingBar = std::make_unique<TDox_TimeBar>();
        loadingBar->Start(4, TRect{74, 138, 143, 145}, TRect{19, 142, 87, 149}, 0xF800, 0x0841, code);
        loading = 1;
      }
      break;
    }
    case 61:
      SetWindAngle(r.Word());
      break;
    case 70:
      if (r.Byte() == 1) {
        if (commandButtons[2] != nullptr) commandButtons[2]->SetHint(GB("停泊"));
      } else {
        if (commandButtons[2] != nullptr) commandButtons[2]->SetHint(GB("起锚"));
        // The place is remembered when the ship comes to rest, not when it sets off.
        RememberPosition();
      }
      break;
    case 71:
      // The byte 1 means that the sails are set, so the flag is its opposite.
      sailsFurled = r.Byte() != 1 ? 1 : 0;
      break;
    case 72:
      rowing = r.Byte() == 1 ? 1 : 0;
      break;
    case 73:
      OpenSupplies(3, body);
      break;
    case 74: {
      provisions = r.Word();
      sailors = r.Word();
      fourthReadout = r.Byte();
      durability = r.Word();
      if (TDox_Boat* own = CrewOwnShip()) {
        own->durability = durability;
        // A sunk ship takes the new durability but keeps its figure.
        if (own->state != TDox_Boat::kSunk)
          Dox_BoatManager->UpdateBoatFigure(*own, durability, own->maxDurability);
      }
      // The readouts are copied here and not through ResetSupplyTotals, which would set the fourth
      // readout just received back to 0.
      shownProvisions = provisions;
      shownSailors = sailors;
      break;
    }
    case 76:
      ammoTotal = 0;
      // This message carries the counts of the six types in order without indexes, so types that
      // have run out must be sent as 0.
      for (size_t type = 1; type <= kAmmoTypes; ++type) {
        ammo[type] = r.Word();
        ammoTotal += ammo[type];
      }
      SelectFirstAmmo();
      break;
    case 81: {
      const int32_t id = r.Long();
      const uint16_t x = r.Word();
      const uint16_t y = r.Word();
      MoveDeckCrew(id, x, y);
      break;
    }
    default:
      break;
  }
}

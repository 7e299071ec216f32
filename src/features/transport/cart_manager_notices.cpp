// The transport manager's server notices (message 185, sub-codes 1 to 11): vehicles listed, entering
// the scene, departing, arriving, passengers boarding and leaving, vehicles removed, and the answers to
// boarding, alighting and tickets.
#include <exception>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/state_file.h"
#include "common/timers.h"
#include "features/companions/child_manager.h"
#include "features/transport/cart_manager.h"
#include "platform/exceptions.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"

namespace {

using TPassengerEntries = std::vector<std::pair<int32_t, int32_t>>;

// Reads a notice's fields in order; a field past the body's end raises EReadError.
class TCartNoticeReader {
 public:
  // The reader keeps a reference to the body, not a copy, so the body must outlive it.
  explicit TCartNoticeReader(const std::string& body) : body_(body) {}
  bool AtEnd() const { return position_ >= body_.size(); }
  // The subtraction cannot wrap below zero, because each read checks with Need before it moves the
  // position.
  size_t Left() const { return body_.size() - position_; }
  uint8_t Byte() {
    Need(1);
    return static_cast<uint8_t>(body_[position_++]);
  }
  uint16_t Word() {
    Need(2);
    const uint16_t value = ByteStringToWord(std::string_view(body_).substr(position_, 2));
    position_ += 2;
    return value;
  }
  int32_t Long() {
    Need(4);
    const int32_t value = ByteStringToLongInt(std::string_view(body_).substr(position_, 4));
    position_ += 4;
    return value;
  }
  // A passenger entry: id (4) and seat (1); a negative id or a seat outside 1..20 is refused.
  std::pair<int32_t, int32_t> Passenger() {
    const int32_t id = Long();
    const int32_t seat = Byte();
    // The seat is checked here because later code uses seat - 1 as an index into Seats without a
    // further test.
    if (id < 0 || seat < 1 || seat > kCartSeats) throw ERangeError();
    return {id, seat};
  }
  // Entries up to the first bad one (a count of -1 reads to the body's end). The entries before it take
  // effect; then EndIfBad raises its error, which ends the notice there.
  struct TPassengerRun {
    TPassengerEntries entries;
    std::exception_ptr failure;
    void EndIfBad() const {
      // The test is required: rethrowing an empty exception_ptr is undefined behaviour.
      if (failure) std::rethrow_exception(failure);
    }
  };
  TPassengerRun Passengers(int32_t count) {
    TPassengerRun run;
    try {
      // An entry takes 5 bytes. When reading to the end with 12 bytes left, two entries are kept
      // and the third fails on the remaining 2 bytes, so the run holds two entries and a failure.
      for (int32_t i = 0; count < 0 ? !AtEnd() : i < count; ++i) run.entries.push_back(Passenger());
    } catch (const Exception&) {
      // The error is stored rather than passed on, so the caller can first apply the entries
      // already read and only then call EndIfBad.
      run.failure = std::current_exception();
    }
    return run;
  }
  TPassengerRun PassengersToEnd() { return Passengers(-1); }

 private:
  void Need(size_t count) const {
    if (Left() < count) throw EReadError();
  }
  const std::string& body_;
  size_t position_ = 0;
};

// A vehicle id's line (id div 100) must be one of the six before a slot is taken for it.
int32_t CheckedVehicleId(uint16_t id) {
  if (id / 100 < 1 || id / 100 > kCartLines) throw ERangeError();
  return id;
}

Tqo_Man* PersonInScene(int32_t id, int32_t& slot) {
  // The slot is handed back along with the person because the child manager is addressed by slot;
  // it is -1 when there is no person manager.
  slot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(id) : -1;
  return slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
}

bool IsOwnId(int32_t id) {
  // A true answer also proves that qo_Role exists, and callers use qo_Role after it without
  // another test.
  return qo_Role != nullptr && static_cast<int32_t>(qo_Role->OwnId) == id;
}

// The callers pass -1 when the person takes a seat and 0 when the person gets off.
void SeatChildWithPerson(int32_t personSlot, int32_t vehicle) {
  if (Dox_ChildManager != nullptr) Dox_ChildManager->SeatChildWithOwner(personSlot, vehicle);
}

void PlaceOwnView(int32_t x, int32_t y, int32_t dx, int32_t dy) {
  if (qo_MapCtrl == nullptr) return;
  // The offsets are the place of the point within the view: for a vehicle at (1000, 800) with
  // offsets 400 and 270 the view origin becomes (600, 530).
  qo_MapCtrl->ViewX = x - dx;
  qo_MapCtrl->ViewY = y - dy;
}

}  // namespace

void TDox_CartManager::SeatEntry(TDox_Cart& cart, int32_t passengerId, int32_t seat) {
  // The seat is taken before the person is looked up, so a passenger who is not in the scene still
  // counts as seated.
  cart.Seats[static_cast<size_t>(seat - 1)] = passengerId;
  int32_t slot = -1;
  Tqo_Man* person = PersonInScene(passengerId, slot);
  if (person == nullptr) return;
  person->VehicleId = cart.CartId;
  int32_t x = 0;
  int32_t y = 0;
  // If the line and seat have no position, the person keeps the old coordinates but is still
  // marked as riding.
  if (SeatPosition(cart.Line, seat, x, y)) {
    person->SetX(x);
    person->SetY(y);
  }
  if (person->ChildFollows != 0) SeatChildWithPerson(slot, -1);
}

int32_t TDox_CartManager::TakeCodedSlot(int32_t id, int32_t positionCode) {
  const int32_t slot = TakeSlot(id);
  // With every slot taken the vehicle is dropped without an error, and the callers return on the
  // same negative slot.
  if (slot < 0) return slot;
  TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
  cart.StationCode = static_cast<uint8_t>(StopStationCode(positionCode, cart.Line));
  // The position code alone decides the stop here; the stop number 0 is only a filler.
  cart.EntryIndex = static_cast<uint8_t>(EntryIndexAtStop(cart.Line, positionCode, 0));
  return slot;
}

void TDox_CartManager::AddOrUpdateVehicle(int32_t id, int32_t positionCode,
                                          const TPassengerEntries& entries) {
  const int32_t slot = TakeCodedSlot(id, positionCode);
  if (slot < 0) return;
  TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
  // The vehicle is placed from its code before its passengers are seated, and the leg clock is set
  // last, so the leg counts from the frame in which the notice is handled.
  PlaceVehicle(slot, positionCode);
  for (const auto& [passenger, seat] : entries) SeatEntry(cart, passenger, seat);
  cart.LegStartTick = FrameTick;
}

void TDox_CartManager::VehicleEntersScene(int32_t id, int32_t positionCode,
                                          const TPassengerEntries& entries) {
  const int32_t slot = TakeCodedSlot(id, positionCode);
  if (slot < 0) return;
  TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
  cart.AtStation = 0;
  // The placing must come before the passenger loop, which copies the vehicle's X and Y to the own
  // view and the own person.
  PlaceAtSceneEntry(slot);
  for (const auto& [passenger, seat] : entries) {
    SeatEntry(cart, passenger, seat);
    // The rest of the loop body is for the own person only; other passengers just get their seats.
    if (!IsOwnId(passenger)) continue;
    HideRideButtons();
    InsideView = 0;
    qo_Role->CarriageNumber = static_cast<uint16_t>(id);
    PlaceOwnView(cart.X, cart.Y, 400, 270);
    if (Tqo_Man* own = OwnPersonOrNull()) {
      // This overrides the seat position SeatEntry has just set: on entering a scene the own
      // person stands at the vehicle's own coordinates.
      own->SetX(cart.X);
      own->SetY(cart.Y);
    }
    RideUnderWay = 1;
  }
  cart.LegStartTick = FrameTick;
}

void TDox_CartManager::FinalStationTest(TDox_Cart& cart, int32_t stationCode) const {
  // The final station alone is not enough: with entry index 0 no entry has been passed yet, so the
  // vehicle still counts as having stops ahead. Callers must therefore update EntryIndex before
  // this test.
  if (stationCode == LineFinalStation(cart.Line) && cart.EntryIndex != 0) cart.MoreStops = 0;
}

void TDox_CartManager::ArriveAtStop(int32_t slot, int32_t stationCode) {
  TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
  const int32_t m = StationIndex(stationCode);
  // An arrival at a station without a record ends the notice before the vehicle is placed.
  if (m == -1) throw ERangeError();
  // This needs the entry index from before the arrival, which tells the first stop from a later
  // one at the same station; EntryIndex is renewed further down.
  const int32_t g = StopCodeOf(stationCode, cart.Line, cart.EntryIndex);
  // Turns the odd code back into a stop number: 5 gives 2 + 1 = 3. Code 0, no match, gives stop 1.
  const int32_t k = g / 2 + 1;
  PlaceAtStop(slot, k, m);
  // Start and target both become the stop's position, so nothing of the previous leg's move is
  // left over.
  cart.TargetX = cart.StartX = cart.X;
  cart.TargetY = cart.StartY = cart.Y;
  cart.Moving = 0;
  cart.PointIndex = 0;
  cart.StationCode = static_cast<uint8_t>(stationCode);
  cart.AtStation = 1;
  cart.EntryIndex = static_cast<uint8_t>(EntryIndexAtStop(cart.Line, 0, k));
  FinalStationTest(cart, stationCode);
}

void TDox_CartManager::ArrivalNotice(const TDox_Cart& cart, int32_t line, int32_t run) {
  const Tqo_Man* own = OwnPersonOrNull();
  // Without a scene controller the mode is not tested; with one, the notice appears only on a tile
  // map.
  if (own == nullptr || (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneMode != smTileMap)) return;
  // The near edges count and the far edges do not: for a vehicle at x 1000 the notice reaches an
  // own x of 500 to 1499.
  if (own->GetX() < cart.X - 500 || own->GetX() >= cart.X + 500 || own->GetY() < cart.Y - 400 ||
      own->GetY() >= cart.Y + 400) {
    return;
  }
  // The line is used as an index into LineNames below, so an unknown line must leave here.
  if (!IsTransportLine(line)) return;
  const bool ferry = IsFerryLine(line);
  // FinalStationTest must have run for this arrival, since MoreStops chooses between naming the
  // station and announcing the end of the run.
  if (cart.MoreStops == 1) {
    const std::string station =
        IsTransportStation(cart.StationCode) ? StationNames[cart.StationCode - 1] : std::string();
    PostTicker(LineNames[line - 1] + GB("的") + station +
               (ferry ? GB("已靠港，请把握时间上下船") : GB("已靠站，请把握时间上下车")));
  } else {
    PostTicker(LineNames[line - 1] + GB("的第 ") + Format("%d", run) +
               (ferry ? GB(" 班船已到终点站") : GB(" 班车已到终点站")));
  }
}

void TDox_CartManager::LandingPosition(const TDox_Cart& cart, int32_t stationCode, int32_t& x,
                                       int32_t& y) const {
  x = 0;
  y = 0;
  const CartStationRecord* station = StationRecord(stationCode);
  if (station == nullptr) return;
  if (cart.Line == 1 || cart.Line == 4 || cart.Line == 5) {
    x = station->LandAX;
    y = station->LandAY;
  } else if (cart.Line == 2 || cart.Line == 3 || cart.Line == 6) {
    x = station->LandBX;
    y = station->LandBY;
  }
}

int32_t TDox_CartManager::AddArrivedVehicle(int32_t id, int32_t stationCode,
                                            const TPassengerEntries& entries) {
  // An unknown station ends the notice before a slot is taken.
  if (StationIndex(stationCode) == -1) throw ERangeError();
  const int32_t slot = TakeSlot(id);
  if (slot < 0) return -1;
  TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
  cart.StationCode = static_cast<uint8_t>(stationCode);
  // The stop is worked out from the station, then the entry index from the stop, and only then can
  // the final station be tested; these three lines must keep their order.
  const int32_t g = StopCodeOf(stationCode, cart.Line, cart.EntryIndex);
  cart.EntryIndex = static_cast<uint8_t>(EntryIndexAtStop(cart.Line, 0, g / 2 + 1));
  FinalStationTest(cart, stationCode);
  cart.AtStation = 1;
  int32_t landX = 0;
  int32_t landY = 0;
  LandingPosition(cart, stationCode, landX, landY);
  PlaceVehicle(slot, g);
  // In an arrival notice the entries are passengers getting off, so their seats are emptied and
  // those in the scene are put at the landing point.
  for (const auto& [passenger, seat] : entries) {
    if (IsOwnId(passenger)) qo_Role->CarriageNumber = 0;
    cart.Seats[static_cast<size_t>(seat - 1)] = 0;
    int32_t personSlot = -1;
    if (Tqo_Man* person = PersonInScene(passenger, personSlot)) {
      person->VehicleId = 0;
      person->SetX(landX);
      person->SetY(landY);
      SeatChildWithPerson(personSlot, 0);
    }
  }
  return slot;
}

void TDox_CartManager::OnDepart(int32_t id, int32_t stationCode) {
  TDox_Cart* cart = GetCart(FindCartIndex(id));
  if (cart == nullptr) return;
  cart->Moving = 1;
  cart->StationCode = static_cast<uint8_t>(stationCode);
  cart->LegStartTick = FrameTick;
  cart->AtStation = 0;
  RideUnderWay = 1;
}

void TDox_CartManager::OnPassengersLeave(int32_t id, const std::vector<int32_t>& ids) {
  TDox_Cart* cart = GetCart(FindCartIndex(id));
  if (cart == nullptr) return;
  for (const int32_t passenger : ids) {
    // The own riding id is cleared even if the own person is not found in the scene below.
    if (IsOwnId(passenger)) qo_Role->CarriageNumber = 0;
    int32_t personSlot = -1;
    if (Tqo_Man* person = PersonInScene(passenger, personSlot)) {
      person->VehicleId = 0;
      SeatChildWithPerson(personSlot, 0);
    }
    // This notice carries ids without seats, so the whole seat table is searched and each seat
    // holding the id is freed.
    for (int32_t& seat : cart->Seats) {
      if (seat == passenger) seat = 0;
    }
  }
}

void TDox_CartManager::NoteState() const {
  const Tqo_Man* own = OwnPersonOrNull();
  const TDox_Cart* first = nullptr;
  // The loop stops at the first occupied slot below HighIndex; with none, the line reports vehicle
  // 0 at 0,0.
  for (int32_t i = 0; i < HighIndex && first == nullptr; ++i) first = Carts[static_cast<size_t>(i)].get();
  NoteStateLine("transport",
                Format("vehicles %d riding %d own %d,%d view %d,%d first %d@%d,%d", CartCount,
                       qo_Role != nullptr ? qo_Role->CarriageNumber : 0, own != nullptr ? own->GetX() : 0,
                       own != nullptr ? own->GetY() : 0, qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0,
                       qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0, first != nullptr ? first->CartId : 0,
                       first != nullptr ? first->X : 0, first != nullptr ? first->Y : 0));
}

void TDox_CartManager::HandleMessage(const std::string& body) {
  // The state file's line tells what the frames since the last notice and this notice made of the
  // vehicles.
  NoteState();
  TCartNoticeReader reader(body);
  // An empty body already fails at this read with EReadError.
  const uint8_t subCode = reader.Byte();
  switch (subCode) {
    case 1:
      while (!reader.AtEnd()) {
        const int32_t id = CheckedVehicleId(reader.Word());
        const int32_t code = reader.Byte();
        const int32_t count = reader.Byte();
        // The count is needed because another vehicle may follow directly: a vehicle with two
        // passengers takes 2 + 1 + 1 + 2 × 5 = 14 bytes.
        const auto run = reader.Passengers(count);
        AddOrUpdateVehicle(id, code, run.entries);
        // After a bad entry the start of the next vehicle is unknown, so the whole notice ends
        // here; vehicles already handled stay.
        run.EndIfBad();
      }
      break;
    case 2: {
      const int32_t id = CheckedVehicleId(reader.Word());
      const int32_t station = reader.Byte();
      const auto run = reader.PassengersToEnd();
      int32_t slot = FindCartIndex(id);
      // A vehicle not known yet is created at the station, while a known one is moved to its stop
      // and its passengers alight.
      if (slot < 0) {
        slot = AddArrivedVehicle(id, station, run.entries);
        run.EndIfBad();
        // No slot was free, so there is no vehicle to announce or to give a countdown.
        if (slot < 0) break;
      } else {
        ArriveAtStop(slot, station);
        AlightPassengers(slot, run.entries);
        // Raised before the ticker text and the countdown, so a damaged arrival still places the
        // vehicle but gets neither.
        run.EndIfBad();
      }
      TDox_Cart& cart = *Carts[static_cast<size_t>(slot)];
      ArrivalNotice(cart, id / 100, id % 100);
      cart.Countdown = 30;
      cart.CountdownTick = FrameTick;
      cart.LegStartTick = FrameTick;
      break;
    }
    case 3: {
      // The id is not checked against the six lines here, because this notice only looks up an
      // existing vehicle and takes no slot.
      const int32_t id = reader.Word();
      OnDepart(id, reader.Byte());
      break;
    }
    case 4: {
      const int32_t id = reader.Word();
      // This byte is not used, but it must be read so that the passenger entries start at the
      // right place.
      reader.Byte();
      const auto run = reader.PassengersToEnd();
      const int32_t slot = FindCartIndex(id);
      if (slot >= 0) BoardPassengers(slot, run.entries);
      // A bad entry raises its error even when the vehicle is unknown and nobody was boarded.
      run.EndIfBad();
      break;
    }
    case 5: {
      const int32_t id = reader.Word();
      // The whole ids leave; a cut-off id at the end ends the notice after them.
      std::vector<int32_t> ids;
      while (reader.Left() >= 4) ids.push_back(reader.Long());
      OnPassengersLeave(id, ids);
      // Ids take 4 bytes: with 10 bytes left two passengers leave, then the remaining 2 bytes
      // raise the error.
      if (!reader.AtEnd()) throw EReadError();
      break;
    }
    case 6: {
      const int32_t id = CheckedVehicleId(reader.Word());
      const int32_t code = reader.Byte();
      const auto run = reader.PassengersToEnd();
      VehicleEntersScene(id, code, run.entries);
      run.EndIfBad();
      break;
    }
    case 7:
      RemoveVehicle(reader.Word());
      break;
    case 8:
      PostTicker(GB("马车空位不足"));
      break;
    case 9:
      // The refusal answers the boarding request, so the request no longer counts as pending.
      BoardingPending = 0;
      PostTicker(GB("上车失败"));
      break;
    case 10:
      PostTicker(GB("下车失败"));
      break;
    case 11: {
      const uint8_t result = reader.Byte();
      // Any result other than 1 or 2 passes without a message.
      if (result == 1) PostTicker(GB("买票成功"));
      if (result == 2) PostTicker(GB("买票失败"));
      break;
    }
    default:
      break;
  }
  // Reached only when the notice ended without an error; an exception leaves just the state line
  // written before it.
  NoteState();
}

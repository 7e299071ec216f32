// The transport manager's boarding, riding and alighting: passengers boarding and alighting, the inside
// view with its ride buttons, the ferry's inside map, the alight request (153/2 and 153/4), the local
// talk recipients; the manager's lifetime and its entries in the map's paint pass.
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "actors/view/paint_layers.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/companions/child_actor.h"
#include "features/companions/child_manager.h"
#include "features/transport/cart_manager.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "login/stage_hooks.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "scene/weather.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/window_manager.h"

// Keeps a vehicle's seats, the own role's CarriageNumber and the inside view in step as passengers
// get on and off. BoardPassengers stores the own vehicle's id in CarriageNumber, and OwnCart turns
// that number back into a vehicle for the view, talk and alight code. Alighting has two steps:
// AskAlight puts the question and AlightConfirmed sends the request, while seats and
// CarriageNumber change later, in AlightPassengers. Drawing reaches the manager through hooks
// chained into MapPaintHooks, which CreateCartManager installs and FreeCartManager takes out
// again.
TCartRideHooks CartRideHooks;
// Borrowed from cartManagerOwner and null while no manager exists, so paint hooks and late dialog
// answers test it before use.
TDox_CartManager* Dox_CartManager = nullptr;

namespace {

std::unique_ptr<TDox_CartManager> cartManagerOwner;
bool cartHooksInstalled = false;
// The three saved values are what the paint hooks held before ours; our lambdas pass calls on to
// them.
TViewLayer otherCartAdds;
std::function<void(TSceneObject&, int32_t, int32_t)> otherCartObjects;
std::function<void(TSceneObject&)> otherCartHoverLabels;

// False without a role, so a true result also tells the caller that qo_Role can be used.
bool IsOwnRoleId(int32_t id) {
  return qo_Role != nullptr && static_cast<int32_t>(qo_Role->OwnId) == id;
}

// Also hands back the person's index in slot, or -1 with a null result; SeatChildWithOwner takes
// this index, not the id.
Tqo_Man* PersonOfId(int32_t id, int32_t& slot) {
  slot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(id) : -1;
  return slot >= 0 ? qo_ManManager->GetMan(slot) : nullptr;
}

void CloseShipLineTalk() {
  if (CartRideHooks.shipLineTalkExists && CartRideHooks.shipLineTalkExists() &&
      CartRideHooks.closeShipLineTalk) {
    CartRideHooks.closeShipLineTalk();
  }
}

// The answer arrives through a callback, possibly after the manager was freed or replaced. The
// callback therefore compares the remembered pointer with the current manager before it touches
// it, and drops the answer when they differ.
void AskAlightQuestion(TDox_CartManager& manager, int32_t line) {
  if (HudServices == nullptr) return;
  TDox_CartManager* asked = &manager;
  HudServices->AskWithTag(0, IsFerryLine(line) ? GB("确定要在此站下船？") : GB("确定要在此站下车？"),
                          [asked](bool ok, int32_t /*tag*/) {
                            if (Dox_CartManager == asked) asked->AlightConfirmed(ok);
                          });
}

// The button is registered with the window handler but deleted by FreeRideButtons. It starts
// hidden and appears through QueueShow. With a width of 36, the button at 345 ends at 381 and
// leaves 9 pixels before the one at 390.
TDox_CartButton* MakeRideButton(int32_t left, const char* picture, const std::string& caption) {
  auto* button = new TDox_CartButton(nullptr);
  button->SetBounds(left, 20, 36, 36);
  button->pictureId = FindInterfacePictureId(picture);
  button->SetCaption(caption);
  button->SetHint(caption);
  button->SetHasHint(true);
  button->visible = false;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(button);
  return button;
}

void InstallVehiclePaintHooks() {
  // A second install would save our own lambdas as the previous hooks, and each would then call
  // itself without end.
  if (cartHooksInstalled) return;
  cartHooksInstalled = true;
  TMapPaintHooks& hooks = MapPaintHooks;
  // The vehicles enter the draw list after the remains.
  otherCartAdds = hooks.addRemains;
  hooks.addRemains = [](int32_t viewX, int32_t viewY) {
    // The earlier hook runs first, so its objects enter the list ahead of the vehicles.
    if (otherCartAdds) otherCartAdds(viewX, viewY);
    if (Dox_CartManager != nullptr) Dox_CartManager->AddToDrawList(viewX, viewY);
  };
  otherCartObjects = hooks.drawListObject;
  hooks.drawListObject = [](TSceneObject& object, int32_t viewX, int32_t viewY) {
    // SceneKind is what makes the cast to TDox_Cart valid; other kinds go on to the saved hook.
    if (object.SceneKind() == TSceneObjectKind::PublicVehicle) {
      static_cast<TDox_Cart&>(object).Draw(viewX, viewY);
    } else if (otherCartObjects) {
      otherCartObjects(object, viewX, viewY);
    }
  };
  otherCartHoverLabels = hooks.drawHoverLabel;
  hooks.drawHoverLabel = [](TSceneObject& hovered) {
    if (hovered.SceneKind() != TSceneObjectKind::PublicVehicle) {
      if (otherCartHoverLabels) otherCartHoverLabels(hovered);
    } else if (qo_MapCtrl != nullptr) {
      static_cast<TDox_Cart&>(hovered).ShowHoverInfo(qo_MapCtrl->ViewX, qo_MapCtrl->ViewY);
    }
  };
}

// Puts the saved hooks back by overwriting the present ones, so whoever hooks on after this
// manager has to unhook before it.
void RemoveVehiclePaintHooks() {
  if (!cartHooksInstalled) return;
  cartHooksInstalled = false;
  TMapPaintHooks& hooks = MapPaintHooks;
  hooks.addRemains = std::move(otherCartAdds);
  hooks.drawListObject = std::move(otherCartObjects);
  hooks.drawHoverLabel = std::move(otherCartHoverLabels);
  // A moved-from std::function is left in an unspecified state, so the saved hooks are emptied
  // explicitly.
  otherCartAdds = nullptr;
  otherCartObjects = nullptr;
  otherCartHoverLabels = nullptr;
}

}  // namespace

TDox_CartManager::~TDox_CartManager() {
  Clear();
  FreeRideButtons();
}

void CreateCartManager() {
  // Frees a former manager first, which also restores the hooks, so a repeated call starts from a
  // clean chain.
  FreeCartManager();
  cartManagerOwner = std::make_unique<TDox_CartManager>();
  Dox_CartManager = cartManagerOwner.get();
  InstallVehiclePaintHooks();
}

void FreeCartManager() {
  // Hooks go first, then the pointer, then the object: while the destructor frees vehicles and
  // buttons, nothing can reach the manager through the hooks or the global.
  RemoveVehiclePaintHooks();
  Dox_CartManager = nullptr;
  cartManagerOwner.reset();
}

// CarriageNumber 0 means not riding. A number whose vehicle is not in the slots gives index -1,
// which GetCart turns into null, so callers need just one null test.
TDox_Cart* TDox_CartManager::OwnCart() const {
  if (qo_Role == nullptr || qo_Role->CarriageNumber == 0) return nullptr;
  return GetCart(FindCartIndex(qo_Role->CarriageNumber));
}

void TDox_CartManager::ShowRideButtons() {
  // Has to come first, because it creates AlightButton as well when the buttons do not exist yet.
  ShowRideViewButton();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueShow(AlightButton);
}

void TDox_CartManager::ShowRideViewButton() {
  if (ViewButton == nullptr) {
    ViewButton = MakeRideButton(345, "ctg006", GB("切换内外"));
    ViewButton->onPressed = [] {
      const bool carriage = StageHooks.endCarriageRide && StageHooks.endCarriageRide();
      // The boat trip is ended only when no carriage ride was ended, either because the hook
      // returned false or because it is not set.
      if (!carriage && StageHooks.endBoatTrip) StageHooks.endBoatTrip();
      if (StageHooks.hideRideButtons) StageHooks.hideRideButtons();
      if (StageHooks.reapplyWeather) StageHooks.reapplyWeather();
    };
    AlightButton = MakeRideButton(390, "ctg007", GB("下车"));
    AlightButton->onPressed = [] {
      if (StageHooks.leaveCarriage) StageHooks.leaveCarriage();
    };
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueShow(ViewButton);
}

void TDox_CartManager::HideRideButtons() {
  // Testing ViewButton covers both buttons, since they are created together and freed together.
  if (qo_MenuHandler == nullptr || ViewButton == nullptr) return;
  qo_MenuHandler->QueueHide(ViewButton);
  qo_MenuHandler->QueueHide(AlightButton);
}

void TDox_CartManager::FreeRideButtons() {
  for (TDox_CartButton* button : {ViewButton, AlightButton}) {
    if (button == nullptr) continue;
    // The handler must drop its pointer before the button is deleted, or it would be left holding
    // a freed element.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->ForgetElement(button);
    delete button;
  }
  ViewButton = nullptr;
  AlightButton = nullptr;
}

void TDox_CartManager::ApplyRideWeather(int32_t map) {
  ApplyMapWeather(map);
  if (B_WeatherManager != nullptr) B_WeatherManager->MapAllows = IsWeatherMap(map) ? 1 : 0;
}

bool TDox_CartManager::TeamEscortsGoods() const {
  const Tqo_Man* own = OwnPersonOrNull();
  if (own == nullptr || own->Team == nullptr) return false;
  // MemberCount is capped by kMaxMembers, so a larger count does not lead past the member table.
  for (int32_t i = 0; i < own->Team->MemberCount && i < Tqo_Group::kMaxMembers; ++i) {
    const Tqo_Man* member = own->Team->Member(i);
    if (member != nullptr && member->FirstCart != nullptr) return true;
  }
  return false;
}

void TDox_CartManager::OpenInsideView(TDox_Cart& cart) {
  RideUnderWay = 1;
  InsideView = 1;
  // Seating comes before the ferry switch, because SwitchFerryView centres the view on the own
  // person's position, which is set here.
  SeatPassengers();
  if (IsFerryLine(cart.Line)) SwitchFerryView(1);
  ShowRideButtons();
  // The caption is set after ShowRideButtons, which may just have created the button, and on every
  // opening, because the same button serves ferries and carriages.
  if (AlightButton != nullptr) AlightButton->SetCaption(IsFerryLine(cart.Line) ? GB("下船") : GB("下车"));
  if (RideUnderWay == 1) ApplyRideWeather(7);
}

// Works on the own vehicle alone and moves the persons in its seats to their places in the inside
// view. Empty seats and persons who are not loaded are skipped; where SeatPosition finds no place,
// the person keeps the old coordinates.
void TDox_CartManager::SeatPassengers() {
  TDox_Cart* cart = OwnCart();
  if (cart == nullptr) return;
  for (int32_t seat = 1; seat <= kCartSeats; ++seat) {
    int32_t slot = -1;
    Tqo_Man* person = PersonOfId(cart->Seats[static_cast<size_t>(seat - 1)], slot);
    if (person == nullptr || cart->Seats[static_cast<size_t>(seat - 1)] == 0) continue;
    int32_t x = 0;
    int32_t y = 0;
    if (SeatPosition(cart->Line, seat, x, y)) {
      person->SetX(x);
      person->SetY(y);
    }
    if (person->ChildFollows != 0 && Dox_ChildManager != nullptr) {
      Dox_ChildManager->SeatChildWithOwner(slot, cart->CartId);
    }
  }
}

// Moves both the view and the own person to the vehicle's map position, as the inside view had put
// the person on a seat. A vehicle at 1000, 800 gives the view origin 600, 530. It needs
// CarriageNumber, so it must run before AlightPassengers clears that.
void TDox_CartManager::FollowOwnVehicle() {
  const TDox_Cart* cart = OwnCart();
  if (cart == nullptr) return;
  if (qo_MapCtrl != nullptr) {
    qo_MapCtrl->ViewX = cart->X - 400;
    qo_MapCtrl->ViewY = cart->Y - 270;
  }
  if (Tqo_Man* own = OwnPersonOrNull()) {
    own->SetX(cart->X);
    own->SetY(cart->Y);
  }
}

// Mode 1 saves the map's size and view limits and sets those of the ferry's inside map; mode 2
// restores them. Two calls with mode 1 in a row would save the inside sizes over the real ones. A
// repeated mode 2, as when EndRide is followed by AlightPassengers, sets the same saved values
// again.
void TDox_CartManager::SwitchFerryView(int32_t mode) {
  if (qo_MapCtrl == nullptr) return;
  if (mode == 1) {
    SavedMapWidth = qo_MapCtrl->MapWidth;
    SavedMapHeight = qo_MapCtrl->MapHeight;
    SavedViewLimitX = qo_MapCtrl->MaxViewX;
    SavedViewLimitY = qo_MapCtrl->MaxViewY;
    qo_MapCtrl->SetMapSize(1555, 1023);
    qo_MapCtrl->MaxViewX = 755;
    qo_MapCtrl->MaxViewY = 533;
    const Tqo_Man* own = OwnPersonOrNull();
    if (own != nullptr) {
      qo_MapCtrl->SetCameraTarget(own->GetX(), own->GetY());
      qo_MapCtrl->ViewX = own->GetX() - 400;
      qo_MapCtrl->ViewY = own->GetY() - 245;
    }
  } else if (mode == 2 && SavedMapWidth != 0 && SavedMapHeight != 0) {
    qo_MapCtrl->SetMapSize(SavedMapWidth, SavedMapHeight);
    qo_MapCtrl->MaxViewX = SavedViewLimitX;
    qo_MapCtrl->MaxViewY = SavedViewLimitY;
  }
}

void TDox_CartManager::AskAlight() {
  TDox_Cart* cart = OwnCart();
  if (cart == nullptr) return;
  if (cart->Moving == 1 || cart->AtStation == 0) return PostTicker(GB("还未靠站请稍候"));
  AskAlightQuestion(*this, cart->Line);
}

void TDox_CartManager::AlightConfirmed(bool ok) {
  if (!ok) return;
  // Looked up afresh, since the vehicle may have been removed while the question was open.
  TDox_Cart* cart = OwnCart();
  if (cart == nullptr) return;
  SendAlightRequest(FindCartIndex(cart->CartId));
  // The view is left at once, but seats and CarriageNumber stay until AlightPassengers runs, so
  // FollowOwnVehicle still finds the vehicle.
  HideRideButtons();
  InsideView = 0;
  FollowOwnVehicle();
  // AskAlight refuses a moving vehicle, so after its question Moving is 1 only if the vehicle set
  // off before the answer.
  if (cart->Moving == 1) CloseShipLineTalk();
}

// Without a team the body has 5 bytes: kind 2, vehicle id in two bytes, station, own seat. Vehicle
// 203 at station 3 with seat 5 gives 02 CB 00 03 05. With a team the kind is 4, the own id goes
// before the seat, and each seated member adds 5 bytes, so two such members make 19.
void TDox_CartManager::SendAlightRequest(int32_t slot) {
  const TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr || qo_Role == nullptr || qo_MsgSender == nullptr) return;
  const int32_t ownId = static_cast<int32_t>(qo_Role->OwnId);
  // The own seat: the first that holds the own id (21 when none does).
  uint8_t ownSeat = kCartSeats + 1;
  // Counts down so that the lowest matching seat is written last and wins.
  for (int32_t seat = kCartSeats; seat >= 1; --seat) {
    if (cart->Seats[static_cast<size_t>(seat - 1)] == ownId) ownSeat = static_cast<uint8_t>(seat);
  }
  const Tqo_Man* own = OwnPersonOrNull();
  const Tqo_Group* team = own != nullptr ? own->Team : nullptr;
  std::string body(1, static_cast<char>(team == nullptr ? 2 : 4));
  body += Int16ToLeBytes(static_cast<uint16_t>(cart->CartId));
  body += static_cast<char>(cart->StationCode);
  if (team != nullptr) body += Int32ToLeBytes(ownId);
  body += static_cast<char>(ownSeat);
  if (team != nullptr) {
    for (int32_t i = 0; i < team->MemberCount && i < Tqo_Group::kMaxMembers; ++i) {
      const int32_t member = team->MemberIds[static_cast<size_t>(i)];
      for (int32_t seat = 1; seat <= kCartSeats; ++seat) {
        // Id 0 marks an empty seat, so an empty member entry must not be matched against the
        // seats.
        if (member == 0 || cart->Seats[static_cast<size_t>(seat - 1)] != member) continue;
        body += Int32ToLeBytes(member);
        body += static_cast<char>(seat);
      }
    }
  }
  qo_MsgSender->SendCartCmd(body);
}

void TDox_CartManager::BoardPassengers(int32_t slot,
                                       const std::vector<std::pair<int32_t, int32_t>>& entries) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  for (const auto& [passenger, seat] : entries) {
    if (IsOwnRoleId(passenger)) {
      // From here on OwnCart finds this vehicle, so the number is set before the inside map is
      // loaded.
      qo_Role->CarriageNumber = static_cast<uint16_t>(cart->CartId);
      const std::string inside = InsideMapOfLine(cart->Line);
      if (!inside.empty() && VO_SceneHandle != nullptr) VO_SceneHandle->LoadScene(inside);
      // The talk is opened only when none exists, so a repeated boarding message does not open a
      // second one.
      if (IsFerryLine(cart->Line) &&
          !(CartRideHooks.shipLineTalkExists && CartRideHooks.shipLineTalkExists()) &&
          CartRideHooks.openShipLineTalk) {
        CartRideHooks.openShipLineTalk();
      }
      BoardingPending = 0;
    }
    int32_t personSlot = -1;
    if (Tqo_Man* person = PersonOfId(passenger, personSlot)) {
      person->VehicleId = cart->CartId;
      // A child's id is its owner's id plus 30000000: passenger 1234 has child 30001234. Only an
      // idle child is taken aboard.
      TDox_ChildMan* child =
          Dox_ChildManager != nullptr ? Dox_ChildManager->FindChild(passenger + 30000000) : nullptr;
      if (child != nullptr && child->State == kChildIdle) child->CarriageId = cart->CartId;
    }
    // Seats are numbered from 1, so seat 3 is Seats[2]. The seat is filled even when the person is
    // not loaded here.
    cart->Seats[static_cast<size_t>(seat - 1)] = passenger;
  }
}

void TDox_CartManager::AlightPassengers(int32_t slot,
                                        const std::vector<std::pair<int32_t, int32_t>>& entries) {
  TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr) return;
  int32_t landX = 0;
  int32_t landY = 0;
  // Worked out once, so everyone in the message lands on the same spot.
  LandingPosition(*cart, cart->StationCode, landX, landY);
  for (const auto& [passenger, seat] : entries) {
    if (IsOwnRoleId(passenger)) {
      if (IsFerryLine(cart->Line)) {
        SwitchFerryView(2);
        const Tqo_Man* own = OwnPersonOrNull();
        if (own != nullptr && qo_MapCtrl != nullptr) {
          qo_MapCtrl->ViewX = own->GetX() - 400;
          qo_MapCtrl->ViewY = own->GetY() - 300;
        }
      }
      // Ends the ride for OwnCart. The closing steps below may repeat what AlightConfirmed did,
      // but are needed when the alight was not asked for here.
      qo_Role->CarriageNumber = 0;
      HideRideButtons();
      InsideView = 0;
      CloseShipLineTalk();
    }
    int32_t personSlot = -1;
    if (Tqo_Man* person = PersonOfId(passenger, personSlot)) {
      person->VehicleId = 0;
      person->SetX(landX);
      person->SetY(landY);
      if (Dox_ChildManager != nullptr) Dox_ChildManager->SeatChildWithOwner(personSlot, 0);
    }
    cart->Seats[static_cast<size_t>(seat - 1)] = 0;
  }
}

// Builds one count byte followed by 4 bytes for each id, so three recipients take 13 bytes. The
// own role and persons not loaded are left out; without a vehicle the result is a single zero
// byte, as for an empty list.
std::string TDox_CartManager::BuildPassengerRecipients() const {
  const TDox_Cart* cart = OwnCart();
  if (cart == nullptr) return std::string(1, '\0');
  std::string ids;
  uint8_t count = 0;
  for (const int32_t id : cart->Seats) {
    int32_t slot = -1;
    if (id == 0 || IsOwnRoleId(id) || PersonOfId(id, slot) == nullptr) continue;
    ids += Int32ToLeBytes(id);
    ++count;
  }
  return std::string(1, static_cast<char>(count)) + ids;
}

int32_t TDox_CartManager::SeatPerson(int32_t slot, int32_t seat) const {
  const TDox_Cart* cart = GetCart(slot);
  if (cart == nullptr || seat < 1 || seat > kCartSeats) return 0;
  return cart->Seats[static_cast<size_t>(seat - 1)];
}

// Leaves the inside view but not the vehicle: CarriageNumber and seats stay. Returns false when no
// inside view was open.
bool TDox_CartManager::EndRide() {
  if (InsideView != 1) return false;
  InsideView = 0;
  FollowOwnVehicle();
  if (qo_Role != nullptr && qo_Role->CarriageNumber > 500) SwitchFerryView(2);
  return true;
}

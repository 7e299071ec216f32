// The remains manager (slots, adding, removal, refused pick-ups, the draw list) and the pile's naming,
// carry, drop and drawing.
#include "actors/followers/remains.h"

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/ground_items.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "media/item_picture_store.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "ui/display_target.h"

// Keeps the piles in a fixed slot array and carries a pick-up through from drag to answer. A click
// starts the carry, the drop on the own person sends the pick-up message and marks the pile
// pending, and a refusal clears the mark again. While pending, a pile is neither listed, drawn nor
// carried. The manager owns the piles, and slots at or above mark_ are empty, so the searches stop
// there.
Tqo_BodyManager* qo_BodyManager = nullptr;

namespace {

constexpr uint16_t kGreen = 2016;

}  // namespace

// --- The manager ---------------------------------------------------------------------------------------

Tqo_BodyManager::~Tqo_BodyManager() {
  Clear();
}

Tqo_Body* Tqo_BodyManager::BodyAt(int32_t slot) const {
  if (slot < 0 || slot >= kCapacity) return nullptr;
  return slots_[static_cast<size_t>(slot)].get();
}

void Tqo_BodyManager::Clear() {
  for (int32_t slot = 0; slot < mark_; ++slot) {
    std::unique_ptr<Tqo_Body>& held = slots_[static_cast<size_t>(slot)];
    if (!held) continue;
    // The references to the pile are dropped while it still exists; after the reset its address
    // would dangle.
    ForgetSceneObject(held.get());
    held.reset();
  }
  count_ = 0;
  mark_ = 0;
}

// Reuses the lowest gap before it raises mark_. With five piles in slots 0 to 4 the next goes to
// slot 5; had slot 2 been deleted first, count_ would be 4 against a mark_ of 5 and the new pile
// would go to slot 2.
int32_t Tqo_BodyManager::Add(int32_t ownerId, uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y) {
  int32_t slot = -1;
  // Equal counters mean that there is no gap below mark_, so the scan can be skipped. Add, Delete
  // and Clear must keep both in step for this test to hold.
  if (mark_ == count_) {
    if (mark_ >= kCapacity) return -1;
    slot = mark_++;
  } else {
    for (int32_t i = 0; i < mark_ && slot < 0; ++i) {
      if (!slots_[static_cast<size_t>(i)]) slot = i;
    }
    if (slot < 0) return -1;
  }
  auto body = std::make_unique<Tqo_Body>(*this);
  body->Init(ownerId, itemNumber, valueWord, x, y);
  slots_[static_cast<size_t>(slot)] = std::move(body);
  ++count_;
  return slot;
}

int32_t Tqo_BodyManager::Find(uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y,
                              uint8_t pending) const {
  // Init stores positions cut to 16 bits, so the sought position is cut the same way; 65546 is
  // kept and sought as 10.
  const auto px = static_cast<uint16_t>(x);
  const auto py = static_cast<uint16_t>(y);
  for (int32_t slot = 0; slot < mark_; ++slot) {
    const Tqo_Body* body = BodyAt(slot);
    if (body != nullptr && body->itemNumber == itemNumber && body->valueWord == valueWord && body->x == px &&
        body->y == py && body->pending == pending) {
      return slot;
    }
  }
  return -1;
}

void Tqo_BodyManager::Remove(uint16_t itemNumber, uint16_t valueWord, int32_t x, int32_t y) {
  int32_t slot = Find(itemNumber, valueWord, x, y, 0);
  if (slot < 0) slot = Find(itemNumber, valueWord, x, y, 1);
  if (slot >= 0) Delete(slot);
}

int32_t Tqo_BodyManager::IndexOf(const Tqo_Body* body) const {
  if (body == nullptr) return -1;
  for (int32_t slot = 0; slot < mark_; ++slot) {
    if (slots_[static_cast<size_t>(slot)].get() == body) return slot;
  }
  return -1;
}

void Tqo_BodyManager::Delete(int32_t slot) {
  std::unique_ptr<Tqo_Body>* held =
      slot >= 0 && slot < kCapacity ? &slots_[static_cast<size_t>(slot)] : nullptr;
  if (held == nullptr || !*held) return;
  ForgetTakenSceneObject(held->get());
  held->reset();
  // The mark then sinks past trailing empty slots. With slots 0 to 2 filled, deleting slot 1
  // leaves mark_ at 3, and deleting slot 2 afterwards brings it down to 1.
  --count_;
  while (mark_ > 0 && !slots_[static_cast<size_t>(mark_ - 1)]) --mark_;
}

void Tqo_BodyManager::MarkPending(Tqo_Body* body) {
  // IndexOf compares addresses only, so the pile is not read until it is known to be held here;
  // null gives -1 and ends the call.
  if (IndexOf(body) < 0 || body->pending != 0) return;
  body->pending = 1;
}

void Tqo_BodyManager::PickUpRefused(uint16_t itemNumber, uint16_t valueWord) {
  for (int32_t slot = 0; slot < mark_; ++slot) {
    Tqo_Body* body = BodyAt(slot);
    if (body == nullptr || body->itemNumber != itemNumber || body->valueWord != valueWord) continue;
    body->pending = 0;
    const Tqo_Man* own = OwnPersonOrNull();
    // Without an own person in the scene the role's id stands in, so that the owner still gets the
    // text about weight and others the one about having no right to the pile.
    const int32_t ownId = own != nullptr ? own->PersonId : static_cast<int32_t>(OwnRoleId());
    PostTicker(body->ownerId == ownId ? GB("负重不足无法捡取") : GB("你无权捡取此遗物"));
    return;
  }
}

// Lists piles whose position lies in the view widened by a margin, with the right and bottom edges
// excluded. On the tile map a viewX of 1000 takes x from 961 to 1838. Scene modes other than the
// four named list nothing.
void Tqo_BodyManager::AddVisibleToDrawList(int32_t viewX, int32_t viewY) {
  if (qo_MapCtrl == nullptr) return;
  const int32_t mode = CurrentSceneMode();
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  if (mode == smTileMap) {
    left = viewX - 39, top = viewY - 15, right = viewX + 839, bottom = viewY + 555;
  } else if (mode == smSceneMap || mode == smHall || mode == smHouse) {
    left = viewX - 53, top = viewY - 20, right = viewX + 853, bottom = viewY + 560;
  } else {
    return;
  }
  for (int32_t slot = 0; slot < mark_; ++slot) {
    Tqo_Body* body = BodyAt(slot);
    if (body == nullptr || body->pending != 0) continue;
    if (body->x >= left && body->x < right && body->y >= top && body->y < bottom) {
      qo_MapCtrl->AddToDrawList(body, 0, body->x, body->y);
    }
  }
}

// --- The pile ------------------------------------------------------------------------------------------

void Tqo_Body::Init(int32_t owner, uint16_t item, uint16_t value, int32_t px, int32_t py) {
  ownerId = owner;
  itemNumber = item;
  valueWord = value;
  x = static_cast<uint16_t>(px);
  y = static_cast<uint16_t>(py);
  pending = 0;
  carried = 0;
  // The name is settled here once; a player who enters the directory later does not rename the
  // pile. A nonzero owner who is not found gets the "someone's" name, owner 0 the nameless one.
  const int32_t index = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfId(owner) : -1;
  const Tqo_Player* player = index >= 0 ? qo_PlayerManager->GetPlayer(index) : nullptr;
  if (player != nullptr) {
    name = player->GetName() + GB("的遗物");
  } else {
    name = owner != 0 ? GB("某人的遗物") : GB("无名遗物");
  }
}

void Tqo_Body::Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  BeginCarry();
}

void Tqo_Body::Drop(TObject* target, TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  EndCarry(target);
}

void Tqo_Body::BeginCarry() {
  if (pending != 0) return;
  carried = 1;
  CarryOnPointer(this);
  if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->DrawDragIcon(kPileItem);
}

void Tqo_Body::EndCarry(TObject* hovered) {
  // The carry ends whatever lies under the pointer, so a drop elsewhere simply shows the pile
  // again at its old place.
  carried = 0;
  ReleaseFromPointer(this);
  DropOn(hovered);
}

void Tqo_Body::DropOn(TObject* target) {
  const Tqo_Man* own = OwnPersonOrNull();
  // Null is tested on its own because the own person may be null too, and a drop on nothing would
  // then compare equal.
  if (target == nullptr || target != own) return;
  // The server's pick-up message takes remains with a uses byte of 0.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendPickUpItem(x, y, 0, itemNumber, valueWord);
  owner_.MarkPending(this);
}

void Tqo_Body::DrawAndHitTest(int32_t viewX, int32_t viewY) {
  DrawAndHitTest(CurrentGroundPaintView(viewX, viewY));
}

void Tqo_Body::DrawAndHitTest(const TGroundPaintView& view) {
  if (carried != 0 || pending != 0 || qo_DXSurItemDB == nullptr || FrameCanvas == nullptr) return;
  const int32_t left = x - 18 - view.viewX;
  const int32_t top = y - 18 - view.viewY;
  // The picture calls answer true for a miss. Starting from true leaves the hover untouched in a
  // scene mode that draws no pile.
  bool missed = true;
  if (view.sceneMode == smTileMap) {
    missed = qo_DXSurItemDB->DrawSmallItemImageHitTest(view.mouseX, view.mouseY, left, top, kPileItem);
  } else if (view.sceneMode == smSceneMap || view.sceneMode == smHall || view.sceneMode == smHouse) {
    missed = qo_DXSurItemDB->DrawItemImageHitTest(view.mouseX, view.mouseY, left, top, kPileItem);
  }
  if (!missed) MouseHover.widgetUnderMouse = AsHoverOwner(this);
}

void Tqo_Body::DrawName(int32_t viewX, int32_t viewY) {
  TDirectDrawSurface* back = BackSurface();
  if (back == nullptr || qo_Chinese == nullptr) return;
  const int32_t length = static_cast<int32_t>(name.size());
  // The text starts 4 pixels to the left of the pile per byte of the name, so a name of 12 bytes
  // starts 48 pixels to the left.
  qo_Chinese->DrawText(x - viewX - 4 * length, y - viewY - 8, 0, kGreen, 0, 180, 18, name, *back, true);
}

// The zone material shop: quantities in steps, the total, the purchase message and the window's end.
#include "features/commerce/zone_store.h"

#include <limits>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "hud/account_window_parts.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "scene/scene_ctrl.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Sells four materials by the step. The step buttons change quantities through StepQuantity, Buy
// compares Total with the own money and sends PurchaseBytes, and both Buy and the close box finish
// in End. End gives the window up and clears the global, so the next OpenZoneStore builds a new
// one with quantities at 0. The arrays for quantities, prices, kind bytes and names share one row
// order and must be changed together.
TLir_ZoneStoreResForm* Lir_ZoneStoreResForm = nullptr;

namespace {

constexpr uint8_t kZoneStoreSubCode = 15;
constexpr int32_t kZoneLine = 20;
constexpr int32_t kZoneWrap = 200;

const bool kZoneStoreRegistered = RegisterWindowFactory(
    "TLir_ZoneStoreResForm", []() -> Tqo_GrBasic* { return new TLir_ZoneStoreResForm; });

}  // namespace

TLir_ZoneStoreResForm::TLir_ZoneStoreResForm() {
  SetBounds(290, 85, 260, 350);
  SetBorder(8);
  UseFrameStyle2();
  background_ = FindInterfacePictureId("add010");
  closeBox = MakePictureButton<Tqo_CloseButton>(this, 223, 5, 16, 16, "cls002");
  closeBox->ownerClosesItself = true;
  closeBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  buyButton = MakePictureButton<Tqo_Button>(this, 95, 280, 56, 30, "Buy002");
  buyButton->onClick = [this](TObject*, int32_t) { Buy(); };
  for (int32_t m = 0; m < kMaterials; ++m) {
    // The button rows lie at y 33, 53, 73 and 93. Each handler captures m by value, since the loop
    // variable is gone by the time of a click.
    const int32_t y = 33 + 20 * m;
    Tqo_Button* more = MakePictureButton<Tqo_Button>(this, 120, y, 12, 12, "scr007");
    more->onClick = [this, m](TObject*, int32_t) { StepQuantity(m, true); };
    Tqo_Button* less = MakePictureButton<Tqo_Button>(this, 200, y, 12, 12, "scr008");
    less->onClick = [this, m](TObject*, int32_t) { StepQuantity(m, false); };
    moreButtons[static_cast<size_t>(m)] = more;
    lessButtons[static_cast<size_t>(m)] = less;
  }
}

TLir_ZoneStoreResForm::~TLir_ZoneStoreResForm() {
  if (Lir_ZoneStoreResForm == this) Lir_ZoneStoreResForm = nullptr;
}

void TLir_ZoneStoreResForm::ShowModal() {
  OpenModalWindow(*this, this);
}

void TLir_ZoneStoreResForm::StepQuantity(int32_t material, bool more) {
  if (material < 0 || material >= kMaterials) return;
  int32_t& quantity = quantities[static_cast<size_t>(material)];
  // Worked out in 64 bits so that the step itself can't overflow. From 0, one step less gives
  // -10,000 and is stored as 0; from 2,147,480,000, one step more would pass the 32-bit limit, so
  // the quantity stays as it is.
  const int64_t next = int64_t{quantity} + (more ? kStep : -kStep);
  if (next < 0)
    quantity = 0;
  else if (next <= std::numeric_limits<int32_t>::max())
    quantity = static_cast<int32_t>(next);
  // A stored copy for readers of the field; Buy and Paint call Total() themselves.
  total = Total();
}

int64_t TLir_ZoneStoreResForm::Total() const {
  int64_t sum = 0;
  // The price is widened before the multiplication, so a large quantity can't overflow in 32 bits.
  for (size_t m = 0; m < quantities.size(); ++m) sum += int64_t{unitPrices[m]} * quantities[m];
  return sum;
}

std::string TLir_ZoneStoreResForm::PurchaseBytes() const {
  std::string bytes;
  for (size_t m = 0; m < quantities.size(); ++m) {
    // Rows without a quantity are left out, which is why each entry carries its kind byte. 10,000
    // stone and 20,000 wood give byte 2 with 10,000, then byte 1 with 20,000; with nothing chosen
    // the result is empty.
    if (quantities[m] == 0) continue;
    bytes += static_cast<char>(kKindBytes[m]);
    bytes += Int32ToLeBytes(quantities[m]);
  }
  return bytes;
}

void TLir_ZoneStoreResForm::Buy() {
  // The total is counted in 64 bits and compared whole: no total above the money passes.
  const int64_t money = qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
  // A total equal to the money passes. A refusal leaves the window open with its quantities
  // unchanged.
  if (Total() > money) {
    PostTicker(GB("金钱不足"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendZoneItemCmd(kZoneStoreSubCode, 0, PurchaseBytes());
  End();
}

void TLir_ZoneStoreResForm::CloseWindow() {
  End();
}

void TLir_ZoneStoreResForm::End() {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
  // Cleared before the window is freed, so that OpenZoneStore can't pick up a window that is on
  // its way out.
  if (Lir_ZoneStoreResForm == this) Lir_ZoneStoreResForm = nullptr;
  // Without a window manager there is no queue to free it through, so the window is only hidden.
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  qo_MenuHandler->RemoveWindow(this);
  // Freed later, not here: End runs inside the click handler of a button this window owns, and
  // deleting it now would destroy the handler while it runs.
  qo_MenuHandler->QueueFree(this);
}

void TLir_ZoneStoreResForm::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  const auto text = [this](int32_t x, int32_t y, uint16_t colour, const std::string& line) {
    DrawWidgetText(0, left + x, top + y, 1, colour, 0, kZoneWrap, kZoneLine, line);
  };
  text(20, 15, kColourCyan, GB("材料   价格      数量"));
  // Holds pointers, not copies, so the strings GB returns must outlive this call.
  const std::array<const std::string*, kMaterials> names{&GB("石头"), &GB("炭火"), &GB("钢铁"), &GB("木材")};
  for (int32_t m = 0; m < kMaterials; ++m) {
    // Text rows start at 40, seven pixels below the top of their step buttons.
    const int32_t y = 40 + 20 * m;
    text(20, y, kColourYellow, *names[static_cast<size_t>(m)]);
    text(85, y, kColourWhite, Format("%u", unitPrices[static_cast<size_t>(m)]));
    text(140, y, kColourWhite, Format("%d", quantities[static_cast<size_t>(m)]));
  }
  text(20, 130, kColourCyan, GB("总价:  ") + Format("%lld", static_cast<long long>(Total())));
  text(20, 160, kColourCyan, GB("身上金钱:  ") + Format("%u", qo_Role != nullptr ? qo_Role->Money : 0u));
}

void OpenZoneStore() {
  // An existing window is shown again as it is, with the quantities already chosen.
  if (Lir_ZoneStoreResForm == nullptr) {
    Lir_ZoneStoreResForm = new TLir_ZoneStoreResForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Lir_ZoneStoreResForm);
  }
  Lir_ZoneStoreResForm->ShowModal();
}

// The ship supplies window: the fill of each mode, the overload rule, plus and minus, the money and crew
// checks of the confirm button and the supply message, and what follows the window at departure.
#include "features/sea/sea_supply.h"

#include <numeric>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/sea/boarding_invitation.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "hud/command_window_target.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/new_role_form.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the window in which supplies are bought for the own ship or handed to another.
// OpenSeaSupply replaces any open window, then FillAndShow reads the quantities from the message
// or the own ship. Plus, minus and CheckLimit keep the editors within bounds, and Confirm sends
// only what was added since the fill. The base quantity is the floor and reset value when buying,
// but in aid it is what the receiving ship already holds. Finish closes the window and, at
// departure, leads on to sailing; Close alone does not.
TDox_SeaSupply* Dox_SeaSupply = nullptr;

namespace {

constexpr uint8_t kSupplySubCode = 21;
constexpr uint8_t kHarbourSupplySubCode = 26;
constexpr uint8_t kAidSubCode = 44;
constexpr uint8_t kSailSubCode = 18;
constexpr int32_t kSailQuestionTag = 927;
constexpr int32_t kProvisions = 1;
constexpr int32_t kSailors = 2;
constexpr int32_t kFirstAmmunition = 3;
// Ammunition bought is items 3 to 7; item 8 counts as ammunition too but appears only in aid.
constexpr int32_t kLastBoughtAmmunition = 7;
constexpr int32_t kGhostShipClass = 7;
constexpr int32_t kExplosiveShipClass = 8;
// The supply message carries each added quantity in two bytes.
constexpr int64_t kLargestAddition = 0xFFFF;
constexpr uint16_t kHeadingColour = 0x07FF;

// Places of the editors, of the plus and minus buttons and of the item rows, by item 1..8.
constexpr std::array<int32_t, TDox_SeaSupply::kItems> kEditorTop{81, 116, 154, 189, 230, 265, 303, 337};
constexpr std::array<int32_t, TDox_SeaSupply::kItems> kButtonTop{79, 116, 152, 190, 229, 265, 302, 338};
constexpr std::array<int32_t, TDox_SeaSupply::kItems> kRowTop{82, 117, 155, 190, 230, 265, 303, 337};
// Price of one unit by item 1..8: three more of item 3 cost 3 * 200 = 600.
constexpr std::array<int32_t, 8> kPrices{10, 500, 200, 400, 600, 700, 800, 0};
// Smallest crew by ship class 1..8: class 4 needs 70 sailors.
constexpr std::array<int32_t, 8> kMinimumCrew{10, 20, 50, 70, 140, 180, 20, 10};

// Items count from 1, arrays from 0. There is no range check, so item 0 would wrap to a huge
// index; callers must check first.
size_t At(int32_t item) {
  return static_cast<size_t>(item - 1);
}

bool IsAmmunition(int32_t item) {
  return item >= kFirstAmmunition;
}

// 0 means no control object. MinimumCrew then gives 0 as well.
uint8_t OwnShipClass() {
  return dox_CtrlBoat != nullptr ? dox_CtrlBoat->shipClass : 0;
}

void SendSupply(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

void AskSail() {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(kSailQuestionTag, GB("确定要出海吗？"), [](bool ok, int32_t) {
    // The manager is looked up when the answer comes, since it may have been freed while the
    // question stood open.
    if (Dox_BoatManager != nullptr) Dox_BoatManager->SailAnswer(ok);
  });
}

// The constant exists for its side effect: its initialisation registers the factory, which builds
// the window in mode 1.
const bool kSeaSupplyRegistered =
    RegisterWindowFactory("TDox_SeaSupply", []() -> Tqo_GrBasic* { return new TDox_SeaSupply(1); });

}  // namespace

int32_t SupplyPrice(int32_t item) {
  return item >= 1 && item <= TDox_SeaSupply::kItems ? kPrices[At(item)] : 0;
}

int32_t MinimumCrew(uint8_t shipClass) {
  return shipClass >= 1 && shipClass <= kMinimumCrew.size() ? kMinimumCrew[shipClass - 1u] : 0;
}

// Only aid has the eighth item. In the other modes its editor and buttons are not created, so
// editors may be reached only up to itemCount.
TDox_SeaSupply::TDox_SeaSupply(uint8_t openMode) : mode(openMode), itemCount(openMode == kModeAid ? 8 : 7) {
  SetUpPictureWindow(this, 200, 25, 399, 507, "seaf10");
  confirmButton = MakePictureButton(this, false, 115, 387, 64, 28, "seaf11");
  confirmButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  resetButton = MakePictureButton(this, false, 225, 387, 64, 28, "seaf12");
  resetButton->onPress = [this](TObject*, TShiftState, int32_t) { Reset(); };
  // Departure gets no close box; there the window's own way out is the confirm button.
  if (mode != kModeDeparture) {
    closeBox = MakePictureButton(this, false, 317, 5, 23, 23, "seaf20");
    closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Finish(); };
  }
  for (int32_t item = 1; item <= itemCount; ++item) {
    auto* editor = new TDox_Editor(this);
    editor->SetBounds(170, kEditorTop[At(item)], 64, 18);
    editor->SetTextColor(0xFFE0);
    // Seven typed digits reach at most 9999999, which fits int32_t.
    editor->SetMaxLength(7);
    editor->tag = item;
    editor->SetText("0");
    editors[At(item)] = editor;
    auto* plus = new Tqo_AddButton(this);
    plus->SetBounds(244, kButtonTop[At(item)], 15, 15);
    plus->pictureId = FindInterfacePictureId("seaf13");
    plus->tag = item;
    plus->onTagPress = [this](int32_t k) { Increase(k); };
    plusButtons[At(item)] = plus;
    auto* minus = new Tqo_AddButton(this);
    minus->SetBounds(263, kButtonTop[At(item)], 15, 15);
    minus->pictureId = FindInterfacePictureId("seaf14");
    minus->tag = item;
    minus->onTagPress = [this](int32_t k) { Decrease(k); };
    minusButtons[At(item)] = minus;
  }
  SeaSupplyEditors = this;
}

TDox_SeaSupply::~TDox_SeaSupply() {
  // Each global is cleared only if it still points here, so destroying an old window cannot wipe
  // the pointer to a newer one.
  if (Dox_SeaSupply == this) Dox_SeaSupply = nullptr;
  if (SeaSupplyEditors == this) SeaSupplyEditors = nullptr;
}

int32_t TDox_SeaSupply::OwnSupply(int32_t item) {
  if (dox_CtrlBoat == nullptr) return 0;
  if (item == kProvisions) return dox_CtrlBoat->provisions;
  if (item == kSailors) return dox_CtrlBoat->sailors;
  // Ammunition starts at index 1 of ammo: item 3 reads ammo[1], item 8 reads ammo[6].
  if (item >= kFirstAmmunition && item <= kItems) return dox_CtrlBoat->ammo[static_cast<size_t>(item - 2)];
  return 0;
}

// The text is the source. A blank editor is rewritten as "0"; text that is no number counts as 0
// but stays as typed. The result is also stored in number, from which Paint works out the price.
int32_t TDox_SeaSupply::EditorNumber(int32_t item) {
  TDox_Editor* editor = editors[At(item)];
  if (TrimBlanks(editor->Text()).empty()) editor->SetText("0");
  int32_t value = 0;
  if (!TryTextToInt(TrimBlanks(editor->Text()), value)) value = 0;
  editor->number = value;
  return value;
}

void TDox_SeaSupply::SetEditorNumber(int32_t item, int64_t value) {
  TDox_Editor* editor = editors[At(item)];
  editor->SetText(Format("%lld", static_cast<long long>(value)));
  editor->number = static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

void TDox_SeaSupply::FillAndShow(const std::string& body) {
  // A departure record is the item byte and a quantity word; the others put a limit word before
  // the quantity. Ten bytes are thus two records outside departure.
  const size_t recordSize = mode == kModeDeparture ? 3 : 5;
  if (mode != kModeSeaHarbour) {
    // Records until the body ends. A record cut short, or one of an item outside 1..8, ends the fill
    // with an error: the records before it stay, and the window is not shown.
    for (size_t at = 0; at < body.size(); at += recordSize) {
      if (at + recordSize > body.size()) throw EReadError("supply record cut short");
      const int32_t item = static_cast<uint8_t>(body[at]);
      if (item < 1 || item > kItems) throw ERangeError("supply item out of range");
      // Outside the aid only items 1..7 are bought: item 8 is skipped.
      if (item > itemCount) continue;
      const uint16_t first = ByteStringToWord(body.substr(at + 1, 2));
      const uint16_t quantity = mode == kModeDeparture ? first : ByteStringToWord(body.substr(at + 3, 2));
      if (mode != kModeDeparture) limit[At(item)] = first;
      // In aid the quantity is the receiver's stock. The editor stays at "0", because it counts
      // what is given, not what is held.
      if (mode == kModeAid) {
        baseQuantity[At(item)] = quantity;
        continue;
      }
      startQuantity[At(item)] = quantity;
      baseQuantity[At(item)] = quantity;
      SetEditorNumber(item, quantity);
    }
  } else {
    // This mode ignores the body and takes the quantities from the own ship.
    for (int32_t item = 1; item <= itemCount; ++item) {
      const auto quantity = static_cast<uint16_t>(OwnSupply(item));
      startQuantity[At(item)] = quantity;
      baseQuantity[At(item)] = quantity;
      SetEditorNumber(item, quantity);
    }
  }
  if (mode == kModeHarbour || mode == kModeAid) {
    for (int32_t item = kFirstAmmunition; item <= kLastBoughtAmmunition; ++item) {
      // All ammunition shares one room, taken from the first limit that is not 0: limits 0, 0,
      // 300, 300, 0 give 300.
      if (limit[At(item)] == 0) continue;
      ammunitionRoom = limit[At(item)];
      break;
    }
  }
  if (mode == kModeAid) {
    for (int32_t item = 1; item <= kItems; ++item) ownRemaining[At(item)] = OwnSupply(item);
  }
  ShowOpenedWindow(this);
}

void TDox_SeaSupply::Close() {
  // Clears the command window's value, so whoever needs it must read it before closing.
  SetCommandPendingValue(0);
  if (SeaSupplyEditors == this) SeaSupplyEditors = nullptr;
  CloseOpenedWindow(this, Dox_SeaSupply);
}

void TDox_SeaSupply::CheckLimit(int32_t item) {
  if (item < 1 || item > itemCount) return;
  const int32_t c = EditorNumber(item);
  const int32_t base = baseQuantity[At(item)];
  // The sum of the other ammunition editors up to the last ammunition item of the mode.
  const auto otherAmmunition = [this, item](int32_t last) {
    int64_t sum = 0;
    for (int32_t k = kFirstAmmunition; k <= std::min(last, itemCount); ++k)
      if (k != item) sum += EditorNumber(k);
    return sum;
  };
  const std::string& name = SupplyItemNames[item];
  if (mode == kModeAid) {
    const int32_t own = OwnSupply(item);
    int32_t& remaining = ownRemaining[At(item)];
    int64_t room = 0;
    std::string overload;
    if (!IsAmmunition(item)) {
      // What the receiver can still take: limit 500 with 300 on board leaves 200.
      room = int64_t{limit[At(item)]} - base;
      overload = GB("援助") + name + GB("，已超载对方能容纳的最大量");
    } else {
      room = ammunitionRoom - otherAmmunition(kItems);
      overload = GB("援助") + name + GB("已超载，上限是") + Format("%lld", static_cast<long long>(room));
    }
    // The receiver's room is tested before the own stock. With room 50 and stock 30, an entry of
    // 80 falls to 0, while 40 is cut to 30.
    if (c > room) {
      SetEditorNumber(item, 0);
      remaining = own;
      PostTicker(overload);
    } else if (c > own) {
      // All the own ship holds is handed over.
      SetEditorNumber(item, own);
      remaining = 0;
      PostTicker(IsAmmunition(item) ? GB("援助") + name + GB("超过我方物资数量")
                                    : GB("援助") + name + GB("，已超载我方的最大量"));
    } else {
      remaining = own - c;
    }
    return;
  }
  // Goods already on board cannot be sold back, so a lower entry silently returns to the base.
  if (c < base) {
    SetEditorNumber(item, base);
    return;
  }
  int64_t cap = 0;
  std::string overload;
  if (!IsAmmunition(item)) {
    // In harbour the limit comes from the message, elsewhere from the own ship's capacity. With no
    // ship the cap stays 0 and the entry falls back to the base.
    if (mode == kModeHarbour)
      cap = limit[At(item)];
    else if (dox_CtrlBoat != nullptr)
      cap = item == kProvisions ? dox_CtrlBoat->provisionCapacity : dox_CtrlBoat->sailorCapacity;
    overload = name + GB("已超载，上限是") + Format("%lld", static_cast<long long>(cap));
  } else {
    const int32_t total = mode == kModeHarbour      ? ammunitionRoom
                          : dox_CtrlBoat != nullptr ? dox_CtrlBoat->ammoCapacity
                                                    : 0;
    // With a total of 500 and 460 in the other editors the cap is 40: an entry of 100 becomes 40,
    // or 60 if the base is 60.
    cap = total - otherAmmunition(kLastBoughtAmmunition);
    overload = name + GB("已超载，弹药室总置入量是") + Format("%d", total);
  }
  if (c <= cap) return;
  SetEditorNumber(item, cap < base ? base : cap);
  // The entry is already corrected; only the message is held back, until a different item
  // overloads.
  if (lastNotified == item) return;
  PostTicker(overload);
  lastNotified = static_cast<uint8_t>(item);
}

void TDox_SeaSupply::Increase(int32_t item) {
  if (item < 1 || item > itemCount) return;
  if (item >= kFirstAmmunition && item <= kLastBoughtAmmunition) {
    if (CommandPendingValue() == kGhostShipClass || OwnShipClass() == kGhostShipClass) {
      PostTicker(GB("幽灵船不能补给弹药"));
      return;
    }
    if (OwnShipClass() == kExplosiveShipClass) {
      PostTicker(GB("爆炸船不能补给弹药"));
      return;
    }
  }
  // Text that is not all digits becomes 0, and this press adds nothing.
  if (!IsDigitText(editors[At(item)]->Text())) {
    SetEditorNumber(item, 0);
    return;
  }
  // Adds first and trims afterwards: 250 provisions with a cap of 300 become 350, then 300. The
  // sum is 64 bits wide, so it cannot overflow.
  SetEditorNumber(item, int64_t{EditorNumber(item)} + (IsAmmunition(item) ? 10 : 100));
  CheckLimit(item);
}

void TDox_SeaSupply::Decrease(int32_t item) {
  if (item < 1 || item > itemCount) return;
  const std::string& text = editors[At(item)]->Text();
  if (text == "0") return;
  if (!IsDigitText(text)) {
    SetEditorNumber(item, 0);
    return;
  }
  const int32_t n = EditorNumber(item);
  const int32_t floor = mode == kModeAid ? 0 : baseQuantity[At(item)];
  int32_t next = n;
  // Steps of 10 while they stay at or above the floor, then of 1: with floor 95, 107 goes to 97,
  // 96, 95 and stops.
  if (n - 10 >= floor)
    next = n - 10;
  else if (n - 1 >= floor)
    next = n - 1;
  if (next == n) return;
  SetEditorNumber(item, next);
  if (mode == kModeAid) ownRemaining[At(item)] = OwnSupply(item) - next;
}

void TDox_SeaSupply::Reset() {
  for (int32_t item = 1; item <= itemCount; ++item) {
    if (mode == kModeAid) {
      SetEditorNumber(item, 0);
      ownRemaining[At(item)] = OwnSupply(item);
    } else {
      SetEditorNumber(item, baseQuantity[At(item)]);
    }
  }
}

void TDox_SeaSupply::Confirm() {
  // A typed value may not have been checked yet, so the last edited item is trimmed before
  // anything is counted.
  if (lastEdited >= 1) CheckLimit(lastEdited);
  int32_t zeros = 0;
  int64_t cost = 0;
  std::string list;
  for (int32_t item = 1; item <= itemCount; ++item) {
    const int64_t d = int64_t{EditorNumber(item)} - startQuantity[At(item)];
    // EditorNumber above has already turned a blank into "0", so blanks count here too.
    if (editors[At(item)]->Text() == "0") ++zeros;
    // An addition the message cannot carry is refused.
    if (d > kLargestAddition) continue;
    if (mode != kModeAid) cost += d * SupplyPrice(item);
    // Item 3 raised from 40 to 70 adds 30 * 200 = 6000 to the cost and the bytes 03 1E 00 to the
    // list.
    if (d > 0) list += static_cast<char>(item) + Int16ToLeBytes(static_cast<uint16_t>(d));
  }
  if (mode != kModeAid) {
    // Without a role the money is 0, so any positive cost is refused.
    const int64_t money = qo_Role != nullptr ? qo_Role->Money : 0;
    std::string refusal;
    if (cost > money) {
      refusal = GB("钱不够");
    } else if (mode != kModeHarbour && EditorNumber(kSailors) < MinimumCrew(OwnShipClass())) {
      refusal = GB("水手数不足(或水手室不够)，最小需要") + Format("%d", MinimumCrew(OwnShipClass()));
    }
    if (!refusal.empty()) {
      PostTicker(refusal);
      // A refusal at departure is also reported to the server. Close is used rather than Finish,
      // so no question about sailing follows.
      if (mode == kModeDeparture) SendSupply(kSailSubCode, std::string(1, '\x02'));
      Close();
      return;
    }
  }
  if (!list.empty()) {
    if (mode == kModeAid) {
      // The aided ship: handed over in the command window's value, else the control window's last aid click.
      int32_t aided = CommandPendingValue();
      if (aided == 0 && dox_CtrlBoat != nullptr) aided = dox_CtrlBoat->aidTarget;
      // The ship number goes first in four little-endian bytes, then the three-byte records. It
      // must be read before Finish, whose Close clears the pending value.
      SendSupply(kAidSubCode, Int32ToLeBytes(aided) + list);
      SetCommandPendingValue(0);
    } else {
      SendSupply(mode == kModeHarbour ? kHarbourSupplySubCode : kSupplySubCode, list);
    }
    Finish();
    return;
  }
  // Asked only when every editor shows "0"; a ship that holds something and adds nothing just
  // finishes. The window stays open meanwhile, and the answer finds it through the global in case
  // it has gone.
  if (mode != kModeAid && zeros == itemCount && qo_OKCancelForm != nullptr) {
    qo_OKCancelForm->AskWithTag(0, GB("倘若不补给任何物资，船身会动不了，确定不补给吗？"),
                                [](bool ok, int32_t) {
                                  if (Dox_SeaSupply != nullptr) Dox_SeaSupply->NoSupplyAnswer(ok);
                                });
    return;
  }
  Finish();
}

void TDox_SeaSupply::NoSupplyAnswer(bool ok) {
  if (ok) {
    Finish();
  } else if (qo_MenuHandler != nullptr) {
    // On a no, the window becomes modal again so that the player can go on choosing.
    qo_MenuHandler->SetModal(true, this);
  }
}

void TDox_SeaSupply::Finish() {
  const uint8_t shipClass = OwnShipClass();
  Close();
  if (mode != kModeDeparture) return;
  // Classes 1 and 8 go straight to the sail question; the others open the boarding invitation
  // first.
  if (shipClass == 1 || shipClass == kExplosiveShipClass)
    AskSail();
  else
    OpenBoardingInvitation();
}

void TDox_SeaSupply::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  SeaText(left + 65, top + 59, kHeadingColour, 0, 64, 18, GB("补给品"));
  if (mode == kModeAid) {
    SeaText(left + 170, top + 59, kHeadingColour, 0, 64, 18, GB("援助数量"));
    SeaText(left + 290, top + 59, kHeadingColour, 0, 64, 18, GB("我船数量"));
  } else {
    SeaText(left + 180, top + 59, kHeadingColour, 0, 64, 18, GB("数  量"));
    SeaText(left + 300, top + 59, kHeadingColour, 0, 48, 18, GB("价  格"));
  }
  for (int32_t item = 1; item <= itemCount; ++item) {
    const int32_t y = top + kRowTop[At(item)];
    SeaText(left + 57, y, 0xFFFF, 0, 64, 18, SupplyItemNames[item]);
    // Only the addition is priced: item 2 raised from 10 to 13 shows 1500. 64 bits are needed, as
    // 9999999 * 800 exceeds int32_t. In aid the column shows what the own ship keeps.
    const int64_t shown =
        mode == kModeAid ? int64_t{ownRemaining[At(item)]}
                         : (int64_t{editors[At(item)]->number} - startQuantity[At(item)]) * SupplyPrice(item);
    SeaText(left + 295, y, 0xF800, 0, 64, 18, Format("%lld", static_cast<long long>(shown)));
  }
}

void TDox_SeaSupply::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The background comes first, so that the editors and buttons painted after it lie on top.
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenSeaSupply(uint8_t mode, const std::string& body) {
  if (mode < TDox_SeaSupply::kModeDeparture || mode > TDox_SeaSupply::kModeSeaHarbour) return;
  // The old window is closed before the new one takes over the global; an unknown mode returns
  // earlier and leaves it open.
  if (Dox_SeaSupply != nullptr) Dox_SeaSupply->Close();
  if (qo_MenuHandler == nullptr) return;
  Dox_SeaSupply = new TDox_SeaSupply(mode);
  qo_MenuHandler->AddWindow(Dox_SeaSupply);
  Dox_SeaSupply->FillAndShow(body);
}

// Uses Close, not Finish, so neither the sail question nor the invitation follows.
void CloseSeaSupply() {
  if (Dox_SeaSupply != nullptr) Dox_SeaSupply->Close();
}

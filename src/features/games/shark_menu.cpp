// The pet shark window and the attribute-point window: the record the stage keeps, the shark items of
// the third bag, the shark's games, feeding, renaming and abandoning, and the point rules of the pills.
#include "features/games/shark_menu.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/mall_widgets.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "scene/scene_ctrl.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/strip_animation.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Drives two linked windows: one shows the shark's record and its items from the bag, the other
// shifts attribute points. Clicking an item either sends it at once or, for the two pills, opens
// the point window, which sends it on Confirm. Until the answer comes the item is marked in use in
// the list, the cell and the bag slot, and pendingItem remembers it. HandleItemResult then removes
// it or releases it, and closing the point window unsent releases it too. Both windows read the
// record through OwnShark, which may be null.
TMox_SharkMenu* Mox_SharkMenu = nullptr;
// Filled by Instance on first use and set back to null by the window's destructor.
TMox_SharkPoint* Mox_SharkPoint = nullptr;

namespace {

constexpr uint16_t kSharkWhite = 0xFFFF;
constexpr uint16_t kSharkBlue = 0x001F;
constexpr uint16_t kSharkLabelColour = 0x0841;
constexpr uint8_t kSharkTextWithoutBack = 1;
constexpr int32_t kSharkCellColumns = 4;
// BagAt takes this number as it stands, while BagLength counts from 0 and is read at kSharkBag -
// 1.
constexpr size_t kSharkBag = 3;
constexpr int32_t kSharkBagSlots = 515;
// Below this satiety the shark neither trains nor plays; from this many a day it is too tired.
constexpr uint8_t kSharkLeastSatiety = 10;
constexpr uint8_t kSharkDailyGames = 10;
// Compared with >, so the tenth pill is still accepted at a count of 9 and the eleventh is refused
// at 10.
constexpr uint8_t kSharkMostUniversePills = 9;
// Counted in bytes, not characters: 16 bytes hold eight double-byte GB characters.
constexpr size_t kSharkNameBytes = 16;
constexpr int32_t kSharkAttributeMost = 100;
// Lower checks this floor before any rule of the mode, so it holds in all three modes.
constexpr int32_t kSharkAttributeLeast = 20;
constexpr uint8_t kSharkUseItem = 28;
constexpr uint8_t kSharkPillUse = 29;
constexpr uint8_t kSharkPoints = 18;

// The constant exists for its initializer, which registers the factory during static
// initialization. The factory only constructs a window; Mox_SharkMenu is set by Open.
const bool kSharkMenuRegistered =
    RegisterWindowFactory("TMox_SharkMenu", []() -> Tqo_GrBasic* { return new TMox_SharkMenu; });
const bool kSharkPointRegistered =
    RegisterWindowFactory("TMox_SharkPoint", []() -> Tqo_GrBasic* { return new TMox_SharkPoint; });

void SharkText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawWidgetText(0, x, y, kSharkTextWithoutBack, colour, 0, 300, 20, text);
}

void SendShark(uint8_t subCode, const std::string& fields = {}) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSharkCmd(subCode, fields);
}

const std::string& SharkLineLabel(size_t line) {
  switch (line) {
    case 0:
      return GB("力量:");
    case 1:
      return GB("速度:");
    case 2:
      return GB("体力:");
    case 3:
      return GB("爆发力:");
    case 4:
      return GB("训练度:");
    case 5:
      return GB("饱食度:");
    default:
      return GB("点数:");
  }
}

// The number in the picture name is not the colour value: 1 gives MoxS2 and 3 gives MoxS1. Value
// 0, which Refresh passes when there is no shark, falls to MoxS4.
const char* SharkColourPicture(uint8_t colour) {
  switch (colour) {
    case 1:
      return "MoxS2";
    case 2:
      return "MoxS3";
    case 3:
      return "MoxS1";
    default:
      return "MoxS4";
  }
}

// The item text of 159/28 and 159/29: id, second value, grade.
std::string SharkItemText(const TSharkItemEntry& entry) {
  // The state is left out of the text, so marking the entry as in use afterwards does not alter
  // what is sent.
  return Tqo_MsgSender::WordToBytes(entry.item) + Tqo_MsgSender::WordToBytes(entry.secondValue) +
         static_cast<char>(entry.grade);
}

void SetSharkBagSlotState(int32_t slot, uint8_t state) {
  if (qo_Role == nullptr || slot < 0 || slot >= kSharkBagSlots) return;
  BagSlot& bagSlot = qo_Role->BagAt(kSharkBag)[static_cast<size_t>(slot)];
  // The top bit of the state carries something separate and must survive; only the low seven bits
  // are replaced. A slot at 0x83 released with state 0 becomes 0x80.
  bagSlot.state = static_cast<uint8_t>((bagSlot.state & 0x80) | state);
}

}  // namespace

// The record belongs to the services object, and callers change it in place, as HandleItemResult
// does with the pill counts. Test for null on each use.
TSharkRecord* OwnShark() {
  return ShellServices != nullptr ? ShellServices->OwnSharkRecord() : nullptr;
}

// --- The shark window --------------------------------------------------------------------------------

TMox_SharkMenu::TMox_SharkMenu() {
  SetUpPictureWindow(this, 133, 90, 534, 420, "MoxF005");
  closeButton = MakePictureButton(this, false, 505, 13, 16, 16, "cls002");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  static constexpr std::array<const char*, 6> kPictures = {"MoxB011", "MoxB012", "MoxB013",
                                                           "MoxB014", "MoxB015", "MoxB016"};
  // Buttons stand 81 pixels apart, so the sixth starts at 433 and ends at 505 inside the 534 pixel
  // window. Their order has to match the handlers assigned below.
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i] = MakePictureButton(this, false, 28 + 81 * static_cast<int32_t>(i), 367, 72, 28, kPictures[i]);
  buttons[0]->onPress = [this](TObject*, TShiftState, int32_t) { Train(); };
  buttons[1]->onPress = [this](TObject*, TShiftState, int32_t) { AskFeed(); };
  buttons[2]->onPress = [this](TObject*, TShiftState, int32_t) { PlayGame(); };
  buttons[3]->onPress = [this](TObject*, TShiftState, int32_t) { OpenPoints(); };
  buttons[4]->onPress = [this](TObject*, TShiftState, int32_t) { AskRename(); };
  buttons[5]->onPress = [this](TObject*, TShiftState, int32_t) { AskAbandon(); };
  for (int32_t cell = 0; cell < kCells; ++cell) {
    auto* image = new TMox_ItemImage(this);
    // Cell 5 is column 1 of row 1 and lands at 115, 266. The pitch is 40 and the size 42, so
    // neighbours share a two-pixel border.
    image->SetBounds(75 + 40 * (cell % kSharkCellColumns), 226 + 40 * (cell / kSharkCellColumns), 42, 42);
    // Tags count from 1, which is what ItemClick expects when it rejects cells below 1.
    image->tag = cell + 1;
    image->onLeftPress = [this](TObject*, int32_t tag, int32_t) { ItemClick(tag); };
    cells[static_cast<size_t>(cell)] = image;
  }
  scroll = std::make_unique<TMox_Scroll>(*this, 1);
  scroll->Place(252, 217, 20, 133);
  scroll->upButton->pictureId = FindInterfacePictureId("MoxB017U");
  scroll->downButton->pictureId = FindInterfacePictureId("MoxB017D");
  scroll->thumb->pictureId = FindInterfacePictureId("Scr003");
  // The scroll bar only changes its position; the cells get their new items through this call.
  scroll->onChange = [this] { ShowItemPage(); };
  feedAnimation = TMox_Ani::CreateFromPicture(FindInterfacePictureId("MoxSAni1"), 340, 260, 16, 1);
  feedAnimation->endMode = TMox_Ani::kEndsAtLastColumn;
  feedBackPicture = FindInterfacePictureId("MoxSF1");
  SetVisible(false);
}

TMox_SharkMenu::~TMox_SharkMenu() {
  // Only the registered window clears the pointer, so destroying another instance leaves the open
  // one reachable.
  if (Mox_SharkMenu == this) Mox_SharkMenu = nullptr;
}

// Creates and registers the window on first use but does not show it; ShowMenu does that.
TMox_SharkMenu& TMox_SharkMenu::Open() {
  if (Mox_SharkMenu == nullptr) {
    Mox_SharkMenu = new TMox_SharkMenu;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Mox_SharkMenu);
  }
  return *Mox_SharkMenu;
}

// The list has to be filled before the page is shown, because ShowItemPage reads both items and
// the scroll position that goes with their count.
void TMox_SharkMenu::ShowMenu() {
  ShowOpenedWindow(this);
  Refresh();
  FillItemList();
  ShowItemPage();
}

void TMox_SharkMenu::Refresh() {
  const TSharkRecord* shark = OwnShark();
  colourPicture = FindInterfacePictureId(SharkColourPicture(shark != nullptr ? shark->pictureKind : 0));
}

void TMox_SharkMenu::FillItemList() {
  items.clear();
  // The index pointed into the list just cleared, so it must not outlive it.
  pendingItem = -1;
  if (qo_Role != nullptr) {
    // The clamp keeps a negative or too large bag length from running the slot loop outside the
    // bag.
    const int32_t length = std::clamp(qo_Role->BagLength[kSharkBag - 1], 0, kSharkBagSlots);
    const Bag& bag = qo_Role->BagAt(kSharkBag);
    // Going through the ids outside and the slots inside groups equal items together, ordered by
    // id and then by slot. The bag is scanned again for each id, and filling stops at kMaxItems.
    for (uint16_t id = kFirstSharkItem; id <= kLastSharkItem; ++id) {
      for (int32_t slot = 0; slot < length && items.size() < kMaxItems; ++slot) {
        const BagSlot& held = bag[static_cast<size_t>(slot)];
        if (held.item == id) items.push_back({held.item, held.valueWord, held.uses, 0, slot});
      }
    }
  }
  // This is the index of the last row: 9 items give 8 / 4 = 2 and 4 items give 0. An empty list
  // gives -1 / 4, which integer division cuts to 0.
  scroll->SetCount((static_cast<int32_t>(items.size()) - 1) / kSharkCellColumns);
}

void TMox_SharkMenu::ShowItemPage() {
  // The position counts rows, not items: at position 2 the page starts at index 8.
  const int32_t first = kSharkCellColumns * scroll->position;
  for (int32_t cell = 0; cell < kCells; ++cell) {
    const auto index = static_cast<size_t>(first + cell);
    TMox_ItemImage* image = cells[static_cast<size_t>(cell)];
    if (index < items.size() && items[index].item != 0) {
      const TSharkItemEntry& entry = items[index];
      image->SetItem(entry.item, entry.secondValue, entry.grade, 0, entry.state);
    } else {
      // Cells past the end of the list are cleared, otherwise they would keep the picture of the
      // page shown before.
      image->SetItem(0, 0, 0, 0, 0);
    }
  }
}

void TMox_SharkMenu::ItemClick(int32_t cell) {
  pendingItem = -1;
  // The entry counts from 1 like the cell: at position 2, cell 3 is entry 11 and so items[10]. An
  // empty cell gives an entry beyond the list and is dropped by the next check.
  const int32_t entry = cell + kSharkCellColumns * scroll->position;
  if (cell < 1 || entry > static_cast<int32_t>(items.size())) return;
  TSharkItemEntry& chosen = items[static_cast<size_t>(entry - 1)];
  const TSharkRecord* shark = OwnShark();
  const std::string text = SharkItemText(chosen);
  if (chosen.item == kSharkResetPill) {
    if (shark != nullptr && shark->resetPills == 1) {
      PostTicker(GB("你的鲨鱼已经服用过") + GB("属性重整丹"));
      return;
    }
    // Nothing is sent for a pill here. The item text is handed to the point window, which puts the
    // chosen attributes behind it in Confirm.
    TMox_SharkPoint::Instance().Open(TMox_SharkPoint::kResetMode, 0, text);
  } else if (chosen.item == kSharkUniversePill) {
    if (shark != nullptr && shark->universePills > kSharkMostUniversePills) {
      PostTicker(GB("你的鲨鱼已经吃过10颗鲨鱼乾坤丹..."));
      return;
    }
    TMox_SharkPoint::Instance().Open(TMox_SharkPoint::kUniverseMode, 1, text);
  } else {
    SendShark(kSharkUseItem, text);
  }
  // Reached only when the item was sent or the point window opened; the refusals above return with
  // nothing pending and nothing marked.
  pendingItem = entry - 1;
  chosen.state = kSharkItemInUse;
  // Only the clicked cell changes, so it is set directly instead of showing the page again.
  cells[static_cast<size_t>(cell - 1)]->kind = kSharkItemInUse;
  SetSharkBagSlotState(chosen.slot, kSharkItemInUse);
}

// Undoes the marks that ItemClick set, for a refused item or a point window closed without
// sending. With nothing pending it does nothing, so callers need not check first.
void TMox_SharkMenu::ReleasePendingItem() {
  if (pendingItem < 0 || static_cast<size_t>(pendingItem) >= items.size()) return;
  TSharkItemEntry& entry = items[static_cast<size_t>(pendingItem)];
  entry.state = 0;
  SetSharkBagSlotState(entry.slot, 0);
  ShowItemPage();
}

// Result 0 means the item was used, 1 to 6 pick a refusal text, and higher values are ignored
// without touching the pending item.
void TMox_SharkMenu::HandleItemResult(uint8_t result) {
  static constexpr std::array<const char*, 6> kRefusals = {"目前鲨鱼还不饿", "已经有强化丹的药效",
                                                           "已有服用大补丸", "不可与敏捷丹同时使用",
                                                           "已有服用敏捷丹", "不可与大补丸同时使用"};
  const bool pending = pendingItem >= 0 && static_cast<size_t>(pendingItem) < items.size();
  if (result == 0) {
    if (pending) {
      const TSharkItemEntry entry = items[static_cast<size_t>(pendingItem)];
      // The removal names the in-use state, the same one ItemClick wrote into the bag slot.
      if (qo_Role != nullptr)
        qo_Role->RemoveItem(entry.item, entry.secondValue, entry.grade, kSharkItemInUse);
      if (TSharkRecord* shark = OwnShark()) {
        // The local counts go up at once, so the limits in ItemClick hold for the next click.
        if (entry.item == kSharkResetPill) ++shark->resetPills;
        if (entry.item == kSharkUniversePill) ++shark->universePills;
      }
    }
    // The used item is gone from the bag, so the list and its slot numbers are rebuilt; this also
    // clears pendingItem.
    FillItemList();
    ShowItemPage();
    return;
  }
  if (result > kRefusals.size()) return;
  PostTicker(Utf8ToGb(kRefusals[result - 1]));
  ReleasePendingItem();
  ShowItemPage();
}

// Shared gate for training and playing. A missing shark gets the same message as a hungry one,
// satiety 10 is enough, and a count of 10 for today is refused. The command is sent before the
// local game starts.
void TMox_SharkMenu::StartGame(uint8_t today, const std::string& tired, uint8_t subCode, int32_t game) {
  const TSharkRecord* shark = OwnShark();
  if (shark == nullptr || shark->fullness < kSharkLeastSatiety) {
    PostTicker(GB("鲨鱼肚子饿了，无法进行！"));
    return;
  }
  if (today >= kSharkDailyGames) {
    PostTicker(tired);
    return;
  }
  if (qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(this);
  SendShark(subCode);
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->StartMiniGame(game);
  Close();
}

void TMox_SharkMenu::Train() {
  const TSharkRecord* shark = OwnShark();
  // Without a shark 0 is passed only to have a value; StartGame then refuses on its own null
  // check.
  StartGame(shark != nullptr ? shark->trainingTiredness : 0, GB("鲨鱼今天已经很累了，不适宜再训练！"), 9,
            kSharkTrainingGame);
}

void TMox_SharkMenu::PlayGame() {
  const TSharkRecord* shark = OwnShark();
  StartGame(shark != nullptr ? shark->playTiredness : 0, GB("鲨鱼今天已经很累了，不适宜再玩游戏！"), 13,
            kSharkCatchingGame);
}

void TMox_SharkMenu::AskFeed() {
  // While the animation runs a second feeding cannot be asked for, so Close stops the animation as
  // well.
  if (feedAnimation->running || qo_OKCancelForm == nullptr) return;
  // The answer comes later, when this window may be gone. The callback therefore looks the window
  // up through Mox_SharkMenu instead of capturing this.
  qo_OKCancelForm->AskWithTag(0, GB("喂食一次需花费10000两。"), [](bool ok, int32_t) {
    if (Mox_SharkMenu != nullptr) Mox_SharkMenu->AnswerFeed(ok);
  });
}

void TMox_SharkMenu::AnswerFeed(bool ok) {
  if (!ok) return;
  // The animation starts on the player's yes, without waiting for a reply. Its place is taken from
  // the window's position now, five pixels inside the back picture that PaintAndHitTest draws at
  // 92, 75.
  feedAnimation->Start(left + 97, top + 80, 200, 0);
  SendShark(12);
}

void TMox_SharkMenu::AskRename() {
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskText(GB("请输入新的名字"), [](bool ok, const std::string& name) {
    if (Mox_SharkMenu != nullptr) Mox_SharkMenu->AnswerRename(ok, name);
  });
  qo_TextInputForm->Editor().SetMaxLength(static_cast<int32_t>(kSharkNameBytes));
}

void TMox_SharkMenu::AnswerRename(bool ok, const std::string& name) {
  if (!ok) return;
  // Forbidden text is tested before empty text, and the two are reported differently: a message
  // box here, a ticker line below.
  if (IsForbiddenText(name)) {
    if (qo_MessageForm != nullptr) qo_MessageForm->ShowText(GB("请输入正确名称"));
    return;
  }
  if (name.empty()) {
    PostTicker(GB("输入错误"));
    return;
  }
  // Cut here as well as limited in the editor, so the field never exceeds 16 bytes however the
  // name arrived.
  SendShark(16, name.substr(0, kSharkNameBytes));
}

void TMox_SharkMenu::AskAbandon() {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(0, GB("确定要抛弃鲨鱼"), [](bool ok, int32_t) {
    if (!ok) return;
    // The command goes out even if the window has gone in the meantime; only closing needs the
    // window.
    SendShark(17);
    if (Mox_SharkMenu != nullptr) Mox_SharkMenu->Close();
  });
}

void TMox_SharkMenu::OpenPoints() {
  // No pill is involved, so the item text is empty and the points to spend come from the record.
  TMox_SharkPoint::Instance().Open(TMox_SharkPoint::kAdjustMode, 0, {});
}

void TMox_SharkMenu::Close() {
  // Left running, the animation would keep AskFeed refusing after the window is opened again.
  feedAnimation->running = false;
  SetVisible(false);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, this);
}

void TMox_SharkMenu::Paint() {
  // The background is drawn before the null check, so without a shark the window still appears,
  // just without values.
  DrawInterfacePicture(pictureId, left, top, true);
  const TSharkRecord* shark = OwnShark();
  if (shark == nullptr) return;
  SharkText(left + 66, top + 180, kSharkWhite, shark->name.str());
  DrawInterfacePicture(colourPicture, left + 139, top + 45, true);
  const std::array<int32_t, 7> values = {shark->abilities[0], shark->abilities[1],   shark->abilities[2],
                                         shark->abilities[3], shark->trainingDegree, shark->fullness,
                                         shark->fifthAbility};
  for (size_t line = 0; line < values.size(); ++line)
    SharkText(left + 309, top + 189 + 23 * static_cast<int32_t>(line), kSharkWhite,
              SharkLineLabel(line) + Format("%d", values[line]));
}

void TMox_SharkMenu::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
  PaintChildren(manager);
  scroll->Paint();
  // The feeding pictures come last so that they cover the children and the scroll bar. Code added
  // below this return would run only while the animation does.
  if (!feedAnimation->running) return;
  DrawInterfacePicture(feedBackPicture, left + 92, top + 75, true);
  feedAnimation->Tick();
}

// --- The attribute-point window ----------------------------------------------------------------------

TMox_SharkPoint::TMox_SharkPoint() {
  SetUpPictureWindow(this, 250, 150, 254, 240, "ash002");
  for (int32_t line = 0; line < 4; ++line) {
    for (int32_t minus = 0; minus < 2; ++minus) {
      auto* button = new TMox_AddButton(this);
      button->SetBounds(116 + 20 * minus, 65 + 20 * line, 15, 15);
      button->pictureId = FindInterfacePictureId(minus == 0 ? "new005" : "new006");
      // Both buttons of a line carry the same tag; the handler, not the tag, tells raising from
      // lowering.
      button->tag = line;
      if (minus == 0) {
        button->onLeftPress = [this](TObject*, int32_t tag) { Raise(tag); };
      } else {
        button->onLeftPress = [this](TObject*, int32_t tag) { Lower(tag); };
      }
      lineButtons[static_cast<size_t>(2 * line + minus)] = button;
    }
  }
  closeButton = MakePictureButton(this, false, 225, 13, 16, 16, "cls002");
  closeButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseForm(); };
  okButton = MakePictureButton(this, false, 70, 200, 48, 20, "yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Confirm(); };
  cancelButton = MakePictureButton(this, false, 140, 200, 48, 20, "yes002");
  cancelButton->onPress = [this](TObject*, TShiftState, int32_t) { CloseForm(); };
  SetVisible(false);
}

TMox_SharkPoint::~TMox_SharkPoint() {
  if (Mox_SharkPoint == this) Mox_SharkPoint = nullptr;
}

TMox_SharkPoint& TMox_SharkPoint::Instance() {
  if (Mox_SharkPoint == nullptr) {
    Mox_SharkPoint = new TMox_SharkPoint;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Mox_SharkPoint);
  }
  return *Mox_SharkPoint;
}

// Starts a fresh edit, dropping whatever an earlier opening left. base keeps the record's values
// for limits and display, and working is the copy that changes. The record itself is not written
// here.
void TMox_SharkPoint::Open(uint8_t openMode, uint8_t openValue, const std::string& itemText) {
  ShowOpenedWindow(this);
  // CloseForm releases the pending item unless this has become true, so it must be reset for each
  // opening.
  sent = false;
  mode = openMode;
  modeValue = openMode == kUniverseMode ? openValue : 0;
  item = itemText;
  const TSharkRecord* shark = OwnShark();
  // Without a shark the window works on a zeroed record instead of a null pointer.
  const TSharkRecord none{};
  const TSharkRecord& record = shark != nullptr ? *shark : none;
  base = {record.abilities[0], record.abilities[1], record.abilities[2], record.abilities[3],
          record.fifthAbility};
  working = base;
  // Only the adjusting mode starts with points in hand. With a pill the pool is 0, so a point has
  // to be lowered from one line before another can be raised.
  pool = mode == kAdjustMode ? record.fifthAbility : 0;
}

void TMox_SharkPoint::Raise(int32_t line) {
  if (line < 0 || line >= static_cast<int32_t>(kPointsLine)) return;
  const auto l = static_cast<size_t>(line);
  // An empty pool or an attribute at 100 ends the press without a message.
  if (pool == 0 || working[l] >= kSharkAttributeMost) return;
  // The reset pill moves an attribute at most 20 % up (40 % up to a base of 30), compared in integers.
  if (mode == kResetMode &&
      (base[l] > 30 ? 10 * working[l] > 12 * base[l] : 10 * working[l] > 14 * base[l])) {
    PostTicker(GB("已达调整限制"));
    return;
  }
  // Pool and attribute move together here and in Lower, so their total stays what it was at Open.
  --pool;
  ++working[l];
}

// Limits how far the pill may move points from the base. With value 1, no movement gives 2 / 2 = 1
// and is allowed; one point down and one up gives (2 + 2) / 2 = 2 and is refused.
bool TMox_SharkPoint::CanLowerWithPill() const {
  int32_t moved = 0;
  for (size_t i = 0; i < working.size(); ++i) moved += std::abs(working[i] - base[i]);
  return modeValue >= (2 + moved) / 2;
}

void TMox_SharkPoint::Lower(int32_t line) {
  if (line < 0 || line >= static_cast<int32_t>(kPointsLine)) return;
  const auto l = static_cast<size_t>(line);
  if (working[l] <= kSharkAttributeLeast) {
    PostTicker(GB("已达属性下限"));
    return;
  }
  switch (mode) {
    case kUniverseMode:
      // No more points than the pill's value may lie loose at once; they have to be placed before
      // another is taken.
      if (pool >= modeValue) return;
      // A line above its base only gives back a point placed in this edit, so it skips the pill
      // check.
      if (working[l] <= base[l] && !CanLowerWithPill()) return;
      break;
    case kResetMode:
      // At most 20 % down (40 % down to a base of 30).
      if (base[l] > 30 ? 10 * working[l] <= 8 * base[l] : 10 * working[l] <= 6 * base[l]) {
        PostTicker(GB("已达调整限制"));
        return;
      }
      break;
    default:
      // When adjusting, only points added since Open can be taken back; the base itself cannot be
      // lowered.
      if (working[l] <= base[l]) return;
      break;
  }
  ++pool;
  --working[l];
}

void TMox_SharkPoint::Confirm() {
  if (mode == kAdjustMode) {
    // In this mode no line falls below its base, so an unchanged pool means nothing was spent and
    // nothing needs sending.
    if (pool != base[kPointsLine]) {
      // The remaining points go into the last entry just before sending, because the message
      // carries the four attributes and then the points.
      working[kPointsLine] = static_cast<uint8_t>(pool);
      SendShark(kSharkPoints, std::string(working.begin(), working.end()));
      sent = true;
    }
    CloseForm();
    return;
  }
  // A pill only shifts points, so the window stays open until each lowered point has been placed
  // again.
  if (pool != 0) {
    PostTicker(GB("尚有点数未分配！"));
    return;
  }
  // Unlike the adjusting message, this one puts the item text first and leaves the points entry
  // out.
  SendShark(kSharkPillUse, item + std::string(working.begin(), working.begin() + kPointsLine));
  // Must be set before CloseForm, which would otherwise release a pill that is already on its way.
  sent = true;
  CloseForm();
}

void TMox_SharkPoint::CloseForm() {
  SetVisible(false);
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, this);
    qo_MenuHandler->QueueHide(this);
  }
  if (Mox_SharkMenu == nullptr) return;
  // The shark window gets focus and modality back only if it is still showing; a hidden one must
  // not become modal.
  if (Mox_SharkMenu->visible && qo_MenuHandler != nullptr) {
    qo_MenuHandler->FocusWidget(Mox_SharkMenu);
    qo_MenuHandler->SetModal(true, Mox_SharkMenu);
  }
  // A pill whose window was closed without sending becomes usable again; after sending, the mark
  // stays until HandleItemResult.
  if (!sent) Mox_SharkMenu->ReleasePendingItem();
}

void TMox_SharkPoint::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  static constexpr std::array<const char*, 3> kTitles = {"调整属性", "鲨鱼乾坤丹", "属性重整丹"};
  // The mode is the index into the titles, so their order is fixed by the mode constants; a larger
  // mode takes the last title.
  const std::string title = Utf8ToGb(kTitles[std::min<size_t>(mode, kTitles.size() - 1)]);
  // Centres the title at 12 pixels per byte: four GB characters are 8 bytes, so 96 pixels, and
  // start (254 - 96) / 2 = 79 from the left.
  SharkText(left + (width - 12 * static_cast<int32_t>(title.size())) / 2, top + 20, kSharkBlue, title);
  for (size_t line = 0; line < kPointsLine; ++line) {
    const int32_t y = top + 65 + 20 * static_cast<int32_t>(line);
    SharkText(left + 18, y, kSharkLabelColour, SharkLineLabel(line));
    // The left column shows the value at Open and the right one the edited value, so the player
    // sees the change before confirming.
    SharkText(left + 88, y, kSharkBlue, Format("%d", base[line]));
    SharkText(left + 168, y, kSharkBlue, Format("%d", working[line]));
  }
  SharkText(left + 18, top + 145, kSharkLabelColour, SharkLineLabel(6));
  SharkText(left + 78, top + 145, kSharkBlue, Format("%d", pool));
}

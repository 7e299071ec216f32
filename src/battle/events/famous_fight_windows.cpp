// The famous-clan battle's slot window and slot list, camp window and spoils-money shop.
#include "battle/events/famous_fight_windows.h"

#include <iterator>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/event_windows.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/dialog_buttons.h"
#include "items/item_table.h"
#include "link/client_requests.h"
#include "link/message_bytes.h"
#include "link/server_link.h"
#include "media/item_picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/standard_windows.h"
#include "ui/window_factory.h"

// Runs the client's side of the famous-clan battle in three windows, each reached through a global
// that is null while its window is absent. The slot window holds the matches read from a server
// message and asks to open or join one; its pop-up list writes the chosen slot back through the
// global. The camp window shows who stands in the three camps and lets a person pick and join one,
// or, as the opener, choose the battlefield and start. The shop works apart from both and spends
// the spoils money. Requests leave through QueueFamous, and the window is closed only after its
// last request is queued.
Tzeb_SelFamousFight_Num* zeb_SelFamousFight_Num = nullptr;
Tzeb_FamousFight* zeb_FamousFight = nullptr;
Tzeb_Famous_BuyItem* zeb_Famous_BuyItem = nullptr;

// Item id and price in spoils money. The order is also the layout: the first four stand in the
// left column and the last four in the right, as GoodsAt and Paint both assume.
const std::array<Tzeb_Famous_BuyItem::TGoods, Tzeb_Famous_BuyItem::kGoods> Tzeb_Famous_BuyItem::Goods{{
    {28055, 50},
    {28056, 50},
    {28168, 150},
    {28173, 150},
    {28170, 200},
    {28202, 300},
    {28171, 150},
    {28172, 100},
}};

namespace {

constexpr int32_t kFamousBorder = 8;
constexpr uint16_t kFamousGold = 0xFD55;
// While no camp is chosen, the camp labels show for the first 2000 ms of a 3000 ms cycle and
// vanish for the rest.
constexpr uint32_t kFamousBlinkMs = 3000;
constexpr uint32_t kFamousBlinkShownMs = 2000;

// The lambda runs for its registrations; its true only gives the constant something to hold.
const bool kFamousWindowsRegistered = [] {
  RegisterWindowFactory("Tzeb_SelFamousFight_Num",
                        []() -> Tqo_GrBasic* { return new Tzeb_SelFamousFight_Num; });
  RegisterWindowFactory("Tzeb_FamousFight", []() -> Tqo_GrBasic* { return new Tzeb_FamousFight; });
  RegisterWindowFactory("Tzeb_Famous_BuyItem", []() -> Tqo_GrBasic* { return new Tzeb_Famous_BuyItem; });
  return true;
}();

// Without a link object the message is dropped, so the callers need no test of their own.
void QueueFamous(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

// The name of the person with the id in the scene, cut to its room; empty when the person is not there.
std::string FamousSceneName(int32_t id, size_t room) {
  const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
  return person != nullptr ? CutToWholeCharacters(person->GetName(), room) : std::string();
}

// 0 without an own role, so Buy then refuses the goods as too dear.
uint16_t OwnSpoils() {
  return qo_Role != nullptr ? qo_Role->Events.SpoilsGold : 0;
}

// A picture button of a famous window at a place relative to the window's left and top.
template <typename TButton = Tqo_Button>
TButton* FamousButton(Tqo_Form* owner, const char* picture, int32_t x, int32_t y, int32_t w, int32_t h) {
  auto* button = new TButton(owner);
  // Turns a place counted from the window's outer corner into one counted from its client area.
  // With the window at 300 and the client origin at 308, an x of 210 becomes 210 - 308 + 300 =
  // 202. The owner's bounds and border must therefore be set before its buttons are made.
  button->SetBounds(x - owner->GetClientOrigin().X + owner->left, y - owner->GetClientOrigin().Y + owner->top,
                    w, h);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// Hidden and moved to (0, 0, 0, 0).
void HideAway(Tqo_Button* button) {
  // Null is accepted. The old bounds are lost, so making the button visible again is not enough to
  // bring it back; it would have to be placed anew.
  if (button == nullptr) return;
  button->SetVisible(false);
  button->SetBounds(0, 0, 0, 0);
}

// Counts bytes, not characters. Hit areas and text widths multiply it by a fixed number of pixels.
int32_t Length(std::string_view text) {
  return static_cast<int32_t>(text.size());
}

}  // namespace

// 0 means that there is no own role, so a comparison with another id has to rule out 0 first.
int32_t FamousOwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// --- slot list

Tzeb_RankPop::Tzeb_RankPop() {
  SetBounds(310, 266, 40, 220);
  pictureId = FindInterfacePictureId("new011");
}

int32_t Tzeb_RankPop::SlotAt(int32_t x, int32_t y) const {
  for (int32_t k = 1; k <= Tzeb_SelFamousFight_Num::kMatches; ++k) {
    // Rows are 20 apart and 15 high: slot 3 runs from top + 44 to top + 59, and the gap below it
    // belongs to no slot. Paint works out the same rowTop, so both must change together.
    const int32_t rowTop = top + 4 + 20 * (k - 1);
    if (TRect{left + 12, rowTop, left + 28, rowTop + 15}.Contains(x, y)) return k;
  }
  return 0;
}

void Tzeb_RankPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t slot = SlotAt(x, y);
  if (slot == 0 || zeb_SelFamousFight_Num == nullptr) return;
  // A started match cannot be chosen; the earlier choice stays.
  if (zeb_SelFamousFight_Num->Matches[static_cast<size_t>(slot - 1)].Started != 0) {
    PostTicker(GB("该场次已开战"));
    return;
  }
  // SlotAt yields 1..kMatches here, 0 being sorted out above. That range matters, because the slot
  // window uses ChosenSlot - 1 as an index without testing it.
  zeb_SelFamousFight_Num->ChosenSlot = slot;
}

void Tzeb_RankPop::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const Tzeb_SelFamousFight_Num* owner = zeb_SelFamousFight_Num;
  const Tqo_MenuHandler* manager = qo_MenuHandler;
  const int32_t hovered = manager != nullptr ? SlotAt(manager->MouseX(), manager->MouseY()) : 0;
  for (int32_t k = 1; k <= Tzeb_SelFamousFight_Num::kMatches; ++k) {
    const int32_t rowTop = top + 4 + 20 * (k - 1);
    // The row under the pointer is lit; the chosen one only while no row is hovered, so at most
    // one row is lit.
    const bool lit = hovered == k || (hovered == 0 && owner != nullptr && owner->ChosenSlot == k);
    EventText(kEventSmallFont, left + 12, rowTop, lit ? kColourGreen : kColourNearBlack, lit ? kColourRed : 0,
              20, 15, Format("%2d", k));
    if (owner == nullptr) continue;
    const Tzeb_SelFamousFight_Num::TMatch& match = owner->Matches[static_cast<size_t>(k - 1)];
    if (match.OpenerName.empty()) continue;
    const std::string text = match.Started != 0 ? GB("《") + GB("该场次已开战") + GB("》")
                                                : GB("《") + GB("人数") + GB("：") +
                                                      Format("%d", match.Count) + GB("》") + match.OpenerName;
    // Starts at left + 43, beyond the 40-pixel width of the list, so this text lies outside the
    // area the list claims for the pointer.
    EventText(kEventSmallFont, left + 43, rowTop, kColourYellow, kColourRed, 300, 20, text);
  }
}

// Paints and claims its rectangle, but does not paint children; a widget added to the list would
// need that step here.
void Tzeb_RankPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  ClaimWindowArea(manager);
}

// --- slot window

Tzeb_SelFamousFight_Num::Tzeb_SelFamousFight_Num() {
  // Bounds and border come before the buttons, because FamousButton reckons their places from
  // both.
  SetBounds(300, 160, 254, 240);
  SetBorder(kFamousBorder);
  pictureId = FindInterfacePictureId("ash002");
  DropButton = FamousButton(this, "new010", 210, 65, 18, 20);
  DropButton->onClick = [this](TObject*, int32_t) { ShowSlotList(); };
  CloseBox = FamousButton<Tqo_CloseButton>(this, "cls002", 223, 5, 16, 16);
  CloseBox->ownerClosesItself = true;
  CloseBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
}

Tzeb_SelFamousFight_Num::~Tzeb_SelFamousFight_Num() {
  // The window manager forgets a pop-up that is destroyed.
  delete SlotList;
  if (zeb_SelFamousFight_Num == this) zeb_SelFamousFight_Num = nullptr;
}

// Reads one record per slot: byte 0 is the slot, bytes 1..4 the opener's id, bytes 5..7 three
// counts that are added up, byte 8 the started mark. Counts of 2, 3 and 1 make 6 people.
void Tzeb_SelFamousFight_Num::LoadMatches(std::string_view payload) {
  // Emptied first, so a slot the message does not mention ends up without a match.
  Matches = {};
  // The condition asks for a full record, so an incomplete one at the end is ignored.
  for (size_t at = 0; at + kRecordBytes <= payload.size(); at += kRecordBytes) {
    const auto slot = static_cast<uint8_t>(payload[at]);
    const int32_t id = ByteStringToLongInt(payload.substr(at + 1, 4));
    int32_t count = 0;
    for (size_t i = 5; i < 8; ++i) count += static_cast<uint8_t>(payload[at + i]);
    // The slot becomes an index below, so it must lie in 1..kMatches. A record that fails any of
    // these tests ends the reading; the ones before it stay loaded.
    if (slot < 1 || slot > kMatches || id < 0 || count >= 256) return;
    // The name is empty when the opener is not in the scene, and an empty name is what the list
    // and PickRow take as a slot with no open match.
    Matches[slot - 1u] = {id, FamousSceneName(id, kNameBytes), count, static_cast<uint8_t>(payload[at + 8])};
  }
}

int32_t Tzeb_SelFamousFight_Num::RowAt(int32_t x, int32_t y) const {
  // The addresses can be kept because GB hands back a reference to a stored string. Paint uses the
  // same two texts and the same 40 + 18 * i offsets, so a change of wording or spacing belongs in
  // both.
  const std::string* rows[] = {&GB("1.『 开启』名门之战"), &GB("2.『 加入』已开启战役")};
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t rowTop = top + 40 + 18 * i;
    if (TRect{left + 18, rowTop, left + 10 * Length(*rows[i]), rowTop + 16}.Contains(x, y)) return i + 1;
  }
  return 0;
}

// Row 1 asks the server for a new match; row 2 asks to join the one in the chosen slot. Row 0, a
// click beside the rows, does nothing. The window closes once a request is queued and stays open
// when the slot has no opener.
void Tzeb_SelFamousFight_Num::PickRow(int32_t row) {
  if (row == 1) {
    QueueFamous(CodeBytes({49, 22}));
    // Has to be the last use of the window: without a window manager it is destroyed inside this
    // call.
    CloseWindow();
    return;
  }
  if (row != 2) return;
  if (Matches[static_cast<size_t>(ChosenSlot - 1)].OpenerName.empty()) {
    PostTicker(GB("尚未有人开启名门之战！"));
    return;
  }
  QueueFamous(CodeBytes({49, 23, static_cast<uint8_t>(ChosenSlot)}));
  CloseWindow();
}

void Tzeb_SelFamousFight_Num::ShowSlotList() {
  // The list is a window of its own, drawn above the slot window and shown as the current pop-up.
  if (SlotList == nullptr) {
    SlotList = new Tzeb_RankPop;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(SlotList);
    SetWindowOwner(SlotList, this);
  }
  ShowPopupAt(SlotList, 0, 0);
  if (qo_MenuHandler == nullptr) SlotList->SetVisible(true);
}

void Tzeb_SelFamousFight_Num::CloseWindow() {
  // The list goes at once, while the window itself may be freed later by the manager. Its
  // destructor deletes SlotList too, so the pointer has to be null by then.
  delete SlotList;
  SlotList = nullptr;
  CloseEventWindow(this, zeb_SelFamousFight_Num);
}

void Tzeb_SelFamousFight_Num::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  PickRow(RowAt(x, y));
}

void Tzeb_SelFamousFight_Num::Paint() {
  // Joins the top 100 rows of the picture to its rows 230..240. The drawn window is thus 110
  // pixels high and ends at y 270 on the screen, about where the slot list begins.
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, width, 100}, true);
  DrawInterfacePicturePart(pictureId, left, top + 100, TRect{0, 230, width, 240}, true);
  EventText(kEventLargeFont, left + 60, top + 10, kColourOrange, 0, 220, 24, GB("名 门 之 战"), 1);
  const Tqo_MenuHandler* manager = qo_MenuHandler;
  const int32_t hovered = manager != nullptr ? RowAt(manager->MouseX(), manager->MouseY()) : 0;
  const std::string* rows[] = {&GB("1.『 开启』名门之战"), &GB("2.『 加入』已开启战役")};
  for (int32_t i = 0; i < 2; ++i) {
    const bool lit = hovered == i + 1;
    EventText(kEventSmallFont, left + 18, top + 40 + 18 * i, lit ? kColourBlue : kColourNearBlack,
              lit ? kColourGreen : 0, 12 * Length(*rows[i]), 16, *rows[i]);
  }
  EventText(kEventSmallFont, left + 195, top + 60, kColourBlue, 0, 80, 15,
            GB("场次:") + Format("%d", ChosenSlot));
  const std::string& opener = Matches[static_cast<size_t>(ChosenSlot - 1)].OpenerName;
  // The opener is named only while the join row is hovered and the chosen slot has one.
  if (hovered == 2 && !opener.empty())
    EventText(kEventSmallFont, left + 30, top + 80, kColourRed, 0, 250, 16, GB("开启人:") + opener);
}

// --- camp window

Tzeb_FamousFight::Tzeb_FamousFight() {
  SetBounds(0, 0, 500, 400);
  pictureId = FindInterfacePictureId("ash005");
  for (int32_t c = 1; c <= kCamps; ++c) {
    // The handler captures c by value, so each button keeps its own camp number 1..kCamps.
    auto* button = FamousButton<Tqo_CloseButton>(this, "seaf74", 15, 23 + 107 * c, 29, 29);
    button->ownerClosesItself = true;
    button->SetCursorKind(8);
    button->onClick = [this, c](TObject*, int32_t) { ChooseCamp(c); };
    CampButtons[static_cast<size_t>(c - 1)] = button;
  }
  // Shares its place with StartButton below. ApplyRole hides one of the two, so it has to run
  // before the window is used.
  JoinButton = FamousButton(this, "amuse04", 300, 450, 48, 20);
  JoinButton->onClick = [this](TObject*, int32_t) { Join(); };
  LeaveButton = FamousButton(this, "amuse06", 480, 450, 48, 20);
  LeaveButton->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  StartButton = FamousButton(this, "amuse07", 300, 450, 48, 20);
  StartButton->onClick = [this](TObject*, int32_t) { Start(); };
  FieldButtons[0] = FamousButton(this, "seaf25", 137, 428, 10, 11);
  FieldButtons[0]->onClick = [this](TObject*, int32_t) { ChooseBattlefield(1); };
  FieldButtons[1] = FamousButton(this, "seaf26", 137, 465, 10, 11);
  FieldButtons[1]->onClick = [this](TObject*, int32_t) { ChooseBattlefield(2); };
  CloseBox = FamousButton<Tqo_CloseButton>(this, "cls002", 765, 10, 16, 16);
  CloseBox->ownerClosesItself = true;
  CloseBox->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  // Starts the blink cycle now, so the camp labels are visible from the first frame.
  BlinkTick = GetTickCount();
}

Tzeb_FamousFight::~Tzeb_FamousFight() {
  if (zeb_FamousFight == this) zeb_FamousFight = nullptr;
}

void Tzeb_FamousFight::ShowWindow() {
  ShowOpenedWindow(this);
}

bool Tzeb_FamousFight::OwnOpener() const {
  // An id of 0 means no opener is known; without the first test a client with no own role, whose
  // id is 0 too, would count as the opener.
  return OpenerId != 0 && OpenerId == FamousOwnId();
}

// Tells the server before closing: with the flag true once an opener is set, with false if only a
// camp was chosen, and not at all if neither holds. MatchNumber must be read first, since
// CloseEventWindow may destroy the window.
void Tzeb_FamousFight::CloseWindow() {
  if (OpenerId != 0) {
    QueueFamous(FamousFightLeaveRequest(MatchNumber, true));
  } else if (ChosenCamp != 0) {
    QueueFamous(FamousFightLeaveRequest(MatchNumber, false));
  }
  CloseEventWindow(this, zeb_FamousFight);
}

// Takes the first free entry of the camp, id 0 marking a free one. Null means that the camp number
// is out of range or the camp is full. It does not look whether the person already stands
// somewhere; HasMember answers that.
Tzeb_FamousFight::TMember* Tzeb_FamousFight::PlaceMember(int32_t camp, int32_t id, const std::string& name) {
  if (camp < 1 || camp > kCamps) return nullptr;
  for (TMember& member : Camps[static_cast<size_t>(camp - 1)]) {
    if (member.Id == 0) {
      member = {id, CutToWholeCharacters(name, kNameBytes)};
      return &member;
    }
  }
  return nullptr;
}

// Meant for a real id: free entries hold 0, so asking for 0 finds any free place.
bool Tzeb_FamousFight::HasMember(int32_t id) const {
  for (const auto& camp : Camps)
    for (const TMember& member : camp)
      if (member.Id == id) return true;
  return false;
}

void Tzeb_FamousFight::ChooseCamp(int32_t camp) {
  // The choice stays local until Join sends it; a number out of range leaves the earlier choice.
  if (camp >= 1 && camp <= kCamps) ChosenCamp = static_cast<uint8_t>(camp);
}

void Tzeb_FamousFight::Join() {
  QueueFamous(CodeBytes({49, 24, MatchNumber, ChosenCamp}));
}

void Tzeb_FamousFight::Start() {
  if (!OwnOpener()) return;
  bool others = false;
  // Begins at index 1, the second camp: the opener belongs to camp one, so a battle needs someone
  // in camp two or three.
  for (size_t camp = 1; camp < Camps.size(); ++camp)
    for (const TMember& member : Camps[camp]) others = others || member.Id != 0;
  if (!others) {
    PostTicker(GB("其他阵营人数不足"));
    return;
  }
  QueueFamous(CodeBytes({49, 27, MatchNumber, 2}));
  // The started match needs no cancel message: the window goes without one.
  CloseEventWindow(this, zeb_FamousFight);
}

void Tzeb_FamousFight::ChooseBattlefield(uint8_t field) {
  // Only the opener may ask, and only for the field that is not set yet. Battlefield is not
  // changed here, so Paint goes on showing the old one until it is set from elsewhere.
  if (!OwnOpener() || field == Battlefield || (field != 1 && field != 2)) return;
  QueueFamous(CodeBytes({49, 26, MatchNumber}) + WordToRawBytes(field == 1 ? kFirstField : kSecondField));
}

// Called from Paint, so the time runs while the window is drawn, and one call takes off one second
// at most. The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to
// 0x300 it gives 1024, which is over 1000.
void Tzeb_FamousFight::TickCountdown(uint32_t now) {
  if (SecondsLeft > 0 && now - CountdownTick > 1000) {
    --SecondsLeft;
    CountdownTick = now;
  }
}

std::string Tzeb_FamousFight::CountdownText() const {
  // 125 seconds read as 2 minutes and 5 seconds.
  return GB("离开战时间剩余:") + Format("%d", SecondsLeft / 60) + GB("分") + Format("%d", SecondsLeft % 60) +
         GB("秒");
}

std::string Tzeb_FamousFight::TitlePictureName(int32_t k) {
  // Picture 2 is "Famous2", or "Famous2s" in Simplified Chinese.
  return Format("Famous%d", k) + (IsSimplifiedChinese(false) ? "s" : "");
}

// Leaves the button of one camp and takes away Join, so no other camp can be picked. A number
// outside 1..kCamps hides the camp buttons altogether.
void Tzeb_FamousFight::KeepOnlyCamp(int32_t camp) {
  HideAway(JoinButton);
  for (int32_t other = 1; other <= kCamps; ++other)
    if (other != camp) HideAway(CampButtons[static_cast<size_t>(other - 1)]);
}

// Splits the window by role: the opener is fixed in camp one and keeps Start and the battlefield
// buttons, others keep Join and the camp buttons. OpenerId must be set before the call, because
// HideAway cannot be undone and an opener not yet known as such would lose Start.
void Tzeb_FamousFight::ApplyRole() {
  if (OwnOpener()) {
    ChosenCamp = 1;
    HideAway(JoinButton);
    HideAway(CampButtons[1]);
    HideAway(CampButtons[2]);
  } else {
    HideAway(StartButton);
    HideAway(FieldButtons[0]);
    HideAway(FieldButtons[1]);
  }
}

void Tzeb_FamousFight::Paint() {
  // Four pieces of one picture cover 800 by 500 pixels. The right ones start at x 400 with picture
  // column 100 and reach 800; the lower ones start at y 300 with picture row 200 and reach 500.
  DrawInterfacePicture(pictureId, 0, 0, true);
  DrawInterfacePicturePart(pictureId, 400, 0, TRect{100, 0, 500, 400}, true);
  DrawInterfacePicturePart(pictureId, 0, 300, TRect{0, 200, 500, 400}, true);
  DrawInterfacePicturePart(pictureId, 400, 300, TRect{100, 200, 500, 400}, true);
  const std::pair<const char*, TPoint> corners[] = {
      {"bullet01", {0, 0}}, {"bullet02", {767, 0}}, {"bullet03", {0, 464}}, {"bullet04", {767, 464}}};
  for (const auto& [name, at] : corners) DrawInterfacePicture(FindInterfacePictureId(name), at.X, at.Y, true);
  DrawInterfacePicture(FindInterfacePictureId("god001"), 45, 130, true);
  DrawInterfacePicture(FindInterfacePictureId("god002"), 45, 230, true);
  DrawInterfacePicture(FindInterfacePictureId("god003"), 45, 336, true);
  for (int32_t k = 1; k <= 4; ++k)
    DrawInterfacePicture(FindInterfacePictureId(TitlePictureName(k)), 30 + 130 * k, 30, true);
  const int32_t frame = FindInterfacePictureId("market06");
  for (int32_t c = 0; c < kCamps; ++c)
    for (int32_t r = 0; r < 2; ++r)
      for (int32_t l = 0; l < 4; ++l) DrawInterfacePicture(frame, 80 + 180 * l, 135 + 40 * r + 105 * c, true);
  for (int32_t c = 1; c <= kCamps; ++c) {
    for (int32_t s = 1; s <= kMembers; ++s) {
      const std::string& name = Camps[static_cast<size_t>(c - 1)][static_cast<size_t>(s - 1)].Name;
      // Members 1..4 fill the upper row of a camp and later ones the lower, 40 pixels further
      // down. Both formulas step by 180 from x 90: member 1 gives 180 - 90 = 90 and member 5 gives
      // 900 - 810 = 90.
      const int32_t x = s <= 4 ? 180 * s - 90 : 180 * s - 810;
      const int32_t y = s <= 4 ? 106 * c + 37 : 106 * c + 77;
      EventText(kEventSmallFont, x, y, kColourRed, 0, 200, 24, name, 1);
    }
  }
  const uint32_t now = GetTickCount();
  if (ChosenCamp == 0) {
    EventText(kEventLargeFont, 80, 106, kColourWhite, kColourRed, 260, 16, GB("请选择欲加入阵营"));
    // Restarts the cycle after more than 3000 ms. It comes before the visibility test, so the
    // labels return in the same frame.
    if (now - BlinkTick > kFamousBlinkMs) BlinkTick = now;
    if (now - BlinkTick < kFamousBlinkShownMs) {
      const std::string* labels[] = {&GB("《阵营一》"), &GB("《阵营二》"), &GB("《阵营三》")};
      for (int32_t c = 1; c <= kCamps; ++c)
        EventText(kEventSmallFont, 5, 60 + 105 * c, kColourBlue, kColourGreen, 300, 16, *labels[c - 1]);
    }
  } else {
    DrawInterfacePicture(FindInterfacePictureId("seaf75"), 20, 29 + 107 * ChosenCamp, true);
  }
  TickCountdown(now);
  // The warning colours start below 60 seconds; a full minute is still drawn in the normal ones.
  const bool hurry = SecondsLeft < 60;
  EventText(kEventSmallFont, 550, 450, hurry ? kColourWhite : kColourBlue, hurry ? kColourRed : kColourGreen,
            360, 16, CountdownText());
  EventText(kEventSmallFont, 150, 435, kColourBlue, 0, 120, 16, GB("战场名称:"));
  // Any value other than 1 shows the second battlefield, here and in the picture below.
  EventText(kEventSmallFont, 170, 455, kColourOrange, 0, 120, 16,
            Battlefield == 1 ? GB("三叉林") : GB("冰 原"), 1);
  DrawInterfacePicture(FindInterfacePictureId(Battlefield == 1 ? "Scene1750" : "Scene1751"), 40, 418, true);
}

// --- shop

Tzeb_Famous_BuyItem::Tzeb_Famous_BuyItem() {
  SetBounds(220, 80, 357, 217);
  SetBorder(kFamousBorder);
  pictureId = FindInterfacePictureId("amuse21");
  // Looked up once and kept, since the byte length of the names sets both the hit areas in GoodsAt
  // and the text widths in Paint.
  for (size_t k = 0; k < Goods.size(); ++k) Names[k] = ItemDefinitionOfId(Goods[k].Item).Name.str();
  BuyButton = FamousButton(this, "saf001", 110, 315, 56, 30);
  BuyButton->onClick = [this](TObject*, int32_t) { Buy(); };
  CancelButton = FamousButton(this, "saf002", 265, 315, 56, 30);
  CancelButton->onClick = [this](TObject*, int32_t) { CloseWindow(); };
}

Tzeb_Famous_BuyItem::~Tzeb_Famous_BuyItem() {
  if (zeb_Famous_BuyItem == this) zeb_Famous_BuyItem = nullptr;
}

int32_t Tzeb_Famous_BuyItem::GoodsAt(int32_t x, int32_t y) const {
  for (int32_t k = 1; k <= kGoods; ++k) {
    const int32_t length = Length(Names[static_cast<size_t>(k - 1)]);
    // A longer name has a wider hit area. For a name of 8 bytes it runs from left + 68 to left +
    // 128 in the left column and from left + 268 to left + 328 in the right, where goods 5..8
    // reuse rows 1..4.
    const TRect rect = k <= 4 ? TRect{left + 68, top + 53 + 35 * k, left + 16 * length, top + 70 + 35 * k}
                              : TRect{left + 268, top + 53 + 35 * (k - 4), left + 200 + 16 * length,
                                      top + 70 + 35 * (k - 4)};
    if (rect.Contains(x, y)) return k;
  }
  return 0;
}

void Tzeb_Famous_BuyItem::Buy() {
  // With nothing selected there is no purchase; the test also guards the index below.
  if (Selected < 1 || Selected > kGoods) return;
  const TGoods& goods = Goods[static_cast<size_t>(Selected - 1)];
  // A price equal to the money left is accepted.
  if (goods.Price > OwnSpoils()) {
    PostTicker(GB("战利金金额不足"));
    return;
  }
  // The item is put on the own shortcuts right away, without waiting for an answer to the request
  // below. The spoils money is not changed here.
  if (qo_Role != nullptr) qo_Role->AddShortcutItem(goods.Item, 0, ItemDefinitionOfId(goods.Item).ItemKind);
  QueueFamous(CodeBytes({49, 28, 3}) + WordToRawBytes(goods.Item));
  CloseWindow();
}

void Tzeb_Famous_BuyItem::CloseWindow() {
  CloseEventWindow(this, zeb_Famous_BuyItem);
}

void Tzeb_Famous_BuyItem::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // A click beside the goods keeps the earlier selection.
  if (const int32_t goods = GoodsAt(x, y); goods != 0) Selected = goods;
}

void Tzeb_Famous_BuyItem::Paint() {
  const int32_t x = left;
  const int32_t y = top;
  // Stretches one picture downwards in three bands: rows 0..162 at y 0, rows 55..162 at y 160 and
  // rows 55..217 at y 220, ending at 382. Each band is drawn in two overlapping pieces, the second
  // from x 260 to 417.
  const std::pair<int32_t, int32_t> bands[] = {{0, 0}, {160, 55}, {220, 55}};
  for (size_t band = 0; band < std::size(bands); ++band) {
    const int32_t bottom = band == 2 ? 217 : 162;
    const auto [dy, from] = bands[band];
    DrawInterfacePicturePart(pictureId, x, y + dy, TRect{0, from, 287, bottom}, true);
    DrawInterfacePicturePart(pictureId, x + 260, y + dy, TRect{200, from, 357, bottom}, true);
  }
  EventText(kEventLargeFont, x + 140, y + 25, kColourOrange, 0, 242, 12, GB("名 门 之 战"), 1);
  EventText(kEventSmallFont, x + 50, y + 60, kFamousGold, 0, 120, 12, GB("物品:"), 1);
  EventText(kEventSmallFont, x + 130, y + 60, kFamousGold, 0, 120, 12, GB("所需战利金:"), 1);
  EventText(kEventSmallFont, x + 270, y + 300, kColourBlue, kColourGreen, 200, 16,
            GB("剩余战利金:") + Format("%d", static_cast<int32_t>(OwnSpoils())));
  const Tqo_MenuHandler* manager = qo_MenuHandler;
  const int32_t hovered = manager != nullptr ? GoodsAt(manager->MouseX(), manager->MouseY()) : 0;
  for (int32_t k = 1; k <= kGoods; ++k) {
    const TGoods& goods = Goods[static_cast<size_t>(k - 1)];
    const std::string& name = Names[static_cast<size_t>(k - 1)];
    const bool right = k > 4;
    const int32_t row = right ? k - 4 : k;
    const int32_t textY = y + 53 + 35 * row;
    if (qo_DXSurItemDB != nullptr)
      qo_DXSurItemDB->DrawItemIcon(right ? x + 220 : x + 20, right ? y + 36 * k - 106 : y + 35 + 36 * k,
                                   goods.Item, true);
    // The selection wins over the hover, so the selected goods keep their colours under the
    // pointer.
    const uint16_t colour = Selected == k ? kColourGreen : hovered == k ? kColourBlue : kColourNearBlack;
    const uint16_t back = Selected == k ? kColourRed : hovered == k ? kColourGreen : 0;
    EventText(kEventSmallFont, right ? x + 268 : x + 68, textY, colour, back, 16 * Length(name), 16, name);
    EventText(kEventSmallFont, right ? x + 358 : x + 158, textY, kColourWhite, 0, 60, 16,
              Format("%d", static_cast<int32_t>(goods.Price)));
  }
  // The description belongs to the selection, and to the hovered goods only while nothing is
  // selected.
  const int32_t described = Selected > 0 ? Selected : hovered;
  if (described > 0) {
    EventText(kEventSmallFont, x + 50, y + 220, kColourBlue, 0, 200, 16, GB("物品说明:"));
    const uint16_t item = Goods[static_cast<size_t>(described - 1)].Item;
    EventText(kEventSmallFont, x + 100, y + 250, kColourBlue, 0, 200, 16,
              ItemDefinitionOfId(item).Description.str());
  }
}

// --- openers

Tzeb_SelFamousFight_Num& CreateMatchPicker() {
  // A picker still open is destroyed first, so the new one starts without old matches or an old
  // choice.
  FreeMatchPicker();
  Tzeb_SelFamousFight_Num& window = MakeEventWindow(zeb_SelFamousFight_Num);
  ShowOpenedWindow(&window);
  return window;
}

Tzeb_FamousFight& CreateCampWindow() {
  // Hands back the existing window if there is one, with its members and choice, and does not show
  // it; ShowWindow is a separate step.
  return MakeEventWindow(zeb_FamousFight);
}

void OpenFamousBuyItem() {
  // An open shop is left as it is, selection included.
  if (zeb_Famous_BuyItem != nullptr) return;
  ShowOpenedWindow(&MakeEventWindow(zeb_Famous_BuyItem));
}

void FreeMatchPicker() {
  // Destroys the window at once instead of queuing it, so this must not be called from one of the
  // window's own handlers. Nothing happens when there is no window.
  FreeEventWindow(zeb_SelFamousFight_Num);
}

void FreeCampWindow() {
  FreeEventWindow(zeb_FamousFight);
}

void FreeFamousBuyItem() {
  FreeEventWindow(zeb_Famous_BuyItem);
}

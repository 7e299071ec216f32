// The character choice windows: their built-in character tables, the shared paged list and the two
// windows' titles and confirmations.
#include "battle/events/role_choice_windows.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/events/event_windows.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "common/message_fields.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/window_factory.h"

// Lets the player pick a character from a list and sends the choice to the server, either as a
// hire paid for with spoils or as a role in the eminent fight. The shared form turns the page into
// entry numbers and those into name rectangles, which painting, hovering and clicking all use. A
// click stores SelectedEntry, and Confirm reads it later. Entries count from 1, and 0 stands for
// no entry. The two globals point to the windows while they exist: the openers do nothing when
// theirs is set, and the destructors clear them.
Tzeb_FamousSelNpc* zeb_FamousSelNpc = nullptr;
TEminentFight_SelectNpc* EminentFight_SelectNpc = nullptr;

namespace {

constexpr uint16_t kChoiceGold = 0xFD55;
// One below the first hire word because entries count from 1: entry 1 sends 58000 and entry 20
// sends 58019.
constexpr uint16_t kHireWordBase = 57999;
constexpr uint8_t kChallengeFirstEntry = 22;
constexpr uint8_t kChallengeEntryShift = 19;
constexpr int32_t kLastPagedEntry = 21;

// The value itself carries nothing; its initialiser runs during static initialisation and
// registers both classes by name, so no other code has to call it.
const bool kChoiceWindowsRegistered = [] {
  RegisterWindowFactory("Tzeb_FamousSelNpc", []() -> Tqo_GrBasic* { return new Tzeb_FamousSelNpc; });
  RegisterWindowFactory("TEminentFight_SelectNpc",
                        []() -> Tqo_GrBasic* { return new TEminentFight_SelectNpc; });
  return true;
}();

// The numbered names of the built-in tables: "<stem><n>" with its technique "<technique stem><n>".
std::vector<TChoiceCharacter> NumberedTable(const std::string& stem, const std::string& technique,
                                            const std::vector<uint8_t>& values) {
  std::vector<TChoiceCharacter> table;
  int32_t n = 0;
  for (uint8_t value : values) {
    ++n;
    table.push_back({stem + Format("%d", n), technique + Format("%d", n), value});
  }
  return table;
}

void QueueChoice(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

// Counts bytes, not characters, so a multi-byte character counts more than once. The pixel widths
// below are multiples of this number.
int32_t NameLength(const std::string& text) {
  return static_cast<int32_t>(text.size());
}

}  // namespace

// Built once, on the first call. The hire window reads Value as the price in spoils, and a price
// has to fit in a uint8_t, so 255 is the ceiling. The position in the list gives the number in the
// name: the 19th value, 250, belongs to the entry whose name and technique end in 19.
const std::vector<TChoiceCharacter>& FamousHireTable() {
  static const std::vector<TChoiceCharacter> table = NumberedTable(
      GB("名门高手"), GB("比武绝招"),
      {200, 200, 200, 200, 200, 150, 150, 200, 200, 120, 120, 120, 200, 200, 200, 150, 200, 200, 250, 150});
  return table;
}

// The copy is made on the first call and kept, so SecondHeroTable has to be filled before then;
// later changes to it do not show here. Entry 1 is the hero at Low(), whatever index that is.
// Value holds the hero's group, which the role window shows through EminentTypeText.
const std::vector<TChoiceCharacter>& EminentRoleTable() {
  // The eminent fight's NPCs are the second hero table, which the contests read too: name, art, type.
  static const std::vector<TChoiceCharacter> table = [] {
    std::vector<TChoiceCharacter> roles;
    for (int32_t n = SecondHeroTable.Low(); n <= SecondHeroTable.High(); ++n) {
      const TSecondHeroTableRecord& hero = SecondHeroTable[n];
      roles.push_back({hero.name.Gb(), hero.artName.Gb(), hero.group});
    }
    return roles;
  }();
  return table;
}

std::string EminentTypeText(uint8_t type) {
  switch (type) {
    case 1:
      return GB("攻击型");
    case 2:
      return GB("防御型");
    case 3:
      return GB("暗器攻击型");
    case 4:
      return GB("暗器含毒型");
    case 5:
      return GB("暗器范围型");
    case 6:
      return GB("医疗型");
    // Type 0 and types above 6 leave the second column blank while the row itself stays in the
    // list.
    default:
      return {};
  }
}

std::string EminentSideName(uint8_t side) {
  return side == 1 ? GB("东方阵营") : side == 2 ? GB("西方阵营") : std::string();
}

std::string EminentChallengeTitle() {
  return GB("擂台挑战：守关者对挑战者");
}

// --- the shared list

TCharacterChoiceForm::TCharacterChoiceForm() {
  SetBounds(100, 60, 599, 422);
  pictureId = FindInterfacePictureId("merc02");
  ConfirmButton = new Tqo_Button(this);
  ConfirmButton->SetBounds(165, 350, 56, 30);
  ConfirmButton->pictureId = FindInterfacePictureId("saf001");
  // Confirm is looked up when the button is clicked, not while this constructor runs, so the click
  // reaches the derived window's own version.
  ConfirmButton->onClick = [this](TObject*, int32_t) { Confirm(); };
  CancelButton = new Tqo_Button(this);
  CancelButton->SetBounds(365, 350, 56, 30);
  CancelButton->pictureId = FindInterfacePictureId("saf002");
  CancelButton->onClick = [this](TObject*, int32_t) { CloseWindow(); };
  CreationTick = GetTickCount();
}

// Entry numbers of the current page, cut off at the end of the table. With 20 characters the last
// page stops at entry 20 and is one row short.
std::vector<int32_t> TCharacterChoiceForm::PageEntries() const {
  std::vector<int32_t> entries;
  // The three pages hold at most 21 entries: the role table's last two have the challenge mode's page.
  const int32_t last = std::min(static_cast<int32_t>(Table().size()), kLastPagedEntry);
  for (int32_t i = 1; i <= kRowsPerPage; ++i) {
    const int32_t entry = i + kRowsPerPage * (Page - 1);
    if (entry > last) break;
    entries.push_back(entry);
  }
  return entries;
}

// Turns a 1-based entry into a table position. Entry 0 and numbers past the end give nullptr,
// which callers must check; this is how an empty selection is recognised.
const TChoiceCharacter* TCharacterChoiceForm::Entry(int32_t entry) const {
  const std::vector<TChoiceCharacter>& table = Table();
  if (entry < 1 || entry > static_cast<int32_t>(table.size())) return nullptr;
  return &table[static_cast<size_t>(entry - 1)];
}

// Wraps round: going back from page 1 leads to the last page, and NextPage goes from the last page
// to 1. A list that is not paged keeps its page.
void TCharacterChoiceForm::PreviousPage() {
  if (Paged()) Page = Page <= 1 ? kPages : static_cast<uint8_t>(Page - 1);
}

void TCharacterChoiceForm::NextPage() {
  if (Paged()) Page = Page >= kPages ? 1 : static_cast<uint8_t>(Page + 1);
}

std::vector<TCharacterChoiceForm::TShownRow> TCharacterChoiceForm::ShownRows() const {
  std::vector<TShownRow> rows;
  int32_t i = 0;
  for (int32_t entry : PageEntries()) {
    // The row number advances before the null check, so a skipped entry leaves a gap and the rows
    // after it keep their places.
    ++i;
    const TChoiceCharacter* character = Entry(entry);
    if (character == nullptr) continue;
    // Rows are 25 pixels apart. With the window's top at 60, the first name starts at 60 + 80 + 25
    // = 165 and the second at 190.
    const int32_t rowTop = top + 80 + 25 * i;
    rows.push_back({entry, character,
                    TRect{left + 80, rowTop, left + 80 + 16 * NameLength(character->Name), rowTop + 16}});
  }
  return rows;
}

// Returns 0 when the point is on no name. Only the name's rectangle counts, so a click on the
// second column selects nothing.
int32_t TCharacterChoiceForm::EntryAt(int32_t x, int32_t y) const {
  for (const TShownRow& row : ShownRows())
    if (row.NameRect.Contains(x, y)) return row.Entry;
  return 0;
}

void TCharacterChoiceForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The two arrow areas are screen positions, not offsets from left and top. They must match the
  // 25 × 25 pictures that Paint draws at (640, 140) and (640, 380).
  if (TRect{640, 140, 665, 165}.Contains(x, y)) {
    PreviousPage();
    return;
  }
  if (TRect{640, 380, 665, 405}.Contains(x, y)) {
    NextPage();
    return;
  }
  if (const int32_t entry = EntryAt(x, y); entry != 0) {
    SelectedEntry = static_cast<uint8_t>(entry);
    RowClicked();
  }
}

void TCharacterChoiceForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(FindInterfacePictureId("map013"), 640, 140, TRect{0, 0, 25, 25}, true);
  DrawInterfacePicturePart(FindInterfacePictureId("map014"), 640, 380, TRect{0, 0, 25, 25}, true);
  EventText(kEventSmallFont, 586, 155, kColourWhite, 0, 40, 12, Format("%d", Page) + (Paged() ? "/3" : "/1"));
  PaintTitle();
  const Tqo_MenuHandler* manager = qo_MenuHandler;
  for (const TShownRow& row : ShownRows()) {
    // Hovering tests the same rectangle as EntryAt, so the name that turns red under the pointer
    // is the one a click would select.
    const bool hovered = manager != nullptr && row.NameRect.Contains(manager->MouseX(), manager->MouseY());
    const bool red = hovered || row.Entry == SelectedEntry;
    EventText(kEventSmallFont, row.NameRect.Left, row.NameRect.Top, red ? kColourRed : kColourYellow, 0,
              row.NameRect.Right - row.NameRect.Left, 12, row.Character->Name);
    EventText(kEventSmallFont, left + 190, row.NameRect.Top, kColourWhite, 0, 100, 12,
              SecondColumn(row.Entry));
  }
  // The selection is looked up in the whole table, not in the current page, so its name and
  // technique stay visible after the player turns the page.
  if (const TChoiceCharacter* selected = Entry(SelectedEntry)) {
    EventText(kEventLargeFont, 390, 170, kColourGreen, 0, 12 * NameLength(selected->Name), 20,
              selected->Name);
    EventText(kEventSmallFont, 400, 320, kChoiceGold, 0, 96, 20, GB("比武特技"));
    EventText(kEventLargeFont, 460, 340, kChoiceGold, 0, 12 * NameLength(selected->Technique), 20,
              selected->Technique);
  }
}

// --- hire window

Tzeb_FamousSelNpc::Tzeb_FamousSelNpc() = default;

Tzeb_FamousSelNpc::~Tzeb_FamousSelNpc() {
  // The global is cleared only when it points to this object, so destroying another instance
  // leaves the registered window reachable.
  if (zeb_FamousSelNpc == this) zeb_FamousSelNpc = nullptr;
}

void Tzeb_FamousSelNpc::Confirm() {
  const TChoiceCharacter* character = Entry(SelectedEntry);
  if (character == nullptr) return;
  // Without an own role the spoils count as 0, so any entry with a price above 0 is refused.
  const uint16_t spoils = qo_Role != nullptr ? qo_Role->Events.SpoilsGold : 0;
  // An exact match is enough: a price of 200 is refused at 199 spoils and accepted at 200. A
  // refusal leaves the window open for another choice.
  if (character->Value > spoils) {
    PostTicker(GB("战利金金额不足"));
    return;
  }
  QueueChoice(CodeBytes({49, 28, 2}) + WordToRawBytes(static_cast<uint16_t>(kHireWordBase + SelectedEntry)));
  CloseWindow();
}

void Tzeb_FamousSelNpc::CloseWindow() {
  CloseEventWindow(this, zeb_FamousSelNpc);
}

std::string Tzeb_FamousSelNpc::SecondColumn(int32_t entry) const {
  const TChoiceCharacter* character = Entry(entry);
  return character != nullptr ? Format("%d", character->Value) : std::string();
}

void Tzeb_FamousSelNpc::PaintTitle() {
  EventText(kEventLargeFont, left + 240, top + 50, kColourYellow, 0, 132, 20, GB("名 门 之 战"));
  EventText(kEventSmallFont, left + 170, top + 92, kChoiceGold, 0, 176, 12, GB("所需战利金:"));
  const uint16_t spoils = qo_Role != nullptr ? qo_Role->Events.SpoilsGold : 0;
  EventText(kEventSmallFont, 540, 420, kColourGreen, 0, 100, 12,
            GB("累计战利金:") + Format("%d", static_cast<int32_t>(spoils)));
}

// --- role window

TEminentFight_SelectNpc::TEminentFight_SelectNpc() = default;

TEminentFight_SelectNpc::~TEminentFight_SelectNpc() {
  if (EminentFight_SelectNpc == this) EminentFight_SelectNpc = nullptr;
}

std::vector<int32_t> TEminentFight_SelectNpc::PageEntries() const {
  // The challenge entries lie beyond the 21 that the pages can reach, so they are given directly.
  // ShownRows places them as rows 1 and 2, and drops them if the table is too short to hold them.
  if (Mode == 1) return {22, 23};
  return TCharacterChoiceForm::PageEntries();
}

void TEminentFight_SelectNpc::Confirm() {
  const TChoiceCharacter* character = Entry(SelectedEntry);
  if (character == nullptr) return;
  // Mode 0 sends the entry, the chosen side and a final 1. Any other mode ignores Side and sends
  // the shifted entry, 1 and a final 2: entry 22 goes out as 41 and entry 23 as 42.
  if (Mode == 0) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(26, CodeBytes({SelectedEntry, Side, 1}));
    PostTicker(GB("加入了") + GB("《") + EminentSideName(Side) + GB("》"));
  } else {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendContestCmd(
          26, CodeBytes({static_cast<uint8_t>(SelectedEntry + kChallengeEntryShift), 1, 2}));
    PostTicker(GB("您扮演 ") + character->Name);
  }
  CloseWindow();
}

void TEminentFight_SelectNpc::CloseWindow() {
  CloseEventWindow(this, EminentFight_SelectNpc);
}

std::string TEminentFight_SelectNpc::SecondColumn(int32_t entry) const {
  const TChoiceCharacter* character = Entry(entry);
  return character != nullptr ? EminentTypeText(character->Value) : std::string();
}

// Side and Mode are stored before the window is shown because the title, the rows and Confirm
// depend on them.
void TEminentFight_SelectNpc::ShowChoice(uint8_t side, uint8_t mode) {
  Side = side;
  Mode = mode;
  ShowOpenedWindow(this);
}

void TEminentFight_SelectNpc::PaintTitle() {
  if (Mode == 0) {
    EventText(kEventLargeFont, left + 180, top + 50, kColourYellow, 0, 240, 20,
              EminentSideName(1) + " VS " + EminentSideName(2));
  } else {
    EventText(kEventLargeFont, left + 120, top + 35, kColourYellow, 0, 384, 20, EminentChallengeTitle());
  }
  EventText(kEventSmallFont, left + 182, top + 90, kChoiceGold, 0, 128, 12, GB("人物类型"));
  EventText(kEventSmallFont, left + 420, top + 60, kColourGreen, 0, 240, 20, GB("(请选择欲扮演的角色)"));
}

void TEminentFight_SelectNpc::RowClicked() {
  // The challenge rows do not depend on Page, but Paint prints it, so a click sets the number back
  // to 1.
  if (Mode == 1) Page = 1;
}

// --- openers

void OpenFamousSelNpc() {
  // A second request keeps the existing window with its page and selection.
  if (zeb_FamousSelNpc != nullptr) return;
  ShowOpenedWindow(&MakeEventWindow(zeb_FamousSelNpc));
}

void OpenEminentFightSelect(uint8_t side, uint8_t mode) {
  // While the window exists, a request with another side or mode changes nothing; it has to be
  // closed first.
  if (EminentFight_SelectNpc != nullptr) return;
  TEminentFight_SelectNpc& window = MakeEventWindow(EminentFight_SelectNpc);
  // The challenge starts with its first entry selected, so Confirm has a character even if the
  // player clicks no row.
  if (mode == 1) window.SelectedEntry = kChallengeFirstEntry;
  window.ShowChoice(side, mode);
}

void FreeFamousSelNpc() {
  FreeEventWindow(zeb_FamousSelNpc);
}

void FreeEminentFightSelect() {
  FreeEventWindow(EminentFight_SelectNpc);
}

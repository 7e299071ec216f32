// The look-up text input TDox_TextInputForm and its drop-down TDox_TextInputPop: entries by kind, the
// place-category tabs, the answer, and the window freeing itself through the window manager's queue.
#include "hud/lookup_input.h"

#include <array>
#include <utility>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/teleport_places.h"
#include "common/text_utils.h"
#include "media/resource_root.h"
#include "platform/colours16.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "services/growth_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the one-at-a-time text question with a drop-down of suggestions. AskLookupText creates the
// window, stores it in this pointer and hands it the prompt and the answer callback; the window
// fills its entries by kind, and the drop-down reads that same vector while painting and picking.
// OK, Cancel and loss of modality end in CloseAndFree, which clears this pointer and queues both
// windows for freeing. While the pointer is set, further requests are dropped, so the order of
// closing and answering decides whether a callback can ask again.
TDox_TextInputForm* Dox_TextInputForm = nullptr;

namespace {

// Serves both as the editor's limit for kind 4 and as the cut for the file's lines, so a picked
// line fits the editor.
constexpr int32_t kItemNameBytes = 30;
constexpr int32_t kOtherNameBytes = 16;
constexpr int32_t kPromptWrap = 208;
constexpr int32_t kPromptLineHeight = 18;
constexpr int32_t kTabLineHeight = 14;
constexpr uint16_t kPromptColour = 0x0841;
constexpr uint16_t kTabColour = 2113;
constexpr uint16_t kRowColour = kColourBlue;
constexpr uint16_t kHoverRowColour = kColourGreen;
constexpr uint16_t kHoverRowBack = kColourRed;

// The place-category tabs: text and screen position.
struct TPlaceTab {
  const char* text;
  int32_t x, y;
};
// A tab's index here is its category number, the same one MakePlaceNames and placeCategory use, so
// reordering needs changes in all three. The positions are screen coordinates, not offsets: moving
// the window away from (300, 170) leaves the tabs behind.
constexpr std::array<TPlaceTab, TDox_TextInputForm::kPlaceCategories> kPlaceTabs{{
    {"城镇", 327, 226},
    {"门派", 370, 226},
    {"总坛", 413, 226},
    {"练功山洞", 456, 226},
    {"著名地点", 350, 256},
    {"(不分类)", 456, 256},
}};

// Categories 0..4 are the teleport places by category; category 5 holds them all.
std::array<std::vector<std::string>, TDox_TextInputForm::kPlaceCategories> MakePlaceNames() {
  std::array<std::vector<std::string>, TDox_TextInputForm::kPlaceCategories> names;
  for (size_t c = 0; c < 5; ++c) {
    // Category c runs from its own first index up to, but not including, the next category's, so
    // the index table needs a sixth element that closes category 4.
    for (int32_t n = kTeleportCategoryFirst[c]; n < kTeleportCategoryFirst[c + 1]; ++n)
      names[c].push_back(TeleportPlaceNames[n]);
    names[5].insert(names[5].end(), names[c].begin(), names[c].end());
  }
  return names;
}

const std::string& TabText(int32_t category) {
  // Converted once, on the first call, because painting and hit testing ask for these texts
  // repeatedly. The category is not checked: it must be 0..5.
  static const std::array<std::string, TDox_TextInputForm::kPlaceCategories> texts = [] {
    std::array<std::string, TDox_TextInputForm::kPlaceCategories> made;
    for (size_t c = 0; c < made.size(); ++c) made[c] = Utf8ToGb(kPlaceTabs[c].text);
    return made;
  }();
  return texts[static_cast<size_t>(category)];
}

TRect TabRect(int32_t category) {
  const TPlaceTab& tab = kPlaceTabs[static_cast<size_t>(category)];
  // Eight pixels per GB byte: the first tab has two double-byte characters, 4 bytes, so it is 32
  // wide and spans x 327 to 359. Measured on the UTF-8 text it would be 48 wide and reach into the
  // second tab at 370.
  const int32_t width = 8 * static_cast<int32_t>(TabText(category).size());
  return TRect{tab.x, tab.y, tab.x + width, tab.y + kTabLineHeight};
}

std::vector<std::string> FriendNames() {
  return ShellServices != nullptr ? ShellServices->FriendNames() : std::vector<std::string>{};
}

std::vector<std::string> NearbyPlayerNames() {
  std::vector<std::string> names;
  if (qo_ManManager == nullptr || qo_PlayerManager == nullptr) return names;
  // The count comes back as a uint8_t, so 255 ids is the most it can report and the byte-sized
  // loop index cannot wrap.
  std::array<int32_t, 255> ids{};
  const uint8_t count = qo_ManManager->CollectNearbyIds(ids);
  for (uint8_t i = 0; i < count; ++i) {
    // An id that leads to no player is skipped, so the result can be shorter than the count.
    const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfId(ids[i]));
    if (player != nullptr) names.push_back(player->GetName());
  }
  return names;
}

std::vector<std::string> GuildNames() {
  std::vector<std::string> names;
  if (qo_OrgManager == nullptr) return names;
  for (int32_t slot = 0; slot < qo_OrgManager->Top(); ++slot) {
    const Tqo_Organization* guild = qo_OrgManager->GetOrganization(slot);
    // Slots without a guild are skipped; an entry's index is therefore not its slot number.
    if (guild != nullptr) names.push_back(guild->GetName());
  }
  return names;
}

std::vector<std::string> AuthorisedNames() {
  // The friends are offered while authorising, and also when the service is absent; otherwise the
  // list holds the names already authorised, without the blank ones.
  if (GrowthServices == nullptr || GrowthServices->HighSkillAuthorising()) return FriendNames();
  std::vector<std::string> names;
  for (const std::string& name : GrowthServices->HighSkillAuthorisedNames()) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

// The constant exists for its initialiser, which registers the factory. A window made this way is
// not stored in Dox_TextInputForm, and its OK button does nothing until AskText gives it an
// answer.
const bool kLookupInputRegistered = RegisterWindowFactory(
    "TDox_TextInputForm", []() -> Tqo_GrBasic* { return new TDox_TextInputForm(kLookupPlaces); });

}  // namespace

const std::vector<std::string>& LookupPlaceNames(int32_t category) {
  // Both results are function statics, so the returned reference stays valid, including the empty
  // list given for a category out of range.
  static const auto names = MakePlaceNames();
  static const std::vector<std::string> none;
  if (category < 0 || category >= TDox_TextInputForm::kPlaceCategories) return none;
  return names[static_cast<size_t>(category)];
}

std::vector<std::string> ReadLookUpItems() {
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadWholeFile(ResolvePath(ClientRoot, "prlfile\\LookUpItem.txt"));
  } catch (const EInOutError&) {
    return {};
  }
  std::vector<std::string> lines =
      SplitTextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  for (std::string& line : lines) line = CutToWholeCharacters(line, kItemNameBytes);
  return lines;
}

// --- TDox_TextInputPop ---------------------------------------------------------------------------------

TDox_TextInputPop::TDox_TextInputPop(TDox_TextInputForm& owner) : owner_(owner) {
  SetBounds(90, 50, 140, 199);
  pictureId = FindInterfacePictureId("mav001");
  rows = kRows;
  BuildScrollControls();
  visible = false;
}

int32_t TDox_TextInputPop::RowAt(int32_t x, int32_t y, int32_t rowLeft) const {
  for (int32_t r = 0; r < visibleCount; ++r) {
    // Rows are 20 apart but 16 high, so the gaps belong to no row: y = top + 70 gives row 2 (62 to
    // 78), y = top + 60 gives -1.
    if (TRect{left + rowLeft, top + 22 + 20 * r, left + 132, top + 38 + 20 * r}.Contains(x, y)) return r;
  }
  return -1;
}

void TDox_TextInputPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, 140, 199}, true);
  DrawInterfacePicturePart(trackPicture, left + 125, top + 20, TRect{0, 0, 10, 150}, true);
  DrawInterfacePicturePart(trackPicture, left + 125, top + 170, TRect{0, 286, 10, 296}, true);
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY(), 5);
  for (int32_t r = 0; r < visibleCount; ++r) {
    const size_t index = static_cast<size_t>(firstVisibleItem + r);
    // The visible count is the drop-down's own and does not follow the owner's vector by itself;
    // this stops the loop before it reads past the entries.
    if (index >= owner_.entries.size()) break;
    const bool lit = r == hovered;
    DrawSmallWidgetText(left + 5, top + 22 + 20 * r, lit ? 0 : 1, lit ? kHoverRowColour : kRowColour,
                        lit ? kHoverRowBack : 0, 128, 15, owner_.entries[index]);
  }
  if (ClaimWindowArea(manager)) PaintChildren(manager);
}

void TDox_TextInputPop::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y, 4);
  // Scrolled to item 10, a click on row 3 picks entry 13. PickEntry ignores an index past the end.
  if (row >= 0) owner_.PickEntry(firstVisibleItem + row);
}

// --- TDox_TextInputForm --------------------------------------------------------------------------------

TDox_TextInputForm::TDox_TextInputForm(uint8_t kind)
    : TStandardDialog(300, 170, 254, 240, "ash002", true), inputKind(kind) {
  backgroundPicture = pictureId;
  editorBoxPicture = FindInterfacePictureId("yes003");
  textColour = kPromptColour;
  backColour = 0;
  dropButton = new Tqo_Button(this);
  dropButton->SetBounds(182, 126, 17, 20);
  dropButton->pictureId = FindInterfacePictureId("ivt005");
  dropButton->onPress = [this](TObject*, TShiftState, int32_t) { OpenDropDown(); };
  editor = new Tqo_Editor(this);
  editor->SetBounds(43, 120, 150, 32);
  editor->SetTextColor(kColourYellow);
  editor->caretPicture = FindInterfacePictureId("crt007");
  editor->SetMaxLength(kind == kLookupItemFile ? kItemNameBytes : kOtherNameBytes);
  editor->onEnter = [this](TObject*, uint16_t&, TShiftState) { EnterPressed(); };
  okButton = AddButton(55, 180, "yes001", [this] { OkClick(); });
  cancelButton = AddButton(137, 180, "yes002", [this] { CancelClick(); });
  for (Tqo_ModalButton* button : {okButton, cancelButton}) button->textColor = kColourYellow;
  dropDown = new TDox_TextInputPop(*this);
  // The drop-down is a window of its own, not a child, so it is registered separately and tied to
  // this one as its owner.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(dropDown);
  SetWindowOwner(dropDown, this);
  // For every kind but places this is the only fill, so the names are those known when the window
  // was made. Kind 0 stays empty until names are added from outside. The count must be passed on
  // afterwards, since filling does not tell the drop-down.
  FillEntries();
  dropDown->SetItemCount(static_cast<int32_t>(entries.size()));
}

TDox_TextInputForm::~TDox_TextInputForm() {
  // The pointer may already belong to a newer look-up, opened by the answer while this closed
  // window waited in the free queue; only its own entry is cleared.
  if (Dox_TextInputForm == this) Dox_TextInputForm = nullptr;
  // Once closed, the drop-down is the window manager's to free.
  if (!closed_) delete dropDown;
}

void TDox_TextInputForm::AskText(const std::string& prompt, TTextAnswerEvent answerMethod) {
  editor->SetAlignment(0);
  editor->SetNumeric(false);
  editor->Clear();
  answer = std::move(answerMethod);
  text = prompt;
  PlaceText(prompt);
  okButton->state = 0;
  ShowModalFocused(editor);
}

void TDox_TextInputForm::OkClick() {
  // Without an answer OK leaves the window open, whereas Cancel closes it regardless.
  if (!answer) return;
  // The callback and the text are copied first because closing clears the answer. Closing before
  // calling also empties Dox_TextInputForm, so the callback may ask the next look-up question at
  // once.
  const TTextAnswerEvent kept = answer;
  const std::string typed = editor->Text();
  CloseAndFree();
  kept(0, true, typed);
}

void TDox_TextInputForm::CancelClick() {
  if (answer) {
    // Here the answer runs before the window closes, so a look-up requested from inside it is
    // dropped. The copy keeps the callable alive if the callback itself leads to CloseAndFree,
    // which resets the member; the call below then returns at once.
    const TTextAnswerEvent kept = answer;
    kept(0, false, std::string());
  }
  CloseAndFree();
}

void TDox_TextInputForm::EnterPressed() {
  okButton->MouseDown(0, 0, 0);
}

void TDox_TextInputForm::CloseAndFree() {
  if (closed_) return;
  // Set before the other steps, so that a nested call returns early and the windows are not queued
  // twice. The destructor reads it to decide who frees the drop-down.
  closed_ = true;
  entries.clear();
  answer = nullptr;
  SetVisible(false);
  dropDown->SetVisible(false);
  if (Dox_TextInputForm == this) Dox_TextInputForm = nullptr;
  Tqo_MenuHandler* manager = qo_MenuHandler;
  if (manager == nullptr) {
    // Without a window manager nothing is queued: the drop-down goes now, the window with its owner.
    delete dropDown;
    dropDown = nullptr;
    return;
  }
  // An answer may have made another window modal already; only this window's modality ends.
  if (manager->modal && manager->modalWindow == this) manager->SetModal(false, this);
  // The manager must not keep a pop-up pointer to a window about to be freed.
  if (manager->popup == dropDown) manager->SetPopup(nullptr);
  // The drop-down holds a reference to this window, so it is queued ahead of it.
  manager->QueueFree(dropDown);
  manager->QueueFree(this);
}

void TDox_TextInputForm::OpenDropDown() {
  if (closed_) return;
  if (inputKind == kLookupPlaces) {
    // Places are refilled on each opening because the category may have changed. Picking entry 0
    // replaces whatever the player had typed, also when the drop button opened the list.
    FillEntries();
    dropDown->SetItemCount(static_cast<int32_t>(entries.size()));
    dropDown->PlaceThumb();
    PickEntry(0);
  }
  // The editor's bounds end at 120 + 32 = 152 inside the window, so 153 starts just below; for a
  // window at (300, 170) that is the point (351, 323).
  ShowPopupAt(dropDown, left + 51, top + 153);
}

void TDox_TextInputForm::FillEntries() {
  // Cleared first, so a kind without a source ends up empty. Names added by AddLookupEntriesHook
  // are lost here too.
  entries.clear();
  switch (inputKind) {
    case kLookupGuilds:
      entries = GuildNames();
      break;
    case kLookupFriends:
      entries = FriendNames();
      break;
    case kLookupNearbyPlayers:
      entries = NearbyPlayerNames();
      break;
    case kLookupItemFile:
      entries = ReadLookUpItems();
      break;
    case kLookupPlaces:
      // A copy: names added to the entries later do not alter the shared built-in lists.
      entries = LookupPlaceNames(placeCategory);
      break;
    case kLookupAuthorisedNames:
      entries = AuthorisedNames();
      break;
    default:
      break;
  }
}

void TDox_TextInputForm::PickEntry(int32_t index) {
  // Covers picking entry 0 of an empty list as well; the editor then keeps its text.
  if (index < 0 || index >= static_cast<int32_t>(entries.size())) return;
  editor->SetText(entries[static_cast<size_t>(index)]);
}

int32_t TDox_TextInputForm::TabAt(int32_t x, int32_t y) {
  for (int32_t c = 0; c < kPlaceCategories; ++c) {
    if (TabRect(c).Contains(x, y)) return c;
  }
  return -1;
}

void TDox_TextInputForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  // The box is 170 wide, built from one picture: columns 0 to 130 at offset 43, then columns 118
  // to 158 at offset 173, ending at 213 behind the drop button.
  DrawInterfacePicturePart(editorBoxPicture, left + 43, top + 128, TRect{0, 0, 130, 32}, true);
  DrawInterfacePicturePart(editorBoxPicture, left + 173, top + 128, TRect{118, 0, 158, 32}, true);
  DrawSmallWidgetText(left + captionX, top + captionY, backColour == 0 ? 1 : 0, textColour, backColour,
                      kPromptWrap, kPromptLineHeight, text);
  if (inputKind != kLookupPlaces) return;
  const int32_t hovered =
      qo_MenuHandler != nullptr ? TabAt(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY()) : -1;
  for (int32_t c = 0; c < kPlaceCategories; ++c) {
    const TRect rect = TabRect(c);
    // Tested before the hover, so the selected tab keeps its green background under the mouse.
    if (c == placeCategory) {
      DrawSmallWidgetText(rect.Left, rect.Top, 0, kColourBlue, kColourGreen, rect.Width(), kTabLineHeight,
                          TabText(c));
    } else if (c == hovered) {
      DrawSmallWidgetText(rect.Left, rect.Top, 0, kColourBlue, kColourYellow, rect.Width(), kTabLineHeight,
                          TabText(c));
    } else {
      DrawSmallWidgetText(rect.Left, rect.Top, 1, kTabColour, 0, rect.Width(), kTabLineHeight, TabText(c));
    }
  }
}

void TDox_TextInputForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (inputKind != kLookupPlaces) return;
  const int32_t tab = TabAt(x, y);
  if (tab < 0) return;
  // Must be set before the opening, which fills the list from it. Clicking the selected tab again
  // also refills the list and puts its first name into the editor.
  placeCategory = static_cast<uint8_t>(tab);
  OpenDropDown();
}

// --- The list window service's calls -------------------------------------------------------------------

void AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer) {
  // One at a time: a second request while one asks is dropped.
  if (Dox_TextInputForm != nullptr || kind < 0 || kind > kLookupAuthorisedNames) return;
  // The kind was checked as a 32-bit value, so narrowing cannot change it; unchecked, 256 would
  // become kind 0. The answer of a refused request is never called.
  Dox_TextInputForm = new TDox_TextInputForm(static_cast<uint8_t>(kind));
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_TextInputForm);
  Dox_TextInputForm->AskText(prompt, std::move(answer));
}

Tqo_GrBasic* LookupInputForm() {
  return Dox_TextInputForm;
}

void CancelLookupInput() {
  if (Dox_TextInputForm != nullptr) Dox_TextInputForm->CancelClick();
}

std::function<void(const std::vector<std::string>&)> AddLookupEntriesHook =
    [](const std::vector<std::string>& names) {
      // Names that arrive after the input has closed are discarded, as closing clears the pointer.
      if (Dox_TextInputForm == nullptr) return;
      // Appended after the existing entries, duplicates included; the drop-down then gets the new
      // total, not the number added.
      Dox_TextInputForm->entries.insert(Dox_TextInputForm->entries.end(), names.begin(), names.end());
      Dox_TextInputForm->dropDown->SetItemCount(static_cast<int32_t>(Dox_TextInputForm->entries.size()));
    };

void TDox_TextInputForm::ModalityTaken(Tqo_MenuHandler& /*manager*/) {
  // Only the look-up the service reports as current is cancelled; for any other window, losing
  // modality has no effect here.
  if (ListWindowServices == nullptr || ListWindowServices->LookupInputForm() != this) return;
  CancelClick();
}

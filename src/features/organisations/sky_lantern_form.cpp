// The sky-lantern window: its pickers, the recipient by pointing or by name, the lantern and its
// announcement.
#include "features/organisations/sky_lantern_form.h"

#include <utility>

#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/organisations/gift_targets.h"
#include "features/organisations/gift_texts.h"
#include "features/organisations/social_text_input.h"
#include "hud/dialog_buttons.h"
#include "link/game_state_hooks.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/picture_windows.h"
#include "ui/scroll_bars.h"
#include "ui/standard_windows.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t kWishChannel = 13;
// The pointing button stands left of the by-name button (at 358) in mode 0 and moves right in mode
// 1, where that button is hidden.
constexpr int32_t kPointingLeftMode0 = 184;
constexpr int32_t kPointingLeftMode1 = 264;
constexpr int32_t kGiveButtonsTop = 215;
constexpr int32_t kMemoVisibleLines = 4;

const bool kAirLightFormRegistered =
    RegisterWindowFactory("Tfy_AirLightForm", []() -> Tqo_GrBasic* { return new Tfy_AirLightForm; });

bool SimplifiedSetting() {
  return IsSimplifiedChinese(false);
}

Tqo_Label* LanternLabel(Tqo_GrBasic* owner, int32_t x, int32_t y) {
  auto* label = new Tqo_Label(owner);
  label->SetPosition(x, y);
  label->SetTextColor(kColourGreen);
  return label;
}

const std::string& ThemePrompt() {
  return GB("主题范例");
}

const std::string& WishPrompt() {
  return GB("点选右边箭头按钮可挑选经典愿望");
}

}  // namespace

// One window serves repeated lantern uses. Hiding it keeps the typed theme and wish, which
// SendLantern reads only after a recipient has been found. The callbacks for that choice run later
// and go through this pointer, testing it first, because the window may be gone by then.
Tfy_AirLightForm* fy_AirLightForm = nullptr;

// --- Tfy_AirLightMemo ------------------------------------------------------------------------------

void Tfy_AirLightMemo::InsertChar(char character) {
  // The base class goes first, so that the change action runs after the character has been
  // handled.
  Tfy_GeneralMemo::InsertChar(character);
  if (onChange) onChange();
}

void Tfy_AirLightMemo::KeyDown(uint16_t key, TShiftState shift) {
  Tfy_GeneralMemo::KeyDown(key, shift);
  // Runs for each key that arrives here, even one that leaves the text as it was.
  if (onChange) onChange();
}

// --- Tfy_AirLightForm ------------------------------------------------------------------------------

Tfy_AirLightForm::Tfy_AirLightForm() {
  SetBounds(80, 100, 400, 300);
  const bool simplified = SimplifiedSetting();
  pictureId = FindInterfacePictureId(simplified ? "tnd001s" : "tnd001");
  // Without the simplified setting both ids stay at -1, and Paint leaves these pictures out.
  if (simplified) {
    extraPicture1 = FindInterfacePictureId("tnd001s1");
    extraPicture2 = FindInterfacePictureId("tnd001s2");
  }
  // Hidden until OpenMode shows it.
  visible = false;
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(600, 25, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { FreePickers(); };
  byNameButton = PressButton(this, 358, kGiveButtonsTop, 90, 25, simplified ? "lvr003s" : "lvr003",
                             [this] { GiveByName(); });
  pointingButton = PressButton(this, kPointingLeftMode0, kGiveButtonsTop, 90, 25,
                               simplified ? "lvr002s" : "lvr002", [this] { GiveByPointing(); });
  themeDropDown = PressButton(this, 210, 70, 16, 18, "tnd004", [this] { ToggleThemePicker(); });
  wishDropDown = PressButton(this, 599, 94, 16, 18, "tnd004", [this] { ToggleWishPicker(); });
  memoUp = MakePictureButton(this, false, 601, 124, 13, 12, "tnd002");
  memoDown = MakePictureButton(this, false, 601, 195, 13, 12, "tnd003");
  memoThumb = VerticalThumb(this, 603, 134, 185);
  themeEditor = new Tqo_Editor(this);
  themeEditor->SetBounds(237, 66, 100, 26);
  themeEditor->SetMaxLength(kThemeBytes);
  themeEditor->SetFontSize(0);
  themeEditor->SetBackColor(0);
  themeEditor->SetTextColor(kColourYellow);
  themeEditor->caretPicture = FindInterfacePictureId("crt007");
  themeEditor->pictureId = -1;
  wishMemo = new Tfy_AirLightMemo(this);
  wishMemo->SetBounds(31, 119, 570, 80);
  wishMemo->visibleRows = kMemoVisibleLines;
  wishMemo->caretPicture = FindInterfacePictureId("crt002");
  wishMemo->onChange = [this] { ClearPickerFlags(); };
  themeLabel = LanternLabel(this, 127, 71);
  themeLabel->SetCaption(ThemePrompt());
  wishLabel = LanternLabel(this, 127, 95);
  wishLabel->SetCaption(WishPrompt());
}

Tfy_AirLightForm::~Tfy_AirLightForm() {
  delete themePicker;
  delete wishPicker;
  if (fy_AirLightForm == this) fy_AirLightForm = nullptr;
}

void Tfy_AirLightForm::Reset() {
  themeLabel->SetCaption(ThemePrompt());
  wishLabel->SetCaption(WishPrompt());
  themeEditor->Clear();
  wishMemo->Clear();
  recipientName.clear();
  themeText.clear();
  wishText.clear();
  itemId = 0;
}

void Tfy_AirLightForm::OpenMode(int32_t mode) {
  if (qo_MenuHandler != nullptr) {
    // A hide still queued from an earlier use is withdrawn first; otherwise it could take away the
    // window that is being opened.
    qo_MenuHandler->UnqueueHide(this);
    qo_MenuHandler->FocusWidget(this);
    qo_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  // Both buttons are set on every opening, since the window is reused and may last have been in
  // the other mode. Any mode but 1 is laid out as mode 0.
  pointingButton->SetLeft(mode == 1 ? kPointingLeftMode1 : kPointingLeftMode0);
  byNameButton->SetVisible(mode != 1);
}

void Tfy_AirLightForm::Hide() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
}

// The flag, not the picker's own state, decides between opening and closing. It is flipped before
// anything else, and other code can clear it, after which the next click opens the list afresh.
// picker and open are references to the window's members, so one routine serves both lists.
void Tfy_AirLightForm::TogglePicker(Tfy_AirLightList*& picker, bool& open, const char* frame, int32_t dy,
                                    TPickPurpose purpose) {
  const bool wasOpen = open;
  open = !open;
  if (wasOpen) {
    if (picker != nullptr) picker->Close();
    return;
  }
  if (picker == nullptr) {
    picker = new Tfy_AirLightList(frame);
    // picker refers to the window's own member, so this address outlives the call. FreePickers
    // deletes the lists without setting the members to null and depends on this link to empty
    // them; a stale pointer would pass the null test above and be used again.
    picker->forgetOnDestroy = &picker;
    if (purpose == TPickPurpose::Theme) {
      picker->onPick = [this](int32_t index) { PickTheme(index); };
    } else {
      picker->onPick = [this](int32_t index) { PickWish(index); };
    }
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(picker);
    SetWindowOwner(picker, this);
  }
  // The place is worked out at each opening, so the list follows the window: with the window at
  // (80, 100) the theme list opens at (203, 187) and the wish list at (203, 212).
  picker->SetLeft(left + 123);
  picker->SetTop(top + dy);
  // The list is refilled each time it opens, and without this its entries would pile up.
  picker->ClearItems();
  if (purpose == TPickPurpose::Theme) {
    for (const std::string& theme : AirLightThemes()) picker->AddItem(theme);
  } else {
    // The list shows a wish cut to at most 56 bytes, so a pick is passed on as an index and
    // PickWish fetches the full text. The order here must therefore stay that of AirLightWishes.
    for (const std::string& wish : AirLightWishes())
      picker->AddItem(std::string(WholeCharacterPrefix(wish, kShownWishBytes)));
  }
  picker->visibleRows = kPickerRows;
  picker->Open(purpose);
}

void Tfy_AirLightForm::ToggleThemePicker() {
  TogglePicker(themePicker, themePickerOpen, "tnd005", 87, TPickPurpose::Theme);
}

void Tfy_AirLightForm::ToggleWishPicker() {
  TogglePicker(wishPicker, wishPickerOpen, "tnd006", 112, TPickPurpose::Wish);
}

void Tfy_AirLightForm::ClearPickerFlags() {
  themePickerOpen = false;
  wishPickerOpen = false;
}

// The built-in texts are GB text in either interface: a pick is taken as it stands.
void Tfy_AirLightForm::PickTheme(int32_t index) {
  const std::vector<std::string>& themes = AirLightThemes();
  // An index outside the list, such as -1, changes nothing and leaves the picker as it is.
  if (index < 0 || index >= static_cast<int32_t>(themes.size())) return;
  const std::string& theme = themes[static_cast<size_t>(index)];
  themeLabel->SetCaption(theme);
  themeEditor->SetText(theme);
  themePickerOpen = false;
  if (themePicker != nullptr) themePicker->Close();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(themeEditor);
}

void Tfy_AirLightForm::PickWish(int32_t index) {
  const std::vector<std::string>& wishes = AirLightWishes();
  if (index < 0 || index >= static_cast<int32_t>(wishes.size())) return;
  const std::string& wish = wishes[static_cast<size_t>(index)];
  // The label gets the same shortened form as the list, while the memo below receives the whole
  // wish.
  wishLabel->SetCaption(std::string(WholeCharacterPrefix(wish, kShownWishBytes)));
  wishMemo->Clear();
  // The blank separates the wish from anything typed after it, as the caret is put at the end;
  // SendLantern trims the ends of the text before use.
  wishMemo->SetText(wish + ' ');
  wishMemo->MoveCaretToEnd();
  wishPickerOpen = false;
  if (wishPicker != nullptr) wishPicker->Close();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(wishMemo);
}

// Deleting a picker that was not made is harmless, as its pointer is null. The members are emptied
// through forgetOnDestroy, so the next toggle builds a new list.
void Tfy_AirLightForm::FreePickers() {
  delete themePicker;
  delete wishPicker;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
}

void Tfy_AirLightForm::GiveByName() {
  // Modality ends and the window is hidden before the name is asked for, which leaves the input to
  // the name window. The theme and the wish remain in the hidden editors.
  FreePickers();
  Hide();
  if (fy_TextInputForm == nullptr) return;
  fy_TextInputForm->AskName(GB("请输入接收天灯的玩家姓名(可点选下拉按钮使用玩家名单)"),
                            TNameListKind::Friends, [](bool ok, const std::string& name) {
                              // The lambda captures nothing and finds the window through the
                              // global, since the answer comes later.
                              if (fy_AirLightForm != nullptr) fy_AirLightForm->AnswerRecipientName(ok, name);
                            });
}

void Tfy_AirLightForm::GiveByPointing() {
  FreePickers();
  Hide();
  ArmGiftPointer([] {
    if (fy_AirLightForm != nullptr) fy_AirLightForm->PointedAtPlayer();
  });
}

void Tfy_AirLightForm::PointedAtPlayer() {
  const std::optional<TGiftRecipient> person = PersonUnderPointer();
  // The return comes before ResetGiftPointer, so after a click that hits no player the pointer is
  // not reset and the player can click again.
  if (!person) {
    PostTicker(GB("赠送天灯请点选玩家"));
    return;
  }
  SendLantern(person->id, person->name);
  ResetGiftPointer();
}

void Tfy_AirLightForm::AnswerRecipientName(bool ok, const std::string& name) {
  if (!ok) return;
  // The typed name is looked up in the directory, and the id and name found there are used from
  // here on. A failed lookup posts a message and ends the attempt; the window is not opened again.
  const std::optional<TGiftRecipient> player = DirectoryPlayerNamed(name);
  if (!player) {
    PostTicker(GB("无此玩家或玩家未上线，所以无法送天灯"));
    return;
  }
  SendLantern(player->id, player->name);
}

// Stores the name and both texts first, because AnnounceLantern takes them from the members. The
// lantern message carries the theme but not the wish, which travels in the chat message alone.
void Tfy_AirLightForm::SendLantern(int32_t recipientId, const std::string& name) {
  recipientName = name;
  themeText = themeEditor->Text();
  wishText = TrimBlanks(JoinTrimmedLines(wishMemo->lines));
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendAirLight(static_cast<uint32_t>(recipientId), static_cast<uint16_t>(itemId), themeText);
  AnnounceLantern(recipientId);
}

void Tfy_AirLightForm::AnnounceLantern(int32_t recipientId) {
  // The chat body is the recipient's id in four bytes, low byte first, followed by the wish: id
  // 258 is sent as 2, 1, 0, 0. It goes out even when the wish is empty, and then holds the id
  // alone.
  SendGiftChat(kWishChannel, Int32ToLeBytes(recipientId) + wishText);
  if (!wishText.empty()) {
    AddGiftChatLine(GB("<愿>") + OwnGiftName() + ": " + recipientName + "," + wishText);
  } else if (static_cast<uint32_t>(recipientId) == OwnRoleId()) {
    AddGiftChatLine(GB("<愿>你默然不语地送了一个天灯给自己"));
  } else {
    AddGiftChatLine(GB("<愿>你默然不语地送了一个天灯给") + recipientName);
  }
}

void Tfy_AirLightForm::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  if (extraPicture1 >= 0) DrawInterfacePicture(extraPicture1, left + 239, top + 27, true);
  if (extraPicture2 >= 0) DrawInterfacePicture(extraPicture2, left + 27, top + 65, true);
}

void Tfy_AirLightForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(shift, x, y);
  ClearPickerFlags();
}

void OpenAirLightForm(int32_t itemId) {
  // The window is made and registered on first use; later uses find it here and go straight to the
  // reset.
  if (fy_AirLightForm == nullptr) {
    fy_AirLightForm = new Tfy_AirLightForm;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(fy_AirLightForm);
  }
  fy_AirLightForm->Reset();
  // Reset sets the item id to 0, so the id must be stored after it, or the lantern would be sent
  // with item 0.
  fy_AirLightForm->itemId = itemId;
  fy_AirLightForm->OpenMode(0);
}

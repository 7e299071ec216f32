// Making and freeing the HUD's windows, and the HUD's answers to the toolkit.
#include "hud/hud_windows.h"

#include "actors/own/own_inventory_role.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "hud/bird_button.h"
#include "hud/chat_windows.h"
#include "hud/choice_forms.h"
#include "hud/command_menu.h"
#include "hud/command_tags.h"
#include "hud/control_form.h"
#include "hud/note_form.h"
#include "hud/note_form2.h"
#include "hud/note_pop.h"
#include "hud/standard_dialogs.h"
#include "hud/sys_buttons.h"
#include "items/item_form.h"
#include "items/item_info_form.h"
#include "items/item_table_services.h"
#include "link/sender_hooks.h"
#include "login/stage_hooks.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

// The file SaveChatPanel writes to; while the name is empty, nothing is saved.
std::string SaveChatFile;
// Hooks for further windows: CreateHudWindows calls create and FreeHudWindows calls free, and
// either may be left null.
THudFeatureWindows HudFeatureWindows;

namespace {

// The one object behind HudServices. It has static storage and holds no windows itself, so it is
// only attached and detached, not deleted.
THudWindows hudWindows;

void WriteChatFile(const std::string& name, const std::string& text) {
  try {
    TFileStream file(name, FileMode::Create);
    file.WriteBuffer(text.data(), text.size());
  } catch (const Exception& error) {
    // A failed write is logged and goes no further: FreeHudWindows saves the chat before it
    // deletes anything, and an exception escaping from here would leave the windows standing.
    WriteErrorLog(Format("chat file %s: %s", name.c_str(), error.what()));
  }
}

void AddFeatureChatLine(const std::string& text, int32_t kind) {
  // The kind is checked before it is narrowed to a byte, since 256 would otherwise turn into kind
  // 0.
  if (qo_NoteForm != nullptr && kind >= 0 && kind <= 255)
    qo_NoteForm->AddChatLine(text, static_cast<uint8_t>(kind), -1, false);
}

}  // namespace

// The window getters hand out the global as it stands at the time of the call, so a caller must
// expect null while that window does not exist.
Tqo_GrBasic* THudWindows::MessageForm() {
  return qo_MessageForm;
}

Tqo_GrBasic* THudWindows::TextInputForm() {
  return qo_TextInputForm;
}

Tqo_GrBasic* THudWindows::OKCancelForm() {
  return qo_OKCancelForm;
}

Tqo_GrBasic* THudWindows::CountdownForm() {
  return Dox_OKCancelForm;
}

void THudWindows::CancelOKCancel() {
  if (qo_OKCancelForm != nullptr) qo_OKCancelForm->Cancel();
}

void THudWindows::PressOKCancelOK() {
  // Goes through the button's own mouse handler, so the answer takes the same path as a real
  // click.
  if (qo_OKCancelForm != nullptr) qo_OKCancelForm->okButton->MouseDown(0, 0, 0);
}

void THudWindows::PressCountdownOK() {
  if (Dox_OKCancelForm != nullptr) Dox_OKCancelForm->okButton->MouseDown(0, 0, 0);
}

// Returns 0 without the box, but 0 is also the tag that the stage controller's questions use, so
// it does not prove that the box is missing.
int32_t THudWindows::OKCancelTag() {
  return qo_OKCancelForm != nullptr ? qo_OKCancelForm->integerTag : 0;
}

void THudWindows::AskText(const std::string& prompt, TTextAnswerEvent answer) {
  if (qo_TextInputForm == nullptr) return;
  // The box reports two values while the caller's event takes three, so the wrapper adds a leading
  // 0. The event is moved into the wrapper because the answer comes after this call has returned,
  // and an empty event is skipped. Without the box the question is dropped and the event does not
  // run.
  qo_TextInputForm->AskText(prompt, [answer = std::move(answer)](bool ok, const std::string& text) {
    if (answer) answer(0, ok, text);
  });
}

Tqo_GrBasic* THudWindows::NoteForm() {
  return qo_NoteForm;
}

void THudWindows::DrawNotePane() {
  if (qo_NoteForm != nullptr) qo_NoteForm->DrawTickerOverWindows();
}

bool THudWindows::NearEmotePending() {
  return qo_CommandForm != nullptr && qo_CommandForm->nearEmotePending;
}

int32_t THudWindows::NearEmoteTargetId() {
  return qo_CommandForm != nullptr ? qo_CommandForm->nearEmoteTargetId : 0;
}

void THudWindows::CompleteNearEmote() {
  if (qo_CommandForm != nullptr) qo_CommandForm->PlayPendingEmote();
}

// A colour outside 0 to 5 falls back to 0 before it is narrowed to a byte, so 6 and -1 both give
// colour 0.
void THudWindows::PostTickerNotice(const std::string& text, int32_t colour) {
  if (qo_NoteForm != nullptr)
    qo_NoteForm->PostTickerNotice(text, static_cast<uint8_t>(colour >= 0 && colour <= 5 ? colour : 0));
}

bool THudWindows::IsCounterModeScene() {
  return qo_ControlForm != nullptr && qo_ControlForm->IsCounterModeScene();
}

void THudWindows::AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) {
  if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(text, kind, value, checkLinks);
}

void THudWindows::ClearScreenChat() {
  if (qo_NoteForm != nullptr) qo_NoteForm->ClearLog();
}

// Without the note window the answer is mode 1, not 0.
int32_t THudWindows::NoteDisplayMode() {
  return qo_NoteForm != nullptr ? qo_NoteForm->displayMode : 1;
}

void THudWindows::SetNoteDisplayMode(int32_t mode, bool flag) {
  if (qo_NoteForm == nullptr) return;
  qo_NoteForm->displayMode = mode;
  qo_NoteForm->backgroundFlag = flag;
}

Tqo_GrBasic* THudWindows::ControlForm() {
  return qo_ControlForm;
}

bool THudWindows::IsControlButton(const TObject* object) {
  const auto* button = dynamic_cast<const Tqo_Button*>(object);
  // Only buttons placed directly on the control panel count; a button inside one of its child
  // windows has another parent.
  return button != nullptr && qo_ControlForm != nullptr && button->parent == qo_ControlForm;
}

Tqo_GrBasic* THudWindows::ChatEditor() {
  return qo_ControlForm != nullptr ? qo_ControlForm->chatEditor : nullptr;
}

void THudWindows::SetCtrlHeld(bool flag) {
  if (qo_ControlForm != nullptr) qo_ControlForm->ctrlHeld = flag ? 1 : 0;
}

bool THudWindows::CtrlHeld() {
  return qo_ControlForm != nullptr && qo_ControlForm->ctrlHeld != 0;
}

void THudWindows::SetWhisperTarget(int32_t personId) {
  if (qo_ControlForm != nullptr) qo_ControlForm->SetWhisperTarget(personId);
}

bool THudWindows::IsTalkerChoiceButton(const TObject* object) {
  const Tqo_SelectTalkerForm* form = qo_SelectTalkerForm;
  // The null test on the object matters: without it, a null object would equal any button pointer
  // that is itself null.
  return form != nullptr && object != nullptr &&
         (object == form->okButton || object == form->cancelButton || object == form->listButton);
}

void THudWindows::SetSceneName(const std::string& text) {
  if (qo_ControlForm != nullptr) qo_ControlForm->sceneName = text;
}

std::string THudWindows::SceneName() {
  return qo_ControlForm != nullptr ? qo_ControlForm->sceneName : std::string();
}

void THudWindows::ToggleCollapse() {
  if (qo_ControlForm != nullptr) qo_ControlForm->ToggleGauges();
}

void THudWindows::ToggleShortcuts() {
  if (qo_ControlForm != nullptr) qo_ControlForm->ToggleShortcutBar();
}

int32_t THudWindows::ChatPaneStep() {
  return qo_ControlForm != nullptr ? qo_ControlForm->notePanelState : 0;
}

void THudWindows::SetChatPaneStep(int32_t step) {
  // A step outside 0 to 2 is ignored and not clamped, so the panel keeps its present state.
  if (qo_ControlForm != nullptr && step >= 0 && step <= 2) qo_ControlForm->notePanelState = step;
}

void THudWindows::NextChatPaneStep() {
  if (qo_ControlForm != nullptr) qo_ControlForm->CycleNotePanel();
}

void THudWindows::FirstShortcutPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->ShortcutPageHome();
}

void THudWindows::LastShortcutPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->ShortcutPageEnd();
}

void THudWindows::PrevShortcutPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->PrevShortcutPage();
}

void THudWindows::NextShortcutPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->NextShortcutPage();
}

void THudWindows::PrevCommandPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->PrevTagPage();
}

void THudWindows::NextCommandPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->NextTagPage();
}

// Numbers count from 1 while the array starts at 0: number 1 is tags[0]. A number out of range
// gives null.
Tqo_GrBasic* THudWindows::ShortcutButton(int32_t number) {
  if (qo_ControlForm == nullptr || number < 1 || number > kTagsPerPage) return nullptr;
  return qo_ControlForm->tags[static_cast<size_t>(number - 1)];
}

int32_t THudWindows::ShortcutCommand(int32_t number) {
  // The plain cast holds because ShortcutButton returns either null or an element of the panel's
  // tag array.
  const auto* tagButton = static_cast<const Tqo_TagButton*>(ShortcutButton(number));
  return tagButton != nullptr ? tagButton->commandId : -1;
}

void THudWindows::SetSparMode(int32_t mode) {
  if (qo_CommandForm != nullptr) qo_CommandForm->sparMode = static_cast<uint8_t>(mode);
}

void THudWindows::SparTargetClicked() {
  if (qo_CommandForm != nullptr) qo_CommandForm->SparTargetClicked();
}

void THudWindows::GiftTargetClicked() {
  if (qo_CommandForm != nullptr) qo_CommandForm->GiftTargetClicked();
}

void THudWindows::LoadShortcutPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->LoadShortcutPage();
}

// Tells which quick-bar entry a widget stands for; a widget that is not a short-cut cell, or null,
// gives -1.
int32_t THudWindows::ShortcutEntryOf(const TObject* widget) {
  const auto* cell = dynamic_cast<const Tqo_ShortCutImage*>(widget);
  return cell != nullptr ? cell->tag : -1;
}

void THudWindows::SaveShortcutPage() {
  if (qo_ControlForm != nullptr) qo_ControlForm->SaveShortcutPage();
}

// Reads the same field as ChatPaneStep; the two differ only without a control panel, where this
// one answers 1 and the other 0.
int32_t THudWindows::SecondPanelState() {
  return qo_ControlForm != nullptr ? qo_ControlForm->notePanelState : 1;
}

int32_t THudWindows::SecondPanelTop() {
  return Tqo_ControlForm::SecondPanelTop();
}

// Either switch alone is enough to mute: chat is open only while both are on.
bool THudWindows::ChatMuted() {
  return !ChatAllowed || !PublicChatAllowed;
}

std::string ChatPanelText(const Tqo_NoteForm& panel) {
  std::string text;
  for (int32_t i = 0; i < panel.LineCount(); ++i) {
    const Tqo_NoteForm::TLineRecord& record = panel.lineRecords[static_cast<size_t>(i)];
    text +=
        Format("line %u %d ", record.kind, record.value) + panel.displayTexts[static_cast<size_t>(i)] + "\n";
    for (const rItemFocus& slot : panel.linkSlots[static_cast<size_t>(i)]) {
      // A slot without text holds no link and is left out.
      if (slot.text.empty()) continue;
      text += Format("  link %u %02X %02X %02X %02X %u ", slot.x, slot.link[0], slot.link[1], slot.link[2],
                     slot.link[3], slot.uses) +
              slot.text + "\n";
    }
  }
  // Ticker notices are kept in a queue of their own, apart from the lines, so they follow after
  // all of them.
  for (const Tqo_NoteForm::TTickerEntry& entry : panel.tickerQueue)
    text += Format("ticker %u ", entry.Colour()) + entry.text + "\n";
  return text;
}

// Uses the same layout as ChatPanelText but begins its lines with "panel", which keeps the two
// apart when both go into one file.
std::string SecondPanelText(const Tqo_NoteForm2& panel) {
  std::string text;
  for (int32_t i = 0; i < panel.LineCount(); ++i) {
    const Tqo_NoteForm2::TLineRecord& record = panel.lineRecords[static_cast<size_t>(i)];
    text +=
        Format("panel %u %d ", record.kind, record.value) + panel.displayTexts[static_cast<size_t>(i)] + "\n";
  }
  return text;
}

// Writes both panels into one file, the second after the first; the second may be missing, but
// without the first nothing is written.
void SaveChatPanel() {
  if (SaveChatFile.empty() || qo_NoteForm == nullptr) return;
  WriteChatFile(SaveChatFile, ChatPanelText(*qo_NoteForm) +
                                  (qo_NoteForm2 != nullptr ? SecondPanelText(*qo_NoteForm2) : std::string()));
}

// Builds the HUD in a fixed order: note windows, control panel, command menu, feature windows,
// inventory. The existing note window marks the HUD as built, so a second call does nothing until
// FreeHudWindows has run. The window manager may be absent; the windows are then made but not
// added to a list.
void CreateHudWindows() {
  if (qo_NoteForm != nullptr) return;
  qo_NoteForm = new Tqo_NoteForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_NoteForm);
  qo_NoteForm->SetVisible(true);
  CreateNotePop();
  qo_NoteForm2 = new Tqo_NoteForm2;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_NoteForm2);
  qo_NoteForm2->SetVisible(true);
  qo_ControlForm = new Tqo_ControlForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_ControlForm);
  qo_ControlForm->SetVisible(true);
  CreateSysButtons();
  // The command menu starts hidden on its first page; the tags take their pictures from it.
  auto* commandForm = new Tqo_CommandForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(commandForm);
  // This has to wait until the command menu exists, because the tags look up their pictures there.
  qo_ControlForm->ShowTagPage();
  CreateTalkerWindows();
  if (HudFeatureWindows.create != nullptr) HudFeatureWindows.create();
  EnsureItemInfoForm();
  // The inventory window, hidden until the HUD's inventory button opens it.
  InventoryRole = &OwnInventoryRole();
  // The inventory role is assigned before the window is made, so it is already in place during the
  // construction.
  qo_ItemForm = new Tqo_ItemForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_ItemForm);
  // The HUD is attached only now, when its windows exist, so calls that come through HudServices
  // do not meet a half-built one.
  HudServices = &hudWindows;
  qo_ControlForm->SelectChannel(2);
}

// Detaches the HUD, saves the chat and then deletes the windows, with the first note window last.
// Deleting a null pointer does nothing, so a panel that is already gone needs no test here.
void FreeHudWindows() {
  // The pointer is cleared only while it still names this object; another implementation that was
  // put in its place stays.
  if (HudServices == &hudWindows) HudServices = nullptr;
  // The save reads both note windows, so it must run before either is deleted.
  SaveChatPanel();
  // A window being destroyed leaves the window list; each panel's destructor empties its global.
  FreeChatWindows();
  FreeItemInfoForm();
  if (HudFeatureWindows.free != nullptr) HudFeatureWindows.free();
  delete qo_CommandForm;
  FreeSysButtons();
  delete qo_ItemForm;
  // Cleared after the inventory window is gone, and only if it still points to the player's own
  // role.
  if (InventoryRole == &OwnInventoryRole()) InventoryRole = nullptr;
  delete qo_ControlForm;
  delete qo_NoteForm2;
  FreeNotePop();
  // Once this global is empty, CreateHudWindows can build the HUD again.
  delete qo_NoteForm;
}

// Only registers the hooks and makes no window. The functions read the window globals when they
// are called, not now, so they can be installed before the windows exist and stay valid after the
// windows have been freed and made again.
void InstallHudWindows() {
  StageHooks.createWorldWindows = [](bool /*redirected*/) { CreateHudWindows(); };
  StageHooks.freeWorldWindows = [] { FreeHudWindows(); };
  AddChatLineHook = &AddFeatureChatLine;
  StoreLotteryDrawAskedHook = [](uint16_t draw) {
    // The draw number is kept in the control panel; an answer that arrives while there is no panel
    // is dropped.
    if (qo_ControlForm != nullptr) qo_ControlForm->LotteryDrawAsked = draw;
  };
  // The stage controller's chat messages carry the chat editor's item-link block.
  StageHooks.chatPrefix = [] {
    // Without the panel the prefix is a single zero byte and not an empty string.
    return qo_ControlForm != nullptr ? qo_ControlForm->chatEditor->GetItemLinkBytes() : std::string(1, '\0');
  };
  // The stage controller's questions go to the shared boxes. Its messages stay with the system's box,
  // which a refused login needs before the program ends.
  StageHooks.askText = [](const std::string& prompt,
                          std::function<void(bool ok, const std::string& text)> answer) {
    // Without the box the question is dropped and the answer function is not called, so the asker
    // must not depend on a reply.
    if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(prompt, std::move(answer));
  };
  StageHooks.askOkCancel = [](const std::string& question, std::function<void(bool ok)> answer) {
    if (qo_OKCancelForm == nullptr) return;
    // These questions need no tag, so 0 is passed and the tag that comes back is ignored. The
    // answer function is moved into the wrapper, which outlives this call.
    qo_OKCancelForm->AskWithTag(0, question, [answer = std::move(answer)](bool ok, int32_t) {
      if (answer) answer(ok);
    });
  };
}

void THudWindows::NotifyFriendPresence(int32_t playerId, int32_t mode) {
  if (qo_NoteForm != nullptr) qo_NoteForm->FriendOnlineNotice(playerId, mode);
}

void THudWindows::SetHasMail(bool flag, bool clearStillPicture) {
  if (qo_BirdButton == nullptr) return;
  qo_BirdButton->SetHasMail(flag);
  // Resetting the still picture is separate from the mail flag: the caller chooses it, whichever
  // way the flag goes.
  if (clearStillPicture) qo_BirdButton->stillPicture = 0;
}

// Each call makes a new popup, and no pointer to it is kept here, so the caller must hold on to
// the result.
Tqo_GrBasic* THudWindows::CreateBirthPopup(bool month) {
  if (month) return new Tqo_MonthPop;
  return new Tqo_DatePop;
}

int32_t THudWindows::BirthPopupNumber(const Tqo_GrBasic* popup) {
  return popup != nullptr ? popup->tag : 1;
}

// Returns a copy of one of the two timers, index 0 or 1; later changes in the panel do not reach
// it. Any other index, or a missing panel, gives a default value.
TPanelStallTimer THudWindows::StallTimer(int32_t index) {
  if (qo_ControlForm == nullptr || index < 0 || index > 1) return {};
  const auto& timer = qo_ControlForm->stallTimers[static_cast<size_t>(index)];
  return {timer.start, timer.totalSeconds, timer.state};
}

bool THudWindows::HasActiveState() {
  return qo_ControlForm != nullptr && qo_ControlForm->HasActiveState();
}

std::string THudWindows::StatusText() {
  return qo_ControlForm != nullptr ? qo_ControlForm->GetStatusText() : std::string();
}

int32_t THudWindows::CommandPendingSlot() {
  return qo_CommandForm != nullptr ? qo_CommandForm->pendingItemSlot : 0;
}

bool THudWindows::OilAccepted() {
  return qo_OKCancelForm != nullptr && qo_OKCancelForm->oilAccepted;
}

// Moves the shared box to the given place and asks there. The inviter's id travels as the box's
// tag and comes back with the answer, so nothing else has to remember who asked.
void THudWindows::AskTeamInvite(int32_t inviterId, const std::string& question, int32_t left, int32_t top) {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->SetLeft(left);
  qo_OKCancelForm->SetTop(top);
  qo_OKCancelForm->AskWithTag(inviterId, question, [](bool ok, int32_t tag) {
    // The command window is tested again here because the answer comes later, when the window may
    // already be gone.
    if (qo_CommandForm != nullptr) qo_CommandForm->PartyInviteAnswered(ok, tag);
  });
}

// Works like AskTeamInvite, with the challenger's id as the tag, but leaves the box where it is.
void THudWindows::AskChallenge(int32_t challengerId, const std::string& question) {
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(challengerId, question, [](bool ok, int32_t tag) {
    if (qo_CommandForm != nullptr) qo_CommandForm->ChallengeAnswered(ok, tag);
  });
}

void THudWindows::HideControlPanel() {
  if (qo_ControlForm != nullptr) qo_ControlForm->SetVisible(false);
}

void THudWindows::AskWithTag(int32_t tag, const std::string& question,
                             std::function<void(bool, int32_t)> answer) {
  if (qo_OKCancelForm != nullptr) qo_OKCancelForm->AskWithTag(tag, question, std::move(answer));
}

// Uses the countdown box, which is a different window from the one behind AskWithTag; without it
// the question is dropped and the answer function does not run.
void THudWindows::AskWithCountdown(int32_t tag, const std::string& question,
                                   std::function<void(bool, int32_t)> answer, int32_t seconds) {
  if (Dox_OKCancelForm != nullptr)
    Dox_OKCancelForm->AskWithCountdown(tag, question, std::move(answer), seconds);
}

// The index counts from 0 here, while MainButton counts from 1: index 0 and number 1 are the same
// button.
void THudWindows::ToggleSysButton(int32_t index) {
  if (index < 0 || index >= Tqo_SysButton::kButtons) return;
  if (Tqo_SysButton* button = qo_SysButtons[static_cast<size_t>(index)]) button->ToggleSlide();
}

Tqo_GrBasic* THudWindows::MainButton(int32_t number) {
  // The upper limit is one less than the number of buttons, so the last system button cannot be
  // reached through this method.
  if (number < 1 || number > Tqo_SysButton::kButtons - 1) return nullptr;
  return qo_SysButtons[static_cast<size_t>(number - 1)];
}

namespace {

// The self-made art requirement table (one row per set, each value a minimum): the attribute codes of
// battle experience, fame and jianghu experience, the basic inner-force art level, then insight (32)
// and learning points (40).
struct TSelfMadeRequirement {
  int64_t battleExperience;
  uint16_t innerForceLevel;
  int64_t fame;
  int64_t jianghuExperience;
  int64_t insight;
  int64_t learningPoints;
};
// The row is the set number minus 1. Set 2 reads the middle row and asks for 10,000,000 battle
// experience, inner-force level 80, 5,000 fame, 5,000 jianghu experience, insight 50 and 65,200
// learning points.
constexpr TSelfMadeRequirement SelfMadeArtRequirements[] = {
    {5'000'000, 60, 2'000, 2'000, 45, 65'200},
    {10'000'000, 80, 5'000, 5'000, 50, 65'200},
    {20'000'000, 100, 10'000, 10'000, 55, 65'200},
};
constexpr size_t kBasicInnerForceArt = 5;
constexpr int32_t kAtLeast = 0;

}  // namespace

// Returns 0 when every requirement is met, otherwise the number of the first one that fails, 1 to
// 6 in the order tested. A role at inner-force level 79 that also lacks fame gets 2 for set 2, not
// 3. Changing the order of the tests would change which shortage is reported.
int32_t CheckSelfMadeSet(const Tqo_Role& role, int32_t set) {
  // An unknown set gives 1, the same answer as too little battle experience; the test also keeps
  // the table index within its three rows.
  if (set < 1 || set > 3) return 1;
  const TSelfMadeRequirement& need = SelfMadeArtRequirements[static_cast<size_t>(set - 1)];
  if (!role.TestAttribute(43, kAtLeast, need.battleExperience)) return 1;
  // The level is read from the skill record itself, while the other five requirements go through
  // TestAttribute with an attribute code.
  if (role.BasicSkills[kBasicInnerForceArt].level < need.innerForceLevel) return 2;
  if (!role.TestAttribute(61, kAtLeast, need.fame)) return 3;
  if (!role.TestAttribute(68, kAtLeast, need.jianghuExperience)) return 4;
  if (!role.TestAttribute(32, kAtLeast, need.insight)) return 5;
  if (!role.TestAttribute(40, kAtLeast, need.learningPoints)) return 6;
  return 0;
}

int32_t THudWindows::CheckSelfMadeSet(int32_t set) {
  // The leading :: is needed: inside the class the plain name finds this one-argument method and
  // hides the free function. Without a role the answer is 1, as for a failed first requirement.
  return qo_Role != nullptr ? ::CheckSelfMadeSet(*qo_Role, set) : 1;
}

// --- self-made arts
void THudWindows::SetCommandPendingTarget(int32_t value) {
  // The value lands in the self-made art state as the combined kind; the command that
  // PendingCommand reports is a separate field.
  if (qo_CommandForm != nullptr) qo_CommandForm->selfMade.combinedKind = value;
}

void THudWindows::SetComboPartnerId(int32_t partnerId) {
  if (qo_CommandForm != nullptr) qo_CommandForm->selfMade.partnerId = partnerId;
}

bool THudWindows::ComboInviteFlag() {
  return qo_CommandForm != nullptr && qo_CommandForm->selfMade.invitePending != 0;
}

void THudWindows::ClearComboInviteFlag() {
  if (qo_CommandForm != nullptr) qo_CommandForm->selfMade.invitePending = 0;
}
// --- end self-made arts

// --- sea
void THudWindows::SetSeaEditFlag(bool on) {
  if (qo_CommandForm != nullptr) qo_CommandForm->seaZoneBattle = on;
}
// --- end sea

uint16_t THudWindows::SelectedCommandItem() {
  return qo_CommandForm != nullptr ? qo_CommandForm->pendingItemId : 0;
}

void THudWindows::SetSelectedCommandItem(uint16_t item) {
  if (qo_CommandForm != nullptr) qo_CommandForm->pendingItemId = item;
}

// --- The command window's targeted clicks.
void THudWindows::LaunchFirework(uint16_t item, uint16_t slot, uint8_t value) {
  if (qo_CommandForm != nullptr) qo_CommandForm->LaunchFirework(item, slot, value);
}

void THudWindows::ArmFollowUpAction(int32_t which) {
  // Only actions 1 and 2 are known; for any other number the cursor's present click action stays
  // as it is.
  if (qo_Cursor == nullptr || (which != 1 && which != 2)) return;
  // The pointer keeps its kind; the next click runs the same action again.
  qo_Cursor->ArmClickAction([which](TMouseButton, TShiftState) {
    if (qo_CommandForm == nullptr) return;
    if (which == 1) {
      qo_CommandForm->AffectionTargetClicked();
    } else {
      qo_CommandForm->GiftTargetClicked();
    }
  });
}

// The mouse button and the shift keys make no difference: each call counts as choosing the target.
void THudWindows::CommandPersonClick(TMouseButton /*button*/, TShiftState /*shift*/) {
  if (qo_CommandForm != nullptr) qo_CommandForm->ProposalTargetClicked();
}

void THudWindows::LoveTargetClicked() {
  if (qo_CommandForm != nullptr) qo_CommandForm->AffectionTargetClicked();
}

int32_t THudWindows::PendingCommand() {
  return qo_CommandForm != nullptr ? qo_CommandForm->pendingCommand : 0;
}

void THudWindows::ClearPendingCommand() {
  if (qo_CommandForm != nullptr) qo_CommandForm->pendingCommand = 0;
}

int32_t THudWindows::SelfMadeArtWeaponClass() {
  return qo_CommandForm != nullptr ? qo_CommandForm->selfMade.weaponClass : 0;
}

// Copies the current gun out and returns true; when there is none it returns false and leaves the
// caller's entry untouched, so the result must be checked before the entry is read.
bool THudWindows::CurrentGunEntry(TGunEntry& entry) {
  if (qo_CommandForm == nullptr || !qo_CommandForm->currentGun) return false;
  entry = *qo_CommandForm->currentGun;
  return true;
}

void THudWindows::SetCurrentGunEntry(const TGunEntry& entry) {
  if (qo_CommandForm != nullptr) qo_CommandForm->currentGun = entry;
}

// Finds the same button as ShortcutButton, with the same numbering from 1 and null when out of
// range.
Tqo_GrBasic* THudWindows::CommandTag(int32_t number) {
  return ShortcutButton(number);
}

void THudWindows::ClearHallFlags() {
  if (qo_ControlForm != nullptr) qo_ControlForm->hallFlags.fill(0);
}

void THudWindows::SetSceneEntryTime(uint32_t tick) {
  if (qo_ControlForm != nullptr) qo_ControlForm->sceneEntryTime = tick;
}

void THudWindows::FocusChatEditor() {
  // All three are needed: the manager sets the focus, and the editor belongs to the control panel
  // and may itself be null.
  if (qo_MenuHandler != nullptr && qo_ControlForm != nullptr && qo_ControlForm->chatEditor != nullptr)
    qo_MenuHandler->FocusWidget(qo_ControlForm->chatEditor);
}

void THudWindows::ShowTextInputCancel(bool shown) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->cancelButton->SetVisible(shown);
}

void THudWindows::SetTextInputLimit(int32_t bytes) {
  // A limit of 0 or less is ignored, so the editor keeps the one it had.
  if (qo_TextInputForm != nullptr && bytes > 0) qo_TextInputForm->plainEditor->SetMaxLength(bytes);
}

// Builds the five-byte key by which the note window knows a link: item, then attribute, each low
// byte first, then the extra byte. Item 0x1234, attribute 0x0056 and extra 7 give 34 12 56 00 07.
bool THudWindows::IsKnownItemLink(uint16_t item, uint16_t attribute, uint8_t extra) {
  if (qo_NoteForm == nullptr) return false;
  const char link[Tqo_NoteForm::kKnownLinkBytes] = {
      static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(attribute & 0xFF),
      static_cast<char>(attribute >> 8), static_cast<char>(extra)};
  // The length is given explicitly because the key may hold zero bytes, at which a plain C string
  // would end. The view points into the local array, so it is valid only during this call.
  return qo_NoteForm->IsKnownItemLink(std::string_view(link, sizeof link));
}

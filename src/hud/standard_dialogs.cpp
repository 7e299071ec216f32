// The shared standard dialogs and the installation of the HUD's standard windows.
#include "hud/standard_dialogs.h"

#include <algorithm>

#include "common/format.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "hud/list_form.h"
#include "hud/note_form.h"
#include "link/message_packer.h"
#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"
#include "ui/standard_windows.h"
#include "ui/widget_text.h"
#include "ui/widget_text_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

namespace {

// Builds the modal boxes and turns a button press into a call of the answer stored with the
// request. An Ask or Show method stores the request, shows the box and returns; the answer comes
// later from Confirm(), Cancel() or Close(). Modality ends before the answer runs, and answers run
// on local copies, because an answer may open the same box again and overwrite the stored fields.
// A box therefore holds one request at a time. When another window takes modality, the HUD's
// shared boxes hide, and the questions among them answer as cancelled.
constexpr int32_t kBorder = 8;
constexpr int32_t kButtonWidth = 48;
constexpr int32_t kButtonHeight = 20;
constexpr int32_t kTextLineHeight = 18;
constexpr uint16_t kEditorTextColour = kColourYellow;
constexpr uint16_t kCountdownColour = kColourRed;
constexpr int32_t kPlainEditorMaxLength = 16;
constexpr int32_t kMaskedEditorMaxLength = 10;

// Makes a window and stores it in the global named by the template argument. The global is part of
// the instantiation, so each maker is a plain function without state, and makers of one class can
// fill different globals.
template <typename Window, Window*& global>
Tqo_GrBasic* MakeInto() {
  global = new Window;
  return global;
}

// The bool exists so that its initialiser runs the registration at program start. These factories
// return a new window and leave the globals below untouched, unlike the makers built from
// MakeInto.
const bool kMessageFormRegistered =
    RegisterWindowFactory("Tqo_MessageForm", []() -> Tqo_GrBasic* { return new Tqo_MessageForm; });
const bool kTextInputFormRegistered =
    RegisterWindowFactory("Tqo_TextInputForm", []() -> Tqo_GrBasic* { return new Tqo_TextInputForm; });
const bool kOKCancelFormRegistered =
    RegisterWindowFactory("Tqo_OKCancelForm", []() -> Tqo_GrBasic* { return new Tqo_OKCancelForm; });
const bool kBigOKCancelFormRegistered =
    RegisterWindowFactory("Tqo_OKCancelForm_Big", []() -> Tqo_GrBasic* { return new Tqo_OKCancelForm_Big; });
const bool kCountdownFormRegistered =
    RegisterWindowFactory("TDox_OKCancelForm", []() -> Tqo_GrBasic* { return new TDox_OKCancelForm; });

void EndModal(Tqo_GrBasic* box) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, box);
}

// A mini-game holds the scene: OK answers no there.
bool MiniGameRunning() {
  // Without scene services no mini-game is assumed, and OK counts as yes.
  return SceneServices != nullptr && SceneServices->SceneMode() == smMiniGame;
}

// Both editors get the same place, one over the other, so one at a time should be visible;
// Confirm() reads the visible one.
template <typename Editor>
void SetUpEditor(Editor& editor, int32_t height, int32_t maxLength) {
  editor.SetBounds(20, 107, 140, height);
  editor.SetMaxLength(maxLength);
  editor.SetTextColor(kEditorTextColour);
  editor.caretPicture = FindInterfacePictureId("crt007");
  editor.pictureId = FindInterfacePictureId("yes003");
}

}  // namespace

Tqo_MessageForm* qo_MessageForm = nullptr;
Tqo_TextInputForm* qo_TextInputForm = nullptr;
Tqo_TextInputForm* qo_GmTextInputForm1 = nullptr;
Tqo_TextInputForm* qo_GmTextInputForm2 = nullptr;
Tqo_TextInputForm* qo_GmTextInputForm3 = nullptr;
Tqo_OKCancelForm* qo_OKCancelForm = nullptr;
TDox_OKCancelForm* Dox_OKCancelForm = nullptr;
Tqo_OKCancelForm_Big* qo_OKCancelForm_Big = nullptr;

// --- TStandardDialog -------------------------------------------------------------------------------

TStandardDialog::TStandardDialog(int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                                 bool frameStyle3) {
  SetBounds(x, y, w, h);
  SetBorder(kBorder);
  if (frameStyle3) UseFrameStyle3();
  pictureId = FindInterfacePictureId(picture);
  visible = false;
}

void TStandardDialog::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  // The text stops at the box's right and bottom edges: a question holding a server's name of any length
  // costs the lines the box shows.
  const TWidgetTextBox box(TRect{left + captionX, top + captionY, left + width, top + height});
  // `box` must still be alive here, as its limit on the text lasts as long as the object. With the
  // default charsPerLine the lines are 20 × 8 = 160 pixels wide. A backColour of 0 means no
  // background and turns the third argument to 1.
  DrawSmallWidgetText(left + captionX, top + captionY, backColour == 0 ? 1 : 0, textColour, backColour,
                      charsPerLine * 8, kTextLineHeight, text);
}

// A missing character leaves 8 pixels free, 4 on each side. From offset 18, a text of 10 bytes
// starts at 18 + 4 × 10 = 58, and one of 20 or more at 18. The count is in bytes, so a two-byte
// character counts as two.
void TStandardDialog::PlaceText(const std::string& shown, int32_t leftOffset, int32_t topOffset) {
  const int32_t n = static_cast<int32_t>(shown.size());
  captionX = n < 20 ? leftOffset + 4 * (20 - n) : leftOffset;
  captionY = topOffset;
}

Tqo_ModalButton* TStandardDialog::AddButton(int32_t x, int32_t y, const char* picture,
                                            std::function<void()> press) {
  auto* button = new Tqo_ModalButton(this);
  button->SetBounds(x, y, kButtonWidth, kButtonHeight);
  button->pictureId = FindInterfacePictureId(picture);
  // The wrapper drops the sender, shift state and position, so the callers' lambdas need no
  // parameters.
  button->onPress = [press = std::move(press)](TObject*, TShiftState, int32_t) { press(); };
  return button;
}

void TStandardDialog::ShowModalFocused(Tqo_GrBasic* focus) {
  // Without a manager the box is merely made visible, with neither focus nor modality.
  if (qo_MenuHandler == nullptr) {
    SetVisible(true);
    return;
  }
  // A hide still queued from the last answer must not hide the new request.
  qo_MenuHandler->UnqueueHide(this);
  // Focusing the widget that has the focus already would neither show nor raise the box.
  if (qo_MenuHandler->focused == focus) qo_MenuHandler->FocusWidget(nullptr);
  // Focus comes first, as it shows and raises the box; modality is then set on a box that is
  // already up.
  qo_MenuHandler->FocusWidget(focus);
  qo_MenuHandler->SetModal(true, this);
}

// --- The yes/no boxes ------------------------------------------------------------------------------

TConfirmDialog::TConfirmDialog(int32_t x, int32_t y, int32_t w, int32_t h, const char* picture,
                               bool frameStyle3, int32_t buttonsY, int32_t okX, int32_t cancelX,
                               int32_t textLeft, int32_t textTop)
    : TStandardDialog(x, y, w, h, picture, frameStyle3), textLeft_(textLeft), textTop_(textTop) {
  // The presses lead to the public methods, so code that presses a button, as StepCountdown()
  // does, takes the same path as the player.
  okButton = AddButton(okX, buttonsY, "yes001", [this] { Confirm(); });
  cancelButton = AddButton(cancelX, buttonsY, "yes002", [this] { Cancel(); });
}

// Called last by both request methods, once the tag, its kind and the answer are stored: from here
// on the box can be answered.
void TConfirmDialog::OpenQuestion(const std::string& question) {
  okButton->state = 0;
  cancelButton->state = 0;
  ShowModalFocused(okButton);
  text = question;
  PlaceText(question, textLeft_, textTop_);
}

// tagKind picks the answer that Confirm() and Cancel() call, so an older text-tag answer may stay
// stored without being run.
void TConfirmDialog::AskWithTag(int32_t tag, const std::string& question, TIntegerAnswer answer) {
  tagKind = 1;
  integerTag = tag;
  integerAnswer = std::move(answer);
  OpenQuestion(question);
}

void TConfirmDialog::AskWithTextTag(const std::string& tagText, const std::string& question,
                                    TTextTagAnswer answer) {
  tagKind = 0;
  textTag = tagText;
  textTagAnswer = std::move(answer);
  OpenQuestion(question);
}

// A refused OK still calls the answer, with ok false, so the asker is not left waiting. It passes
// the real text tag even then: a box asked with the tag "abc" gives (false, "abc") here, but an
// empty tag from Cancel().
void TConfirmDialog::Confirm() {
  EndModal(this);
  bool ok = true;
  if (MiniGameRunning()) {
    if (qo_NoteForm != nullptr) qo_NoteForm->PostTickerNotice(GB("请先离开小游戏"), 0);
    ok = false;
  }
  // The answer may ask this box again: it runs on copies.
  if (tagKind == 1) {
    const TIntegerAnswer answer = integerAnswer;
    if (answer) answer(ok, integerTag);
  } else {
    const TTextTagAnswer answer = textTagAnswer;
    if (answer) answer(ok, textTag);
  }
}

// The answer is copied before the call, as in Confirm(): it may store a new answer in the field
// while the old one is still running.
void TConfirmDialog::Cancel() {
  EndModal(this);
  if (tagKind == 1) {
    const TIntegerAnswer answer = integerAnswer;
    if (answer) answer(false, integerTag);
  } else {
    const TTextTagAnswer answer = textTagAnswer;
    if (answer) answer(false, std::string());
  }
}

// After place, size, picture and frame style come the buttons' y, the x of OK and of Cancel, and
// the text's left and top. The 48-pixel buttons span 30 to 78 and 112 to 160 of the box's 194
// pixels.
Tqo_OKCancelForm::Tqo_OKCancelForm()
    : TConfirmDialog(300, 200, 194, 133, "add009", true, 89, 30, 112, 18, 24) {}

Tqo_OKCancelForm_Big::Tqo_OKCancelForm_Big()
    : TConfirmDialog(242, 188, 150, 240, "add002", true, 175, 40, 150, 50, 50) {}

// With the pointer emptied, BigOKCancelForm() makes a new box after this one is freed instead of
// returning a dangling one.
Tqo_OKCancelForm_Big::~Tqo_OKCancelForm_Big() {
  if (qo_OKCancelForm_Big == this) qo_OKCancelForm_Big = nullptr;
}

// Makes the box on the first call, so callers need no null check. It is added to the window
// manager once, at that moment; callers must not delete it.
Tqo_OKCancelForm_Big& BigOKCancelForm() {
  if (qo_OKCancelForm_Big == nullptr) {
    qo_OKCancelForm_Big = new Tqo_OKCancelForm_Big;
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_OKCancelForm_Big);
  }
  return *qo_OKCancelForm_Big;
}

TDox_OKCancelForm::TDox_OKCancelForm()
    : TConfirmDialog(300, 200, 194, 133, "add009", false, 85, 25, 107, 18, 24) {}

// The countdown fields are set after the question is open. initialSeconds and startTick then stay
// fixed, and each step derives remainingSeconds from them.
void TDox_OKCancelForm::AskWithCountdown(int32_t tag, const std::string& question, TIntegerAnswer answer,
                                         int32_t seconds) {
  AskWithTag(tag, question, std::move(answer));
  remainingSeconds = seconds;
  initialSeconds = seconds;
  startTick = FrameTick;
  updateCount = 0;
}

// updateCount limits the updates to about one a second. With 10 seconds, the first update comes
// after 0 ms and gives 10, the next after 1000 ms and gives 9, and the one after 10000 ms gives 0.
// The value comes from the elapsed time, not from counting down, so a long frame loses no seconds.
void TDox_OKCancelForm::StepCountdown() {
  // 0 stands for no countdown as well as for one that has run out, so one countdown presses Cancel
  // once.
  if (remainingSeconds == 0) return;
  // The unsigned difference stays right when the 32-bit tick wraps: from 4294967000 to 704 it is
  // 296 + 704 = 1000.
  const uint32_t elapsed = FrameTick - startTick;
  if (static_cast<int64_t>(updateCount) * 1000 < elapsed && remainingSeconds > 0) {
    remainingSeconds = std::max<int32_t>(initialSeconds - static_cast<int32_t>(elapsed / 1000), 0);
    ++updateCount;
  }
  if (remainingSeconds == 0) {
    countdownShown = false;
    // Going through the button gives the asker the same answer as a player's Cancel.
    cancelButton->MouseDown(0, 0, 0);
  }
}

void TDox_OKCancelForm::Paint() {
  TStandardDialog::Paint();
  if (countdownShown) {
    DrawSmallWidgetText(left + 166, top + 10, 1, kCountdownColour, 0, 160, kTextLineHeight,
                        Format("%d", remainingSeconds));
  }
}

// A hidden box is not stepped, but its time runs on: shown again, it jumps to the value for the
// whole elapsed time. The step precedes the painting so that the digits drawn are current.
void TDox_OKCancelForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  StepCountdown();
  TConfirmDialog::PaintAndHitTest(manager);
}

// --- Tqo_TextInputForm -----------------------------------------------------------------------------

Tqo_TextInputForm::Tqo_TextInputForm() : TStandardDialog(300, 200, 194, 195, "add001", true) {
  okButton = AddButton(30, 149, "yes001", [this] { Confirm(); });
  cancelButton = AddButton(112, 149, "yes002", [this] { Cancel(); });
  plainEditor = new Tqo_Editor(this);
  SetUpEditor(*plainEditor, 32, kPlainEditorMaxLength);
  maskedEditor = new Tqo_PasswdEditor(this);
  SetUpEditor(*maskedEditor, 26, kMaskedEditorMaxLength);
  maskedEditor->SetFontSize(2);
  maskedEditor->SetBackColor(0);
  maskedEditor->visible = false;
  // One handler serves Enter in both editors, because Confirm() finds out by itself which of them
  // is visible.
  const TKeyEvent pressOK = [this](TObject*, uint16_t&, TShiftState) { PressOK(); };
  plainEditor->onEnter = pressOK;
  maskedEditor->onEnter = pressOK;
}

// Sets the state that the requests start from. Alignment and the editors' visibility must be
// changed after this call, which resets both.
void Tqo_TextInputForm::Open(const std::string& prompt, bool numeric) {
  plainEditor->SetAlignment(0);
  plainEditor->SetNumeric(numeric);
  plainEditor->Clear();
  maskedEditor->Clear();
  ShowModalFocused(plainEditor);
  // Hidden after the focus call, because showing the box shows its children as well.
  maskedEditor->SetVisible(false);
  text = prompt;
  PlaceText(prompt);
  okButton->state = 0;
}

// The tagged answer is cleared because Confirm() calls both text answers when both are set.
void Tqo_TextInputForm::AskText(const std::string& prompt, TTextAnswer answer) {
  Open(prompt, false);
  textAnswer = std::move(answer);
  taggedTextAnswer = nullptr;
}

// The caller's answer is wrapped, so the editors are restored after OK and Cancel alike. `typed`
// is a string of its own in Confirm(), so wiping the editor does not empty it before the answer
// reads it.
void Tqo_TextInputForm::AskMaskedText(const std::string& prompt, TTextAnswer answer) {
  AskText(prompt, [this, answer = std::move(answer)](bool ok, const std::string& typed) {
    // The masked editor is wiped and the plain one back before the answer, which may ask again.
    WipeEditor(*maskedEditor);
    maskedEditor->SetVisible(false);
    plainEditor->SetVisible(true);
    if (answer) answer(ok, typed);
  });
  // Focusing shows the registered box with all its children again: the plain editor is hidden after it,
  // so that OK answers the masked editor's text.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(maskedEditor);
  plainEditor->SetVisible(false);
  maskedEditor->SetVisible(true);
}

void Tqo_TextInputForm::AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) {
  Open(prompt, true);
  // Follows Open(), which sets the alignment back to 0.
  plainEditor->SetAlignment(2);
  plainEditor->maxValue = maximum;
  numberAnswer = std::move(answer);
  taggedNumberAnswer = nullptr;
}

// Clearing textAnswer matters for Cancel() too, which would otherwise report the cancel to an
// earlier asker.
void Tqo_TextInputForm::AskTextWithTag(int32_t tag, const std::string& prompt, TTaggedTextAnswer answer) {
  textAnswer = nullptr;
  requestTag = tag;
  taggedTextAnswer = std::move(answer);
  Open(prompt, false);
}

// The bounds go to the editor, and Confirm() does not test them again. Text that is no number is
// answered as -1 even when the minimum is higher.
void Tqo_TextInputForm::AskNumberInRange(int32_t tag, const std::string& prompt, int32_t minimum,
                                         int32_t maximum, TTaggedNumberAnswer answer) {
  numberAnswer = nullptr;
  requestTag = tag;
  taggedNumberAnswer = std::move(answer);
  Open(prompt, true);
  plainEditor->minValue = minimum;
  plainEditor->maxValue = maximum;
}

void Tqo_TextInputForm::PressOK() {
  okButton->MouseDown(0, 0, 0);
}

void Tqo_TextInputForm::Confirm() {
  EndModal(this);
  // The plain editor wins if both are visible. With neither visible, modality has ended but no
  // answer is called.
  Tqo_Editor* editor = plainEditor->visible ? plainEditor : maskedEditor->visible ? maskedEditor : nullptr;
  if (editor == nullptr) return;
  std::string typed = editor->Text();
  if (editor->numeric == 0) {
    const bool secret = editor == maskedEditor;
    const TTextAnswer answer = textAnswer;
    const TTaggedTextAnswer tagged = taggedTextAnswer;
    // The text is passed by reference, and a masked one is wiped after the calls: an answer that
    // needs it later must copy it.
    if (answer) answer(true, typed);
    if (tagged) tagged(true, typed, requestTag);
    // A masked text (a password) leaves no copy behind once answered.
    if (secret) WipeBytes(typed);
    return;
  }
  int32_t value = -1;
  // Set to -1 again because a failed conversion may have written to value. ok stays true, so the
  // asker has to test the number as well.
  if (!TryTextToInt(typed, value)) value = -1;
  const TNumberAnswer answer = numberAnswer;
  const TTaggedNumberAnswer tagged = taggedNumberAnswer;
  if (answer) answer(true, value);
  if (tagged) tagged(true, value, requestTag);
}

void Tqo_TextInputForm::Cancel() {
  EndModal(this);
  // The plain editor's mode also fits masked requests, as AskMaskedText() opens them as text
  // through AskText().
  if (plainEditor->numeric != 0) {
    const TNumberAnswer answer = numberAnswer;
    if (answer) answer(false, -1);
  } else {
    const TTextAnswer answer = textAnswer;
    if (answer) answer(false, std::string());
  }
}

// --- Tqo_MessageForm -------------------------------------------------------------------------------

Tqo_MessageForm::Tqo_MessageForm() : TStandardDialog(300, 200, 196, 144, "add004", true) {
  captionX = 50;
  okButton = new Tqo_DoCloseButton(this);
  okButton->SetBounds(64, 98, kButtonWidth, kButtonHeight);
  okButton->pictureId = FindInterfacePictureId("yes001");
  okButton->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
}

void Tqo_MessageForm::ShowText(const std::string& message) {
  ShowTextThen(message, nullptr);
}

// Shows the box through the manager's queue instead of ShowModalFocused(), so no widget is focused
// here. A hide still queued from an earlier message is taken back first.
void Tqo_MessageForm::ShowTextThen(const std::string& message, TClosedMethod closed) {
  caption = message;
  text = message;
  PlaceText(message);
  okButton->state = 0;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->UnqueueHide(this);
    qo_MenuHandler->SetModal(true, this);
    qo_MenuHandler->QueueShow(this);
  } else {
    SetVisible(true);
  }
  // Replaces an older closed method without running it; ShowText() passes null and so just clears
  // it.
  closedMethod = std::move(closed);
}

// The closed method is moved out and the field emptied before the call, because the method may
// show the next message and store a new one, which must not be lost.
void Tqo_MessageForm::Close() {
  SetVisible(false);
  EndModal(this);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(nullptr);
  const TClosedMethod closed = std::move(closedMethod);
  // A moved-from std::function has an unspecified state, so the field is emptied explicitly.
  closedMethod = nullptr;
  if (closed) closed();
}

// Stores makers and creates no window itself. The three game master boxes are separate objects of
// one class, told apart by their globals.
void InstallStandardDialogs() {
  SetStandardWindowMaker(TStandardWindow::MessageForm, MakeInto<Tqo_MessageForm, qo_MessageForm>);
  SetStandardWindowMaker(TStandardWindow::TextInputForm, MakeInto<Tqo_TextInputForm, qo_TextInputForm>);
  SetStandardWindowMaker(TStandardWindow::GmTextInputForm1, MakeInto<Tqo_TextInputForm, qo_GmTextInputForm1>);
  SetStandardWindowMaker(TStandardWindow::GmTextInputForm2, MakeInto<Tqo_TextInputForm, qo_GmTextInputForm2>);
  SetStandardWindowMaker(TStandardWindow::GmTextInputForm3, MakeInto<Tqo_TextInputForm, qo_GmTextInputForm3>);
  SetStandardWindowMaker(TStandardWindow::OKCancelForm, MakeInto<Tqo_OKCancelForm, qo_OKCancelForm>);
  SetStandardWindowMaker(TStandardWindow::ListForm, MakeInto<TDox_Form, Dox_Form>);
  SetStandardWindowMaker(TStandardWindow::CountdownForm, MakeInto<TDox_OKCancelForm, Dox_OKCancelForm>);
}

void Tqo_OKCancelForm::ModalityTaken(Tqo_MenuHandler& manager) {
  // Only the shared box the HUD hands out steps aside; other boxes of the kind keep their question.
  if (HudServices == nullptr || HudServices->OKCancelForm() != this) return;
  // Queued before Cancel(): if the answer asks this box again, ShowModalFocused() takes the hide
  // back. In the other order the new question would be hidden.
  manager.QueueHide(this);
  Cancel();
}

void TDox_OKCancelForm::ModalityTaken(Tqo_MenuHandler& manager) {
  // Only the shared box the HUD hands out steps aside; other boxes of the kind keep their question.
  if (HudServices == nullptr || HudServices->CountdownForm() != this) return;
  // The hide comes before the answer here too, so that a question asked from the answer stays on
  // the screen.
  manager.QueueHide(this);
  Cancel();
}

void Tqo_TextInputForm::ModalityTaken(Tqo_MenuHandler& manager) {
  // Only the shared box the HUD hands out steps aside; other boxes of the kind keep their question.
  if (HudServices == nullptr || HudServices->TextInputForm() != this) return;
  manager.QueueHide(this);
  Cancel();
}

void Tqo_MessageForm::ModalityTaken(Tqo_MenuHandler& manager) {
  // Only the shared box the HUD hands out steps aside; other boxes of the kind keep their question.
  if (HudServices == nullptr || HudServices->MessageForm() != this) return;
  // The closed method is not run here; it stays stored until Close() runs it or the next message
  // replaces it.
  manager.QueueHide(this);
}

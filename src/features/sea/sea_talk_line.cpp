// The sea panels' talk line through the control panel's chat line and history.
#include "features/sea/sea_talk_line.h"

#include <string>

#include "hud/control_form.h"
#include "ui/editor.h"

// Sends and recalls chat from a second input line by working through the control panel's chat
// editor. Enter copies the text there, runs the panel's send and compares the two texts
// afterwards; the page keys step the panel's history and copy the result back. Without that panel
// the keys leave the talk line as it is.
Tqo_Editor* MakeSeaTalkLine(Tqo_GrBasic* owner, int32_t x, int32_t y, int32_t maxLength) {
  auto* line = new Tqo_Editor(owner);
  line->SetBounds(x, y, 336, 20);
  line->SetMaxLength(maxLength);
  line->onEnter = [line](TObject*, uint16_t&, TShiftState) { SendSeaTalkLine(*line); };
  line->onPageUp = [line](TObject*, uint16_t&, TShiftState) { StepSeaTalkHistory(*line, true); };
  line->onPageDown = [line](TObject*, uint16_t&, TShiftState) { StepSeaTalkHistory(*line, false); };
  return line;
}

void SendSeaTalkLine(Tqo_Editor& talkLine) {
  if (qo_ControlForm == nullptr || qo_ControlForm->chatEditor == nullptr) return;
  const std::string text = talkLine.Text();
  // Overwrites whatever the chat editor held; SendChatLine takes no text, so this has to come
  // first.
  qo_ControlForm->chatEditor->SetText(text);
  qo_ControlForm->SendChatLine();
  if (qo_ControlForm->chatEditor->Text() != text) talkLine.SetText(std::string());
}

void StepSeaTalkHistory(Tqo_Editor& talkLine, bool back) {
  if (qo_ControlForm == nullptr || qo_ControlForm->chatEditor == nullptr) return;
  if (back)
    qo_ControlForm->HistoryBack();
  else
    qo_ControlForm->HistoryForward();
  talkLine.SetText(qo_ControlForm->chatEditor->Text());
}

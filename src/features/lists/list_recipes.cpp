// What the recipes of the server choice lists share.
#include "features/lists/list_recipes.h"

#include "link/msg_sender.h"
#include "ui/window_manager.h"

// Starts the shared list window from a recipe and wraps the send, question and modal calls that
// choice handlers need. PrepareRecipe comes first, because its SetBounds resets the window and
// would drop rows or handlers set earlier; the caller then adds rows, sets its handler and shows
// the form. The wrappers do nothing while their global object is null, so a passed answer callback
// may never run.
TDox_Form& PrepareRecipe(const TListRecipe& recipe) {
  TDox_Form& form = ListForm();
  form.SetBounds(recipe.x, recipe.y, recipe.width, recipe.height);
  form.FramePicture = recipe.frame;
  form.Title = recipe.title;
  form.LargeTitle = recipe.largeTitle;
  form.TitleColor = recipe.titleColour;
  form.LineColor = recipe.lineColour;
  form.FixedLineLeft = recipe.fixedLineLeft;
  form.HighlightHover = recipe.highlightHover;
  return form;
}

void AddRows(TDox_Form& form, std::initializer_list<std::string> rows) {
  for (const std::string& row : rows) form.AddLine(row);
}

void SendChildCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(subCode, body);
}

void AskListQuestion(int32_t tag, const std::string& question, TIntegerAnswer answer) {
  if (qo_OKCancelForm != nullptr) qo_OKCancelForm->AskWithTag(tag, question, std::move(answer));
}

void AskListNumber(const std::string& prompt, TNumberAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(prompt, 0, std::move(answer));
}

void ReturnModalToList() {
  if (qo_MenuHandler != nullptr && Dox_Form != nullptr) qo_MenuHandler->SetModal(true, Dox_Form);
}

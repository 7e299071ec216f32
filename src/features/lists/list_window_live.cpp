// The running program's list window service.
#include "features/lists/list_window_live.h"

#include "common/format.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/migration_list.h"
#include "features/lists/screenshot_side_file.h"
#include "features/lists/server_choice_lists.h"
#include "hud/list_form.h"
#include "hud/lookup_input.h"
#include "ui/interface_pictures.h"

// Answers the list window service from the shared Dox_Form and from free functions that mostly
// bear the methods' names. The one instance is built on first call and holds no data of its own:
// pending value, list kind and rows stay in the form. The queries give false or 0 while no form
// exists, whereas ShowChoiceLines gets its form through ListForm.
TListWindowLive& ListWindowLive() {
  static TListWindowLive live;
  return live;
}

void TListWindowLive::ClearPendingValue() {
  if (Dox_Form != nullptr) Dox_Form->pendingValue = 0;
}

bool TListWindowLive::HasPendingValue() {
  return Dox_Form != nullptr && Dox_Form->pendingValue != 0;
}

int32_t TListWindowLive::PendingValue() {
  return Dox_Form != nullptr ? Dox_Form->pendingValue : 0;
}

// The leading :: picks the free function; without it the method would call itself without end.
Tqo_GrBasic* TListWindowLive::LookupInputForm() {
  return ::LookupInputForm();
}

void TListWindowLive::AskLookupText(int32_t kind, const std::string& prompt, TTextAnswerEvent answer) {
  ::AskLookupText(kind, prompt, std::move(answer));
}

void TListWindowLive::ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) {
  ::ShowFeatureChoiceList(skip, kind, payload);
}

std::string TListWindowLive::MigrationTarget() {
  return ::MigrationTarget();
}

void TListWindowLive::ClearMigrationTarget() {
  ::ClearMigrationTarget();
}

void TListWindowLive::ShowServerChoiceList(int32_t kind, int32_t value, const std::string& text) {
  ::ShowServerChoiceList(kind, value, text);
}

void TListWindowLive::CloseListWindow() {
  if (Dox_Form != nullptr && Dox_Form->Showing) Dox_Form->CloseList();
}

// A form that isn't showing reports 0 whatever its ListKind holds.
int32_t TListWindowLive::CurrentListKind() {
  return Dox_Form != nullptr && Dox_Form->Showing ? Dox_Form->ListKind : 0;
}

// On false the caller's value is left untouched. Showing isn't checked, so the first entry is also
// given for a closed list that still holds data.
bool TListWindowLive::FirstListValue(int32_t& value) {
  if (Dox_Form == nullptr || Dox_Form->DataList1.empty()) return false;
  value = Dox_Form->DataList1.front();
  return true;
}

void TListWindowLive::ShowChoiceLines(const TListLook& look, const std::string& title,
                                      const std::vector<std::string>& lines,
                                      std::function<void(int32_t)> pick) {
  // SetBounds resets the window, so it must precede every field set below. A null frame or a zero
  // titleTop then leaves what the reset put there.
  TDox_Form& form = ListForm();
  form.SetBounds(look.x, look.y, look.width, look.height);
  if (look.frame != nullptr) form.FramePicture = look.frame;
  // A given title wins and is used as it is; the look's own title is UTF-8 and is converted to GB.
  // With neither, the title is empty.
  form.Title = !title.empty() || look.title == nullptr ? title : Utf8ToGb(look.title);
  form.TitleColor = look.titleColour;
  if (look.titleTop != 0) form.TitleTop = look.titleTop;
  form.LineColor = look.lineColour;
  form.FixedLineLeft = look.lineLeft;
  // The hole lists draw the picture "add004" beside the hovered row.
  if (look.mark) form.Value1 = FindInterfacePictureId("add004");
  form.OnChoose = std::move(pick);
  for (const std::string& line : lines) form.AddLine(line);
  form.ShowInMode(look.mode);
  ApplyListPitch(form, look.spacing, look.firstTop);
}

// --- misc: the screenshot's side file.
void TListWindowLive::WriteScreenshotSideFile(const std::string& picturePath, int32_t kind,
                                              const TSystemTime& time) {
  ::WriteScreenshotSideFile(picturePath, kind, time);
}
// --- end misc

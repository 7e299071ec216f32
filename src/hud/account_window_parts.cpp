// The account windows' shared parts.
#include "hud/account_window_parts.h"

#include "login/login_stage_services.h"
#include "platform/colours16.h"
#include "ui/editor.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kLabelColour = kColourNearBlack;
// Shared by all editors made here, which is why MakeAccountEditor takes no height.
constexpr int32_t kEditorHeight = 32;

}  // namespace

void PlaceAccountWindow(Tqo_Form& window, int32_t left, int32_t top, int32_t width, int32_t height) {
  window.SetBounds(left, top, width, height);
  window.SetBorder(8);
  window.UseFrameStyle3();
}

// The body stands in this source file, so other files can link only against the types instantiated
// below it. A further editor type needs its own instantiation line.
template <typename TEditor>
TEditor* MakeAccountEditor(Tqo_Form* parent, int32_t left, int32_t top, int32_t width, int32_t maxBytes,
                           std::string_view picture) {
  auto* editor = new TEditor(parent);
  SetUpEntryEditor(*editor, left, top, width, kEditorHeight, maxBytes, 0);
  editor->pictureId = FindInterfacePictureId(picture);
  return editor;
}
template Tqo_Editor* MakeAccountEditor<Tqo_Editor>(Tqo_Form*, int32_t, int32_t, int32_t, int32_t,
                                                   std::string_view);
template Tqo_PasswdEditor* MakeAccountEditor<Tqo_PasswdEditor>(Tqo_Form*, int32_t, int32_t, int32_t, int32_t,
                                                               std::string_view);

void FocusElement(Tqo_GrBasic* element) {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(element);
}

void OpenModalWindow(Tqo_GrBasic& window, Tqo_GrBasic* first) {
  // Without a window manager nothing happens at all; the window is not shown either.
  if (qo_MenuHandler == nullptr) return;
  qo_MenuHandler->FocusWidget(&window);
  // Focused after the window, so that the focus ends on this element. With null it stays on the
  // window.
  if (first != nullptr) qo_MenuHandler->FocusWidget(first);
  qo_MenuHandler->SetModal(true, &window);
}

void CloseModalWindow(Tqo_GrBasic& window) {
  if (qo_MenuHandler == nullptr) {
    window.SetVisible(false);
    return;
  }
  // Modality is released while the window is still shown, and hiding goes through the manager
  // rather than the window itself.
  qo_MenuHandler->SetModal(false, &window);
  qo_MenuHandler->SetWindowVisible(&window, false);
}

void DrawAccountLabel(int32_t x, int32_t y, int32_t wrap, const std::string& text) {
  DrawWidgetText(0, x, y, 1, kLabelColour, 0, wrap, 18, text);
}

// The login stage's services and the helpers its windows share.
#include "login/login_stage_services.h"

#include <algorithm>

#include "common/language.h"
#include "login/stage_hooks.h"
#include "login/text_checks.h"
#include "ui/editor.h"
#include "ui/interface_pictures.h"

TLoginStageServices* LoginStageServices = nullptr;

int32_t FindLanguagePicture(std::string_view plain, std::string_view simplified) {
  return FindInterfacePictureId(IsSimplifiedChinese(false) ? simplified : plain);
}

void ShowLoginMessage(const std::string& text, std::function<void()> afterClose) {
  if (StageHooks.showMessage) {
    StageHooks.showMessage(text, std::move(afterClose));
    return;
  }
  // The system's box reads its own script: the GB text is converted for it.
  ShowDisplayMessage(text);
  if (afterClose) afterClose();
}

bool IsBlankGlyph(int32_t kind, uint8_t lead, uint8_t trail) {
  if (kind == 1) return lead == 0 || lead == ' ';
  return IsBlankGlyphHook != nullptr && IsBlankGlyphHook(lead, trail);
}

bool IsPrintableText(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte >= 0x80) {
      ++i;  // the second byte of the character may be anything
    } else if (byte <= 32) {
      return false;
    }
  }
  return true;
}

std::string UpperCaseGbText(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto byte = static_cast<uint8_t>(out[i]);
    if (byte >= 0x80) {
      ++i;
    } else if (byte >= 'a' && byte <= 'z') {
      out[i] = static_cast<char>(byte - 'a' + 'A');
    }
  }
  return out;
}

void SetUpEntryEditor(Tqo_Editor& editor, int32_t left, int32_t top, int32_t width, int32_t height,
                      int32_t maxLength, uint8_t fontSize) {
  editor.SetFontSize(fontSize);
  editor.SetBounds(left, top, width, height);
  editor.SetMaxLength(maxLength);
  editor.caretPicture = FindInterfacePictureId("crt007");
  editor.SetTextColor(0xFFE0);
  editor.SetBackColor(0);
  editor.SetEnabled(true);
}

void WipeText(std::string& text) {
  // Growing to the capacity reuses the same buffer, so the bytes of earlier, longer contents go too.
  text.resize(text.capacity());
  std::fill(text.begin(), text.end(), '\0');
  text.clear();
}

void WipeEditor(Tqo_Editor& editor) {
  WipeText(editor.rawText);
  WipeText(editor.displayText);
  WipeText(editor.pendingChar);
  if (auto* password = dynamic_cast<Tqo_PasswdEditor*>(&editor)) WipeText(password->maskText);
  editor.Clear();
}

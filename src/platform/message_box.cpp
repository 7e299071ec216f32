// The message box over SDL, with the stderr fall-back of the null backend.
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/code_pages.h"
#include "platform/machine_facts.h"

void (*MessageBoxLogHook)(const std::string& text) = nullptr;
std::function<void(const std::string& utf8)> MessageBoxCapture;

int DisplayCodePage() {
  uint16_t id = Machine().startupLocale;
  return (id == 0x0804) ? kCodePageGb : kCodePageBig5;
}

void ShowMessageBox(const std::string& text, const std::string& captionUtf8) {
  std::string utf8 = CodePageToUtf8(DisplayCodePage(), text);
  if (MessageBoxLogHook) MessageBoxLogHook(text);
  if (MessageBoxCapture) {
    MessageBoxCapture(utf8);
    return;
  }
  if (!Machine().headless &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionUtf8.c_str(), utf8.c_str(), nullptr) == 0) {
    return;
  }
  std::fprintf(stderr, "%s\n", utf8.c_str());
}

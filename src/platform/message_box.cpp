// The message box over SDL, with the stderr fall-back of the null backend.
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/code_pages.h"
#include "platform/machine_facts.h"

void (*MessageBoxLogHook)(const std::string& text) = nullptr;
std::function<void(const std::string& utf8)> MessageBoxCapture;
std::function<int(const std::string& utf8, const std::vector<std::string>& buttonsUtf8)> MessageBoxAnswer;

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

int AskMessageBox(const std::string& text, const std::string& captionUtf8,
                  const std::vector<std::string>& buttons, int defaultButton) {
  const int count = static_cast<int>(buttons.size());
  std::string utf8 = CodePageToUtf8(DisplayCodePage(), text);
  std::vector<std::string> buttonsUtf8;
  for (const std::string& b : buttons) buttonsUtf8.push_back(CodePageToUtf8(DisplayCodePage(), b));
  if (MessageBoxLogHook) MessageBoxLogHook(text);
  if (MessageBoxCapture) MessageBoxCapture(utf8);
  if (MessageBoxAnswer) {
    int answer = MessageBoxAnswer(utf8, buttonsUtf8);
    return (answer >= 0 && answer < count) ? answer : defaultButton;
  }
  if (MessageBoxCapture || Machine().headless || count == 0) return defaultButton;
  // SDL lays the buttons out from the right by default; the ids are the indexes of our list.
  std::vector<SDL_MessageBoxButtonData> data;
  for (int i = 0; i < count; ++i) {
    SDL_MessageBoxButtonData b{};
    b.buttonid = i;
    b.text = buttonsUtf8[static_cast<size_t>(i)].c_str();
    if (i == defaultButton) b.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    data.push_back(b);
  }
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.title = captionUtf8.c_str();
  box.message = utf8.c_str();
  box.numbuttons = count;
  box.buttons = data.data();
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0 || chosen >= count) {
    std::fprintf(stderr, "%s\n", utf8.c_str());
    return defaultButton;
  }
  return chosen;
}

// The message box: drawn by the program's presenter where a display exists, else SDL's own box,
// otherwise one line on stderr.
#include "platform/message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/code_pages.h"
#include "platform/machine_facts.h"
#include "platform/terminal.h"

void (*MessageBoxLogHook)(const std::string& text) = nullptr;
std::function<void(const std::string& utf8)> MessageBoxCapture;
std::function<int(const std::string& utf8, const std::vector<std::string>& buttonsUtf8)> MessageBoxAnswer;
std::function<int(const TMessageBoxRequest&)> MessageBoxPresenter;

namespace {

// The presenter's answer, or -1 when it is not there or could not show the box.
int Present(const TMessageBoxRequest& request) {
  if (!MessageBoxPresenter) return -1;
  const int chosen = MessageBoxPresenter(request);
  const int count = request.buttons.empty() ? 1 : static_cast<int>(request.buttons.size());
  return (chosen >= 0 && chosen < count) ? chosen : -1;
}

// SDL's own box with the buttons; -1 when it cannot be shown.
int ShowSystemBox(const std::string& utf8, const std::string& captionUtf8,
                  const std::vector<std::string>& buttonsUtf8, int defaultButton) {
  const int count = static_cast<int>(buttonsUtf8.size());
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
  if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0 || chosen >= count) return -1;
  return chosen;
}

int Ask(const TMessageBoxRequest& request) {
  const int count = static_cast<int>(request.buttons.size());
  std::string utf8 = CodePageToUtf8(DisplayCodePage(), request.text);
  std::vector<std::string> buttonsUtf8;
  for (const std::string& b : request.buttons) buttonsUtf8.push_back(CodePageToUtf8(DisplayCodePage(), b));
  if (MessageBoxLogHook) MessageBoxLogHook(request.text);
  if (MessageBoxCapture) MessageBoxCapture(utf8);
  if (MessageBoxAnswer) {
    int answer = MessageBoxAnswer(utf8, buttonsUtf8);
    return (answer >= 0 && answer < count) ? answer : request.defaultButton;
  }
  if (MessageBoxCapture || Machine().headless || count == 0) return request.defaultButton;
  int chosen = Present(request);
  if (chosen < 0) chosen = ShowSystemBox(utf8, request.captionUtf8, buttonsUtf8, request.defaultButton);
  if (chosen >= 0) return chosen;
  WriteTerminalLine(utf8);
  return request.defaultButton;
}

}  // namespace

int DisplayCodePage() {
  uint16_t id = Machine().startupLocale;
  return (id == 0x0804) ? kCodePageGb : kCodePageBig5;
}

namespace {

// Shows the box; where no display exists or no box could be shown, its text goes to the terminal
// instead, unless it was written there already (`onTerminal`).
void ShowBox(const std::string& text, const std::string& captionUtf8, bool onTerminal) {
  std::string utf8 = CodePageToUtf8(DisplayCodePage(), text);
  if (onTerminal) WriteTerminalLine(utf8);
  if (MessageBoxLogHook) MessageBoxLogHook(text);
  if (MessageBoxCapture) {
    MessageBoxCapture(utf8);
    return;
  }
  if (!Machine().headless) {
    TMessageBoxRequest request;
    request.text = text;
    request.captionUtf8 = captionUtf8;
    if (Present(request) >= 0) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionUtf8.c_str(), utf8.c_str(), nullptr) ==
        0) {
      return;
    }
  }
  if (!onTerminal) WriteTerminalLine(utf8);
}

}  // namespace

void ShowMessageBox(const std::string& text, const std::string& captionUtf8) {
  ShowBox(text, captionUtf8, false);
}

void ShowMessageBoxOnTerminal(const std::string& text, const std::string& captionUtf8) {
  // The terminal first: the box waits for its OK, and the line is there while it does.
  ShowBox(text, captionUtf8, true);
}

void WriteTerminalLine(const std::string& utf8) {
  std::fprintf(stderr, "%s\n", utf8.c_str());
  std::fflush(stderr);
}

void WriteOutputLine(const std::string& utf8) {
  std::fprintf(stdout, "%s\n", utf8.c_str());
  std::fflush(stdout);
}

int AskMessageBox(const std::string& text, const std::string& captionUtf8,
                  const std::vector<std::string>& buttons, int defaultButton) {
  TMessageBoxRequest request;
  request.text = text;
  request.captionUtf8 = captionUtf8;
  request.buttons = buttons;
  request.defaultButton = defaultButton;
  return Ask(request);
}

int AskDocumentBox(const TMessageBoxRequest& request) {
  return Ask(request);
}

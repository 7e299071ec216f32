// The clipboard over SDL, or in memory under the null backend.
#include "platform/clipboard.h"

#include <SDL.h>

#include "platform/code_pages.h"
#include "platform/machine_facts.h"

namespace {

std::string memoryClipboard;  // GB text of the null backend's clipboard

bool SystemClipboard() {
  return !Machine().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string ClipboardText() {
  if (!SystemClipboard()) return memoryClipboard;
  if (SDL_HasClipboardText() != SDL_TRUE) return {};
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return {};
  std::string text = Utf8ToCodePage(kCodePageGb, utf8);
  SDL_free(utf8);
  return text;
}

void SetClipboardText(std::string_view gbText) {
  if (!SystemClipboard()) {
    memoryClipboard.assign(gbText);
    return;
  }
  SDL_SetClipboardText(CodePageToUtf8(kCodePageGb, gbText).c_str());
}

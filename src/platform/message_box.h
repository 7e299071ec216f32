// The system's modal message box: an SDL message box where a display exists, otherwise one line on
// stderr. Every message is also handed to the log hook (the error log, once the logs exist) and, in
// tests, to a capture hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Shows `text`, given in the display code page (see DisplayCodePage), with the caption given in UTF-8.
void ShowMessageBox(const std::string& text, const std::string& captionUtf8 = "");

// What a drawn box shows: the text and the button texts in the display code page (no buttons: one
// OK button), the caption in UTF-8. A document is a long text that scrolls above its buttons in a
// window of the picture's size; buttonLefts, when given, places each button.
struct TMessageBoxRequest {
  std::string text;
  std::string captionUtf8;
  std::vector<std::string> buttons;
  int defaultButton = 0;
  bool document = false;
  std::vector<int32_t> buttonLefts;
};

// Filled by the program once the game's glyphs are loaded: draws the box with them in a window of its
// own and answers the index of the button chosen, or -1 when it cannot show a box (the system's box
// is shown then). Never used under the null backend or while a capture or an answer hook is set.
extern std::function<int(const TMessageBoxRequest&)> MessageBoxPresenter;

// Shows a document (see TMessageBoxRequest) and answers the button chosen, like AskMessageBox.
int AskDocumentBox(const TMessageBoxRequest& request);

// The code page of texts handed to the system: 936 under a simplified-Chinese start-up locale, else 950.
int DisplayCodePage();

// Filled by the logs at start-up: receives each message (display code page) for the error log.
extern void (*MessageBoxLogHook)(const std::string& text);
// When set (tests, the scripted null backend), receives each message as UTF-8 instead of any box.
extern std::function<void(const std::string& utf8)> MessageBoxCapture;

// A question with buttons: `text` and the button texts in the display code page, the caption in UTF-8.
// Answers the index of the button chosen. Without a display (the null backend, or when the box cannot
// be shown) MessageBoxAnswer answers, else `defaultButton`. The text goes to the log hook and the
// capture like every message box.
int AskMessageBox(const std::string& text, const std::string& captionUtf8,
                  const std::vector<std::string>& buttons, int defaultButton);
// When set (tests, scripted runs), answers every question without a box: the text and the buttons in
// UTF-8 in, the index of the chosen button out (an index outside the buttons takes the default).
extern std::function<int(const std::string& utf8, const std::vector<std::string>& buttonsUtf8)>
    MessageBoxAnswer;

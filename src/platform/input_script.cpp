// The command line's input steps: reading them and handing them to the window's events.
#include "platform/input_script.h"

#include <cctype>

#include "platform/exceptions.h"
#include "platform/main_window_host.h"

namespace {

// Turns the text of an input script into a list of steps and plays single steps into the window's
// events. ParseInputScript cuts the script at each ";" and lets TakeWord eat one step word by
// word, with Number and ReadKey converting the words, so that whatever is left at the end shows up
// as an error. Parsing is all or nothing: the first bad step throws and no list is returned.
// DeliverScriptedInput does not look at the tick; its caller decides when a step is due.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The next word of `text`, which loses it and the blanks before the rest.
std::string_view TakeWord(std::string_view& text) {
  // The words are views into the script's own characters, so cutting `text` short leaves words
  // taken earlier intact.
  text = Trim(text);
  size_t end = 0;
  while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
  std::string_view word = text.substr(0, end);
  text = Trim(text.substr(end));
  return word;
}

uint64_t Number(std::string_view word, uint64_t limit, std::string_view step) {
  // Nineteen digits at most keep the sum below from overflowing: 9999999999999999999 still fits in
  // 64 bits. Longer words are refused even when they are only padded with zeros.
  if (word.empty() || word.size() > 19)
    throw EConvertError("input step without a number: " + std::string(step));
  uint64_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') throw EConvertError("input step without a number: " + std::string(step));
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (value > limit) throw EConvertError("input step with a number out of range: " + std::string(step));
  return value;
}

// Strips modifier prefixes until a pass finds none, so they may come in any order: "ctrl+shift+a"
// loses "ctrl+" in the first pass and "shift+" in the second, giving shift 4 | 1 = 5 and key 65.
// Prefixes are matched in lower case only.
void ReadKey(std::string_view word, TScriptedInput& input, std::string_view step) {
  static constexpr struct {
    std::string_view prefix;
    uint8_t bit;
  } kModifiers[] = {{"shift+", 1}, {"alt+", 2}, {"ctrl+", 4}};
  for (bool found = true; found;) {
    found = false;
    for (const auto& m : kModifiers) {
      if (word.substr(0, m.prefix.size()) == m.prefix) {
        input.shift |= m.bit;
        word.remove_prefix(m.prefix.size());
        found = true;
      }
    }
  }
  if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0]))) {
    // Letters are the virtual keys of their capitals.
    input.key = static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(word[0])));
    return;
  }
  // A single digit means the key with that digit, not the code: "5" gives 53. A code below 10
  // needs a leading zero, as "09" for 9, which has two characters and so reaches Number.
  if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') {
    input.key = static_cast<uint16_t>(word[0]);
    return;
  }
  input.key = static_cast<uint16_t>(Number(word, 255, step));
}

}  // namespace

std::vector<TScriptedInput> ParseInputScript(std::string_view script) {
  std::vector<TScriptedInput> steps;
  while (!script.empty()) {
    const size_t end = script.find(';');
    const std::string_view step = Trim(script.substr(0, end));
    // The last step has no ";" behind it. `end` + 1 would then wrap to 0 and give the same script
    // again without end, so the rest is set empty instead.
    script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
    // Empty steps are passed over, so a trailing ";" or a doubled one does no harm.
    if (step.empty()) continue;
    // `rest` is used up word by word, while `step` stays whole for the error messages.
    std::string_view rest = step;
    TScriptedInput input;
    input.tick = Number(TakeWord(rest), UINT64_MAX / 10, step);
    // Equal ticks are allowed; such steps keep the order in which they were written.
    if (!steps.empty() && input.tick < steps.back().tick) {
      throw EConvertError("input steps out of order: " + std::string(step));
    }
    const std::string_view action = TakeWord(rest);
    if (action == "move" || action == "click" || action == "rclick" || action == "dblclick" ||
        action == "press" || action == "release") {
      input.kind = action == "move"       ? TScriptedInput::kMove
                   : action == "click"    ? TScriptedInput::kClick
                   : action == "rclick"   ? TScriptedInput::kRightClick
                   : action == "dblclick" ? TScriptedInput::kDoubleClick
                   : action == "press"    ? TScriptedInput::kPress
                                          : TScriptedInput::kRelease;
      // Coordinates count from 0, so the largest one accepted is the picture's size less one. A
      // negative number fails in Number, which takes digits only.
      input.x = static_cast<int32_t>(Number(TakeWord(rest), kPictureWidth - 1, step));
      input.y = static_cast<int32_t>(Number(TakeWord(rest), kPictureHeight - 1, step));
    } else if (action == "key" || action == "keydown" || action == "keyup") {
      input.kind = action == "key"       ? TScriptedInput::kKey
                   : action == "keydown" ? TScriptedInput::kKeyDown
                                         : TScriptedInput::kKeyUp;
      ReadKey(TakeWord(rest), input, step);
    } else if (action == "text") {
      input.kind = TScriptedInput::kText;
      // Text takes the whole remainder, with its inner blanks; blanks at either end were trimmed
      // away, and a ";" cannot be typed because it has already ended the step.
      input.text = std::string(rest);
      // Marks the remainder as used, otherwise the check for surplus words below would refuse the
      // step.
      rest = {};
      if (input.text.empty()) throw EConvertError("input step without text: " + std::string(step));
    } else if (action == "deactivate") {
      input.kind = TScriptedInput::kDeactivate;
    } else if (action == "activate") {
      input.kind = TScriptedInput::kActivate;
    } else if (action == "close") {
      input.kind = TScriptedInput::kClose;
    } else if (action == "wait") {
      input.kind = TScriptedInput::kWait;
      input.text = std::string(TakeWord(rest));
      if (input.text.empty()) throw EConvertError("input step without a condition: " + std::string(step));
    } else {
      throw EConvertError("unknown input step: " + std::string(step));
    }
    // Catches surplus words for every action, such as a third number after "click" or anything
    // behind "close".
    if (!rest.empty()) throw EConvertError("input step with more than it takes: " + std::string(step));
    steps.push_back(std::move(input));
  }
  return steps;
}

// Calls the event methods directly and in order, all within this one call; a key step therefore
// has its press and release with nothing in between. Use the separate press, release, keydown and
// keyup steps where something must happen while the button or key is down.
void DeliverScriptedInput(const TScriptedInput& input, TWindowEvents& events) {
  switch (input.kind) {
    case TScriptedInput::kMove:
      events.MouseMove(0, input.x, input.y);
      break;
    case TScriptedInput::kClick:
      events.MouseMove(0, input.x, input.y);
      events.MouseDown(0, 0, input.x, input.y);
      events.MouseUp(0, 0, input.x, input.y);
      break;
    case TScriptedInput::kRightClick:
      events.MouseMove(0, input.x, input.y);
      // The first argument picks the button: 1 here for the right one, 0 in the left-button steps.
      events.MouseDown(1, 0, input.x, input.y);
      events.MouseUp(1, 0, input.x, input.y);
      break;
    case TScriptedInput::kDoubleClick:
      events.MouseMove(0, input.x, input.y);
      events.MouseDown(0, 0, input.x, input.y);
      events.MouseUp(0, 0, input.x, input.y);
      // The double click comes after the first full click and before the second press, so the
      // window gets two presses and two releases in all.
      events.DblClick();
      events.MouseDown(0, 0, input.x, input.y);
      events.MouseUp(0, 0, input.x, input.y);
      break;
    case TScriptedInput::kPress:
      events.MouseMove(0, input.x, input.y);
      events.MouseDown(0, 0, input.x, input.y);
      break;
    case TScriptedInput::kRelease:
      events.MouseMove(0, input.x, input.y);
      events.MouseUp(0, 0, input.x, input.y);
      break;
    case TScriptedInput::kKey:
      events.KeyDown(input.key, input.shift);
      events.KeyUp(input.key, input.shift);
      break;
    case TScriptedInput::kKeyDown:
      events.KeyDown(input.key, input.shift);
      break;
    case TScriptedInput::kKeyUp:
      events.KeyUp(input.key, input.shift);
      break;
    case TScriptedInput::kText:
      for (char c : input.text) events.CharTyped(c);
      break;
    case TScriptedInput::kDeactivate:
      events.Deactivated();
      break;
    case TScriptedInput::kActivate:
      events.Activated();
      break;
    case TScriptedInput::kClose:
      events.CloseRequested();
      break;
    case TScriptedInput::kWait:
      break;  // the message loop holds the later steps until the condition holds
  }
}

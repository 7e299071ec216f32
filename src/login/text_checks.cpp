// Cleaning received texts and checking names for characters that cannot be drawn.
#include "login/text_checks.h"

#include <array>
#include <functional>
#include <utility>

#include "common/code_tables.h"
#include "common/dirty_words.h"
#include "common/format.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "login/login_stage_services.h"

// Walks each text as single bytes mixed with two-byte characters led by a byte of 0x80 or above,
// and removes blanks, puts symbols in place of characters, or refuses the text. Chat cleaning and
// the name test share IsUndrawablePair, so both judge a pair by the same glyph hook and Big5 test.
// The name test adds the word filter, run on a GB copy. The glyph hook, DirtyWordFilter and
// LoginStageServices are read at each call and tested for null first, so a text's result can
// change once they are filled.
bool (*IsBlankGlyphHook)(uint8_t lead, uint8_t trail) = nullptr;

namespace {

constexpr std::array<std::pair<uint8_t, uint8_t>, 8> kBlankCodes = {{
    {0xA0, 0xFF},
    {0xA1, 0x40},
    {0xA3, 0xBC},
    {0xC7, 0x3F},
    {0xF9, 0xFF},
    {0xFA, 0x40},
    {0xFC, 0xBC},
    {0xFF, 0xFF},
}};

bool IsBlankCode(uint8_t lead, uint8_t trail) {
  for (const auto& [l, t] : kBlankCodes) {
    if (l == lead && t == trail) return true;
  }
  return false;
}

bool IsBlankGlyph(uint8_t lead, uint8_t trail) {
  return IsBlankGlyphHook != nullptr && IsBlankGlyphHook(lead, trail);
}

// A two-byte character that SanitizeChatText replaces.
bool IsUndrawablePair(uint8_t lead, uint8_t trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  // The length is given because the two bytes carry no terminating zero.
  return IsBlankGlyph(lead, trail) || !IsBig5DoubleByte(std::string_view(pair, 2));
}

// The codes the fonts hold no glyph for.
bool IsUnshownPair(uint8_t lead, uint8_t trail) {
  return (lead == 0xC7 && trail > 0x88) || (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) ||
         ((lead == 0xA1 || lead == 0xFA) && trail > 0x1D);
}

bool IsStandInSymbol(uint8_t c) {
  static constexpr std::string_view kSymbols = "!#$%&()+/<=?[\\]{}";
  return kSymbols.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string StripBlankCodes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    // A lead byte that ends the text has no partner, so it falls through to the single-byte path
    // and is kept.
    if (c >= 0x80 && i + 1 < text.size()) {
      const uint8_t trail = static_cast<uint8_t>(text[i + 1]);
      if (!IsBlankCode(c, trail)) out.append(text.substr(i, 2));
      // Both bytes are passed even when the pair is dropped; otherwise a trail byte would be read
      // as a character of its own.
      i += 2;
      continue;
    }
    if (c != ' ' && c != 0) out.push_back(static_cast<char>(c));
    ++i;
  }
  // Blanks are already gone, so nothing is left to trim at either end.
  return out;
}

// Lead 0xB0 (176) falls in band (176 - 166) / 5 = 2 and gives '%'; trail 0xA1 (161) gives index
// (161 - 16) / 15 = 9, which is '='.
TUndrawableSymbols MapUndrawableChar(uint8_t lead, uint8_t trail) {
  char first = '!';
  if (lead < 160) {
    first = '$';
  } else if (lead >= 166) {
    static constexpr std::string_view kLeadSymbols = "#$%&()\\+<=>?/[]{";
    const size_t band = (lead - 166) / 5;
    // The sixteen symbols cover leads 166 to 245; from 246 on the band is 16 or 17, past the
    // string, hence the fallback.
    first = band < kLeadSymbols.size() ? kLeadSymbols[band] : '}';
  }
  char second = '!';
  if (trail >= 16) {
    static constexpr std::string_view kTrailSymbols = "#$%&()\\+<=>?/[]{";
    // No bound test is needed: the largest trail, 255, gives 239 / 15 = 15, the last index.
    second = kTrailSymbols[(trail - 16) / 15];
  }
  return {first, second};
}

// A result that is not dropped has the length of the input, since a pair becomes two symbols and a
// single byte one.
std::string SubstituteMarkedChars(std::string_view text,
                                  const std::function<bool(uint8_t, uint8_t)>& replacePair) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    if (c >= 0x80) {
      // A lead byte without its trail byte reads past the text: the whole result is dropped.
      if (i + 1 >= text.size()) return std::string();
      const uint8_t trail = static_cast<uint8_t>(text[i + 1]);
      if (replacePair(c, trail)) {
        const TUndrawableSymbols s = MapUndrawableChar(c, trail);
        out.push_back(s.first);
        out.push_back(s.second);
      } else {
        out.append(text.substr(i, 2));
      }
      i += 2;
      continue;
    }
    // A blank (32) gives index (32 - 16) / 15 = 1, so '$'; zero lies below 16 and gives '!'.
    out.push_back(c == 0 || c == ' ' ? MapUndrawableChar(0, c).second : static_cast<char>(c));
    ++i;
  }
  return out;
}

std::string SanitizeChatText(std::string_view text) {
  return SubstituteMarkedChars(text, IsUndrawablePair);
}

bool IsDrawableText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    if (c >= 0x80) {
      if (i + 1 >= text.size()) return false;
      const uint8_t trail = static_cast<uint8_t>(text[i + 1]);
      if (IsUndrawablePair(c, trail) || IsUnshownPair(c, trail)) return false;
      i += 2;
      continue;
    }
    if (c == 0 || c == ' ' || IsStandInSymbol(c)) return false;
    ++i;
  }
  return true;
}

namespace {

// The command window's test of a typed name: not empty, no byte of 32 or below.
bool IsPlainNameText(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    // Without the unsigned cast, bytes from 0x80 up could count as negative and every two-byte
    // character would be refused.
    if (static_cast<uint8_t>(c) <= ' ') return false;
  }
  return true;
}

}  // namespace

bool IsForbiddenText(const std::string& text, uint8_t serverGroup) {
  if (serverGroup == 3 || serverGroup == 4) return false;
  return DirtyWordFilter != nullptr && DirtyWordFilter->ContainsForbiddenWord(text);
}

bool IsForbiddenText(const std::string& text) {
  if (LoginStageServices != nullptr) return LoginStageServices->IsForbiddenText(text);
  return DirtyWordFilter != nullptr && DirtyWordFilter->ContainsForbiddenWord(text);
}

namespace {

template <typename TForbidden>
bool IsValidNameTextWith(const std::string& text, TForbidden forbidden) {
  // Typed text of the traditional interface arrives in Big5; the checks read GB.
  const std::string copy = IsSimplifiedChinese(false) ? text : ConvertBig5ToGb(text);
  // The blank and drawing tests read the text as typed, the system name and word tests its GB
  // copy; the word search runs last, only when the others pass.
  return IsPlainNameText(text) && TrimBlanks(copy) != GB("系统") && IsDrawableText(text) && !forbidden(copy);
}

}  // namespace

bool IsValidNameText(const std::string& text, uint8_t serverGroup) {
  return IsValidNameTextWith(
      text, [serverGroup](const std::string& gb) { return IsForbiddenText(gb, serverGroup); });
}

bool IsValidNameText(const std::string& text) {
  return IsValidNameTextWith(text, [](const std::string& gb) { return IsForbiddenText(gb); });
}

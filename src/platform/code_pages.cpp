// iconv and OpenCC behind the code-page conversions.
#include "platform/code_pages.h"

#include <iconv.h>
#include <opencc/opencc.h>

#include <cerrno>
#include <map>
#include <utility>

namespace {

const char* IconvName(int codePage) {
  switch (codePage) {
    case kCodePageGb:
      return "CP936";
    case kCodePageBig5:
      return "CP950";
    case kCodePageUtf8:
      return "UTF-8";
    default:
      return nullptr;
  }
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// One converter per direction, opened on first use and closed at exit (the game runs on one thread).
struct Converters {
  std::map<std::pair<int, int>, iconv_t> open;
  ~Converters() {
    for (auto& [key, cd] : open) {
      if (cd != kNoConverter) iconv_close(cd);
    }
  }
};

iconv_t Converter(int from, int to) {
  static Converters converters;
  auto key = std::make_pair(from, to);
  auto it = converters.open.find(key);
  if (it != converters.open.end()) return it->second;
  const char* f = IconvName(from);
  const char* t = IconvName(to);
  iconv_t cd = (f && t) ? iconv_open(t, f) : kNoConverter;
  converters.open.emplace(key, cd);
  return cd;
}

// The two OpenCC converters, opened on first use and closed at exit.
struct ChineseMappers {
  opencc_t toTraditional = opencc_open("s2tw.json");
  opencc_t toSimplified = opencc_open("tw2s.json");
  ~ChineseMappers() {
    for (opencc_t od : {toTraditional, toSimplified}) {
      if (od != reinterpret_cast<opencc_t>(-1)) opencc_close(od);
    }
  }
};

// Length of the character that starts at p in the given code page (for skipping a bad one).
size_t CharLength(int codePage, const unsigned char* p, size_t left) {
  if (codePage == kCodePageUtf8) {
    size_t n = (*p < 0x80) ? 1 : (*p >> 5) == 6 ? 2 : (*p >> 4) == 14 ? 3 : (*p >> 3) == 30 ? 4 : 1;
    return n <= left ? n : left;
  }
  return (*p >= 0x81 && left >= 2) ? 2 : 1;
}

}  // namespace

std::string ConvertCodePage(std::string_view text, int fromCodePage, int toCodePage) {
  if (text.empty()) return {};
  if (fromCodePage == toCodePage) return std::string(text);
  iconv_t cd = Converter(fromCodePage, toCodePage);
  if (cd == kNoConverter) return std::string(text);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.resize(text.size() * 4 + 16);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* dst = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    // EILSEQ or EINVAL: replace the character that cannot be converted by the default character.
    size_t skip = CharLength(fromCodePage, reinterpret_cast<const unsigned char*>(in), inLeft);
    in += skip;
    inLeft -= skip;
    if (outLeft == 0) {
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      outLeft = out.size() - used;
    }
    *dst++ = '?';
    --outLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return out;
}

std::string Utf8ToCodePage(int codePage, std::string_view utf8) {
  return ConvertCodePage(utf8, kCodePageUtf8, codePage);
}

std::string CodePageToUtf8(int codePage, std::string_view text) {
  return ConvertCodePage(text, codePage, kCodePageUtf8);
}

std::string MapChineseCharactersUtf8(std::string_view utf8, bool toTraditional) {
  static ChineseMappers mappers;
  opencc_t od = toTraditional ? mappers.toTraditional : mappers.toSimplified;
  if (utf8.empty() || od == reinterpret_cast<opencc_t>(-1)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t left = utf8.size();
  // One character at a time, so that only the single-character table applies (no phrase rules).
  while (left > 0) {
    size_t n = CharLength(kCodePageUtf8, p, left);
    if (*p < 0x80) {
      out.push_back(static_cast<char>(*p));
    } else {
      char* mapped = opencc_convert_utf8(od, reinterpret_cast<const char*>(p), n);
      if (mapped) {
        out += mapped;
        opencc_convert_utf8_free(mapped);
      } else {
        out.append(reinterpret_cast<const char*>(p), n);
      }
    }
    p += n;
    left -= n;
  }
  return out;
}

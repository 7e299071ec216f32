// Build-time generator of the built-in GB-to-Big5 and Big5-to-GB code tables (GBOrder, BID5Order).
//
// Every entry is derived from the code sets themselves (iconv: EUC-CN for GB2312 membership, CP936
// and CP950 for the characters) and from OpenCC's single-character simplified/traditional tables
// (each character is converted on its own, so no phrase rule applies), then the fixed rows of the
// client are laid over it. Usage: gen_code_tables OUTPUT.cpp [--stats]
#include <iconv.h>
#include <opencc/opencc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kGbOrderCount = 13001;
constexpr int kBid5OrderCount = 14758;
constexpr uint16_t kBlank = 0x2020;
constexpr uint16_t kWhiteSquare = 0xA1BC;  // Big5 □: shown for GB characters without a traditional glyph

// One iconv direction; converts a whole text or reports failure.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      std::fprintf(stderr, "gen_code_tables: iconv cannot convert %s to %s\n", from, to);
      std::exit(1);
    }
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // The converted text, or an empty text when any part of the input cannot be converted.
  std::string operator()(const std::string& text) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char out[64];
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* dst = out;
    size_t outLeft = sizeof out;
    if (iconv(cd_, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return {};
    if (iconv(cd_, nullptr, nullptr, &dst, &outLeft) == static_cast<size_t>(-1)) return {};
    return std::string(out, static_cast<size_t>(dst - out));
  }

 private:
  iconv_t cd_;
};

// One OpenCC configuration applied to a single character.
class CharacterMap {
 public:
  explicit CharacterMap(const char* config) : od_(opencc_open(config)) {
    if (od_ == reinterpret_cast<opencc_t>(-1)) {
      std::fprintf(stderr, "gen_code_tables: OpenCC cannot open %s\n", config);
      std::exit(1);
    }
  }
  ~CharacterMap() { opencc_close(od_); }
  CharacterMap(const CharacterMap&) = delete;
  CharacterMap& operator=(const CharacterMap&) = delete;

  std::string operator()(const std::string& utf8) const {
    char* mapped = opencc_convert_utf8(od_, utf8.data(), utf8.size());
    if (!mapped) return utf8;
    std::string result(mapped);
    opencc_convert_utf8_free(mapped);
    return result;
  }

 private:
  opencc_t od_;
};

std::string CodeBytes(uint16_t code) {
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The double-byte code of a converted character, 0 when the conversion failed or gave no pair.
uint16_t PairCode(const std::string& bytes) {
  if (bytes.size() != 2) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]));
}

// Unicode code point of a single UTF-8 character (0 for anything else).
uint32_t CodePoint(const std::string& utf8) {
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  size_t n = utf8.size();
  if (n == 1 && p[0] < 0x80) return p[0];
  if (n == 2 && (p[0] >> 5) == 6) return (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
  if (n == 3 && (p[0] >> 4) == 14) return (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
  if (n == 4 && (p[0] >> 3) == 30) {
    return (p[0] & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
  }
  return 0;
}

bool IsIdeograph(uint32_t cp) {
  return (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF);
}

int GbIndex(uint16_t code) {
  return ((code >> 8) - 0xA1) * 94 + ((code & 0xFF) - 0xA1);
}

int Big5Index(uint16_t code) {
  int b1 = code >> 8;
  int b2 = code & 0xFF;
  int t = b2 <= 0x7E ? b2 - 0x40 : 63 + (b2 - 0xA1);
  return (b1 - 0xA1) * 157 + t;
}

// Big5 trail bytes in index order.
std::vector<int> Big5Trails() {
  std::vector<int> trails;
  for (int b = 0x40; b <= 0x7E; ++b) trails.push_back(b);
  for (int b = 0xA1; b <= 0xFE; ++b) trails.push_back(b);
  return trails;
}

// GB2312 box-drawing pieces whose heavy strokes the Big5 extension pieces 0xF9DD..0xF9F9 draw as
// double strokes: each GB piece (Unicode) with the Big5 code that stands for it.
const std::map<uint32_t, uint16_t> kGbBoxPieceToBig5 = {
    {0x250F, 0xF9DD}, {0x2533, 0xF9DE}, {0x2513, 0xF9DF}, {0x2523, 0xF9E0}, {0x254B, 0xF9E1},
    {0x252B, 0xF9E2}, {0x2517, 0xF9E3}, {0x253B, 0xF9E4}, {0x251B, 0xF9E5}, {0x250D, 0xF9E6},
    {0x252F, 0xF9E7}, {0x2511, 0xF9E8}, {0x251D, 0xF9E9}, {0x253F, 0xF9EA}, {0x2525, 0xF9EB},
    {0x2515, 0xF9EC}, {0x2537, 0xF9ED}, {0x2519, 0xF9EE}, {0x250E, 0xF9EF}, {0x2530, 0xF9F0},
    {0x2512, 0xF9F1}, {0x2520, 0xF9F2}, {0x2542, 0xF9F3}, {0x2528, 0xF9F4}, {0x2516, 0xF9F5},
    {0x2538, 0xF9F6}, {0x251A, 0xF9F7}, {0x2503, 0xF9F8}, {0x2501, 0xF9F9},
};

// GB2312 symbols that Big5 has only in another form: the Big5 character (Unicode) shown for them.
const std::map<uint32_t, uint32_t> kGbSymbolFallback = {
    {0x2016, 0x2225},  // ‖ double vertical line -> ∥ parallel to
    {0x2236, 0xFE55},  // ∶ ratio -> small colon
    {0x2237, 0xFE55},  // ∷ proportion -> small colon
    {0x2264, 0x2266},  // ≤ -> ≦
    {0x2265, 0x2267},  // ≥ -> ≧
    {0x2248, 0x2252},  // ≈ -> ≒
    {0x224C, 0x2261},  // ≌ all equal to -> ≡
    {0x2033, 0x301E},  // ″ double prime -> 〞
    {0x3016, 0x3010},  // 〖 -> 【
    {0x3017, 0x3011},  // 〗 -> 】
    {0x3013, 0x2550},  // 〓 geta mark -> ═
    {0xFF02, 0x201D},  // ＂ -> ”
    {0xFF07, 0x2019},  // ＇ -> ’
    {0xFF3B, 0xFF08},  // ［ -> （
    {0xFF3D, 0xFF09},  // ］ -> ）
    {0xFF3E, 0xFE3F},  // ＾ -> ︿
    {0xFF40, 0x2035},  // ｀ -> ‵
};

// Big5 symbols that GB has only in another form: the GB character (Unicode) shown for them.
const std::map<uint32_t, uint32_t> kBig5SymbolFallback = {
    {0x2027, 0x00B7},  // ‧ hyphenation point -> · middle dot
    {0x2574, 0x2500},  // ╴ light left -> ─
    {0x00AF, 0xFFE3},  // ¯ macron -> ￣
};

// The UTF-8 form of a code point of the Basic Multilingual Plane.
std::string Utf8Of(uint32_t cp) {
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  if (cp < 0x800) return {static_cast<char>(0xC0 | cp >> 6), static_cast<char>(0x80 | (cp & 0x3F))};
  return {static_cast<char>(0xE0 | cp >> 12), static_cast<char>(0x80 | (cp >> 6 & 0x3F)),
          static_cast<char>(0x80 | (cp & 0x3F))};
}

struct Stats {
  int same = 0;
  int other = 0;
  int simplifiedToTraditional = 0;
  int traditionalToSimplified = 0;
  int none = 0;
  int whiteSquare = 0;
  int insideGb2312 = 0;
  int extendedGb = 0;
};

int DistinctValues(const std::vector<uint16_t>& table) {
  return static_cast<int>(std::set<uint16_t>(table.begin(), table.end()).size());
}

int CountOf(const std::vector<uint16_t>& table, uint16_t value) {
  return static_cast<int>(std::count(table.begin(), table.end(), value));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gen_code_tables OUTPUT.cpp [--stats]\n");
    return 2;
  }
  const bool stats = argc > 2 && std::strcmp(argv[2], "--stats") == 0;

  Iconv gb2312ToUtf8("UTF-8", "EUC-CN");
  Iconv gbkToUtf8("UTF-8", "CP936");
  Iconv utf8ToGbk("CP936", "UTF-8");
  Iconv big5ToUtf8("UTF-8", "CP950");
  Iconv utf8ToBig5("CP950", "UTF-8");
  Iconv utf8ToEten("BIG5-HKSCS", "UTF-8");
  CharacterMap toTraditional("s2t.json");
  CharacterMap toTaiwanTraditional("s2tw.json");
  CharacterMap toSimplified("tw2s.json");

  // A code of the standard Big5 set: symbols 0xA140..0xA3BF, ideographs 0xA440..0xC67E and
  // 0xC940..0xF9D5, all as CP950 has them (its user-defined area decodes to private-use characters).
  auto big5Standard = [&](uint16_t code) {
    bool inRange = (code >= 0xA140 && code <= 0xA3BF) || (code >= 0xA440 && code <= 0xC67E) ||
                   (code >= 0xC940 && code <= 0xF9D5);
    return inRange && !big5ToUtf8(CodeBytes(code)).empty();
  };
  auto toBig5 = [&](const std::string& utf8) {
    uint16_t code = PairCode(utf8ToBig5(utf8));
    return code != 0 && big5Standard(code) ? code : uint16_t{0};
  };
  auto toGb = [&](const std::string& utf8) { return PairCode(utf8ToGbk(utf8)); };

  // GB to Big5.
  std::vector<uint16_t> gbOrder(kGbOrderCount, kBlank);
  Stats gs;
  for (int b1 = 0xA1; b1 <= 0xF7; ++b1) {
    for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
      const uint16_t code = static_cast<uint16_t>(b1 << 8 | b2);
      if (gb2312ToUtf8(CodeBytes(code)).empty()) continue;  // not a GB2312 character
      const std::string ch = gbkToUtf8(CodeBytes(code));
      const uint32_t cp = CodePoint(ch);
      uint16_t entry = 0;
      bool same = false;
      if (code == 0xA1A1 || b1 == 0xA7 || code == 0xF7FE) {
        entry = 0;  // the ideographic space, Cyrillic and the last cell stay blank
      } else if (auto box = kGbBoxPieceToBig5.find(cp); box != kGbBoxPieceToBig5.end()) {
        entry = box->second;
      } else if (cp >= 0x3041 && cp <= 0x30F6) {
        // Kana: the ETen rows 0xC6E7..0xC7F2 of the Big5 glyph order.
        entry = PairCode(utf8ToEten(ch));
        if (entry < 0xC6E7 || entry > 0xC7F2) entry = 0;
      } else if (IsIdeograph(cp)) {
        // The traditional form, in its Taiwan variant first (the one Big5 codes), else the character itself.
        const std::string taiwan = toTaiwanTraditional(ch);
        const std::string traditional = toTraditional(ch);
        if ((taiwan != ch && (entry = toBig5(taiwan)) != 0) ||
            (traditional != ch && (entry = toBig5(traditional)) != 0)) {
          ++gs.simplifiedToTraditional;
        } else if ((entry = toBig5(ch)) != 0) {
          same = true;
        } else {
          entry = kWhiteSquare;
          ++gs.whiteSquare;
        }
      } else if ((entry = toBig5(ch)) != 0) {
        same = true;
      } else if (auto fold = kGbSymbolFallback.find(cp); fold != kGbSymbolFallback.end()) {
        entry = toBig5(Utf8Of(fold->second));
      }
      if (entry == 0) {
        ++gs.none;
        continue;
      }
      (same ? gs.same : gs.other) += 1;
      gbOrder[GbIndex(code)] = entry;
    }
  }
  // Fixed rows of the client's own glyph files.
  for (int i = 0; i < 5; ++i)
    gbOrder[GbIndex(static_cast<uint16_t>(0xD7FA + i))] = static_cast<uint16_t>(0x9657 + i);
  gbOrder[GbIndex(0xF8A1)] = 0xC2C8;    // index 8,178
  gbOrder[GbIndex(0xDEB9)] = 0xB943;    // index 5,758: 0xDEB9 itself reads the exception slot
  gbOrder[kGbOrderCount - 1] = kBlank;  // the exception slot of 0xDEB9

  // Big5 to GB.
  std::vector<uint16_t> bid5Order(kBid5OrderCount, kBlank);
  Stats bs;
  const std::vector<int> trails = Big5Trails();
  for (int b1 = 0xA1; b1 <= 0xFE; ++b1) {
    for (int b2 : trails) {
      const uint16_t code = static_cast<uint16_t>(b1 << 8 | b2);
      const bool extension = code >= 0xF9D6 && code <= 0xF9FE;
      if (code == 0xA1C5 || (!extension && !big5Standard(code))) continue;
      const std::string ch = big5ToUtf8(CodeBytes(code));
      if (ch.empty()) continue;
      uint16_t entry = 0;
      bool same = false;
      const std::string simplified = toSimplified(ch);
      if (IsIdeograph(CodePoint(ch)) && simplified != ch && (entry = toGb(simplified)) != 0) {
        if (!extension) ++bs.traditionalToSimplified;
      } else if ((entry = toGb(ch)) != 0) {
        same = true;
      } else if (auto fold = kBig5SymbolFallback.find(CodePoint(ch)); fold != kBig5SymbolFallback.end()) {
        entry = toGb(Utf8Of(fold->second));
      }
      if (entry == 0) {
        ++bs.none;
        continue;
      }
      if (!extension) {
        (same ? bs.same : bs.other) += 1;
        if (same) {
          bool inGb2312 = (entry >> 8) >= 0xA1 && (entry >> 8) <= 0xF7 && (entry & 0xFF) >= 0xA1;
          (inGb2312 ? bs.insideGb2312 : bs.extendedGb) += 1;
        }
      }
      bid5Order[Big5Index(code)] = entry;
    }
  }

  FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::fprintf(stderr, "gen_code_tables: cannot write %s\n", argv[1]);
    return 1;
  }
  auto writeTable = [&](const char* name, const char* count, const std::vector<uint16_t>& table) {
    std::fprintf(out, "std::array<uint16_t, %s> %s = {{", count, name);
    for (size_t i = 0; i < table.size(); ++i) {
      std::fprintf(out, "%s0x%04X,", i % 12 == 0 ? "\n    " : " ", table[i]);
    }
    std::fprintf(out, "\n}};\n");
  };
  std::fprintf(out,
               "// Built-in GB-to-Big5 and Big5-to-GB code tables, written by tools/gen_code_tables.cpp.\n"
               "#include \"common/code_tables.h\"\n\n");
  writeTable("GBOrder", "kGbOrderCount", gbOrder);
  std::fprintf(out, "\n");
  writeTable("BID5Order", "kBid5OrderCount", bid5Order);
  if (std::fclose(out) != 0) return 1;

  if (stats) {
    std::printf("GBOrder: non-blank %d, blank %d (above 8835: %d), distinct %d, 0xA1BC %d\n",
                kGbOrderCount - CountOf(gbOrder, kBlank), CountOf(gbOrder, kBlank),
                static_cast<int>(std::count(gbOrder.begin() + 8836, gbOrder.end(), kBlank)),
                DistinctValues(gbOrder), CountOf(gbOrder, kWhiteSquare));
    std::printf(
        "  GB2312 characters: same %d, other %d (simplified->traditional %d, white square %d), none %d\n",
        gs.same, gs.other, gs.simplifiedToTraditional, gs.whiteSquare, gs.none);
    std::printf("BID5Order: non-blank %d, blank %d, distinct %d\n",
                kBid5OrderCount - CountOf(bid5Order, kBlank), CountOf(bid5Order, kBlank),
                DistinctValues(bid5Order));
    std::printf(
        "  Big5 codes: same %d (GB2312 range %d, extended %d), other %d (traditional->simplified %d), none "
        "%d\n",
        bs.same, bs.insideGb2312, bs.extendedGb, bs.other, bs.traditionalToSimplified, bs.none);
  }
  return 0;
}

// Fixture writers of the arena files and the battle-limit archive.
#include "support/battle_file_writer.h"

#include "support/mrg_writer.h"

namespace {
constexpr size_t kArenaFixtureBytes = 12000;
constexpr size_t kLimitRecordFixtureBytes = 26;
}  // namespace

std::string MakeArenaFile(const std::vector<ArenaFixturePiece>& pieces, size_t gapBefore) {
  std::string bytes(kArenaFixtureBytes, '\0');
  size_t at = 0;
  for (const ArenaFixturePiece& p : pieces) {
    at += gapBefore * 4;
    if (at + 4 > bytes.size()) break;
    bytes[at] = static_cast<char>(p.kind);
    bytes[at + 1] = static_cast<char>(p.x);
    bytes[at + 2] = static_cast<char>(p.y);
    bytes[at + 3] = static_cast<char>(p.spare);
    at += 4;
  }
  return bytes;
}

std::string MakeBattleLimitRecords(uint8_t flag, uint8_t marker) {
  std::string bytes(2 * kLimitRecordFixtureBytes, static_cast<char>(marker));
  bytes[16] = static_cast<char>(flag);
  return bytes;
}

std::string MakeBattleLimitArchive(const std::vector<LimitFixtureEntry>& entries) {
  std::vector<MrgFixtureEntry> archive;
  for (const LimitFixtureEntry& e : entries) archive.push_back({e.name, e.bytes});
  return MakeMrgArchive(archive);
}

std::string MakeButtonFile(const std::vector<ButtonFixtureRecord>& records, size_t extraBytes) {
  std::string bytes;
  auto put = [&bytes](int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((u >> shift) & 0xFF));
  };
  for (const ButtonFixtureRecord& r : records) {
    put(r.x);
    put(r.y);
  }
  bytes.append(extraBytes, '\x07');
  return bytes;
}

std::string MakeFullButtonFile(int32_t owner) {
  std::vector<ButtonFixtureRecord> records{{owner, 0}};
  for (int32_t i = 1; i < 35; ++i) records.push_back({1000 + i, 2000 + i});
  return MakeButtonFile(records);
}

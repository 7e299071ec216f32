// The catalogue table fixtures: records made field by field and the installation's small tables.
#include "support/art_table_writers.h"

#include <cstring>
#include <limits>

#include "common/format.h"
#include "support/byte_builder.h"
#include "support/test_dirs.h"

// Builds the martial-art tables for tests, from single records up to a small set of files under
// dat. The Make functions fill one record each and leave its other fields zero, and WriteArtTables
// gathers such records into the name, attribute and learning tables and adds the timing file. The
// numbers 1027, 1101 and 2709 link these tables, so changing one means changing it in each.
KFNameEntry MakeArtName(int32_t art, const std::string& name) {
  KFNameEntry entry{};
  entry.ArtNumber = art;
  entry.Name.assign(name);
  return entry;
}

KFCatalogueEntry MakeArtAttributes(const ArtAttributes& v) {
  KFCatalogueEntry entry;
  // The entry is declared without an initialiser, so this is what makes the fields not set below
  // zero instead of indeterminate.
  std::memset(&entry, 0, sizeof entry);
  entry.ArtNumber = v.art;
  entry.FighterByte = v.fighterByte;
  entry.Kinds = v.kinds;
  entry.PowerA = v.a;
  entry.PowerB = v.b;
  entry.PowerC = v.c;
  entry.ClassValue = v.classValue;
  entry.ListGroup = v.listGroup;
  entry.TeachClass = v.teachClass;
  entry.Category = v.category;
  return entry;
}

KFLearnRule MakeOpenLearnRule(uint16_t art) {
  KFLearnRule rule;
  std::memset(&rule, 0, sizeof rule);
  rule.ArtId = art;
  rule.SexRule = 9;
  // The limits span the whole int16_t range, so no value of that type falls outside them.
  rule.GoodEvilMin = std::numeric_limits<int16_t>::min();
  rule.GoodEvilMax = std::numeric_limits<int16_t>::max();
  return rule;
}

std::string ActionTimingFileBytes(const std::vector<ActionTimingRow>& rows, int32_t count) {
  // A count of -1 stands for the true number of rows; another value lets the file claim more or
  // fewer than it holds. Each row takes 4 + 1 + 1 + 1 = 7 bytes, so five rows give 2 + 35 = 37.
  std::string bytes = Le16(static_cast<uint32_t>(count == -1 ? static_cast<int32_t>(rows.size()) : count));
  for (const ActionTimingRow& r : rows) {
    bytes += Le32(static_cast<uint32_t>(r.Code)) + Le8(static_cast<uint32_t>(r.Timing.Frames)) +
             Le8(static_cast<uint32_t>(r.Timing.Pace)) + Le8(static_cast<uint32_t>(r.Timing.HeavyFrames));
  }
  return bytes;
}

std::vector<ActionTimingRow> InstallationTimingRows() {
  return {{102701, {18, 15, 6}},
          {102702, {18, 15, 8}},
          {102703, {20, 15, 10}},
          {110101, {14, 20, 4}},
          {270901, {24, 33, 8}}};
}

// The arts' kinds say which tabs of the martial-arts window list them: 太极拳 is a fist art (kind 12,
// 搏击格斗), 基本剑法 a sword art (3, 剑法), 降龙十八掌 a palm art of inner force (12 and 6, 内功).
void WriteArtTables(const ScratchDir& resources) {
  resources.Write("dat/KFName.dat", ArtTableBytes(std::vector<KFNameEntry>{
                                        MakeArtName(1027, Utf8ToGb("太极拳")),
                                        MakeArtName(1101, Utf8ToGb("基本剑法")),
                                        MakeArtName(2709, Utf8ToGb("降龙十八掌")),
                                    }));
  resources.Write(
      "dat/KFAtr.dat",
      ArtTableBytes(std::vector<KFCatalogueEntry>{
          MakeArtAttributes({.art = 1027, .a = 0.5f, .b = 1, .c = 2, .kinds = {12, 0, 0}, .classValue = 3}),
          MakeArtAttributes({.art = 1101, .a = 0.2f, .b = 1, .c = 1, .kinds = {3, 0, 0}}),
          MakeArtAttributes({.art = 2709, .a = 0.4f, .b = 1, .c = 0, .kinds = {12, 6, 0}}),
      }));
  // Only the sword art gets a rule. It starts open and then asks for art 1027 at value 10, while
  // the remaining prerequisite places stay zero.
  KFLearnRule sword = MakeOpenLearnRule(1101);
  sword.PrerequisiteArts[0] = 1027;
  sword.PrerequisiteValues[0] = 10;
  resources.Write("dat/KFLearn.dat", ArtTableBytes(std::vector<KFLearnRule>{sword}));
  resources.Write("dat/ActionTiming.dat", ActionTimingFileBytes(InstallationTimingRows()));
}

// The renderer's construction and its static data: palette files, appearance codes of the items,
// the part archives, and the single instance made at the display's first start-up.
#include "media/role_appearance.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "media/decoded_frame_cache.h"
#include "media/item_table_view.h"
#include "media/mrg_file.h"
#include "media/part_frame_buffer.h"
#include "media/resource_root.h"
#include "media/role_models.h"
#include "media/tint_planes.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/streams.h"

Tmainrole* mainrole = nullptr;

namespace {

std::unique_ptr<Tmainrole> mainroleOwner;

constexpr int32_t kWorkBufferSide = 700;
constexpr size_t kPaletteTableBytes = size_t{kRolePaletteRecords} * kRolePaletteFileRecordSize;

// The palette files in reading order; the required ones are read without an existence test.
struct PaletteFile {
  std::string name;
  bool required;
};

std::vector<PaletteFile> PaletteFiles() {
  std::vector<PaletteFile> files{{"role\\girl.pal", true}};
  for (const char* name : {"role\\girl2.pal", "role\\girl3.pal", "role\\girl04.pal", "role\\girl05.pal",
                           "role\\girl06.pal", "role\\girl07.pal", "role\\girl08.pal"}) {
    files.push_back({name, false});
  }
  files.push_back({"role\\boy01.pal", true});
  files.push_back({"role\\boy02.pal", true});
  for (int i = 3; i <= 15; ++i) files.push_back({Format("role\\boy%.2d.pal", i), false});
  for (int i = 9; i <= 14; ++i) files.push_back({Format("role\\girl%.2d.pal", i), false});
  return files;
}

// The non-player figure archives in field order.
std::vector<std::string> NpcArchiveNames() {
  std::vector<std::string> names{"role\\NPC.mrg",   "role\\NPC02.mrg", "role\\NPC03.mrg", "role\\NPC04.mrg",
                                 "role\\NPC05.mrg", "role\\NPC06.mrg", "role\\npc07.mrg", "role\\NPC08.mrg",
                                 "role\\npc09.mrg", "role\\npc10.mrg", "role\\npc11.mrg", "role\\npc12.mrg",
                                 "role\\npc13.mrg", "pic\\npc14.mrg"};
  for (int i = 15; i <= 22; ++i) names.push_back(Format("role\\npc%d.mrg", i));
  names.push_back("role\\npc101.mrg");
  names.push_back("role\\npc102.mrg");
  for (int i = 23; i <= 33; ++i) names.push_back(Format("role\\npc%d.mrg", i));
  return names;
}

std::string UpperCode(std::string_view code) {
  return UpperCaseLatinLetters(code.substr(0, 6));
}

// The base look of a garment or weapon family, decided by the code's first two characters; the code
// itself for any other family. A weapon family's look is made in `weapon`. Asked for each person's
// garment every frame, so it works on views and makes no string.
std::string_view BaseLookOf(std::string_view code, std::array<char, 6>& weapon) {
  const std::string_view family = code.substr(0, 2);
  if (family == "MA" || family == "MB" || family == "MC") return "MA0100";
  if (family == "PA" || family == "PB" || family == "PC" || family == "PD") return "PA0100";
  if (family.size() == 2 && family[0] == 'W' && family[1] >= 'A' && family[1] <= 'F') {
    weapon = {family[0], family[1], '0', '1', '0', '0'};
    return {weapon.data(), weapon.size()};
  }
  return code;
}

// The decimal number in characters 5 and 6, read up to the first non-digit; 0 without digits.
int32_t ColourVariantOf(std::string_view code) {
  int32_t value = 0;
  for (size_t i = 4; i < std::min<size_t>(code.size(), 6); ++i) {
    if (code[i] < '0' || code[i] > '9') break;
    value = value * 10 + (code[i] - '0');
  }
  return value;
}

}  // namespace

Tmainrole::Tmainrole()
    : BodyCache(kBodySlots),
      EquipCache(kEquipCacheSlots),
      FigureCache(kFigureSlots),
      PaletteRecords(kRolePaletteRecords),
      AppearanceCodes(kAppearanceCodeEntries) {
  FillTintPlanes();
  WorkBuffer = std::make_unique<Tbrymem8bit>();
  WorkBuffer->SetSize(kWorkBufferSide, kWorkBufferSide);
  DecodedFrames = std::make_unique<TDecodedFrameCache>();
  LoadPaletteFiles();
  LoadItemAppearanceCodes();
  OpenArchives();
}

Tmainrole::~Tmainrole() = default;

int32_t ReadRolePaletteTable(const std::vector<std::vector<uint8_t>>& files,
                             std::vector<RolePaletteRecord>& records) {
  // The table's bytes as far as the files reach; every record beyond them is zero.
  std::vector<uint8_t> bytes;
  int32_t n = 0;
  for (const std::vector<uint8_t>& file : files) {
    const size_t at = static_cast<size_t>(n) * kRolePaletteFileRecordSize;
    const size_t take = std::min(file.size(), kPaletteTableBytes - at);
    if (bytes.size() < at + take) bytes.resize(at + take);
    std::copy_n(file.begin(), take, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    n += static_cast<int32_t>(take / kRolePaletteFileRecordSize);
  }
  const size_t reached = (bytes.size() + kRolePaletteFileRecordSize - 1) / kRolePaletteFileRecordSize;
  bytes.resize(reached * kRolePaletteFileRecordSize);
  records.assign(kRolePaletteRecords, RolePaletteRecord{});
  for (size_t r = 0; r < reached; ++r) {
    const uint8_t* from = bytes.data() + r * kRolePaletteFileRecordSize;
    RolePaletteRecord& record = records[r];
    std::memcpy(&record.code, from, sizeof record.code);
    record.code.assign(UpperCode(record.code.str()));
    std::memcpy(record.palettes, from + sizeof record.code, sizeof record.palettes);
  }
  return n;
}

void Tmainrole::LoadPaletteFiles() {
  // Each file is read as far as the table could hold it.
  std::vector<std::vector<uint8_t>> files;
  for (const PaletteFile& file : PaletteFiles()) {
    const std::string name = ResourceRoot + file.name;
    // An optional palette may be missing from a complete installation: it is skipped without a word.
    if (!file.required && !FileExists(name)) continue;
    TFileStream stream(name, FileMode::OpenRead);
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min<int64_t>(stream.Size(), kPaletteTableBytes)));
    stream.ReadBuffer(bytes.data(), bytes.size());
    files.push_back(std::move(bytes));
  }
  PaletteRecordCount = ReadRolePaletteTable(files, PaletteRecords);
}

void Tmainrole::LoadItemAppearanceCodes() {
  if (!ItemTableFileExists()) {
    ShowMessageBox(ResourceRoot + kItemTableFileName + " not found!");
    return;
  }
  const int32_t count = std::min<int32_t>(ItemTableView.definitionCount, kLastItemRecord);
  for (int32_t i = 1; i <= count; ++i) {
    const uint16_t id = ItemIdOfRecord(i);
    if (id == 0) continue;
    AppearanceCodePair& pair = AppearanceCodes[id];
    pair.female.assign(UpperCode(ItemFemaleAppearanceCode(i)));
    pair.male.assign(UpperCode(ItemMaleAppearanceCode(i)));
  }
  AppearanceCodes[kDefaultGarmentEntry].female.assign(UpperCode("ma0101"));
  AppearanceCodes[kDefaultGarmentEntry].male.assign(UpperCode("ma0101"));
}

void Tmainrole::OpenArchives() {
  auto open = [](const std::string& name) { return std::make_unique<Tqo_MrgFile>(name); };
  GirlArchives[0] = open("role\\girl.mrg");
  for (int i = 2; i <= 8; ++i)
    GirlArchives[static_cast<size_t>(i - 1)] = open(Format("role\\girl%.2d.mrg", i));
  for (int i = 1; i <= 15; ++i)
    BoyArchives[static_cast<size_t>(i - 1)] = open(Format("role\\boy%.2d.mrg", i));
  for (int i = 9; i <= 14; ++i)
    GirlArchives[static_cast<size_t>(i - 1)] = open(Format("role\\girl%.2d.mrg", i));
  const std::vector<std::string> npc = NpcArchiveNames();
  for (size_t i = 0; i < NpcArchives.size(); ++i) NpcArchives[i] = open(npc[i]);
  HorseArchive = open("role\\Horse.mrg");
}

AppearanceCode Tmainrole::GetAppearanceCode(uint16_t itemId, int32_t model) const {
  AppearanceCode result;
  const RoleModel* m = FindRoleModel(model);
  if (!m) return result;
  const AppearanceCodePair& pair = AppearanceCodes[itemId];
  std::string_view code = CodeOf(m->female ? pair.female : pair.male);
  std::array<char, 6> weapon;
  if (m->baseLook) code = BaseLookOf(code, weapon);
  // An item without a code for this sex shows its other code, as it stands.
  if (code.empty()) code = CodeOf(m->female ? pair.male : pair.female);
  result.partCode.assign(code.substr(0, 4));
  result.colourVariant = ColourVariantOf(code);
  return result;
}

void Tmainrole::FindPaletteRecord(int32_t slot, std::string_view paletteCode) {
  CheckRange(slot, 0, kEquipCacheSlots - 1);
  EquipPartSlot& s = EquipCache[static_cast<size_t>(slot)];
  s.paletteRecord = 0;
  for (int32_t r = 0; r < PaletteRecordCount; ++r) {
    if (CodeOf(PaletteRecords[static_cast<size_t>(r)].code) == paletteCode) {
      s.paletteRecord = r;
      return;
    }
  }
}

const uint16_t* Tmainrole::PaletteOf(int32_t record, int32_t variant) const {
  if (record < 0 || record >= kRolePaletteRecords || variant < 0 || variant >= kColourVariants)
    return nullptr;
  return PaletteRecords[static_cast<size_t>(record)].palettes[variant];
}

void Tmainrole::SetCacheBudgets(int32_t memoryClass) {
  RoleCacheBudgets budgets;
  if (!RoleCacheBudgetsOf(memoryClass, budgets)) return;
  BodyBudget = budgets.body;
  EquipBudget = budgets.equip;
  FigureBudget = budgets.figure;
  DecodedFrames->SetBudget(budgets.decoded);
}

void CreateMainRole(int32_t memoryClass) {
  if (mainroleOwner) return;
  auto made = std::make_unique<Tmainrole>();
  made->SetCacheBudgets(memoryClass);
  mainroleOwner = std::move(made);
  mainrole = mainroleOwner.get();
}

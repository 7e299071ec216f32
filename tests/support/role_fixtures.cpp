// Fixture writers for palette files, part entries, role folders and item definition records.
#include "support/role_fixtures.h"

#include <filesystem>
#include <fstream>

#include "media/item_table_view.h"
#include "support/lzss_packer.h"
#include "support/mrg_writer.h"

namespace {

// Where the fields the renderer reads lie in an item definition record.
constexpr size_t kItemIdAt = 130, kFemaleCodeAt = 186, kMaleCodeAt = 460;

// Writes the low `bytes` bytes of v, lowest first, and drops the higher ones.
void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// The size is fixed whatever the code: 1 + 6 + 6 × 256 × 2 = 3,079 bytes. A code longer than six
// characters is cut, but the length byte still tells its full size unless one is given.
std::string MakeRolePaletteRecord(const std::string& code, uint16_t base, std::optional<uint8_t> lengthByte) {
  std::string out;
  out.push_back(static_cast<char>(lengthByte.value_or(static_cast<uint8_t>(code.size()))));
  std::string chars = code.substr(0, 6);
  chars.resize(6, '\0');
  out += chars;
  for (int v = 0; v < 6; ++v) {
    // With base 0x1000, colour 5 of variant 2 is 0x1205. Sums above 0xFFFF wrap to 16 bits.
    for (int i = 0; i < 256; ++i) PutLe(out, i == 0 ? 0 : static_cast<uint16_t>(base + 0x100 * v + i), 2);
  }
  return out;
}

// The entry is the count (4 bytes), 256 colours (512 bytes), a 12-byte header per frame and then
// the packed frames. Packing comes first because each header stores where its frame's data ends.
std::string PartEntryFixture::Bytes() const {
  std::vector<std::string> packed;
  for (size_t k = 0; k < frames.size(); ++k) {
    // Bytes given in packedOf are taken as they are, and the frame's indices are then not looked
    // at.
    auto own = packedOf.find(static_cast<int32_t>(k));
    if (own != packedOf.end()) {
      packed.push_back(own->second);
      continue;
    }
    std::vector<uint8_t> p = LzssPack(frames[k].indices, false);
    packed.emplace_back(p.begin(), p.end());
  }
  std::string out;
  PutLe(out, static_cast<uint32_t>(count.value_or(static_cast<int32_t>(frames.size()))), 4);
  // The palette always takes 256 places: a short one is filled up with 0 and colours beyond 256
  // are left out.
  for (size_t i = 0; i < 256; ++i) PutLe(out, i < palette.size() ? palette[i] : 0, 2);
  int32_t end = 0;
  for (size_t k = 0; k < frames.size(); ++k) {
    const PartFrameFixture& f = frames[k];
    // Ends count from the start of the packed data: frames of 10 and 7 bytes store 10 and 17. An
    // end from endOf replaces only its own stored number, while the running sum goes on with the
    // true sizes.
    end += static_cast<int32_t>(packed[k].size());
    auto stored = endOf.find(static_cast<int32_t>(k));
    // Offsets are signed, and the cast keeps their two's complement form, so -1 is stored as FF
    // FF.
    PutLe(out, static_cast<uint16_t>(f.x), 2);
    PutLe(out, static_cast<uint16_t>(f.y), 2);
    PutLe(out, f.width, 2);
    PutLe(out, f.height, 2);
    PutLe(out, static_cast<uint32_t>(stored != endOf.end() ? stored->second : end), 4);
  }
  for (const std::string& p : packed) out += p;
  return out;
}

PartEntryFixture MakeTinyPart(int32_t perDirection, uint16_t width, uint16_t height, uint16_t colourBase,
                              int32_t extra) {
  PartEntryFixture part;
  for (int i = 0; i < 256; ++i) part.palette.push_back(i == 0 ? 0 : static_cast<uint16_t>(colourBase + i));
  // Frames lie direction by direction, so frame k of direction d is number d × perDirection + k.
  for (int32_t d = 0; d < 8; ++d) {
    for (int32_t k = 0; k < perDirection; ++k) {
      PartFrameFixture f;
      f.x = static_cast<int16_t>(d);
      f.y = static_cast<int16_t>(-k);
      f.width = width;
      f.height = height;
      // Frame 3 of direction 2 is filled with 36. The values stay distinct only up to 16 frames
      // per direction; with 17, the last frame of one direction would equal the first of the next.
      f.indices.assign(size_t{width} * height, static_cast<uint8_t>(16 * d + k + 1));
      part.frames.push_back(f);
    }
  }
  for (int32_t e = 0; e < extra; ++e) {
    PartFrameFixture f;
    f.width = width;
    f.height = height;
    // 0xEE is 238, above the 128 that direction frames reach at 16 per direction, so an extra
    // frame drawn by mistake can be told apart.
    f.indices.assign(size_t{width} * height, 0xEE);
    part.frames.push_back(f);
  }
  return part;
}

PartEntryFixture MakeSolidFigurePart(int32_t perDirection, uint16_t width, uint16_t height, uint16_t colour) {
  PartEntryFixture part;
  part.palette = {0, colour};
  PartFrameFixture f;
  // The width is widened to int before the minus sign, so the offset is truly negative. Halves
  // round toward zero: width 5 gives -2.
  f.x = static_cast<int16_t>(-width / 2);
  f.y = static_cast<int16_t>(-height / 2);
  f.width = width;
  f.height = height;
  f.indices.assign(size_t{width} * height, 1);
  // Every frame is the same: packed once.
  const std::vector<uint8_t> packed = LzssPack(f.indices, false);
  // Every frame gets the shared packed bytes through packedOf, so Bytes() does not run the packer
  // again for each of them.
  for (int32_t k = 0; k < 8 * perDirection; ++k) {
    part.frames.push_back(f);
    part.packedOf[k] = std::string(packed.begin(), packed.end());
  }
  return part;
}

// The root is put straight in front of each name, so it must end with a separator. Backslashes in
// game names become slashes for the host's file system.
void RoleDataFixture::Write(const std::string& root) const {
  auto hostName = [&root](std::string name) {
    for (char& c : name) {
      if (c == '\\') c = '/';
    }
    return root + name;
  };
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::filesystem::path p = hostName(name);
    std::filesystem::create_directories(p.parent_path());
    // Binary mode keeps bytes that look like line ends unchanged.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  };
  std::filesystem::create_directories(hostName("role"));
  std::filesystem::create_directories(hostName("pic"));
  for (const char* required : {"role\\girl.pal", "role\\boy01.pal", "role\\boy02.pal"}) {
    if (!files.count(required)) write(required, "");
  }
  for (const auto& [name, bytes] : files) write(name, bytes);
  for (const auto& [name, entries] : archives) {
    std::vector<MrgFixtureEntry> list;
    for (const auto& [entryName, bytes] : entries) list.push_back({entryName, bytes});
    write(name, MakeMrgArchive(list));
  }
}

ItemRecordsFixture::ItemRecordsFixture(uint16_t n)
    : count(n), bytes((size_t{n} + 1) * kItemDefinitionBytes) {}

// The record must lie within 0 to count, as the offset is taken from it without a check. Only the
// id and the two codes are written; the rest of the record keeps its contents.
void ItemRecordsFixture::Set(int32_t record, uint16_t itemId, const std::string& female,
                             const std::string& male) {
  uint8_t* r = bytes.data() + static_cast<size_t>(record) * kItemDefinitionBytes;
  // The id is stored low byte first: 0x1234 becomes 34 12.
  r[kItemIdAt] = static_cast<uint8_t>(itemId & 0xFF);
  r[kItemIdAt + 1] = static_cast<uint8_t>(itemId >> 8);
  auto put = [r](size_t at, const std::string& code) {
    r[at] = static_cast<uint8_t>(code.size());  // a longer text is written as a damaged length byte
    for (size_t i = 0; i < 6; ++i) r[at + 1 + i] = i < code.size() ? static_cast<uint8_t>(code[i]) : 0;
  };
  put(kFemaleCodeAt, female);
  put(kMaleCodeAt, male);
}

// The view borrows this fixture's bytes without copying them, so the fixture must outlive its use,
// and Detach() belongs before its end. recordCount is one more than the definition count because
// record 0 is counted too.
void ItemRecordsFixture::Attach() const {
  ItemTableView.records = bytes.data();
  ItemTableView.recordCount = count + 1;
  ItemTableView.definitionCount = count;
  ItemTableView.idMap = nullptr;
}

// Static, because it resets the whole view to its defaults and needs no particular fixture for
// that.
void ItemRecordsFixture::Detach() {
  ItemTableView = TItemTableView{};
}

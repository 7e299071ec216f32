// The NPC data files' fixture writer.
#include "support/npc_file_writer.h"

#include <cstring>

// Makes definitions predictable from their id and serialises them as raw struct bytes after a
// zeroed record 0, so a definition's place in the vector plus one is its index in the file. Id 3,
// for example, gives figure 4, life 30 and maximum life 35.
NpcRecord PlainNpc(uint16_t id, const std::string& name) {
  NpcRecord r{};
  r.id = id;
  r.name.assign(name);
  r.figure = static_cast<uint16_t>(id + 1);
  r.life = id * 10;
  r.maxLife = id * 10 + 5;
  r.sect = 10;
  r.alignment = 351;
  r.values93[14] = id;
  r.pairs[2].second = 7;
  return r;
}

std::string NpcFileBytes(const std::vector<NpcRecord>& records) {
  std::string bytes(sizeof(NpcRecord), '\0');
  // Copied by value, so encoding leaves the caller's records plain.
  for (NpcRecord r : records) {
    EncodeNpcRecord(r);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return bytes;
}

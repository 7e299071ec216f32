// The loaders behind the event pack and the map-object array: the newest archive's entry of a map, its
// LZSS unpacking, and the readers of unpacked event scripts, map-object files and text archive entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Tqo_MrgFile;
class TLir_EventPack;
class TLir_objArray;
struct TextIndexEntry;

// Opens an event, text or object archive; a damaged archive file is used like a missing one (null: no
// entries).
std::unique_ptr<Tqo_MrgFile> OpenEventArchive(const char* name);
// Reads the entry of that name from the newer archive, else from the older one (either may be null).
// False when neither holds it or the entry is too large to be a script.
bool ReadNewestEntry(Tqo_MrgFile* newer, Tqo_MrgFile* older, const std::string& name,
                     std::vector<uint8_t>& packed);
// Unpacks an LZSS entry to the size its header announces (none without a header). When the unpacker
// makes another size, `sizeDiffers` is set and the bytes made are kept.
std::vector<uint8_t> UnpackScriptEntry(const std::vector<uint8_t>& packed, bool& sizeDiffers);

// Fills the event pack's three tables from an unpacked script. A script that ends early, holds counts
// beyond the tables or names conditions or effects outside them is refused whole: the tables are left
// empty (counts 0) and false is returned.
bool ReadEventScript(TLir_EventPack& pack, const uint8_t* data, size_t size);
// Fills the objects from an unpacked map-object file and sets the event pack's tile-map switch from the
// map tag. A file that ends early, holds more than 3200 objects or names an object outside 0..3199 is
// refused whole: no object stays in use (count 0) and false is returned.
bool ReadObjectFile(TLir_objArray& objects, TLir_EventPack* pack, const uint8_t* data, size_t size);
// Reads one text archive entry: its index (records outside the body dropped) and its inflated body.
// A damaged entry leaves both empty and returns false.
bool ReadTextEntry(const uint8_t* data, size_t size, std::vector<TextIndexEntry>& index, std::string& body);

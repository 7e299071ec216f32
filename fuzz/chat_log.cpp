// Fuzz target: a received chat text through the chat log: the declared links taken off its front, then
// the message added with its links checked or not and wrapped by the rule of its kind. The first byte
// is the kind, the second chooses link checking; the rest is the text as the server sends it.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "hud/note_form.h"
#include "items/item_file_scramble.h"
#include "items/item_table.h"
#include "media/resource_root.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"

namespace {

// Items 1..8 with names of 0, 2, 10 and 64 bytes (the longest a definition holds), loaded once.
void LoadItems() {
  char path[] = "/tmp/jichuan_fuzz_chat_XXXXXX";
  const char* made = mkdtemp(path);
  const std::string folder = std::string(made != nullptr ? made : "/tmp") + "/";
  ForceDirectories(folder + "Dat");
  std::string bytes(kItemDefinitionBytes, '\0');  // record 0, kept as stored
  for (uint16_t id = 1; id <= 8; ++id) {
    ItemDefinition r{};
    r.Id = id;
    static const size_t kLengths[4] = {0, 2, 10, 64};
    r.Name.assign(std::string(kLengths[id % 4], static_cast<char>(0xB0 + id)));
    ToggleItemRecordScramble(r);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  {
    TFileStream file(folder + kItemFileName3, FileMode::Create);
    file.Write(bytes.data(), bytes.size());
  }
  ResourceRoot = folder;
  LoadItemTable();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool loaded = (LoadItems(), true);
  (void)loaded;
  if (size < 2) return 0;
  static Tqo_NoteForm form;
  const uint8_t kind = data[0];
  const bool checkLinks = (data[1] & 1) != 0;
  std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  try {
    if (checkLinks) form.LoadItemLinks(text);
    form.AddChatLine(text, kind, 7, checkLinks);
  } catch (const EReadError&) {
    // A cut declaration ends the handling of the message.
  }
  Check(form.LineCount() <= Tqo_NoteForm::kCapacity && form.MessageCount() <= Tqo_NoteForm::kCapacity);
  Check(form.lineRecords.size() == form.displayTexts.size() &&
        form.linkSlots.size() == form.displayTexts.size());
  for (const std::string& entry : form.messageRing) Check(entry.size() <= Tqo_NoteForm::kRingEntryBytes);
  form.PostTickerNotice(text.substr(0, 40), data[1]);
  form.StepTicker();
  return 0;
}

// Message 158: a person shows an item's effect over the head.
#include <string>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "handlers/body_reader.h"
#include "handlers/receive_dispatcher.h"

// The item id, three bytes not read and the person's id; a person not in the scene is passed over, and
// items without an over-head effect show nothing.
void HandleFamily158(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint16_t item = reader.Named("item id").Word();
  reader.Skip(3);
  const int32_t id = reader.Named("person id").Long();
  if (qo_ManManager == nullptr) return;
  if (Tqo_Man* person = qo_ManManager->FindMan(id)) person->StartItemEffect(item);
}

// The persons of the scene.
#include "actors/persons/man_manager.h"

#include "actors/persons/man.h"
#include "media/mem8bit.h"

Tqo_ManManager* qo_ManManager = nullptr;

Tqo_ManManager::Tqo_ManManager() = default;
Tqo_ManManager::~Tqo_ManManager() = default;
int32_t Tqo_ManManager::IndexOfId(int32_t) const { return -1; }
Tqo_Man* Tqo_ManManager::GetMan(int32_t) const { return nullptr; }
Tqo_Man* Tqo_ManManager::FindMan(int32_t) const { return nullptr; }
int32_t Tqo_ManManager::FindOrAddMan(int32_t) { return -1; }
void Tqo_ManManager::RemoveMan(int32_t) {}
void Tqo_ManManager::LeaveScene() {}
Tqo_Man* Tqo_ManManager::EnterScene(int32_t, int32_t) { return nullptr; }
void Tqo_ManManager::Update() {}
int32_t Tqo_ManManager::GetOwnWalkDirection() const { return -1; }
std::string Tqo_ManManager::FactionNameOf(uint16_t) const { return {}; }
std::string Tqo_ManManager::OrgNameOf(uint16_t) const { return {}; }
void Tqo_ManManager::RefreshFactionNames() {}
void Tqo_ManManager::RefreshOrgNames() {}
std::string Tqo_ManManager::CleanName(std::string_view name) { return std::string(name); }
void Tqo_ManManager::FreeSlot(int32_t) {}
void Tqo_ManManager::AdvanceSharedFrames(uint32_t) {}

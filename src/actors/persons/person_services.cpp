// The persons' side of the actor services.
#include "actors/persons/person_services.h"

const TObject* TPersonServices::OwnPerson() { return nullptr; }
int32_t TPersonServices::OwnPersonId() { return 0; }
int32_t TPersonServices::OwnX() { return 0; }
int32_t TPersonServices::OwnY() { return 0; }
bool TPersonServices::OwnPersonWalking() { return false; }
void TPersonServices::StopOwnPerson() {}
int32_t TPersonServices::OwnProfession() { return 0; }
int32_t TPersonServices::OwnMapNumber() { return 0; }
uint8_t TPersonServices::OwnFacing() { return 0; }
int32_t TPersonServices::ShipNumber() { return 0; }
void TPersonServices::MoveOwnPersonTo(int32_t, int32_t) {}
void TPersonServices::ClearSceneActors() {}
void TPersonServices::CreateOwnPerson(int32_t, int32_t, uint8_t, uint16_t) {}
int32_t TPersonServices::OwnActionState() { return 0; }
bool TPersonServices::LeapFlag() { return false; }
void TPersonServices::SetLeapFlag() {}

// The program-wide hooks of the own character that live from the module start-up to the module exit:
// the blank two-byte codes of the name and text checks, the battle's flag of changed own values and the
// battle director's answer of a person-information request.
#pragma once

// Fills the hooks (slots filled before, a test's stand-ins, stay in place) and empties those it filled.
void InstallOwnCharacterHooks();
void RemoveOwnCharacterHooks();

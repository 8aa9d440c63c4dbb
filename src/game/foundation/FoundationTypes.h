#pragma once

// Registers the foundation's components and their content fields: SaveManagerCom, GameManager2,
// ComAudio, ObjectPool, CompoundInterface.ObjectPool, RecyleObjScript, HideEffect. Safe to call
// more than once.
void RegisterFoundationTypes();

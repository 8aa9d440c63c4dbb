#pragma once

// Registers the service components and their content fields: AdManager (DebugText), FBLogManager,
// FireBaseManager. Safe to call more than once.
void RegisterFoundationServiceTypes();

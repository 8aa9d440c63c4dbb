#pragma once

// Registers the component types of the main menu and its screens with their fields.
void RegisterMenuTypes();

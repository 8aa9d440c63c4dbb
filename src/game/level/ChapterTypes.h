#pragma once

// Registers the chapter screens with their content fields: PassChapterPanel, NewChaptebPanel.
// Safe to call more than once.
void RegisterChapterTypes();

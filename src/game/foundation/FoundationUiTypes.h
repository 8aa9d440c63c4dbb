#pragma once

// Registers the foundation's screen components and their content fields: the panel stack and its
// panels (PanelManager, PanelBase, TipsPanel, Tips2Panel). Safe to call more than once; needs the
// engine's UI types.
void RegisterFoundationUiTypes();

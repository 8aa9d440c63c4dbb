#pragma once

// Registers the foundation's screen components and their content fields: the panel stack and its
// panels (PanelManager, PanelBase, TipsPanel, Tips2Panel), the button listener and decorative
// effects, the recycling grid list and ScrollRectMe, the preview stages, the currency fly effect
// and the start-up loader. Safe to call more than once; needs the engine's UI types.
void RegisterFoundationUiTypes();

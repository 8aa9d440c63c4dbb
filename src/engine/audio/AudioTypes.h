#pragma once

namespace eng {

/// Registers the sound components and their content fields: AudioSource. Safe to call more than once.
void RegisterAudioTypes();

} // namespace eng

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Sound effects and one track of background music, by resource name. Until a host opens the device, or
/// when there is none, everything happens in silence: the state below is still kept and a missing file is
/// still reported. Main thread only.
namespace engine::audio {

void preloadEffect(std::string_view name);
void playEffect(std::string_view name);

void preloadMusic(std::string_view name);
/// Starts the track from its beginning, in place of the current one, and ends any pause.
void playMusic(std::string_view name, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();

/// The track that is playing or paused; empty when there is none.
const std::string& currentMusic();
bool isMusicPaused();
/// The last effects played, oldest first.
const std::vector<std::string>& recentEffects();

/// For hosts: makes the game audible. False when the machine has no audio device.
bool openDevice();
/// For hosts: stops and forgets every sound, and closes the device.
void shutDown();

}  // namespace engine::audio

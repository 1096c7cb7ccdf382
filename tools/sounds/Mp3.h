#pragma once

#include <string>

#include "sounds/Signal.h"

namespace vexhold::sound {

/// The bytes of an MP3 file. Its first frame tells a decoder how much silence the encoder added at either
/// end, so that exactly the signal's samples come back and a loop has no gap.
std::string encodeMp3(const Signal& signal);

}  // namespace vexhold::sound

#pragma once

namespace bench {

// Our encoder and ffmpeg's command line encode the same raw frames (ffmpeg's test source,
// written once) at the same constant rate factor and thread count; prints both CPU figures
// and their ratio.
void fairEncode(int seconds);

}  // namespace bench

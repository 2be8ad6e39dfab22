#pragma once

#include <type_traits>

extern "C" {
#include <libavutil/error.h>
}

namespace media {

// libavcodec is loaded when a codec is first used, not at start: it draws in every codec
// library FFmpeg was built with, and mapping and relocating those is most of the app's start.
// The few libavcodec functions the app calls are defined in AvcodecLibrary.cpp and forward to
// the library loaded here; when it cannot be loaded they fail as a refusing codec does.
class AvcodecLibrary {
public:
    // The function of that name in libavcodec, or null when the library or the function is
    // missing (said once on the log).
    template <typename Function>
    static Function* resolve(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

    // Calls real, or fails the way FFmpeg fails without it: a null pointer, ENOSYS, nothing.
    template <typename Result, typename... Params, typename... Args>
    static Result call(Result (*real)(Params...), Args... args) {
        if (real) return real(args...);
        if constexpr (std::is_pointer_v<Result>) {
            return nullptr;
        } else if constexpr (std::is_same_v<Result, int>) {
            return AVERROR(ENOSYS);
        } else {
            static_assert(std::is_void_v<Result>);
        }
    }

private:
    using Symbol = void (*)();
    static Symbol symbol(const char* name);
};

}  // namespace media

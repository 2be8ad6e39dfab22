#pragma once

namespace runtime {

class Runtime;
class SoftKeyboard;
class TimerFactory;

// Where the cores find the app's runtime, timers and soft keyboard. The shell installs the
// real ones at start; tests install fakes. Nothing is owned here.
class RuntimeServices {
public:
    static void install(Runtime* runtime, TimerFactory* timers);
    // Null until installed.
    static Runtime* runtime();
    // Falls back to Qt timers when nothing was installed.
    static TimerFactory& timers();
    static void installSoftKeyboard(SoftKeyboard* keyboard);
    // Falls back to the platform's input method when nothing was installed.
    static SoftKeyboard& softKeyboard();
};

}  // namespace runtime

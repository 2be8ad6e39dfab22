#pragma once

namespace runtime {
class Runtime;
}

namespace shell {

// The runtime DPI provider of the app: the platform's DPI class, handed on unchanged.
class RuntimeDPIAdjuster {
public:
    explicit RuntimeDPIAdjuster(const runtime::Runtime& runtime) : runtime_(runtime) {}

    int runtimeDPI() const;

private:
    const runtime::Runtime& runtime_;
};

}  // namespace shell

#pragma once

namespace rtmp {

// Counts one level of nesting for as long as a reader's production runs, however it exits.
class AmfDepthGuard {
public:
    explicit AmfDepthGuard(int& depth) : m_depth(++depth) {}
    ~AmfDepthGuard() { --m_depth; }
    AmfDepthGuard(const AmfDepthGuard&) = delete;
    AmfDepthGuard& operator=(const AmfDepthGuard&) = delete;

private:
    int& m_depth;
};

}  // namespace rtmp

#pragma once

#include <QVariantList>
#include <functional>

namespace rtmp {

// Callbacks for the answer to one remote call: _result arguments or _error arguments.
struct Responder {
    std::function<void(const QVariantList& args)> result;
    std::function<void(const QVariantList& args)> status;
};

}  // namespace rtmp

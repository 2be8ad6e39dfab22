#pragma once

#include "platform/http/HttpRequestDelegate.h"

using HttpDelegate = http::HttpRequestDelegate;

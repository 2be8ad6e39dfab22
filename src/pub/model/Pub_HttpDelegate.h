#pragma once

#include "platform/http/HttpRequestDelegate.h"

using Pub_HttpDelegate = http::HttpRequestDelegate;

#pragma once

#include "platform/http/HttpRequestDelegate.h"

using Aud_HttpDelegate = http::HttpRequestDelegate;

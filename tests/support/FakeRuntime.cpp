#include "FakeRuntime.h"

#include "QtPrinters.h"

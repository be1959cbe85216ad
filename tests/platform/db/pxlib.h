#pragma once
// pxlib's C interface (the tests' independent reader and writer of Paradox
// tables); its header declares no C linkage of its own.

extern "C" {
#include <paradox.h>
}

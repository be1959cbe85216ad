#pragma once
// pxlib's C interface; its header declares no C linkage of its own.

extern "C" {
#include <paradox.h>
}

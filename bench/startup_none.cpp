/*
 * Prints one line in place of the start-up rows, measuring nothing.
 */
#include "startup.h"

#include <cstdio>

void printStartupRows() {
    std::printf("start-up: left out, built without Xlib, XTest and DAMAGE\n");
}

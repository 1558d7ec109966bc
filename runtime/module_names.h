// The names that differ between the extension modules that carry this framework. Each module's
// build defines ZK_MODULE_NAME ("zelkor.zeduva" or "zelkor.bytepipe").
#pragma once

#ifndef ZK_MODULE_NAME
#error "ZK_MODULE_NAME must name the extension module this framework is built into"
#endif

#define ZK_QUALIFIED(name) ZK_MODULE_NAME "." name

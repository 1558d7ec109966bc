#pragma once

#include <string>

// Starts or joins the runtime, binds the exchange service, registers every callback with the
// managed side, starts its services and binds the object service. 0 when ready; -1 with a
// TypeError (the binding message) set. Host failures are thrown.
int initialize_clr_host(const std::string& version, const char* assembly, bool debug, const std::string& package,
                        const std::string& module);

#include "casts.h"

#include "../host/services.h"

void zk::release_unwrapped(void* handle) {
    if (handle) ExchangeHost::get_instance()->free_instance(handle);
}

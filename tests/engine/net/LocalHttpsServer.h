#pragma once
// The local HTTPS server lives with the tools, shared by the web tests and the account server.
#include "tools/testnet/LocalHttpsServer.h"

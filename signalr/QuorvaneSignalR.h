// The hub client as a program uses it: a connection, its delegate and its errors.
#pragma once

#include "signalr/HubConnection.h"
#include "signalr/HubConnectionDelegate.h"
#include "signalr/HubError.h"

#pragma once
// The engine is one shared library used by the host and the module; its types
// and exceptions must be visible across both.
#define VORNA_DB_API __attribute__((visibility("default")))

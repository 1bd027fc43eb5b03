// The settings store is a header-only value type.
#include "options/logic/settings.h"

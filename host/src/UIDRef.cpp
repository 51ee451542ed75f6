#include "UIDRef.h"

const UIDRef UIDRef::gNull;

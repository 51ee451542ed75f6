// The rules the template registration dialog checks a template name with.
#pragma once

#include "PMString.h"

// True when the name holds one of the characters that the service and the
// file systems it stores templates on do not accept in a template name:
// / : . * ? " \ < > # % & { } ' @ ! $ |
bool HasForbiddenTemplateNameCharacter(const PMString& name);

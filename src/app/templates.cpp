#include "app/templates.h"

void RegisterTemplates() {}

void RegisterScenes() {}

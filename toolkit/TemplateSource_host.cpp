#include "toolkit/TemplatePictures.h"

TemplateSource DefaultTemplateSource() { return {}; }

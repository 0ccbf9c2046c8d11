#include <windows.h>

#include "framework/CGdiObject_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/TemplatePictures.h"

TemplateSource DefaultTemplateSource()
{
    return [](int number, CxImage& picture) {
        if (number <= 0 || number > 0xFFFF)
            return false;
        CBitmap resource(LoadResBitmap(static_cast<WORD>(number)));
        return resource.GetSafeHandle() && picture.CreateFromHBITMAP(resource);
    };
}

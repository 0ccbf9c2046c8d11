#include "screen/BrowserRules.h"

#include <cstring>

#include "screen/LocationFacts.h"

namespace {

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

int Width(const PixelRect& r) { return r.right - r.left; }

int Height(const PixelRect& r) { return r.bottom - r.top; }

} // namespace

bool IsEdgeFrameClass(const char* className) { return Contains(className, EdgeFrameClass); }

bool ZoomResetClass(const char* className)
{
    return Contains(className, InternetExplorerClass) || Contains(className, ChromeClass) ||
           Contains(className, FirefoxClass);
}

bool PageResizeClass(const char* className) { return Contains(className, ChromeClass); }

int EdgePageTargetHeight(int iconY, int windowTop, int pageTop)
{
    return iconY + windowTop - pageTop + EdgePageHeightBelowIcon;
}

PageResize DecidePageResize(const PixelRect& window, const PixelRect& page, int targetHeight)
{
    const int width = Width(window) - Width(page) + PageWidth;
    if (Height(page) != targetHeight)
        return {true, width + PageHeightFixExtraWidth, Height(window) - Height(page) + targetHeight};
    if (Width(page) != PageWidth)
        return {true, width, Height(window)};
    return {};
}
